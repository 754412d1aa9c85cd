#include "makers/mOlympus.h"

#include "makers/mOlympus_f.h"
#include "reader/e_valprocs.h"
#include "segments/PrintIM.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

constinit tTagRow Rows_Olympus_1[] = {
    {.Tag = TagHeader, .sName = "Olympus-1-Header-Offset", .ByteSize = 14, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "Olympus-1-Directory"},
    {.Tag = 0x0000, .sName = "MakerNoteVersion"},
    {.Tag = 0x0010, .sName = "Unknown"},
    {.Tag = 0x0100, .sName = "ThumbnailImage", .TransProc = TranslateOlympusThumbnailImage},
    {.Tag = 0x0103, .sName = "Unknown"},
    {.Tag = 0x0104, .sName = "BodyFirmwareVersion"},
    {.Tag = 0x0106, .sName = "Unknown"},
    {.Tag = 0x0107, .sName = "Unknown"},
    {.Tag = 0x0200, .sName = "Mode", .sMakerList = "AgfaPhoto|", .sModelList = "Optima 145|OPTIMA 147|"},
    {.Tag = 0x0200, .sName = "Mode", .TransProc = TranslateOlympusSpecMode},
    {.Tag = 0x0201, .sName = "Qualility", .sModelList = "E100RS|DSC-S45|DSC-S500|DSC-S650|DSC-S700|DSC-S730|DSC-S750|DSC-S780|DSC-S800|", .sTrans = "0:TIFF|1:SQ - Standard Quality|2:HQ - High Quality|3:SHQ - Super High Quality|4:Raw|5:Medium-Fine|6:Small-Fine|33:Uncompressed|34:? Not Compressed|36:TIFF|"},
    {.Tag = 0x0201, .sName = "Qualility", .sModelList = "C120,D380|C200Z,D510Z|C2040Z|C3000Z|C300Z,D550Z|C3030Z|C3040Z|C3100Z,C3020Z|C4040Z|C40Z|C40Z,D40Z|C4100Z,C4000Z|C5050Z|C5060WZ|C55Z,C5500Z|C700UZ|C7070WZ|C70Z,C7000Z|C730UZ|C740UZ|C745UZ|C750UZ|C755UZ|C760UZ|C765UZ|C770UZ|C8080WZ|X100,D540Z,C310Z|X200,D560Z,C350Z|X250,D560Z,C350Z|X300,D565Z,C450Z|X350,D575Z,C360Z|X400,D580Z,C460Z|X550,D545Z,C480Z|PENTAX Optio 50|PENTAX Optio 50L|PENTAX Optio 60|PENTAX Optio E10|", .sTrans = "0:SQ - Standard Quality   |1:HQ - High Quality       |2:SHQ - Super High Quality|6:Raw|33:Uncompressed - TIFF|"},
    {.Tag = 0x0201, .sName = "Qualility", .sTrans = "0:TIFF             |1:SQ - Standard Quality   |2:HQ - High Quality       |3:SHQ - Super High Quality|4:Raw              |5:Medium-Fine      |6:Small-Fine       |33:Uncompressed    |34:? Not Compressed|36:TIFF|"},
    {.Tag = 0x0202, .sName = "Macro", .sTrans = "0:Off|1:Macro|2:Super Macro|"},
    {.Tag = 0x0203, .sName = "BlackAndWhiteMode", .sTrans = "0:Off|1:On |6: ? Sometimes 0x0600|"},
    {.Tag = 0x0204, .sName = "DigitalZoom", .sFormat = "%0.0f|if 0 then No zoom else #0.1f | #0.1fx |", .TransProc = TranslateFormula},
    {.Tag = 0x0205, .sName = "FocalPlaneDiagonal", .sFormat = "%0.2f mm"},
    {.Tag = 0x0206, .sName = "LensDistortionParams"},
    {.Tag = 0x0207, .sName = "CameraType"},
    {.Tag = 0x0208, .sName = "PictureInfo"},
    {.Tag = 0x0209, .sName = "CameraID", .TypeCode = ftAscii},
    {.Tag = 0x020a, .sName = "Unknown"},
    {.Tag = 0x020b, .sName = "Unknown"},
    {.Tag = 0x020e, .sName = "Unknown"},
    {.Tag = 0x020f, .sName = "Unknown"},
    {.Tag = 0x0210, .sName = "Unknown"},
    {.Tag = 0x0211, .sName = "Unknown"},
    {.Tag = 0x0212, .sName = "Unknown"},
    {.Tag = 0x0213, .sName = "Unknown"},
    {.Tag = 0x0214, .sName = "Unknown"},
    {.Tag = 0x0215, .sName = "Unknown"},
    {.Tag = 0x0216, .sName = "Unknown"},
    {.Tag = 0x0217, .sName = "Unknown"},
    {.Tag = 0x0218, .sName = "Unknown"},
    {.Tag = 0x0219, .sName = "Unknown"},
    {.Tag = 0x021a, .sName = "Unknown"},
    {.Tag = 0x021b, .sName = "Unknown"},
    {.Tag = 0x021c, .sName = "Unknown"},
    {.Tag = 0x021d, .sName = "ManualWB"},
    {.Tag = 0x021e, .sName = "Unknown"},
    {.Tag = 0x021f, .sName = "Unknown"},
    {.Tag = 0x0220, .sName = "Unknown"},
    {.Tag = 0x0221, .sName = "Unknown"},
    {.Tag = 0x0222, .sName = "Unknown"},
    {.Tag = 0x0223, .sName = "Unknown"},
    {.Tag = 0x0224, .sName = "Unknown"},
    {.Tag = 0x0225, .sName = "Unknown"},
    {.Tag = 0x0226, .sName = "Unknown"},
    {.Tag = 0x0300, .sName = "CameraBrand", .sMakerList = "AgfaPhoto|", .TypeCode = ftAscii},
    {.Tag = 0x0300, .sName = "PreCaptureMode", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x0301, .sName = "WhiteBoard", .sTrans = "0: ? Always 0x0000|"},
    {.Tag = 0x0302, .sName = "OneTouchWB", .sKey = "One Touch WB", .sTrans = "0:Off|1:On |2:On (Preset)|"},
    {.Tag = 0x0303, .sName = "WhiteBalanceBracket", .sTrans = "0: ? Always 0x0000 |"},
    {.Tag = 0x0304, .sName = "WhiteBalanceBias", .sTrans = "0: ? Always 0x0000 |"},
    {.Tag = 0x0306, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x0000|3: ? Sometimes 0x0300|5: ? Sometimes 0x0005|6: ? Sometimes 0x0006|9: ? Sometimes 0x0900|10: ? Sometimes 0x0a00|11: ? Sometimes 0x000b|12: ? Sometimes 0x000c|13: ? Sometimes 0x0d00|14: ? Sometimes 0x0e00|"},
    {.Tag = 0x0400, .sName = "Unknown", .sTrans = "1: ? Sometimes 0x0100|3: ? Sometimes 0x0300|"},
    {.Tag = 0x0401, .sName = "Unknown", .sTrans = "0: ? Sometimes 0x0000|1: ? Sometimes 0x0100|2: ? Sometimes 0x0200|3: ? Sometimes 0x0300|"},
    {.Tag = 0x0402, .sName = "Unknown"},
    {.Tag = 0x0403, .sName = "SceneMode", .sTrans = "0:Normal|1:Standard|2:Auto|4:Portrait|5:Landscape+Portrait|6:Landscape|7:Night Scene|8:Night+Portrait|9:Sport|10:Self Portrait|11:Indoor|12:Beach & Snow|13:Beach|14:Snow|15:Self Portrait+Self Timer|16:Sunset|17:Cuisine|18:Documents|19:Candle|20:Fireworks|21:Available Light|22:Vivid|23:Underwater Wide1|24:Underwater Macro|25:Museum|26:Behind Glass|27:Auction|28:Shoot & Select1|29:Shoot & Select2|30:Underwater Wide2|31:Digital Image Stabilization|32:Face Portrait|33:Pet|34:Smile Shot|"},
    {.Tag = 0x0404, .sName = "SerialNumber"},
    {.Tag = 0x0405, .sName = "Firmware"},
    {.Tag = 0x0500, .sName = "WhiteBalance2", .sTrans = "0:Auto                              |1:Auto (Keep Warm Color Off)        |16:7500K (Fine Weather with Shade)  |17:6000K (Cloudy)                   |18:5300K (Fine Weather)             |20:3000K (Tungsten light)           |21:3600K (Tungsten light-like)      |22:Auto Setup                       |23:5500K (Flash)                    |33:6600K (Daylight fluorescent)     |34:4500K (Neutral white fluorescent)|35:4000K (Cool white fluorescent)   |36:White Fluorescent                |48:3600K (Tungsten light-like)      |67:Underwater                       |256:One Touch WB 1                  |257:One Touch WB 2                  |258:One Touch WB 3                  |259:One Touch WB 4                  |512:Custom WB 1                     |513:Custom WB 2                     |514:Custom WB 3                     |515:Custom WB 4                     |"},
    {.Tag = 0x0600, .sName = "DriveMode"},
    {.Tag = 0x0e00, .sName = "PrintIMData", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = 0x0f00, .sName = "DataDump1"},
    {.Tag = 0x0f01, .sName = "DataDump2", .TypeCode = ftByte},
    {.Tag = 0x0f02, .sName = "Unknown"},
    {.Tag = 0x0f03, .sName = "Unknown"},
    {.Tag = 0x0f04, .sName = "Unknown"},
    {.Tag = 0x0f05, .sName = "Unknown"},
    {.Tag = 0x0f06, .sName = "Unknown"},
    {.Tag = 0x0f07, .sName = "Unknown"},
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
    {.Tag = 0x1015, .sName = "WhiteBalanceMode", .sTrans2 = "1:Auto|1-0:Auto - (0)|1-1:Auto - (1)|1-2:Auto - (2)|1-3:Auto - (3)|1-4:Auto - (4)|2-2:Manual - 3000K|2-3:Manual - 3700K|2-4:Manual - 4000K|2-5:Manual - 4500K|2-6:Manual - 5500K|2-7:Manual - 6500K|2-8:Manual - 7500K|3-0:One-touch|"},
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
    {.Tag = 0x1041, .sName = "Unknown"},
    {.Tag = 0x1042, .sName = "Unknown"},
    {.Tag = 0x1043, .sName = "Unknown"},
    {.Tag = 0x1044, .sName = "Unknown"},
    {.Tag = 0x1045, .sName = "Unknown"},
    {.Tag = 0x2010, .sName = "Equipment", .sModelList = "DC C1460|DC W1240|E-3|E-30|E-410|E-420|E-450|E-510|E-520|E-620|E-M5|E-P1|E-P3|FE25,X20|FE35,X30|FE45,X40|FE370,X880,C575|FE3000,X890|FE3010,X895|FE5000,X905|FE5010,X915|SP565UZ|SP590UZ|T105,T100,X36|u550WP,S550WP|u550WP.S550WP|u760,S760|u770SW,S770SW|u780,S780|u790SW,S790SW|u795SW,S795SW|u830,S830|u840,S840|u850SW,S850SW|u1010,S1010|u1020,S1020|u1030SW,S1030SW|u1040,S1040|u1050SW,S1050SW|u1060,S1060|u1070,S1070|u5000|u7000,S7000|u9000,S9000|uT6000,ST6000|uT8000,ST8000|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusEquipmentSubIfd},
    {.Tag = 0x2010, .sName = "Equipment", .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusEquipmentSubIfd},
    {.Tag = 0x2020, .sName = "CameraSettings", .sModelList = "DC C1460|DC W1240|E-3|E-30|E-410|E-420|E-450|E-510|E-520|E-620|E-M5|E-P1|E-P3|FE25,X20|FE45,X40|FE35,X30|FE370,X880,C575|FE3000,X890|FE3010,X895|FE5000,X905|FE5010,X915|SP565UZ|T105,T100,X36|u550WP,S550WP|u550WP.S550WP|SP590UZ|u760,S760|u770SW,S770SW|u780,S780|u790SW,S790SW|u795SW,S795SW|u830,S830|u840,S840|u850SW,S850SW|u1010,S1010|u1020,S1020|u1030SW,S1030SW|u1040,S1040|u1050SW,S1050SW|u1060,S1060|u1070,S1070|u5000|u7000,S7000|u9000,S9000|uT6000,ST6000|uT8000,ST8000|", .ByteSize = 1024, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusCameraSettingsSubIfd},
    {.Tag = 0x2020, .sName = "CameraSettings", .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusCameraSettingsSubIfd},
    {.Tag = 0x2030, .sName = "RawDev-1", .sModelList = "E-3|E-30|E-410|E-420|E-450|E-510|E-520|E-620|E-M5|E-P1|E-P3|u760,S760|u770SW,S770SW|u780,S780|u780,S780|u790SW,S790SW|u795SW,S795SW|u830,S830|u840,S840|u850SW,S850SW|u1010,S1010|u1020,S1020|u1030SW,S1030SW|u1050SW,S1050SW|u9000,S9000|uT6000,ST6000|uT8000,ST8000|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusRawDev1SubIfd},
    {.Tag = 0x2030, .sName = "RawDev-1", .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusRawDev1SubIfd},
    {.Tag = 0x2031, .sName = "RawDev-2", .ByteSize = 500, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusRawDev2SubIfd},
    {.Tag = 0x2040, .sName = "ImageProcessing", .sModelList = "DC C1460|DC W1240|E-3|E-30|E-410|E-420|E-450|E-510|E-520|E-620|E-M5|E-P1|E-P3|FE25,X20|FE35,X30|FE45,X40|FE370,X880,C575|FE3000,X890|FE3010,X895|FE5000,X905|FE5010,X915|SP565UZ|SP590UZ|T105,T100,X36|u550WP,S550WP|u550WP.S550WP|u760,S760|u770SW,S770SW|u780,S780|u790SW,S790SW|u795SW,S795SW|u830,S830|u840,S840|u850SW,S850SW|u1010,S1010|u1020,S1020|u1030SW,S1030SW|u1040,S1040|u1050SW,S1050SW|u1060,S1060|u1070,S1070|u5000|u7000,S7000|u9000,S9000|uT6000,ST6000|uT8000,ST8000|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusImageProcessingSubIfd},
    {.Tag = 0x2040, .sName = "ImageProcessing", .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusImageProcessingSubIfd},
    {.Tag = 0x2050, .sName = "CameraParameterDump", .sModelList = "DSC-S950|DSC-S2100|"},
    {.Tag = 0x2050, .sName = "CameraParameters", .sModelList = "DC C530|DC C630|DC P860|E53+|E63+|Caplio RR430|Caplio RR530|Caplio RR630|Caplio RR770|PENTAX Optio 50|PENTAX Optio 50L|PENTAX Optio 60|PENTAX Optio E10|", .ByteSize = 9000, .SubDecodeProc = DecodeOlympusCameraParameters},
    {.Tag = 0x2050, .sName = "CameraParameters", .sModelList = "DC C420|DC C520|DSC-S45|DSC-S500|DSC-S650|DSC-S700|DSC-S730|DSC-S750|DSC-S780|DSC-S800|", .SubDecodeProc = DecodeOlympusCameraParameters},
    {.Tag = 0x2050, .sName = "FocusInfo", .sModelList = "E-3|E-30|E-410|E-420|E-450|E-510|E-520|E-620|E-P1|E-P3|E-M5|u760,S760|u770SW,S770SW|u780,S780|u790SW,S790SW|u795SW,S795SW|u830,S830|u840,S840|u850SW,S850SW|u1010,S1010|u1020,S1020|u1030SW,S1030SW|u1050SW,S1050SW|u9000,S9000|uT6000,ST6000|uT8000,ST8000|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympusFocusInfoSubIfd},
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
    {.Tag = 0x4000, .sName = "Unknown", .sModelList = "FE370,X880,C575|FE5000,X905|FE5010,X915|SP565UZ|SP590UZ|u1040,S1040|u1060,S1060|u1070,S1070|u5000|u7000,S7000|", .ByteSize = 256, .TypeCode = ftUndefined, .SubDecodeProc = DecodeOlympus0x4000SubIfd},
    {.Tag = 0x4000, .sName = "Unknown", .SubDecodeProc = DecodeOlympus0x4000SubIfd},
    {.Tag = 0x5000, .sName = "Unknown", .sModelList = "DC C1460|DC W1240|FE25,X20|FE35,X30|FE45,X40|FE3000,X890|FE3010,X895|T105,T100,X36|u550WP.S550WP|u550WP,S550WP|", .ByteSize = 256, .SubDecodeProc = DecodeOlympus0x5000SubIfd},
    {.Tag = 0x5000, .sName = "Unknown", .SubDecodeProc = DecodeOlympus0x5000SubIfd},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2010: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2010[] = {
    {.Tag = TagDirectory,
     .sName = "Olympus-0x2010-Dump",
     .sKey = "Olympus-0x2010 Dump",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2020: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2020[] = {
    {.Tag = TagDirectory,
     .sName = "Olympus-0x2020-Dump",
     .sKey = "Olympus-0x2020 Dump",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2030: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2030[] = {
    {.Tag = TagDirectory,
     .sName = "Olympus-0x2030-Dump",
     .sKey = "Olympus-0x2030 Dump",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2031: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2031[] = {
    {.Tag = TagDirectory,
     .sName = "Olympus-0x2031-Dump",
     .sKey = "Olympus-0x2031 Dump",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2040: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2040[] = {
    {.Tag = TagDirectory,
     .sName = "Olympus-0x2040-Dump",
     .sKey = "Olympus-0x2040 Dump",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2050-2: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2050_2[] = {
    {.Tag = TagDirectory,
     .sName = "Olympus-0x2050-Dump",
     .sKey = "Olympus-0x2050 Dump",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2100: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2100[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2100-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2200: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2200[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2200-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2300: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2300[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2300-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2400: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2400[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2400-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2500: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2500[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2500-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2600: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2600[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2600-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2700: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2700[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2700-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2800: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2800[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2800-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2900: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2900[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2900-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x3000: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x3000[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x3000-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x5000: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x5000[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x5000-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Olympus_1 = MakeTagTable("Olympus-1", Rows_Olympus_1);
constinit tTagTable TagTable_Olympus_1_0x2010 =
    MakeTagTable("Olympus-1-0x2010", Rows_Olympus_1_0x2010);
constinit tTagTable TagTable_Olympus_1_0x2020 =
    MakeTagTable("Olympus-1-0x2020", Rows_Olympus_1_0x2020);
constinit tTagTable TagTable_Olympus_1_0x2030 =
    MakeTagTable("Olympus-1-0x2030", Rows_Olympus_1_0x2030);
constinit tTagTable TagTable_Olympus_1_0x2031 =
    MakeTagTable("Olympus-1-0x2031", Rows_Olympus_1_0x2031);
constinit tTagTable TagTable_Olympus_1_0x2040 =
    MakeTagTable("Olympus-1-0x2040", Rows_Olympus_1_0x2040);
constinit tTagTable TagTable_Olympus_1_0x2050_2 =
    MakeTagTable("Olympus-1-0x2050-2", Rows_Olympus_1_0x2050_2);
constinit tTagTable TagTable_Olympus_1_0x2100 =
    MakeTagTable("Olympus-1-0x2100", Rows_Olympus_1_0x2100);
constinit tTagTable TagTable_Olympus_1_0x2200 =
    MakeTagTable("Olympus-1-0x2200", Rows_Olympus_1_0x2200);
constinit tTagTable TagTable_Olympus_1_0x2300 =
    MakeTagTable("Olympus-1-0x2300", Rows_Olympus_1_0x2300);
constinit tTagTable TagTable_Olympus_1_0x2400 =
    MakeTagTable("Olympus-1-0x2400", Rows_Olympus_1_0x2400);
constinit tTagTable TagTable_Olympus_1_0x2500 =
    MakeTagTable("Olympus-1-0x2500", Rows_Olympus_1_0x2500);
constinit tTagTable TagTable_Olympus_1_0x2600 =
    MakeTagTable("Olympus-1-0x2600", Rows_Olympus_1_0x2600);
constinit tTagTable TagTable_Olympus_1_0x2700 =
    MakeTagTable("Olympus-1-0x2700", Rows_Olympus_1_0x2700);
constinit tTagTable TagTable_Olympus_1_0x2800 =
    MakeTagTable("Olympus-1-0x2800", Rows_Olympus_1_0x2800);
constinit tTagTable TagTable_Olympus_1_0x2900 =
    MakeTagTable("Olympus-1-0x2900", Rows_Olympus_1_0x2900);
constinit tTagTable TagTable_Olympus_1_0x3000 =
    MakeTagTable("Olympus-1-0x3000", Rows_Olympus_1_0x3000);
constinit tTagTable TagTable_Olympus_1_0x5000 =
    MakeTagTable("Olympus-1-0x5000", Rows_Olympus_1_0x5000);
