/*
 * Builds the tag rows of one makernote record, marks the bytes they cover and gathers the report
 * text, for decoders that supply the walk over the data. A tRecordFrame holds a call's state and
 * lends its coverage map to the image object. The walk gets an entry for each key either
 * free-standing from LookupRecordEntry or in place in the results through tRecordSlot, and both
 * paths end in FillRecordEntry, so they apply the same rules. Once an entry has its raw bytes,
 * FormatRecordValue must run before TranslateRecordValue, which hands the formatted text to the
 * row's routine.
 */
#include "makernotes/m_record_frame.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "reader/e_imageinfo.h"

// Appends without any check of its own. While the report stays over the limit, each further call
// of ReportLimitReached adds the line again, so a walk has to stop at the first true.
void AppendReportLimitLine(std::string& aReport) {
  aReport += "\r\nLimit reached rest of tags skipped";
}

int32_t TypeSizeOf(int64_t aTypeCode) {
  // Both ends are tested on the 64-bit code before it becomes an index, so a negative or huge code
  // from the data gives 0 and never reads outside TypeSizes.
  return aTypeCode >= 0 && aTypeCode < kFieldTypeCount ? TypeSizes[aTypeCode] : 0;
}

int32_t StepSizeOf(int64_t aTypeCode) {
  const int32_t size = TypeSizeOf(aTypeCode);
  return size > 0 ? size : 1;
}

void SetRecordTags(tTagEntry& aEntry, int32_t aParentTag, int64_t aKey) {
  const int32_t key = ToInt32(aKey);
  // Parent 0 is a real parent; only a negative one means top level. Key 5 under parent 0 gives Tag
  // 0 and SubTag 5, while key 5 with parent -1 gives Tag 5 and SubTag TagNone.
  if (aParentTag < 0) {
    aEntry.Tag = key;
    aEntry.SubTag = TagNone;
  } else {
    aEntry.Tag = aParentTag;
    aEntry.SubTag = key;
  }
}

std::string UnknownRowKey(std::string_view aLabel, int32_t aParentTag,
                          std::string_view aParentText, int64_t aTag) {
  std::string key;
  SetUnknownRowKey(key, aLabel, aParentTag, aParentText, aTag);
  return key;
}

namespace {
// An unknown key up to its tag's hex text: "<label>-" or "<label>-<parent>-".
void AssignUnknownKeyPrefix(std::string& aKey, std::string_view aLabel, int32_t aParentTag,
                            std::string_view aParentText, size_t aRoomAfter) {
  // The key is cleared before the label and parent text are read, so neither view may point into
  // aKey.
  aKey.clear();
  // The 2 covers both dashes. Label "Abc", parent text "0x0010" and 6 characters of hex to follow
  // reserve 3 + 6 + 2 + 6 = 17, so the caller's append needs no second allocation.
  aKey.reserve(aLabel.size() + aParentText.size() + 2 + aRoomAfter);
  aKey.append(aLabel).append("-");
  if (aParentTag >= 0) aKey.append(aParentText).append("-");
}
}  // namespace

void SetUnknownRowKey(std::string& aKey, std::string_view aLabel, int32_t aParentTag,
                      std::string_view aParentText, int64_t aTag) {
  const std::string hex = HexStr(aTag, 4);  // at most "0x" and 8 digits: no allocation
  AssignUnknownKeyPrefix(aKey, aLabel, aParentTag, aParentText, hex.size());
  aKey += hex;
}

std::string MarkPrefix(int32_t aParentTag, std::string_view aParentText) {
  return aParentTag < 0 ? std::string("Tag-") : "Tag-" + std::string(aParentText) + "-";
}

bool IsNoPrint(const tTagEntry& aEntry) { return SameText(aEntry.sKey, "NOPRINT"); }

std::string HeaderMarkLabel(int32_t aParentTag, std::string_view aParentText) {
  return aParentTag < 0 ? std::string("Sub-Header") : "Sub-" + std::string(aParentText) + " Header";
}

void AddRecordSubSection(std::string_view aLabel, int32_t aParentTag,
                         std::string_view aParentText) {
  if (aParentTag >= 0)
    ExifViewList.AddSubSect(std::string(aLabel) + ": Data Dump ", aParentText);
  else
    ExifViewList.AddSubSect(aLabel, "Data Dump ");
}

void MarkInMap(tBufferMarker* aMap, int32_t aIndex, int64_t aCount, int64_t aOffset, char aFill,
               std::string_view aLabel) {
  // The offset is tested at full width, before the cast below: narrowed first, position 4294967300
  // would wrap to 4 and mark the wrong bytes. A count of zero is let through.
  if (aMap == nullptr || aCount < 0 || aOffset < 0 || aOffset > tBufferMarker::kMaxPosition)
    return;
  // An oversized count is cut down, not refused: 3000000000 becomes 2147483647 and the mark keeps
  // its start.
  const int64_t count = std::min<int64_t>(aCount, std::numeric_limits<int32_t>::max());
  aMap->DoneExpl(aIndex, static_cast<int32_t>(count), static_cast<int32_t>(aOffset), aLabel,
                 aFill);
}

namespace {
// aPrefix + HexStr(aTag, 4), with at most one allocation.
void AssignUnknownKey(std::string& aKey, std::string_view aPrefix, int64_t aTag) {
  const std::string hex = HexStr(aTag, 4);
  aKey.clear();
  aKey.reserve(aPrefix.size() + hex.size());
  aKey.append(aPrefix).append(hex);
}

// What LookupRecordEntry gives every entry once it holds its row (or the
// default with the caller's name and key).
// A walk's group and key prefix are put together once for all its entries.
void FillRecordEntry(tTagEntry& e, const tDecodeRequest& aReq, std::string_view aParentText,
                     bool aBufferRules, int32_t aTag, const tRecordWalk* aWalk = nullptr) {
  SetRecordTags(e, aReq.ParentTag, aTag);
  e.SectionCode = aReq.SectionCode;
  if (aWalk != nullptr)
    e.sGroup = aWalk->Group;
  else
    e.sGroup = MakernoteGroup(aReq.Label);
  e.BigEndian = aBufferRules ? ResolveByteOrder(e.ByteOrderOverride, aReq.BigEndian)
                             : aReq.BigEndian;
  e.FieldType = aReq.ItemType;
  // A type code preset by the row wins, while FieldType takes the request's type regardless, so
  // the two can describe different types.
  if (e.TypeCode == ftUnknown) e.TypeCode = TypeCodeOf(aReq.ItemType);
  // Tests the entry, not where it came from: a table row named "Unknown" without a key is treated
  // like a missing one, and a caller that passes its own key for a missing tag gets neither the
  // built key nor the template trace.
  if (e.sName == "Unknown" && e.sKey.empty()) {
    if (aWalk != nullptr)
      AssignUnknownKey(e.sKey, aWalk->KeyPrefix, aTag);
    else
      SetUnknownRowKey(e.sKey, aReq.Label, aReq.ParentTag, aParentText, aTag);
    if (aBufferRules) {
      if (!aParentText.empty()) e.sTagId.assign(aParentText);
      // The key has to be complete by now, because it is logged. At top level any tag is traced;
      // under a parent only those below 100, so 99 is logged and 100 is not.
      if (aReq.ParentTag < 0)
        LogUnknownTagTemplate(aTag, e.sKey, aReq.Label);
      else if (aTag < 100)
        LogUnknownSubTagTemplate(aTag, TagNone, "Unknown",
                                 aReq.Label + "-" + std::string(aParentText), "Unknown");
    }
  }
}
}  // namespace

tTagEntry LookupRecordEntry(const tDecodeRequest& aReq, const tTagTable& aTable,
                            std::string_view aParentText, bool aBufferRules, int64_t aTag,
                            std::string_view aName, std::string_view aKey, int32_t& aIndex) {
  const int32_t tag = ToInt32(aTag);
  aIndex = FindTagIndex(tag, aTable);
  // Built in place from the row or the default, never copied or moved.
  tTagEntry e = aIndex >= 0 ? tTagEntry(aTable.Row(aIndex)) : DefaultTagEntry();
  // The caller's name and key serve only a tag the table lacks. They must be in place before
  // FillRecordEntry, which reads them to decide whether to build a key.
  if (aIndex < 0) {
    e.sName.assign(aName);
    e.sKey.assign(aKey);
  }
  FillRecordEntry(e, aReq, aParentText, aBufferRules, tag);
  return e;
}

tRecordWalk::tRecordWalk(const tDecodeRequest& aReq, std::string_view aParentText)
    : ParentText(aParentText), Group(MakernoteGroup(aReq.Label)) {
  AssignUnknownKeyPrefix(KeyPrefix, aReq.Label, aReq.ParentTag, aParentText, 0);
}

tRecordSlot::tRecordSlot(tResultTagArray& aResults, const tDecodeRequest& aReq,
                         const tTagTable& aTable, tRecordWalk& aWalk, bool aBufferRules,
                         int64_t aTag, std::string_view aName, std::string_view aKey,
                         int32_t& aIndex)
    : fResults(aResults) {
  const int32_t tag = ToInt32(aTag);
  aIndex = FindTagIndex(tag, aTable, aWalk.Cursor);
  // A full array is left to Settle: AddTag says so only for an entry to be kept.
  if (aResults.Count() < tResultTagArray::kCapacity) {
    if (aIndex >= 0) {
      const tTagRow& row = aTable.Row(aIndex);
      fSlot = aResults.NewTagFrom([&row] { return tTagEntry(row); });
    } else if ((fSlot = aResults.NewTagFrom([] { return tTagEntry(); })) != nullptr) {
      // DefaultTagEntry's fields that FillRecordEntry does not set.
      fSlot->sName.assign(aName);
      if (!aKey.empty()) fSlot->sKey.assign(aKey);
      // These starting values have to stay in step with DefaultTagEntry, or a missing tag would
      // look different depending on whether it was built in the array or aside.
      fSlot->Count = 1;
      fSlot->SetValue(" ");
    }
  }
  // Taken when the array is full or gave no slot. LookupRecordEntry does the whole job, filling
  // included, and the return is needed because the call below dereferences fSlot.
  if (fSlot == nullptr) {
    fAside.emplace(LookupRecordEntry(aReq, aTable, aWalk.ParentText, aBufferRules, aTag, aName,
                                     aKey, aIndex));
    return;
  }
  FillRecordEntry(*fSlot, aReq, aWalk.ParentText, aBufferRules, tag, &aWalk);
}

tRecordSlot::~tRecordSlot() {
  // The removal takes whatever entry is last, which is why nothing else may be added while the
  // slot is pending. An entry built aside was never in the results and needs no removal.
  if (fPending && fSlot != nullptr) fResults.DropLastTag();
}

const tTagEntry& tRecordSlot::Settle(bool aListed) {
  // Cleared first, so the decision is made once: a later call ignores aListed and returns the same
  // entry, and the destructor removes nothing.
  const bool pending = std::exchange(fPending, false);
  if (fSlot != nullptr) {
    if (aListed || !pending) return *fSlot;
    // The entry is moved out before DropLastTag removes the element fSlot points to. With fSlot
    // null, Entry() then reads the copy kept aside.
    fAside.emplace(std::move(*fSlot));
    fSlot = nullptr;
    fResults.DropLastTag();
    return *fAside;
  }
  // Only a listed entry is offered to the array, so skipped ones cause no message about it being
  // full. If the add fails, the walk goes on with the entry aside.
  if (pending && aListed && fResults.AddTag(std::move(*fAside))) {
    fSlot = &fResults.Tags.back();
    return *fSlot;
  }
  return *fAside;
}

void FormatRecordValue(tTagEntry& aEntry) {
  aEntry.sRawHex.SetBytes(aEntry.sRaw);
  // Removes the single space a new slot entry starts with, and any text its row brought along,
  // before the entry goes to FormatTagValue.
  aEntry.ClearValue();
  aEntry.ClearDecoded();
  aEntry.SetData(FormatTagValue(aEntry));
}

void TranslateRecordValue(tRoutineContext& aCtx, tTagEntry& aEntry, int64_t aPos, int64_t aTag) {
  std::string result;
  if (Decode && RunValueRoutine(aCtx, aEntry, aEntry.Data(), aPos, aTag, result)) {
    // Decoded takes its text before the move below empties result; the other order would lose it.
    // When the routine gives nothing, Data keeps the formatted text.
    aEntry.SetDecoded(result);
    aEntry.SetData(std::move(result));
  }
}

tTagEntry PlainRecordRow(const tDecodeRequest& aReq, int32_t aTag, std::string_view aName,
                         std::string_view aKey) {
  tTagEntry e = DefaultTagEntry();
  SetRecordTags(e, aReq.ParentTag, aTag);
  e.sName = std::string(aName);
  e.sKey = std::string(aKey);
  e.Start = ToInt32(aReq.BaseOffset);
  e.SectionCode = aReq.SectionCode;
  e.sGroup = MakernoteGroup(aReq.Label);
  e.Count = 1;
  e.FieldType = aReq.ItemType;
  e.TypeCode = TypeCodeOf(aReq.ItemType);
  e.BigEndian = aReq.BigEndian;
  return e;
}

void FillDirectoryRow(tTagEntry& aRow, const tDecodeRequest& aReq) {
  aRow.Start = ToInt32(aReq.BaseOffset);
  aRow.sRaw.clear();
  aRow.sRawHex.clear();
  aRow.ByteSize = 2;
  aRow.Count = 1;
  aRow.SetValue(IntToStr(static_cast<int64_t>(aReq.Data.size())));
  aRow.ClearData();
}

void FillHeaderRow(tTagEntry& aRow, const tDecodeRequest& aReq) {
  // A negative length counts as no header, as in HeaderLength(), so the row gets size 0 and an
  // empty slice.
  const int32_t h = std::max<int32_t>(aReq.HeaderLength, 0);
  aRow.Start = ToInt32(aReq.BaseOffset);
  aRow.sRaw = SliceAt(aReq.Data, 0, h);
  aRow.sRawHex.SetBytes(aRow.sRaw);
  aRow.ByteSize = h;
  aRow.SetValue(BytesToText(aRow.sRaw, h));
  aRow.ClearDecoded();
  aRow.ClearData();
  aRow.Count = 1;
}

// The frame keeps references to aInfo and aReq, so both must outlive it. The order of the members
// matters too: fScope is declared after fOwnMap and so is destroyed first, which puts the earlier
// ArrayMarker back before the frame's own map goes away.
tRecordFrame::tRecordFrame(tImageInfo& aInfo, const tDecodeRequest& aReq,
                           std::string aParentText, tBufferMarker* aMap, bool aWithMap)
    : Info(aInfo),
      Req(aReq),
      ParentText(std::move(aParentText)),
      Table(RequestTable(aReq)),
      Ctx{aInfo.Owner, &aInfo, &aInfo},
      fMap(aMap),
      // The caller's map while the frame lives (a frame without a map of its
      // own leaves the running one in place); a map the frame makes itself is
      // installed below.
      fScope(aInfo, aReq.Data, aInfo.BigEndian, aWithMap ? aMap : aInfo.ArrayMarker) {
  EnsureMakernoteHeader(aInfo, aReq.Label);
  EnsureMakernoteMarker(aInfo, static_cast<int64_t>(aReq.Data.size()));
  if (aWithMap && fMap == nullptr) {
    // fMap points into the frame itself from here on, so a copied frame would refer to the map of
    // another one; copying is deleted.
    fOwnMap.emplace(MakeCoverageMap(static_cast<int64_t>(aReq.Data.size()),
                                    "sub-Dump-" + ParentText));
    fMap = &*fOwnMap;
    // fScope was built with a null marker in this case, since the map did not exist yet. It has
    // already saved the caller's marker, so this assignment is undone with the rest.
    aInfo.ArrayMarker = fMap;
  }
}

void tRecordFrame::Mark(int32_t aIndex, int64_t aCount, int64_t aOffset, char aFill,
                        std::string_view aLabel) {
  // Without a record map the makernote and segment maps are left unmarked as well.
  if (fMap == nullptr) return;
  MarkRegion(Info, fMap, Req.BaseOffset, aIndex, aCount, aOffset, aFill, aLabel);
}

void tRecordFrame::MarkHeader() {
  if (HeaderLength() > 0)
    Mark(255, HeaderLength(), 0, '-', HeaderMarkLabel(Req.ParentTag, ParentText));
}

void tRecordFrame::AddSubSection() { AddRecordSubSection(Req.Label, Req.ParentTag, ParentText); }

void tRecordFrame::AddEntry(int32_t aKind, const tTagEntry& aEntry) {
  Info.AddTag(aEntry);
  ExifViewList.AddTagRecord(aKind, aEntry);
}

void tRecordFrame::AppendLine(const tTagEntry& aEntry) {
  Report += "\r\n";
  AppendTraceLine(Report, {}, aEntry);
}

void tRecordFrame::AddPlainDirectoryRows() {
  const int64_t length = static_cast<int64_t>(Req.Data.size());
  tTagEntry dir = PlainRecordRow(Req, TagDirectory, "DataDump", "Data Dump");
  FillDirectoryRow(dir, Req);
  // Replaces the byte length from FillDirectoryRow with the count of whole items: 10 bytes of a
  // 4-byte type give 2. A type without a size is divided by 1 and so counts bytes.
  dir.SetValue(IntToStr(length / StepSizeOf(dir.TypeCode)));
  dir.SetDecoded(Format("Directory %d bytes", {length}));
  Info.AddTag(dir);
  // Assigns where AppendLine appends, so earlier report text is lost; call this before any line is
  // added.
  Report = "\r\n" + FormatTraceLine(dir);
  if (HeaderLength() > 0) {
    tTagEntry head = PlainRecordRow(Req, TagHeader, "Header/Offset", "Header/Offset");
    FillHeaderRow(head, Req);
    Info.AddTag(head);
    AppendLine(head);
  }
}

void tRecordFrame::Dump() {
  if (fMap == nullptr) return;
  const std::string extension =
      HasParent() ? PartDumpExtension(Info.Owner, ".rM-" + ParentText) : std::string(".rMaker");
  // RunRecordDecoder calls Dump outside its own try block. Catching a failed dump here turns it
  // into an error line, and the report gathered so far is still returned.
  try {
    DumpCoverageMap(Info, *fMap, extension, Req.Data, Req.BaseOffset);
  } catch (const std::exception& ex) {
    AddDetectedError(ex);
  }
}
