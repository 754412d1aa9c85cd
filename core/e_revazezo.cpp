#include "core/e_revazezo.h"

#include <algorithm>

#include "core/e_format.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"

tZQexifViewList ExifViewList;

namespace {
constexpr int32_t kMaxTextColumn = 250;
// Without a window, widths are estimated at a fixed pitch.
int32_t FixedPitchWidth(std::string_view aText) { return static_cast<int32_t>(aText.size()) * 7; }

std::string Join4(std::string_view a, std::string_view b, std::string_view c,
                  std::string_view d) {
  std::string r;
  r.reserve(a.size() + b.size() + c.size() + d.size() + 6);
  r.append(a).append("\r\n").append(b).append("\r\n").append(c).append("\r\n").append(d);
  return r;
}
}  // namespace

int32_t (*tZQexifViewList::TextWidth)(std::string_view) = FixedPitchWidth;
int32_t (*tZQexifViewList::TextWidthBound)(std::string_view) = nullptr;

tZQexifViewList::tZQexifViewList() = default;

namespace {
std::string_view SectionName(const tTagEntry& aEntry) {
  switch (aEntry.SectionCode) {
    case scIfd0: return "Exif";
    case scExif: case scComputed: return "Exif Ext";
    case scInterop: return "Interop";
    case scGps: return "Gps";
    case scMakernote: return aEntry.sGroup;
    case scIfd1: return "Exif-1";
    case scComment: return "Comment";
    case scApp00: return "APP00-JFIF";
    case scApp02: return "APP02-ICC";
    case scApp03: return "APP03";
    case scIptcNaa: return "IPTC/NAA";
    case scApp13: return "APP13-IPTC";
    case scApp14: return "APP14-Adobe";
    case scApp15: return "APP15-Graph";
    default: return "Undefined";
  }
}
}  // namespace

std::string tZQexifViewList::SectionText(const tTagEntry& aEntry) {
  return std::string(SectionName(aEntry));
}

namespace {
// The value text a row shows, before it is made readable: the decoded text or
// else the value, trimmed, when decoding is on; the value as it stands otherwise.
std::string_view RowValue(const tTagEntry& aEntry) {
  if (!Decode) return aEntry.Value();
  const std::string_view text = TrimView(aEntry.Decoded());
  return text.empty() ? TrimView(aEntry.Value()) : text;
}

// A row shows its letters when the entry's value and explanation are text as
// they stand: trimmed, a byte dump may have lost the control bytes that mark it.
bool RowIsText(const tTagEntry& aEntry) {
  return ShowsAsText(aEntry, aEntry.Value()) && ShowsAsText(aEntry, aEntry.Decoded());
}
}  // namespace

namespace {
// aWidth, or aText's width where that is larger; the text is measured only
// where its bound says it may be.
int32_t WidenedTo(int32_t aWidth, std::string_view aText) {
  const auto bound = tZQexifViewList::TextWidthBound;
  if (bound != nullptr && bound(aText) <= aWidth) return aWidth;
  return std::max(aWidth, tZQexifViewList::TextWidth(aText));
}
}  // namespace

// The row is written in one text, piece by piece: a decoded tag costs one
// allocation here, and none when rows are not kept.
void tZQexifViewList::AddTagRecord(int32_t aKind, const tTagEntry& aEntry) {
  if (!MeasuresWidths && !KeepRows) return;
  const std::string_view key = aEntry.sKey;
  const std::string_view section = SectionName(aEntry);
  if (MeasuresWidths) {
    // A width at its bound stays there, so its text need not be measured.
    if (NameWidth != kMaxTextColumn) NameWidth = std::min(WidenedTo(NameWidth, key), kMaxTextColumn);
    if (ValueWidth != kMaxTextColumn)
      ValueWidth = std::min(WidenedTo(ValueWidth, RowValue(aEntry)), kMaxTextColumn);
    SectionWidth = WidenedTo(SectionWidth, section);
  }
  if (!KeepRows) return;

  std::string_view value = RowValue(aEntry);
  if (!ChargeWork(static_cast<int64_t>(key.size() + std::min<size_t>(value.size(), 256) +
                                       section.size() + 40)))
    return;
  // Decoded text is shown readable (a text with its letters); a blank value
  // as one blank.
  const bool readable = Decode && !value.empty();
  if (Decode ? value.empty() : TrimView(value).empty()) value = " ";

  const bool skip = key == "Skip";
  const bool listedUnknown = skip || key == "Unknown";
  std::string row;
  row.reserve(key.size() + std::min<size_t>(value.size(), 256) + section.size() + 40);
  if (listedUnknown) {
    row += skip ? '4' : '5';
    row.append("\r\n").append(key);
    AppendFormat(row, " (0x%.4x", {aEntry.Tag});
    if (aEntry.SubTag < 0) row += ')';
    else AppendFormat(row, "-0x%.2x)", {aEntry.SubTag});
    AppendFormat(row, "%d,%d", {int64_t{aEntry.FieldType}, int64_t{aEntry.Count}});
  } else {
    if (aKind >= 0 && aKind <= 9) row += static_cast<char>('0' + aKind);
    else row.append(IntToStr(aKind));
    row.append("\r\n").append(key);
  }
  row.append("\r\n");
  if (readable && RowIsText(aEntry)) AppendLetters(row, value, 256);
  else if (readable) AppendText(row, value, 256);
  else row.append(value);
  row.append("\r\n").append(section);
  Items.push_back(std::move(row));
}

void tZQexifViewList::AddSection(std::string_view aName, std::string_view aText) {
  if (KeepRows) Items.push_back(Join4("0", aName, aText, "Section"));
  SectionWidth = std::max(SectionWidth, TextWidth("Section"));
}

void tZQexifViewList::AddSubSect(std::string_view aName, std::string_view aText) {
  if (KeepRows) Items.push_back(Join4("1", aName, aText, "Sub-Section"));
  SectionWidth = std::max(SectionWidth, TextWidth("Sub-Section"));
}

void tZQexifViewList::AddExif(std::string_view aName, std::string_view aValue) {
  if (!KeepRows) return;
  std::string r("2");
  r.append("\r\n").append(aName).append("\r\n").append(aValue);
  Items.push_back(std::move(r));
}

void tZQexifViewList::AddAny(std::string_view a1, std::string_view a2, std::string_view a3,
                             std::string_view a4) {
  if (KeepRows) Items.push_back(Join4(a1, a2, a3, a4));
}

std::vector<std::string> tZQexifViewList::CellsOf(int32_t aIndex) const {
  std::vector<std::string> cells;
  if (aIndex < 0 || aIndex >= Count()) return cells;
  const std::string& t = Items[static_cast<size_t>(aIndex)];
  size_t i = 0;
  while (i < t.size() && cells.size() < 5) {
    size_t j = t.find_first_of("\r\n", i);
    if (j == std::string::npos) j = t.size();
    std::string part = t.substr(i, j - i);
    cells.push_back(part.empty() ? std::string(" ") : part);
    if (j < t.size() && t[j] == '\r' && j + 1 < t.size() && t[j + 1] == '\n') ++j;
    i = j + 1;
  }
  return cells;
}
