/*
 * Shared groundwork for segment decoders: a decode object loads the bytes into a segment object,
 * holds it in big-endian order for its own lifetime and gathers the report. Fill turns a piece of
 * the segment into an entry, which then takes one of two paths: built by Entry and handed to Add,
 * or written in place by NewEntry and finished by Commit. When the tag array is full the entry is
 * not stored or shown in the view list, but its report line is still written. The free functions
 * at the end read identifier, text lines and length without keeping state.
 */
#include "segments/e_segment.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "reader/e_imgdata.h"

namespace {
constexpr int32_t kNoTagIndex = 255;

// Segment positions and sizes never pass 65,537; anything larger is kept out
// of the 32-bit fields rather than wrapped.
int32_t Clamp32(int64_t aValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(aValue, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
}  // namespace

// The object's byte order is saved in the initialiser list, before the body overwrites it; the
// destructor puts it back.
tSegmentDecode::tSegmentDecode(tAppSectionBaseClass& aObj, tImgData* aOwner,
                               const tSegmentKind& aKind, const std::string& aData)
    : fObj(aObj), fOwner(aOwner), fKind(aKind), fSavedBigEndian(aObj.BigEndian) {
  fObj.SetData(aData);
  fObj.BigEndian = 1;
  fObj.EnsureSectionMarker(fKind.MapLabel);
}

tSegmentDecode::~tSegmentDecode() { fObj.BigEndian = fSavedBigEndian; }

void tSegmentDecode::Mark(int32_t aTagIndex, int64_t aCount, int64_t aOffset,
                          std::string_view aName, char aFill) {
  MarkSection(fObj, aTagIndex, aCount, aOffset, aName, aFill);
}

void MarkSection(tAppSectionBaseClass& aObj, int32_t aTagIndex, int64_t aCount, int64_t aOffset,
                 std::string_view aName, char aFill) {
  if (!aObj.SectionMarker || aCount < 0 || aOffset < 0) return;
  // A mark that starts too far out is dropped, while one that is merely too long has its count
  // clamped.
  if (aOffset > tBufferMarker::kMaxPosition) return;
  aObj.SectionMarker->DoneExpl(aTagIndex, Clamp32(aCount), static_cast<int32_t>(aOffset), aName,
                               aFill);
}

void tSegmentDecode::Fill(tTagEntry& aEntry, std::string_view aName, std::string_view aRaw,
                          int64_t aStart, std::string_view aValue,
                          std::string_view aExplain) const {
  // These pieces are known by name rather than number, so Tag and SubTag get marker values and the
  // name doubles as the key.
  aEntry.Tag = TagEndOfTable;
  aEntry.SubTag = TagNone;
  aEntry.sName.assign(aName);
  aEntry.sKey.assign(aName);
  aEntry.sGroup.assign(fKind.Group);
  aEntry.SectionCode = fKind.SectionCode;
  aEntry.sRawHex.SetBytes(aRaw);
  aEntry.ByteSize = Clamp32(static_cast<int64_t>(aRaw.size()));
  aEntry.Start = Clamp32(aStart);
  aEntry.sRaw.assign(aRaw);
  aEntry.FieldType = fKind.FieldType;
  aEntry.TypeCode = ftAscii;
  aEntry.SetValue(aValue);
  aEntry.SetDecoded(aExplain);
}

tTagEntry tSegmentDecode::Entry(std::string_view aName, std::string_view aRaw, int64_t aStart,
                                std::string_view aValue, std::string_view aExplain) const {
  tTagEntry e = DefaultTagEntry();
  Fill(e, aName, aRaw, aStart, aValue, aExplain);
  return e;
}

tTagEntry& tSegmentDecode::NewEntry(std::string_view aName, std::string_view aRaw,
                                    int64_t aStart, std::string_view aValue,
                                    std::string_view aExplain) {
  // Fill sets every field in which the default entry differs from a plain one
  // but its count, so the slot starts plain with the count of one: a default
  // entry's texts would only be written over.
  tTagEntry* e = fObj.NewTagFrom([] {
    tTagEntry plain;
    plain.Count = 1;
    return plain;
  });
  // With a full array the caller writes into one shared scratch entry, which the next such call
  // overwrites; finish each entry with Commit first.
  if (e == nullptr) {
    fScratch = DefaultTagEntry();
    e = &fScratch;
  }
  Fill(*e, aName, aRaw, aStart, aValue, aExplain);
  return *e;
}

void tSegmentDecode::Commit(const tTagEntry& aEntry, int32_t aRowKind) {
  // The address tells whether the entry was stored, so pass the very reference NewEntry returned:
  // a copy of the scratch entry would be listed as if stored.
  if (&aEntry != &fScratch) ExifViewList.AddTagRecord(aRowKind, aEntry);
  AddEntryLine(aEntry);
}

bool tSegmentDecode::Store(const tTagEntry& aEntry, int32_t aRowKind) {
  if (!fObj.AddTag(aEntry)) return false;
  ExifViewList.AddTagRecord(aRowKind, aEntry);
  return true;
}

void tSegmentDecode::Add(const tTagEntry& aEntry, int32_t aRowKind) {
  Store(aEntry, aRowKind);
  AddEntryLine(aEntry);
}

// Returns the stored element or, if refused, the caller's own argument, so the reference is good
// only as long as that object.
const tTagEntry& tSegmentDecode::Keep(tTagEntry&& aEntry, int32_t aRowKind) {
  // A full array leaves the entry with the caller.
  if (!fObj.AddTag(std::move(aEntry))) return aEntry;
  const tTagEntry& stored = fObj.Tags.back();
  ExifViewList.AddTagRecord(aRowKind, stored);
  return stored;
}

void tSegmentDecode::Add(tTagEntry&& aEntry, int32_t aRowKind) {
  // Its line is written also when a full array did not take it.
  AddEntryLine(Keep(std::move(aEntry), aRowKind));
}

void tSegmentDecode::AddEntryLine(const tTagEntry& aEntry) {
  using namespace std::string_view_literals;
  // CR LF goes between lines, so the first has none in front and the last none behind.
  AppendTraceLine(Report, Report.empty() ? ""sv : "\r\n"sv, aEntry);
}

void tSegmentDecode::AddLengthField(int64_t aLength, int64_t aStart, FieldTypeCode aTypeCode) {
  Mark(kNoTagIndex, 2, 0, "Length");
  tTagEntry e = Entry("Length", fObj.GetBytes(0, 2), aStart, IntToStr(aLength),
                      IntToStr(aLength) + " bytes");
  // Set after Entry, because Fill makes every entry ftAscii.
  e.TypeCode = aTypeCode;
  Add(e);
}

tSegmentIdentifier tSegmentDecode::AddIdentifier() {
  tSegmentIdentifier id = ReadSegmentIdentifier(Data());
  // Next lies behind the closing NUL, so the mark includes it: "JFIF" and its NUL fill bytes 2 to
  // 6, Next is 7 and 5 bytes are marked. Data under two bytes gives a negative count, which
  // MarkSection ignores.
  Mark(kNoTagIndex, id.Next - 2, 2, "Identifier");
  Add(Entry("Identifier", id.Text, 2, id.Text));
  return id;
}

void tSegmentDecode::Error(std::string_view aText, int32_t aCount) const {
  if (fOwner != nullptr) fOwner->AddError(aText, aCount);
  else AddImageError(aText, aCount);
}

tSegmentIdentifier ReadSegmentIdentifier(std::string_view aData) {
  tSegmentIdentifier id;
  if (aData.size() <= 2) {
    id.Next = static_cast<int64_t>(aData.size());
    return id;
  }
  // The search starts behind the length bytes, as a length such as 00 10 holds a zero itself.
  const size_t nul = aData.find('\0', 2);
  if (nul == std::string_view::npos) {
    id.Text = std::string(aData.substr(2));
    id.Next = static_cast<int64_t>(aData.size());
  } else {
    id.Text = std::string(aData.substr(2, nul - 2));
    id.Next = static_cast<int64_t>(nul) + 1;
  }
  return id;
}

tSegmentLine NextSegmentLine(std::string_view aData, int64_t& aPos, int64_t aLimit) {
  tSegmentLine line;
  const int64_t limit = std::min<int64_t>(aLimit, static_cast<int64_t>(aData.size()));
  line.Start = aPos;
  int64_t p = std::max<int64_t>(aPos, 0);
  if (p < limit) {
    // The line ends at the first LF, or at a NUL before it: a search for the
    // LF, then one for a NUL in front of it, reads each byte at most twice.
    const char* const first = aData.data() + p;
    const size_t span = static_cast<size_t>(limit - p);
    const void* lf = std::memchr(first, '\n', span);
    const size_t toLf = lf != nullptr ? static_cast<size_t>(static_cast<const char*>(lf) - first) : span;
    const void* nul = std::memchr(first, '\0', toLf);
    p += static_cast<int64_t>(nul != nullptr ? static_cast<size_t>(static_cast<const char*>(nul) - first)
                                             : toLf);
  }
  if (line.Start < p)
    line.Text = aData.substr(static_cast<size_t>(line.Start), static_cast<size_t>(p - line.Start));
  // True only when an LF or NUL stopped the line, and that byte is then skipped. From "ab", LF,
  // "cd" the first call gives "ab" and position 3, the second "cd", unterminated, and position 5;
  // at the limit the position no longer moves.
  line.Terminated = p < limit;
  aPos = line.Terminated ? p + 1 : p;
  return line;
}

int64_t StoredSegmentLength(std::string_view aData) {
  if (aData.size() < 2) return 0;
  const int64_t stored =
      static_cast<uint8_t>(aData[0]) * 256 + static_cast<uint8_t>(aData[1]);
  // Capped at the bytes present: a stored 01 02 means 258, but 200 bytes of data give 200.
  return std::min<int64_t>(stored, static_cast<int64_t>(aData.size()));
}
