#include "reader/e_summary.h"

#include <ctime>

#include "core/e_encoding.h"
#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {
// The file's local date in the program's fixed date format, yyyy-mm-dd.
std::string ShortDate(std::time_t aTime) {
  std::tm t{};
  if (localtime_r(&aTime, &t) == nullptr) return std::string();
  return Format("%.4d-%.2d-%.2d", {int64_t{t.tm_year} + 1900, int64_t{t.tm_mon} + 1,
                                   int64_t{t.tm_mday}});
}

// The head both summaries share: the error lines, the error count, an empty line.
void AppendSummaryHead(std::string& aOut, const tImgData* aOwner) {
  if (aOwner != nullptr && aOwner->sErrorText != "<none>") {
    aOut += aOwner->sErrorText;
    aOut += "\r\n";
  }
  const int32_t errors = aOwner != nullptr ? aOwner->State.ErrorCount : ImageState().ErrorCount;
  if (errors > 0) {
    aOut += "Error Count: ";
    AppendInt(aOut, errors);
    aOut += " errors\r\n";
  }
  aOut += "\r\n";
}

// The label filled to 20 characters and ": "; the value and CR LF follow.
void AppendSummaryLabel(std::string& aOut, std::string_view aLabel) {
  AppendPaddedText(aOut, aLabel, 20, true);
  aOut += ": ";
}

// SummaryLine's text appended to aOut.
void AppendSummaryLine(std::string& aOut, std::string_view aLabel, std::string_view aValue) {
  if (aValue.empty()) return;
  AppendSummaryLabel(aOut, aLabel);
  aOut += aValue;
  aOut += "\r\n";
}

bool FlashFired(int32_t aFlash) { return (aFlash & 1) != 0; }

// How many characters aText takes where the report is read: a UTF-8 run of a
// name as one letter each, every other byte as one Windows-1252 character, a
// control character as its escape on a terminal ("\x1b" is four).
int64_t CharactersShown(std::string_view aText) {
  int64_t count = 0;
  for (const char c : ShownOnTerminal(aText)) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// aText filled with blanks to aWidth characters as shown (left-aligned), so
// that the columns after it line up whatever letters it holds.
void AppendShownPadded(std::string& aOut, std::string_view aText, int64_t aWidth) {
  aOut.append(aText);
  const int64_t fill = aWidth - CharactersShown(aText);
  if (fill > 0) aOut.append(static_cast<size_t>(fill), ' ');
}

// Room for the head and the lines of a summary, so it is written without regrowing.
constexpr size_t kSummaryRoom = 512;
}  // namespace

std::string SummaryLine(std::string_view aLabel, std::string_view aValue) {
  std::string line;
  AppendSummaryLine(line, aLabel, aValue);
  return line;
}

std::string tImageInfo::LongSummary() const {
  if (pSection == nullptr) return std::string();
  std::string s;
  s.reserve(kSummaryRoom + (Owner != nullptr ? Owner->sErrorText.size() : 0));
  AppendSummaryHead(s, Owner);
  const std::string_view fileName = Owner != nullptr ? std::string_view(Owner->sFileName) : std::string_view();
  const int64_t fileSize = Owner != nullptr ? Owner->FileSize : 0;
  AppendSummaryLine(s, "File Name", CarriageReturnsAsText(ExtractFileName(fileName)));
  AppendSummaryLabel(s, "File Size");
  AppendInt(s, fileSize / 1024);
  s += "k\r\n";
  if (Owner != nullptr) AppendSummaryLine(s, "File Date", ShortDate(Owner->FileDate));
  AppendSummaryLine(s, "Photo Date", sPhotoDate);
  // The make and model together, cut to 99 characters.
  AppendSummaryLabel(s, "Make (Model)");
  const size_t valueStart = s.size();
  s += CarriageReturnsAsText(sMake);
  s += " (";
  s += CarriageReturnsAsText(sModel);
  s += ")";
  if (s.size() - valueStart > 99) s.resize(valueStart + 99);
  s += "\r\n";
  AppendSummaryLabel(s, "Dimensions");
  AppendInt(s, ImageWidth);
  s += " x ";
  AppendInt(s, ImageHeight);
  s += "\r\n";
  std::string_view exposure = SummaryText("ExposureTime");
  if (exposure.empty()) exposure = SummaryText("ShutterSpeedValue");
  AppendSummaryLine(s, "Exposure Time", exposure);
  AppendSummaryLine(s, "Focal Length", SummaryText("FocalLength"));
  AppendSummaryLine(s, "Focal Length (35mm)", SummaryText("FocalLengthIn35mmFilm"));
  AppendSummaryLine(s, "F Number", SummaryText("FNumber"));
  AppendSummaryLine(s, "ISO", SummaryText("ISO_Speed"));
  AppendSummaryLine(s, "Flash", FlashFired(Flash) ? "Yes" : "No");
  return s;
}

std::string tImageInfo::ShortSummary() const {
  if (pSection == nullptr) return std::string();
  std::string s;
  s.reserve(kSummaryRoom + (Owner != nullptr ? Owner->sErrorText.size() : 0));
  AppendSummaryHead(s, Owner);
  const std::string_view fileName = Owner != nullptr ? std::string_view(Owner->sFileName) : std::string_view();
  const int64_t fileSize = Owner != nullptr ? Owner->FileSize : 0;
  AppendShownPadded(s, CarriageReturnsAsText(ExtractFileName(fileName)), 50);
  s += ' ';
  std::string size;
  AppendInt(size, fileSize / 1024);
  size += 'k';
  AppendPaddedText(s, size, 7, false);
  s += "  ";
  AppendShownPadded(s, std::string_view(sPhotoDate).substr(0, 10), 12);
  std::string dimensions;
  AppendInt(dimensions, ImageWidth);
  dimensions += "w ";
  AppendInt(dimensions, ImageHeight);
  dimensions += 'h';
  AppendPaddedText(s, dimensions, 12, true);
  AppendShownPadded(s, SummaryText("CompressedBitsPerPixel"), 8);
  s += ' ';
  AppendShownPadded(s, SummaryText("Qualility"), 8);
  s += ' ';
  if (FlashFired(Flash)) s += " Flash";
  return s;
}
