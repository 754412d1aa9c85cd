/*
 * Supplies what the makernote decoders share: bounded byte slices, report headers, coverage marks
 * and the dispatch of bound sub-records. DecodeRecord turns a binding and one tag value into a
 * request, then passes it to the directory walk or to a decoder chosen by layout. Slices are cut
 * to the data at hand and come back short or empty instead of failing, so callers must check their
 * length. MarkRegion records the same bytes in up to three maps with different origins; the
 * makernote map takes part only after EnsureMakernoteMarker has created it.
 */
#include "makernotes/m_common.h"

#include <algorithm>
#include <limits>

#include "core/e_errors.h"
#include "core/e_fileio.h"
#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

std::string SliceAt(std::string_view aData, int64_t aPos, int64_t aCount) {
  std::string slice;
  AssignSliceAt(slice, aData, aPos, aCount);
  return slice;
}

// Writes into the caller's string so that its storage can be reused when many slices are taken in
// a row.
void AssignSliceAt(std::string& aOut, std::string_view aData, int64_t aPos, int64_t aCount) {
  const int64_t size = static_cast<int64_t>(aData.size());
  if (aPos < 0 || aCount <= 0 || aPos >= size) {
    aOut.clear();
    return;
  }
  // Comparing with size - aPos avoids computing aPos + aCount, which could overflow for a count
  // read from a damaged image. Ten bytes with position 8 and count 5 give the last 2.
  const int64_t n = std::min(aCount, size - aPos);
  aOut.assign(aData.data() + aPos, static_cast<size_t>(n));
}

std::string ReadImageFileSlice(const tImgData* aImage, int64_t aPos, int64_t aCount) {
  if (aImage == nullptr || aImage->sFileName.empty()) return std::string();
  const int64_t size = aImage->FileSize;
  if (aPos < 0 || aCount <= 0 || aPos >= size) return std::string();
  std::string out;
  // A failed read gives an empty string, even if some bytes had already reached out.
  if (!ReadFileSlice(aImage->sFileName, aPos, std::min(aCount, size - aPos), out))
    return std::string();
  return out;
}

std::string ReadTiffRelativeBytes(const tRoutineContext& aCtx, int64_t aOffset, int64_t aLength) {
  if (aCtx.Info == nullptr || aOffset < 0 || aLength <= 0) return std::string();
  const tImageInfo& info = *aCtx.Info;
  const std::string& segment = info.SegmentData();
  const int64_t inSegment = int64_t{info.TiffOffset} + aOffset;
  // The whole range must lie in the segment. If only its start does, all of it is read from the
  // file, so the result is not pieced together from two sources. With TiffOffset 6, offset 100 and
  // length 20, the segment needs at least 126 bytes.
  if (static_cast<int64_t>(segment.size()) >= inSegment + aLength)
    return SliceAt(segment, inSegment, aLength);
  // The preview lies behind the segment: the segment's TIFF header is at
  // file position SegmentFilePos + TiffOffset.
  return ReadImageFileSlice(aCtx.ImgData, int64_t{info.SegmentFilePos} + inSegment, aLength);
}

tTagTable RequestTable(const tDecodeRequest& aReq) {
  const tTagTable& source = aReq.Table != nullptr ? *aReq.Table : NoKnownTagsTable;
  AscendingRowCount(source);  // worked out once in the table itself, not in every copy
  tTagTable t = source;
  // The limit is set on the copy, so the shared table keeps its own. A request can only shorten
  // the table: 50 against a last index of 20 leaves 20, and a negative value means no limit.
  if (aReq.LastIndex >= 0 && aReq.LastIndex < t.LastIndex) t.LastIndex = aReq.LastIndex;
  return t;
}

std::string MakernoteHeaderLine(std::string_view aTypeName) {
  // The fixed text takes 26 characters, so "Canon-1" makes 33 and gets 7 more dashes to reach 40.
  return PadRight("-- Maker Specific Data: " + std::string(aTypeName) + " -", 40, '-');
}

void EnsureMakernoteHeader(tImageInfo& aInfo, std::string_view aLabel) {
  // The type is settled first because the header line is built from it. If a type is already set,
  // the header shows that one and not aLabel.
  if (aInfo.sMakernoteType.empty()) aInfo.sMakernoteType = std::string(aLabel);
  if (aInfo.sMakernoteReport.empty())
    aInfo.sMakernoteReport = MakernoteHeaderLine(aInfo.sMakernoteType);
}

std::string MakernoteGroup(std::string_view aLabel) {
  std::string group;
  SetMakernoteGroup(group, aLabel);
  return group;
}

// aLabel must not view aGroup's own text, since the group is cleared before the label is appended.
void SetMakernoteGroup(std::string& aGroup, std::string_view aLabel) {
  constexpr std::string_view kSuffix = " Makernote";
  aGroup.clear();
  aGroup.reserve(aLabel.size() + kSuffix.size());
  aGroup.append(aLabel).append(kSuffix);
}

namespace {
int32_t MapSize(int64_t aSize) {
  return static_cast<int32_t>(std::clamp<int64_t>(aSize, 0, tBufferMarker::kMaxPosition));
}

// DoneExpl takes 32-bit positions; anything outside its range marks nothing.
void MarkIn(tBufferMarker* aMap, int32_t aIndex, int64_t aCount, int64_t aOffset,
            char aFill, std::string_view aLabel) {
  // A position outside the range drops the whole mark, even if part of the region would fit, while
  // an oversized count is merely cut down below.
  if (aMap == nullptr || aCount < 0 || aOffset < 0 || aOffset > tBufferMarker::kMaxPosition)
    return;
  const int64_t count = std::min<int64_t>(aCount, std::numeric_limits<int32_t>::max());
  aMap->DoneExpl(aIndex, static_cast<int32_t>(count), static_cast<int32_t>(aOffset), aLabel,
                 aFill);
}
}  // namespace

// aSize counts only for the call that creates the map; later calls get the existing map in its
// original size.
tBufferMarker& EnsureMakernoteMarker(tImageInfo& aInfo, int64_t aSize) {
  if (!aInfo.MakernoteMarker)
    aInfo.MakernoteMarker = std::make_unique<tBufferMarker>(MapSize(aSize), "ExifObj-makernotes");
  return *aInfo.MakernoteMarker;
}

tBufferMarker MakeCoverageMap(int64_t aSize, std::string_view aLabel) {
  return tBufferMarker(MapSize(aSize), aLabel);
}

void MarkRegion(tImageInfo& aInfo, tBufferMarker* aSubMap, int64_t aBaseOffset,
                int32_t aIndex, int64_t aCount, int64_t aOffset, char aFill,
                std::string_view aLabel) {
  // Each map counts from its own origin. With base offset 500, offset 10, MakernoteOffset 480 and
  // TiffOffset 6, the marks go to 10 in the sub map, 30 in the makernote map and 516 in the
  // section map. A missing map, or a position before a map's start, drops that mark alone.
  MarkIn(aSubMap, aIndex, aCount, aOffset, aFill, aLabel);
  MarkIn(aInfo.MakernoteMarker.get(), aIndex, aCount,
         aBaseOffset + aOffset - aInfo.MakernoteOffset, aFill, aLabel);
  MarkIn(aInfo.SectionMarker.get(), aIndex, aCount, aInfo.TiffOffset + aBaseOffset + aOffset,
         aFill, aLabel);
}

std::string ImageFileWithExtension(const tImgData* aImage, std::string_view aExtension) {
  return aImage != nullptr ? aImage->OutputName(aExtension) : std::string();
}

std::string PartDumpExtension(const tImgData* aImage, std::string_view aExtension) {
  return aImage != nullptr ? aImage->PartDumpExtension(aExtension) : std::string(aExtension);
}

void DumpCoverageMap(tImageInfo& aInfo, tBufferMarker& aMap, std::string_view aExtension,
                     std::string_view aData, int64_t aBaseOffset, bool aNeedMakerOption) {
  if (!DebugMode || (aNeedMakerOption && !FileOutputApp01Maker)) return;
  // The dump lies beside the image this EXIF object belongs to.
  const std::string name = ImageFileWithExtension(aInfo.Owner, aExtension);
  if (name.empty()) return;
  // Widened to 64 bits before adding, then clamped for the 32-bit parameters. The file position is
  // held at 0 or above, whereas the base offset may stay negative.
  const int64_t fileBase = int64_t{aInfo.SegmentFilePos} + aInfo.TiffOffset + aBaseOffset;
  aMap.DumpToFile(name, aData, static_cast<int32_t>(std::clamp<int64_t>(fileBase, 0, INT32_MAX)),
                  static_cast<int32_t>(std::clamp<int64_t>(aBaseOffset, INT32_MIN, INT32_MAX)));
}

bool RunValueRoutine(tImageInfo& aInfo, const tTagEntry& aEntry, const std::string& aValue,
                     int64_t aPos, int64_t aTag, std::string& aResult) {
  tRoutineContext ctx{aInfo.Owner, &aInfo, &aInfo};
  return RunValueRoutine(ctx, aEntry, aValue, aPos, aTag, aResult);
}

bool RunSubRecordRoutine(tImageInfo& aInfo, const tTagEntry& aEntry, const std::string& aName,
                         const std::string& aValue, int64_t aPos, int64_t aBase, int64_t aTag,
                         int64_t aCount, std::string& aResult) {
  tRoutineContext ctx{aInfo.Owner, &aInfo, &aInfo};
  return RunSubRecordRoutine(ctx, aEntry, aName, aValue, aPos, aBase, aTag, aCount, aResult);
}

bool PointsAtSubDirectory(const tTagEntry& aRow, bool aFound, int64_t aType, int64_t aCount) {
  return aFound && aType == ftIfd && aCount == 1 && aRow.ByteSize == 0 &&
         aRow.SubDecodeProc != nullptr;
}

int64_t DirectoryExtent(std::string_view aData, int64_t aPos, bool aBigEndian) {
  const std::string count = SliceAt(aData, aPos, 2);
  // The extent is a two-byte count, 12 bytes per entry and a four-byte link, so 10 entries give
  // 126. It follows from the stored count alone and can reach past the end of aData.
  if (count.size() < 2) return 0;
  return 2 + 12 * BytesToUInt(count, aBigEndian) + 4;
}

tTagEntry NoNextIfdEntry(int32_t aTag, int32_t aSubTag, int32_t aStart, std::string_view aGroup) {
  tTagEntry e = DefaultTagEntry();
  e.Tag = aTag;
  e.SubTag = aSubTag;
  e.sName = e.sKey = "Next IFD";
  e.Start = aStart;
  // The length is given explicitly here and below because a plain C string of zero bytes would end
  // at the first one and come out empty.
  e.sRaw = std::string(4, '\0');
  e.sRawHex.SetBytes(std::string_view("\0\0\0\0", 4));
  e.ByteSize = 4;
  e.SetValue("0");
  e.SetDecoded("no next");
  e.SetData("00 00 00 00");
  e.SectionCode = scMakernote;
  e.sGroup = aGroup;
  e.Count = 1;
  e.FieldType = ftLong;
  e.TypeCode = ftLong;
  return e;
}

void DecodeRecord(const tRecordBinding& aBinding, const tSubRecordCall& aCall,
                  std::string& aResult) {
  aResult.clear();
  if (aCall.Ctx.Info == nullptr) return;
  tImageInfo& info = *aCall.Ctx.Info;
  const tRecordBinding& b = aBinding;
  const std::string label = *b.Label != '\0' ? std::string(b.Label) : info.sMakernoteType;
  // Falls back to the tag of the value being decoded when the binding names none, as the empty
  // label above falls back to the image's makernote type.
  const int32_t parentTag = b.ParentTag != TagNone ? b.ParentTag : int32_t{aCall.Tag};
  if (b.Layout == tRecordLayout::SubDirectory) {
    // Grouping by tag turns label "Olympus-1" and tag 0x2010 into "Olympus-1-0x2010"; otherwise
    // the label gets the usual makernote suffix.
    const std::string group = b.Group == tRecordGroup::ByTag
                                  ? label + Format("-0x%.4x", {int64_t{parentTag}})
                                  : MakernoteGroup(label);
    aResult = info.ProcessSubIfd({.Label = group,
                                  .Data = aCall.Raw,
                                  .ParentTag = parentTag,
                                  .Table = b.Table,
                                  .SectionCode = b.SectionCode,
                                  .BaseOffset = aCall.Pos,
                                  .IfdStart = b.HeaderLength,
                                  .OffsetFix = aCall.Base});
    return;
  }
  // A binding can fix the byte order of its record; only the Image setting follows the order the
  // image has at this moment.
  const bool bigEndian = b.Order == tRecordByteOrder::Image ? info.BigEndian != 0
                                                            : b.Order == tRecordByteOrder::Big;
  tDecodeRequest request{.Label = label,
                         .Data = aCall.Raw,
                         .ParentTag = parentTag,
                         .TagText = HexStr(parentTag, 4),
                         .Table = b.Table,
                         .SectionCode = b.SectionCode,
                         .BaseOffset = aCall.Pos,
                         .HeaderLength = b.HeaderLength,
                         .ItemType = b.ItemType != ftUnknown ? b.ItemType : aCall.TypeCode,
                         .BigEndian = bigEndian,
                         .ItemKeys = b.ItemKeys};
  switch (b.Layout) {
    case tRecordLayout::ValueArrayInOwnMap: {
      // The map lives only inside this block and the request merely points to it, so the decoding
      // has to finish before the block ends.
      tProcessBuffer map(static_cast<int32_t>(std::min<size_t>(aCall.Raw.size(), INT32_MAX)),
                         label);
      request.Buffer = &map;
      aResult = DecodeValueArrayInBuffer(info, request);
      break;
    }
    case tRecordLayout::TagValueWords:
      aResult = DecodeTagValueWords(info, request);
      break;
    case tRecordLayout::SectionedRecords:
      aResult = DecodeSectionedRecords(info, request);
      break;
    case tRecordLayout::ValueArray:
    case tRecordLayout::SubDirectory:
      aResult = DecodeValueArray(info, request);
      break;
  }
}
