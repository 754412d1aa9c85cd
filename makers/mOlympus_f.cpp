#include "makers/mOlympus_f.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_strings.h"
#include "core/e_trans.h"
#include "makernotes/m_common.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {

// The comma-separated fields of a value, each trimmed.
std::vector<std::string> SplitFields(std::string_view aValue) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    const size_t comma = aValue.find(',', from);
    out.push_back(Trim(aValue.substr(from, comma == std::string_view::npos ? aValue.size() - from
                                                                             : comma - from)));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return out;
}

// Place of a shot in a sequence: "No sequence number", "1st in a sequnce", ...
std::string SequenceText(std::string_view aField) {
  const int32_t n = StrToInt(aField);
  switch (n) {
    case 0: return "No sequence number";
    case 1: return "1st in a sequnce";
    case 2: return "2nd in a sequence";
    case 3:
    case 768: return "3rd in a sequence";
    default: return IntToStr(n) + "th in sequence";
  }
}

int32_t CheckedOffset(int64_t aValue) {
  if (aValue < std::numeric_limits<int32_t>::min() || aValue > std::numeric_limits<int32_t>::max())
    throw EIntOverflow();
  return static_cast<int32_t>(aValue);
}

// Models whose camera-settings preview offset counts from the makernote's start.
constexpr std::string_view kMakernoteBasedPreviewModels[] = {
    "E-3",  "E-30",        "E-410",       "E-420",           "E-450",
    "E-510", "E-520",      "E-620",       "E-P1",            "u1010,S1010",
    "u1020,S1020", "u1030SW,S1030SW", "u550WP,S550WP"};

bool PreviewOffsetFromMakernote(const tImageInfo& aInfo) {
  if (Trim(aInfo.sMake) != "OLYMPUS IMAGING CORP.") return false;
  const std::string model = Trim(aInfo.sModel);
  return std::find(std::begin(kMakernoteBasedPreviewModels), std::end(kMakernoteBasedPreviewModels),
                   model) != std::end(kMakernoteBasedPreviewModels);
}

}  // namespace

void RepairPreviewStart(std::string& aBytes) {
  const size_t at = aBytes.find("\xD8\xFF\xDB");
  if (at != std::string::npos && at > 0) aBytes[at - 1] = '\xFF';
}

std::string ReadMakernotePreviewBytes(tRoutineContext& aCtx, int64_t aOffset, int64_t aLength) {
  if (aCtx.Info == nullptr || aOffset < 0 || aLength <= 0) return std::string();
  const tImageInfo& info = *aCtx.Info;
  const std::string& segment = info.SegmentData();
  const int64_t inSegment = int64_t{info.TiffOffset} + aOffset;
  if (static_cast<int64_t>(segment.size()) >= inSegment + aLength)
    return SliceAt(segment, inSegment, aLength);
  // The preview lies behind the segment: the segment's TIFF header is at
  // file position SegmentFilePos + TiffOffset.
  return ReadImageFileSlice(aCtx.ImgData, int64_t{info.SegmentFilePos} + inSegment, aLength);
}

void TranslateOlympusSpecMode(tRoutineContext&, const std::string& aValue, const std::string&,
                              int32_t, uint16_t, uint8_t, std::string& aResult) {
  if (Trim(aValue).empty()) {
    aResult = "???";
    return;
  }
  if (Trim(aValue) == "0") {
    aResult = "Normal ???";
    return;
  }
  std::vector<std::string> f = SplitFields(aValue);
  f.resize(std::max<size_t>(f.size(), 3));
  const std::string a =
      TranslateValue("Olympus SpecMode", "0:Normal|1:Unknown|2:Fast|3:Panorama|768:Panorama|", f[0]);
  const std::string b = SequenceText(f[1]);
  const std::string c = TranslateValue(
      "Olympus SpecMode",
      "0:Non-panoramic|1:Left to right|2:Right to left|3:Bottom to top|4:Top to bottom|256:Left to right|",
      f[2]);
  aResult = a + ", " + b + ", " + c;
}

void TranslateOlympusThumbnailImage(tRoutineContext& aCtx, const std::string&,
                                    const std::string& aRaw, int32_t aPos, uint16_t, uint8_t,
                                    std::string& aResult) {
  if (aCtx.Info != nullptr && aCtx.Info->Ifd1ThumbOffset == 0) {
    tImageInfo& info = *aCtx.Info;
    info.Ifd1ThumbOffset = CheckedOffset(int64_t{aPos} + info.MakernoteOffset);
    info.Ifd1ThumbLength = static_cast<int32_t>(std::min<size_t>(aRaw.size(), INT32_MAX));
    info.Ifd1Compression = 6;
  }
  aResult = BytesToText(aRaw, 16);
}

void TranslateOlympusPreviewImage(tRoutineContext& aCtx, const std::string& aValue,
                                  const std::string&, int32_t, uint16_t aTag, uint8_t,
                                  std::string& aResult) {
  aResult.clear();
  if (aCtx.Info == nullptr) return;
  tImageInfo& info = *aCtx.Info;
  switch (aTag) {
    case 0x0100:
    case 0x1035:
      if (Trim(aValue) == "Yes") info.MakernoteThumbStart = 8;
      if (aTag == 0x0100) aResult = aValue;
      break;
    case 0x0101: {
      int64_t offset = int64_t{StrToInt(aValue)} + info.MakernoteHeaderLength - 8;
      if (PreviewOffsetFromMakernote(info)) offset += int64_t{info.MakernoteOffset} - 4;
      info.MakernoteThumbOffset = CheckedOffset(offset);
      break;
    }
    case 0x1036:
      info.MakernoteThumbOffset =
          CheckedOffset(int64_t{StrToInt(aValue)} + info.MakernoteHeaderLength - 8);
      break;
    case 0x0102:
    case 0x1037: {
      const int32_t length = StrToInt(aValue);
      info.MakernoteThumbLength = length;
      aResult = Format("Binary data %d bytes", {length});
      break;
    }
    default: return;
  }
  // The three entries come in any order: the preview is cut once all are known.
  if (info.MakernoteThumbStart <= 0 || info.MakernoteThumbOffset <= 0 ||
      info.MakernoteThumbLength <= 0)
    return;
  info.MakernoteThumbStart = 0;
  // The offset counts from the TIFF header in every case above: the bytes
  // are cut there, from the segment or the file behind it, never past either.
  std::string thumb =
      ReadMakernotePreviewBytes(aCtx, info.MakernoteThumbOffset, info.MakernoteThumbLength);
  RepairPreviewStart(thumb);
  info.sMakernoteThumb = std::move(thumb);
}

void DecodeOlympusSubIfd(const tTagTable& aTable, const tSubRecordCall& aCall,
                         std::string& aResult) {
  aResult.clear();
  if (aCall.Ctx.Info == nullptr) return;
  tImageInfo& info = *aCall.Ctx.Info;
  aResult = info.ProcessSubIfd({.Label = info.sMakernoteType + Format("-0x%.4x", {aCall.Tag}),
                                .Data = aCall.Raw,
                                .ParentTag = aCall.Tag,
                                .Table = &aTable,
                                .SectionCode = scMakernote,
                                .BaseOffset = aCall.Pos,
                                .IfdStart = 0,
                                .OffsetFix = aCall.Base});
}

void DecodeOlympusFocusInfoSubIfd(const tSubRecordCall& aCall, std::string& aResult) {
  if (aCall.Ctx.Info == nullptr || aCall.Ctx.Info->sMake == "TRAVELER") return;
  DecodeOlympusSubIfd(TagTable_Olympus_1_0x2050_2, aCall, aResult);
}

void DecodeOlympusCameraParameters(const tSubRecordCall& aCall, std::string& aResult) {
  aResult.clear();
  if (aCall.Ctx.Info == nullptr) return;
  tImageInfo& info = *aCall.Ctx.Info;
  aResult = DecodeTextLines(info, {.Label = info.sMakernoteType + "-0x2050",
                                   .Data = aCall.Raw,
                                   .ParentTag = TagNone,
                                   .Table = &NoKnownTagsTable,
                                   .LastIndex = 0,
                                   .SectionCode = scMakernote,
                                   .BaseOffset = aCall.Pos,
                                   .HeaderLength = 0,
                                   .ItemType = ftAscii,
                                   .BigEndian = false,
                                   .ItemKeys = false});
}
