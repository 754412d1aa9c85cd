/*
 * Supplies the tables that turn Olympus-style makernote entries into named, readable values. A row
 * pairs a tag with a name and, where needed, a value list, a format, a translation routine or a
 * decoder for a nested directory. Rows of the main table pass entries such as 0x2010 or 0x2050 to
 * sub-directory decoders, and the nested directories have row lists of their own, so a tag number
 * has meaning only within its table. The row arrays stay private to this unit and leave it through
 * the tTagTable objects at the end. Constant initialisation makes them ready before any start-up
 * code runs.
 */
#include "makers/mOlympus.h"

#include "core/e_tag_blocks.h"
#include "makers/mOlympus_f.h"
#include "reader/e_valprocs.h"
#include "segments/PrintIM.h"

// Rows sharing a tag differ by their model or maker list; the first that fits
// wins, so the row without a filter comes last.

namespace {

// The models whose Equipment and ImageProcessing entries these rows read.
constexpr char kOlympusEquipmentModels[] =
    "DC C1460|"
    "DC W1240|"
    "E-3|"
    "E-30|"
    "E-410|"
    "E-420|"
    "E-450|"
    "E-510|"
    "E-520|"
    "E-620|"
    "E-M5|"
    "E-P1|"
    "E-P3|"
    "FE25,X20|"
    "FE35,X30|"
    "FE45,X40|"
    "FE370,X880,C575|"
    "FE3000,X890|"
    "FE3010,X895|"
    "FE5000,X905|"
    "FE5010,X915|"
    "SP565UZ|"
    "SP590UZ|"
    "T105,T100,X36|"
    "u550WP,S550WP|"
    "u550WP.S550WP|"
    "u760,S760|"
    "u770SW,S770SW|"
    "u780,S780|"
    "u790SW,S790SW|"
    "u795SW,S795SW|"
    "u830,S830|"
    "u840,S840|"
    "u850SW,S850SW|"
    "u1010,S1010|"
    "u1020,S1020|"
    "u1030SW,S1030SW|"
    "u1040,S1040|"
    "u1050SW,S1050SW|"
    "u1060,S1060|"
    "u1070,S1070|"
    "u5000|"
    "u7000,S7000|"
    "u9000,S9000|"
    "uT6000,ST6000|"
    "uT8000,ST8000|";

// Literal rows and kUnknownRows ranges are joined at compile time, so auto takes the array type
// from JoinRows. Row order decides results: a raw Qualility of 1 under 0x0201 reads HQ on a
// C2040Z, whose list precedes the general row, but SQ on a camera in neither model list. Formats
// can compute: ISOValue 6 gives 100*(2^(6-5)), so 200 ISO, and ShutterSpeedValue 7 gives 1/128.
// Tag 0x0300 is a text brand for the maker AgfaPhoto and PreCaptureMode otherwise. C++ wants
// designated fields in declaration order, so a new row keeps sModelList before ByteSize, TypeCode
// and SubDecodeProc.
constinit auto Rows_Olympus_1 = JoinRows({
    {.Tag = TagHeader, .sName = "Olympus-1-Header-Offset", .ByteSize = 14, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "Olympus-1-Directory"},
    {.Tag = 0x0000, .sName = "MakerNoteVersion"},
    {.Tag = 0x0010, .sName = "Unknown"},
    {.Tag = 0x0100, .sName = "ThumbnailImage", .TransProc = TranslateOlympusThumbnailImage},
    {.Tag = 0x0103, .sName = "Unknown"},
    {.Tag = 0x0104, .sName = "BodyFirmwareVersion", .TransProc = TranslateVersionHex},
    {.Tag = 0x0106, .sName = "Unknown"},
    {.Tag = 0x0107, .sName = "Unknown"},
    {.Tag = 0x0200, .sName = "Mode", .sMakerList = "AgfaPhoto|", .sModelList = "Optima 145|OPTIMA 147|"},
    {.Tag = 0x0200, .sName = "Mode", .TransProc = TranslateOlympusSpecMode},
    {.Tag = 0x0201, .sName = "Qualility",
     .sModelList = "E100RS|"
                   "DSC-S45|"
                   "DSC-S500|"
                   "DSC-S650|"
                   "DSC-S700|"
                   "DSC-S730|"
                   "DSC-S750|"
                   "DSC-S780|"
                   "DSC-S800|",
     .sTrans = "0:TIFF|"
               "1:SQ - Standard Quality|"
               "2:HQ - High Quality|"
               "3:SHQ - Super High Quality|"
               "4:Raw|"
               "5:Medium-Fine|"
               "6:Small-Fine|"
               "33:Uncompressed|"
               "34:? Not Compressed|"
               "36:TIFF|"},
    {.Tag = 0x0201, .sName = "Qualility",
     .sModelList = "C120,D380|"
                   "C200Z,D510Z|"
                   "C2040Z|"
                   "C3000Z|"
                   "C300Z,D550Z|"
                   "C3030Z|"
                   "C3040Z|"
                   "C3100Z,C3020Z|"
                   "C4040Z|"
                   "C40Z|"
                   "C40Z,D40Z|"
                   "C4100Z,C4000Z|"
                   "C5050Z|"
                   "C5060WZ|"
                   "C55Z,C5500Z|"
                   "C700UZ|"
                   "C7070WZ|"
                   "C70Z,C7000Z|"
                   "C730UZ|"
                   "C740UZ|"
                   "C745UZ|"
                   "C750UZ|"
                   "C755UZ|"
                   "C760UZ|"
                   "C765UZ|"
                   "C770UZ|"
                   "C8080WZ|"
                   "X100,D540Z,C310Z|"
                   "X200,D560Z,C350Z|"
                   "X250,D560Z,C350Z|"
                   "X300,D565Z,C450Z|"
                   "X350,D575Z,C360Z|"
                   "X400,D580Z,C460Z|"
                   "X550,D545Z,C480Z|"
                   "PENTAX Optio 50|"
                   "PENTAX Optio 50L|"
                   "PENTAX Optio 60|"
                   "PENTAX Optio E10|",
     .sTrans = "0:SQ - Standard Quality   |"
               "1:HQ - High Quality       |"
               "2:SHQ - Super High Quality|"
               "6:Raw|"
               "33:Uncompressed - TIFF|"},
    {.Tag = 0x0201, .sName = "Qualility",
     .sTrans = "0:TIFF             |"
               "1:SQ - Standard Quality   |"
               "2:HQ - High Quality       |"
               "3:SHQ - Super High Quality|"
               "4:Raw              |"
               "5:Medium-Fine      |"
               "6:Small-Fine       |"
               "33:Uncompressed    |"
               "34:? Not Compressed|"
               "36:TIFF|"},
    {.Tag = 0x0202, .sName = "Macro", .sTrans = "0:Off|1:Macro|2:Super Macro|"},
    {.Tag = 0x0203, .sName = "BlackAndWhiteMode", .sTrans = "0:Off|1:On |6: ? Sometimes 0x0600|"},
    {.Tag = 0x0204, .sName = "DigitalZoom", .sFormat = "%0.3f|if 0 then No zoom else #0.1f | #0.1fx |", .TransProc = TranslateFormula},
    {.Tag = 0x0205, .sName = "FocalPlaneDiagonal", .sFormat = "%0.2f mm"},
    {.Tag = 0x0206, .sName = "LensDistortionParams"},
    {.Tag = 0x0207, .sName = "CameraType"},
    {.Tag = 0x0208, .sName = "PictureInfo"},
    {.Tag = 0x0209, .sName = "CameraID", .TypeCode = ftAscii},
    {.Tag = 0x020a, .sName = "Unknown"},
    {.Tag = 0x020b, .sName = "Unknown"},
}, kUnknownRows<0x020e, 0x021c>, {
    {.Tag = 0x021d, .sName = "ManualWB"},
}, kUnknownRows<0x021e, 0x0226>, {
    {.Tag = 0x0300, .sName = "CameraBrand", .sMakerList = "AgfaPhoto|", .TypeCode = ftAscii},
    {.Tag = 0x0300, .sName = "PreCaptureMode", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x0301, .sName = "WhiteBoard", .sTrans = "0: ? Always 0x0000|"},
    {.Tag = 0x0302, .sName = "OneTouchWB", .sKey = "One Touch WB", .sTrans = "0:Off|1:On |2:On (Preset)|"},
    {.Tag = 0x0303, .sName = "WhiteBalanceBracket", .sTrans = "0: ? Always 0x0000 |"},
    {.Tag = 0x0304, .sName = "WhiteBalanceBias", .sTrans = "0: ? Always 0x0000 |"},
    {.Tag = 0x0306, .sName = "Unknown",
     .sTrans = "0: ? Sometimes 0x0000|"
               "3: ? Sometimes 0x0300|"
               "5: ? Sometimes 0x0005|"
               "6: ? Sometimes 0x0006|"
               "9: ? Sometimes 0x0900|"
               "10: ? Sometimes 0x0a00|"
               "11: ? Sometimes 0x000b|"
               "12: ? Sometimes 0x000c|"
               "13: ? Sometimes 0x0d00|"
               "14: ? Sometimes 0x0e00|"},
    {.Tag = 0x0400, .sName = "Unknown", .sTrans = "1: ? Sometimes 0x0100|3: ? Sometimes 0x0300|"},
    {.Tag = 0x0401, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x0000|1: ? Sometimes 0x0100|2: ? Sometimes 0x0200|3: ? Sometimes 0x0300|"},
    {.Tag = 0x0402, .sName = "Unknown"},
    {.Tag = 0x0403, .sName = "SceneMode",
     .sTrans = "0:Normal|"
               "1:Standard|"
               "2:Auto|"
               "4:Portrait|"
               "5:Landscape+Portrait|"
               "6:Landscape|"
               "7:Night Scene|"
               "8:Night+Portrait|"
               "9:Sport|"
               "10:Self Portrait|"
               "11:Indoor|"
               "12:Beach & Snow|"
               "13:Beach|"
               "14:Snow|"
               "15:Self Portrait+Self Timer|"
               "16:Sunset|"
               "17:Cuisine|"
               "18:Documents|"
               "19:Candle|"
               "20:Fireworks|"
               "21:Available Light|"
               "22:Vivid|"
               "23:Underwater Wide1|"
               "24:Underwater Macro|"
               "25:Museum|"
               "26:Behind Glass|"
               "27:Auction|"
               "28:Shoot & Select1|"
               "29:Shoot & Select2|"
               "30:Underwater Wide2|"
               "31:Digital Image Stabilization|"
               "32:Face Portrait|"
               "33:Pet|"
               "34:Smile Shot|"},
    {.Tag = 0x0404, .sName = "SerialNumber"},
    {.Tag = 0x0405, .sName = "Firmware"},
    {.Tag = 0x0500, .sName = "WhiteBalance2",
     .sTrans = "0:Auto                              |"
               "1:Auto (Keep Warm Color Off)        |"
               "16:7500K (Fine Weather with Shade)  |"
               "17:6000K (Cloudy)                   |"
               "18:5300K (Fine Weather)             |"
               "20:3000K (Tungsten light)           |"
               "21:3600K (Tungsten light-like)      |"
               "22:Auto Setup                       |"
               "23:5500K (Flash)                    |"
               "33:6600K (Daylight fluorescent)     |"
               "34:4500K (Neutral white fluorescent)|"
               "35:4000K (Cool white fluorescent)   |"
               "36:White Fluorescent                |"
               "48:3600K (Tungsten light-like)      |"
               "67:Underwater                       |"
               "256:One Touch WB 1                  |"
               "257:One Touch WB 2                  |"
               "258:One Touch WB 3                  |"
               "259:One Touch WB 4                  |"
               "512:Custom WB 1                     |"
               "513:Custom WB 2                     |"
               "514:Custom WB 3                     |"
               "515:Custom WB 4                     |"},
    {.Tag = 0x0600, .sName = "DriveMode"},
    {.Tag = 0x0e00, .sName = "PrintIMData", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = 0x0f00, .sName = "DataDump1"},
    {.Tag = 0x0f01, .sName = "DataDump2", .TypeCode = ftByte},
}, kUnknownRows<0x0f02, 0x0f07>, {
    {.Tag = 0x1000, .sName = "ShutterSpeedValue", .sFormat = "1/(2^(%s))|expotime ", .TransProc = TranslateFormula},
    {.Tag = 0x1001, .sName = "ISOValue", .sFormat = "100*(2^(%s-5))|#.0f ISO", .TransProc = TranslateFormula},
    {.Tag = 0x1002, .sName = "ApertureValue", .sFormat = "2^(%s/2))|F#.1f", .TransProc = TranslateFormula},
    {.Tag = 0x1003, .sName = "BrightnessValue", .TransProc = TranslateFormula},
    {.Tag = 0x1004, .sName = "FlashMode", .sTrans = "0:Auto|1:Red-eye reduction|2:On |3:Off|4: ? Sometimes 0x0400|"},
    {.Tag = 0x1005, .sName = "FlashDevice", .sTrans2 = "0-0:None|1-0:Internal|4-0:External|5-0:Internal + External|"},
    {.Tag = 0x1006, .sName = "ExposureCompensation", .TransProc = TranslateFormula},
    {.Tag = 0x1007, .sName = "SensorTemperature"},
    {.Tag = 0x1008, .sName = "LensTemperature"},
    {.Tag = 0x1009, .sName = "LightCondition", .sTrans = "0: ? Sometimes 0x0000|1: ? Sometimes 0x0001|"},
    {.Tag = 0x100a, .sName = "FocusRange", .sTrans = "0:Normal|1:Macro |2: ? Sometimes 0x0002|"},
    {.Tag = 0x100b, .sName = "FocusMode", .sTrans = "0:Auto Focus|1:Manual Focus|"},
    {.Tag = 0x100c, .sName = "ManualFocusDistance", .sFormat = "%s|if 0 then n/a else #0.0f mm |", .TransProc = TranslateFormula},
    {.Tag = 0x100d, .sName = "ZoomStepCount"},
    {.Tag = 0x100e, .sName = "FocusStepCount"},
    {.Tag = 0x100f, .sName = "Sharpness", .sTrans = "0:Normal|1:Hard|2:Soft|"},
    {.Tag = 0x1010, .sName = "FlashChargeLevel"},
    {.Tag = 0x1011, .sName = "ColorMatrix", .TypeCode = ftSShort},
    {.Tag = 0x1012, .sName = "BlackLevel"},
    {.Tag = 0x1013, .sName = "ColorTemperatureBG"},
    {.Tag = 0x1014, .sName = "ColorTemperatureRG"},
    {.Tag = 0x1015, .sName = "WhiteBalanceMode",
     .sTrans2 = "1:Auto|"
                "1-0:Auto - (0)|"
                "1-1:Auto - (1)|"
                "1-2:Auto - (2)|"
                "1-3:Auto - (3)|"
                "1-4:Auto - (4)|"
                "2-2:Manual - 3000K|"
                "2-3:Manual - 3700K|"
                "2-4:Manual - 4000K|"
                "2-5:Manual - 4500K|"
                "2-6:Manual - 5500K|"
                "2-7:Manual - 6500K|"
                "2-8:Manual - 7500K|"
                "3-0:One-touch|"},
    {.Tag = 0x1016, .sName = "Unknown"},
    {.Tag = 0x1017, .sName = "RedBalance"},
    {.Tag = 0x1018, .sName = "BlueBalance"},
    {.Tag = 0x1019, .sName = "ColorMatrixNumber"},
    {.Tag = 0x101a, .sName = "SerialNumber"},
    {.Tag = 0x101b, .sName = "ExternalFlashAE1_0", .sKey = "External Flash AE 1_0", .sTrans = "0: ? Always 0x000000000|"},
    {.Tag = 0x101c, .sName = "ExternalFlashAE2_0", .sKey = "External Flash AE 2_0", .sTrans = "0: ? Always 0x000000000|"},
    {.Tag = 0x101d, .sName = "InternalFlashAE1_0", .sKey = "Internal Flash AE 1_0"},
    {.Tag = 0x101e, .sName = "InternalFlashAE2_0", .sKey = "Internal Flash AE 2_0"},
    {.Tag = 0x101f, .sName = "ExternalFlashAE1", .sKey = "External Flash AE 1"},
    {.Tag = 0x1020, .sName = "ExternalFlashAE2", .sKey = "External Flash AE 2"},
    {.Tag = 0x1021, .sName = "InternalFlashAE1", .sKey = "Internal Flash AE 1"},
    {.Tag = 0x1022, .sName = "InternalFlashAE2", .sKey = "Internal Flash AE 2"},
    {.Tag = 0x1023, .sName = "FlashExposureComp", .sFormat = "%s|if 0/0 then n/a else #0.2f |", .TransProc = TranslateFormula},
    {.Tag = 0x1024, .sName = "InternalFlashTable"},
    {.Tag = 0x1025, .sName = "ExternalFlashGValue", .sFormat = "%s|if 0/0 then n/a else #0.2f |", .TransProc = TranslateFormula},
    {.Tag = 0x1026, .sName = "ExternalFlashBounce", .sTrans = "0:No |1:Yes|"},
    {.Tag = 0x1027, .sName = "ExternalFlashZoom", .sTrans = "0: ? Sometimes 0x0000|19: ? Sometimes 0x0013|29: ? Sometimes 0x001d|"},
    {.Tag = 0x1028, .sName = "ExternalFlashMode", .sTrans = "0: ? Sometimes 0x0000|1: ? Sometimes 0x0001|"},
    {.Tag = 0x1029, .sName = "Contrast", .sTrans = "0:High  |1:Normal|2:Low   |"},
    {.Tag = 0x102a, .sName = "SharpnessFactor"},
    {.Tag = 0x102b, .sName = "ColorControl"},
    {.Tag = 0x102c, .sName = "ValidBits"},
    {.Tag = 0x102d, .sName = "CoringFilter"},
    {.Tag = 0x102e, .sName = "ImageWidth"},
    {.Tag = 0x102f, .sName = "ImageHeight"},
    {.Tag = 0x1030, .sName = "SceneDetect"},
    {.Tag = 0x1031, .sName = "SceneArea"},
    {.Tag = 0x1032, .sName = "Unknown", .sTrans = "0x0000: ? Sometimes 0x0000|0xffff: ? Sometimes 0xffff|"},
    {.Tag = 0x1033, .sName = "SceneDetectData"},
    {.Tag = 0x1034, .sName = "CompressionRatio"},
    {.Tag = 0x1035, .sName = "PreviewImageAvailable/valid", .sTrans = "0:No |1:Yes|", .TransProc = TranslateOlympusPreviewImage},
    {.Tag = 0x1036, .sName = "PreviewImageOffset", .TransProc = TranslateOlympusPreviewImage},
    {.Tag = 0x1037, .sName = "PreviewImageSize", .TransProc = TranslateOlympusPreviewImage},
    {.Tag = 0x1038, .sName = "AFResult", .sTrans = "0: ? Sometimes 0x0000|1: ? Sometimes 0x0100|4: ? Sometimes 0x0004|"},
    {.Tag = 0x1039, .sName = "CCDScanMode", .sTrans = "0:Interlaced |1:Progressive|"},
    {.Tag = 0x103a, .sName = "NoiseReduction", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x103b, .sName = "InfinityLensStep"},
    {.Tag = 0x103c, .sName = "NearLensStep"},
    {.Tag = 0x103d, .sName = "BrightnessValueCenter", .TransProc = TranslateFormula},
    {.Tag = 0x103e, .sName = "BrightnessValueAround", .TransProc = TranslateFormula},
}, kUnknownRows<0x1041, 0x1045>, {
    {.Tag = 0x2010, .sName = "Equipment",
     .sModelList = kOlympusEquipmentModels,
     .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusEquipmentSubIfd},
    {.Tag = 0x2010, .sName = "Equipment", .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusEquipmentSubIfd},
    {.Tag = 0x2020, .sName = "CameraSettings",
     .sModelList = "DC C1460|"
                   "DC W1240|"
                   "E-3|"
                   "E-30|"
                   "E-410|"
                   "E-420|"
                   "E-450|"
                   "E-510|"
                   "E-520|"
                   "E-620|"
                   "E-M5|"
                   "E-P1|"
                   "E-P3|"
                   "FE25,X20|"
                   "FE45,X40|"
                   "FE35,X30|"
                   "FE370,X880,C575|"
                   "FE3000,X890|"
                   "FE3010,X895|"
                   "FE5000,X905|"
                   "FE5010,X915|"
                   "SP565UZ|"
                   "T105,T100,X36|"
                   "u550WP,S550WP|"
                   "u550WP.S550WP|"
                   "SP590UZ|"
                   "u760,S760|"
                   "u770SW,S770SW|"
                   "u780,S780|"
                   "u790SW,S790SW|"
                   "u795SW,S795SW|"
                   "u830,S830|"
                   "u840,S840|"
                   "u850SW,S850SW|"
                   "u1010,S1010|"
                   "u1020,S1020|"
                   "u1030SW,S1030SW|"
                   "u1040,S1040|"
                   "u1050SW,S1050SW|"
                   "u1060,S1060|"
                   "u1070,S1070|"
                   "u5000|"
                   "u7000,S7000|"
                   "u9000,S9000|"
                   "uT6000,ST6000|"
                   "uT8000,ST8000|",
     .ByteSize = 1024, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusCameraSettingsSubIfd},
    {.Tag = 0x2020, .sName = "CameraSettings", .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusCameraSettingsSubIfd},
    {.Tag = 0x2030, .sName = "RawDev-1",
     .sModelList = "E-3|"
                   "E-30|"
                   "E-410|"
                   "E-420|"
                   "E-450|"
                   "E-510|"
                   "E-520|"
                   "E-620|"
                   "E-M5|"
                   "E-P1|"
                   "E-P3|"
                   "u760,S760|"
                   "u770SW,S770SW|"
                   "u780,S780|"
                   "u780,S780|"
                   "u790SW,S790SW|"
                   "u795SW,S795SW|"
                   "u830,S830|"
                   "u840,S840|"
                   "u850SW,S850SW|"
                   "u1010,S1010|"
                   "u1020,S1020|"
                   "u1030SW,S1030SW|"
                   "u1050SW,S1050SW|"
                   "u9000,S9000|"
                   "uT6000,ST6000|"
                   "uT8000,ST8000|",
     .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusRawDev1SubIfd},
    {.Tag = 0x2030, .sName = "RawDev-1", .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusRawDev1SubIfd},
    {.Tag = 0x2031, .sName = "RawDev-2", .ByteSize = 500, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusRawDev2SubIfd},
    {.Tag = 0x2040, .sName = "ImageProcessing",
     .sModelList = kOlympusEquipmentModels,
     .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusImageProcessingSubIfd},
    {.Tag = 0x2040, .sName = "ImageProcessing", .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusImageProcessingSubIfd},
    {.Tag = 0x2050, .sName = "CameraParameterDump", .sModelList = "DSC-S950|DSC-S2100|"},
    {.Tag = 0x2050, .sName = "CameraParameters",
     .sModelList = "DC C530|"
                   "DC C630|"
                   "DC P860|"
                   "E53+|"
                   "E63+|"
                   "Caplio RR430|"
                   "Caplio RR530|"
                   "Caplio RR630|"
                   "Caplio RR770|"
                   "PENTAX Optio 50|"
                   "PENTAX Optio 50L|"
                   "PENTAX Optio 60|"
                   "PENTAX Optio E10|",
     .ByteSize = 9000, .SubDecodeProc = DecodeOlympusCameraParameters},
    {.Tag = 0x2050, .sName = "CameraParameters",
     .sModelList = "DC C420|"
                   "DC C520|"
                   "DSC-S45|"
                   "DSC-S500|"
                   "DSC-S650|"
                   "DSC-S700|"
                   "DSC-S730|"
                   "DSC-S750|"
                   "DSC-S780|"
                   "DSC-S800|",
     .SubDecodeProc = DecodeOlympusCameraParameters},
    {.Tag = 0x2050, .sName = "FocusInfo",
     .sModelList = "E-3|"
                   "E-30|"
                   "E-410|"
                   "E-420|"
                   "E-450|"
                   "E-510|"
                   "E-520|"
                   "E-620|"
                   "E-P1|"
                   "E-P3|"
                   "E-M5|"
                   "u760,S760|"
                   "u770SW,S770SW|"
                   "u780,S780|"
                   "u790SW,S790SW|"
                   "u795SW,S795SW|"
                   "u830,S830|"
                   "u840,S840|"
                   "u850SW,S850SW|"
                   "u1010,S1010|"
                   "u1020,S1020|"
                   "u1030SW,S1030SW|"
                   "u1050SW,S1050SW|"
                   "u9000,S9000|"
                   "uT6000,ST6000|"
                   "uT8000,ST8000|",
     .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusFocusInfoSubIfd},
    {.Tag = 0x2050, .sName = "FocusInfo", .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusFocusInfoSubIfd},
    {.Tag = 0x2100, .sName = "Unknown", .sModelList = "u550WP.S550WP|u550WP,S550WP|", .ByteSize = 196, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2100SubIfd},
    {.Tag = 0x2100, .sName = "Unknown", .SubDecodeProc = DecodeOlympus0x2100SubIfd},
    {.Tag = 0x2200, .sName = "Unknown", .sModelList = "|u550WP.S550WP||u550WP,S550WP|", .ByteSize = 378, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2200SubIfd},
    {.Tag = 0x2200, .sName = "Unknown", .SubDecodeProc = DecodeOlympus0x2200SubIfd},
    {.Tag = 0x2300, .sName = "Unknown", .sModelList = "|u550WP.S550WP||u550WP,S550WP|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2300SubIfd},
    {.Tag = 0x2300, .sName = "Unknown", .SubDecodeProc = DecodeOlympus0x2300SubIfd},
    {.Tag = 0x2400, .sName = "Unknown", .sModelList = "u550WP.S550WP|u550WP,S550WP|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2400SubIfd},
    {.Tag = 0x2400, .sName = "Unknown", .sModelList = "FE15,X10|FE25,X20|FE35,X30|FE45,X40|FE3000,X890|FE3010,X895|", .ByteSize = 4, .TypeCode = ftUndefined},
    {.Tag = 0x2400, .sName = "Unknown", .SubDecodeProc = DecodeOlympus0x2400SubIfd},
    {.Tag = 0x2500, .sName = "Unknown", .sModelList = "|u550WP.S550WP||u550WP,S550WP|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2500SubIfd},
    {.Tag = 0x2500, .sName = "Unknown", .SubDecodeProc = DecodeOlympus0x2500SubIfd},
    {.Tag = 0x2600, .sName = "Unknown", .sModelList = "|u550WP.S550WP||u550WP,S550WP|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2600SubIfd},
    {.Tag = 0x2600, .sName = "Unknown", .SubDecodeProc = DecodeOlympus0x2600SubIfd},
    {.Tag = 0x2700, .sName = "Unknown", .sModelList = "|u550WP.S550WP||u550WP,S550WP|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2700SubIfd},
    {.Tag = 0x2700, .sName = "Unknown", .SubDecodeProc = DecodeOlympus0x2700SubIfd},
    {.Tag = 0x2800, .sName = "Unknown", .sModelList = "|u550WP.S550WP||u550WP,S550WP|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2800SubIfd},
    {.Tag = 0x2800, .sName = "Unknown", .SubDecodeProc = DecodeOlympus0x2800SubIfd},
    {.Tag = 0x2900, .sName = "Unknown", .sModelList = "|u550WP.S550WP||u550WP,S550WP|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2900SubIfd},
    {.Tag = 0x2900, .sName = "Unknown", .SubDecodeProc = DecodeOlympus0x2900SubIfd},
    {.Tag = 0x3000, .sName = "CSerieSettings", .sModelList = "|u550WP.S550WP||u550WP,S550WP|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusCSeriesSettingsSubIfd},
    {.Tag = 0x3000, .sName = "CSerieSettings", .SubDecodeProc = DecodeOlympusCSeriesSettingsSubIfd},
    {.Tag = 0x4000, .sName = "Unknown",
     .sModelList = "FE370,X880,C575|"
                   "FE5000,X905|"
                   "FE5010,X915|"
                   "SP565UZ|"
                   "SP590UZ|"
                   "u1040,S1040|"
                   "u1060,S1060|"
                   "u1070,S1070|"
                   "u5000|"
                   "u7000,S7000|",
     .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x4000SubIfd},
    {.Tag = 0x4000, .sName = "Unknown", .SubDecodeProc = DecodeOlympus0x4000SubIfd},
    {.Tag = 0x5000, .sName = "Unknown",
     .sModelList = "DC C1460|"
                   "DC W1240|"
                   "FE25,X20|"
                   "FE35,X30|"
                   "FE45,X40|"
                   "FE3000,X890|"
                   "FE3010,X895|"
                   "T105,T100,X36|"
                   "u550WP.S550WP|"
                   "u550WP,S550WP|",
     .ByteSize = 256, .SubDecodeProc = DecodeOlympus0x5000SubIfd},
    {.Tag = 0x5000, .sName = "Unknown", .SubDecodeProc = DecodeOlympus0x5000SubIfd},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// CameraType2 is matched by a code of letter and digits, such as S0011 for the E-3, so its keys
// are text and not numbers; D4422 covers several bodies under one label. The three
// maximum-aperture rows count in steps of 1/256: a raw 1024 gives sqrt(2)^(1024/256) = 4.0 and 512
// gives 2.0. LensType and Extender share TranslateOlympusLensInfo, so a change there must suit
// tags 0x0201 and 0x0301 alike. The firmware rows of body, lens, extender and flash go through
// TranslateVersionHex, while the serial numbers are shown without a routine.
constinit tTagRow Rows_Olympus_1_0x2010[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2010-Dump", .sKey = "Olympus-0x2010 Dump", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "EquipmentVersion"},
    {.Tag = 0x0100, .sName = "CameraType2", .sKey = "Camera Type 2",
     .sTrans = "D4040:Olympus E-1                |"
               "D4041:Olympus E-300              |"
               "D4125:Olympus AZ-1               |"
               "D4194:Olympus C-60 Zoom          |"
               "D4199:Olympus Stylus410 Digital  |"
               "D4205:Vivitar DVR-510, DVR310    |"
               "D4220:Olympus StylusVerve        |"
               "D4221:Olympus Stylus500 Digital  |"
               "D4231:Olympus FERRARI MODEL 2004 |"
               "D4240:Olympus D-590 Zoom         |"
               "D4244:Olympus uD800,S800         |"
               "D4247:Olympus u-miniS,StylusVS   |"
               "D4256:Olympus u720SW,S720SW      |"
               "D4262:Olympus uD600,S600         |"
               "D4302:Olympus u710,S710          |"
               "D4303:Olympus u700,S700          |"
               "D4314:Olympus u740,S740          |"
               "D4315:Olympus u750,S750          |"
               "D4328:Olympus u760,S760          |"
               "D4332:Olympus u770SW,S770SW      |"
               "D4338:Olympus u725SW,S725SW      |"
               "D4341:Olympus u780,S780          |"
               "D4343:Olympus u790SW,S790SW      |"
               "D4344:Olympus u1020,S1020        |"
               "D4353:Olympus u795SW,S795SW      |"
               "D4354:Olympus u1030SW,S1030SW    |"
               "D4356:Olympus u1010,S1010        |"
               "D4357:Olympus u830,S830          |"
               "D4359:Olympus u840,S840          |"
               "D4361:Olympus u850SW,S850SW      |"
               "D4370:Olympus u1050SW,S1050SW    |"
               "D4371:Olympus u1060,S1060        |"
               "D4372:Olympus FE370,X880,C575    |"
               "D4374:Olympus SP565UZ            |"
               "D4377:Olympus u1040,S1040        |"
               "D4380:Olympus uT6000,ST6000      |"
               "D4381:Olympus uT8000,ST8000      |"
               "D4382:Olympus u9000,S9000        |"
               "D4384:Olympus SP590UZ            |"
               "D4385:Olympus FE3010,X895        |"
               "D4386:Olympus FE3000,X890        |"
               "D4387:Olympus FE35,X30           |"
               "D4388:Olympus u550WP,S550WP      |"
               "D4390:Olympus FE5000,X905        |"
               "D4391:Olympus u5000              |"
               "D4392:Olympus u7000,S7000        |"
               "D4396:Olympus FE5010,X915        |"
               "D4397:Olympus FE25,X20           |"
               "D4398:Olympus FE45,X40           |"
               "D4399:Olympus u1070,S1070        |"
               "D4422:Olympus T105,T100,X36 or Benq DC C1460,W1240 |"
               "N5002:Olympus m:robe MR-500i     |"
               "S0003:Olympus E-330              |"
               "S0004:Olympus E-500              |"
               "S0009:Olympus E-400              |"
               "S0010:Olympus E-510              |"
               "S0011:Olympus E-3                |"
               "S0013:Olympus E-410              |"
               "S0016:Olympus E-420              |"
               "S0017:Olympus E-30               |"
               "S0018:Olympus E-520              |"
               "S0019:Olympus E-P1               |"
               "S0023:Olympus E-620              |"
               "S0029:Olympus E-450              |"
               "S0032:Olympus E-P3               |"
               "S0036:Olympus E-M5               |"},
    {.Tag = 0x0101, .sName = "SerialNumber"},
    {.Tag = 0x0102, .sName = "Unknown"},
    {.Tag = 0x0103, .sName = "FocalPlaneDiagonal", .sFormat = "%s mm"},
    {.Tag = 0x0104, .sName = "BodyFirmwareVersion", .TransProc = TranslateVersionHex},
    {.Tag = 0x0201, .sName = "LensType", .TransProc = TranslateOlympusLensInfo},
    {.Tag = 0x0202, .sName = "LensSerialNumber"},
    {.Tag = 0x0203, .sName = "LensID"},
    {.Tag = 0x0204, .sName = "LensFirmwareVersion", .TransProc = TranslateVersionHex},
    {.Tag = 0x0205, .sName = "MaxApertureAtMinFocal", .sFormat = "sqrt(2)^(%s/256)|if 0 then n/a else #0.1f |", .TransProc = TranslateFormula},
    {.Tag = 0x0206, .sName = "MaxApertureAtMaxFocal", .sFormat = "sqrt(2)^(%s/256)|if 0 then n/a else #0.1f |", .TransProc = TranslateFormula},
    {.Tag = 0x0207, .sName = "MinFocalLength"},
    {.Tag = 0x0208, .sName = "MaxFocalLength"},
    {.Tag = 0x020a, .sName = "MaxApertureAtCurrentFocal", .sFormat = "sqrt(2)^(%s/256)|if 0 then n/a else #0.1f |", .TransProc = TranslateFormula},
    {.Tag = 0x020b, .sName = "LensProperties"},
    {.Tag = 0x0301, .sName = "Extender", .TransProc = TranslateOlympusLensInfo},
    {.Tag = 0x0302, .sName = "ExtenderSerialNumber"},
    {.Tag = 0x0303, .sName = "ExtenderModel"},
    {.Tag = 0x0304, .sName = "ExtenderFirmwareVersion", .TransProc = TranslateVersionHex},
    {.Tag = 0x1000, .sName = "FlashType", .sTrans = "0:None|2:Simple E-System|3:E-System|"},
    {.Tag = 0x1001, .sName = "FlashModel", .sTrans = "0:None|1:FL-20|2:FL-50|3:RF-11|4:TF-22|5:FL-36|6:FL-50R|7:FL-36R|"},
    {.Tag = 0x1002, .sName = "FlashFirmwareVersion", .TransProc = TranslateVersionHex},
    {.Tag = 0x1003, .sName = "FlashSerialNumber"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The black-and-white filters of the picture mode.
constexpr char kOlympusBwFilterList[] =
    "0:n/a    |1:Neutral|2:Yellow|3:Orange|4:Red   |5:Green |";

// The picture tones of the picture mode.
constexpr char kOlympusPictureToneList[] =
    "0:n/a    |1:Neutral|2:Sepia |3:Blue  |4:Purple|5:Green |";

// The noise reduction bits of the camera settings.
constexpr char kOlympusNoiseReductionList[] =
    "b-:Off|b0:Noise Reduction On|b1:Noise Filter On|b2:Noise Filter (ISO Boost) On|b3:Auto|";

// The value lists use several key styles. Bit lists combine: raw 4 is bit 2, which is Red-Eye in
// the FlashMode row 0x0400 but Super FP in the FlashMode row 0x0402. FlashRemoteControl is matched
// whole, with the channel in the low bits and 8 added per power step, so 0x0012 is 16 + 2, channel
// 2 at High. An sTrans2 key joins several values with hyphens, which puts two in a row before a
// negative one: -1--1-1 under Gradation means -1, -1, 1. AFAreas keys are full 32-bit values, and
// three of them share the label Middle Center (6).
constinit tTagRow Rows_Olympus_1_0x2020[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2020-Dump", .sKey = "Olympus-0x2020 Dump", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "CameraSettingsVersion"},
    {.Tag = 0x0100, .sName = "PreviewImageAvailable", .sTrans = "0:No |1:Yes|", .TransProc = TranslateOlympusPreviewImage},
    {.Tag = 0x0101, .sName = "PreviewImageOffset", .TransProc = TranslateOlympusPreviewImage},
    {.Tag = 0x0102, .sName = "PreviewImageLength", .TransProc = TranslateOlympusPreviewImage},
    {.Tag = 0x0200, .sName = "ExposureMode", .sTrans = "0: ? Sometimes 0x0000|1:M - Manual |2:P - Program|3:A - Aperture-priority AE|4:S - Shutter speed priority AE|5:Ps - Program Shift|"},
    {.Tag = 0x0201, .sName = "AELock", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0202, .sName = "MeteringMode", .sTrans = "2:Center Weighted Average|3:Spot|5:ESP|261:Pattern+AFL|515:Spot+Highlight control|1027:Spot+Shadow control|"},
    {.Tag = 0x0203, .sName = "ExposureShift"},
    {.Tag = 0x0300, .sName = "MacroMode", .sTrans = "0:Off|1:On |2:Super Macro On|"},
    {.Tag = 0x0301, .sName = "FocusMode", .TransProc = TranslateOlympusFocusMode},
    {.Tag = 0x0302, .sName = "FocusProcess",
     .sTrans2 = "0:AF Not Used|"
                "0-0:AF Not Used, unknown-0|"
                "0-16:AF Not Used, unknown-16|"
                "0-256:AF Not Used, unknown-256|"
                "1:AF Used    |"
                "1-16:AF Used, unknown-16   |"
                "1-64:AF Used, unknown-64   |"
                "1-96:AF Used, unknown-96   |"
                "1-192:AF Used, unknown-192 |"
                "1-256:AF Used, unknown-256 |"},
    {.Tag = 0x0303, .sName = "AFSearch", .sTrans = "0:Not Ready|1:Ready    |"},
    {.Tag = 0x0304, .sName = "AFAreas",
     .sTrans = "0x0000:-|"
               "0x36794285:Middle Left       (4)|"
               "0x79798585:Middle Center     (6)|"
               "0xBD79C985:Middle Right      (8)|"
               "0x49376962:Top Left          (1)|"
               "0x6f379062:Top Center        (2)|"
               "0x9637b662:Top Right         (3)|"
               "0x236a4395:Middle most left  (4)|"
               "0x496a6995:Middle Left       (5)|"
               "0x6f6a9095:Middle Center     (6)|"
               "0x966ab695:Middle Right      (7)|"
               "0xbc6adc95:Middle most right (8)|"
               "0x499d69c8:Bottom Left       (9)|"
               "0x6f9d90c8:Bottom Center    (10)|"
               "0x969db6c8:Bottom Right     (11)|"
               "0x794b865d:Top    center     (2)|"
               "0x38764589:Middle most left  (4)|"
               "0x59766789:Middle Left       (5)|"
               "0x79768689:Middle Center     (6)|"
               "0x9976a789:Middle Right      (7)|"
               "0xba76c789:Middle most right (8)|"
               "0x79a286b4:Bottom center    (10)|"},
    {.Tag = 0x0305, .sName = "Unknown"},
    {.Tag = 0x0306, .sName = "Unknown"},
    {.Tag = 0x0307, .sName = "Unknown"},
    {.Tag = 0x0400, .sName = "FlashMode", .sTrans = "b-:Off|b0:On |b1:Fill-in|b2:Red-Eye|b3:Slow-sync|b4:Forced on|b5:2nd Curtain|"},
    {.Tag = 0x0401, .sName = "FlashExposureCompensation", .TransProc = TranslateFormula},
    {.Tag = 0x0402, .sName = "FlashMode", .sTrans = "b-:Off|b0:TTL|b2:Super FP|"},
    {.Tag = 0x0403, .sName = "FlashRemoteControl",
     .sTrans = "0x0000:Off  |"
               "0x0001:Channel 1, Low |"
               "0x0002:Channel 2, Low |"
               "0x0003:Channel 3, Low |"
               "0x0004:Channel 4, Low |"
               "0x0009:Channel 1, Mid |"
               "0x000a:Channel 2, Mid |"
               "0x000b:Channel 3, Mid |"
               "0x000c:Channel 4, Mid |"
               "0x0011:Channel 1, High|"
               "0x0012:Channel 2, High|"
               "0x0013:Channel 3, High|"
               "0x0014:Channel 4, High|"},
    {.Tag = 0x0404, .sName = "FlashControlMode", .sTrans = "0:Off   |3:TTL   |4:Auto  |5:Manual|"},
    {.Tag = 0x0405, .sName = "FlashIntensity", .sFormat = "%s|if 0/0 then n/a else #0.2fx |", .TransProc = TranslateFormula},
    {.Tag = 0x0406, .sName = "ManualFlashStrength", .sFormat = "%s|if 0/0 then n/a else #0.2fx |", .TransProc = TranslateFormula},
    {.Tag = 0x0500, .sName = "WhiteBalance2",
     .sTrans = "0:Auto                             |"
               "1:Auto (Keep Warm Color Off)       |"
               "16:7500K (Fine Weather with Shade) |"
               "17:6000K (Cloudy)                  |"
               "18:5300K (Fine Weather)            |"
               "20:3000K (Tungsten light)          |"
               "21:3600K (Tungsten light-like)     |"
               "22:Auto Setup                      |"
               "23:5500K (Flash)                   |"
               "33:6600K (Daylight fluorescent)    |"
               "34:4500K (Neutral white fluorescent) |"
               "35:4000K (Cool white fluorescent)  |"
               "36:White Fluorescent               |"
               "48:3600K (Tungsten light-like)     |"
               "67:Underwater                      |"
               "256:One Touch WB 1                 |"
               "257:One Touch WB 2                 |"
               "258:One Touch WB 3                 |"
               "259:One Touch WB 4                 |"
               "512:Custom WB 1 5400K              |"
               "513:Custom WB 2 2900K              |"
               "514:Custom WB 3 8000K              |"
               "515:Custom WB 4                    |"},
    {.Tag = 0x0501, .sName = "WhiteBalanceTemperature", .sFormat = "%0.0f|if 0 then Auto else #0.0fK |", .TransProc = TranslateFormula},
    {.Tag = 0x0502, .sName = "WhiteBalanceCompensation"},
    {.Tag = 0x0503, .sName = "CustomSaturation"},
    {.Tag = 0x0504, .sName = "ModifiedSaturation", .sTrans = "0:Off|1:CM1 (Red Enhance)|2:CM2 (Green Enhance)|3:CM3 (Blue Enhance)|4:CM4 (Skin Tones)|"},
    {.Tag = 0x0505, .sName = "ContrastSetting"},
    {.Tag = 0x0506, .sName = "SharpnessSetting"},
    {.Tag = 0x0507, .sName = "ColorSpace", .sTrans = "0:sRGB|1:Adobe RGB|2:Pro Photo RGB|"},
    {.Tag = 0x0508, .sName = "Unknown", .sTrans = "0: ? Always 0x0000|"},
    {.Tag = 0x0509, .sName = "SceneMode",
     .sTrans = "0:Standard                    |"
               "6:Auto                        |"
               "7:Sport                       |"
               "8:Portrait                    |"
               "9:Landscape+Portrait          |"
               "10:Landscape                  |"
               "11:Night scene                |"
               "12:Self Portrait              |"
               "13:Panorama                   |"
               "14:2 in 1                     |"
               "15:Movie                      |"
               "16:Landscape+Portrait         |"
               "17:Night+Portrait             |"
               "18:Indoor                     |"
               "19:Fireworks                  |"
               "20:Sunset                     |"
               "21: ? Sometimes (Olympus AZ-1)|"
               "22:Macro                      |"
               "23:Super Macro                |"
               "24:Food                       |"
               "25:Documents                  |"
               "26:Museum                     |"
               "27:Shoot & Select             |"
               "28:Beach & Snow               |"
               "29:Self Portrait+Self Timer   |"
               "30:Candle                     |"
               "31:Available light            |"
               "32:Behind glass               |"
               "33:My Mode                    |"
               "34:Pet                        |"
               "35:Underwater wide1           |"
               "36:Underwater macro           |"
               "37:Shoot & Select1            |"
               "38:Shoot & Select2            |"
               "39:High Key                   |"
               "40:Digital Image Stabilization|"
               "41:Auction                    |"
               "42:Beach                      |"
               "43:Snow                       |"
               "44:Underwater wide2           |"
               "45:Low Key                    |"
               "46:Children                   |"
               "47:Vivid                      |"
               "48:Nature Macro               |"
               "49:Underwater Snapshot        |"
               "50:Shooting Guide             |"
               "59: ??? maybe Smile Shot       |"},
    {.Tag = 0x050a, .sName = "NoiseReduction", .sTrans = kOlympusNoiseReductionList},
    {.Tag = 0x050b, .sName = "DistortionCorrection", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x050c, .sName = "ShadingCompensation", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x050d, .sName = "CompressionFactor", .sTrans = "0/1:  0/1 ???|27/10:Super Fine|4/1:Fine        |8/1:Normal      |12/1:Basic      |"},
    {.Tag = 0x050e, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x0000 |1: ? Sometimes 0x0001 |"},
    {.Tag = 0x050f, .sName = "Gradation",
     .sTrans2 = "0-0-0:n/a|"
                "-1--1-1:Low Key|"
                "0--1-1:Normal|"
                "1--1-1:High Key|"
                "0-0-0-0:n/a|"
                "-1--1-1-0:Low Key, User-Selected|"
                "0--1-1-0:Normal, User-Selected|"
                "1--1-1-0:High Key, User-Selected|"
                "-1--1-1-1:Low Key, Auto-Override|"
                "0--1-1-1:Normal, Auto-Override|"
                "1--1-1-1:High Key, Auto-Override|"},
    {.Tag = 0x0520, .sName = "PictureMode",
     .sTrans2 = "1:Vivid|"
                "2:Natural|"
                "3:Muted|"
                "4:Portrait|"
                "256:Monotone|"
                "512:Sepia|"
                "1-2:Vivid, 2|"
                "2-2:Natural, 2|"
                "3-2:Muted, 2|"
                "4-2:Portrait, 2|"
                "5-2:i-Enhance, 2|"
                "256-2:Monotone, 2|"
                "512-2:Sepia, 2|"},
    {.Tag = 0x0521, .sName = "PictureModeSaturation"},
    {.Tag = 0x0522, .sName = "PictureModeHue", .sTrans = "0: ? Always 0x0000|"},
    {.Tag = 0x0523, .sName = "PictureModeContrast"},
    {.Tag = 0x0524, .sName = "PictureModeSharpness"},
    {.Tag = 0x0525, .sName = "PictureMode_B&W_Filter", .sTrans = kOlympusBwFilterList},
    {.Tag = 0x0526, .sName = "PMPictureTone", .sTrans = kOlympusPictureToneList},
    {.Tag = 0x0527, .sName = "PMNoiseFilter", .sTrans2 = "0-0-0:n/a|-2--2-1:Off   |-1--2-1:Low   |0--2-1:Standard|1--2-1:High   |"},
    {.Tag = 0x0528, .sName = "Unknown"},
    {.Tag = 0x0529, .sName = "ArtFilter",
     .sTrans2 = "0-0-0-0:Off|"
                "1-1280-0-0:Soft Focus|"
                "1-2304-0-0:Soft Focus|"
                "2-1280-0-0:Pop Art|"
                "3-1280-0-0:Pale & Light Color|"
                "4-1280-0-0:Light Tone|"
                "5-1280-0-0:Pin Hole|"
                "5-2304-0-0:Pin Hole|"
                "6-1280-0-0:Grainy Film|"
                "9-2304-0-0:Diorama    |"
                "10-1280-0-0:Cross Process  |"
                "14-2304-0-0:Gentle Sepia   |"
                "20-2304-0-0:Dramatic Tone  |"},
    {.Tag = 0x052a, .sName = "Unknown"},
    {.Tag = 0x052b, .sName = "Unknown"},
    {.Tag = 0x0600, .sName = "Sequence", .TransProc = TranslateOlympusSequence},
    {.Tag = 0x0601, .sName = "PanoramaMode", .TransProc = TranslateOlympusPanoramaMode},
    {.Tag = 0x0603, .sName = "ImageQuality2", .sTrans = "0:TIFF|1:SQ|2:HQ|3:SHQ|4:RAW1|5:SQ|6:RAW2|8:TIFF|33:Not Comressed|34:? Not Compressed|36:TIFF|"},
    {.Tag = 0x0604, .sName = "Unknown"},
    {.Tag = 0x0800, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x0000 |1: ? Sometimes 0x0001 |"},
    {.Tag = 0x0900, .sName = "ManometerPressure", .sFormat = "%s/10|if 0 then n/a else #0.0f kPa|", .TransProc = TranslateFormula},
    {.Tag = 0x0901, .sName = "ManometerReading", .sFormat = "%s/10|#0.0f m", .TransProc = TranslateFormula},
    {.Tag = 0x0902, .sName = "ExtendedWBDetect", .sTrans = "0:Off|1:On |"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The engines of the RAW development records.
constexpr char kOlympusRawDevEngineList[] =
    "0:High Speed|1:High Function|2:Advanced High Speed|3:Advanced High Function|";

// The noise reduction bits of the RAW development records.
constexpr char kOlympusRawDevNoiseReductionList[] =
    "b-:Off|b0:Noise Reduction On|b1:Noise Filter On|b2:Noise Filter (ISO Boost) On|";

// RawDevSettings is a set of bits: a raw 0x0021 has bits 0 and 5, so it stands for WB Color Temp
// and ColorSpace, and a value with no bit set falls to the b- entry, n/a. RawDevNoiseReduction
// works the same way, so 3 means Noise Reduction On together with Noise Filter On.
// RawDevEditStatus, in contrast, is matched as a whole number: 1 is Edited (Landscape), and 6 and
// 8 both read Edited (Portrait). The version goes through TranslateVersionDigits, whereas the
// version rows of 0x2010, 0x2020 and 0x2031 carry no routine.
constinit tTagRow Rows_Olympus_1_0x2030[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2030-Dump", .sKey = "Olympus-0x2030 Dump", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "RawDevVersion", .TransProc = TranslateVersionDigits},
    {.Tag = 0x0100, .sName = "RawDevExposureBiasValue"},
    {.Tag = 0x0101, .sName = "RawDevWhiteBalanceValue"},
    {.Tag = 0x0102, .sName = "RawDevWBFineAdjustment"},
    {.Tag = 0x0103, .sName = "RawDevGrayPoint"},
    {.Tag = 0x0104, .sName = "RawDevSaturationEmphasis"},
    {.Tag = 0x0105, .sName = "RawDevMemoryColorEmphasis"},
    {.Tag = 0x0106, .sName = "RawDevContrast"},
    {.Tag = 0x0107, .sName = "RawDevSharpness"},
    {.Tag = 0x0108, .sName = "RawDevColorSpace", .sTrans = "0:sRGB|1:Adobe RGB|2:Pro Photo RGB|"},
    {.Tag = 0x0109, .sName = "RawDevEngine", .sTrans = kOlympusRawDevEngineList},
    {.Tag = 0x010a, .sName = "RawDevNoiseReduction", .sTrans = kOlympusRawDevNoiseReductionList},
    {.Tag = 0x010b, .sName = "RawDevEditStatus", .sTrans = "0:Original|1:Edited (Landscape)|6:Edited (Portrait)|8:Edited (Portrait)|"},
    {.Tag = 0x010c, .sName = "RawDevSettings",
     .sTrans = "b-:n/a|"
               "b0:WB Color Temp  |"
               "b1:WB Gray Point  |"
               "b2:Saturation     |"
               "b3:Contrast       |"
               "b4:Sharpness      |"
               "b5:ColorSpace     |"
               "b6:High Function  |"
               "b7:Noise Reduction|"},
    {.Tag = 0x0800, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// This second RAW record holds much the same settings as 0x2030 but under other numbers, so rows
// cannot be carried over by tag. 0x0104 is saturation emphasis there and the gray point here,
// 0x0106 is contrast there and sharpness here, and 0x0109 is the engine there and the colour space
// here. The black-and-white filter and picture tone lists are the constants that 0x2020 uses for
// its tags 0x0525 and 0x0526, so an edit shows in both places. RawDev2PictureMode matches a single
// number, 256 for Monotone, while PictureMode in 0x2020 also knows pairs such as 256-2.
constinit auto Rows_Olympus_1_0x2031 = JoinRows({
    {.Tag = TagDirectory, .sName = "Olympus-0x2031-Dump", .sKey = "Olympus-0x2031 Dump", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "RawDev2Version"},
    {.Tag = 0x0100, .sName = "RawDev2ExposureCompensation"},
    {.Tag = 0x0101, .sName = "RawDev2WhiteBalance", .sTrans = "1:Color temperature|2:Gray point|3: ? Sometimes 0x0300|"},
    {.Tag = 0x0102, .sName = "RawDev2WhiteBalanceValue"},
    {.Tag = 0x0103, .sName = "RawDev2WBFineAdjustment"},
    {.Tag = 0x0104, .sName = "RawDev2GrayPoint"},
    {.Tag = 0x0105, .sName = "RawDev2ContrastValue"},
    {.Tag = 0x0106, .sName = "RawDev2SharpnessValue"},
    {.Tag = 0x0107, .sName = "RawDev2SaturationEmphasis"},
    {.Tag = 0x0108, .sName = "RawDev2MemoryColorEmphasis"},
    {.Tag = 0x0109, .sName = "RawDev2ColorSpace", .sTrans = "0:sRGB|1:Adobe RGB|2:Pro Photo RGB|"},
    {.Tag = 0x010a, .sName = "RawDev2NoiseReduction", .sTrans = kOlympusRawDevNoiseReductionList},
    {.Tag = 0x010b, .sName = "RawDev2Engine", .sTrans = kOlympusRawDevEngineList},
    {.Tag = 0x010c, .sName = "RawDev2PictureMode", .sTrans = "1:Vivid|2:Natural|3:Muted|256:Monotone|512:Sepia|"},
    {.Tag = 0x010d, .sName = "RawDev2SaturationFineAdjust"},
    {.Tag = 0x010e, .sName = "RawDev2ContrastFineAdjust"},
    {.Tag = 0x010f, .sName = "RawDev2SharpnessFineAdjust"},
    {.Tag = 0x0110, .sName = "RawDev2PM_BWFilter", .sTrans = kOlympusBwFilterList},
    {.Tag = 0x0111, .sName = "RawDev2PMPictureTone", .sTrans = kOlympusPictureToneList},
    {.Tag = 0x0112, .sName = "RawDev2Gradation"},
    {.Tag = 0x0113, .sName = "RawDev2Saturation3"},
}, kUnknownRows<0x0114, 0x0118>, {
    {.Tag = 0x0119, .sName = "RawDev2AutoGradation", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x011a, .sName = "Unknown"},
    {.Tag = 0x0120, .sName = "RawDev2PMNoiseFilter"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Regular numbering helps to check a new row. A GreenBias row lies 0x11 above the RedBlueBias row
// of the same colour temperature: 5300K is 0x010a and 0x011b. The numbered matrices form three
// runs of 13, with sRGB n at 0x0200 + n, Adobe RGB n at 0x020d + n and ProPhoto n at 0x021a + n,
// so Adobe 13 is 0x021a and ProPhoto 1 is 0x021b. ftSShort keeps their signs: the bits 0xff00 are
// -256 as a signed short but 65280 as an unsigned one. The E-300 row of 0x0803 must stay ahead of
// the unfiltered row.
constinit auto Rows_Olympus_1_0x2040 = JoinRows({
    {.Tag = TagDirectory, .sName = "Olympus-0x2040-Dump", .sKey = "Olympus-0x2040 Dump", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "ImageProcessingVersion"},
    {.Tag = 0x0100, .sName = "RedBlueBias"},
    {.Tag = 0x0101, .sName = "Unknown"},
    {.Tag = 0x0102, .sName = "RedBlueBias3000K"},
    {.Tag = 0x0103, .sName = "RedBlueBias3300K"},
    {.Tag = 0x0104, .sName = "RedBlueBias3600K"},
    {.Tag = 0x0105, .sName = "RedBlueBias3900K"},
    {.Tag = 0x0106, .sName = "RedBlueBias4000K"},
    {.Tag = 0x0107, .sName = "RedBlueBias4300K"},
    {.Tag = 0x0108, .sName = "RedBlueBias4500K"},
    {.Tag = 0x0109, .sName = "RedBlueBias4800K"},
    {.Tag = 0x010a, .sName = "RedBlueBias5300K"},
    {.Tag = 0x010b, .sName = "RedBlueBias6000K"},
    {.Tag = 0x010c, .sName = "RedBlueBias6600K"},
    {.Tag = 0x010d, .sName = "RedBlueBias7500K"},
    {.Tag = 0x010e, .sName = "RedBlueBiasCWB1"},
    {.Tag = 0x010f, .sName = "RedBlueBiasCWB2"},
    {.Tag = 0x0110, .sName = "RedBlueBiasCWB3"},
    {.Tag = 0x0111, .sName = "RedBlueBiasCWB4"},
    {.Tag = 0x0112, .sName = "Unknown"},
    {.Tag = 0x0113, .sName = "GreenBias3000K"},
    {.Tag = 0x0114, .sName = "GreenBias3300K"},
    {.Tag = 0x0115, .sName = "GreenBias3600K"},
    {.Tag = 0x0116, .sName = "GreenBias3900K"},
    {.Tag = 0x0117, .sName = "GreenBias4000K"},
    {.Tag = 0x0118, .sName = "GreenBias4300K"},
    {.Tag = 0x0119, .sName = "GreenBias4500K"},
    {.Tag = 0x011a, .sName = "GreenBias4800K"},
    {.Tag = 0x011b, .sName = "GreenBias5300K"},
    {.Tag = 0x011c, .sName = "GreenBias6000K"},
    {.Tag = 0x011d, .sName = "GreenBias6600K"},
    {.Tag = 0x011e, .sName = "GreenBias7500K"},
    {.Tag = 0x011f, .sName = "GreenBiasAsShot"},
    {.Tag = 0x0120, .sName = "Unknown"},
    {.Tag = 0x0121, .sName = "Unknown"},
    {.Tag = 0x0122, .sName = "Unknown"},
    {.Tag = 0x0200, .sName = "ColorMatrix", .TypeCode = ftSShort},
    {.Tag = 0x0201, .sName = "sRGBColorMatrix_1", .TypeCode = ftSShort},
    {.Tag = 0x0202, .sName = "sRGBColorMatrix_2", .TypeCode = ftSShort},
    {.Tag = 0x0203, .sName = "sRGBColorMatrix_3", .TypeCode = ftSShort},
    {.Tag = 0x0204, .sName = "sRGBColorMatrix_4", .TypeCode = ftSShort},
    {.Tag = 0x0205, .sName = "sRGBColorMatrix_5", .TypeCode = ftSShort},
    {.Tag = 0x0206, .sName = "sRGBColorMatrix_6", .TypeCode = ftSShort},
    {.Tag = 0x0207, .sName = "sRGBColorMatrix_7", .TypeCode = ftSShort},
    {.Tag = 0x0208, .sName = "sRGBColorMatrix_8", .TypeCode = ftSShort},
    {.Tag = 0x0209, .sName = "sRGBColorMatrix_9", .TypeCode = ftSShort},
    {.Tag = 0x020a, .sName = "sRGBColorMatrix_10", .TypeCode = ftSShort},
    {.Tag = 0x020b, .sName = "sRGBColorMatrix_11", .TypeCode = ftSShort},
    {.Tag = 0x020c, .sName = "sRGBColorMatrix_12", .TypeCode = ftSShort},
    {.Tag = 0x020d, .sName = "sRGBColorMatrix_13", .TypeCode = ftSShort},
    {.Tag = 0x020e, .sName = "AdobeRGBColorMatrix_1", .TypeCode = ftSShort},
    {.Tag = 0x020f, .sName = "AdobeRGBColorMatrix_2", .TypeCode = ftSShort},
    {.Tag = 0x0210, .sName = "AdobeRGBColorMatrix_3", .TypeCode = ftSShort},
    {.Tag = 0x0211, .sName = "AdobeRGBColorMatrix_4", .TypeCode = ftSShort},
    {.Tag = 0x0212, .sName = "AdobeRGBColorMatrix_5", .TypeCode = ftSShort},
    {.Tag = 0x0213, .sName = "AdobeRGBColorMatrix_6", .TypeCode = ftSShort},
    {.Tag = 0x0214, .sName = "AdobeRGBColorMatrix_7", .TypeCode = ftSShort},
    {.Tag = 0x0215, .sName = "AdobeRGBColorMatrix_8", .TypeCode = ftSShort},
    {.Tag = 0x0216, .sName = "AdobeRGBColorMatrix_9", .TypeCode = ftSShort},
    {.Tag = 0x0217, .sName = "AdobeRGBColorMatrix_10", .TypeCode = ftSShort},
    {.Tag = 0x0218, .sName = "AdobeRGBColorMatrix_11", .TypeCode = ftSShort},
    {.Tag = 0x0219, .sName = "AdobeRGBColorMatrix_12", .TypeCode = ftSShort},
    {.Tag = 0x021a, .sName = "AdobeRGBColorMatrix_13", .TypeCode = ftSShort},
    {.Tag = 0x021b, .sName = "ProPhotoRGBColorMatrix_1", .TypeCode = ftSShort},
    {.Tag = 0x021c, .sName = "ProPhotoRGBColorMatrix_2", .TypeCode = ftSShort},
    {.Tag = 0x021d, .sName = "ProPhotoRGBColorMatrix_3", .TypeCode = ftSShort},
    {.Tag = 0x021e, .sName = "ProPhotoRGBColorMatrix_4", .TypeCode = ftSShort},
    {.Tag = 0x021f, .sName = "ProPhotoRGBColorMatrix_5", .TypeCode = ftSShort},
    {.Tag = 0x0220, .sName = "ProPhotoRGBColorMatrix_6", .TypeCode = ftSShort},
    {.Tag = 0x0221, .sName = "ProPhotoRGBColorMatrix_7", .TypeCode = ftSShort},
    {.Tag = 0x0222, .sName = "ProPhotoRGBColorMatrix_8", .TypeCode = ftSShort},
    {.Tag = 0x0223, .sName = "ProPhotoRGBColorMatrix_9", .TypeCode = ftSShort},
    {.Tag = 0x0224, .sName = "ProPhotoRGBColorMatrix_10", .TypeCode = ftSShort},
    {.Tag = 0x0225, .sName = "ProPhotoRGBColorMatrix_11", .TypeCode = ftSShort},
    {.Tag = 0x0226, .sName = "ProPhotoRGBColorMatrix_12", .TypeCode = ftSShort},
    {.Tag = 0x0227, .sName = "ProPhotoRGBColorMatrix_13", .TypeCode = ftSShort},
    {.Tag = 0x0228, .sName = "ColorMatrix", .TypeCode = ftSShort},
    {.Tag = 0x0229, .sName = "ColorMatrix", .TypeCode = ftSShort},
    {.Tag = 0x0250, .sName = "sRGBColorMatrix"},
    {.Tag = 0x0251, .sName = "sRGBColorMatrix"},
    {.Tag = 0x0252, .sName = "sRGBColorMatrix"},
    {.Tag = 0x0253, .sName = "AdobeRGBColorMatrix"},
    {.Tag = 0x0254, .sName = "AdobeRGBColorMatrix"},
    {.Tag = 0x0255, .sName = "AdobeRGBColorMatrix"},
    {.Tag = 0x0256, .sName = "ProPhotoRGBColorMatrix"},
    {.Tag = 0x0257, .sName = "ProPhotoRGBColorMatrix"},
    {.Tag = 0x0258, .sName = "ProPhotoRGBColorMatrix"},
    {.Tag = 0x0259, .sName = "ColorMatrices"},
    {.Tag = 0x0300, .sName = "Enhancer"},
    {.Tag = 0x0301, .sName = "EnhancerValues"},
}, kUnknownRows<0x0302, 0x0305>, {
    {.Tag = 0x0310, .sName = "CoringFilter"},
    {.Tag = 0x0311, .sName = "CoringValues"},
}, kUnknownRows<0x0312, 0x0315>, {
    {.Tag = 0x0320, .sName = "Unknown"},
    {.Tag = 0x0321, .sName = "Unknown"},
}, kUnknownRows<0x0330, 0x0334>,
    kUnknownRows<0x0340, 0x0345>, {
    {.Tag = 0x0350, .sName = "Unknown"},
    {.Tag = 0x0351, .sName = "Unknown"},
}, kUnknownRows<0x0400, 0x040a>, {
    {.Tag = 0x0410, .sName = "Unknown"},
}, kUnknownRows<0x0420, 0x0425>, {
    {.Tag = 0x0600, .sName = "BlackLevel2"},
}, kUnknownRows<0x0601, 0x0604>, {
    {.Tag = 0x0610, .sName = "GainBase"},
    {.Tag = 0x0611, .sName = "ValidBits"},
    {.Tag = 0x0612, .sName = "CropLeft"},
    {.Tag = 0x0613, .sName = "CropTop"},
    {.Tag = 0x0614, .sName = "FinalWidth"},
    {.Tag = 0x0615, .sName = "FinalHeight"},
    {.Tag = 0x0617, .sName = "Unknown"},
    {.Tag = 0x0618, .sName = "Unknown"},
    {.Tag = 0x0619, .sName = "Unknown"},
    {.Tag = 0x0620, .sName = "Unknown"},
    {.Tag = 0x0630, .sName = "Unknown"},
}, kUnknownRows<0x0640, 0x0649>,
    kUnknownRows<0x0650, 0x0653>, {
    {.Tag = 0x0800, .sName = "LensDistortionParams"},
    {.Tag = 0x0801, .sName = "LensShadingParams"},
    {.Tag = 0x0802, .sName = "Unknown", .TransProc = TranslateFormula},
    {.Tag = 0x0803, .sName = "Unknown", .sModelList = "E-300"},
    {.Tag = 0x0803, .sName = "Vivitar2-0x2040-0x0803"},
    {.Tag = 0x0804, .sName = "Unknown"},
    {.Tag = 0x0805, .sName = "Unknown"},
}, kUnknownRows<0x1000, 0x100a>, {
    {.Tag = 0x1010, .sName = "NoiseReduction2", .sTrans = kOlympusNoiseReductionList},
    {.Tag = 0x1011, .sName = "DistortionCorrection2", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x1012, .sName = "ShadingCompensation2", .sTrans = "0:Off|1:On |"},
}, kUnknownRows<0x1013, 0x101b>, {
    {.Tag = 0x101c, .sName = "MultipleExposureMode", .sTrans2 = "0-1:Off (1 frame )|2-1:On  (2 frames)|3-1:On  (3 frames)|"},
    {.Tag = 0x1100, .sName = "ShadingCompensation2"},
    {.Tag = 0x1101, .sName = "ShadingCompensation2"},
    {.Tag = 0x1102, .sName = "ShadingCompensation2"},
}, kUnknownRows<0x1107, 0x1110>, {
    {.Tag = 0x1112, .sName = "AspectRatio", .sTrans = "1:4:3 |2:3:2 |3:16:9|4:6:6 |5:5:4 |6:7:6 |7:6:5 |8:7:5 |9:3:4 |"},
    {.Tag = 0x1113, .sName = "AspectFrame"},
}, kUnknownRows<0x1114, 0x111a>, {
    {.Tag = 0x1200, .sName = "FaceDetect", .sTrans2 = "|0-0:Off||1-0:On ||2-0: ? Sometimes (2-0)||3-0: ? Sometimes (3-0)||0-0-0:Off||1-0-0:On ||1-1-0:On |"},
    {.Tag = 0x1201, .sName = "FaceDetectArea", .TypeCode = ftSShort},
}, kUnknownRows<0x1202, 0x1207>,
    kUnknownRows<0x1300, 0x1308>,
    kUnknownRows<0x1400, 0x1409>,
    kUnknownRows<0x1500, 0x150b>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// The as-shot exposure time, ISO and aperture each have a routine of their own instead of a
// format. ManualFlash matches pairs, the first number being the switch and the second the power
// divisor: 1-16 reads On 1/16 and 1-1 On Full, while 0-0 and 0-1 both read Off. AFPoint has two
// rows; the listed bodies go through TranslateOlympusAfPoint, and the row without filter or
// routine has to stay second or it would take their values too. The numbers 0x0208, 0x0306, 0x0317
// and 0x031f fall between the ranges and have no row.
constinit auto Rows_Olympus_1_0x2050_2 = JoinRows({
    {.Tag = TagDirectory, .sName = "Olympus-0x2050-Dump", .sKey = "Olympus-0x2050 Dump", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "FocusInfoVersion"},
    {.Tag = 0x0200, .sName = "AsShotExpoTime", .TransProc = TranslateOlympusAsShotExpoTime},
    {.Tag = 0x0201, .sName = "AsShotISO", .TransProc = TranslateOlympusAsShotIso},
    {.Tag = 0x0202, .sName = "AsShortAperture", .TransProc = TranslateOlympusAsShotAperture},
}, kUnknownRows<0x0203, 0x0207>, {
    {.Tag = 0x0209, .sName = "AutoFocus", .sTrans = "0:Off  |1:On   |255:n/a|"},
    {.Tag = 0x020a, .sName = "Unknown", .TypeCode = ftSShort},
}, kUnknownRows<0x020b, 0x020f>, {
    {.Tag = 0x0210, .sName = "SceneDetect"},
    {.Tag = 0x0211, .sName = "SceneArea"},
    {.Tag = 0x0212, .sName = "SceneDetectData"},
}, kUnknownRows<0x0213, 0x021b>, {
    {.Tag = 0x0300, .sName = "ZoomPosition"},
    {.Tag = 0x0301, .sName = "FocusStepCount"},
    {.Tag = 0x0302, .sName = "Unknown"},
    {.Tag = 0x0303, .sName = "FocusStepInfinity"},
    {.Tag = 0x0304, .sName = "FocusStepNear"},
    {.Tag = 0x0305, .sName = "FocusDistance", .TransProc = TranslateOlympusFocusDistance},
    {.Tag = 0x0307, .sName = "Unknown"},
    {.Tag = 0x0308, .sName = "AFPoint", .sModelList = "E-3#|E-3#|E-420|E-450|E-520|E-620|", .TransProc = TranslateOlympusAfPoint},
    {.Tag = 0x0308, .sName = "AFPoint"},
}, kUnknownRows<0x0309, 0x0316>,
    kUnknownRows<0x0318, 0x031e>,
    kUnknownRows<0x0320, 0x0328>, {
    {.Tag = 0x0402, .sName = "Unknown"},
    {.Tag = 0x1200, .sName = "Unknown"},
    {.Tag = 0x1201, .sName = "ExternalFlash", .sTrans2 = "0-0:Off|1-0:On |"},
    {.Tag = 0x1202, .sName = "Unknown"},
    {.Tag = 0x1203, .sName = "ExternalFlashGuideNumber"},
    {.Tag = 0x1204, .sName = "ExternalFlashBounce", .sTrans2 = "0:Bounce or Off|1:Direct|"},
    {.Tag = 0x1205, .sName = "ExternalFlashZoom"},
    {.Tag = 0x1206, .sName = "Unknown"},
    {.Tag = 0x1207, .sName = "Unknown"},
    {.Tag = 0x1208, .sName = "InternalFlash", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x1209, .sName = "ManualFlash", .sTrans2 = "0-0:Off|0-1:Off|1-1:On Full|1-4:On 1/4|1-16:On 1/16|1-64:On 1/64|"},
    {.Tag = 0x120a, .sName = "Unknown"},
    {.Tag = 0x1500, .sName = "SensorTemperature"},
    {.Tag = 0x1501, .sName = "Unknown"},
    {.Tag = 0x1502, .sName = "Unknown"},
    {.Tag = 0x1600, .sName = "ImageStabilization", .TypeCode = ftByte},
    {.Tag = 0x1700, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// BodyFirmwareVersion is the one entry with a name of its own. It goes through
// TranslateZeroTerminated, whereas the body firmware rows at 0x0104 in the main table and in
// 0x2010 use TranslateVersionHex, so the routine cannot be copied across by name. The rest is
// known by number alone and comes from three ranges. They stop and restart around 0x0114 and
// 0x011a to 0x011f, which have no row; a single wide range from 0x0101 to 0x0135 would give those
// numbers one. Tag 0x0100 itself is ThumbnailImage in the main table and PreviewImageAvailable in
// 0x2020.
constinit auto Rows_Olympus_1_0x2100 = JoinRows({
    {.Tag = TagDirectory, .sName = "Olympus-0x2100-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0100, .sName = "BodyFirmwareVersion", .TransProc = TranslateZeroTerminated},
}, kUnknownRows<0x0101, 0x0113>,
    kUnknownRows<0x0115, 0x0119>,
    kUnknownRows<0x0120, 0x0135>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// The lists with question marks note which values turn up and attach no meaning to them: 0x0202
// has 0 to 3 and 7, 0x0204 and 0x020a have 0 to 3 and 5, and 0x0213 stops at 3. Such rows are
// written out because a kUnknownRows range is given two bounds and no list or type. A tag that
// gains a list, or a type like the signed 0x0216, therefore has to be cut out of its range, since
// with two rows for one number the earlier would win. 0x0205, 0x020b and 0x021b to 0x021e have no
// row.
constinit auto Rows_Olympus_1_0x2200 = JoinRows({
    {.Tag = TagDirectory, .sName = "Olympus-0x2200-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0200, .sName = "Unknown"},
    {.Tag = 0x0201, .sName = "Unknown"},
    {.Tag = 0x0202, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x00 |1: ? Sometimes 0x01 |2: ? Sometimes 0x02 |3: ? Sometimes 0x03 |7: ? Sometimes 0x07 |"},
    {.Tag = 0x0203, .sName = "Unknown"},
    {.Tag = 0x0204, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x00 |1: ? Sometimes 0x01 |2: ? Sometimes 0x02 |3: ? Sometimes 0x03 |5: ? Sometimes 0x05 |"},
}, kUnknownRows<0x0206, 0x0209>, {
    {.Tag = 0x020a, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x00 |1: ? Sometimes 0x01 |2: ? Sometimes 0x02 |3: ? Sometimes 0x03 |5: ? Sometimes 0x05 |"},
}, kUnknownRows<0x020c, 0x0212>, {
    {.Tag = 0x0213, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x00 |1: ? Sometimes 0x01 |2: ? Sometimes 0x02 |3: ? Sometimes 0x03 |"},
    {.Tag = 0x0214, .sName = "Unknown"},
    {.Tag = 0x0215, .sName = "Unknown"},
    {.Tag = 0x0216, .sName = "Unknown", .TypeCode = ftSShort},
}, kUnknownRows<0x0217, 0x021a>,
    kUnknownRows<0x021f, 0x0227>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// JoinRows takes braced row lists and ranges in any sequence, so the four ranges from 0x0303 to
// 0x0325 follow each other directly, and the lone 0x0327 needs braces of its own. Between them
// 0x030b, 0x0310 to 0x0312, 0x031b to 0x031f, 0x0326 and 0x0328 to 0x0330 have no row. Tag 0x0300
// lists the values 0 to 3 and 0x0302 just 0 and 1. The numbers must not be read with another
// table's names: 0x0300 is Enhancer in 0x2040, ZoomPosition in 0x2050 and MacroMode in 0x2020.
constinit auto Rows_Olympus_1_0x2300 = JoinRows({
    {.Tag = TagDirectory, .sName = "Olympus-0x2300-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0300, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x00 |1: ? Sometimes 0x01 |2: ? Sometimes 0x02 |3: ? Sometimes 0x03 |"},
    {.Tag = 0x0301, .sName = "Unknown"},
    {.Tag = 0x0302, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x00 |1: ? Sometimes 0x01 |"},
}, kUnknownRows<0x0303, 0x030a>,
    kUnknownRows<0x030c, 0x030f>,
    kUnknownRows<0x0313, 0x031a>,
    kUnknownRows<0x0320, 0x0325>, {
    {.Tag = 0x0327, .sName = "Unknown"},
}, kUnknownRows<0x0331, 0x0336>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Tag 0x0400 is the one row in these tables that describes its values by sRange, with the text
// 0->5, instead of listing them one by one in sTrans. The tags after it come from a range that
// starts at 0x0401, directly behind the written row, so widening that range downwards would give
// 0x0400 a second row, which the earlier one hides. The same number is FlashMode in the 0x2020
// directory, with a bit list, so the range text belongs to this directory alone.
constinit auto Rows_Olympus_1_0x2400 = JoinRows({
    {.Tag = TagDirectory, .sName = "Olympus-0x2400-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0400, .sName = "Unknown", .sRange = "0->5"},
}, kUnknownRows<0x0401, 0x0404>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// The directory row is followed at once by a range, so it stands in a braced list by itself. The
// tags 0x0508 to 0x050a are written out between two ranges because 0x0508 carries a value list: 0,
// 2 and 3 are noted there, and 1 has no entry. 0x050b lies between the last written row and the
// next range and has no row. These numbers overlap those of 0x2020, where 0x0509 is SceneMode and
// 0x050a is NoiseReduction, so a name found there says nothing about the entries here.
constinit auto Rows_Olympus_1_0x2500 = JoinRows({
    {.Tag = TagDirectory, .sName = "Olympus-0x2500-Directory", .sFormat = "Directory %.0f entries"},
}, kUnknownRows<0x0500, 0x0507>, {
    {.Tag = 0x0508, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x00 |2: ? Sometimes 0x02 |3: ? Sometimes 0x03 |"},
    {.Tag = 0x0509, .sName = "Unknown"},
    {.Tag = 0x050a, .sName = "Unknown"},
}, kUnknownRows<0x050c, 0x0510>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Long stretches of this directory come from ranges, and the rows in between are written out where
// numbers are scattered or a row needs more than a name. 0x0609 is read as a signed short, so the
// bits 0xfffe mean -2 and not 65534. 0x062b lists 0, 1 and 128; its key is decimal while the label
// repeats the value in hex, 0x80. That row splits what would otherwise be one run from 0x0624 to
// 0x063b. 0x0606, 0x060d to 0x060f, 0x0611, 0x0615 to 0x0619 and 0x0621 to 0x0623 have no row.
constinit auto Rows_Olympus_1_0x2600 = JoinRows({
    {.Tag = TagDirectory, .sName = "Olympus-0x2600-Directory", .sFormat = "Directory %.0f entries"},
}, kUnknownRows<0x0600, 0x0605>, {
    {.Tag = 0x0607, .sName = "Unknown"},
    {.Tag = 0x0608, .sName = "Unknown"},
    {.Tag = 0x0609, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x060a, .sName = "Unknown"},
    {.Tag = 0x060b, .sName = "Unknown"},
    {.Tag = 0x060c, .sName = "Unknown"},
    {.Tag = 0x0610, .sName = "Unknown"},
    {.Tag = 0x0612, .sName = "Unknown"},
    {.Tag = 0x0613, .sName = "Unknown"},
    {.Tag = 0x0614, .sName = "Unknown"},
}, kUnknownRows<0x061a, 0x0620>,
    kUnknownRows<0x0624, 0x062a>, {
    {.Tag = 0x062b, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x00 |1: ? Sometimes 0x01 |128: ? Sometimes 0x80 |"},
}, kUnknownRows<0x062c, 0x063b>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// A plain array is enough here: the tags 0x0700 to 0x0706 are written out one by one and no range
// is joined in, so the element type is named and the compiler counts the rows. 0x0701 to 0x0703
// carry ftSShort, which a kUnknownRows range has no argument for; under it the bits 0xff9c are
// -100, where an unsigned reading would give 65436. The other four tags leave the type at its
// default. A further tag goes before the TagEndOfTable row, which closes the list.
constinit tTagRow Rows_Olympus_1_0x2700[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2700-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0700, .sName = "Unknown"},
    {.Tag = 0x0701, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0702, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0703, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0704, .sName = "Unknown"},
    {.Tag = 0x0705, .sName = "Unknown"},
    {.Tag = 0x0706, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Tag 0x080a notes one bit pattern twice: 0xfffc is -4 when the short is signed and 65536 - 4 =
// 65532 when it is unsigned. The row sets no type of its own, so both keys are needed for the
// value to be found under either reading, and neither is a duplicate to be removed. 0x0808 and
// 0x0809 list even values alone, 0 and 2 for the first and 0, 2 and 4 for the second. 0x0803,
// 0x0813, 0x081c, 0x081d, 0x0823 and 0x082a fall between the ranges and have no row.
constinit auto Rows_Olympus_1_0x2800 = JoinRows({
    {.Tag = TagDirectory, .sName = "Olympus-0x2800-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0801, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x00 |1: ? Sometimes 0x01 |2: ? Sometimes 0x02 |3: ? Sometimes 0x03 |"},
    {.Tag = 0x0802, .sName = "Unknown"},
}, kUnknownRows<0x0804, 0x0807>, {
    {.Tag = 0x0808, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x0000 |2: ? Sometimes 0x0002 |"},
    {.Tag = 0x0809, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x0000 |2: ? Sometimes 0x0002 |4: ? Sometimes 0x0004 |"},
    {.Tag = 0x080a, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x0000 |-4: ? Sometimes 0xfffc |65532: ? Sometimes 0xfffc |"},
}, kUnknownRows<0x080b, 0x0812>,
    kUnknownRows<0x0814, 0x081b>,
    kUnknownRows<0x081e, 0x0822>,
    kUnknownRows<0x0824, 0x0829>,
    kUnknownRows<0x082b, 0x082f>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// The first three tags stand apart from the ranges that follow and reuse numbers that other
// directories have too: 0x060a is also a row of 0x2600, and 0x0802 one of 0x2800 and of 0x2040.
// They are separate rows, so a name or list given to one of them does not reach the others. The
// ranges then cover four blocks beginning at 0x0901, 0x0920, 0x0940 and 0x0a00. The wide gaps
// between them, such as 0x0908 to 0x091f, have no row, which is why they are not joined into one
// range.
constinit auto Rows_Olympus_1_0x2900 = JoinRows({
    {.Tag = TagDirectory, .sName = "Olympus-0x2900-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x060a, .sName = "Unknown"},
    {.Tag = 0x0802, .sName = "Unknown"},
    {.Tag = 0x0806, .sName = "Unknown"},
}, kUnknownRows<0x0901, 0x0907>,
    kUnknownRows<0x0920, 0x092b>,
    kUnknownRows<0x0940, 0x0954>,
    kUnknownRows<0x0a00, 0x0a0b>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// LightSource looks like the WhiteBalance2 lists in the main table and in 0x2020 but must stay
// separate. 0 is Unknown here and Auto there, 22 is Evening Sunlight here and Auto Setup there,
// and the single entry 512 covers Custom 1-4 here, where the others give 512 to 515 a label each.
// Several processing tags do agree with 0x2040: 0x0310 is the coring filter, 0x0600 BlackLevel2,
// and 0x0614 and 0x0615 the final width and height in both. ColorMatrix at 0x0200 differs again,
// since 0x2040 sets ftSShort on it and this row sets no type.
constinit auto Rows_Olympus_1_0x3000 = JoinRows({
    {.Tag = TagDirectory, .sName = "Olympus-0x3000-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "CSerieSettingsVersion"},
}, kUnknownRows<0x0001, 0x0006>, {
    {.Tag = 0x0100, .sName = "RedBlueLevelUsed"},
    {.Tag = 0x0110, .sName = "RedBlueLevelAuto"},
    {.Tag = 0x0120, .sName = "RedBlueLevelShade"},
    {.Tag = 0x0121, .sName = "RedBlueLevelCloudyWeather"},
    {.Tag = 0x0122, .sName = "RedBlueLevelFineWeather"},
    {.Tag = 0x0123, .sName = "RedBlueLevelTungsten"},
    {.Tag = 0x0124, .sName = "RedBlueLevelEveningSunlight"},
    {.Tag = 0x0130, .sName = "RedBlueLevelDaylightFluorescent"},
    {.Tag = 0x0131, .sName = "RedBlueLevelDayWhiteFluorescent"},
    {.Tag = 0x0132, .sName = "RedBlueLevelCoolWhiteFluorescent"},
    {.Tag = 0x0133, .sName = "RedBlueLevelWhiteFluorescent"},
    {.Tag = 0x0200, .sName = "ColorMatrix"},
    {.Tag = 0x0240, .sName = "ColorMatrixDefault"},
    {.Tag = 0x0250, .sName = "ColorMatrixSaturation"},
    {.Tag = 0x0251, .sName = "ColorMatrixHue"},
    {.Tag = 0x0252, .sName = "ColorMatrixContrast"},
    {.Tag = 0x0300, .sName = "SharpnessFactor2"},
    {.Tag = 0x0301, .sName = "SharpnessValues"},
    {.Tag = 0x0310, .sName = "CoringFilter"},
    {.Tag = 0x0311, .sName = "CoringFilterValues"},
    {.Tag = 0x0600, .sName = "BlackLevel2"},
    {.Tag = 0x0601, .sName = "ColorControl2"},
    {.Tag = 0x0611, .sName = "ValidBits2"},
    {.Tag = 0x0614, .sName = "FinalWidth"},
    {.Tag = 0x0615, .sName = "FinalHeight"},
    {.Tag = 0x1000, .sName = "LightSource",
     .sTrans = "0:Unknown                                |"
               "16:Shade                                  |"
               "17:Cloudy weather                         |"
               "18:Fine weather                           |"
               "20:Tungsten (incandescent light)          |"
               "22:Evening Sunlight                       |"
               "33:Daylight fluorescent (D 5700 - 7100K)  |"
               "34:Day white fluorescent (N 4600 - 5400K) |"
               "35:Cool white fluorescent (W 3900 - 4500K)|"
               "36:White fluorescent (WW 3200 - 3700K)    |"
               "256:One touch white balance                |"
               "512:Custom 1-4                             |"},
    {.Tag = 0x1001, .sName = "WhiteBalanceCompensation"},
    {.Tag = 0x1010, .sName = "SaturationValue"},
    {.Tag = 0x1011, .sName = "HueValue"},
    {.Tag = 0x1012, .sName = "ContrastValue"},
    {.Tag = 0x1013, .sName = "SharpnessValue"},
    {.Tag = 0x2000, .sName = "CMExposureCompensation"},
    {.Tag = 0x2001, .sName = "CMWhiteBalance"},
    {.Tag = 0x2002, .sName = "CMWhiteBalanceCompensation"},
    {.Tag = 0x2010, .sName = "CMWBGrayPoint"},
    {.Tag = 0x2020, .sName = "CMSaturation"},
    {.Tag = 0x2021, .sName = "CMHue"},
    {.Tag = 0x2022, .sName = "CMContrast"},
    {.Tag = 0x2023, .sName = "CMSharpness"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// This directory can hold further directories. For the DC C1460 and DC W1240 the tags 0x2100 to
// 0x2900 go to the same decoders that the main table uses for those numbers, which gives the path
// main table, 0x5000, then for example 0x2100. Unlike the main table there is no unfiltered row
// behind them, so on another camera these tags match nothing here. The sizes are those of this
// nesting and differ from the main table's: 0x2200 has 2500 bytes here and 378 there. Tags 0x0201
// and 0x0500 share one format, with n/a from its if-0 clause.
constinit tTagRow Rows_Olympus_1_0x5000[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x5000-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Version"},
    {.Tag = 0x0200, .sName = "Unknown"},
    {.Tag = 0x0201, .sName = "Unknown", .sFormat = "%0.0f|if 0 then n/a else #0.2f |", .TransProc = TranslateFormula},
    {.Tag = 0x0300, .sName = "Unknown"},
    {.Tag = 0x0400, .sName = "Unknown"},
    {.Tag = 0x0401, .sName = "Unknown"},
    {.Tag = 0x0500, .sName = "Unknown", .sFormat = "%0.0f|if 0 then n/a else #0.2f |", .TransProc = TranslateFormula},
    {.Tag = 0x2100, .sName = "Unknown", .sModelList = "DC C1460|DC W1240|", .ByteSize = 600, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2100SubIfd},
    {.Tag = 0x2200, .sName = "Unknown", .sModelList = "DC C1460|DC W1240|", .ByteSize = 2500, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2200SubIfd},
    {.Tag = 0x2300, .sName = "Unknown", .sModelList = "DC C1460|DC W1240|", .ByteSize = 300, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2300SubIfd},
    {.Tag = 0x2400, .sName = "Unknown", .sModelList = "DC C1460|DC W1240|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2400SubIfd},
    {.Tag = 0x2500, .sName = "Unknown", .sModelList = "DC C1460|DC W1240|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2500SubIfd},
    {.Tag = 0x2600, .sName = "Unknown", .sModelList = "DC C1460|DC W1240|", .ByteSize = 500, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2600SubIfd},
    {.Tag = 0x2700, .sName = "Unknown", .sModelList = "DC C1460|DC W1240|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2700SubIfd},
    {.Tag = 0x2800, .sName = "Unknown", .sModelList = "DC C1460|DC W1240|", .ByteSize = 600, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2800SubIfd},
    {.Tag = 0x2900, .sName = "Unknown", .sModelList = "DC C1460|DC W1240|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x2900SubIfd},
    {.Tag = 0xf100, .sName = "Unknown"},
    {.Tag = 0xf101, .sName = "Unknown"},
    {.Tag = 0xf300, .sName = "Unknown"},
    {.Tag = 0xf400, .sName = "Unknown"},
    {.Tag = 0xf401, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// The starting point of the set: its rows lead on to the directories below. Its list is the one
// that opens with a TagHeader row, 14 bytes of text, ahead of the directory row; the nested lists
// begin with the directory row. Preview data reaches TranslateOlympusPreviewImage from here by the
// tags 0x1035 to 0x1037 and from 0x2020 by 0x0100 to 0x0102, so a change to that routine must suit
// both numberings. constinit is not const: the table can still be written at run time, but the
// build fails if MakeTagTable cannot be evaluated at compile time.
constinit tTagTable TagTable_Olympus_1 = MakeTagTable("Olympus-1", Rows_Olympus_1);
// In the main table 0x2010 has two rows with the same decoder, DecodeOlympusEquipmentSubIfd; the
// first adds ByteSize 256 for the cameras in kOlympusEquipmentModels. That constant also filters
// the 0x2040 rows, so a camera added to it gets the 256 bytes for both directories. Its entries
// end with a bar, and a comma is part of the name: T105,T100,X36 is one camera, not three. The two
// spellings u550WP,S550WP and u550WP.S550WP are both listed because they are different strings.
constinit tTagTable TagTable_Olympus_1_0x2010 =
    MakeTagTable("Olympus-1-0x2010", Rows_Olympus_1_0x2010);
// Entry 0x2020 leads here through DecodeOlympusCameraSettingsSubIfd. Its filtered row declares
// 1024 bytes, four times the 256 of 0x2010, and writes out its own camera list. That list names
// the same cameras as kOlympusEquipmentModels in a slightly different order, so a new camera has
// to be entered in both. Scene codes must not be mixed with those of the main table: 7 is Sport
// under 0x0509 here but Night Scene under 0x0403 there, and 8 is Portrait here but Night+Portrait
// there.
constinit tTagTable TagTable_Olympus_1_0x2020 =
    MakeTagTable("Olympus-1-0x2020", Rows_Olympus_1_0x2020);
// The main table sends 0x2030 to DecodeOlympusRawDev1SubIfd from two rows, of which the filtered
// one declares 256 bytes. Its camera list is shorter than the one for 0x2010: an E-3 or a
// u1030SW,S1030SW is in both, while a u1040,S1040, a u5000 or the FE models are absent and take
// the unfiltered row, which states no size. The decoder is the same either way, so the choice of
// row affects the declared size and type handling, not the names of the entries.
constinit tTagTable TagTable_Olympus_1_0x2030 =
    MakeTagTable("Olympus-1-0x2030", Rows_Olympus_1_0x2030);
// 0x2031 is the one nested directory that has a single row in the main table. That row has no
// camera filter and declares 500 bytes of ftUndefined for whichever camera wrote the entry, so
// there is no separate fallback to keep behind it. If one camera should need another size, its row
// has to go in front, because the present row fits any model and would win.
// DecodeOlympusRawDev2SubIfd is its decoder, distinct from the one for 0x2030, in line with the
// different tag numbering of the two records.
constinit tTagTable TagTable_Olympus_1_0x2031 =
    MakeTagTable("Olympus-1-0x2031", Rows_Olympus_1_0x2031);
// The noise reduction row 0x1010 takes kOlympusNoiseReductionList, the same constant as tag 0x050a
// in 0x2020, so a raw 8, which is bit 3, reads Auto in both. The RAW development lists stop at bit
// 2 and have no such entry, which is why they use a constant of their own. In the main table the
// filtered 0x2040 row takes its cameras from kOlympusEquipmentModels and declares 256 bytes; the
// row behind it passes other cameras to the same decoder, DecodeOlympusImageProcessingSubIfd,
// without a size.
constinit tTagTable TagTable_Olympus_1_0x2040 =
    MakeTagTable("Olympus-1-0x2040", Rows_Olympus_1_0x2040);
// Entry 0x2050 means different things by camera, and the main table has five rows for it. A
// DSC-S950 or DSC-S2100 gets CameraParameterDump with no decoder, two further lists lead to
// DecodeOlympusCameraParameters, the first of them with 9000 bytes, and just the last two rows
// read the entry as FocusInfo. An E-3 takes the fourth row with 256 bytes, and an unlisted camera
// ends in the fifth. Moving the unfiltered row up would send the parameter blocks to
// DecodeOlympusFocusInfoSubIfd.
constinit tTagTable TagTable_Olympus_1_0x2050_2 =
    MakeTagTable("Olympus-1-0x2050-2", Rows_Olympus_1_0x2050_2);
// Two parents lead to DecodeOlympus0x2100SubIfd. In the main table the u550WP spellings have a row
// of 196 bytes, and other cameras fall to a row that states neither size nor type. Inside 0x5000
// the DC C1460 and DC W1240 have a row of 600 bytes. The decoder must therefore work at the first
// and at the second level of nesting. The table's own name, Olympus-1-0x2100, is separate text
// from Olympus-0x2100-Directory in its directory row, so renaming one leaves the other as it was.
constinit tTagTable TagTable_Olympus_1_0x2100 =
    MakeTagTable("Olympus-1-0x2100", Rows_Olympus_1_0x2100);
// The declared size of 0x2200 depends strongly on where the entry sits: 378 bytes for the u550WP
// in the main table and 2500 for a DC C1460 or DC W1240 inside 0x5000, the largest size among the
// nested rows there. Both rows set ftUndefined and use DecodeOlympus0x2200SubIfd. The tags keep to
// 0x0200 and up, a block that is also used by 0x2050 and 0x2040 for other things: 0x0201 is
// AsShotISO in 0x2050 and the first sRGB matrix in 0x2040.
constinit tTagTable TagTable_Olympus_1_0x2200 =
    MakeTagTable("Olympus-1-0x2200", Rows_Olympus_1_0x2200);
// DecodeOlympus0x2300SubIfd serves the main table, where the u550WP row declares 256 bytes, and
// 0x5000, where the DC C1460 and DC W1240 row declares 300. The two sizes belong to different
// cameras and should not be brought into line with each other. The directory row prints its number
// with %.0f, a floating-point format, so a count of 12 becomes Directory 12 entries. That format
// is set in the nested lists; the directory row of the main table has none.
constinit tTagTable TagTable_Olympus_1_0x2300 =
    MakeTagTable("Olympus-1-0x2300", Rows_Olympus_1_0x2300);
// Not every 0x2400 entry is a directory. The main table has three rows for it: the u550WP with 256
// bytes and a decoder, then a list from FE15,X10 to FE3010,X895 with 4 bytes and no decoder, then
// the unfiltered row, which decodes again. The middle row keeps those cameras from reaching the
// last one, where their four bytes would be taken for a directory. An FE camera with such a short
// entry belongs in that middle list. In 0x5000 the DC C1460 and DC W1240 have a decoded row of 256
// bytes.
constinit tTagTable TagTable_Olympus_1_0x2400 =
    MakeTagTable("Olympus-1-0x2400", Rows_Olympus_1_0x2400);
// Here the two parents agree: the u550WP row of the main table and the DC C1460 and DC W1240 row
// of 0x5000 both declare 256 bytes of ftUndefined for DecodeOlympus0x2500SubIfd. They differ in
// what follows. The main table has an unfiltered row behind the filtered one, so a camera outside
// the list is still decoded, while 0x5000 has no second row for the tag. A camera that nests this
// directory in 0x5000 has to be named in the list there.
constinit tTagTable TagTable_Olympus_1_0x2500 =
    MakeTagTable("Olympus-1-0x2500", Rows_Olympus_1_0x2500);
// The main table declares 256 bytes for 0x2600 on the u550WP, and 0x5000 declares 500 on the DC
// C1460 and DC W1240; both use DecodeOlympus0x2600SubIfd. An IFD entry takes 12 bytes in TIFF, so
// the entry list alone of a directory with 30 entries needs 2 + 30 * 12 = 362 bytes before the
// link to the next directory. That is a useful check when a size is set for a new camera, as this
// directory has rows for well over 30 tags.
constinit tTagTable TagTable_Olympus_1_0x2600 =
    MakeTagTable("Olympus-1-0x2600", Rows_Olympus_1_0x2600);
// Rows_Olympus_1_0x2700 is a plain tTagRow array, whereas the neighbouring tables are built from
// what JoinRows returns. MakeTagTable is called in the same way for both forms, so a list can
// change from one form to the other without an edit here. For this directory that would be the
// step to take if a range of unknown tags were added. DecodeOlympus0x2700SubIfd is given 256 bytes
// by the filtered rows of both the main table and 0x5000.
constinit tTagTable TagTable_Olympus_1_0x2700 =
    MakeTagTable("Olympus-1-0x2700", Rows_Olympus_1_0x2700);
// For 0x2800 the main table declares 256 bytes on the u550WP and 0x5000 declares 600 on the DC
// C1460 and DC W1240, with DecodeOlympus0x2800SubIfd behind both. A number such as 0x0801 is no
// guide outside this directory: 0x2040 calls it LensShadingParams and runs 0x0802 through
// TranslateFormula, while here both are unknown and 0x0802 has no routine. The definition has to
// follow its row list, because a name must be declared before it is used.
constinit tTagTable TagTable_Olympus_1_0x2800 =
    MakeTagTable("Olympus-1-0x2800", Rows_Olympus_1_0x2800);
// The last of the run 0x2100 to 0x2900 that can sit either in the main table or inside 0x5000.
// Filtered rows in both places give 256 bytes to DecodeOlympus0x2900SubIfd, and the main table
// adds an unfiltered row for other cameras. A new directory of this kind needs its row list, a
// table object like this one, a row with its decoder in the main table and, if the DC models nest
// it as well, a second row in 0x5000 with the size that applies there.
constinit tTagTable TagTable_Olympus_1_0x2900 =
    MakeTagTable("Olympus-1-0x2900", Rows_Olympus_1_0x2900);
// CSerieSettings, entry 0x3000, is reached from the main table alone; 0x5000 has no row for it.
// The u550WP spellings come first with 256 bytes, then an unfiltered row hands the entry of other
// cameras to the same DecodeOlympusCSeriesSettingsSubIfd. White balance levels have one tag per
// kind of light, 0x0120 to 0x0124 and 0x0130 to 0x0133, next to 0x0100 for the level used and
// 0x0110 for automatic. The tags from 0x2000 on carry a CM prefix and repeat settings such as
// contrast, which also exists as ContrastValue at 0x1012.
constinit tTagTable TagTable_Olympus_1_0x3000 =
    MakeTagTable("Olympus-1-0x3000", Rows_Olympus_1_0x3000);
// The outer directory for the DC C1460 and DC W1240, which hold their 0x2100 to 0x2900 directories
// inside it. In the main table the 0x5000 row for listed cameras declares 256 bytes but, unlike
// most of its neighbours, sets no type; the unfiltered row follows with the same
// DecodeOlympus0x5000SubIfd. The declared 256 is less than the 2500 bytes that the nested 0x2200
// row states, so the outer size cannot be taken as the sum of what lies within. External linkage
// lets decoders in other units use this object, while its row array stays local.
constinit tTagTable TagTable_Olympus_1_0x5000 =
    MakeTagTable("Olympus-1-0x5000", Rows_Olympus_1_0x5000);
