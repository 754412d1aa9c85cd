/*
 * Describes the Minolta makernote directory and three arrays of camera settings as tag tables.
 * Reading starts with the directory table: most entries are turned into text by a value list, a
 * format or a value routine, while the settings entries carry a decoder that takes the block
 * apart. The three settings tables name the items of such blocks, one row per item number. The
 * same setting is coded differently from table to table, so a value list can't be carried over
 * without checking its codes. The routines come from the Minolta and Sony headers and the shared
 * value routines.
 */
#include "makers/mMinolta.h"

#include "core/e_tag_blocks.h"
#include "makers/mMinoltaFunct.h"
#include "makers/mSony.h"
#include "reader/e_valprocs.h"

// Minolta-8 is the makernote directory, in tag order; where a tag has two
// rows the one with a model filter comes first. The settings tables are keyed
// by item number in the settings array and open with no pseudo row.

namespace {

// Tags 0x0101, 0x0113 and 0x0114 have two rows, the first limited to the DSLR-A100; for 0x0114
// that choice also picks the decoder, Sony's or the 5D's. Tags 0x0001 and 0x0003 share one
// decoder. The white balance lists of 0x010e and 0x0115 differ: 64 is Fluorescent in the first,
// but 0x0040, the same number, is Tungsten in the second. Keys may be decimal, hex or, for 0x0204,
// a whole fraction such as "0/100". "|" ends a list entry, so lens labels that name several lenses
// use "or" and ";" instead. A colour temperature of 0 shows "disabled", 5500 shows "5500K".
constinit tTagRow Rows_Minolta_8[] = {
    {.Tag = TagDirectory, .sName = "Minolta-8-Directory", .sKey = "Minolta-8 Directory", .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Version", .TypeCode = ftAscii},
    {.Tag = 0x0001, .sName = "CameraSettings", .TypeCode = ftLong, .SubDecodeProc = DecodeMinoltaCameraSettings},
    {.Tag = 0x0003, .sName = "CameraSettings", .TypeCode = ftLong, .SubDecodeProc = DecodeMinoltaCameraSettings},
    {.Tag = 0x0004, .sName = "CameraSettings 7D", .TypeCode = ftShort, .SubDecodeProc = DecodeMinoltaCameraSettings7D},
    {.Tag = 0x0010, .sName = "Unknown"},
    {.Tag = 0x0018, .sName = "ImageStabilization", .TypeCode = ftByte},
    {.Tag = 0x0020, .sName = "Unknown"},
    {.Tag = 0x0040, .sName = "PictureSize"},
    {.Tag = 0x0081, .sName = "Thumbnail"},
    {.Tag = 0x0088, .sName = "PreviewImageOffset", .TransProc = TranslateBinaryData},
    {.Tag = 0x0089, .sName = "PreviewImageLength", .TransProc = TranslateBinaryData},
    {.Tag = 0x0100, .sName = "SceneMode", .sTrans = kMinoltaSceneModeList},
    {.Tag = 0x0101, .sName = "ColorMode", .sModelList = "DSLR-A100|",
     .sTrans = kMinoltaColorModeList},
    {.Tag = 0x0101, .sName = "ColorMode",
     .sTrans = "0:Natural Color|"
               "1:Black&White|"
               "2:Vivid Color|"
               "3:Solarization|"
               "4:Adobe RGB|"
               "5:Sepia|"
               "9:Natural|"
               "10: ???|"
               "12:Portrait|"
               "13:sRGB Natural|"
               "14:sRGB Natural+|"
               "15:Landscape|"
               "16:Evening scene|"
               "17:Night scene|"
               "18:Night scene|"},
    {.Tag = 0x0102, .sName = "ImageQuality", .sTrans = "0:Raw|1:Uncompressed|2:Fine (1/2)|3:Normal (1/3)|4:Economy (1/4)|5:Extra Fine (1/1)|"},
    {.Tag = 0x0103, .sName = "ImageSize", .sTrans = "0: ???|1:1600x1200|2:1280x960?|3:640x480|5:2560x1920|6:2272x1704|7:2048x1536|13: ??? 3264x2448|255: ??? 3264x2448|"},
    {.Tag = 0x0104, .sName = "ExposureCompensation", .sFormat = "%0.0f|#0.2f EV", .TransProc = TranslateFormula},
    {.Tag = 0x0105, .sName = "Teleconverter", .sTrans = "0x0000:None|0x0048:Minolta AF 2x APO (D)|0x0050:Minolta AF 2x APO II|0x0088:Minolta AF 1.4x APO (D)|0x0090:Minolta AF 1.4x APO II|"},
    {.Tag = 0x0106, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000|"},
    {.Tag = 0x0107, .sName = "ImageStabilization", .sTrans = "0: ? Off|1:Off|5:On|"},
    {.Tag = 0x0108, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0109, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000|"},
    {.Tag = 0x010a, .sName = "ZoneMatching", .sTrans = "0:ISO Setting|1:High Key|2:Low Key|"},
    {.Tag = 0x010b, .sName = "ColorTemperature", .sFormat = "%0.0f|if 0 then disabled else #0.0fK |", .TransProc = TranslateFormula},
    {.Tag = 0x010c, .sName = "LensID",
     .sTrans = "1:AF80-200mm F2.8G|"
               "2:AF28-70mm F2.8G|"
               "6:AF24-85mm F3.5-4.5|"
               "7:AF100-400mm F4.5-6.7(D)|"
               "11:AF300mm F4G|"
               "12:AF100mm F2.8 Soft|"
               "15:AF400mm F4.5G|"
               "16:AF17-35mm F3.5G|"
               "19:AF35mm/1.4|"
               "20:STF135mm F2.8[T4.5]|"
               "23:AF200mm F4G Macro|"
               "24:AF24-105mm F3.5-4.5(D) or SIGMA 18-50mm F2.8|"
               "25:AF100-300mm F4.5-5.6(D)|"
               "27:AF85mm F1.4G|"
               "28:AF100mm F2.8 Macro(D)|"
               "29:AF75-300mm F4.5-5.6(D)|"
               "30:AF28-80mm F3.5-5.6(D)|"
               "31:AF50mm F2.8 Macro(D) or AF50mm F3.5 Macro|"
               "32:AF100-400mm F4.5-6.7(D) x1.5|"
               "33:AF70-200mm F2.8G SSM|"
               "35:AF85mm F1.4G(D) Limited|"
               "38:AF17-35mm F2.8-4(D)|"
               "39:AF28-75mm F2.8(D)|"
               "40:AF DT 18-70mm F3.5-5.6(D)|"
               "41: ???|"
               "42: ???|"
               "128:TAMRON 18-200; 28-300 or 80-300mm F3.5-6.3|"
               "25501:AF50mm F1.7|"
               "25521:TOKINA 19-35mm F3.5-4.5 or TOKINA 28-70mm F2.8 AT-X|"
               "25541:AF35-105mm F3.5-4.5|"
               "25551:AF70-210mm F4 Macro or SIGMA 70-210mm F4-5.6 APO|"
               "25581:AF24-50mm F4|"
               "25611:SIGMA 70-300mm F4-5.6 or SIGMA 300mm F4 APO Macro|"
               "25621:AF50mm F1.4 NEW|"
               "25631:AF300mm F2.8G|"
               "25641:AF50mm F2.8 Macro|"
               "25661:AF24mm F2.8|"
               "25721:AF500mm F8 Reflex|"
               "25781:AF16mm F2.8 Fisheye or SIGMA 8mm F4 Fisheye|"
               "25791:AF20mm F2.8|"
               "25811:AF100mm F2.8 Macro(D); TAMRON 90mm F2.8 Macro or SIGMA 180mm F5.6 Macro|"
               "25858:TAMRON 24-135mm F3.5-5.6|"
               "25891:TOKINA 80-200mm F2.8|"
               "25921:AF85mm F1.4G(D)|"
               "25931:AF200mm F2.8G|"
               "25961:AF28mm F2|"
               "25981:AF100mm F2|"
               "26061:AF100-300mm F4.5-5.6(D)|"
               "26081:AF300mm F2.8G|"
               "26121:AF200mm F2.8G(D)|"
               "26131:AF50mm F1.7|"
               "26241:AF35-80mm F4-5.6|"
               "45741:AF200mm F2.8G x2 or TOKINA 300mm F2.8 x2|"},
    {.Tag = 0x010d, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x00000000|1: ? Sometimes 0x00000001|"},
    {.Tag = 0x010e, .sName = "WhiteBalance", .sTrans = "0:Auto|16:Daylight|32:Cloudy|48:Shade|64:Fluorescent|80: ???|96: ???|97: ???|112: ???|113: ???|65535:Tungsten|"},
    {.Tag = 0x0110, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0111, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000|"},
    {.Tag = 0x0112, .sName = "Unknown", .sTrans = "0: ? Always 0x00000000|"},
    {.Tag = 0x0113, .sName = "ImageStabilization", .sModelList = "DSLR-A100|", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x0113, .sName = "Unknown", .sTrans = "0: ???|3: ???|"},
    {.Tag = 0x0114, .sName = "CameraSettingsSonyA100", .sModelList = "DSLR-A100|", .SubDecodeProc = DecodeSonyA100CameraSettings},
    {.Tag = 0x0114, .sName = "CameraSettingsMaxxum5D", .TypeCode = ftShort, .SubDecodeProc = DecodeMinoltaCameraSettings5D},
    {.Tag = 0x0115, .sName = "WhiteBalance",
     .sTrans = "0x0000:Auto|"
               "0x0001:Color Temperature Specifying|"
               "0x0010:Daylight|"
               "0x0020:Cloudy|"
               "0x0030:Shade|"
               "0x0040:Tungsten|"
               "0x0050:Flash|"
               "0x0060:Fluorescent|"
               "0x0070:Custom|"},
    {.Tag = 0x0200, .sName = "Unknown"},
    {.Tag = 0x0201, .sName = "Quality", .sTrans = "0:Raw*|1:Economy (1/8)|2:Normal (1/4)|3:Fine (1/2)|4:Uncompressed|17: ???|"},
    {.Tag = 0x0202, .sName = "MacroMode", .sTrans = "0:Normal|1:Macro|2:View|"},
    {.Tag = 0x0203, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0204, .sName = "DigitalZoom", .sTrans = "0/100:No zoom|0/16777216: ???|0/33488896: ???|34306/33488896: ???|"},
    {.Tag = 0x020e, .sName = "Unknown", .sTrans = "0: ???|2: ???|"},
    {.Tag = 0x020f, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0210, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0211, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0212, .sName = "Unknown", .sTrans = "0: ???|2: ???|"},
    {.Tag = 0x0213, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0214, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0215, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0216, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0217, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0218, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0219, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x021a, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x021b, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x021c, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x021d, .sName = "ManualWB", .sTrans = "0:Off|"},
    {.Tag = 0x021e, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x021f, .sName = "Unknown", .sTrans = "0: ???|2: ???|3: ???|"},
    {.Tag = 0x0220, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0221, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0222, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0224, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x0e00, .sName = "PrintIMData"},
    {.Tag = 0x0f00, .sName = "camera settings"},
    {.Tag = 0x0f01, .sName = "Unknown"},
    {.Tag = 0x0f02, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Items run from 0x0000 to 0x0046, with generated rows filling two unknown stretches. The formulas
// undo stored offsets: exposure compensation is value/3 - 2, so 6 is 0 EV and 9 is 1 EV; flash
// compensation is (value - 6)/3, so 9 is 1.0; brightness is value/8 - 6, so 56 is 1.0. White
// balance has two sets of codes: small ones from 0 to 12, and large ones equal to n x 16777216 +
// 8388608 for n from 0 to 9. Both must stay, as they don't run parallel: small 5 is Custom, but n
// = 5, stored as 92274688, is Fluorescent.
constinit auto Rows_Minolta_0x0001 = JoinRows({
    {.Tag = 0x0000, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0001, .sName = "ExposureMode", .sTrans = "0:Program|1:Aperture Priority|2:Shutter Priority|3:Manual|"},
    {.Tag = 0x0002, .sName = "FlashMode", .sTrans = "0:Fill flash|1:Red-eye reduction|2:Rear flash sync|3:Wireless|4: ???|5: ???|6: ???|"},
    {.Tag = 0x0003, .sName = "WhiteBalance",
     .sTrans = "0:Auto|"
               "1:Daylight|"
               "2:Cloudy|"
               "3:Tungsten|"
               "5:Custom|"
               "7:Fluorescent|"
               "8:Fluorescent 2|"
               "11:Custom 2|"
               "12:Custom 3|"
               "8388608:Auto|"
               "25165824:Daylight|"
               "41943040:Cloudy|"
               "58720256:Tungsten|"
               "75497472:Flash|"
               "92274688:Fluorescent|"
               "109051904:Shade|"
               "125829120:Custom1|"
               "142606336:Custom2|"
               "159383552:Custom3|"},
    {.Tag = 0x0004, .sName = "MinoltaImageSize", .sTrans = "0:Full|1:1600x1200|2:1280x960|3:640x480|6:2080x1560|7:2560x1920|8:3264x2176|"},
    {.Tag = 0x0005, .sName = "Quality", .sTrans = "0:Raw|1:Super Fine|2:Fine|3:Standard|4:Economy|5:Extra fine|"},
    {.Tag = 0x0006, .sName = "DriveMode", .sTrans = "0:Single|1:Continuous|2:Self-timer|4:Bracketing|5:Interval|6:UHS continuous|7:HS continuous|"},
    {.Tag = 0x0007, .sName = "MeteringMode", .sTrans = "0:Multi-segment|1:Center weighted|2:Spot|"},
    {.Tag = 0x0008, .sName = "ISO", .TransProc = TranslateMinoltaIso},
    {.Tag = 0x0009, .sName = "ShutterSpeed", .TransProc = TranslateMinoltaShutterSpeed},
    {.Tag = 0x000a, .sName = "ApertureFnumber", .TransProc = TranslateMinoltaFNumber},
    {.Tag = 0x000b, .sName = "MacroMode", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x000c, .sName = "DigitalZoom", .sTrans = "0:Off|1:Electronic magnification|2:2x|"},
    {.Tag = 0x000d, .sName = "ExposureCompensation", .sFormat = "(%0.0f/3)-2|#0.2f EV", .TransProc = TranslateFormula},
    {.Tag = 0x000e, .sName = "BracketStep", .sTrans = "0:1/3 EV|1:2/3 EV|2:1 EV|"},
    {.Tag = 0x000f, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0010, .sName = "IntervalLength"},
    {.Tag = 0x0011, .sName = "IntervalNumber"},
    {.Tag = 0x0012, .sName = "FocalLength", .sFormat = "%s mm", .TransProc = TranslateFixed8},
    {.Tag = 0x0013, .sName = "FocusDistance", .sFormat = "%s m", .TransProc = TranslateThousandths},
    {.Tag = 0x0014, .sName = "FlashFired", .sTrans = "0:No|1:Yes|"},
    {.Tag = 0x0015, .sName = "Date", .TransProc = TranslateDateCode},
    {.Tag = 0x0016, .sName = "Time", .sFormat = "hhhhmmss", .TransProc = TranslateTimeCode},
    {.Tag = 0x0017, .sName = "MaxAperture", .TransProc = TranslateMinoltaFNumber},
    {.Tag = 0x0018, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0019, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x001a, .sName = "FileNumberMemory", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x001b, .sName = "LastFileNumber"},
    {.Tag = 0x001c, .sName = "ColorBalanceRed", .TransProc = TranslateFixed8},
    {.Tag = 0x001d, .sName = "ColorBalanceGreen", .TransProc = TranslateFixed8},
    {.Tag = 0x001e, .sName = "ColorBalanceBlue", .TransProc = TranslateFixed8},
    {.Tag = 0x001f, .sName = "Saturation"},
    {.Tag = 0x0020, .sName = "Contrast"},
    {.Tag = 0x0021, .sName = "Sharpness", .sTrans = "0:Hard|1:Normal|2:Soft|"},
    {.Tag = 0x0022, .sName = "SubjectProgram", .sTrans = "0:None|1:Portrait|2:Text|3:Night portrait|4:Sunset|5:Sports action|"},
    {.Tag = 0x0023, .sName = "FlashExposureCompensation", .sFormat = "(%0.0f-6)/3|#0.1f", .TransProc = TranslateFormula},
    {.Tag = 0x0024, .sName = "ISOSetting", .sTrans = "0:100|1:200|2:400|3:800|4:auto|5:64|"},
    {.Tag = 0x0025, .sName = "Model", .sTrans = "0:DiMAGE 7 or X31|1:DiMAGE 5|2:DiMAGE S304|3:DiMAGE S404|4:DiMAGE 7i|5:DiMAGE 7Hi|6:DiMAGE A1|7:DiMAGE A2 or S414|"},
    {.Tag = 0x0026, .sName = "IntervalMode", .sTrans = "0:Still Image|1:Time-lapse Movie|"},
    {.Tag = 0x0027, .sName = "FolderName", .sTrans = "0:Standard Form|1:Data Form|"},
    {.Tag = 0x0028, .sName = "ColorMode", .sTrans = "0:Natural color|1:Black&white|2:Vivid color|3:Solarization|4:Adobe RGB|"},
    {.Tag = 0x0029, .sName = "ColorFilter", .sTrans = "0: ???|3: ???|5: ???|6: ???|8000: ???|"},
    {.Tag = 0x002a, .sName = "BWFilter", .sTrans = "0: ???|8: ???|"},
    {.Tag = 0x002b, .sName = "InternalFlash", .sTrans = "0:No|1:Fired|"},
    {.Tag = 0x002c, .sName = "Brightness", .sFormat = "(%0.0f/8)-6|#0.1f", .TransProc = TranslateFormula},
    {.Tag = 0x002d, .sName = "SpotFocusPointX"},
    {.Tag = 0x002e, .sName = "SpotFocusPointY"},
    {.Tag = 0x002f, .sName = "WideFocusZone",
     .sTrans = "0:No zone|"
               "1:Center zone (horizontal orientation)|"
               "2:Center zone (vertical orientation)|"
               "3:Left zone|"
               "4:Right zone|"
               "5: ???|"
               "6: ???|"
               "7: ???|"
               "8: ???|"
               "9: ???|"},
    {.Tag = 0x0030, .sName = "FocusMode", .sTrans = "0:Auto Focus|1:Manual Focus|"},
    {.Tag = 0x0031, .sName = "FocusArea", .sTrans = "0:Wide Focus (normal)|1:Spot Focus|"},
    {.Tag = 0x0032, .sName = "DECPosition", .sTrans = "0:Exposure|1:Contrast|2:Saturation|3:Filter|"},
    {.Tag = 0x0033, .sName = "ColorProfile", .sTrans = "0:Not Embedded|1:Embedded|"},
    {.Tag = 0x0034, .sName = "DataImprint", .sTrans = "0:None|1:YYYY/MM/DD|2:MM/DD/HH:MM|3:Text|4:Text + ID#|"},
    {.Tag = 0x0035, .sName = "Unknown", .sTrans = "1: ???|2: ???|"},
}, kUnknownRows<0x0036, 0x003e>, {
    {.Tag = 0x003f, .sName = "FlashMetering", .sTrans = "0:ADI (Advanced Distance Integration|1:Pre-flash TTl|2:Manual flash control|"},
}, kUnknownRows<0x0040, 0x0043>, {
    {.Tag = 0x0044, .sName = "Unknown", .sTrans = "8000: ??? Always|"},
    {.Tag = 0x0045, .sName = "Unknown", .sTrans = "8: ???|16: ???|"},
    {.Tag = 0x0046, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Five settings from -2 to +2, stored as 8 to 12.
constexpr char kMinoltaFiveStepList[] =
    "8:-2|9:-1|10:Normal|11:+1|12:+2|";

// Each item from 0x0000 to 0x008e has a row, so item numbers can be checked against the sequence.
// Exposure time and F-number appear twice and in opposite order: time then F-number at 0x002b and
// 0x002c, F-number then time at 0x0047 and 0x0048. Exposure compensation is stored in 24ths, so 12
// gives 0.5. Rows whose lists hold negative keys are typed ftSShort; read as unsigned, -128 would
// come out as 65408 and match no key. Sharpness, contrast, saturation and hue share one list, in
// which 10 is Normal, so an edit there reaches all four and three rows of the next table.
constinit tTagRow Rows_Minolta_0x0004[] = {
    {.Tag = 0x0000, .sName = "ExposureMode", .sTrans = "0:Program|1:Aperture Priority|2:Shutter Priority|3:Manual|4:Auto|5:Program-shift A|6:Program-shift S|"},
    {.Tag = 0x0001, .sName = "Unknown", .sTrans = "0: ???|1: ???|3: ???|4: ???|5: ???|"},
    {.Tag = 0x0002, .sName = "ImageSize", .sTrans = "0:Large 3008x2000|1:Medium 2256x1496|2:Small 1504x1000|"},
    {.Tag = 0x0003, .sName = "Unknown", .sTrans = "0:RAW?|16:Extra Fine|32:Fine|34:RAW Fine?|48:Standard|"},
    {.Tag = 0x0004, .sName = "WhiteBalance", .sTrans = "0:Auto|1:Daylight|2:Shade|3:Cloudy|4:Tungsten|5:Fluorescent|256:color Temperature Setting|512: ???|"},
    {.Tag = 0x0005, .sName = "Unknown", .sTrans = "320: ??? always|"},
    {.Tag = 0x0006, .sName = "Unknown", .sTrans = "256: ??? always|"},
    {.Tag = 0x0007, .sName = "Unknown", .sTrans = "554: ??? always|"},
    {.Tag = 0x0008, .sName = "Unknown", .sTrans = "412: ??? always|"},
    {.Tag = 0x0009, .sName = "Unknown", .sTrans = "256: ??? always|"},
    {.Tag = 0x000a, .sName = "Unknown", .sTrans = "420: ??? always|"},
    {.Tag = 0x000b, .sName = "Unknown", .sTrans = "412: ??? always|"},
    {.Tag = 0x000c, .sName = "Unknown", .sTrans = "256: ??? always|"},
    {.Tag = 0x000d, .sName = "Unknown", .sTrans = "420: ??? always|"},
    {.Tag = 0x000e, .sName = "FocusMode", .sTrans = "0:Single-shot AF|1:Continuous AF|3:Automatic AF|4:Manual|"},
    {.Tag = 0x000f, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0010, .sName = "AFPoints", .sTrans = "0: ???|1: ???|4: ???|"},
    {.Tag = 0x0011, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0012, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0013, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0014, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0015, .sName = "Flash", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x0016, .sName = "FlashMode", .sTrans = "0:Normal|1:Red Eye Reduction|2:2nd curtain|"},
    {.Tag = 0x0017, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0018, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0019, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x001a, .sName = "Unknown", .sTrans = "33: ??? Always|"},
    {.Tag = 0x001b, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x001c, .sName = "ISO", .sTrans = "0:Auto|1:100|3:200|4:400|5:800|6:1600|7:3200|"},
    {.Tag = 0x001d, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x001e, .sName = "ExposureCompensation", .sFormat = "%s/24", .TransProc = TranslateFormula},
    {.Tag = 0x001f, .sName = "Unknown", .sTrans = "33: ??? Always|"},
    {.Tag = 0x0020, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0021, .sName = "Unknown", .sTrans = "33: ??? Always|"},
    {.Tag = 0x0022, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0023, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0024, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0025, .sName = "ColorMode", .sTrans = "0:sRGB Natural|1:sRGB Natural+|4:Adobe RGB|"},
    {.Tag = 0x0026, .sName = "Sharpness", .sTrans = kMinoltaFiveStepList},
    {.Tag = 0x0027, .sName = "Contrast", .sTrans = kMinoltaFiveStepList},
    {.Tag = 0x0028, .sName = "Saturation", .sTrans = kMinoltaFiveStepList},
    {.Tag = 0x0029, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x002a, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x002b, .sName = "ExposureTime", .TransProc = TranslateMinoltaExposureTime},
    {.Tag = 0x002c, .sName = "FNumber", .TransProc = TranslateMinoltaFNumber},
    {.Tag = 0x002d, .sName = "FreeMemoryCardImages"},
    {.Tag = 0x002e, .sName = "Unknown", .sTrans = "112: ??? Always|"},
    {.Tag = 0x002f, .sName = "Unknown", .sTrans = "48: ??? Always|"},
    {.Tag = 0x0030, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0031, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0032, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0033, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0034, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0035, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0036, .sName = "Unknown", .sTrans = "2: ??? Always|"},
    {.Tag = 0x0037, .sName = "Unknown", .sTrans = "2: ??? Always|"},
    {.Tag = 0x0038, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0039, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x003a, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x003b, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x003c, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x003d, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x003e, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x003f, .sName = "WBColorTemperature", .sTrans = "0: ??? 2500K|1: ??? 2600K|176: ???|"},
    {.Tag = 0x0040, .sName = "Hue", .sTrans = kMinoltaFiveStepList},
    {.Tag = 0x0041, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0042, .sName = "Unknown", .TypeCode = ftSShort, .sTrans = "-128: ???|-12: ???|12: ???|"},
    {.Tag = 0x0043, .sName = "Unknown", .TypeCode = ftSShort, .sTrans = "-128: ???|-24: ???|12: ???|"},
    {.Tag = 0x0044, .sName = "Unknown", .TypeCode = ftSShort, .sTrans = "-128: ???|-24: ???|24: ???|"},
    {.Tag = 0x0045, .sName = "Unknown", .TypeCode = ftSShort, .sTrans = "-128: ???|24: ???|"},
    {.Tag = 0x0046, .sName = "Rotation", .sTrans = "72:Horizontal (normal)|76:Rotate 90 CW|82:Rotate 270 CW|"},
    {.Tag = 0x0047, .sName = "FNumber", .TransProc = TranslateMinoltaFNumber},
    {.Tag = 0x0048, .sName = "ExposureTime", .TransProc = TranslateMinoltaExposureTime},
    {.Tag = 0x0049, .sName = "Unknown", .TypeCode = ftSShort, .sTrans = "-128: ???|0: ???|16: ???|48: ???|"},
    {.Tag = 0x004a, .sName = "FreeMemoryCardImages"},
    {.Tag = 0x004b, .sName = "Unknown", .sTrans = "0: ???|1: ???|3: ???|4: ???|5: ???|"},
    {.Tag = 0x004c, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x004d, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x004e, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x004f, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0050, .sName = "Unknown", .sTrans = "78: ??? Always|"},
    {.Tag = 0x0051, .sName = "Unknown", .TypeCode = ftSShort, .sTrans = "12: ???|128: ???|244: ???|-128: ???|"},
    {.Tag = 0x0052, .sName = "Unknown", .TypeCode = ftSShort, .sTrans = "-128: ???|-24: ???|12: ???|128: ???|"},
    {.Tag = 0x0053, .sName = "Unknown", .TypeCode = ftSShort, .sTrans = "-128: ???|24: ???|128: ???|232: ???|"},
    {.Tag = 0x0054, .sName = "Unknown", .TypeCode = ftSShort, .sTrans = "-128: ???|24: ???|128: ???|"},
    {.Tag = 0x0055, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0056, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0057, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x0058, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0059, .sName = "Unknown", .sTrans = "8: ??? Always|"},
    {.Tag = 0x005a, .sName = "Unknown", .sTrans = "2: ???|5: ???|"},
    {.Tag = 0x005b, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x005c, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x005d, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x005e, .sName = "ImageNumber"},
    {.Tag = 0x005f, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0060, .sName = "NoiseReduction", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x0061, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0062, .sName = "ImageNumber2", .sTrans = "1: ??? Always|"},
    {.Tag = 0x0063, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0064, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x0065, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0066, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0067, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x0068, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0069, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x006a, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x006b, .sName = "Unknown", .sTrans = "3: ??? Always|"},
    {.Tag = 0x006c, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x006d, .sName = "AntiShake", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x006e, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x006f, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0070, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0071, .sName = "ZoneChange", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x0072, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0073, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0074, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0075, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0076, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0077, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0078, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0079, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x007a, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x007b, .sName = "Unknown", .sTrans = "0: ???|1: ???|3: ???|"},
    {.Tag = 0x007c, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x007d, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x007e, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x007f, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0080, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0081, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0082, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0083, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0084, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0085, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0086, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0087, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0088, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0089, .sName = "Unknown", .sTrans = "3: ???|4: ???|"},
    {.Tag = 0x008a, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x008b, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x008c, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x008d, .sName = "Unknown", .sTrans = "2: ??? Always|"},
    {.Tag = 0x008e, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Minolta_0x0114[] = {
    {.Tag = 0x0000, .sName = "Unknown", .sTrans = "2186: ??? Always|"},
    {.Tag = 0x0001, .sName = "Unknown", .sTrans = "1: ???|2: ???|"},
    {.Tag = 0x0002, .sName = "Unknown", .sTrans = "322: ???|2121: ???|"},
    {.Tag = 0x0003, .sName = "Unknown", .sTrans = "809: ??? Always|"},
    {.Tag = 0x0004, .sName = "Unknown", .sTrans = "512: ???|528: ???|"},
    {.Tag = 0x0005, .sName = "Unknown", .sTrans = "0: ???|12: ???|"},
    {.Tag = 0x0006, .sName = "Unknown", .sTrans = "803: ???|808: ???|"},
    {.Tag = 0x0007, .sName = "Unknown", .sTrans = "256: ??? Always|"},
    {.Tag = 0x0008, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0009, .sName = "Unknown", .sTrans = "16: ??? Always|"},
    {.Tag = 0x000a, .sName = "ExposureMode", .sTrans = "0:Program|1:Aperure Priority|2:Shutter Priority|3:Manual|4:Auto?|4131:Connected Copying?|"},
    {.Tag = 0x000b, .sName = "Unknown", .sTrans = "5: ??? Always|"},
    {.Tag = 0x000c, .sName = "ImageSize", .sTrans = "0:Large|1:Medium|2:Small|"},
    {.Tag = 0x000d, .sName = "Quality", .sTrans = "0:RAW|16:Fine/Extra Fine|32:Normal/Fine|34:RAW + JPEG|48:Economy/Standard|"},
    {.Tag = 0x000e, .sName = "WhiteBalance", .sTrans = "0:Auto|1:Daylight|2:Cloudy?|3:Shade?|4:Tungsten|5:Fluorescent|6:Flash|256:Kelvin|512:Manual|"},
    {.Tag = 0x000f, .sName = "Unknown", .sTrans = "406: ???|424: ???|452: ???|"},
    {.Tag = 0x0010, .sName = "Unknown", .sTrans = "0: ???|256: ???|"},
    {.Tag = 0x0011, .sName = "Unknown", .sTrans = "416: ???|419: ???|481: ???|"},
    {.Tag = 0x0012, .sName = "Unknown", .sTrans = "424: ???|452: ???|"},
    {.Tag = 0x0013, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0014, .sName = "Unknown", .sTrans = "416: ???|419: ???|"},
    {.Tag = 0x0015, .sName = "Unknown", .sTrans = "424: ???|452: ???|"},
    {.Tag = 0x0016, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0017, .sName = "Unknown", .sTrans = "416: ???|419: ???|"},
    {.Tag = 0x0018, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0019, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x001a, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x001b, .sName = "Unknown", .sTrans = "0: ???|2: ???|"},
    {.Tag = 0x001c, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x001d, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x001e, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x001f, .sName = "FlashFired", .sTrans = "0:No|1:Yes|"},
    {.Tag = 0x0020, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0021, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0022, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0023, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0024, .sName = "Unknown", .sTrans = "33: ??? Always|"},
    {.Tag = 0x0025, .sName = "MeteringMode", .sTrans = "0:Multi-segment|1:Center weighted|2:Spot|"},
    {.Tag = 0x0026, .sName = "ISOSetting", .sTrans = "0:auto|1:100|3:200|4:400|5:800|6:1600|7:3200|8:200 (Zone Matching High)|10:80,(Zone Matching Low)|"},
    {.Tag = 0x0027, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0028, .sName = "ExposureCompensation", .TypeCode = ftSShort, .sFormat = "%s/24", .TransProc = TranslateFormula},
    {.Tag = 0x0029, .sName = "Unknown", .sTrans = "33: ??? Always|"},
    {.Tag = 0x002a, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x002b, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x002c, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x002d, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x002e, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x002f, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0030, .sName = "Sharpness", .sTrans = kMinoltaFiveStepList},
    {.Tag = 0x0031, .sName = "Contrast", .sTrans = kMinoltaFiveStepList},
    {.Tag = 0x0032, .sName = "Saturation", .sTrans = kMinoltaFiveStepList},
    {.Tag = 0x0033, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0034, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0035, .sName = "ExposureTime", .TransProc = TranslateMinoltaExposureTime},
    {.Tag = 0x0036, .sName = "FNumber", .TransProc = TranslateMinoltaFNumber},
    {.Tag = 0x0037, .sName = "FreeMemoryCardImages"},
    {.Tag = 0x0038, .sName = "Unknown", .sTrans = "112: ??? Always|"},
    {.Tag = 0x0039, .sName = "Unknown", .sTrans = "48: ??? Always|"},
    {.Tag = 0x003a, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x003b, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x003c, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x003d, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x003e, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x003f, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0040, .sName = "Unknown", .sTrans = "2: ??? Always|"},
    {.Tag = 0x0041, .sName = "Unknown", .sTrans = "2: ??? Always|"},
    {.Tag = 0x0042, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0043, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0044, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0045, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0046, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0047, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0048, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0049, .sName = "ColorTemperature"},
    {.Tag = 0x004a, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x004b, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x004c, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x004d, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x004e, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x004f, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0050, .sName = "Rotation", .sTrans = "72:Horizontal (normal)|76:Rotate 90 CW|82:Rotate 270 CW|"},
    {.Tag = 0x0051, .sName = "FNumber", .TransProc = TranslateMinoltaFNumber},
    {.Tag = 0x0052, .sName = "ExposureTime", .TransProc = TranslateMinoltaExposureTime},
    {.Tag = 0x0053, .sName = "ExposureCompensation", .sFormat = "%0.0f/100-3|#0.2f EV", .TransProc = TranslateFormula},
    {.Tag = 0x0054, .sName = "FreeMemoryCardImages"},
    {.Tag = 0x0055, .sName = "Unknown", .sTrans = "5: ??? Always|"},
    {.Tag = 0x0056, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0057, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0058, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0059, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x005a, .sName = "Unknown", .sTrans = "69: ???|78: ???|"},
    {.Tag = 0x005b, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x005c, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x005d, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x005e, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x005f, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0060, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x0061, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0062, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0063, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0064, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0065, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0066, .sName = "Unknown", .sTrans = "1: ???|3: ???|"},
    {.Tag = 0x0067, .sName = "Unknown", .sTrans = "0: ???|3: ???|"},
    {.Tag = 0x0068, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0069, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x006a, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x006b, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x006c, .sName = "Unknown", .sTrans = "0: ???|4: ???|"},
    {.Tag = 0x006d, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x006e, .sName = "Unknown", .sTrans = "55: ??? Always|"},
    {.Tag = 0x006f, .sName = "Unknown", .sTrans = "9: ??? Always|"},
    {.Tag = 0x0070, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0071, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x0072, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0073, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0074, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0075, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0076, .sName = "Unknown", .sTrans = "11: ???|12: ???|"},
    {.Tag = 0x0077, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0078, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0079, .sName = "Unknown", .sTrans = "9: ??? Always|"},
    {.Tag = 0x007a, .sName = "Unknown", .sTrans = "11: ??? Always|"},
    {.Tag = 0x007b, .sName = "Unknown", .sTrans = "11: ??? Always|"},
    {.Tag = 0x007c, .sName = "Unknown", .sTrans = "11: ??? Always|"},
    {.Tag = 0x007d, .sName = "Unknown", .sTrans = "11: ??? Always|"},
    {.Tag = 0x007e, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x007f, .sName = "Unknown", .sTrans = "11: ??? Always|"},
    {.Tag = 0x0080, .sName = "Unknown", .sTrans = "11: ??? Always|"},
    {.Tag = 0x0081, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0082, .sName = "Unknown", .sTrans = "11: ??? Always|"},
    {.Tag = 0x0083, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0084, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0085, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0086, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0087, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0088, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0089, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x008a, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x008b, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x008c, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x008d, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x008e, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x008f, .sName = "Unknown", .sTrans = "10: ??? Always|"},
    {.Tag = 0x0090, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0091, .sName = "Unknown", .sTrans = "1: ???|120: ???|128: ???|136: ???|144: ???|152: ???|"},
    {.Tag = 0x0092, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0093, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0094, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0095, .sName = "Unknown", .sTrans = "0: ???|128: ???|"},
    {.Tag = 0x0096, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0097, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0098, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x0099, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x009a, .sName = "Unknown", .sTrans = "0: ???|1: ???|4: ???|5: ???|7: ???|"},
    {.Tag = 0x009b, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x009c, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x009d, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x009e, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x009f, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00a0, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00a1, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x00a2, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x00a3, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00a4, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x00a5, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00a6, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00a7, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x00a8, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x00a9, .sName = "Unknown", .sTrans = "6: ???|8: ???|"},
    {.Tag = 0x00aa, .sName = "Unknown", .sTrans = "0: ???|2: ???|"},
    {.Tag = 0x00ab, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x00ac, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x00ad, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x00ae, .sName = "ImageNumber"},
    {.Tag = 0x00af, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00b0, .sName = "NoiseReduction", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x00b1, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00b2, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x00b3, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00b4, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x00b5, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00b6, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00b7, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x00b8, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00b9, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00ba, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x00bb, .sName = "Unknown", .sTrans = "3: ??? Always|"},
    {.Tag = 0x00bc, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x00bd, .sName = "ImageStabilization", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x00be, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00bf, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00c0, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00c1, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00c2, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00c3, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00c4, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00c5, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00c6, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00c7, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00c8, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00c9, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00ca, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00cb, .sName = "Unknown", .sTrans = "0: ???|4: ???|"},
    {.Tag = 0x00cc, .sName = "Unknown", .sTrans = "0: ???|4: ???|"},
    {.Tag = 0x00cd, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00ce, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00cf, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00d0, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00d1, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00d2, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00d3, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x00d4, .sName = "Unknown", .sTrans = "0: ???|1: ???|"},
    {.Tag = 0x00d5, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00d6, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x00d7, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00d8, .sName = "Unknown", .sTrans = "0: ???|3: ???|"},
    {.Tag = 0x00d9, .sName = "Unknown", .sTrans = "0: ???|3: ???|"},
    {.Tag = 0x00da, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x00db, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x00dc, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = 0x00dd, .sName = "Unknown", .sTrans = "1: ???|2: ???|"},
    {.Tag = 0x00de, .sName = "Unknown", .sTrans = "1: ??? Always|"},
    {.Tag = 0x00df, .sName = "Unknown", .sTrans = "0: ??? Always|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// Refers to rows that are local to this file, so this object is the way to them from outside. The
// pseudo row for the directory count makes it fit a real directory, unlike the three tables below.
// As constinit data it is complete before any start-up code runs, which lets other static objects
// refer to it.
constinit tTagTable TagTable_Minolta_8 = MakeTagTable("Minolta-8", Rows_Minolta_8);
// The one table here whose rows come from JoinRows; its type is deduced, so rows can be added to a
// piece or a range without stating a count anywhere. The suffix is the directory tag 0x0001, but
// item 0x0001 inside the table is the exposure mode: the two sets of numbers have nothing in
// common.
constinit tTagTable TagTable_Minolta_0x0001 = MakeTagTable("Minolta-0x0001", Rows_Minolta_0x0001);
// Covers 143 items, 0x0000 to 0x008e. It must stay apart from the 0x0114 table, although many
// names recur, because the items sit at other numbers: ISO is 0x001c here and 0x0026 there, and
// the rotation is 0x0046 here and 0x0050 there.
constinit tTagTable TagTable_Minolta_0x0004 = MakeTagTable("Minolta-0x0004", Rows_Minolta_0x0004);
// Covers 224 items, 0x0000 to 0x00df. In the directory, tag 0x0114 leads to a different decoder
// for the DSLR-A100, so the tag number alone doesn't tell which layout a block has.
constinit tTagTable TagTable_Minolta_0x0114 = MakeTagTable("Minolta-0x0114", Rows_Minolta_0x0114);
