/*
 * Describes the Sony makernote layouts and one camera-settings record as data: row arrays private
 * to this file, each wrapped in a public table at the end. A row names a tag and may add a type, a
 * format, a list of labels, a formula or a routine. Sony-1 also draws on Minolta code, for its
 * preview, its scene and colour mode lists and the decoder of a nested makernote. The tables are
 * independent, so a number may change its meaning between them: 0x2000 is a small code in Sony-1
 * and ASCII version text in Sony-6.
 */
#include "makers/mSony.h"

#include "core/e_tag_blocks.h"
#include "makers/mMinolta.h"
#include "reader/e_valprocs.h"
#include "segments/PrintIM.h"

// The directory tables are in tag order, opened by a header row where the
// layout has a header and by the directory row. Sony-0x0114 is the DSLR-A100
// camera-settings record, keyed by item number.

namespace {

// The models the rows of the entries 0xa100 and 0xa101 name.
constexpr char kSonyA100A101Models[] =
    "DSC-H2|"
    "DSC-H5|"
    "DSC-N2|"
    "DSC-T10|"
    "DSC-T30|"
    "DSC-T50|"
    "DSC-W30|"
    "DSC-W35|"
    "DSC-W40|"
    "DSC-W50|"
    "DSC-W55|"
    "DSC-W70|"
    "DSC-W100|";

// Where a tag has two rows, as 0xa001, 0xa100, 0xa101 and 0xa200 do, the row limited to named
// models comes first; keep that order. Entry 0xa200 spells out its own models because its list
// lacks the DSC-W40 and DSC-W50 of the shared constant. Keys of 0xa000 are small numbers with the
// top bit set, so 0x8000000a stands for 10. The value 65535, all 16 bits set, reads n/a in several
// camera settings. The formula of 0xb021 shows 0 as auto and 5500 as 5500K. The NoPrint row 0xffff
// must stay ahead of the end row.
constinit auto Rows_Sony_1 = JoinRows({
    {.Tag = TagHeader, .sName = "Sony-1-Header-Offset", .sKey = "Sony-1 Header/Offset", .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "Sony-1-Directory", .sKey = "Sony-1 Directory", .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftUndefined},
    {.Tag = 0x0010, .sName = "Unknown"},
    {.Tag = 0x0018, .sName = "Unknown"},
    {.Tag = 0x0020, .sName = "Unknown"},
    {.Tag = 0x0102, .sName = "Unknown", .sTrans = "2: ? Sometimes 0x00000002 |5: ? Sometimes 0x00000005 |6: ? Sometimes 0x00000006 |"},
    {.Tag = 0x0104, .sName = "Unknown"},
    {.Tag = 0x0105, .sName = "Unknown"},
    {.Tag = 0x0112, .sName = "Unknown"},
    {.Tag = 0x0114, .sName = "Unknown"},
    {.Tag = 0x0115, .sName = "Unknown"},
    {.Tag = 0x0116, .sName = "Unknown"},
    {.Tag = 0x0e00, .sName = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = 0x1000, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000 |"},
    {.Tag = 0x1001, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000 |"},
    {.Tag = 0x1002, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000 |"},
    {.Tag = 0x1003, .sName = "Unknown"},
    {.Tag = 0x2000, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x00 |1: ? Sometimes 0x01 |2: ? Sometimes 0x02 |"},
    {.Tag = 0x2001, .sName = "PreviewImage", .TransProc = TranslateMinoltaPreviewImage},
    {.Tag = 0x2002, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000 |"},
    {.Tag = 0x2003, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000 |"},
    {.Tag = 0x2004, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000 |"},
    {.Tag = 0x2005, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000 |"},
    {.Tag = 0x2006, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000 |"},
    {.Tag = 0x2007, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000 |"},
    {.Tag = 0x2008, .sName = "Unknown"},
    {.Tag = 0x2009, .sName = "Unknown"},
    {.Tag = 0x200a, .sName = "Unknown"},
    {.Tag = 0x3000, .sName = "Unknown"},
}, kUnknownRows<0x9001, 0x900c>,
    kUnknownRows<0x9801, 0x9807>, {
    {.Tag = 0x980a, .sName = "Unknown"},
    {.Tag = 0x980b, .sName = "Unknown"},
    {.Tag = 0x980c, .sName = "Unknown"},
    {.Tag = 0xa000, .sName = "Unknown",
     .sTrans = "0x80000003:3 + highest bit|"
               "0x80000004:4 + highest bit|"
               "0x80000005:5 + highest bit|"
               "0x80000007:7 + highest bit|"
               "0x80000008:8 + highest bit|"
               "0x80000009:9 + highest bit|"
               "0x8000000a:10 + highest bit|"},
    {.Tag = 0xa001, .sName = "Unknown", .sModelList = "DSC-U30|DSC-U40|DSC-U50|DSC-U60|"},
    {.Tag = 0xa001, .sName = "Unknown"},
    {.Tag = 0xa002, .sName = "Unknown"},
    {.Tag = 0xa100, .sName = "Unknown", .sModelList = kSonyA100A101Models},
    {.Tag = 0xa100, .sName = "Unknown"},
    {.Tag = 0xa101, .sName = "Unknown", .sModelList = kSonyA100A101Models},
    {.Tag = 0xa101, .sName = "Unknown"},
    {.Tag = 0xa200, .sName = "Unknown", .sModelList = "DSC-H2|DSC-H5|DSC-N2|DSC-T10|DSC-T30|DSC-T50|DSC-W30|DSC-W35|DSC-W55|DSC-W70|DSC-W100|"},
    {.Tag = 0xa200, .sName = "Unknown"},
    {.Tag = 0xa300, .sName = "Unknown"},
    {.Tag = 0xa301, .sName = "Unknown"},
    {.Tag = 0xa400, .sName = "Unknown"},
    {.Tag = 0xa700, .sName = "Unknown"},
    {.Tag = 0xb000, .sName = "Unknown"},
    {.Tag = 0xb001, .sName = "Unknown"},
    {.Tag = 0xb020, .sName = "ColorModeSetting"},
    {.Tag = 0xb021, .sName = "ColorTemperature", .sFormat = "%0.0f|if 0 then auto else #0.0fK |", .TransProc = TranslateFormula},
    {.Tag = 0xb022, .sName = "Unknown"},
    {.Tag = 0xb023, .sName = "SceneMode", .sTrans = kMinoltaSceneModeList},
    {.Tag = 0xb024, .sName = "ZoneMatching", .sTrans = "0:ISO Setting Used|1:High Key|2:Low Key|"},
    {.Tag = 0xb025, .sName = "DynamicRangeOptimizer", .sTrans = "0:Off|1:Standard|2:Advanced Auto|8:Advanced Lv1|9:Advanced Lv2|10:Advanced Lv3|11:Advanced Lv4|12:Advanced Lv5|"},
    {.Tag = 0xb026, .sName = "ImageStabilization", .sTrans = "0:Off|1:On|"},
    {.Tag = 0xb027, .sName = "LensID",
     .sTrans = "0:Minolta AF 28-85mm F3.5-4.5|"
               "1:Minolta AF 80-200mm F2.8 HS-APO G|"
               "2:Minolta AF 28-70mm F2.8 G|"
               "3:Minolta AF 28-80mm F4-5.6|"
               "5:Minolta AF 35-70mm F3.5-4.5|"
               "6:Minolta AF 24-85mm F3.5-4.5 [New]|"
               "7:Minolta AF 100-300mm F4.5-5.6 APO [New]|"
               "8:Minolta AF 70-210mm F4.5-5.6|"
               "9:Minolta AF 50mm F3.5 Macro|"
               "10:Minolta AF 28-105mm F3.5-4.5 [New]|"
               "11:Minolta AF 300mm F4 HS-APO G|"
               "12:Minolta AF 100mm F2.8 Soft Focus|"
               "13:Minolta AF 75-300mm F4.5-5.6|"
               "14:Minolta AF 100-400mm F4.5-6.7 APO|"
               "15:Minolta AF 400mm F4.5 HS-APO G|"
               "16:Minolta AF 17-35mm F3.5 G|"
               "17:Minolta AF 20-35mm F3.5-4.5|"
               "18:Minolta AF 28-80mm F3.5-5.6 II|"
               "19:Minolta AF 35mm F1.4|"
               "20:Minolta/Sony STF 135mm F2.8 [T4.5]|"
               "22:Minolta AF 35-80mm F4-5.6|"
               "23:Minolta AF 200mm F4 G APO Macro|"
               "24:Minolta/Sony AF 24-105mm F3.5-4.5 (D)|"
               "25:Minolta AF 100-300mm F4.5-5.6 (APO D)|"
               "27:Minolta AF 85mm F1.4 G|"
               "28:Minolta AF 100mm F2.8 Macro (D)|"
               "29:Minolta AF 75-300mm F4.5-5.6 (D)|"
               "30:Minolta AF 28-80mm F3.5-5.6 (D)|"
               "31:Minolta/Sony AF 50mm F2.8 Macro (D) or AF 50mm F3.5 Macro|"
               "32:Minolta AF 300mm F2.8 G|"
               "33:Minolta/Sony AF 70-200mm F2.8 G (D) SSM|"
               "35:Minolta AF 85mm F1.4 G (D) Limited|"
               "36:Minolta AF 28-100mm F3.5-5.6 (D)|"
               "38:Minolta AF 17-35mm F2.8-4 (D)|"
               "39:Minolta AF 28-75mm F2.8 (D)|"
               "40:Minolta/Sony AF DT 18-70mm F3.5-5.6 (D)|"
               "41:Minolta/Sony AF DT 11-18mm F4.5-5.6 (D)|"
               "42:Minolta AF DT 18-200mm F3.5-6.3 (D)|"
               "43:Minolta AF 35mm F1.4 G|"
               "44:Minolta AF 50mm F1.4|"
               "45:Carl Zeiss Planar T* 85mm F1.4 ZA|"
               "46:Carl Zeiss Vario-Sonnar T* DT 16-80mm F3.5-4.5 ZA|"
               "47:Carl Zeiss Sonnar T* 135mm F1.8 ZA|"
               "48:Carl Zeiss Vario-Sonnar T* 24-70mm f/2.8 ZA SSM|"
               "50:Sony AF DT 18-250mm F3.5-6.3|"
               "51:Sony AF DT 16-105mm F3.5-5.6 or 55-200mm f/4-5.5|"
               "52:Sony 70-300mm F4.5-5.6 G SSM|"
               "53:Sony AF 70-400mm F4.5-5.6 G SSM (SAL-70400G)|"
               "54:Carl Zeiss Vario-Sonnar T* 16-35mm F2.8 ZA SSM (SAL-1635Z)|"
               "55:Sony DT 18-55mm F3.5-5.6 SAM (SAL-1855)|"
               "56:Sony AF DT 55-200mm F4-5.6 SAM|"
               "57:Sony AF DT 50mm F1.8 SAM|"
               "58:Sony AF DT 30mm F2.8 SAM Macro|"
               "128:Tamron Lens (various models)|"
               "129:Tamron 200-400mm F5.6 or 70-300mm f/4-5.6 LD|"
               "131:Tamron 20-40mm F2.7-3.5 SP Aspherical IF|"
               "135:Vivitar 28-210mm F3.5-5.6|"
               "136:Tokina EMZ M100 AF 100mm F3.5|"
               "137:Cosina 70-210mm F2.8-4 AF|"
               "138:Soligor 19-35mm F3.5-4.5|"
               "142:Voigtlander 70-300mm F4.5-5.6|"
               "146:Voigtlander Macro APO-Lanthar 125mm F2.5 SL|"
               "255:Tamron Lens (various models)|"
               "255:Tamron AF 70-300mm f/4-5.6 Di LD MACRO 1:2|"
               "25501:Minolta AF 50mm F1.7|"
               "25511:Minolta AF 35-70mm F4|"
               "25521:Minolta AF 28-85mm F3.5-4.5 [New]|"
               "25531:Minolta AF 28-135mm F4-4.5|"
               "25541:Minolta AF 35-105mm F3.5-4.5|"
               "25551:Minolta AF 70-210mm F4 Macro|"
               "25561:Minolta AF 135mm F2.8|"
               "25571:Minolta AF 28mm F2.8|"
               "25581:Minolta AF 24-50mm F4|"
               "25601:Minolta AF 100-200mm F4.5|"
               "25611:Minolta AF 75-300mm F4.5-5.6|"
               "25621:Minolta/Sony AF 50mm F1.4|"
               "25631:Minolta AF 300mm F2.8 G|"
               "25641:Minolta AF 50mm F2.8 Macro|"
               "25651:Minolta AF 600mm F4|"
               "25661:Minolta AF 24mm F2.8|"
               "25721:Minolta/Sony AF 500mm F8 Reflex|"
               "25781:Minolta AF 16mm F2.8 Fisheye|"
               "25791:Minolta AF 20mm F2.8|"
               "25811:Minolta/Sony AF 100mm F2.8 Macro New|"
               "25858:Minolta AF 35-105mm F3.5-4.5 New|"
               "25881:Minolta AF 70-210mm F3.5-4.5|"
               "25891:Minolta AF 80-200 F2.8 APO|"
               "25911:Minolta AF 35mm F1.4|"
               "25921:Minolta AF 85mm F1.4 G (D)|"
               "25931:Minolta AF 200mm F2.8 G APO|"
               "25941:Minolta AF 3x-1x F1.7-2.8 Macro|"
               "25961:Minolta AF 28mm F2|"
               "25971:Minolta AF 35mm F2|"
               "25981:Minolta AF 100mm F2|"
               "26041:Minolta AF 80-200mm F4.5-5.6|"
               "26051:Minolta AF 35-80mm F4-5.6|"
               "26061:Minolta AF 100-300mm F4.5-5.6 (D)|"
               "26071:Minolta AF 35-80mm F4-5.6|"
               "26081:Minolta AF 300mm F2.8 G|"
               "26091:Minolta AF 600mm F4 HS-APO G|"
               "26121:Minolta AF 200mm F2.8 G HS-APO|"
               "26131:Minolta AF 50mm F1.7 New|"
               "26151:Minolta AF 28-105mm F3.5-4.5 Power Zoom|"
               "26161:Minolta AF 35-200mm F4.5-5.6 Power Zoom|"
               "26181:Minolta AF 28-80mm F4-5.6 Power Zoom|"
               "26191:Minolta AF 80-200mm F4.5-5.6 Power Zoom|"
               "26201:Minolta AF 28-70mm F2.8 G|"
               "26211:Minolta AF 100-300mm F4.5-5.6 Power Zoom|"
               "26241:Minolta AF 35-80mm F4-5.6 Power Zoom|"
               "26281:Minolta AF 80-200mm F2.8 G|"
               "26291:Minolta AF 85mm F1.4 New|"
               "26311:Minolta/Sony AF 100-300mm F4.5-5.6 APO|"
               "26321:Minolta AF 24-50mm F4 New|"
               "26381:Minolta AF 50mm F2.8 Macro New|"
               "26391:Minolta AF 100mm F2.8 Macro|"
               "26411:Minolta AF 20mm F2.8 New|"
               "26421:Minolta AF 24mm F2.8 New|"
               "26441:Minolta AF 100-400mm F4.5-6.7 APO|"
               "26621:Minolta AF 50mm F1.4 New|"
               "26671:Minolta AF 35mm F2 New|"
               "26681:Minolta AF 28mm F2 New|"
               "26721:Minolta AF 24-105mm F3.5-4.5 (D)|"
               "45741:Minolta AF 200mm F2.8 G x2|"
               "45851:Tamron - SP AF 300 F2.8 LD IF|"},
    {.Tag = 0xb028, .sName = "MinoltaMakerNote", .ByteSize = 2000, .TypeCode = ftShort, .SubDecodeProc = DecodeMinoltaMakernoteTag},
    {.Tag = 0xb029, .sName = "ColorMode",
     .sTrans = kMinoltaColorModeList},
    {.Tag = 0xb02a, .sName = "Unknown"},
    {.Tag = 0xb02b, .sName = "Unknown"},
    {.Tag = 0xb02c, .sName = "Unknown"},
    {.Tag = 0xb040, .sName = "Macro", .sTrans = "0:Off|1:On|2:Magnifying Glass/Super Macro|65535:n/a|"},
    {.Tag = 0xb041, .sName = "ExposureMode",
     .sTrans = "0:Auto|"
               "1: ? Sometimes 0x0001 |"
               "2: ? Sometimes 0x0002 |"
               "4: ? Sometimes 0x0004 |"
               "5:Landscape|"
               "6:Program|"
               "7:Aperture Priority|"
               "8:Shutter Priority|"
               "9:Night Scene|"
               "10: ? Sometimes 0x000a |"
               "11: ? Sometimes 0x000b |"
               "12: ? Sometimes 0x000c |"
               "14: ? Sometimes 0x000d |"
               "15:Manual|"
               "18: ? Sometimes 0x0012 |"
               "19: ? Sometimes 0x0013 |"
               "20: ? Sometimes 0x0014 |"
               "21: ? Sometimes 0x0015 |"
               "30: ? Sometimes 0x001e |"
               "31: ? Sometimes 0x001f |"
               "65535:n/a|"},
}, kUnknownRows<0xb042, 0xb046>, {
    {.Tag = 0xb047, .sName = "Quality", .sTrans = "0:Normal |1:Fine   |65535:n/a|"},
    {.Tag = 0xb048, .sName = "Unknown"},
    {.Tag = 0xb049, .sName = "Unknown"},
    {.Tag = 0xb04a, .sName = "Unknown"},
    {.Tag = 0xb04b, .sName = "Anti-Blur", .sTrans = "0:Off|1:On (Continuous)|2:On (Shooting)|65535:n/a|"},
    {.Tag = 0xb04c, .sName = "Unknown"},
    {.Tag = 0xb04d, .sName = "Unknown"},
    {.Tag = 0xb04e, .sName = "LongExposureNoiseReduction", .sTrans = "0:Off|1:On |4: ? Sometimes 0x0004 |65535:n/a|"},
}, kUnknownRows<0xb04f, 0xb054>, {
    {.Tag = 0xffff, .sName = "Unknown", .sKey = "NoPrint", .ByteSize = 4},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// The thumbnail is described by two entries, the offset in 0x0201 and the length in 0x0202, the
// same numbers that Exif uses for the start and length of its own JPEG thumbnail. Both rows name
// one routine because neither number is enough alone: a start without a length does not say which
// bytes to take. Keep the two rows on the same routine when editing. They set no format, so the
// text shown for them is the routine's business. The version in 0x2000 is typed as ASCII so that
// it is treated as text and not as numbers.
constinit tTagRow Rows_Sony_6[] = {
    {.Tag = TagHeader, .sName = "Sony-6-Header/Offset", .sKey = "Sony-6 Header/Offset"},
    {.Tag = TagDirectory, .sName = "Sony-6-Directory", .sKey = "Sony-6 Directory", .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0201, .sName = "MakerNoteThumbOffset", .TransProc = TranslateSonyThumbnail},
    {.Tag = 0x0202, .sName = "MakerNoteThumbLength", .TransProc = TranslateSonyThumbnail},
    {.Tag = 0x0203, .sName = "Unknown"},
    {.Tag = 0x2000, .sName = "MakerNoteThumbVersion", .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The directory row leaves out TypeCode, whereas the other Sony directory rows set ftShort, so
// this one works with the field's default. Its one entry, 0x0000, has a name and a key that carry
// the layout number, where Sony-9 calls the same number just Unknown. The row gives no type,
// format or list for the text.
constinit tTagRow Rows_Sony_7[] = {
    {.Tag = TagHeader, .sName = "Sony-7-Header/Offset", .sKey = "Sony-7 Header/Offset"},
    {.Tag = TagDirectory, .sName = "Sony-7-Directory", .sKey = "Sony-7 Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Sony-7-Text", .sKey = "Sony-7 Text"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// This table opens with the directory row, while Sony-1, Sony-6, Sony-7 and Sony-9 start with a
// header row. Entry 0x0008 lists only the value 0 and 0x0019 only the value 1, so another value
// has no label there; 0x0380 lists 0 and 1. The runs from 0x0400 and from 0x0500 come from blocks,
// and the rows from 0x0600 on are written out in the closing piece. That piece also carries the
// end row, so new entries go before its last line and new blocks before the piece itself.
constinit auto Rows_Sony_8 = JoinRows({
    {.Tag = TagDirectory, .sName = "Sony-8-Directory", .sKey = "Sony-8 Directory", .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "FirmwareVersion"},
    {.Tag = 0x0008, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000 |"},
    {.Tag = 0x0009, .sName = "Unknown"},
    {.Tag = 0x0013, .sName = "Unknown"},
    {.Tag = 0x0019, .sName = "Unknown", .sTrans = "1: ? Always 0x0001 |"},
    {.Tag = 0x0300, .sName = "Unknown", .TypeCode = ftAscii},
    {.Tag = 0x0301, .sName = "Unknown"},
    {.Tag = 0x0302, .sName = "Unknown"},
    {.Tag = 0x0380, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x00000000 |1: ? Sometimes 0x00000001 |"},
}, kUnknownRows<0x0400, 0x0405>,
    kUnknownRows<0x0500, 0x0505>, {
    {.Tag = 0x0600, .sName = "Unknown"},
    {.Tag = 0x0601, .sName = "Unknown"},
    {.Tag = 0x0602, .sName = "Unknown"},
    {.Tag = 0x1000, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Names the frame of the layout and one entry, 0x0000, for which no type, format or list is given,
// so the table says nothing about its value. It has the same rows as Sony-7 but types its
// directory count as a short.
constinit tTagRow Rows_Sony_9[] = {
    {.Tag = TagHeader, .sName = "Sony-9-Header/Offset", .sKey = "Sony-9 Header/Offset"},
    {.Tag = TagDirectory, .sName = "Sony-9-Directory", .sKey = "Sony-9 Directory", .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The formulas undo the scaling of the record. Item 0x0001 is divided by 100 and reduced by 3, so
// 300 shows 0.00 EV and 270 shows -0.30 EV. Item 0x0009 is divided by 8 and reduced by 1, so 48
// shows 5.00. Sharpness, contrast and saturation lose 10: 12 shows 2 and 7 shows -3. Colour
// temperatures count in hundreds, so 55 shows 5500K and 0 auto. The ISO keys fit the scale of
// 0x0009: 0x0030 is 48, APEX 5 or ISO 100, and 8 more doubles the speed. Hi 200 is the ISO 200 key
// 0x0038 plus 0x80.
constinit auto Rows_Sony_0x0114 = JoinRows({
    {.Tag = TagDirectory, .sName = "Sony-0x0114-DataDump", .sKey = "Sony-0x0114 Data Dump", .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "ExposureMode", .sTrans = "0x0000:Program|0x0001:Aperture Priority|0x0002:Shutter Priority|0x0003:Manual|0x0004:Auto|0x1013:Portrait|0x1053:Landscape|"},
    {.Tag = 0x0001, .sName = "ExposureCompensation", .sFormat = "%0.0f/100-3|#0.2f EV", .TransProc = TranslateFormula},
}, kUnknownRows<0x0002, 0x0008>, {
    {.Tag = 0x0009, .sName = "ResonaValue", .sFormat = "%0.0f/8-1|#0.2f (APEX)", .TransProc = TranslateFormula},
    {.Tag = 0x000a, .sName = "Unknown"},
    {.Tag = 0x000b, .sName = "WhiteBalance",
     .sTrans = "0x0000:Auto    |"
               "0x0001:Daylight|"
               "0x0002:Cloudy  |"
               "0x0003:Shade   |"
               "0x0004:Tungsten|"
               "0x0005:Fluorescent|"
               "0x0006:Flash   |"
               "0x0100:Kelvin  |"
               "0x0200:Manual  |"},
}, kUnknownRows<0x000c, 0x0011>, {
    {.Tag = 0x0012, .sName = "MeteringMode", .sTrans = "0:Honeycomb-pattern Metering|1:Central Priority Average Metering|2:Spot Metering|"},
    {.Tag = 0x0013, .sName = "ISO", .sTrans = "0x0000:ISO AUTO|0x0030:ISO 100|0x0038:ISO 200|0x0040:ISO 400|0x0048:ISO 800|0x0050:ISO 1600|0x00ae:Lo 80|0x00b8:Hi 200|"},
    {.Tag = 0x0014, .sName = "ZoneMatching", .sTrans = "0:Normal|1:Hi (High-intensity Area Grays Extension)|2:Lo (Low Bright shades of gray area expansion)|"},
    {.Tag = 0x0015, .sName = "DynamicRangeOptimizer", .sTrans = "0:Off     |1:Standard|2:Advanced|"},
    {.Tag = 0x0016, .sName = "ColorMode", .sTrans = "0:Standard|1:Vivid|2:Portrait|3:Landscape|4:Sunset|5:Night Scene|7:Black&White|8:Adobe RGB|"},
    {.Tag = 0x0017, .sName = "ColorSpace", .sTrans = "0:sRGB|2:Gray|5:Adobe RGB|"},
    {.Tag = 0x0018, .sName = "Sharpness", .sFormat = "%0.0f-10|#0.0f", .TransProc = TranslateFormula},
    {.Tag = 0x0019, .sName = "Contrast", .sFormat = "%0.0f-10|#0.0f", .TransProc = TranslateFormula},
    {.Tag = 0x001a, .sName = "Saturation", .sFormat = "%0.0f-10|#0.0f", .TransProc = TranslateFormula},
    {.Tag = 0x001b, .sName = "Unknown"},
    {.Tag = 0x001c, .sName = "Unknown"},
    {.Tag = 0x001d, .sName = "Unknown"},
    {.Tag = 0x001e, .sName = "DriveMode", .sTrans = "0:Single Frame|1:Continuous|2:Self-timer|3:Continuous Bracketing|4:Single-Frame Bracketing|5:White Balance Bracketing|"},
}, kUnknownRows<0x001f, 0x0038>, {
    {.Tag = 0x0039, .sName = "Unknown", .sFormat = "%0.0f*100|if 0 then auto else #0.0fK |", .TransProc = TranslateFormula},
    {.Tag = 0x003a, .sName = "Unknown"},
    {.Tag = 0x003b, .sName = "PictureSize", .sTrans = "0:L 3872x2592|1:M 2896x1936|2:? S 1920x1280|"},
    {.Tag = 0x003c, .sName = "Unknown"},
    {.Tag = 0x003d, .sName = "Unknown"},
    {.Tag = 0x003e, .sName = "Unknown"},
    {.Tag = 0x003f, .sName = "NoiseReduction", .sTrans = "0:Off|1:On |"},
}, kUnknownRows<0x0040, 0x0056>, {
    {.Tag = 0x0057, .sName = "ImageStabilization", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0058, .sName = "Unknown"},
    {.Tag = 0x0059, .sName = "Unknown"},
    {.Tag = 0x005a, .sName = "Rotation", .sTrans = "0:Horizontal (Normal)|1:Rotate 270 CW|2:Rotate 90 CW|"},
    {.Tag = 0x005b, .sName = "Unknown"},
    {.Tag = 0x005c, .sName = "Unknown"},
    {.Tag = 0x005d, .sName = "Unknown"},
    {.Tag = 0x005e, .sName = "ColorTemperature", .sFormat = "%0.0f*100|if 0 then auto else #0.0fK |", .TransProc = TranslateFormula},
}, kUnknownRows<0x005f, 0x0081>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

}  // namespace

// constinit has these tables ready before any dynamic initialiser runs, so code in other files may
// use them at start-up whatever the order of the files. They are not const: a write at run time
// would be seen by everything that uses the table. The rows of Sony-1 come from JoinRows and those
// of Sony-6 are a plain array, and the same call takes both.
constinit tTagTable TagTable_Sony_1 = MakeTagTable("Sony-1", Rows_Sony_1);
constinit tTagTable TagTable_Sony_6 = MakeTagTable("Sony-6", Rows_Sony_6);
// The layout name also starts the header, directory and text names inside the rows. A table made
// by copying needs all of them changed, or two layouts will show up under one name.
constinit tTagTable TagTable_Sony_7 = MakeTagTable("Sony-7", Rows_Sony_7);
// The number of rows follows from the pieces given to JoinRows, so adding a row or widening a
// block needs no change here.
constinit tTagTable TagTable_Sony_8 = MakeTagTable("Sony-8", Rows_Sony_8);
constinit tTagTable TagTable_Sony_9 = MakeTagTable("Sony-9", Rows_Sony_9);
// Named after an entry number and not a layout number, because it describes the inside of one
// record. Its row numbers are therefore a separate set from the makernote tags: 0x0018 is the
// sharpness here but an unknown entry in Sony-1, so rows must not be moved between the two tables
// by number.
constinit tTagTable TagTable_Sony_0x0114 = MakeTagTable("Sony-0x0114", Rows_Sony_0x0114);
