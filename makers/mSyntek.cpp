/*
 * Names the entries of the Syntek makernote by tag and turns one of them into the image's
 * makernote preview. The row for 0x12aa points to TranslateSyntekThumbnail, so the routine is
 * reached through the table and not by a direct call here. It writes the bytes, start, length and
 * offset of the preview into the shared tImageInfo.
 */
#include "makers/mSyntek.h"

#include <algorithm>
#include <climits>

#include "reader/e_imageinfo.h"

namespace {

constinit tTagRow Rows_Syntek_1[] = {
    {.Tag = TagHeader, .sName = "Syntek-1-Header/Offset", .sKey = "Syntek-1 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Syntek-1-Directory",
     .sKey = "Syntek-1 Directory",
     .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x1200, .sName = "ExpoTimeValue"},
    {.Tag = 0x1201, .sName = "RGBGainValue"},
    {.Tag = 0x1202, .sName = "AdjustLevelValue"},
    {.Tag = 0x1203, .sName = "ExpoParametersString"},
    {.Tag = 0x1204, .sName = "ExpoParametersValue"},
    {.Tag = 0x1205, .sName = "AwbParametersString"},
    {.Tag = 0x1206, .sName = "AwbParametersValue"},
    {.Tag = 0x1207, .sName = "Unknown"},
    {.Tag = 0x1208, .sName = "ExpoTimeString", .TypeCode = ftAscii},
    {.Tag = 0x1209, .sName = "RGBGainString", .TypeCode = ftAscii},
    {.Tag = 0x120a, .sName = "AdjustLevelString", .TypeCode = ftAscii},
    {.Tag = 0x120b, .sName = "AnalyzeHistogramString"},
    {.Tag = 0x120c, .sName = "AnalyzeHistogramValue"},
    {.Tag = 0x120d, .sName = "ImageProcessString"},
    {.Tag = 0x120e, .sName = "ImageProcessValue"},
    {.Tag = 0x120f, .sName = "BLCalibString"},
    {.Tag = 0x1210, .sName = "BLCalibValue"},
    {.Tag = 0x1211, .sName = "DeadPixelString"},
    {.Tag = 0x1212, .sName = "DeadPixelValue"},
    {.Tag = 0x12aa, .sName = "Thumb", .TransProc = TranslateSyntekThumbnail},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Syntek_1 = MakeTagTable("Syntek-1", Rows_Syntek_1);

// Takes the whole value as the preview, without the search for a start of image that
// TranslateMinoltaPreviewImage makes. With MakernoteOffset 900 and aPos 120 the stored offset is
// 1020.
void TranslateSyntekThumbnail(tRoutineContext& aCtx, const std::string& aValue, const std::string&,
                              int32_t aPos, uint16_t, uint8_t, std::string& aResult) {
  // Emptied before the early return, so no text comes from here whether or not the preview is
  // taken.
  aResult.clear();
  // The first preview found stays.
  if (aCtx.Info == nullptr || aCtx.Info->MakernoteThumbStart >= 0) return;
  tImageInfo& info = *aCtx.Info;
  info.sMakernoteThumb = aValue;
  // Zero also marks the preview as found, which makes later calls return early.
  info.MakernoteThumbStart = 0;
  info.MakernoteThumbLength = static_cast<int32_t>(std::min<size_t>(aValue.size(), INT32_MAX));
  // The value's position in the makernote, made TIFF-relative as preview offsets are.
  info.MakernoteThumbOffset = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{info.MakernoteOffset} + aPos, INT32_MIN, INT32_MAX));
}
