/*
 * Describes Panasonic makernotes as static data: lists of rows say how a tag is named, typed and
 * turned into text, and four tables wrap those lists for the rest of the program. A value goes to
 * its row, and from there through a value list, a format string or a routine. Two rows of the main
 * list instead pass their bytes to a sub-decoder, whose binding in the header leads back to one of
 * the two face tables defined at the end. The row lists are private to this unit, so other code
 * reaches them through the tables.
 */
#include "makers/mPanasonic.h"

#include "core/e_tag_blocks.h"
#include "reader/e_valprocs.h"
#include "segments/PrintIM.h"

namespace {

// The slim-mode settings both tables read the same way.
constexpr char kPanasonicSlimModeList[] =
    "-3-2:Slim High|"
    "-1-2:-1, 2 ???|"
    "-1-1:Slim Low |"
    "0-0:Off       |"
    "0-2:0, 2 ???  |"
    "1-1:Stretch Low |"
    "3-2:Stretch High|";

// The shooting modes; the scene modes are the same with Off before them.
constexpr char kPanasonicShootingModeList[] =
    "1:Normal|"
    "2:Portrait|"
    "3:Scenery|"
    "4:Sports|"
    "5:Night Portrait|"
    "6:Program|"
    "7:Aperture Priority|"
    "8:Shutter Priority|"
    "9:Macro|"
    "10:Spot|"
    "11:Manual|"
    "12:Movie Preview|"
    "13:Panning|"
    "14:Simple|"
    "15:Color Effects|"
    "16:Self Portrait|"
    "17:Economy      |"
    "18:Fireworks    |"
    "19:Party        |"
    "20:Snow         |"
    "21:Night Scenery|"
    "22:Food|"
    "23:Baby|"
    "24:Soft Skin|"
    "25:Candlelight|"
    "26:Starry Night|"
    "27:High Sensitivity|"
    "28:Panorama Assist|"
    "29:Underwater|"
    "30:Beach|"
    "31:Aerial Photo|"
    "32:Sunset         |"
    "33:Pet       |"
    "34:Intelligent ISO   |"
    "35:Clipboard         |"
    "36:High Speed Continuous Shooting|"
    "37:Intelligent Auto   |"
    "39:Multi-aspect       |"
    "41:Transform          |"
    "42:Flash Burst        |"
    "43:Pin Hole           |"
    "44:Film Grain         |"
    "45:My Color           |"
    "46:Photo Frame        |"
    "49:? Snow             |"
    "51:HDR                |"
    "55:Handheld Night Shot|"
    "57:3D                 |"
    "59:Creative Control   |"
    "62:Panorama           |"
    "63:Glass Through      |"
    "65:Miniature          |"
    "66:Digital Filter     |";
// Both parts must end in a bar for the join to hold: "0:Off|" and "1:Normal|" give
// "0:Off|1:Normal|", whereas without the first bar Off and Normal would run into one entry. Tag
// 0x8001 uses this joined list and tag 0x001f the plain one, so a mode added to the shared list
// shows up under both tags. The row takes only the pointer from data(), which is why the joined
// text has to live in a namespace-scope constant and not in a temporary. Numbers such as 38, 40
// and 47 have no entry in either list.
constexpr auto kPanasonicSceneModeList = JoinLists("0:Off|", kPanasonicShootingModeList);

// Tags 0x000f and 0x002c have several rows, with the model-specific ones ahead of the row without
// a model list; a search that takes the first fit would never reach them in the reverse order. The
// choice matters: 0-1 is "Spot Mode On" for the DMC-FZ10 but "9-area" in the general row. The
// filler ranges fit exactly between their neighbours, as 0x0010 to 0x0019 does between 0x000f and
// 0x001a, so giving one of those tags its own row means splitting the range. ftSShort matters
// where negatives occur: a FlashBias of -2 means -2/3 EV, but read unsigned it would be 65534/3.
constinit auto Rows_Panasonic_1 = JoinRows({
    {.Tag = TagHeader,
     .sName = "Panasonic-1-Header-Offset",
     .sKey = "Panasonic-1 Header/Offset",
     .TypeCode = ftAscii},
    {.Tag = TagDirectory,
     .sName = "Panasonic-1-Directory",
     .sKey = "Panasonic-1 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0001,
     .sName = "ImageQuality",
     .sTrans2 = "2:High|3:Normal|6:Very High|7:Raw|9:Motion Picture|"},
    {.Tag = 0x0002, .sName = "FirmwareVersion", .TransProc = TranslateVersionDots},
    {.Tag = 0x0003,
     .sName = "WhiteBalance",
     .sTrans2 = "1:Auto     |2:Daylight |3:Cloudy   |4:Halogen  |5:Manual   |6: ? Sometimes 0x0006|7: ? Sometimes 0x0007|8:Flash    |10:Black & White|11:Manual  |12:Shade   |13:Kelvin  |"},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = 0x0005, .sName = "Unknown"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007,
     .sName = "FocusMode",
     .sTrans2 = "0: ? Sometimes 0x0000 |1:Auto                |2:Manual              |4:Auto, Focus button  |5:Auto, Continuous    |6: ? Sometimes 0x0006 |7: ? Sometimes 0x0007 |"},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x0009, .sName = "Unknown"},
    {.Tag = 0x000a, .sName = "Unknown"},
    {.Tag = 0x000b, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x000c, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x000d, .sName = "Unknown"},
    {.Tag = 0x000e, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x000f,
     .sName = "AFAreaMode",
     .sModelList = "DMC-FZ10|",
     .sTrans2 = "0-1:Spot Mode On  |0-16:Spot Mode Off|"},
    {.Tag = 0x000f, .sName = "Unknown", .sModelList = "DMC-F7|", .sTrans2 = "0-0-0-0-0-0-0:n/a|"},
    {.Tag = 0x000f,
     .sName = "AFAreaMode",
     .sTrans2 = "0-1:9-area|"
                "0-16:3-area (high speed)|"
                "1-0:Spot Focusing|"
                "1-1:5-area|"
                "16:Normal?|"
                "16-0:1-area|"
                "16-16:1-area (high speed)|"
                "32-0:3-area (auto)? |"
                "32-1:3-area (left)? |"
                "32-2:3-area (center)?|"
                "32-3:3-area (right)?|"
                "64-0:Face Detect    |"},
}, kUnknownRows<0x0010, 0x0019>, {
    {.Tag = 0x001a,
     .sName = "ImageStabilization",
     .sTrans2 = "2:On, Mode 1|3:Off       |4:On, Mode 2|"},
    {.Tag = 0x001b, .sName = "Unknown"},
    {.Tag = 0x001c,
     .sName = "MacroMode",
     .sTrans2 = "0x0001:On  |0x0002:Off |0x0101:Tele-Macro|0x0201:Macro Zoom|"},
    {.Tag = 0x001d, .sName = "Unknown"},
    {.Tag = 0x001e, .sName = "Unknown"},
    {.Tag = 0x001f, .sName = "ShootingMode", .sTrans2 = kPanasonicShootingModeList},
    {.Tag = 0x0020, .sName = "Audio", .sTrans2 = "1:Yes    |2:No     |3:Stereo |"},
    {.Tag = 0x0021, .sName = "Unknown"},
    {.Tag = 0x0022,
     .sName = "EasyMode",
     .sTrans2 = "0:Off                |1:On (old)           |2: ? Sometimes 0x0002|3: ? Sometimes 0x0003|4:On (new)           |"},
    {.Tag = 0x0023,
     .sName = "WhiteBalanceBias",
     .TypeCode = ftSShort,
     .sFormat = "%.0f/3|#2f EV",
     .TransProc = TranslateFormula},
    {.Tag = 0x0024,
     .sName = "FlashBias",
     .TypeCode = ftSShort,
     .sFormat = "%.0f/3|#2f EV",
     .TransProc = TranslateFormula},
    {.Tag = 0x0025,
     .sName = "InternalProductionNumber",
     .TypeCode = ftAscii,
     .TransProc = TranslatePanasonicProductionNumber},
    {.Tag = 0x0026, .sName = "PanasonicExifVersion", .TypeCode = ftAscii},
    {.Tag = 0x0027,
     .sName = "Unknown",
     .sTrans2 = "0: ? Sometimes 0x0000 |30: ? Sometimes 0x1e00 (DMC-LS5) |"},
    {.Tag = 0x0028,
     .sName = "ColorEffect",
     .sTrans2 = "1:Off    |2:Warm   |3:Cool   |4:Black & White|5:Sepia  |6:Happy  |7:Natural|8:Vivid  |"},
    {.Tag = 0x0029, .sName = "TimeSincePowerOn", .TransProc = TranslateElapsedTime},
    {.Tag = 0x002a,
     .sName = "BurstMode",
     .sTrans2 = "0:Off           |1:Low/High Speed|2:Infinite      |4:Unlimited     |"},
    {.Tag = 0x002b, .sName = "SequenceNumber"},
    {.Tag = 0x002c,
     .sName = "ContrastMode-1",
     .sModelList = "DMC-G1#|DMC-G2#|DMC-G3#|DMC-G5#|DMC-GF|DMC-GH|DMC-GX|DMC-L1#|DMC-L10#|DMC-TZ|DMC-ZR|",
     .sTrans2 = "0x0000:-2                |"
                "0x0001:-1                |"
                "0x0002:Normal            |"
                "0x0003:+1                |"
                "0x0004:+2                |"
                "0x0005:Portrait          |"
                "0x0007:Nature            |"
                "0x0008:Dynamic           |"
                "0x0009:Expressive        |"
                "0x000b:Smooth            |"
                "0x000c:Smooth            |"
                "0x0011:Dynamic B&W       |"
                "0x0012:Dynamic B&W       |"
                "0x0013:Dynamic B&W       |"
                "0x0015:Smooth B&W        |"
                "0x0016:Smooth B&W        |"
                "0x0019:High Dynamic      |"
                "0x001a:Retro             |"
                "0x001b:High Key          |"
                "0x001c:Low Key           |"
                "0x001d:Toy Effect        |"
                "0x0020:Vibrant           |"
                "0x0021:Elegant           |"
                "0x0022:Expressive        |"
                "0x0025:Nostalgic         |"
                "0x0029:Dynamic Art       |"
                "0x002a:Miniature         |"
                "0x002c:Miniature         |"
                "0x002d:Cinema            |"
                "0x002f:Dynamic Mono      |"
                "0x0032:Impressive Art    |"
                "0x0033:Cross Process     |"},
    {.Tag = 0x002c,
     .sName = "ContrastMode-2",
     .sModelList = "DMC-FX500#|DMC-LZ10#|DMC-TS|DMC-ZS|DMC-ZX|",
     .sTrans2 = "0x0000:Standard   |0x0001:Low        |0x0002:High       |0x0005:Medium Low |0x0006:Medium High|"},
    {.Tag = 0x002c,
     .sName = "ContrastMode-3",
     .sTrans2 = "0x0000:Standard          |"
                "0x0001:Low               |"
                "0x0002:High              |"
                "0x0003:? Sometimes 0x0003|"
                "0x0005:? Sometimes 0x0005|"
                "0x0006:Medium Low        |"
                "0x0007:Medium High       |"
                "0x0008:? Sometimes 0x0008|"
                "0x000b:? Sometimes 0x000b|"
                "0x000d:High Dynamic      |"
                "0x0100:Low               |"
                "0x0110:Normal            |"
                "0x0120:High              |"},
    {.Tag = 0x002d,
     .sName = "NoiseReduction",
     .sTrans2 = "0:Standard|1:Low (-1)|2:High (+1)|3:Lowest (-2)|4:Highest (+2)|"},
    {.Tag = 0x002e,
     .sName = "SelfTimer",
     .sTrans2 = "1:Off|2:10s|3:2s |4:3 photos after a 10 second delay |"},
    {.Tag = 0x002f, .sName = "Unknown"},
    {.Tag = 0x0030,
     .sName = "Rotation",
     .sTrans2 = "0:n/a                |1:Horizontal (normal)|3:Rotate 180         |6:Rotate 90 CW, or Rotate 270 CW|8:Rotate 270 CW, or Rotate 90 CW|"},
    {.Tag = 0x0031,
     .sName = "AFAssistLamp",
     .sTrans = "1:Fired                    |2:Enabled but Not Used     |3:Disabled but Required    |4:Disabled and Not Required|5: ? Sometimes 0x0005      |"},
    {.Tag = 0x0032,
     .sName = "ColorMode",
     .sTrans2 = "0:Normal |1:Natural|2:Vivid  |3: ? Sometimes 0x0003 (GF2) |"},
    {.Tag = 0x0033,
     .sName = "Age",
     .TransProc = TranslatePanasonicAge},
    {.Tag = 0x0034, .sName = "OpticalZoomMode", .sTrans2 = "1:Standard|2:Extended|"},
    {.Tag = 0x0035,
     .sName = "ConversionLens",
     .sTrans2 = "1:Off      |2:Wide     |3:Telephoto|4:Macro    |"},
    {.Tag = 0x0036,
     .sName = "TravelDay",
     .sFormat = "%s|if 65535 then n/a else #s|",
     .TransProc = TranslateConditional},
    {.Tag = 0x0037, .sName = "Unknown"},
    {.Tag = 0x0038, .sName = "Unknown"},
    {.Tag = 0x0039, .sName = "Contrast", .TypeCode = ftSShort},
    {.Tag = 0x003a,
     .sName = "WorldTimeLocation",
     .sTrans2 = "0:n/a        |1:Home       |2:Destination|"},
    {.Tag = 0x003b, .sName = "TextStamp-0x003b", .sTrans2 = "1:Off|2:On |"},
    {.Tag = 0x003c,
     .sName = "ProgramISO",
     .sFormat = "%s|if 65535 then n/a else #s|",
     .TransProc = TranslateConditional},
    {.Tag = 0x003d, .sName = "AdvancedSceneType"},
    {.Tag = 0x003e, .sName = "TextStamp-0x003e", .sTrans2 = "1:Off|2:On |"},
    {.Tag = 0x003f, .sName = "FacesDetected"},
    {.Tag = 0x0040, .sName = "Saturation", .TypeCode = ftSShort},
    {.Tag = 0x0041, .sName = "Sharpness", .TypeCode = ftSShort},
    {.Tag = 0x0042,
     .sName = "FilmMode",
     .sTrans2 = "0:n/a              |"
                "1:Color, Standard  |"
                "2:Color, Dynamic   |"
                "3:Color, Nature    |"
                "4:Color, Smooth    |"
                "5:B&W, Standard    |"
                "6:B&W, Dynamic     |"
                "7:B&W, Smooth      |"
                "10:Color, Nostalgic|"
                "11:Color, Vibrant  |"},
    {.Tag = 0x0043, .sName = "Unknown"},
    {.Tag = 0x0044,
     .sName = "ColorTemperature",
     .sFormat = "%0.0f|if 0 then n/a else #0.0f K |",
     .TransProc = TranslateFormula},
    {.Tag = 0x0045, .sName = "Unknown"},
    {.Tag = 0x0046, .sName = "WBAdjustAB", .TypeCode = ftSShort},
    {.Tag = 0x0047, .sName = "WBAdjustGM", .TypeCode = ftSShort},
    {.Tag = 0x0048, .sName = "Unknown"},
    {.Tag = 0x0049,
     .sName = "LongExposureNoiseReduction",
     .sTrans2 = "0: ? Sometimes 0x0000 |1:Off |2:On  |"},
    {.Tag = 0x004a, .sName = "Unknown"},
    {.Tag = 0x004b,
     .sName = "ImageWidth",
     .sFormat = "%0.0f|if 0 then n/a else #0.0f pixels |",
     .TransProc = TranslateFormula},
    {.Tag = 0x004c,
     .sName = "ImageHeigth",
     .sFormat = "%0.0f|if 0 then n/a else #0.0f pixels |",
     .TransProc = TranslateFormula},
    {.Tag = 0x004d, .sName = "AFPointPosition", .TransProc = TranslateFormula},
    {.Tag = 0x004e,
     .sName = "FaceDetectInfo",
     .TypeCode = ftShort,
     .SubDecodeProc = DecodePanasonicFaceDetect},
    {.Tag = 0x004f, .sName = "Unknown"},
    {.Tag = 0x0050, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0051, .sName = "LensType"},
    {.Tag = 0x0052, .sName = "LensSerialNumber"},
    {.Tag = 0x0053, .sName = "AccessoryType"},
    {.Tag = 0x0054, .sName = "AccessorySerialNumber"},
    {.Tag = 0x0055, .sName = "Unknown"},
    {.Tag = 0x0056, .sName = "Unknown"},
    {.Tag = 0x0057, .sName = "Unknown"},
    {.Tag = 0x0059,
     .sName = "Transform",
     .TypeCode = ftSShort,
     .sTrans2 = kPanasonicSlimModeList},
    {.Tag = 0x005a, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x005b, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x005c, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x005d,
     .sName = "IntelligentExposure",
     .sTrans2 = "0:Off     |1:Low     |2:Standard|3:High    |"},
    {.Tag = 0x005e, .sName = "Unknown"},
    {.Tag = 0x005f, .sName = "Unknown"},
    {.Tag = 0x0060, .sName = "Unknown"},
    {.Tag = 0x0061, .sName = "FaceRecInfo", .SubDecodeProc = DecodePanasonicFaceRecognition},
    {.Tag = 0x0062,
     .sName = "FlashWarning",
     .sTrans = "0:No                               |1:Yes (flash required but disabled)|"},
    {.Tag = 0x0063, .sName = "FaceRecognizedFlags"},
    {.Tag = 0x0064, .sName = "Unknown"},
    {.Tag = 0x0065, .sName = "Title", .TypeCode = ftAscii},
    {.Tag = 0x0066, .sName = "BabyName", .TypeCode = ftAscii},
    {.Tag = 0x0067, .sName = "Location", .TypeCode = ftAscii},
    {.Tag = 0x0068, .sName = "Unknown"},
    {.Tag = 0x0069, .sName = "Country", .TypeCode = ftAscii},
    {.Tag = 0x006a, .sName = "Unknown"},
    {.Tag = 0x006b, .sName = "State", .TypeCode = ftAscii},
    {.Tag = 0x006c, .sName = "Unknown"},
    {.Tag = 0x006d, .sName = "City", .TypeCode = ftAscii},
    {.Tag = 0x006e, .sName = "Unknown"},
    {.Tag = 0x006f, .sName = "Landmark", .TypeCode = ftAscii},
    {.Tag = 0x0070,
     .sName = "IntelligentResolution",
     .sTrans = "0:Off     |1:Low     |2:Standard|3:High    |4:Extended|"},
    {.Tag = 0x0071, .sName = "Unknown", .TypeCode = ftAscii},
}, kUnknownRows<0x0072, 0x0078>, {
    {.Tag = 0x0079,
     .sName = "IntelligentD-Range",
     .sTrans = "0:Off     |1:Low     |2:Standard|3:High    |"},
}, kUnknownRows<0x007a, 0x007f>, {
    {.Tag = 0x0080, .sName = "Unknown", .TypeCode = ftAscii},
    {.Tag = 0x0081, .sName = "Unknown", .TypeCode = ftAscii},
    {.Tag = 0x0082, .sName = "Unknown", .TypeCode = ftAscii},
    {.Tag = 0x0083, .sName = "Unknown", .TypeCode = ftAscii},
    {.Tag = 0x0084, .sName = "Unknown", .TypeCode = ftAscii},
    {.Tag = 0x0085, .sName = "Unknown", .TypeCode = ftAscii},
    {.Tag = 0x0086,
     .sName = "ManometerPressure",
     .sFormat = "%0.0f|if 65535 then n/a else #0.0f hPa |",
     .TransProc = TranslateFormula},
    {.Tag = 0x0087, .sName = "Unknown", .TypeCode = ftSShort},
}, kUnknownRows<0x0088, 0x008b>, {
    {.Tag = 0x008c, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x008d, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x008e, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x008f, .sName = "Unknown"},
    {.Tag = 0x0090, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0091, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0092, .sName = "Unknown", .TypeCode = ftSByte},
}, kUnknownRows<0x0093, 0x009b>, {
    {.Tag = 0x009d, .sName = "Unknown"},
    {.Tag = 0x009e, .sName = "Unknown"},
    {.Tag = 0x009f, .sName = "Unknown"},
    {.Tag = 0x00a0, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x03fe, .sName = "Unknown"},
    {.Tag = 0x0e00, .sName = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
}, kUnknownRows<0x1001, 0x100a>, {
    {.Tag = 0x2002, .sName = "Unknown"},
    {.Tag = 0x2003, .sName = "Unknown"},
    {.Tag = 0x2004, .sName = "Unknown"},
    {.Tag = 0x4449, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x4950, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x8000, .sName = "MakerNoteVersion", .TypeCode = ftAscii},
    {.Tag = 0x8001, .sName = "SceneMode", .sTrans2 = kPanasonicSceneModeList.data()},
    {.Tag = 0x8002, .sName = "Unknown"},
    {.Tag = 0x8003, .sName = "Unknown"},
    {.Tag = 0x8004, .sName = "WBRedLevel"},
    {.Tag = 0x8005, .sName = "WBGreenLevel"},
    {.Tag = 0x8006, .sName = "WBBlueLevel"},
    {.Tag = 0x8007, .sName = "FlashFired", .sTrans2 = "1:No |2:Yes|"},
    {.Tag = 0x8008, .sName = "TextStamp-0x8008", .sTrans2 = "1:Off|2:On |"},
    {.Tag = 0x8009, .sName = "TextStamp-0x8009", .sTrans2 = "1:Off|2:On |"},
    {.Tag = 0x8010,
     .sName = "Age",
     .TransProc = TranslatePanasonicAge},
    {.Tag = 0x8012,
     .sName = "Transform",
     .TypeCode = ftSShort,
     .sTrans2 = kPanasonicSlimModeList},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// The tags here are byte positions in the record, because the binding sets ItemKeys to false. The
// face count sits at 0 and the first frame at 2, which leaves one 16-bit item for the count. Frame
// n starts at 2 + 8 * (n - 1), so frame 3 is at 2 + 16 = 18, or 0x12, and the fifth ends before
// byte 42. The frame rows set a size but no type; the parent row 0x004e supplies ftShort, which
// makes a frame four values. The five slots are fixed, and nothing in these rows ties them to the
// count, so read FacesDetected along with the frames.
constinit tTagRow Rows_Panasonic_1_0x004e[] = {
    {.Tag = TagDirectory,
     .sName = "FaceDetectDirectory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000,
     .sName = "FacesDetected",
     .sFormat = "%s|#0.0f Faces",
     .TransProc = TranslateFormula},
    {.Tag = 0x0002, .sName = "FaceDetectFrame1", .ByteSize = 8},
    {.Tag = 0x000a, .sName = "FaceDetectFrame2", .ByteSize = 8},
    {.Tag = 0x0012, .sName = "FaceDetectFrame3", .ByteSize = 8},
    {.Tag = 0x001a, .sName = "FaceDetectFrame4", .ByteSize = 8},
    {.Tag = 0x0022, .sName = "FaceDetectFrame5", .ByteSize = 8},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Again keyed by byte position, but with mixed types, so the rows state their own type and size
// where the parent row 0x0061 gives none. After a 4-byte count come three blocks of 48 bytes: 20
// for the name, 8 for the position as four shorts, and 20 for the age. Block n starts at 4 + 48 *
// (n - 1), so face 2 starts at 52, or 0x34, its position at 0x48 and its age at 0x50. The last age
// ends before byte 148. Changing one size without moving the later tags would make fields overlap
// or leave a gap.
constinit tTagRow Rows_Panasonic_1_0x0061[] = {
    {.Tag = TagDirectory,
     .sName = "FaceDetectDirectory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000,
     .sName = "FacesRecognized",
     .ByteSize = 4,
     .TypeCode = ftLong,
     .sFormat = "%s Face(s)"},
    {.Tag = 0x0004, .sName = "RecognizedFace1Name", .ByteSize = 20, .TypeCode = ftAscii},
    {.Tag = 0x0018, .sName = "RecognizedFace1Position", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0020, .sName = "RecognizedFace1Age", .ByteSize = 20, .TypeCode = ftAscii},
    {.Tag = 0x0034, .sName = "RecognizedFace2Name", .ByteSize = 20, .TypeCode = ftAscii},
    {.Tag = 0x0048, .sName = "RecognizedFace2Position", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0050, .sName = "RecognizedFace2Age", .ByteSize = 20, .TypeCode = ftAscii},
    {.Tag = 0x0064, .sName = "RecognizedFace3Name", .ByteSize = 20, .TypeCode = ftAscii},
    {.Tag = 0x0078, .sName = "RecognizedFace3Position", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0080, .sName = "RecognizedFace3Age", .ByteSize = 20, .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// A small fixed layout and not a list of numbered entries: four header bytes at 0, a short at 4
// and the gain as a short at 6, eight bytes in all. The header is therefore an ordinary row at
// position 0, where the main list uses TagHeader. Position 4 has two rows; the first is limited to
// three models and overrides the byte order, the second serves as the general case and has to stay
// behind it. The order changes the number entirely: the bytes 01 00 are 1 in little-endian order
// and 256 in big-endian. Gain has no override of its own.
constinit tTagRow Rows_Panasonic_2[] = {
    {.Tag = TagDirectory,
     .sName = "Panasonic-2-Directory",
     .sKey = "Panasonic-2 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000,
     .sName = "Panasonic-2-Header-Offset",
     .sKey = "Panasonic-2 Header/Offset",
     .ByteSize = 4,
     .TypeCode = ftAscii},
    {.Tag = 0x0004,
     .sName = "Unknown",
     .sModelList = "PV-DC3000|PV-SD4090|PV-SD5000|",
     .TypeCode = ftShort,
     .ByteOrderOverride = 2},
    {.Tag = 0x0004, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0006, .sName = "Gain", .TypeCode = ftShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// Some rows reserve a stored number for "not available": 65535 for TravelDay, ProgramISO and
// ManometerPressure, 0 for ColorTemperature and the image sizes. Giving the first group a signed
// short type would turn 65535 into -1, and the check would no longer match. Tag 0x0025 goes to a
// routine that compares the two year digits as text with "70", so "08" becomes 2008 and "99"
// becomes 1999. A number starting with S and another capital has no date: "SAB12345678" becomes
// "(SAB) 12 345678". Trailing zero bytes are dropped first, and a number made up only of them
// shows as "n/a".
constinit tTagTable TagTable_Panasonic_1 = MakeTagTable("Panasonic-1", Rows_Panasonic_1);
// Reached from row 0x004e of the main list through DecodePanasonicFaceDetect, whose binding holds
// the address of this table. That row comes earlier in the file than this definition, which works
// because the header has already declared the table extern. The binding is a template argument, so
// the table must stay a namespace-scope object with a fixed address; a local or temporary one
// could not be named there. The binding labels the rows "Panasonic-1", while the table's own name
// adds the parent tag.
constinit tTagTable TagTable_Panasonic_1_0x004e =
    MakeTagTable("Panasonic-1-0x004e", Rows_Panasonic_1_0x004e);
// The counterpart for row 0x0061, reached through DecodePanasonicFaceRecognition. Its binding
// differs from the face detection one only in the table it points to, so swapping the two would
// still compile but cut the bytes at the wrong places: the name of the first recognized face, at
// byte 4, would fall inside FaceDetectFrame1, which covers bytes 2 to 9. Keep the tag in the table
// name, the row list and the parent row in step.
constinit tTagTable TagTable_Panasonic_1_0x0061 =
    MakeTagTable("Panasonic-1-0x0061", Rows_Panasonic_1_0x0061);
// No row of the main list leads here, so this table is used only by code that names it through the
// header. Like the other three it is constinit: it has to be built at compile time, so it is
// complete before any dynamic initializer runs, yet it isn't const. It must also stay outside the
// unnamed namespace, since the extern declaration in the header needs a definition with external
// linkage, while the rows can remain private because the table is built from them in this same
// unit.
constinit tTagTable TagTable_Panasonic_2 = MakeTagTable("Panasonic-2", Rows_Panasonic_2);
