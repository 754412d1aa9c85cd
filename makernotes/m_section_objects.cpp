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
    DumpMap(aImage, map, aReq.ParentTag >= 0 ? ".rM-" + tagText : std::string(".rMaker"), aReq.Data,
            SegmentFilePosition(*this) + aReq.BaseOffset + TiffOffset, aReq.BaseOffset);
  } catch (const std::exception& ex) {
    AddDetectedError(ex);
  }
  return report;
}

std::string tSelfDecodingSection::ProcessDataDump(const tDecodeRequest& aReq, tImgData* aImage) {
  const std::string& data = aReq.Data;
  const int64_t length = static_cast<int64_t>(data.size());
  const int64_t h = std::max<int32_t>(aReq.HeaderLength, 0);
  const int64_t base = aReq.BaseOffset;
  const bool hasParent = aReq.ParentTag >= 0;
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

      auto fillCommon = [&](tTagEntry& e) {
        e.SectionCode = aReq.SectionCode;
        e.sGroup = aReq.Label;
        e.Count = 1;
        e.FieldType = aReq.ItemType;
        if (e.TypeCode == ftUnknown) e.TypeCode = TypeCodeOf(aReq.ItemType);
        e.BigEndian = aReq.BigEndian;
      };

      tTagEntry dir = DefaultTagEntry();
      SetRecordTags(dir, aReq.ParentTag, TagDirectory);
      dir.sName = "DataDump";
      dir.sKey = "Data Dump";
      dir.Start = ToInt32(base);
      dir.ByteSize = 8;
      fillCommon(dir);
      dir.sValue = IntToStr(length);
      dir.sDecoded = Format("Directory %d entries", {length});
      AddTag(dir);
      report = "\r\n" + FormatTraceLine(dir);

      // The header, with the table's header row when there is one.
      const int32_t headIndex = FindTagIndex(TagHeader, table);
      tTagEntry head;
      if (headIndex >= 0) {
        head = tTagEntry(table.Row(headIndex));
      } else {
        head = DefaultTagEntry();
        head.sName = "Header/Offset";
        head.sKey = "Header/Offset";
      }
      SetRecordTags(head, aReq.ParentTag, TagHeader);
      fillCommon(head);
      head.sRaw = SliceAt(data, 0, h);
      head.sRawHex.SetBytes(head.sRaw);
      head.ByteSize = static_cast<int32_t>(h);
      head.sValue = BytesToText(head.sRaw, h);
      head.sDecoded.clear();
      MarkInMap(&map, 255, h, 2, '-', head.sName);
      head.Start = ToInt32(base + 2);
      // The header entry belongs to the image object's own list.
      tResultTagArray& headOwner = aImage != nullptr ? static_cast<tResultTagArray&>(*aImage)
                                                     : static_cast<tResultTagArray&>(*this);
      headOwner.AddTag(head);
      ExifViewList.AddTagRecord(2, head);
      std::string result;
      if (RunSubRecordRoutine(ctx, head, "xx", head.sValue, head.Start, 0, 0, head.Count,
                                 result))
        head.sDecoded = result;
      report += "\r\n" + FormatTraceLine(head);

      const std::string itemFormat = hasParent ? "Sub-" + hexTag + " 0x%.4x " : "Sub-0x%.4x ";
      const int64_t end = std::min(length, kDataDumpReadLimit);
      int64_t offset = 0;
      for (int64_t number = 0; h + offset < end; ++number) {
        const int64_t pos = h + offset;
        const int32_t mark = static_cast<int32_t>(std::min<int64_t>(number, 256));
        const std::string key = SliceAt(data, pos, 8);
        const int32_t index = FindTagByName(key, table);
        tTagEntry e;
        if (index < 0 && !IsPlainKey(key)) {
          MarkInMap(&map, mark, 12, pos, '?', Format(itemFormat, {number}) + "???");
          offset += 12;
          continue;
        }
        if (index < 0) {
          LogUnknownSubTagTemplate(ToInt32(number), TagNone, key, aReq.Label, key);
          e = DefaultTagEntry();
          e.sName = key;
          e.sKey = BytesToText(key, 8);
          e.ByteSize = 4;
          e.HeaderSize = 8;
          MarkInMap(&map, mark, 8, pos, '?', Format(itemFormat, {number}) + e.sKey);
        } else {
          e = tTagEntry(table.Row(index));
          if (e.ByteSize == 0) e.ByteSize = 12;
          MarkInMap(&map, mark, 8, pos, '-', Format(itemFormat, {int64_t{index}}) + e.sKey);
        }
        if (hasParent) {
          e.Tag = aReq.ParentTag;
          e.SubTag = ToInt32(offset);
        } else {
          if (e.Tag < 0) e.Tag = ToInt32(offset);
          e.SubTag = TagNone;
        }
        fillCommon(e);
        e.Start = ToInt32(pos + base);
        const int64_t valuePos = pos + e.HeaderSize;
        e.sRaw = SliceAt(data, valuePos, e.ByteSize);
        MarkInMap(&map, mark, e.ByteSize, valuePos, '-', "");
        e.sRawHex.SetBytes(e.sRaw);
        const int64_t step = std::max<int64_t>(1, int64_t{e.HeaderSize} + e.ByteSize);
        if (!IsNoPrint(e)) {
          e.sValue.clear();
          e.sDecoded.clear();
          e.sData = FormatTagValue(e);
          if (Decode && RunValueRoutine(ctx, e, e.sData, offset, offset, result))
            e.sDecoded = result;
          AddTag(e);
          ExifViewList.AddTagRecord(3, e);
          if (ReportLimitReached(report)) break;
          report += "\r\n" + FormatTraceLine(e);
        }
        offset += step;
      }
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
