// What the generic record decoders (value arrays, value words, bit fields,
// sectioned records, data dumps, text lines) share: the frame every call runs
// in and the small row helpers.
//
// The frame of one call: the makernote type name and report header are set
// when still empty, the record's bytes are swapped into the EXIF object with a
// tSectionScope (restored on every exit), the makernote map exists, and the
// call's own coverage map becomes the EXIF object's ArrayMarker for exactly
// the call's lifetime. The map lives in the frame, not in the shared field, so
// a decoder started from a row's routine works with a map of its own and the
// calling decoder finds its map in place again afterwards.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/e_marker.h"
#include "core/e_result.h"
#include "core/e_tags.h"
#include "core/e_image_state.h"
#include "makernotes/m_common.h"

class tImageInfo;

// "Limit reached rest of tags skipped" after CR LF, appended once the text is
// longer than the makernote report limit or the file's work has passed its
// bound; true when it was appended. The walks ask after every entry, so the
// check itself is inline.
void AppendReportLimitLine(std::string& aReport);
inline bool ReportLimitReached(std::string& aReport) {
  if (aReport.size() <= kMakernoteReportLimit && !WorkBoundReached()) return false;
  AppendReportLimitLine(aReport);
  return true;
}

// Byte size of a type code (0 for codes outside the table).
int32_t TypeSizeOf(int64_t aTypeCode);
// The same, never below 1: divisions and steps use it, so a type without a
// size neither divides by zero nor stalls a walk.
int32_t StepSizeOf(int64_t aTypeCode);

// Tag and SubTag of a record row: (aKey, -1) without a parent, else
// (aParentTag, aKey).
void SetRecordTags(tTagEntry& aEntry, int32_t aParentTag, int64_t aKey);
// The key of a row named "Unknown": aLabel + "-" + HexStr(aTag, 4), with
// aParentText between them when there is a parent.
std::string UnknownRowKey(std::string_view aLabel, int32_t aParentTag,
                          std::string_view aParentText, int64_t aTag);
// The same written into aKey (an entry's own key): no temporary strings.
void SetUnknownRowKey(std::string& aKey, std::string_view aLabel, int32_t aParentTag,
                      std::string_view aParentText, int64_t aTag);
// Mark-label prefix: "Tag-", or "Tag-" + aParentText + "-" with a parent.
std::string MarkPrefix(int32_t aParentTag, std::string_view aParentText);
bool IsNoPrint(const tTagEntry& aEntry);
// The label of a record's header mark: "Sub-Header", or "Sub-" + aParentText
// + " Header" with a parent.
std::string HeaderMarkLabel(int32_t aParentTag, std::string_view aParentText);
// The Reva Zezo sub-section row of a record: aLabel and "Data Dump ", or
// aLabel + ": Data Dump " and aParentText with a parent.
void AddRecordSubSection(std::string_view aLabel, int32_t aParentTag,
                         std::string_view aParentText);
// Marks aCount bytes at a 64-bit block position; positions a map cannot hold
// mark nothing (aMap may be nullptr).
void MarkInMap(tBufferMarker* aMap, int32_t aIndex, int64_t aCount, int64_t aOffset, char aFill,
               std::string_view aLabel);

// The row lookup of the value-array and data-dump decoders: the row of aTag
// (or a DefaultTagEntry copy named aName with the key aKey), with the record's
// tags, section code, group, field type and type code (unless the row presets
// one). A row named "Unknown" with an empty key gets UnknownRowKey with
// aParentText. aBufferRules: the byte order applies the row's override, and an
// unknown row also gets aParentText as its id and is traced as a template.
// aIndex receives the row index (-1 when the table has none).
tTagEntry LookupRecordEntry(const tDecodeRequest& aReq, const tTagTable& aTable,
                            std::string_view aParentText, bool aBufferRules, int64_t aTag,
                            std::string_view aName, std::string_view aKey, int32_t& aIndex);

// What the row lookups of one record walk share, put together once: the
// group of its rows, the part of unknown keys before the tag, and the row
// search cursor (the walk's keys ascend).
struct tRecordWalk {
  tRecordWalk(const tDecodeRequest& aReq, std::string_view aParentText);

  std::string_view ParentText;  // the caller's text, which outlives the walk
  tSharedText Group;            // MakernoteGroup(Label), shared by the walk's entries
  std::string KeyPrefix;        // UnknownRowKey up to the tag's hex text
  tTagCursor Cursor;
};

// LookupRecordEntry's row (with aWalk's parent text) built where it stays: in
// the next slot of aResults (no move into the array). Nothing may add to
// aResults while the slot is pending; Settle decides whether the entry stays,
// and a slot left unsettled (an exception) takes its entry off again. With the
// array full the entry is built aside and Settle tries AddTag, which says that
// the array is full.
class tRecordSlot {
 public:
  tRecordSlot(tResultTagArray& aResults, const tDecodeRequest& aReq, const tTagTable& aTable,
              tRecordWalk& aWalk, bool aBufferRules, int64_t aTag, std::string_view aName,
              std::string_view aKey, int32_t& aIndex);
  ~tRecordSlot();
  tRecordSlot(const tRecordSlot&) = delete;
  tRecordSlot& operator=(const tRecordSlot&) = delete;

  tTagEntry& Entry() { return fSlot != nullptr ? *fSlot : *fAside; }
  // A listed entry stays in the results (an unlisted one is taken out of
  // them); returns the entry the rest of the walk reads, valid while the slot
  // lives (a kept one as long as the results keep it).
  const tTagEntry& Settle(bool aListed);

 private:
  tResultTagArray& fResults;
  tTagEntry* fSlot = nullptr;  // in the results while pending or kept
  std::optional<tTagEntry> fAside;
  bool fPending = true;
};

// The value texts of a filled row: sRawHex from sRaw, Value and Decoded
// cleared, then Data = FormatTagValue.
void FormatRecordValue(tTagEntry& aEntry);
// With the Decode option on, the row's value routine over Data; a result it
// gives becomes Data and Decoded.
void TranslateRecordValue(tRoutineContext& aCtx, tTagEntry& aEntry, int64_t aPos, int64_t aTag);

// A record's own directory or header row without a table row: a
// DefaultTagEntry copy with the record's tags for aTag, section code, group,
// field type and type code, byte order, Start at the base offset, count 1.
tTagEntry PlainRecordRow(const tDecodeRequest& aReq, int32_t aTag, std::string_view aName,
                         std::string_view aKey);
// Directory-row fields: no raw bytes, size 2, count 1, Start at the base
// offset, Value the data length in decimal, no Data (Decoded is the caller's).
void FillDirectoryRow(tTagEntry& aRow, const tDecodeRequest& aReq);
// Header-row fields: the first HeaderLength bytes as raw, raw hex and readable
// value, Start at the base offset, count 1, no decoded text or Data.
void FillHeaderRow(tTagEntry& aRow, const tDecodeRequest& aReq);

// The frame of one makernote record decoder call.
class tRecordFrame {
 public:
  // aMap: a map the caller owns; nullptr makes the frame's own map over the
  // data, labelled "sub-Dump-" + aParentText. aWithMap false: no map at all
  // (the bit-field decoder marks nothing).
  tRecordFrame(tImageInfo& aInfo, const tDecodeRequest& aReq, std::string aParentText,
               tBufferMarker* aMap, bool aWithMap = true);
  tRecordFrame(const tRecordFrame&) = delete;
  tRecordFrame& operator=(const tRecordFrame&) = delete;

  bool HasParent() const { return Req.ParentTag >= 0; }
  const std::string& Data() const { return Req.Data; }
  int64_t HeaderLength() const { return Req.HeaderLength < 0 ? 0 : Req.HeaderLength; }

  // Marks bytes at data-relative aOffset in the record map, the makernote map
  // and the EXIF segment map.
  void Mark(int32_t aIndex, int64_t aCount, int64_t aOffset, char aFill, std::string_view aLabel);
  // The header bytes, when there are any: "Sub-Header" or "Sub-" + parent
  // text + " Header".
  void MarkHeader();
  // The Reva Zezo sub-section row of the record.
  void AddSubSection();
  // Adds a listed entry: the EXIF object's results and a Reva Zezo row.
  void AddEntry(int32_t aKind, const tTagEntry& aEntry);
  // Appends CR LF + the entry's report line.
  void AppendLine(const tTagEntry& aEntry);
  // The directory row of a record without a table row of its own (the value
  // the data length in items, the decoded text "Directory %d bytes"), which
  // starts the report, and the header row when there is a header; both go to
  // the results only.
  void AddPlainDirectoryRows();
  // In debug mode with the makernote file option: the record map to ".rMaker"
  // (no parent) or ".rM-" + parent text.
  void Dump();

  tImageInfo& Info;
  const tDecodeRequest& Req;
  const std::string ParentText;
  const tTagTable Table;
  tRoutineContext Ctx;
  std::string Report;

 private:
  std::optional<tBufferMarker> fOwnMap;
  tBufferMarker* fMap;
  tSectionScope fScope;
};

// Runs aBody(frame) inside a frame and returns the frame's report. An
// exception of the body ends the decoding with one "Error Detected = " line;
// what was gathered so far is kept. The map is dumped afterwards when aDump.
template <class F>
std::string RunRecordDecoder(tImageInfo& aInfo, const tDecodeRequest& aReq,
                             std::string aParentText, tBufferMarker* aMap, bool aWithMap,
                             bool aDump, F aBody) {
  tRecordFrame frame(aInfo, aReq, std::move(aParentText), aMap, aWithMap);
  try {
    aBody(frame);
  } catch (const std::exception& ex) {
    AddDetectedError(ex);
  }
  if (aDump) frame.Dump();
  return std::move(frame.Report);
}
