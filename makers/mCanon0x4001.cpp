/*
 * Describes the Canon colour-balance record in five fixed layouts and picks one of them by the
 * record's length. Each layout is a row array whose tags are byte offsets into the record, wrapped
 * in a tag table that a record binding points to. DecodeCanonColorBalanceAuto counts the 16-bit
 * words of the raw data, selects a binding and passes it with the call to DecodeRecord, together
 * with the caller's result string. Layouts 1 to 4 are also bound to decoders of their own in the
 * header, while layout x is the fallback for lengths that the switch does not list.
 */
#include "makers/mCanon0x4001.h"

#include "core/e_tag_blocks.h"
#include "reader/e_valprocs.h"

namespace {

// Tags advance in bytes: the levels at 0x0032 take 8 bytes, the colour temperature at 0x003A takes
// 2, and the next pair starts at 0x003C. Ten such pairs fill 0x0032 to 0x0095, then fifteen 8-byte
// calibration rows run up to 0x010E, the first ten signed and the last five unsigned. Each tag
// equals the previous tag plus the size of its field, so a row that is inserted or resized needs
// every later tag checked. The directory row stays first and the end row last, as in the other
// layouts.
constinit tTagRow Rows_Canon_0x4001_1[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4001-1-Directory"},
    {.Tag = 0x0000, .sName = "ColorBalanceInfoLength", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0002, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x000A, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0012, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x001A, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0022, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x002A, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0032, .sName = "WB_RGGBLevelsAsShot", .sKey = "WB_RGGB Levels As Shot", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x003A, .sName = "ColorTempAsShot"},
    {.Tag = 0x003C, .sName = "WB_RGGBLevelsAuto", .sKey = "WB_RGGB Levels Auto", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0044, .sName = "ColorTempAuto"},
    {.Tag = 0x0046, .sName = "WB_RGGBLevelsDaylight", .sKey = "WB_RGGB Levels Daylight", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x004E, .sName = "ColorTempDaylight"},
    {.Tag = 0x0050, .sName = "WB_RGGBLevelsShade", .sKey = "WB_RGGB Levels Shade", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0058, .sName = "ColorTempShade"},
    {.Tag = 0x005A, .sName = "WB_RGGBLevelsCloudy", .sKey = "WB_RGGB Levels Cloudy", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0062, .sName = "ColorTempCloudy"},
    {.Tag = 0x0064, .sName = "WB_RGGBLevelsTungsten", .sKey = "WB_RGGB Levels Tungsten", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x006C, .sName = "ColorTempTungsten"},
    {.Tag = 0x006E, .sName = "WB_RGGBLevelsFluorescent", .sKey = "WB_RGGB Levels Fluorescent", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0076, .sName = "ColorTempFluorescent"},
    {.Tag = 0x0078, .sName = "WB_RGGBLevelsFlash", .sKey = "WB_RGGB Levels Flash", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0080, .sName = "ColorTempFlash"},
    {.Tag = 0x0082, .sName = "WB_RGGBLevelsCustom1", .sKey = "WB_RGGB Levels Custom1", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x008A, .sName = "ColorTempCustom1"},
    {.Tag = 0x008C, .sName = "WB_RGGBLevelsCustom2", .sKey = "WB_RGGB Levels Custom2", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0094, .sName = "ColorTempCustom2"},
    {.Tag = 0x0096, .sName = "CameraColorCalibration01", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x009E, .sName = "CameraColorCalibration02", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x00A6, .sName = "CameraColorCalibration03", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x00AE, .sName = "CameraColorCalibration04", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x00B6, .sName = "CameraColorCalibration05", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x00BE, .sName = "CameraColorCalibration06", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x00C6, .sName = "CameraColorCalibration07", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x00CE, .sName = "CameraColorCalibration08", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x00D6, .sName = "CameraColorCalibration09", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x00DE, .sName = "CameraColorCalibration10", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x00E6, .sName = "CameraColorCalibration11", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00EE, .sName = "CameraColorCalibration12", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00F6, .sName = "CameraColorCalibration13", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00FE, .sName = "CameraColorCalibration14", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0106, .sName = "CameraColorCalibration15", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x010E, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// This layout has no single word in front: six 8-byte blocks fill 0x0000 to 0x002F, so the as-shot
// levels sit at 0x0030 and not at 0x0032 as in layout 1. A pair of unknown meaning follows them
// and pushes the auto levels to 0x0044. There are 28 pairs of 10 bytes, which gives 0x0030 + 280 =
// 0x0148 for the first calibration row. Fifteen calibration rows of 8 bytes then end at 0x01C0;
// the first fourteen are signed and the last is unsigned. Offsets cannot be carried over from
// layout 1.
constinit tTagRow Rows_Canon_0x4001_2[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4001-2-Directory"},
    {.Tag = 0x0000, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0008, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0010, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0018, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0020, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0028, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0030, .sName = "WB_RGGBLevelsAsShot", .sKey = "WB_RGGB Levels As Shot", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0038, .sName = "ColorTempAsShot"},
    {.Tag = 0x003A, .sName = "WB_RGGBLevelsUnknown", .sKey = "WB_RGGB Levels Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0042, .sName = "ColorTempUnknown"},
    {.Tag = 0x0044, .sName = "WB_RGGBLevelsAuto", .sKey = "WB_RGGB Levels Auto", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x004C, .sName = "ColorTempAuto"},
    {.Tag = 0x004E, .sName = "WB_RGGBLevelsDaylight", .sKey = "WB_RGGB Levels Daylight", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0056, .sName = "ColorTempDaylight"},
    {.Tag = 0x0058, .sName = "WB_RGGBLevelsShade", .sKey = "WB_RGGB Levels Shade", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0060, .sName = "ColorTempShade"},
    {.Tag = 0x0062, .sName = "WB_RGGBLevelsCloudy", .sKey = "WB_RGGB Levels Cloudy", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x006A, .sName = "ColorTempCloudy"},
    {.Tag = 0x006C, .sName = "WB_RGGBLevelsTungsten", .sKey = "WB_RGGB Levels Tungsten", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0074, .sName = "ColorTempTungsten"},
    {.Tag = 0x0076, .sName = "WB_RGGBLevelsFluorescent", .sKey = "WB_RGGB Levels Fluorescent", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x007E, .sName = "ColorTempFluorescent"},
    {.Tag = 0x0080, .sName = "WB_RGGBLevelsKelvin", .sKey = "WB_RGGB Levels Kelvin", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0088, .sName = "ColorTempKelvin"},
    {.Tag = 0x008A, .sName = "WB_RGGBLevelsFlash", .sKey = "WB_RGGB Levels Flash", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0092, .sName = "ColorTempFlash"},
    {.Tag = 0x0094, .sName = "WB_RGGBLevelsUnknown2", .sKey = "WB_RGGB Levels Unknown-2", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x009C, .sName = "ColorTempUnknown2"},
    {.Tag = 0x009E, .sName = "WB_RGGBLevelsUnknown3", .sKey = "WB_RGGB Levels Unknown-3", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00A6, .sName = "ColorTempUnknown3"},
    {.Tag = 0x00A8, .sName = "WB_RGGBLevelsUnknown4", .sKey = "WB_RGGB Levels Unknown-4", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00B0, .sName = "ColorTempUnknown4"},
    {.Tag = 0x00B2, .sName = "WB_RGGBLevelsUnknown5", .sKey = "WB_RGGB Levels Unknown-5", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00BA, .sName = "ColorTempUnknown5"},
    {.Tag = 0x00BC, .sName = "WB_RGGBLevelsUnknown6", .sKey = "WB_RGGB Levels Unknown-6", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00C4, .sName = "ColorTempUnknown6"},
    {.Tag = 0x00C6, .sName = "WB_RGGBLevelsUnknown7", .sKey = "WB_RGGB Levels Unknown-7", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00CE, .sName = "ColorTempUnknown7"},
    {.Tag = 0x00D0, .sName = "WB_RGGBLevelsUnknown8", .sKey = "WB_RGGB Levels Unknown-8", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00D8, .sName = "ColorTempUnknown8"},
    {.Tag = 0x00DA, .sName = "WB_RGGBLevelsUnknown9", .sKey = "WB_RGGB Levels Unknown-9", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00E2, .sName = "ColorTempUnknown9"},
    {.Tag = 0x00E4, .sName = "WB_RGGBLevelsUnknown10", .sKey = "WB_RGGB Levels Unknown-10", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00EC, .sName = "ColorTempUnknown10"},
    {.Tag = 0x00EE, .sName = "WB_RGGBLevelsUnknown11", .sKey = "WB_RGGB Levels Unknown-11", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00F6, .sName = "ColorTempUnknown11"},
    {.Tag = 0x00F8, .sName = "WB_RGGBLevelsUnknown12", .sKey = "WB_RGGB Levels Unknown-12", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0100, .sName = "ColorTempUnknown12"},
    {.Tag = 0x0102, .sName = "WB_RGGBLevelsUnknown13", .sKey = "WB_RGGB Levels Unknown-13", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x010A, .sName = "ColorTempUnknown13"},
    {.Tag = 0x010C, .sName = "WB_RGGBLevelsUnknown14", .sKey = "WB_RGGB Levels Unknown-14", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0114, .sName = "ColorTempUnknown14"},
    {.Tag = 0x0116, .sName = "WB_RGGBLevelsUnknown15", .sKey = "WB_RGGB Levels Unknown-15", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x011E, .sName = "ColorTempUnknown15"},
    {.Tag = 0x0120, .sName = "WB_RGGBLevelsPC1", .sKey = "WB_RGGB Levels PC1", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0128, .sName = "ColorTempPC1", .sKey = "Color Temp PC1"},
    {.Tag = 0x012A, .sName = "WB_RGGBLevelsPC2", .sKey = "WB_RGGB Levels PC2", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0132, .sName = "ColorTempPC2", .sKey = "Color Temp PC2"},
    {.Tag = 0x0134, .sName = "WB_RGGBLevelsPC3", .sKey = "WB_RGGB Levels PC3", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x013C, .sName = "ColorTempPC3", .sKey = "Color Temp PC3"},
    {.Tag = 0x013E, .sName = "WB_RGGBLevelsUnknown16", .sKey = "WB_RGGB Levels Unknown-16", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0146, .sName = "ColorTempUnknown16"},
    {.Tag = 0x0148, .sName = "CameraColorCalibration01", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x0150, .sName = "CameraColorCalibration02", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x0158, .sName = "CameraColorCalibration03", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x0160, .sName = "CameraColorCalibration04", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x0168, .sName = "CameraColorCalibration05", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x0170, .sName = "CameraColorCalibration06", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x0178, .sName = "CameraColorCalibration07", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x0180, .sName = "CameraColorCalibration08", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x0188, .sName = "CameraColorCalibration09", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x0190, .sName = "CameraColorCalibration10", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x0198, .sName = "CameraColorCalibration11", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x01A0, .sName = "CameraColorCalibration12", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x01A8, .sName = "CameraColorCalibration13", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x01B0, .sName = "CameraColorCalibration14", .ByteSize = 8, .TypeCode = ftSShort, .sFormat = "%sK"},
    {.Tag = 0x01B8, .sName = "CameraColorCalibration15", .ByteSize = 8, .TypeCode = ftShort, .sFormat = "%sK"},
    {.Tag = 0x01C0, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The as-shot, auto and measured white balance of the colour data 3 and 4.
constexpr tTagRow kCanonAsShotAutoMeasuredRows[] = {
    {.Tag = 0x007E, .sName = "WB_RGGBLevelsAsShot", .sKey = "WB_RGGB Levels As Shot", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0086, .sName = "ColorTempAsShot"},
    {.Tag = 0x0088, .sName = "WB_RGGBLevelsAuto", .sKey = "WB_RGGB Levels Auto", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0090, .sName = "ColorTempAuto"},
    {.Tag = 0x0092, .sName = "WB_RGGBLevelsMeasured", .sKey = "WB_RGGB Levels Measured", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x009A, .sName = "ColorTempMeasured"},
};

// The array is joined from three lists, and the middle one is shared with layout 4. Its offsets
// are absolute, so the first list must end exactly at 0x007E (the last row there is 0x0076 plus 8
// bytes) and the third must begin at 0x009C (0x009A plus 2). The shared list carries no directory
// or end row, because those belong only at the two ends of the joined array. Eleven more pairs
// follow it, 0x009C + 110 = 0x010A, and then fifteen signed calibration rows up to 0x0182.
constinit auto Rows_Canon_0x4001_3 = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x4001-3-Directory"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = 0x0002, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x000A, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0012, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x001A, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0022, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x002A, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0032, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0034, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0036, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x003E, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0046, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x004E, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0056, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x005E, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0066, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x006E, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0076, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
}, kCanonAsShotAutoMeasuredRows, {
    {.Tag = 0x009C, .sName = "WB_RGGBLevelsDaylight", .sKey = "WB_RGGB Levels Daylight", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00A4, .sName = "ColorTempDaylight"},
    {.Tag = 0x00A6, .sName = "WB_RGGBLevelsShade", .sKey = "WB_RGGB Levels Shade", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00AE, .sName = "ColorTempShade"},
    {.Tag = 0x00B0, .sName = "WB_RGGBLevelsCloudy", .sKey = "WB_RGGB Levels Cloudy", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00B8, .sName = "ColorTempCloudy"},
    {.Tag = 0x00BA, .sName = "WB_RGGBLevelsTungsten", .sKey = "WB_RGGB Levels Tungsten", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00C2, .sName = "ColorTempTungsten"},
    {.Tag = 0x00C4, .sName = "WB_RGGBLevelsFluorescent", .sKey = "WB_RGGB Levels Fluorescent", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00CC, .sName = "ColorTempFluorescent"},
    {.Tag = 0x00CE, .sName = "WB_RGGBLevelsKelvin", .sKey = "WB_RGGB Levels Kelvin", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00D6, .sName = "ColorTempKelvin"},
    {.Tag = 0x00D8, .sName = "WB_RGGBLevelsFlash", .sKey = "WB_RGGB Levels Flash", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00E0, .sName = "ColorTempFlash"},
    {.Tag = 0x00E2, .sName = "WB_RGGBLevelsPC1", .sKey = "WB_RGGB Levels PC1", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00EA, .sName = "ColorTempPC1", .sKey = "Color Temp PC1"},
    {.Tag = 0x00EC, .sName = "WB_RGGBLevelsPC2", .sKey = "WB_RGGB Levels PC2", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00F4, .sName = "ColorTempPC2", .sKey = "Color Temp PC2"},
    {.Tag = 0x00F6, .sName = "WB_RGGBLevelsPC3", .sKey = "WB_RGGB Levels PC3", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00FE, .sName = "ColorTempPC3", .sKey = "Color Temp PC3"},
    {.Tag = 0x0100, .sName = "WB_RGGBLevelsCustom", .sKey = "WB_RGGB Levels Custom", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0108, .sName = "ColorTempCustom"},
    {.Tag = 0x010A, .sName = "CameraColorCalibration01", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0112, .sName = "CameraColorCalibration02", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x011A, .sName = "CameraColorCalibration03", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0122, .sName = "CameraColorCalibration04", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x012A, .sName = "CameraColorCalibration05", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0132, .sName = "CameraColorCalibration06", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x013A, .sName = "CameraColorCalibration07", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0142, .sName = "CameraColorCalibration08", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x014A, .sName = "CameraColorCalibration09", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0152, .sName = "CameraColorCalibration10", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x015A, .sName = "CameraColorCalibration11", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0162, .sName = "CameraColorCalibration12", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x016A, .sName = "CameraColorCalibration13", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0172, .sName = "CameraColorCalibration14", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x017A, .sName = "CameraColorCalibration15", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0182, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Agrees with layout 3 in its offsets up to 0x009C, though most of the leading blocks are signed
// here and the word at 0x0000 is named as a version. After the shared rows an unused pair comes
// first, which moves daylight from 0x009C to 0x00A6 and each preset up to flash 10 bytes further
// on. The same offset therefore means different things: 0x00E2 is flash here but PC1 in layout 3.
// Eighteen pairs follow the shared rows, 0x009C + 180 = 0x0150, and then fifteen signed 8-byte
// blocks up to 0x01C8.
constinit auto Rows_Canon_0x4001_4 = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x4001-4-Directory"},
    {.Tag = 0x0000, .sName = "ColorDataVersion"},
    {.Tag = 0x0002, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x000A, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0012, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x001A, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0022, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x002A, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0032, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0034, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0036, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x003E, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0046, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x004E, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0056, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x005E, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0066, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x006E, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0076, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
}, kCanonAsShotAutoMeasuredRows, {
    {.Tag = 0x009C, .sName = "WB_RGGBLevelsUnused", .sKey = "WB_RGGB Levels Unused", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00A4, .sName = "ColorTempUnused"},
    {.Tag = 0x00A6, .sName = "WB_RGGBLevelsDaylight", .sKey = "WB_RGGB Levels Daylight", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00AE, .sName = "ColorTempDaylight"},
    {.Tag = 0x00B0, .sName = "WB_RGGBLevelsShade", .sKey = "WB_RGGB Levels Shade", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00B8, .sName = "ColorTempShade"},
    {.Tag = 0x00BA, .sName = "WB_RGGBLevelsCloudy", .sKey = "WB_RGGB Levels Cloudy", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00C2, .sName = "ColorTempCloudy"},
    {.Tag = 0x00C4, .sName = "WB_RGGBLevelsTungsten", .sKey = "WB_RGGB Levels Tungsten", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00CC, .sName = "ColorTempTungsten"},
    {.Tag = 0x00CE, .sName = "WB_RGGBLevelsFluorescent", .sKey = "WB_RGGB Levels Fluorescent", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00D6, .sName = "ColorTempFluorescent"},
    {.Tag = 0x00D8, .sName = "WB_RGGBLevelsKelvin", .sKey = "WB_RGGB Levels Kelvin", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00E0, .sName = "ColorTempKelvin"},
    {.Tag = 0x00E2, .sName = "WB_RGGBLevelsFlash", .sKey = "WB_RGGB Levels Flash", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00EA, .sName = "ColorTempFlash"},
    {.Tag = 0x00EC, .sName = "WB_RGGBLevelsUnknown2", .sKey = "WB_RGGB Levels Unknown 2", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00F4, .sName = "ColorTempUnknown2", .sKey = "Color Temp Unknown 2"},
    {.Tag = 0x00F6, .sName = "WB_RGGBLevelsUnknown3", .sKey = "WB_RGGB Levels Unknown 3", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x00FE, .sName = "ColorTempUnknown3", .sKey = "Color Temp Unknown 3"},
    {.Tag = 0x0100, .sName = "WB_RGGBLevelsUnknown4", .sKey = "WB_RGGB Levels Unknown 4", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0108, .sName = "ColorTempUnknown4", .sKey = "Color Temp Unknown 4"},
    {.Tag = 0x010A, .sName = "WB_RGGBLevelsUnknown5", .sKey = "WB_RGGB Levels Unknown 5", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0112, .sName = "ColorTempUnknown5", .sKey = "Color Temp Unknown 5"},
    {.Tag = 0x0114, .sName = "WB_RGGBLevelsUnknown6", .sKey = "WB_RGGB Levels Unknown 6", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x011C, .sName = "ColorTempUnknown6", .sKey = "Color Temp Unknown 6"},
    {.Tag = 0x011E, .sName = "WB_RGGBLevelsUnknown7", .sKey = "WB_RGGB Levels Unknown 7", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0126, .sName = "ColorTempUnknown7", .sKey = "Color Temp Unknown 7"},
    {.Tag = 0x0128, .sName = "WB_RGGBLevelsUnknown8", .sKey = "WB_RGGB Levels Unknown 8", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0130, .sName = "ColorTempUnknown8", .sKey = "Color Temp Unknown 8"},
    {.Tag = 0x0132, .sName = "WB_RGGBLevelsUnknown9", .sKey = "WB_RGGB Levels Unknown 9", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x013A, .sName = "ColorTempUnknown9", .sKey = "Color Temp Unknown 9"},
    {.Tag = 0x013C, .sName = "WB_RGGBLevelsUnknown10", .sKey = "WB_RGGB Levels Unknown 10", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0144, .sName = "ColorTempUnknown10", .sKey = "Color Temp Unknown 10"},
    {.Tag = 0x0146, .sName = "WB_RGGBLevelsUnknown11", .sKey = "WB_RGGB Levels Unknown 11", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x014E, .sName = "ColorTempUnknown11", .sKey = "Color Temp Unknown 11"},
    {.Tag = 0x0150, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0158, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0160, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0168, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0170, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0178, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0180, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0188, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0190, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x0198, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x01A0, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x01A8, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x01B0, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x01B8, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x01C0, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftSShort},
    {.Tag = 0x01C8, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// The fallback claims as little as possible about a record of unfamiliar length: one unnamed value
// at offset 0x0000, with neither a size nor a type of its own. Naming white-balance rows here
// would put labels on bytes whose meaning depends on a layout that has not been recognised.
constinit tTagRow Rows_Canon_0x4001_x[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4001-x-Directory"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

} // namespace

// The row arrays are constinit but not const, so their values cannot be read while a constant is
// being computed. MakeTagTable can therefore only refer to the rows and cannot copy them, which
// means that an array has to live as long as its table; static storage gives it that. Constant
// initialisation also makes the table ready before any dynamic initialiser in the program runs,
// whatever the link order. The tables stand outside the unnamed namespace because the header
// declares them extern, whereas the arrays stay private to this unit.
constinit tTagTable TagTable_Canon_0x4001_1 =
    MakeTagTable("Canon-0x4001-1", Rows_Canon_0x4001_1);
// The named rows reach only the start of the record. A record of 653 words has 1306 bytes, while
// the last offset named in this layout is 0x01C0, which is 448.
constinit tTagTable TagTable_Canon_0x4001_2 =
    MakeTagTable("Canon-0x4001-2", Rows_Canon_0x4001_2);
// The rows come from JoinRows, so their type is deduced and not a plain array of tTagRow. The
// joined result is kept in a named object of static storage because the table refers to it; a
// JoinRows call written directly as the argument here would leave the table pointing at a
// temporary.
constinit tTagTable TagTable_Canon_0x4001_3 =
    MakeTagTable("Canon-0x4001-3", Rows_Canon_0x4001_3);
// One table serves three record lengths. Its last named offset, 0x01C8 or 456, lies well inside
// the shortest of them, 674 words or 1348 bytes, so each named row falls within the record at all
// three lengths.
constinit tTagTable TagTable_Canon_0x4001_4 =
    MakeTagTable("Canon-0x4001-4", Rows_Canon_0x4001_4);
// The binding below takes the address of this table in a constant expression. That works because
// the table has static storage, even though its contents are not constants.
constinit tTagTable TagTable_Canon_0x4001_x =
    MakeTagTable("Canon-0x4001-x", Rows_Canon_0x4001_x);

namespace {
// The other four bindings are in the header because each also gets a decoder of its own there;
// this one is used only by the automatic choice below. CanonRecord fills in "Canon" only for an
// empty label, so "Canon-x" is kept and shows in the output that the fallback was taken. ItemKeys
// is false as in the other four, so the choice of layout does not change that setting.
constexpr tRecordBinding kCanonColorBalanceX = CanonRecord({
    .Label = "Canon-x", .Table = &TagTable_Canon_0x4001_x, .ItemKeys = false});
} // namespace

// The choice rests on the length alone: the tag, the type code and the content of the record are
// not looked at. A new layout therefore needs a word count that no other layout uses, as well as
// its rows, its table, a binding and a case in the switch. Starting from the fallback binding
// keeps the pointer valid on each path, so the switch only has to name the lengths it recognises.
void DecodeCanonColorBalanceAuto(const tSubRecordCall &aCall,
                                 std::string &aResult) {
  // The layout follows the record's length in 16-bit words; an odd last byte
  // does not count.
  const tRecordBinding *binding = &kCanonColorBalanceX;
  // Raw.size() counts bytes, and the integer division gives whole words: 1164 and 1165 bytes both
  // give 582, while 1166 gives 583 and matches no case. The comparison is exact, so a record that
  // is even one word longer or shorter than a listed length is not read with the nearest layout.
  switch (aCall.Raw.size() / 2) {
  // 1164 bytes. The offsets named in layout 1 end at 0x010E, or 270, so the length identifies the
  // layout and is not the extent of its rows.
  case 582:
    binding = &kCanonColorBalance1;
    break;
  // 1306 bytes. This is the layout without a leading word, so reading it with the rows of another
  // layout would shift the as-shot levels.
  case 653:
    binding = &kCanonColorBalance2;
    break;
  // 1592 bytes, the longest of the listed lengths although layout 3 names fewer bytes than layouts
  // 2 and 4. The order of the cases does not follow the size, and it has no effect on the result.
  case 796:
    binding = &kCanonColorBalance3;
    break;
  // 1348, 1384 and 1404 bytes. The three labels share one body because the named rows have the
  // same offsets at each of these lengths. A further length belongs here only if its first 458
  // bytes are arranged in the same way; otherwise it needs a table of its own, as layout 3 shows
  // by differing from this one only after 0x009C in its offsets.
  case 674:
  case 692:
  case 702:
    binding = &kCanonColorBalance4;
    break;
  // Other lengths, including an empty record with its count of 0, keep the fallback binding set
  // above. The record is still passed on to DecodeRecord, so an unfamiliar length is not treated
  // as an error here.
  default:
    break;
  }
  // The binding is chosen at run time, so it goes in as an argument; the header's DecodeRecordAs
  // takes it as a template argument instead, which requires a constant. The call and the result
  // string are handed on unchanged.
  DecodeRecord(*binding, aCall, aResult);
}
