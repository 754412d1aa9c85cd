/*
 * Defines the tables that give Nikon makernote entries their names, code texts, print formats and
 * decoding routines. Two large tables serve the two makernote layouts, and ten smaller ones serve
 * records nested inside Nikon-2 entries. A Nikon-2 row with a SubDecodeProc passes its record to
 * that routine, and the bindings in mNikon.h tie such routines to the smaller tables. The preview
 * table is keyed by directory tag, while the other nine record tables are keyed by byte offset, so
 * there a row's key and size must agree with its neighbours. Row arrays stay private to this unit;
 * only the tables built from them at the end are visible outside.
 */
#include "makers/mNikon.h"

#include "core/e_tag_blocks.h"
#include "reader/e_valprocs.h"
#include "segments/PrintIM.h"

namespace {

// Tag numbers here do not mean the same as in the Nikon-2 rows: 0x0003 is the quality here but the
// colour mode there, and 0x0006 is the ISO speed here but the sharpening there, so rows cannot be
// copied between the two. Quality codes 1 to 12 run through four image sizes with three grades
// each, which makes code 8 XGA Normal, and then jump to 20. The ISO codes follow no numeric order:
// 4 is ISO 320 but 5 is ISO 100, and 1 and 3 have no text. A digital zoom of 0 shows as "No zoom"
// instead of a factor.
constinit tTagRow Rows_Nikon_1[] = {
    {.Tag = TagHeader, .sName = "Nikon-1-Header-Offset", .ByteSize = 14, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "Nikon-1-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0002, .sName = "FamilyID"},
    {.Tag = 0x0003,
     .sName = "Quality",
     .sTrans = "1:Vga (640x480) Basic    |"
               "2:Vga (640x480) Normal   |"
               "3:Vga (640x480) Fine     |"
               "4:SXGA (1280x960) Basic  |"
               "5:SXGA (1280x960) Normal |"
               "6:SXGA (1280x960) Fine   |"
               "7:XGA (1024x768)  Basic  |"
               "8:XGA (1024x768)  Normal |"
               "9:XGA (1024x768)  Fine   |"
               "10:UXGA (1600x1200) Basic |"
               "11:UXGA (1600x1200) Normal|"
               "12:UXGA (1600x1200) Fine  |"
               "20:UXGA (1600x1200) Hi    |"},
    {.Tag = 0x0004, .sName = "ColorMode", .sTrans = "1:Color     |2:Monochrome|"},
    {.Tag = 0x0005,
     .sName = "ImageAdjustment",
     .sTrans = "0:Normal   |1:Bright+  |2:Bright-  |3:Contrast+|4:Contrast-|"},
    {.Tag = 0x0006, .sName = "ISOSpeed", .sTrans = "0:ISO 80 |2:ISO 160|4:ISO 320|5:ISO 100|"},
    {.Tag = 0x0007,
     .sName = "WhiteBalance",
     .sTrans = "0:Auto         |1:Preset       |2:Daylight     |3:Incandescense|4:Fluorescence |5:Cloudy       |6:SpeedLight   |"},
    {.Tag = 0x0008, .sName = "Focus"},
    {.Tag = 0x0009, .sName = "Unknown"},
    {.Tag = 0x000a,
     .sName = "DigitalZoom",
     .sFormat = "%0.1f|if 0 then No zoom else #0.1f |#0.1fx |",
     .TransProc = TranslateFormula},
    {.Tag = 0x000b, .sName = "Converter", .sTrans = "0:None   |1:Fisheye|"},
    {.Tag = 0x0f00, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// JoinRows splices hand-written rows with runs of filler rows from kUnknownRows, whose bounds are
// both included: 0x0026 to 0x0029 ends just before the 0x002a row. Where a tag has a row limited
// by sModelList, that row stands ahead of the general one, as with 0x0015, 0x0019, 0x001a and
// 0x0088; for 0x002b the general row is the first of the filler run. Keep this order when adding a
// model. For 0x0088 the choice also selects the byte order, since "NIKON D" models go to the DSLR
// routine. Lists keyed b0, b1 and so on name single bits, so a LensType of 6 means D and G.
constinit auto Rows_Nikon_2 = JoinRows({
    {.Tag = TagHeader,
     .sName = "Nikon-2-Header-Offset",
     .sKey = "Nikon-2 Header/Offset",
     .TypeCode = ftAscii},
    {.Tag = TagDirectory,
     .sName = "Nikon-2-Directory",
     .sKey = "Nikon-2 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0001, .sName = "MakernoteVersion", .TransProc = TranslateNikonVersion},
    {.Tag = 0x0002, .sName = "ISOUsed", .TypeCode = ftShort},
    {.Tag = 0x0003, .sName = "ColorMode"},
    {.Tag = 0x0004, .sName = "Quality"},
    {.Tag = 0x0005, .sName = "WhiteBalance"},
    {.Tag = 0x0006, .sName = "Sharpening"},
    {.Tag = 0x0007, .sName = "FocusMode"},
    {.Tag = 0x0008, .sName = "FlashSetting"},
    {.Tag = 0x0009, .sName = "FlashType"},
    {.Tag = 0x000a, .sName = "Unknown"},
    {.Tag = 0x000b, .sName = "WhiteBalanceBias"},
    {.Tag = 0x000c, .sName = "WhitebalanceRBLevels"},
    {.Tag = 0x000d,
     .sName = "ProgramShift",
     .TypeCode = ftSByte,
     .TransProc = TranslateNikonFractionToEv},
    {.Tag = 0x000e,
     .sName = "ExposureDifference",
     .TypeCode = ftSByte,
     .TransProc = TranslateNikonFractionToEv},
    {.Tag = 0x000f, .sName = "ISOSelected"},
    {.Tag = 0x0010, .sName = "DataDump"},
    {.Tag = 0x0011,
     .sName = "Preview-IFD",
     .ByteSize = 106,
     .TypeCode = ftShort,
     .SubDecodeProc = DecodeNikonPreviewIfd},
    {.Tag = 0x0012,
     .sName = "FlashCompensation",
     .TypeCode = ftSByte,
     .TransProc = TranslateNikonFractionToEv},
    {.Tag = 0x0013, .sName = "ISORequested", .TypeCode = ftShort},
    {.Tag = 0x0015, .sName = "Unknown", .sModelList = "COOLPIX L110|"},
    {.Tag = 0x0015, .sName = "Unknown"},
    {.Tag = 0x0016, .sName = "ImageBoundry"},
    {.Tag = 0x0017,
     .sName = "FlashExposureComp",
     .TypeCode = ftSByte,
     .TransProc = TranslateNikonFractionToEv},
    {.Tag = 0x0018,
     .sName = "FlashBracketCompensation",
     .TypeCode = ftSByte,
     .TransProc = TranslateNikonFractionToEv},
    {.Tag = 0x0019,
     .sName = "AEBracketCompensation",
     .sModelList = "NIKON D3000|",
     .ByteSize = 4,
     .TypeCode = ftSRatio32},
    {.Tag = 0x0019, .sName = "AEBracketCompensation"},
    {.Tag = 0x001a, .sName = "FlashMode", .sModelList = "COOLPIX S9|"},
    {.Tag = 0x001a, .sName = "FlashMode"},
    {.Tag = 0x001b, .sName = "CropHiSpeed"},
    {.Tag = 0x001c,
     .sName = "ExposureTuning",
     .TypeCode = ftSByte,
     .TransProc = TranslateNikonFractionToEv},
    {.Tag = 0x001d, .sName = "CameraSerialNumber"},
    {.Tag = 0x001e, .sName = "ColorSpace", .sTrans = "1:sRGB     |2:Adobe RGB|"},
    {.Tag = 0x001f, .sName = "VRInfo", .SubDecodeProc = DecodeNikonVRInfo},
    {.Tag = 0x0020, .sName = "ImageAuthentication", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0021, .sName = "Unknown"},
    {.Tag = 0x0022,
     .sName = "ActiveD-Lighting",
     .sTrans = "0x0000:Off       |0x0001:Low       |0x0003:Normal    |0x0005:High      |0x0007:Extra High|0xffff:Auto      |"},
    {.Tag = 0x0023, .sName = "PictureControl", .SubDecodeProc = DecodeNikonPictureControl},
    {.Tag = 0x0024, .sName = "WorldTime", .SubDecodeProc = DecodeNikonWorldTime},
    {.Tag = 0x0025, .sName = "ISOInfo", .SubDecodeProc = DecodeNikonIsoInfo},
}, kUnknownRows<0x0026, 0x0029>, {
    {.Tag = 0x002a,
     .sName = "VignetteControl",
     .sTrans = "0:Off       |1:Low       |3:Normal    |5:High      |"},
    {.Tag = 0x002b, .sName = "Unknown", .sModelList = "NIKON D3000|"},
}, kUnknownRows<0x002b, 0x0031>, {
    {.Tag = 0x0080, .sName = "ImageAdjustment"},
    {.Tag = 0x0081, .sName = "ToneCompensation"},
    {.Tag = 0x0082, .sName = "AuxiliaryLens"},
    {.Tag = 0x0083, .sName = "LensType", .sTrans = "b-:AF |b0:MF |b1:D  |b2:G  |b3:VR |"},
    {.Tag = 0x0084, .sName = "LensInformation", .TransProc = TranslateNikonLensInfo},
    {.Tag = 0x0085, .sName = "ManualFocusDistance"},
    {.Tag = 0x0086,
     .sName = "DigitalZoom",
     .sFormat = "%0.1f|if 0 then No zoom else #0.1f |#0.1fx |",
     .TransProc = TranslateFormula},
    {.Tag = 0x0087,
     .sName = "FlashUsed",
     .sTrans = "0:Flash Not Used |1:Manual Flash   |3:Flash Not ready|7:External Flash |8:Fired, Commander Mode|9:Fired, TTL Mode      |"},
    {.Tag = 0x0088,
     .sName = "AutoFocusPosition",
     .sModelList = "NIKON D|",
     .SubDecodeProc = DecodeNikonAFInfoDslr},
    {.Tag = 0x0088, .sName = "AutoFocusPosition", .SubDecodeProc = DecodeNikonAFInfo},
    {.Tag = 0x0089,
     .sName = "ShootingMode",
     .sTrans = "b-:single frame            |"
               "b0:Continuous              |"
               "b1:Delay                   |"
               "b2:PC Control              |"
               "b4:Exposure Bracketing     |"
               "b5:Auto ISO                |"
               "b6:White-Balance Bracketing|"
               "b7:IR Control              |"},
    {.Tag = 0x008a, .sName = "Unknown"},
    {.Tag = 0x008b,
     .sName = "LensStops",
     .TypeCode = ftSByte,
     .TransProc = TranslateNikonFractionToEv},
    {.Tag = 0x008c, .sName = "ContrastCurve"},
    {.Tag = 0x008d, .sName = "ColorMode", .TransProc = TranslateNikonColorMode},
    {.Tag = 0x008e, .sName = "Unknown"},
    {.Tag = 0x008f, .sName = "SceneMode"},
    {.Tag = 0x0090, .sName = "LightingType"},
    {.Tag = 0x0091, .sName = "ShotInfo", .TypeCode = ftByte},
    {.Tag = 0x0092, .sName = "HueAdjustment"},
    {.Tag = 0x0093,
     .sName = "NEFCompression",
     .sTrans = "1:Lossy (type 1)|2:Uncompressed  |3:Lossless      |4:Lossy (type 2)|"},
    {.Tag = 0x0094,
     .sName = "Saturation",
     .sTrans = "-3:-3 (B&W)|-2:-2    |-1:-1    |0:Normal |1:+1    |2:+2    |3:+3    |"},
    {.Tag = 0x0095, .sName = "NoiseReduction"},
    {.Tag = 0x0096, .sName = "LinearizationTable"},
    {.Tag = 0x0097, .sName = "ColorBalance"},
    {.Tag = 0x0098, .sName = "LensData", .TransProc = TranslateNikonLensData},
    {.Tag = 0x0099, .sName = "NEFThumbnailSize"},
    {.Tag = 0x009a, .sName = "SensorPixelSize"},
    {.Tag = 0x009b, .sName = "Unknown"},
    {.Tag = 0x009c, .sName = "SceneAssist"},
    {.Tag = 0x009d, .sName = "Unknown"},
    {.Tag = 0x009e, .sName = "RetouchHistory"},
    {.Tag = 0x009f, .sName = "Unknown"},
    {.Tag = 0x00a0, .sName = "CameraSerialNumber"},
    {.Tag = 0x00a2, .sName = "ImageDataSize"},
    {.Tag = 0x00a3, .sName = "Unknown"},
    {.Tag = 0x00a4, .sName = "Unknown"},
    {.Tag = 0x00a5, .sName = "ImageCount"},
    {.Tag = 0x00a6, .sName = "DeletedImageCount"},
    {.Tag = 0x00a7, .sName = "TotalShutterReleases"},
    {.Tag = 0x00a8, .sName = "FlashInfo"},
    {.Tag = 0x00a9, .sName = "ImageOptimization"},
    {.Tag = 0x00aa, .sName = "Saturation"},
    {.Tag = 0x00ab, .sName = "DigitalVariProgram"},
    {.Tag = 0x00ac, .sName = "ImageStabilization"},
    {.Tag = 0x00ad, .sName = "AFResponse"},
    {.Tag = 0x00ae, .sName = "Unknown"},
    {.Tag = 0x00af, .sName = "Unknown"},
    {.Tag = 0x00b0, .sName = "MultiExposure"},
    {.Tag = 0x00b1,
     .sName = "HighISONoiseReduction",
     .sTrans = "0:Off    |1:Minimal|2:Low    |4:Normal |6:High   |"},
}, kUnknownRows<0x00b2, 0x00b5>, {
    {.Tag = 0x00b6, .sName = "PowerUpTime", .TransProc = TranslateDateTime},
    {.Tag = 0x00b7, .sName = "AFInfo2", .SubDecodeProc = DecodeNikonAFInfo2},
    {.Tag = 0x00b8, .sName = "FileInfo", .SubDecodeProc = DecodeNikonFileInfo},
    {.Tag = 0x00b9, .sName = "AFTune", .SubDecodeProc = DecodeNikonAFTune},
    {.Tag = 0x00bb, .sName = "Unknown"},
    {.Tag = 0x00bd, .sName = "Unknown", .SubDecodeProc = DecodeNikonPictureControl},
    {.Tag = 0x0103, .sName = "Unknown"},
    {.Tag = 0x0e00, .sName = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = 0x0e01, .sName = "NikonCaptureData"},
    {.Tag = 0x0e05, .sName = "Unknown"},
    {.Tag = 0x0e08, .sName = "Unknown"},
    {.Tag = 0x0e09, .sName = "NikonCaptureVersion"},
    {.Tag = 0x0e0e, .sName = "NikonCaptureOffsets", .SubDecodeProc = DecodeNikonCaptureOffsets},
    {.Tag = 0x0e10, .sName = "NikonScan"},
    {.Tag = 0x0e19, .sName = "Unknown"},
    {.Tag = 0x0e22, .sName = "NEFBitDepth"},
    {.Tag = 0x0f00, .sName = "Unknown"},
    {.Tag = 0xf000, .sName = "Unknown"},
    {.Tag = 0xf001, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Keys are directory tags, not byte offsets, so the directory row counts entries. Three tags have
// an extra row for the COOLPIX P60 whose codes are the general ones with their two bytes
// exchanged: Jpeg is 6 in the general row and 0x0600 in the P60 row, and Inch is 2 against 0x0200.
// A code added to one list therefore needs its swapped twin in the other. The offset and length
// rows share one routine, because both numbers are needed to locate the preview. Resolutions print
// without decimals, so 300/1 shows as 300.
constinit tTagRow Rows_Nikon_2_0x0011[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x0011-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0103,
     .sName = "Compression",
     .sModelList = "COOLPIX P60 |",
     .sTrans = "0x0600:Jpeg |0x0300:Uncompressed|0x0100:TIFF"},
    {.Tag = 0x0103, .sName = "Compression", .sTrans = "6:Jpeg |3:Uncompressed|1:TIFF"},
    {.Tag = 0x011a, .sName = "XResolution", .sFormat = "%1.0f"},
    {.Tag = 0x011b, .sName = "YResolution", .sFormat = "%1.0f"},
    {.Tag = 0x0128,
     .sName = "ResolutionUnit",
     .sModelList = "COOLPIX P60 |",
     .sTrans = "0x0100:None Specified|0x0200:Inch      |0x0300:Centimeter"},
    {.Tag = 0x0128,
     .sName = "ResolutionUnit",
     .sTrans = "1:None Specified|2:Inch      |3:Centimeter"},
    {.Tag = 0x0201, .sName = "PreviewImageOffset", .TransProc = TranslateNikonPreviewImage},
    {.Tag = 0x0202, .sName = "PreviewImageLength", .TransProc = TranslateNikonPreviewImage},
    {.Tag = 0x0213,
     .sName = "YCbCrPositioning",
     .sModelList = "COOLPIX P60 |",
     .sTrans = "0x0100:Centered|0x0200:Co-sited"},
    {.Tag = 0x0213, .sName = "YCbCrPositioning", .sTrans = "1:Centered|2:Co-sited"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Keys are byte offsets into the record. The version takes four bytes, 0x0000 to 0x0003, which is
// why the next key is 0x0004; the rows after it give no size and fall back on the one-byte item
// type of the binding. Off is coded as 2 here, not 0, and 0 has no text.
constinit tTagRow Rows_Nikon_2_0x001f[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x001f-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000, .sName = "VRInfoVersion", .ByteSize = 4, .TransProc = TranslateVersionDigits},
    {.Tag = 0x0004, .sName = "VibrationReduction", .sTrans = "1:On |2:Off|"},
    {.Tag = 0x0005, .sName = "Unknown"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Offsets and sizes have to add up: the name starts at 0x0004 and takes 20 bytes, which leads to
// 0x0018, and the base name takes 20 more, which leads to 0x002c. Filler rows then cover 0x002c to
// 0x002f, up to the first setting at 0x0030. Changing a size without moving the later keys would
// make rows overlap or leave gaps. From 0x0030 on each setting is a single byte, so the filter and
// toning keys, though written with four hex digits, stay within 0x00ff; there 0x0080 is the first
// real choice and 0x00ff means not applicable.
constinit auto Rows_Nikon_2_0x0023 = JoinRows({
    {.Tag = TagDirectory, .sName = "Nikon-2-0x0023-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000,
     .sName = "PictureControlVersion",
     .ByteSize = 4,
     .TransProc = TranslateVersionDigits},
    {.Tag = 0x0004, .sName = "PictureControlName", .ByteSize = 20, .TypeCode = ftAscii},
    {.Tag = 0x0018, .sName = "PictureControlBase", .ByteSize = 20, .TypeCode = ftAscii},
}, kUnknownRows<0x002c, 0x002f>, {
    {.Tag = 0x0030,
     .sName = "PictureControlAdjust",
     .sTrans = "0:Default Settings|1:Quick Adjust    |2:Full Control    |"},
    {.Tag = 0x0031,
     .sName = "PictureControlQuickAdjust",
     .TransProc = TranslateNikonPictureControlLevel},
    {.Tag = 0x0032, .sName = "Sharpness", .TransProc = TranslateNikonPictureControlLevel},
    {.Tag = 0x0033, .sName = "Contrast", .TransProc = TranslateNikonPictureControlLevel},
    {.Tag = 0x0034, .sName = "Brightness", .TransProc = TranslateNikonPictureControlLevel},
    {.Tag = 0x0035, .sName = "Saturation", .TransProc = TranslateNikonPictureControlLevel},
    {.Tag = 0x0036, .sName = "HueAdjustment", .TransProc = TranslateNikonPictureControlLevel},
    {.Tag = 0x0037,
     .sName = "FilterEffect",
     .sTrans = "0x0080:Off   |0x0081:Yellow|0x0082:Orange|0x0083:Red   |0x0084:Green |0x00ff:n/a   |"},
    {.Tag = 0x0038,
     .sName = "ToningEffect",
     .sTrans = "0x0080:B&W        |"
               "0x0081:Sepia      |"
               "0x0082:Cyanotype  |"
               "0x0083:Red        |"
               "0x0084:Yellow     |"
               "0x0085:Green      |"
               "0x0086:Blue-green |"
               "0x0087:Blue       |"
               "0x0088:Purple-blue|"
               "0x0089:Red-purple |"
               "0x00ff:n/a        |"},
    {.Tag = 0x0039, .sName = "Unknown", .TransProc = TranslateNikonPictureControlLevel},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

constinit tTagRow Rows_Nikon_2_0x0024[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x0024-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000,
     .sName = "Timezone",
     .ByteSize = 2,
     .TypeCode = ftSShort,
     .sFormat = "%0.0f/60|#0.1f hour",
     .TransProc = TranslateFormula},
    {.Tag = 0x0002, .sName = "DaylightSavings", .sTrans = "0:No |1:Yes|"},
    {.Tag = 0x0003, .sName = "DateDisplayFormat", .sTrans = "0:Y/M/D|1:M/D/Y|2:D/M/Y|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The ISO expansions both rows read.
constexpr char kNikonIsoExpansionList[] =
    "0x0000:Off   |"
    "0x0101:Hi 0.3|"
    "0x0102:Hi 0.5|"
    "0x0103:Hi 0.7|"
    "0x0104:Hi 1.0|"
    "0x0105:Hi 1.3|"
    "0x0106:Hi 1.5|"
    "0x0107:Hi 1.7|"
    "0x0108:Hi 2.0|"
    "0x010c:Hi 3.0|"
    "0x0201:Lo 0.3|"
    "0x0202:Lo 0.5|"
    "0x0203:Lo 0.7|"
    "0x0204:Lo 1.0|";

// Two groups of the same shape follow each other, the second six bytes after the first: ISO at
// 0x0000 and 0x0006, expansion at 0x0004 and 0x000a. The expansions must state their two-byte size
// and type, because the binding reads single bytes by default, and that binding sets big-endian
// order: bytes 01 04 give 0x0104, "Hi 1.0", while the reverse order would give 0x0401, which the
// list lacks. In the listed codes a high byte of 01 goes with Hi and 02 with Lo. Both rows share
// one list, so an edit there changes both.
constinit tTagRow Rows_Nikon_2_0x0025[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x0025-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000, .sName = "ISO", .TransProc = TranslateNikonIsoCode},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0002, .sName = "Unknown"},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = 0x0004,
     .sName = "ISOExpansion",
     .ByteSize = 2,
     .TypeCode = ftShort,
     .sTrans = kNikonIsoExpansionList},
    {.Tag = 0x0006, .sName = "ISO-2", .TransProc = TranslateNikonIsoCode},
    {.Tag = 0x0007, .sName = "Unknown"},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x0009, .sName = "Unknown"},
    {.Tag = 0x000a,
     .sName = "ISOExpansion-2",
     .ByteSize = 2,
     .TypeCode = ftShort,
     .sTrans = kNikonIsoExpansionList},
    {.Tag = 0x000c, .sName = "Unknown"},
    {.Tag = 0x000d, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// AFPoint holds the number of one point, while AFPointsInFocus is a mask in which bit n stands for
// the point with number n, so the two lists must keep the same names in the same order. A mask of
// 0x0021 has bits 0 and 5 set and means Center and Upper-left. The mask is the one value here that
// depends on byte order: bytes 00 01 are 0x0001, Center, through the big-endian DSLR binding, but
// 0x0100, Lower-right, through the little-endian one.
constinit tTagRow Rows_Nikon_2_0x0088[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x0088-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000,
     .sName = "AFAreaMode",
     .sTrans = "0:Single Area                   |"
               "1:Dynamic Area                  |"
               "2:Dynamic Area (closest subject)|"
               "3:Group Dynamic                 |"
               "4:Single Area (wide)            |"
               "5:Dynamic Area (wide)           |"},
    {.Tag = 0x0001,
     .sName = "AFPoint",
     .sTrans = "0:Center     |1:Top        |2:Bottom     |3:Mid-left   |4:Mid-right  |5:Upper-left |6:Upper-right|7:Lower-left |8:Lower-right|9:Far Left   |10:Far Right  |"},
    {.Tag = 0x0002,
     .sName = "AFPointsInFocus",
     .ByteSize = 2,
     .TypeCode = ftShort,
     .sTrans = "b0:Center     |b1:Top        |b2:Bottom     |b3:Mid-left   |b4:Mid-right  |b5:Upper-left |b6:Upper-right|b7:Lower-left |b8:Lower-right|b9:Far Left   |b10:Far Right  |"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The record mixes sizes: a four-byte version, single bytes from 0x0004 to 0x0007, ten two-byte
// values from 0x0008 to 0x001b, and single bytes again from 0x001c. The binding's item type is a
// byte, so each two-byte row has to carry both ByteSize and TypeCode; without them only half the
// value would be covered. The Unknown rows from 0x000a to 0x000e keep the bytes between the points
// used and the image width accounted for.
constinit tTagRow Rows_Nikon_2_0x00b7[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x00b7-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "AFInfo2Version", .ByteSize = 4, .TransProc = TranslateVersionDigits},
    {.Tag = 0x0004, .sName = "ImageAuthentication", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0005, .sName = "AFAreaMode"},
    {.Tag = 0x0006,
     .sName = "PhaseDetectAF",
     .sTrans = "0:Off          |1:On (51-point)|2:On (11-point)|"},
    {.Tag = 0x0007, .sName = "PrimaryAFPoint"},
    {.Tag = 0x0008, .sName = "AFPointsUsed", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x000a, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x000c, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x000e, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0010, .sName = "AFImageWidth", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0012, .sName = "AFImageHeight", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0014, .sName = "AFAreaXPosition", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0016, .sName = "AFAreaYPosition", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0018, .sName = "AFAreaWidth", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x001a, .sName = "AFAreaHeight", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x001c, .sName = "ContrastDetectAFInFocus"},
    {.Tag = 0x001d, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The binding's item type is a two-byte short here, so rows without a size of their own cover two
// bytes, and keys, still byte offsets, advance by two after the version. The order is big-endian:
// bytes 00 64 at 0x0006 give directory number 100. A single-byte field added here would need its
// own ByteSize and TypeCode.
constinit tTagRow Rows_Nikon_2_0x00b8[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x00b8-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000, .sName = "FileInfoVersion", .ByteSize = 4, .TransProc = TranslateVersionDigits},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = 0x0006, .sName = "DirectoryNumber"},
    {.Tag = 0x0008, .sName = "FileNumber"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Four single-byte values. The adjustment is typed as signed because it can go either way: byte FB
// reads as -5, where the default unsigned byte would give 251.
constinit tTagRow Rows_Nikon_2_0x00b9[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x00b9-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000, .sName = "AFFineTune", .sTrans = "0:Off   |1:On (1)|2:On (2)|"},
    {.Tag = 0x0001, .sName = "AFFineTuneIndex"},
    {.Tag = 0x0002, .sName = "AFFineTuneAdj", .TypeCode = ftSByte},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// After the version and the two-byte count come three slots of 12 bytes, each holding three
// four-byte longs: 0x0006 plus 12 is 0x0012, plus 12 is 0x001e, and the last slot ends at 0x0029.
// The number of slots is fixed by these rows; the count at 0x0004 is listed as a value of its own
// and does not change the table.
constinit tTagRow Rows_Nikon_2_0x0e0e[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x0e0e-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000,
     .sName = "CaptureOffsetsVersion",
     .ByteSize = 4,
     .TransProc = TranslateVersionDigits},
    {.Tag = 0x0004, .sName = "OffsetsEntryCount", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0006,
     .sName = "Offset-1",
     .ByteSize = 12,
     .TypeCode = ftLong,
     .TransProc = TranslateNikonCaptureOffset},
    {.Tag = 0x0012,
     .sName = "Offset-2",
     .ByteSize = 12,
     .TypeCode = ftLong,
     .TransProc = TranslateNikonCaptureOffset},
    {.Tag = 0x001e,
     .sName = "Offset-3",
     .ByteSize = 12,
     .TypeCode = ftLong,
     .TransProc = TranslateNikonCaptureOffset},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// constinit makes the compiler reject a table that cannot be built at compile time, so the tables
// are ready before any start-up code runs. They need external linkage because the bindings in
// mNikon.h take their addresses.
constinit tTagTable TagTable_Nikon_1 = MakeTagTable("Nikon-1", Rows_Nikon_1);
constinit tTagTable TagTable_Nikon_2 = MakeTagTable("Nikon-2", Rows_Nikon_2);
// No binding in mNikon.h names this table, unlike the nine record tables below, because the
// preview directory has a routine of its own.
constinit tTagTable TagTable_Nikon_2_0x0011 = MakeTagTable("Nikon-2-0x0011", Rows_Nikon_2_0x0011);
constinit tTagTable TagTable_Nikon_2_0x001f = MakeTagTable("Nikon-2-0x001f", Rows_Nikon_2_0x001f);
constinit tTagTable TagTable_Nikon_2_0x0023 = MakeTagTable("Nikon-2-0x0023", Rows_Nikon_2_0x0023);
constinit tTagTable TagTable_Nikon_2_0x0024 = MakeTagTable("Nikon-2-0x0024", Rows_Nikon_2_0x0024);
constinit tTagTable TagTable_Nikon_2_0x0025 = MakeTagTable("Nikon-2-0x0025", Rows_Nikon_2_0x0025);
// Two bindings share this table, kNikonAFInfo and kNikonAFInfoDslr, which differ only in byte
// order, so a change to its rows affects both camera groups.
constinit tTagTable TagTable_Nikon_2_0x0088 = MakeTagTable("Nikon-2-0x0088", Rows_Nikon_2_0x0088);
constinit tTagTable TagTable_Nikon_2_0x00b7 = MakeTagTable("Nikon-2-0x00b7", Rows_Nikon_2_0x00b7);
constinit tTagTable TagTable_Nikon_2_0x00b8 = MakeTagTable("Nikon-2-0x00b8", Rows_Nikon_2_0x00b8);
constinit tTagTable TagTable_Nikon_2_0x00b9 = MakeTagTable("Nikon-2-0x00b9", Rows_Nikon_2_0x00b9);
constinit tTagTable TagTable_Nikon_2_0x0e0e = MakeTagTable("Nikon-2-0x0e0e", Rows_Nikon_2_0x0e0e);
