// The two generic table decoders a section object runs on itself: the value
// array walk of the makernote decoders, with entries and marks kept in the
// object, and the block of named items (the APP4 Scalado block).
//
// Design note. Both swap their bytes into the object with a tSectionScope, so
// the object's own segment bytes, byte order and value-array map come back on
// every exit. They need no EXIF object: when the image has one, its makernote
// map is created and its routines see it in their context.
#include "makernotes/m_section_objects.h"

#include <algorithm>
#include <limits>

#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_result.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "core/e_trace.h"
#include "makernotes/m_common.h"
#include "makernotes/m_record_frame.h"
#include "makernotes/m_valuearray.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {
constexpr std::string_view kDataDumpErrorFile = "_ProcessDataDump_error.txt";
// Named items are read from this many first bytes of a block only.
constexpr int64_t kDataDumpReadLimit = 1000;

int32_t Clamp32(int64_t aValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(aValue, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

tImageInfo* ExifOf(tImgData* aImage) { return aImage != nullptr ? aImage->ExifObj.get() : nullptr; }

int64_t SegmentFilePosition(const tAppSectionBaseClass& aObj) {
  return aObj.pSection != nullptr ? aObj.pSection->FilePos : 0;
}

void DumpMap(const tImgData* aImage, tBufferMarker& aMap, std::string_view aExtension,
             std::string_view aData, int64_t aFileBase, int64_t aRelBase) {
  if (!DebugMode || !FileOutputApp01Maker) return;
  const std::string name = ImageFileWithExtension(aImage, aExtension);
  if (name.empty()) return;
  aMap.DumpToFile(name, aData, Clamp32(aFileBase), Clamp32(aRelBase));
}

// A key that is not found is still listed when it reads as a plain key: NUL,
// 0x02, 0x05, LF, CR and the characters 0x20 to 0x5F.
bool IsPlainKey(std::string_view aKey) {
  return std::all_of(aKey.begin(), aKey.end(), [](char aChar) {
    const auto c = static_cast<uint8_t>(aChar);
    return c == 0x00 || c == 0x02 || c == 0x05 || c == 0x0A || c == 0x0D ||
           (c >= 0x20 && c <= 0x5F);
  });
}
}  // namespace

std::string tSelfDecodingSection::DecodeValueArray(const tDecodeRequest& aReq, tImgData* aImage) {
  tImageInfo* exif = ExifOf(aImage);
  const std::string tagText = aReq.TagText.empty() ? HexStr(aReq.ParentTag, 4) : aReq.TagText;
  const int64_t length = static_cast<int64_t>(aReq.Data.size());
  if (exif != nullptr) EnsureMakernoteMarker(*exif, length);
  tBufferMarker map = MakeCoverageMap(length, "sub-Dump-" + tagText);
  const tTagTable table = RequestTable(aReq);
  std::string report;
  {
    tSectionScope scope(*this, aReq.Data, BigEndian, &map);
    ArrayOffset = Clamp32(aReq.BaseOffset);
    tRoutineContext ctx{aImage, exif, this};
    const tArrayMarkFn mark = [&](int32_t aIndex, int64_t aCount, int64_t aOffset, char aFill,
                                  std::string_view aLabel) {
      MarkInMap(SectionMarker.get(), aIndex, aCount, aOffset, aFill, aLabel);
      if (MarkMode == 4) return;
      MarkInMap(&map, aIndex, aCount, aOffset, aFill, aLabel);
      if (exif != nullptr)
        MarkInMap(exif->SectionMarker.get(), aIndex, aCount,
                  aReq.BaseOffset + aOffset + exif->TiffOffset, aFill, aLabel);
    };
    try {
      WalkValueArray(aReq, tValueArrayKind::Section, tagText, table, *this, ctx, mark, report);
    } catch (const std::exception& ex) {
      AddDetectedError(ex);
    }
  }
  try {
    const std::string extension =
        aReq.ParentTag >= 0 ? PartDumpExtension(aImage, ".rM-" + tagText) : std::string(".rMaker");
    DumpMap(aImage, map, extension, aReq.Data,
            SegmentFilePosition(*this) + aReq.BaseOffset + TiffOffset, aReq.BaseOffset);
  } catch (const std::exception& ex) {
    AddDetectedError(ex);
  }
  return report;
}

namespace {
// A walk over a block of named items: what its steps share.
struct tDataDumpWalk {
  tSelfDecodingSection& Obj;
  const tDecodeRequest& Req;
  tImgData* Image;
  const tTagTable& Table;
  tBufferMarker& Map;
  tRoutineContext& Ctx;
  const std::string& HexTag;
  const int64_t H;  // header length
  std::string& Report;
  std::string Result;  // a routine's text, one buffer for the whole walk

  void FillCommon(tTagEntry& e) const {
    e.SectionCode = Req.SectionCode;
    e.sGroup = Req.Label;
    e.Count = 1;
    e.FieldType = Req.ItemType;
    if (e.TypeCode == ftUnknown) e.TypeCode = TypeCodeOf(Req.ItemType);
    e.BigEndian = Req.BigEndian;
  }
  void AddDirectoryRow();
  void AddHeaderRow();
  void WalkItems();
  bool LookUpItem(tTagEntry& e, const std::string& aKey, int64_t aNumber, int64_t aPos,
                  int32_t aMark, const std::string& aItemFormat);
  void PlaceItem(tTagEntry& e, int64_t aOffset, int64_t aPos, int32_t aMark);
  bool ReportItem(tTagEntry& e, int64_t aOffset);
};

void tDataDumpWalk::AddDirectoryRow() {
  const int64_t length = static_cast<int64_t>(Req.Data.size());
  tTagEntry dir = DefaultTagEntry();
  SetRecordTags(dir, Req.ParentTag, TagDirectory);
  dir.sName = "DataDump";
  dir.sKey = "Data Dump";
  dir.Start = ToInt32(Req.BaseOffset);
  dir.ByteSize = 8;
  FillCommon(dir);
  dir.SetValue(IntToStr(length));
  dir.SetDecoded(Format("Directory %d entries", {length}));
  Obj.AddTag(dir);
  Report = "\r\n" + FormatTraceLine(dir);
}

// The header, with the table's header row when there is one.
void tDataDumpWalk::AddHeaderRow() {
  const int32_t headIndex = FindTagIndex(TagHeader, Table);
  tTagEntry head;
  if (headIndex >= 0) {
    head = tTagEntry(Table.Row(headIndex));
  } else {
    head = DefaultTagEntry();
    head.sName = "Header/Offset";
    head.sKey = "Header/Offset";
  }
  SetRecordTags(head, Req.ParentTag, TagHeader);
  FillCommon(head);
  head.sRaw = SliceAt(Req.Data, 0, H);
  head.sRawHex.SetBytes(head.sRaw);
  head.ByteSize = static_cast<int32_t>(H);
  head.SetValue(BytesToText(head.sRaw, H));
  head.ClearDecoded();
  MarkInMap(&Map, 255, H, 2, '-', head.sName);
  head.Start = ToInt32(Req.BaseOffset + 2);
  // The header entry belongs to the image object's own list.
  tResultTagArray& headOwner = Image != nullptr ? static_cast<tResultTagArray&>(*Image)
                                                : static_cast<tResultTagArray&>(Obj);
  headOwner.AddTag(head);
  ExifViewList.AddTagRecord(2, head);
  if (RunSubRecordRoutine(Ctx, head, "xx", head.Value(), head.Start, 0, 0, head.Count, Result))
    head.SetDecoded(Result);
  Report += "\r\n" + FormatTraceLine(head);
}

void tDataDumpWalk::WalkItems() {
  const std::string& data = Req.Data;
  const bool hasParent = Req.ParentTag >= 0;
  const std::string itemFormat = hasParent ? "Sub-" + HexTag + " 0x%.4x " : "Sub-0x%.4x ";
  const int64_t end = std::min(static_cast<int64_t>(data.size()), kDataDumpReadLimit);
  int64_t offset = 0;
  for (int64_t number = 0; H + offset < end; ++number) {
    const int64_t pos = H + offset;
    const int32_t mark = static_cast<int32_t>(std::min<int64_t>(number, 256));
    const std::string key = SliceAt(data, pos, 8);
    tTagEntry e;
    if (!LookUpItem(e, key, number, pos, mark, itemFormat)) {
      offset += 12;
      continue;
    }
    PlaceItem(e, offset, pos, mark);
    const int64_t step = std::max<int64_t>(1, int64_t{e.HeaderSize} + e.ByteSize);
    if (!ReportItem(e, offset)) break;
    offset += step;
  }
}

// The item's row, or one named by its key when the key reads as plain text;
// false (the 12 bytes marked) for a key that is neither.
bool tDataDumpWalk::LookUpItem(tTagEntry& e, const std::string& aKey, int64_t aNumber,
                               int64_t aPos, int32_t aMark, const std::string& aItemFormat) {
  const int32_t index = FindTagByName(aKey, Table);
  if (index < 0 && !IsPlainKey(aKey)) {
    MarkInMap(&Map, aMark, 12, aPos, '?', Format(aItemFormat, {aNumber}) + "???");
    return false;
  }
  if (index < 0) {
    LogUnknownSubTagTemplate(ToInt32(aNumber), TagNone, aKey, Req.Label, aKey);
    e = DefaultTagEntry();
    e.sName = aKey;
    e.sKey = BytesToText(aKey, 8);
    e.ByteSize = 4;
    e.HeaderSize = 8;
    MarkInMap(&Map, aMark, 8, aPos, '?', Format(aItemFormat, {aNumber}) + e.sKey);
  } else {
    e = tTagEntry(Table.Row(index));
    if (e.ByteSize == 0) e.ByteSize = 12;
    MarkInMap(&Map, aMark, 8, aPos, '-', Format(aItemFormat, {int64_t{index}}) + e.sKey);
  }
  return true;
}

void tDataDumpWalk::PlaceItem(tTagEntry& e, int64_t aOffset, int64_t aPos, int32_t aMark) {
  if (Req.ParentTag >= 0) {
    e.Tag = Req.ParentTag;
    e.SubTag = ToInt32(aOffset);
  } else {
    if (e.Tag < 0) e.Tag = ToInt32(aOffset);
    e.SubTag = TagNone;
  }
  FillCommon(e);
  e.Start = ToInt32(aPos + Req.BaseOffset);
  const int64_t valuePos = aPos + e.HeaderSize;
  e.sRaw = SliceAt(Req.Data, valuePos, e.ByteSize);
  MarkInMap(&Map, aMark, e.ByteSize, valuePos, '-', "");
  e.sRawHex.SetBytes(e.sRaw);
}

// Formats, translates, stores and reports the item; false when the report is full.
bool tDataDumpWalk::ReportItem(tTagEntry& e, int64_t aOffset) {
  if (IsNoPrint(e)) return true;
  e.ClearValue();
  e.ClearDecoded();
  e.SetData(FormatTagValue(e));
  if (Decode && RunValueRoutine(Ctx, e, e.Data(), aOffset, aOffset, Result)) e.SetDecoded(Result);
  Obj.AddTag(e);
  ExifViewList.AddTagRecord(3, e);
  if (ReportLimitReached(Report)) return false;
  Report += "\r\n" + FormatTraceLine(e);
  return true;
}
}  // namespace

std::string tSelfDecodingSection::ProcessDataDump(const tDecodeRequest& aReq, tImgData* aImage) {
  const std::string& data = aReq.Data;
  const int64_t length = static_cast<int64_t>(data.size());
  const int64_t h = std::max<int32_t>(aReq.HeaderLength, 0);
  const int64_t base = aReq.BaseOffset;
  const std::string hexTag = HexStr(aReq.ParentTag, 4);
  const tTagTable table = RequestTable(aReq);
  tBufferMarker map =
      MakeCoverageMap(length, "Sub-Dump-" + Format("0x%.4x", {int64_t{aReq.ParentTag}}));
  tRoutineContext ctx{aImage, ExifOf(aImage), this};
  std::string report;
  {
    tSectionScope scope(*this, data, 1);  // named items are big-endian
    try {
      if (h > 0) MarkInMap(&map, 255, h, 0, '-', HeaderMarkLabel(aReq.ParentTag, hexTag));
      AddRecordSubSection(aReq.Label, aReq.ParentTag, hexTag);
      tDataDumpWalk walk{*this, aReq, aImage, table, map, ctx, hexTag, h, report, {}};
      walk.AddDirectoryRow();
      walk.AddHeaderRow();
      walk.WalkItems();
    } catch (const std::exception& ex) {
      AddDetectedError(ex);
      try {
        HexDumpToFile(kDataDumpErrorFile, aImage != nullptr ? aImage->sFileName : "", data);
      } catch (const std::exception& dumpError) {
        AddDetectedError(dumpError);
      }
    }
  }
  try {
    DumpMap(aImage, map, ".r" + aReq.Label, data, SegmentFilePosition(*this) + base, base);
  } catch (const std::exception& ex) {
    AddDetectedError(ex);
  }
  return report;
}
