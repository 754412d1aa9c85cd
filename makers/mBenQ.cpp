/*
 * Names and formats the items of three BenQ makernote layouts and collects the preview image of
 * BenQ-8. The row arrays stay private to this unit, and the three tables built from them are what
 * the rest of the program sees. Decoding a BenQ-8 record calls TranslateBenQPreviewImage for the
 * offset item and again for the size item; the two calls meet through the fields of aCtx.Info, and
 * the one that finds both values positive reads the picture.
 */
#include "makers/mBenQ.h"

#include "core/e_tag_blocks.h"
#include <algorithm>
#include <climits>

#include "core/e_format.h"
#include "makernotes/m_common.h"
#include "reader/e_imageinfo.h"
#include "reader/e_valprocs.h"

// BenQ-2 and BenQ-8 are records whose rows are keyed by byte offset; BenQ-10
// is an IFD.

namespace {

// Tags here are byte offsets, so a size can be checked against the next offset: DateTimeOriginal
// at 0x000e takes 20 bytes and ends at 0x0022. Offsets that differ by camera appear once per model
// group, and for 0x0006 the row with a model list stands before the general one. That choice sets
// the scale: a raw 280 divided by 100 and a raw 28 divided by 10 both give F2.8. ExposureTime is
// divided by 1000000, so 8000 gives 0.008.
constinit auto Rows_BenQ_2 = JoinRows({
    {.Tag = TagHeader, .sName = "BenQ-2-Header", .sKey = "BenQ-2 Header", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "BenQ-2-Directory", .sKey = "BenQ-2 Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "MakernoteLength"},
    {.Tag = 0x0002, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = 0x0006, .sName = "FNumber", .sModelList = "DC E800|MD 85860|Optio E65|", .TypeCode = ftShort, .sFormat = "%s/100|F#0.1f", .TransProc = TranslateFormula},
    {.Tag = 0x0006, .sName = "FNumber", .TypeCode = ftShort, .sFormat = "%s/10|F#0.1f", .TransProc = TranslateFormula},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x000a, .sName = "ExposureTime", .ByteSize = 4, .TypeCode = ftLong, .sFormat = "%s/1000000|expotimeround ", .TransProc = TranslateFormula},
    {.Tag = 0x000e, .sName = "DateTimeOriginal", .ByteSize = 20, .TypeCode = ftAscii},
    {.Tag = 0x0022, .sName = "Unknown"},
    {.Tag = 0x0024, .sName = "ImageWidth", .TypeCode = ftShort},
    {.Tag = 0x0026, .sName = "ImageHeight", .TypeCode = ftShort},
    {.Tag = 0x0028, .sName = "Unknown"},
    {.Tag = 0x002a, .sName = "Unknown"},
    {.Tag = 0x002c, .sName = "Unknown"},
    {.Tag = 0x002e, .sName = "ISO", .TypeCode = ftShort},
}, kUnknownRows<0x0030, 0x0058, 2>, {
    {.Tag = 0x005a, .sName = "SerialNumber", .sModelList = "DC E800|MD 85766|MD 85830|MD 85860|Optio E65|", .ByteSize = 24, .TypeCode = ftAscii},
    {.Tag = 0x006a, .sName = "String", .sModelList = "DC E1020|Optio E70L|Optio E75|", .ByteSize = 16, .TypeCode = ftAscii},
    {.Tag = 0x0072, .sName = "Unknown"},
    {.Tag = 0x008a, .sName = "Unknown", .sModelList = "DC E800|"},
    {.Tag = 0x008a, .sName = "SerialNumber", .sModelList = "DC E1020|Optio E70L|Optio E75|", .ByteSize = 12, .TypeCode = ftAscii},
    {.Tag = 0x009a, .sName = "SerialNumber", .sModelList = "DC E1240|Optio E85|", .ByteSize = 12, .TypeCode = ftAscii},
    {.Tag = 0x009c, .sName = "SerialNumber", .sModelList = "DC E1040|Optio M85|", .ByteSize = 12, .TypeCode = ftAscii},
    {.Tag = 0x009c, .sName = "Unknown", .sModelList = "DC E800|MD 85766|MD 85830|MD 85860|Optio E65|", .ByteSize = 18, .TypeCode = ftAscii},
    {.Tag = 0x00ca, .sName = "ISO-2", .sModelList = "MD 85766|MD 85830|MD 85860|", .TypeCode = ftShort},
    {.Tag = 0x013a, .sName = "Unknown", .sModelList = "MD 85766|MD 85830|MD 85860|DC E800|Optio E65|", .ByteSize = 16, .TypeCode = ftAscii},
    {.Tag = 0x017c, .sName = "ISO-2", .sModelList = "Optio E70L|Optio E75|", .TypeCode = ftShort},
    {.Tag = 0x03c6, .sName = "String", .sModelList = "DC E1020|Optio E70L|Optio E75|", .ByteSize = 16, .TypeCode = ftAscii},
    {.Tag = 0x140a, .sName = "ExposureTime3", .sModelList = "DC E1020|Optio E70L|Optio E75|", .ByteSize = 4, .TypeCode = ftLong, .sFormat = "%s/1000000|expotimeround ", .TransProc = TranslateFormula},
    {.Tag = 0x1432, .sName = "LCDWidth", .sModelList = "DC E1020|Optio E70L|Optio E75|", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x1436, .sName = "LCDHeight", .sModelList = "DC E1020|Optio E70L|Optio E75|", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x143a, .sName = "LCDBorderWidth", .sModelList = "DC E1020|Optio E70L|Optio E75|", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x143e, .sName = "LCDBorderHeight", .sModelList = "DC E1020|Optio E70L|Optio E75|", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x1442, .sName = "ImageWidth-1", .sModelList = "DC E1020|Optio E70L|Optio E75|", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x1446, .sName = "ImageHeight-1", .sModelList = "DC E1020|Optio E70L|Optio E75|", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x144a, .sName = "ImageWidth-2", .sModelList = "DC E1020|Optio E70L|Optio E75|", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x144e, .sName = "ImageHeight-2", .sModelList = "DC E1020|Optio E70L|Optio E75|", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Offsets rise in steps of 4 where no size is given; Version at 0x0014 takes 32 bytes and so ends
// at 0x0034, where the next one starts. The two preview rows share one routine, which tells them
// apart by tag, so renumbering them means changing the routine too.
constinit auto Rows_BenQ_8 = JoinRows({
    {.Tag = TagDirectory, .sName = "Benq-8-Directory"},
    {.Tag = 0x0000, .sName = "Identifier", .ByteSize = 4, .TypeCode = ftUndefined},
    {.Tag = 0x0004, .sName = "MakernoteLength"},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x000c, .sName = "Unknown"},
    {.Tag = 0x0010, .sName = "Unknown"},
    {.Tag = 0x0014, .sName = "Version", .sModelList = "DC P1410|", .ByteSize = 32, .TypeCode = ftAscii},
    {.Tag = 0x0034, .sName = "Version", .sModelList = "DC P1410|", .ByteSize = 8, .TypeCode = ftAscii},
}, kUnknownRows<0x003c, 0x0048, 4>, {
    {.Tag = 0x004c, .sName = "PreviewImageOffset", .sModelList = "DC P1410|", .TransProc = TranslateBenQPreviewImage},
    {.Tag = 0x0050, .sName = "PreviewImageSize", .sModelList = "DC P1410|", .TransProc = TranslateBenQPreviewImage},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// The numbers are IFD tags and not offsets, so the gaps between them say nothing about item size.
// PreviewImageSize has no routine here, unlike the item of that name in BenQ-8.
constinit auto Rows_BenQ_10 = JoinRows({
    {.Tag = TagHeader, .sName = "Benq-10-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "Benq-10-Directory"},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0002, .sName = "PreviewImageSize"},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Unknown", .ByteSize = 32, .TypeCode = ftAscii},
}, kUnknownRows<0x0005, 0x000a>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

}  // namespace

constinit tTagTable TagTable_BenQ_2 = MakeTagTable("BenQ-2", Rows_BenQ_2);
constinit tTagTable TagTable_BenQ_8 = MakeTagTable("BenQ-8", Rows_BenQ_8);
constinit tTagTable TagTable_BenQ_10 = MakeTagTable("BenQ-10", Rows_BenQ_10);

void TranslateBenQPreviewImage(tRoutineContext& aCtx, const std::string& aValue,
                               const std::string&, int32_t, uint16_t aTag, uint8_t,
                               std::string& aResult) {
  // The offset item keeps this empty text; the size branch is the one that fills it.
  aResult.clear();
  // Without image info there is nowhere to keep the first value until the second arrives.
  if (aCtx.Info == nullptr) return;
  tImageInfo& info = *aCtx.Info;
  if (aTag == 0x004C) {
    info.MakernoteThumbOffset = StrToInt(aValue);
  } else if (aTag == 0x0050) {
    // The stored size falls short of the stream: 1000 bytes more are taken.
    const int64_t length = int64_t{StrToInt(aValue)} + 1000;
    // The sum is made in 64 bits and then clamped, so 2147483000 + 1000 becomes 2147483647 and
    // does not wrap to a negative length.
    info.MakernoteThumbLength =
        static_cast<int32_t>(std::clamp<int64_t>(length, INT32_MIN, INT32_MAX));
    // Shows the enlarged length: a stored 5000 reads as 6000 bytes.
    aResult = Format("Binary data %d bytes", {info.MakernoteThumbLength});
  }
  info.MakernoteThumbStart = 0;
  // Holds after whichever item comes second, so the order of the two does not matter; a zero or
  // negative offset or length reads nothing. A length of 6000 asks for 6012 bytes.
  if (info.MakernoteThumbOffset > 0 && info.MakernoteThumbLength > 0) {
    // The offset is a position in the image file itself (not TIFF-relative);
    // 12 bytes more than the length are read, clamped to the file.
    info.sMakernoteThumb = ReadImageFileSlice(aCtx.ImgData, info.MakernoteThumbOffset,
                                              int64_t{info.MakernoteThumbLength} + 12);
  }
}
