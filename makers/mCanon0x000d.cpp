/*
 * Describes the camera-information record of Canon tag 0x000D, whose layout differs between camera
 * families, with one row table for each layout. Each table stands in the unnamed namespace as rows
 * and is then published as a tTagTable. DecodeCanonCameraInfoAuto chooses a decoder from the value
 * type and byte count of the record alone, and falls back to the table of unnamed items when the
 * type is neither ftLong nor ftShort. Tables 1 to 4 and 5DmkII are not reached through its
 * fallback, and several of them tell their cameras apart by model lists on single rows.
 */
#include "makers/mCanon0x000d.h"

#include "core/e_tag_blocks.h"
#include "makers/mCanonValues.h"
#include "reader/e_valprocs.h"

namespace {

// Tags are byte offsets, so a row with ByteSize 2 at 0x000A is followed by 0x000C. Two camera
// groups share the table: the 1DS fields lie six bytes after those of the 1D, for example
// sharpness at 0x0048 against 0x0042 and colour temperature at 0x004E against 0x0048. Offset
// 0x0048 therefore has three rows, with the unrestricted one last. The shutter formula equals
// 2^(4-(v-24)/8), eight steps to a stop: 24 gives 16 s, 56 gives 1 s and 120 gives 1/256 s.
constinit auto Rows_Canon_0x000d_1 = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x000d-1-Directory"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0002, .sName = "Unknown", .sTrans = "0:Sometimes 0x00|1:Sometimes 0x01|"},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "ShutterSpeed", .sFormat = "exp(4*ln(2)*(1-(%f-24)/32))|expotimeround |", .TransProc = TranslateFormula},
    {.Tag = 0x0005, .sName = "Unknown", .sTrans = "0:Sometimes 0x00|1:Sometimes 0x01|"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "Unknown"},
    {.Tag = 0x0008, .sName = "Unknown", .sTrans = "0:Always 0x00|"},
    {.Tag = 0x0009, .sName = "Unknown"},
    {.Tag = 0x000A, .sName = "FocalLength", .ByteSize = 2, .TypeCode = ftShort, .sFormat = "%0.0f mm"},
    {.Tag = 0x000C, .sName = "Unknown"},
    {.Tag = 0x000D, .sName = "LensType", .sTrans = kCanonLensList},
    {.Tag = 0x000E, .sName = "ShortFocal", .ByteSize = 2, .TypeCode = ftShort, .sFormat = "%0.0f mm"},
    {.Tag = 0x0010, .sName = "LongFocal", .ByteSize = 2, .TypeCode = ftShort, .sFormat = "%0.0f mm"},
}, kUnknownRows<0x0012, 0x0018>, {
    {.Tag = 0x0019, .sName = "Unknown", .sTrans = "0:Always 0x00|"},
}, kUnknownRows<0x001A, 0x002B>, {
    {.Tag = 0x002C, .sName = "Unknown", .sTrans = "0:Sometimes 0x00|1:Sometimes 0x01|"},
    {.Tag = 0x002D, .sName = "Unknown"},
    {.Tag = 0x002E, .sName = "Unknown", .sTrans = "0:Always 0x00|"},
    {.Tag = 0x002F, .sName = "Unknown", .sTrans = "0:Always 0x00|"},
    {.Tag = 0x0030, .sName = "Unknown", .sTrans = "0:Always 0x00|"},
    {.Tag = 0x0031, .sName = "Unknown", .sTrans = "0:Always 0x00|"},
    {.Tag = 0x0032, .sName = "Unknown", .sTrans = "0:Always 0x00|"},
    {.Tag = 0x0033, .sName = "Unknown", .sTrans = "0:Always 0x00|"},
    {.Tag = 0x0034, .sName = "Unknown", .sTrans = "0:Always 0x00|"},
    {.Tag = 0x0035, .sName = "Unknown", .sTrans = "0:Always 0x00|"},
    {.Tag = 0x0036, .sName = "Unknown", .sTrans = "0:Always 0x00|"},
    {.Tag = 0x0037, .sName = "Unknown", .sTrans = "0:Sometimes 0x00|2:Sometimes 0x02|5:Sometimes 0x05|"},
    {.Tag = 0x0038, .sName = "Unknown"},
    {.Tag = 0x0039, .sName = "Unknown", .sTrans = "0:Always 0x00|"},
    {.Tag = 0x003A, .sName = "Unknown"},
    {.Tag = 0x003B, .sName = "Unknown", .sTrans = "1:Always 0x01|"},
}, kUnknownRows<0x003C, 0x0040>, {
    {.Tag = 0x0041, .sName = "SharpnessFrequency", .sModelList = "Canon EOS-1D#|", .sTrans = kCanonSharpnessFrequencyList},
    {.Tag = 0x0041, .sName = "Unknown", .sTrans = "0:Always 0x00|"},
    {.Tag = 0x0042, .sName = "Sharpness", .sModelList = "Canon EOS-1D#"},
    {.Tag = 0x0042, .sName = "Unknown"},
    {.Tag = 0x0043, .sName = "Unknown"},
    {.Tag = 0x0044, .sName = "WhiteBalance", .sModelList = "Canon EOS-1D#", .sTrans = kCanonWhiteBalanceList},
    {.Tag = 0x0044, .sName = "Unknown"},
    {.Tag = 0x0045, .sName = "Unknown"},
    {.Tag = 0x0046, .sName = "Unknown"},
    {.Tag = 0x0047, .sName = "SharpnessFrequency", .sModelList = "Canon EOS-1DS#"},
    {.Tag = 0x0047, .sName = "Unknown"},
    {.Tag = 0x0048, .sName = "ColorTemperature", .sModelList = "Canon EOS-1D#", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0048, .sName = "Sharpness", .sModelList = "Canon EOS-1DS#"},
    {.Tag = 0x0048, .sName = "Unknown"},
    {.Tag = 0x0049, .sName = "Unknown"},
    {.Tag = 0x004A, .sName = "WhiteBalance", .sModelList = "Canon EOS-1DS#", .sTrans = kCanonWhiteBalanceList},
    {.Tag = 0x004A, .sName = "Unknown"},
    {.Tag = 0x004B, .sName = "PictureStyle", .sModelList = "Canon EOS-1D#", .sTrans = kCanonPictureStyleList},
    {.Tag = 0x004B, .sName = "Unknown"},
    {.Tag = 0x004C, .sName = "Unknown"},
    {.Tag = 0x004D, .sName = "Unknown"},
    {.Tag = 0x004E, .sName = "ColorTemperature", .sModelList = "Canon EOS-1DS#|", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x004E, .sName = "Unknown"},
    {.Tag = 0x004F, .sName = "Unknown"},
    {.Tag = 0x0050, .sName = "Unknown"},
    {.Tag = 0x0051, .sName = "PictureStyle", .sModelList = "Canon EOS-1DS#", .sTrans = kCanonPictureStyleList},
}, kUnknownRows<0x0051, 0x0063>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Byte offsets again, with the shutter formula of table 1. From 0x0066 on, rows exist just for
// named fields and each carries a model list, because the cameras place the same settings
// differently: 0x0073 is contrast under one list and picture style under another, and 0x0075 is
// either five characters of ISO text or a one-byte contrast. Tone settings use ftSByte so that the
// byte FF reads as -1 and not 255. LongFocal and ColorTemperature set ByteOrderOverride while
// ShortFocal does not, so do not copy the field from one row to its neighbour unchecked.
constinit auto Rows_Canon_0x000d_2 = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x000d-2-Directory"},
}, kUnknownRows<0x0000, 0x0003>, {
    {.Tag = 0x0004, .sName = "ShutterSpeed", .sFormat = "exp(4*ln(2)*(1-(%f-24)/32))|expotimeround |", .TransProc = TranslateFormula},
}, kUnknownRows<0x0005, 0x0008>, {
    {.Tag = 0x0009, .sName = "FocalLength", .ByteSize = 2, .TypeCode = ftShort, .sFormat = "%0.0f mm"},
    {.Tag = 0x000B, .sName = "Unknown"},
    {.Tag = 0x000C, .sName = "LensType", .ByteSize = 2, .TypeCode = ftShort, .sTrans = kCanonLensList},
    {.Tag = 0x000E, .sName = "Unknown"},
    {.Tag = 0x000F, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0011, .sName = "ShortFocal", .ByteSize = 2, .TypeCode = ftShort, .sFormat = "%0.0f mm"},
    {.Tag = 0x0013, .sName = "LongFocal", .ByteSize = 2, .TypeCode = ftShort, .sFormat = "%0.0f mm", .ByteOrderOverride = 1},
}, kUnknownRows<0x0015, 0x002C>, {
    {.Tag = 0x002D, .sName = "FocalType", .sTrans = "0:Fixed|2:Zoom|26:Sometimes 0x1a|"},
}, kUnknownRows<0x002E, 0x0035>, {
    {.Tag = 0x0036, .sName = "WhiteBalance", .sTrans = kCanonWhiteBalanceList},
    {.Tag = 0x0037, .sName = "ColorTemperature", .ByteSize = 2, .TypeCode = ftShort, .ByteOrderOverride = 1},
    {.Tag = 0x0039, .sName = "ImageSize", .ByteSize = 2, .TypeCode = ftShort, .sTrans = kCanonImageSizeList},
}, kUnknownRows<0x003B, 0x0063>, {
    {.Tag = 0x0066, .sName = "JPEGQuality", .sModelList = "Canon EOS-1D Mark II#|Canon EOS-1Ds Mark II#"},
    {.Tag = 0x006C, .sName = "PictureStyle", .sModelList = "Canon EOS-1D Mark II#|Canon EOS-1Ds Mark II#", .sTrans = kCanonPictureStyleList},
    {.Tag = 0x006E, .sName = "Saturation", .sModelList = "Canon EOS-1D Mark II#|Canon EOS-1Ds Mark II#", .TypeCode = ftSByte},
    {.Tag = 0x006F, .sName = "ColorTone", .sModelList = "Canon EOS-1D Mark II#|Canon EOS-1Ds Mark II#", .TypeCode = ftSByte},
    {.Tag = 0x0072, .sName = "Sharpness", .sModelList = "Canon EOS-1D Mark II#|Canon EOS-1Ds Mark II#", .TypeCode = ftSByte},
    {.Tag = 0x0073, .sName = "Contrast", .sModelList = "Canon EOS-1D Mark II#|Canon EOS-1Ds Mark II#", .TypeCode = ftSByte},
    {.Tag = 0x0073, .sName = "PictureStyle", .sModelList = "Canon EOS-1D Mark II N", .sTrans = kCanonPictureStyleList},
    {.Tag = 0x0074, .sName = "Sharpness", .sModelList = "Canon EOS-1D Mark II N", .TypeCode = ftSByte},
    {.Tag = 0x0075, .sName = "ISO", .sModelList = "Canon EOS-1D Mark II#|Canon EOS-1Ds Mark II#", .ByteSize = 5, .TypeCode = ftAscii},
    {.Tag = 0x0075, .sName = "Contrast", .sModelList = "Canon EOS-1D Mark II N", .TypeCode = ftSByte},
    {.Tag = 0x0076, .sName = "Saturation", .sModelList = "Canon EOS-1D Mark II N", .TypeCode = ftSByte},
    {.Tag = 0x0077, .sName = "ColorTone", .sModelList = "Canon EOS-1D Mark II N", .TypeCode = ftSByte},
    {.Tag = 0x0079, .sName = "ISO", .sModelList = "Canon EOS-1D Mark II N", .ByteSize = 5, .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Mixes two layouts told apart by model lists. ISO 72 gives 100*2^(72/8-9) = 100, 88 gives 400 and
// 255 means n/a. A focus distance of 250 is shown as 2.50. The 5D style settings form four blocks
// of nine bytes starting at 0x00E8, 0x00F1, 0x00FA and 0x0103, all in one style order, so
// landscape is base+2: 0x00EA, 0x00F3, 0x00FC, 0x0105. The monochrome place, base+5, holds the
// filter effect at 0x00FF and the toning effect at 0x0108 instead of a saturation or colour tone.
constinit auto Rows_Canon_0x000d_3 = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x000d-3-Directory"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0002, .sName = "Unknown"},
    {.Tag = 0x0003, .sName = "FNumber", .sFormat = "exp((%f-8)/16*ln(2)))|F#2.1f", .TransProc = TranslateFormula},
    {.Tag = 0x0004, .sName = "ShutterSpeed", .sFormat = "%s|if 255 then n/a else (exp(4*ln(2)*(1-(#f-24)/32))) |expotimeround |", .TransProc = TranslateFormula},
    {.Tag = 0x0005, .sName = "Unknown"},
    {.Tag = 0x0006, .sName = "ISO", .sFormat = "%s|if 255 then n/a else (100*exp((#f/8-9)*ln(2))) |", .TransProc = TranslateFormula},
}, kUnknownRows<0x0007, 0x000C>, {
    {.Tag = 0x000D, .sName = "LensType", .sModelList = "Canon EOS 5D", .sTrans = kCanonLensListNa},
}, kUnknownRows<0x000D, 0x001C>, {
    {.Tag = 0x001D, .sName = "FocalLength", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#", .ByteSize = 2, .TypeCode = ftShort, .sFormat = "%0.0f mm", .ByteOrderOverride = 1},
}, kUnknownRows<0x001D, 0x0027>, {
    {.Tag = 0x0028, .sName = "FocalLength", .sModelList = "Canon EOS 5D", .ByteSize = 2, .TypeCode = ftShort, .sFormat = "%0.0f mm", .ByteOrderOverride = 1},
}, kUnknownRows<0x0028, 0x0037>, {
    {.Tag = 0x0038, .sName = "AFPointsInFocus", .sModelList = "Canon EOS 5D", .ByteSize = 2, .TypeCode = ftShort,
     .sTrans = "b0:Center|"
               "b1:Top|"
               "b2:Bottom|"
               "b3:Upper-left|"
               "b4:Upper-right|"
               "b5:Lower-left|"
               "b6:Lower-right|"
               "b7:Left|"
               "b8:Right|"
               "b9:AI Servo1|"
               "b10:AI Servo2|"
               "b11:AI Servo3|"
               "b12:AI Servo4|"
               "b13:AI Servo5|"
               "b14:AI Servo6|",
     .ByteOrderOverride = 1},
}, kUnknownRows<0x0038, 0x0042>, {
    {.Tag = 0x0043, .sName = "FocusDistanceUpper     ", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#",
     .ByteSize = 2, .TypeCode = ftShort, .sFormat = "%s|if 65535 then infinite else (#f/100) |#0.2f |",
     .TransProc = TranslateFormula, .ByteOrderOverride = 1},
    {.Tag = 0x0043, .sName = "Unknown"},
    {.Tag = 0x0044, .sName = "Unknown"},
    {.Tag = 0x0045, .sName = "FocusDistanceLower", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#",
     .ByteSize = 2, .TypeCode = ftShort, .sFormat = "%s|if 65535 then infinite else (#f/100) |#0.2f |",
     .TransProc = TranslateFormula, .ByteOrderOverride = 1},
}, kUnknownRows<0x0045, 0x0053>, {
    {.Tag = 0x0054, .sName = "WhiteBalance", .sModelList = "Canon EOS 5D", .ByteSize = 2, .TypeCode = ftShort, .sTrans = kCanonWhiteBalanceList},
}, kUnknownRows<0x0054, 0x0057>, {
    {.Tag = 0x0058, .sName = "ColorTemperature", .sModelList = "Canon EOS 5D", .ByteSize = 2, .TypeCode = ftShort},
}, kUnknownRows<0x0058, 0x005D>, {
    {.Tag = 0x005E, .sName = "WhiteBalance", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#", .ByteSize = 2, .TypeCode = ftShort, .sTrans = kCanonWhiteBalanceList},
}, kUnknownRows<0x005E, 0x0061>, {
    {.Tag = 0x0062, .sName = "ColorTemperature", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0062, .sName = "Unknown"},
    {.Tag = 0x0063, .sName = "Unknown"},
    {.Tag = 0x006C, .sName = "PictureStyle", .sModelList = "Canon EOS 5D", .sTrans = kCanonPictureStyleList},
    {.Tag = 0x0086, .sName = "PictureStyle", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#", .sTrans = kCanonPictureStyleList},
    {.Tag = 0x0093, .sName = "ShortFocal", .sModelList = "Canon EOS 5D", .ByteSize = 2, .TypeCode = ftShort, .ByteOrderOverride = 1},
    {.Tag = 0x0095, .sName = "LongFocal", .sModelList = "Canon EOS 5D", .ByteSize = 2, .TypeCode = ftShort, .ByteOrderOverride = 1},
    {.Tag = 0x0098, .sName = "LensType", .sModelList = "Canon EOS 5D", .sTrans = kCanonLensList},
    {.Tag = 0x00A4, .sName = "FirmwareVersion", .sModelList = "Canon EOS 5D", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = 0x00AC, .sName = "ShortOwnerName", .sModelList = "Canon EOS 5D", .ByteSize = 16, .TypeCode = ftAscii},
    {.Tag = 0x00D0, .sName = "ImageNumber", .sModelList = "Canon EOS 5D", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00E8, .sName = "ContrastStandard", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00E9, .sName = "ContrastPortrait", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00EA, .sName = "ContrastLandscape", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00EB, .sName = "ContrastNeutral", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00EC, .sName = "ContrastFaithful", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00ED, .sName = "ContrastMonochrome", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00EE, .sName = "ContrastUserDef1", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00EF, .sName = "ContrastUserDef2", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00F0, .sName = "ContrastUserDef3", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00F1, .sName = "SharpnessStandard", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00F2, .sName = "SharpnessPortrait", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00F3, .sName = "SharpnessLandscape", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00F4, .sName = "SharpnessNeutral", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00F5, .sName = "SharpnessFaithful", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00F6, .sName = "SharpnessMonochrome", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00F7, .sName = "SharpnessUserDef1", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00F8, .sName = "SharpnessUserDef2", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00F9, .sName = "SharpnessUserDef3", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00FA, .sName = "SaturationStandard", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00FB, .sName = "SaturationPortrait", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00FC, .sName = "SaturationLandscape", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00FD, .sName = "SaturationNeutral", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00FE, .sName = "SaturationFaithful", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x00FF, .sName = "FilterEffectMonochrome", .sModelList = "Canon EOS 5D", .sTrans = "0:None|1:Yellow|2:Orange|3:Red|4:Green|"},
    {.Tag = 0x0100, .sName = "SaturationUserDef1", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x0101, .sName = "SaturationUserDef2", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x0102, .sName = "SaturationUserDef3", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x0103, .sName = "ColorToneStandard", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x0104, .sName = "ColorTonePortrait", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x0105, .sName = "ColorToneLandscape", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x0106, .sName = "ColorToneNeutral", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x0107, .sName = "ColorToneFaithful", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x0108, .sName = "ToningEffectMonochrome", .sModelList = "Canon EOS 5D", .sTrans = "0:None|1:Sepia|2:Blue|3:Purple|4:Green|"},
    {.Tag = 0x0109, .sName = "ColorToneUserDef1", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x010A, .sName = "ColorToneUserDef2", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x010B, .sName = "ColorToneUserDef3", .sModelList = "Canon EOS 5D"},
    {.Tag = 0x010C, .sName = "UserDef1PictureStyle", .sModelList = "Canon EOS 5D", .ByteSize = 2, .TypeCode = ftShort, .sTrans = kCanonUserStyleList},
    {.Tag = 0x010E, .sName = "UserDef2PictureStyle", .sModelList = "Canon EOS 5D", .ByteSize = 2, .TypeCode = ftShort, .sTrans = kCanonUserStyleList},
    {.Tag = 0x0110, .sName = "UserDef3PictureStyle", .sModelList = "Canon EOS 5D", .ByteSize = 2, .TypeCode = ftShort, .sTrans = kCanonUserStyleList},
    {.Tag = 0x0112, .sName = "LensType", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#", .sTrans = kCanonLensList},
    {.Tag = 0x0113, .sName = "ShortFocal", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#", .ByteSize = 2, .TypeCode = ftShort, .ByteOrderOverride = 1},
    {.Tag = 0x0115, .sName = "LongFocal", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#", .ByteSize = 2, .TypeCode = ftShort, .ByteOrderOverride = 1},
    {.Tag = 0x011C, .sName = "TimeStamp", .sModelList = "Canon EOS 5D", .ByteSize = 4, .TypeCode = ftLong, .TransProc = TranslateUnixTime},
    {.Tag = 0x0136, .sName = "FirmwareVersion", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#", .ByteSize = 6, .TypeCode = ftAscii},
    {.Tag = 0x0172, .sName = "FileIndex", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0176, .sName = "ShutterCount", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x017E, .sName = "DirectoryIndex", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x045A, .sName = "TimeStamp", .sModelList = "Canon EOS-1D Mark III#", .ByteSize = 4, .TypeCode = ftLong, .TransProc = TranslateUnixTime},
    {.Tag = 0x045E, .sName = "TimeStamp", .sModelList = "Canon EOS-1Ds Mark III#", .ByteSize = 4, .TypeCode = ftLong, .TransProc = TranslateUnixTime},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Each item states its size and type, and from 0x0000 to 0x016E the rows join without gap or
// overlap: the offset plus ByteSize is the next row's tag. Keep that when splitting or naming an
// item. The single byte at 0x001C puts the focal length at the odd offset 0x001D, and the one at
// 0x001F brings the rows back to even offsets, so multi-byte values are not aligned. Past that run
// there are just two rows, the time stamp at 0x0347 and the 31 characters of lens text at 0x092B.
// No row has a model list.
constinit tTagRow Rows_Canon_0x000d_4[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-4-Directory"},
    {.Tag = 0x0000, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftUndefined},
    {.Tag = 0x0002, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0004, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0006, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0008, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x000A, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x000C, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x000E, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0010, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0012, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0014, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0016, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0018, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x001A, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x001C, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x001D, .sName = "FocalLength", .ByteSize = 2, .TypeCode = ftShort, .sFormat = "%0.0f mm", .ByteOrderOverride = 1},
    {.Tag = 0x001F, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x0020, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0022, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0024, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0026, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0028, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x002A, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x002C, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x002E, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0030, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0032, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0034, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0036, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0038, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x003A, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x003C, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x003E, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0040, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0042, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x0043, .sName = "FocusDistanceUpper", .ByteSize = 2, .TypeCode = ftShort,
     .sFormat = "%s|if 65535 then infinite else (#f/100) |#0.2f |", .TransProc = TranslateFormula,
     .ByteOrderOverride = 1},
    {.Tag = 0x0045, .sName = "FocusDistanceLower", .ByteSize = 2, .TypeCode = ftShort,
     .sFormat = "%s|if 65535 then infinite else (#f/100) |#0.2f |", .TransProc = TranslateFormula,
     .ByteOrderOverride = 1},
    {.Tag = 0x0047, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0049, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort, .ByteOrderOverride = 1},
    {.Tag = 0x004B, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort, .ByteOrderOverride = 1},
    {.Tag = 0x004D, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort, .ByteOrderOverride = 1},
    {.Tag = 0x004F, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0051, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0053, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0055, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0057, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x005B, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x005F, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0063, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0067, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x006B, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x006F, .sName = "WhiteBalance", .ByteSize = 4, .TypeCode = ftLong, .sTrans = kCanonWhiteBalanceList},
    {.Tag = 0x0073, .sName = "ColorTemperature", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0077, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x007B, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x007F, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0083, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0087, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x008B, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x008F, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0093, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0097, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x009B, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x009F, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00A3, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00A7, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00AB, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00AD, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00AF, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00B3, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00B5, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00B7, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00BB, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00BD, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00BF, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00C3, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00C5, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00C7, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00C9, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00CB, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00CD, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00CF, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00D1, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00D3, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00D5, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00D7, .sName = "LensType", .ByteSize = 1, .TypeCode = ftByte, .sTrans = kCanonLensList},
    {.Tag = 0x00D8, .sName = "ShortFocal", .ByteSize = 2, .TypeCode = ftShort, .ByteOrderOverride = 1},
    {.Tag = 0x00DA, .sName = "LongFocal", .ByteSize = 2, .TypeCode = ftShort, .ByteOrderOverride = 1},
    {.Tag = 0x00DC, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x00DD, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00DF, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00E3, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00E7, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00EB, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00EF, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00F3, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00F7, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00FB, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00FF, .sName = "FirmwareVersion", .ByteSize = 6, .TypeCode = ftAscii},
    {.Tag = 0x0105, .sName = "FirmwareVersion2", .ByteSize = 2, .TypeCode = ftAscii},
    {.Tag = 0x0107, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x010B, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x010F, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0113, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0117, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x011B, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x011F, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0123, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0127, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x012B, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x012F, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0133, .sName = "FileIndex", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0137, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x013B, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x013F, .sName = "DirectoryIndex", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0143, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0147, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x014B, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x014F, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0153, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0157, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x015B, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x015F, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0163, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0167, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x016B, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0347, .sName = "TimeStamp", .ByteSize = 4, .TypeCode = ftLong, .TransProc = TranslateUnixTime},
    {.Tag = 0x092B, .sName = "Lens", .ByteSize = 31, .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Just item 0 has a row, without a list, format or type of its own, so the table gives no name to
// the items after it. The end row is still needed to close the table. A newly identified item goes
// between the two in ascending order.
constinit tTagRow Rows_Canon_0x000d_5[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-5-Directory"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Byte offsets, with no model lists. The camera temperature is stored 138 too high so that it fits
// an unsigned byte: 160 is 22 C and 138 is 0 C. ISO uses the rule of table 3, where 72 gives 100
// and 255 means n/a. Two-byte fields take up the next offset as well, so the unnamed blocks resume
// two later: FocalLength at 0x001E is followed by 0x0020, and FocusDistanceLower at 0x0052 by
// 0x0054. The lens type is two bytes here and sets ByteOrderOverride like the focal lengths next
// to it, unlike the one-byte lens type of table 4.
constinit auto Rows_Canon_0x000d_5DmkII = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x000d-5DmkII-Directory"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0002, .sName = "Unknown"},
    {.Tag = 0x0003, .sName = "FNumber", .sFormat = "exp((%f-8)/16*ln(2)))|F#2.1f", .TransProc = TranslateFormula},
    {.Tag = 0x0004, .sName = "ShutterSpeed", .TransProc = TranslateStopCodeC},
    {.Tag = 0x0005, .sName = "Unknown"},
    {.Tag = 0x0006, .sName = "ISO", .sFormat = "%s|if 255 then n/a else (100*exp((#f/8-9)*ln(2))) |", .TransProc = TranslateFormula},
    {.Tag = 0x0007, .sName = "HighlightTonePriority", .sTrans = "0:Off|1:On |"},
}, kUnknownRows<0x0008, 0x0014>, {
    {.Tag = 0x0015, .sName = "FlashMeteringMode", .sTrans = "0:E-TTL          |3:TTL            |4:External Auto  |5:External Manual|6:Off            |"},
    {.Tag = 0x0016, .sName = "Unknown"},
    {.Tag = 0x0017, .sName = "Unknown"},
    {.Tag = 0x0018, .sName = "Unknown"},
    {.Tag = 0x0019, .sName = "CameraTemperature", .sFormat = "(%0.0f-138)|#2.0f C", .TransProc = TranslateFormula},
}, kUnknownRows<0x001A, 0x001D>, {
    {.Tag = 0x001E, .sName = "FocalLength", .ByteSize = 2, .TypeCode = ftShort, .sFormat = "%0.0f mm", .ByteOrderOverride = 1},
}, kUnknownRows<0x0020, 0x0030>, {
    {.Tag = 0x0031, .sName = "CameraOrientation", .sTrans = "0:Horizontal (normal)|1:Rotate 90 CW       |2:Rotate 270 CW      |"},
}, kUnknownRows<0x0032, 0x004F>, {
    {.Tag = 0x0050, .sName = "FocusDistanceUpper", .ByteSize = 2, .TypeCode = ftShort,
     .sFormat = "%s|if 65535 then infinite else (#f/100) |#0.2f |", .TransProc = TranslateFormula,
     .ByteOrderOverride = 1},
    {.Tag = 0x0052, .sName = "FocusDistanceLower", .ByteSize = 2, .TypeCode = ftShort,
     .sFormat = "%s|if 65535 then infinite else (#f/100) |#0.2f |", .TransProc = TranslateFormula,
     .ByteOrderOverride = 1},
}, kUnknownRows<0x0054, 0x0063>, {
    {.Tag = 0x006F, .sName = "WhiteBalance", .ByteSize = 2, .TypeCode = ftShort, .sTrans = kCanonWhiteBalanceList},
    {.Tag = 0x0073, .sName = "ColorTemperature", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00A7, .sName = "PictureStyle", .sTrans = kCanonPictureStyleList},
    {.Tag = 0x00BD, .sName = "HighISONoiseReduction", .sTrans = kCanonStrengthList},
    {.Tag = 0x00BF, .sName = "AutoLightingOptimizer", .sTrans = kCanonStrengthList},
    {.Tag = 0x00E6, .sName = "LensType", .ByteSize = 2, .TypeCode = ftShort, .sTrans = kCanonLensList, .ByteOrderOverride = 1},
    {.Tag = 0x00E8, .sName = "ShortFocal", .ByteSize = 2, .TypeCode = ftShort, .ByteOrderOverride = 1},
    {.Tag = 0x00EA, .sName = "LongFocal", .ByteSize = 2, .TypeCode = ftShort, .ByteOrderOverride = 1},
    {.Tag = 0x015A, .sName = "FirmwareVersionA", .ByteSize = 12, .TypeCode = ftAscii},
    {.Tag = 0x017E, .sName = "FirmwareVersionB", .ByteSize = 12, .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Values count 96 steps to a stop. ISO 411 gives 100 and 507 gives 200. The f-number divides by
// 192 because it doubles every two stops: 384 gives 2^2 = F4.0. For the exposure time 0 is 1 s and
// 576 is 2^-6 = 1/64 s. The temperature sits at one of five item numbers (0x0099, 0x009F, 0x00A4,
// 0x00A8, 0x0105) depending on the camera, and each model name stands in just one of those five
// lists. Add a new model to a single list, or it will get two temperature rows.
constinit tTagRow Rows_Canon_0x000d_6[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-6-Directory"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = 0x0001, .sName = "ISO", .sFormat = "100*exp(((%f-411)/96)*ln(2))", .TransProc = TranslateFormula},
    {.Tag = 0x0006, .sName = "FNumber", .sFormat = "exp(%f/192*ln(2))|F#2.1f", .TransProc = TranslateFormula},
    {.Tag = 0x0007, .sName = "ExposureTime", .sFormat = "exp(-%f/96*ln(2))|expotimeround |", .TransProc = TranslateFormula},
    {.Tag = 0x0009, .sName = "Orientation"},
    {.Tag = 0x0018, .sName = "Orientation",
     .sModelList = "Canon DIGITAL IXUS 80 IS|"
                   "Canon DIGITAL IXUS 90 IS|"
                   "Canon DIGITAL IXUS 95 IS|"
                   "Canon DIGITAL IXUS 100 IS|"
                   "Canon DIGITAL IXUS 110 IS|"
                   "Canon DIGITAL IXUS 120 IS|"
                   "Canon DIGITAL IXUS 200 IS|"
                   "Canon DIGITAL IXUS 870 IS|"
                   "Canon DIGITAL IXUS 970 IS|"
                   "Canon DIGITAL IXUS 980 IS|"
                   "Canon DIGITAL IXUS 990 IS|"
                   "Canon IXUS 105|"
                   "Canon IXUS 130|"
                   "Canon IXUS 210|"
                   "Canon IXUS 300 HS|"
                   "Canon IXUS 1000HS|"
                   "Canon IXY 10S|"
                   "Canon IXY 30S|"
                   "Canon IXY 50S|"
                   "Canon IXY 200F|"
                   "Canon IXY 400F|"
                   "Canon IXY DIGITAL 20 IS|"
                   "Canon IXY DIGITAL 25 IS|"
                   "Canon IXY DIGITAL 95 IS|"
                   "Canon IXY DIGITAL 110 IS|"
                   "Canon IXY DIGITAL 210 IS|"
                   "Canon IXY DIGITAL 220 IS|"
                   "Canon IXY DIGITAL 510 IS|"
                   "Canon IXY DIGITAL 820 IS|"
                   "Canon IXY DIGITAL 830 IS|"
                   "Canon IXY DIGITAL 920 IS|"
                   "Canon IXY DIGITAL 930 IS|"
                   "Canon IXY DIGITAL 3000 IS|"
                   "Canon PowerShot A470|"
                   "Canon PowerShot A480|"
                   "Canon PowerShot A490|"
                   "Canon PowerShot A495|"
                   "Canon PowerShot A580|"
                   "Canon PowerShot A590 IS|"
                   "Canon PowerShot D10|"
                   "Canon PowerShot E1|"
                   "Canon PowerShot G10|"
                   "Canon PowerShot G11|"
                   "Canon PowerShot G12|"
                   "Canon PowerShot S90|"
                   "Canon PowerShot S95|"
                   "Canon PowerShot SD770 IS|"
                   "Canon PowerShot SD780 IS|"
                   "Canon PowerShot SD790 IS|"
                   "Canon PowerShot SD880 IS|"
                   "Canon PowerShot SD890 IS|"
                   "Canon PowerShot SD940 IS|"
                   "Canon PowerShot SD960 IS|"
                   "Canon PowerShot SD970 IS|"
                   "Canon PowerShot SD980 IS|"
                   "Canon PowerShot SD990 IS|"
                   "Canon PowerShot SD1100 IS|"
                   "Canon PowerShot SD1200 IS|"
                   "Canon PowerShot SD1300 IS|"
                   "Canon PowerShot SD1400 IS|"
                   "Canon PowerShot SD3500 IS|"
                   "Canon PowerShot SD4000 IS|"
                   "Canon PowerShot SX|"},
    {.Tag = 0x0099, .sName = "CameraTemperature",
     .sModelList = "Canon DIGITAL IXUS 80 IS|"
                   "Canon DIGITAL IXUS 90 IS|"
                   "Canon IXY DIGITAL 20 IS|"
                   "Canon IXY DIGITAL 25 IS|"
                   "Canon IXY DIGITAL 95 IS|"
                   "Canon IXY DIGITAL 820 IS|"
                   "Canon PowerShot A470|"
                   "Canon PowerShot A580|"
                   "Canon PowerShot A590 IS|"
                   "Canon PowerShot SD770 IS|"
                   "Canon PowerShot SD790 IS|"
                   "Canon PowerShot SD1100 IS|",
     .sFormat = "%s C"},
    {.Tag = 0x009F, .sName = "CameraTemperature",
     .sModelList = "Canon DIGITAL IXUS 870 IS|"
                   "Canon DIGITAL IXUS 980 IS|"
                   "Canon IXY DIGITAL 920 IS|"
                   "Canon IXY DIGITAL 3000 IS|"
                   "Canon PowerShot E1|"
                   "Canon PowerShot G10|"
                   "Canon PowerShot SD880 IS|"
                   "Canon PowerShot SD990 IS|"
                   "Canon PowerShot SX1 IS|"
                   "Canon PowerShot SX10 IS|"
                   "Canon PowerShot SX110 IS|",
     .sFormat = "%s C"},
    {.Tag = 0x00A4, .sName = "CameraTemperature",
     .sModelList = "Canon DIGITAL IXUS 95 IS|"
                   "Canon DIGITAL IXUS 100 IS|"
                   "Canon DIGITAL IXUS 110 IS|"
                   "Canon DIGITAL IXUS 990 IS|"
                   "Canon IXY DIGITAL 110 IS|"
                   "Canon IXY DIGITAL 210 IS|"
                   "Canon IXY DIGITAL 510 IS|"
                   "Canon IXY DIGITAL 830 IS|"
                   "Canon PowerShot A1100 IS|"
                   "Canon PowerShot A2100 IS|"
                   "Canon PowerShot A480|"
                   "Canon PowerShot D10|"
                   "Canon PowerShot SD780 IS|"
                   "Canon PowerShot SD960 IS|"
                   "Canon PowerShot SD970 IS|"
                   "Canon PowerShot SD1200 IS|"
                   "Canon PowerShot SX200 IS|",
     .sFormat = "%s C"},
    {.Tag = 0x00A8, .sName = "CameraTemperature",
     .sModelList = "Canon DIGITAL IXUS 120 IS|"
                   "Canon DIGITAL IXUS 200 IS|"
                   "Canon IXUS 105|"
                   "Canon IXUS 130|"
                   "Canon IXUS 210|"
                   "Canon IXUS 300 HS|"
                   "Canon IXY 10S|"
                   "Canon IXY 30S|"
                   "Canon IXY 200F|"
                   "Canon IXY 400F|"
                   "Canon IXY DIGITAL 220 IS|"
                   "Canon IXY DIGITAL 930 IS|"
                   "Canon PowerShot A490|"
                   "Canon PowerShot A495|"
                   "Canon PowerShot G11|"
                   "Canon PowerShot S90|"
                   "Canon PowerShot SD940 IS|"
                   "Canon PowerShot SD980 IS|"
                   "Canon PowerShot SD1300 IS|"
                   "Canon PowerShot SD1400 IS|"
                   "Canon PowerShot SD3500 IS|"
                   "Canon PowerShot SD4000 IS|"
                   "Canon PowerShot SX20 IS|"
                   "Canon PowerShot SX120 IS|"
                   "Canon PowerShot SX210 IS|",
     .sFormat = "%s C"},
    {.Tag = 0x0105, .sName = "CameraTemperature",
     .sModelList = "Canon IXUS 1000HS|"
                   "Canon IXY 50S|"
                   "Canon PowerShot G12|"
                   "Canon PowerShot S95|"
                   "Canon PowerShot SD4500 IS|"
                   "Canon PowerShot SX30 IS|"
                   "Canon PowerShot SX130 IS|",
     .sFormat = "%s C"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Covers items 0 to 3 without naming them. Four 16-bit items make 8 bytes, the size that
// DecodeCanonCameraInfoAuto tests for before it calls DecodeCanonCameraInfo7.
constinit auto Rows_Canon_0x000d_7 = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x000d-7-Directory"},
}, kUnknownRows<0x0000, 0x0003>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// As in table 5, item 0 is the sole one with a row. The two are kept as separate arrays with their
// own directory names, so rows can be added to one without changing the output of the other.
constinit tTagRow Rows_Canon_0x000d_8[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000d-8-Directory"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Lists items 0 to 0x0063, one hundred in all, as unknown and gives no type, format or model list,
// since nothing can be assumed about a record that ends up here. Giving an item a meaning in this
// table would apply it to every record the other branches did not take.
constinit auto Rows_Canon_0x000d_x = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x000d-x-Directory"},
}, kUnknownRows<0x0000, 0x0063>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

} // namespace

// Unlike its rows this object has external linkage, so a binding in another file can hold its
// address. The text passed in is the prefix of the directory row's name; keep the two alike.
constinit tTagTable TagTable_Canon_0x000d_1 =
    MakeTagTable("Canon-0x000d-1", Rows_Canon_0x000d_1);
// The row array is declared auto because JoinRows yields a type that depends on how many rows it
// joins. Rows can therefore be added above without adjusting a count here.
constinit tTagTable TagTable_Canon_0x000d_2 =
    MakeTagTable("Canon-0x000d-2", Rows_Canon_0x000d_2);
// Many rows of this table are limited to certain models, so reading a record by it gives useful
// names just when the camera model is known.
constinit tTagTable TagTable_Canon_0x000d_3 =
    MakeTagTable("Canon-0x000d-3", Rows_Canon_0x000d_3);
// The rows are a plain array and not a JoinRows result, because this layout spells out the size
// and type of its unnamed items too.
constinit tTagTable TagTable_Canon_0x000d_4 =
    MakeTagTable("Canon-0x000d-4", Rows_Canon_0x000d_4);
// The 5 in this name is a layout number and has nothing to do with the 5D Mark II table that
// follows.
constinit tTagTable TagTable_Canon_0x000d_5 =
    MakeTagTable("Canon-0x000d-5", Rows_Canon_0x000d_5);
// Named after a camera and not numbered, and separate from table 3, where the older 5D is handled
// by model lists. The offsets differ: the picture style is at 0x00A7 here and at 0x006C there for
// the 5D.
constinit tTagTable TagTable_Canon_0x000d_5DmkII =
    MakeTagTable("Canon-0x000d-5DmkII", Rows_Canon_0x000d_5DmkII);
// Several rows share the name CameraTemperature, so an item of this table is identified by its tag
// number and not by its name.
constinit tTagTable TagTable_Canon_0x000d_6 =
    MakeTagTable("Canon-0x000d-6", Rows_Canon_0x000d_6);
// The smallest complete layout: its four rows account for all the 16-bit items of an 8-byte
// record.
constinit tTagTable TagTable_Canon_0x000d_7 =
    MakeTagTable("Canon-0x000d-7", Rows_Canon_0x000d_7);
// Like table 5, this one exists to give its layout a directory name of its own, with item 0 as the
// single described item.
constinit tTagTable TagTable_Canon_0x000d_8 =
    MakeTagTable("Canon-0x000d-8", Rows_Canon_0x000d_8);
// This is the table that the binding below refers to. It is published like the others, although
// the fallback in this file could reach it without external linkage.
constinit tTagTable TagTable_Canon_0x000d_x =
    MakeTagTable("Canon-0x000d-x", Rows_Canon_0x000d_x);

namespace {
// This binding goes to DecodeRecord directly as an argument and is not turned into a routine with
// DecodeRecordAs, because the fallback branch is its one user here. It sets no ItemType, so the
// default of CanonRecord applies, which matters since the record may be of any type other than
// ftLong and ftShort. The label is set by hand and is shorter than the table's own name.
constexpr tRecordBinding kCanonCameraInfoX = CanonRecord({.Label = "Canon-x",
                                             .Table = &TagTable_Canon_0x000d_x});
} // namespace

// Runs exactly one decoder for each call and lets it fill aResult. The order of the tests matters:
// for each type the test on an exact size comes before the one that takes any size. An ftLong
// record of 552 bytes goes to decoder 5 and one of 600 bytes to decoder 6; an ftShort record of 8
// bytes goes to decoder 7 and one of 10 bytes to decoder 8; an ftByte record of any size goes to
// the fallback. The camera model is not looked at.
void DecodeCanonCameraInfoAuto(const tSubRecordCall &aCall,
                               std::string &aResult) {
  // The length is in bytes, not in items, so the sizes compared below have to be multiplied out: 8
  // bytes are four ftShort values or two ftLong values.
  const size_t n = aCall.Raw.size();
  // At four bytes a value these two sizes are 138 and 148 ftLong items. The match is exact, so a
  // record even one item longer or shorter goes on to the next test. If the general ftLong test
  // stood first, this branch could not be reached. Returning the call is allowed in a void
  // function because the callee returns void too, and it keeps the later tests from running.
  if (aCall.TypeCode == ftLong && (n == 552 || n == 592))
    return DecodeCanonCameraInfo5(aCall, aResult);
  // Takes ftLong records of every other length, an empty one included, as no lower limit is
  // checked. A further ftLong layout known by its size has to be tested above this line.
  if (aCall.TypeCode == ftLong)
    return DecodeCanonCameraInfo6(aCall, aResult);
  // Four 16-bit items exactly. The type has to be tested as well as the size, but an ftLong record
  // of 8 bytes cannot get this far, because the branch above has already taken it.
  if (aCall.TypeCode == ftShort && n == 8)
    return DecodeCanonCameraInfo7(aCall, aResult);
  // Takes the remaining ftShort records, whatever their length, including empty ones and those
  // whose byte count is odd. As with ftLong, a test for a particular size belongs before it.
  if (aCall.TypeCode == ftShort)
    return DecodeCanonCameraInfo8(aCall, aResult);
  // Reached by types other than ftLong and ftShort, for example ftByte, ftUndefined or the signed
  // ftSShort, which does not count as ftShort here. Such a record is still decoded, with its items
  // listed as unknown, so a type that no branch expects does not drop the record without a trace.
  DecodeRecord(kCanonCameraInfoX, aCall, aResult);
}
