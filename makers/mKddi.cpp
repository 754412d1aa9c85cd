#include "makers/mKddi.h"

#include <algorithm>
#include <climits>

#include "core/e_format.h"
#include "reader/e_imageinfo.h"

namespace {

constinit tTagRow Rows_Kddi_1[] = {
    {.Tag = TagHeader, .sName = "KDDI-1-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "KDDI-1-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Version"},
    {.Tag = 0x0001, .sName = "Quality"},
    {.Tag = 0x0002, .sName = "Unknown"},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = 0x0005, .sName = "Unknown"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "Unknown"},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x0009, .sName = "Unknown"},
    {.Tag = 0x000a, .sName = "Unknown"},
    {.Tag = 0x000b, .sName = "Unknown"},
    {.Tag = 0x000c, .sName = "Unknown"},
    {.Tag = 0x000d, .sName = "Unknown"},
    {.Tag = 0x000e, .sName = "Unknown"},
    {.Tag = 0x000f, .sName = "Unknown"},
    {.Tag = 0x0010, .sName = "Unknown"},
    {.Tag = 0x0011, .sName = "Unknown"},
    {.Tag = 0x0012, .sName = "Unknown"},
    {.Tag = 0x0013, .sName = "Unknown"},
    {.Tag = 0x0014, .sName = "Unknown"},
    {.Tag = 0x0015, .sName = "Unknown"},
    {.Tag = 0x0016, .sName = "Unknown"},
    {.Tag = 0x0017, .sName = "Unknown"},
    {.Tag = 0x0018, .sName = "Unknown"},
    {.Tag = 0x0019, .sName = "Unknown"},
    {.Tag = 0x001a, .sName = "Unknown"},
    {.Tag = 0x001b, .sName = "Unknown"},
    {.Tag = 0x001c, .sName = "Unknown"},
    {.Tag = TagNextIfd, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Kddi_2[] = {
    {.Tag = TagHeader, .sName = "KDDI-2-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "KDDI-2-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Thumbnail", .TransProc = TranslateKddiThumbnail},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0002, .sName = "Unknown"},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = 0x0005, .sName = "Unknown"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "Unknown"},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x0009, .sName = "Unknown"},
    {.Tag = 0x000a, .sName = "Unknown"},
    {.Tag = 0x000b, .sName = "Unknown"},
    {.Tag = 0x000c, .sName = "Unknown"},
    {.Tag = 0x000d, .sName = "Unknown"},
    {.Tag = 0x000e, .sName = "Unknown"},
    {.Tag = 0x000f, .sName = "Unknown"},
    {.Tag = 0x0010, .sName = "Unknown"},
    {.Tag = 0x0011, .sName = "Unknown"},
    {.Tag = 0x0012, .sName = "Unknown"},
    {.Tag = 0x0013, .sName = "Unknown"},
    {.Tag = 0x0014, .sName = "Unknown"},
    {.Tag = 0x0015, .sName = "Unknown"},
    {.Tag = 0x0016, .sName = "Unknown"},
    {.Tag = 0x0017, .sName = "Unknown"},
    {.Tag = 0x0018, .sName = "Unknown"},
    {.Tag = 0x0019, .sName = "Unknown"},
    {.Tag = 0x001a, .sName = "Unknown"},
    {.Tag = 0x001b, .sName = "Unknown"},
    {.Tag = 0x001c, .sName = "Unknown"},
    {.Tag = 0x001d, .sName = "Unknown"},
    {.Tag = 0x001e, .sName = "Unknown"},
    {.Tag = 0x001f, .sName = "Unknown"},
    {.Tag = 0x0020, .sName = "Unknown"},
    {.Tag = 0x0021, .sName = "Unknown"},
    {.Tag = 0x0022, .sName = "Unknown"},
    {.Tag = 0x0023, .sName = "Unknown"},
    {.Tag = 0x0024, .sName = "Unknown"},
    {.Tag = 0x0025, .sName = "Unknown"},
    {.Tag = 0x0026, .sName = "Unknown"},
    {.Tag = 0x0027, .sName = "Unknown"},
    {.Tag = 0x0028, .sName = "Unknown"},
    {.Tag = 0x0029, .sName = "Unknown"},
    {.Tag = 0x002a, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Kddi_1 = MakeTagTable("Kddi-1", Rows_Kddi_1);
constinit tTagTable TagTable_Kddi_2 = MakeTagTable("Kddi-2", Rows_Kddi_2);

void TranslateKddiThumbnail(tRoutineContext& aCtx, const std::string& aValue, const std::string&,
                            int32_t, uint16_t, uint8_t, std::string& aResult) {
  // The first preview found stays.
  if (aCtx.Info != nullptr && aCtx.Info->MakernoteThumbStart < 0 && aValue.size() > 4) {
    tImageInfo& info = *aCtx.Info;
    info.sMakernoteThumb = aValue;
    info.MakernoteThumbStart = 0;
    info.MakernoteThumbLength = static_cast<int32_t>(std::min<size_t>(aValue.size(), INT32_MAX));
  }
  aResult = BytesToText(aValue, 16);
}
