/*
 * Holds two KDDI tag tables and the value routine that the Thumbnail row of the second one names,
 * which keeps the entry's bytes as the makernote preview.
 */
#include "makers/mKddi.h"

#include "core/e_tag_blocks.h"
#include <algorithm>
#include <climits>

#include "core/e_format.h"
#include "reader/e_imageinfo.h"

namespace {

constinit auto Rows_Kddi_1 = JoinRows({
    {.Tag = TagHeader, .sName = "KDDI-1-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "KDDI-1-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Version"},
    {.Tag = 0x0001, .sName = "Quality"},
}, kUnknownRows<0x0002, 0x001c>, {
    {.Tag = TagNextIfd, .sName = "EndOfTable"},
});

constinit auto Rows_Kddi_2 = JoinRows({
    {.Tag = TagHeader, .sName = "KDDI-2-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "KDDI-2-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Thumbnail", .TransProc = TranslateKddiThumbnail},
}, kUnknownRows<0x0001, 0x002a>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

}  // namespace

constinit tTagTable TagTable_Kddi_1 = MakeTagTable("Kddi-1", Rows_Kddi_1);
constinit tTagTable TagTable_Kddi_2 = MakeTagTable("Kddi-2", Rows_Kddi_2);

// Values of four bytes or fewer are not taken as a preview, but still get their text.
void TranslateKddiThumbnail(tRoutineContext& aCtx, const std::string& aValue, const std::string&,
                            int32_t, uint16_t, uint8_t, std::string& aResult) {
  // The first preview found stays.
  if (aCtx.Info != nullptr && aCtx.Info->MakernoteThumbStart < 0 && aValue.size() > 4) {
    tImageInfo& info = *aCtx.Info;
    info.sMakernoteThumb = aValue;
    // Leaving the negative range marks the preview as set, so a later call fails the test above.
    info.MakernoteThumbStart = 0;
    // Clamped before the cast, since a larger size would not fit the signed 32-bit length.
    info.MakernoteThumbLength = static_cast<int32_t>(std::min<size_t>(aValue.size(), INT32_MAX));
  }
  aResult = BytesToText(aValue, 16);
}
