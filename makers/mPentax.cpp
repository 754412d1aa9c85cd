/*
 * Turns the numbered entries of Pentax makernotes, and of the nested records inside them, into
 * named and readable values. Row arrays describe each tag with its name, value width, translation
 * list or formula, and MakeTagTable wraps each array into a table that other code can use. A row's
 * TransProc turns one stored value into text, while its SubDecodeProc hands a whole nested record
 * to a decoder. DecodePentaxRecord is the common path for such records: it settles item type, byte
 * order and parent tag, decodes the bytes against a sub-table, and reports a record that stops
 * inside an item. The routines share the tImageInfo reached through the call context, where the
 * two thumbnail entries leave their halves of one position until both are present.
 */
#include "makers/mPentax.h"

#include "core/e_tag_blocks.h"
#include <algorithm>
#include <charconv>
#include <climits>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_routines.h"
#include "core/e_strings.h"
#include "makers/mPentax0x02xx.h"
#include "makers/mPentaxConst.h"
#include "reader/e_imageinfo.h"
#include "reader/e_valprocs.h"
#include "segments/PrintIM.h"

namespace {

// The nine-step adjustments (-4 to +4) the rows share.
constexpr char kPentaxNineStepAdjustList[] =
    "-4-0:-4|-3-0:-3|-2-0:-2|-1-0:-1|0-0: 0|1-0:+1|2-0:+2|3-0:+3|4-0:+4|";

// Pentax-3.
constinit auto Rows_Pentax_3 = JoinRows({
    {.Tag = TagHeader, .sName = "Pentax3-Header/Offset", .sKey = "Pentax3 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Pentax3-Directory",
     .sKey = "Pentax3 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Unknown", .sMakerList = "CASIO|"},
    {.Tag = 0x0000, .sName = "CameraVersion", .TransProc = TranslateVersionDigits},
    {.Tag = 0x0001, .sName = "PentaxModelType"},
    {.Tag = 0x0002, .sName = "ThumbnailSize", .ByteSize = 4, .sTrans2 = "320-240:320x240 pixels|640-152:640x152 pixels|640-180:640x180 pixels|640-480:640x480 pixels|"},
    {.Tag = 0x0003, .sName = "ThumbnailLength", .TransProc = TranslatePentaxThumbnailPosition},
    {.Tag = 0x0004, .sName = "ThumbnailOffset", .sModelList = "PENTAX Q|", .TransProc = TranslatePentaxThumbnailOffset},
    {.Tag = 0x0004, .sName = "ThumbnailOffset", .TransProc = TranslatePentaxThumbnailPosition},
    {.Tag = 0x0005, .sName = "Unknown", .sMakerList = "CASIO|"},
    {.Tag = 0x0005, .sName = "ModelID", .sTrans2 = kPentaxModelIdList},
    {.Tag = 0x0006, .sName = "Date", .TransProc = TranslateDateCode},
    {.Tag = 0x0007, .sName = "Time", .TransProc = TranslateTimeCode},
    {.Tag = 0x0008, .sName = "QualityMode", .sTrans = "0:Normal   |1:Fine     |2:Superfine|3:TIFF     |4:RAW      |5:Premium  |"},
    {.Tag = 0x0009, .sName = "ImageSize", .sModelList = "Optio S6", .sTrans = "0:640x480      |2:1M 1024x768  |4:2M 1600x1200 |5:3M 2048x1536 |8:4M 2304x1728 |22:5M 2592x1944|25:6M 2816x2112|"},
    {.Tag = 0x0009, .sName = "ImageSize",
     .sTrans2 = "0:640x480      |"
                "2:1024x768     |"
                "3:1280x960     |"
                "4:1600x1200    |"
                "5:2048x1536    |"
                "8:2560x1920    |"
                "9:3072x2304    |"
                "10:3264x2448   |"
                "19:320x240     |"
                "20:2288x1712   |"
                "21:2592x1944   |"
                "22:2304x1728   |"
                "23:3056x2296   |"
                "25:2816x2112   |"
                "27:3648x2736   |"
                "29:4000x3000   |"
                "30:4288x3216   |"
                "31:4608x3456   |"
                "129:1920x1080  |"
                "132:4000x2256  |"
                "65535:n/a      |"
                "0-0:640x480    |"
                "2-0:1024x768   |"
                "4-0:1600x1200  |"
                "5-0:2048x1536  |"
                "8-0:2560x1920  |"
                "32-2:960x640   |"
                "33-2:1152x768  |"
                "34-2:1536x1024 |"
                "35-1:2400x1600 |"
                "36-0:3008x2008 |"
                "37-0:3008x2000 |"
                "39-1:3072x2304 |"
                "32805-0:3008x2000 |"
                "65535-65535:n/a   |"},
    {.Tag = 0x000A, .sName = "Unknown"},
    {.Tag = 0x000B, .sName = "PictureMode",
     .sTrans2 = "0:Program|"
                "0-0:Program    (0) |"
                "0-2:Program AE (2) |"
                "1:Shutter Speed Priority|"
                "2:Program AE|"
                "3:Manual|"
                "5:Portrait|"
                "5-1:Portrait (1)   |"
                "5-2:Portrait (2)   |"
                "6:Landscape/Scenery|"
                "6-1:Landscape/Scenery (1)|"
                "6-2:Landscape/Scenery (2)|"
                "8:Sport|"
                "9:Night Scene|"
                "9-1:Night scene (1) |"
                "10:Full mode?|"
                "11:Soft|"
                "12:Surf & Snow|"
                "13:Candlelight|"
                "14:Autumn|"
                "15:Flower|"
                "15-1:Flower (1)|"
                "17:Fireworks|"
                "18:Text      |"
                "18-1:Text (1)|"
                "19:Panorama|"
                "20:3-D|"
                "21:Black & White|"
                "22:Sepia|"
                "23:Red|"
                "24:Pink|"
                "25:Purple|"
                "26:Blue|"
                "27:Green|"
                "28:Yellow|"
                "30:Self Portrait|"
                "31:illustrations|"
                "32:? Sometimes|"
                "33:Digital filters|"
                "35:Night Scene Portrait|"
                "37:Museum|"
                "38:Food|"
                "38-1:Food (1)|"
                "39:Underwater|"
                "39-1:Underwater (1)|"
                "40:Green Mode|"
                "42:? Sometimes|"
                "44:? Sometimes|"
                "45:? Sometimes|"
                "49:Pet Light|"
                "50:Pet Dark|"
                "51:Pet Medium|"
                "53:Underwater|"
                "54:Candlelight|"
                "55:Natural Skin Tone|"
                "56:Synchro Sound Record|"
                "58:Frame Composite  |"
                "58-1:Frame Composite|"
                "59:Report|"
                "60:Kids|"
                "61:Blur Reduction|"
                "65:Half-length Portrait|"
                "221:? Sometimes|"
                "255:? Sometimes|"
                "63-1:Panoramic  |"},
    {.Tag = 0x000C, .sName = "FlashMode",
     .sTrans = "0x0000:Auto, Did not fire|"
               "0x0001:Off, Did not fire|"
               "0x0002:On, Did not fire|"
               "0x0003:Auto, Did not fire, Red-eye reduction|"
               "0x0005:? Sometimes|"
               "0x0100:Auto, Fired|"
               "0x0102:On, Fired|"
               "0x0103:Auto, Fired, Red-eye reduction|"
               "0x0104:On, Red-eye reduction|"
               "0x0105:On, Wireless (Master)|"
               "0x0106:On, Wireless (Control)|"
               "0x0108:On, Soft|"
               "0x0109:On, Slow-sync|"
               "0x010a:On, Slow-sync, Red-eye reduction|"
               "0x010b:On, Trailing-curtain Sync|"
               "0x0000:n/a - Off-Auto-Aperture|"
               "0x003f:Internal|"
               "0x0100:External, Auto|"
               "0x023f:External, Flash Problem|"
               "0x0300:External, Manual|"
               "0x0304:External, P-TTL Auto|"
               "0x0305:External, Contrast-control Sync|"
               "0x0306:External, High-speed Sync|"
               "0x030c:External, Wireless|"
               "0x030d:External, Wireless, High-speed Sync|"
               "0xf7ff:? Sometimes|"},
    {.Tag = 0x000D, .sName = "FocusModeAsahi", .sMakerList = "Asahi", .sTrans = "0:Normal  |1:Macro 1 |2:Macro 2 |3:Infinity|"},
    {.Tag = 0x000D, .sName = "FocusMode", .sMakerList = "PENTAX|SAMSUNG|Samsung|",
     .sTrans = "0:Normal     |"
               "1:Macro      |"
               "2:Infinity   |"
               "3:Manual     |"
               "4:Super Macro|"
               "5:Pan Focus  |"
               "16:AF-S      |"
               "17:AF-C      |"
               "18:AF-A      |"
               "32:Contrast-detect|"
               "33:Tracking Contrast-detect|"},
    {.Tag = 0x000E, .sName = "AFPointSelected",
     .sTrans = "0xffff:Auto                 |"
               "0xfffe:Fixed Center         |"
               "0xfffd:Automatic Tracking AF|"
               "0xfffc:Face Recognition AF  |"
               "0xfffb:AF Select            |"
               "0x0000:None                 |"
               "0x0001:Upper-left           |"
               "0x0002:Top                  |"
               "0x0003:Upper-right          |"
               "0x0004:Left                 |"
               "0x0005:Mid-left             |"
               "0x0006:Center               |"
               "0x0007:Mid-right            |"
               "0x0008:Right                |"
               "0x0009:Lower-left           |"
               "0x000a:Bottom               |"
               "0x000b:Lower-right          |"},
    {.Tag = 0x000F, .sName = "AFPointsInFocus",
     .sTrans = "0:Fixed Center or Multiple|"
               "1:Top-left                |"
               "2:Top-center              |"
               "3:Top-right     |"
               "4:Left          |"
               "5:Center        |"
               "6:Right         |"
               "7:Bottom-left   |"
               "8:Bottom-center |"
               "9:Bottom-right  |"
               "65535:None      |"},
    {.Tag = 0x0010, .sName = "FocusPosition", .TypeCode = ftSShort},
    {.Tag = 0x0011, .sName = "Unknown", .sTrans = "0:? Always|"},
    {.Tag = 0x0012, .sName = "ExposureTime", .sFormat = "%s/100000|expotimeround ", .TransProc = TranslateFormula},
    {.Tag = 0x0013, .sName = "FNumber", .sFormat = "%s/10|F#2.1f", .TransProc = TranslateFormula},
    {.Tag = 0x0014, .sName = "ISO",
     .sTrans = "3:50 |"
               "4:64 |"
               "5:80 |"
               "6:100|"
               "7:125|"
               "8:160|"
               "9:200|"
               "10:250|"
               "11:320|"
               "12:400|"
               "13:500|"
               "14:640|"
               "15:800|"
               "16:1000|"
               "17:1250|"
               "18:1600|"
               "19:2000|"
               "20:2500|"
               "21:3200|"
               "22:4000|"
               "23:5000|"
               "24:6400|"
               "25:8000|"
               "26:10000|"
               "27:12800|"
               "28:16000|"
               "29:20000|"
               "30:25600|"
               "31:32000|"
               "32:40000|"
               "33:51200|"
               "50:50  |"
               "100:100|"
               "200:200|"
               "400:400|"
               "800:800|"
               "1600:1600|"
               "3200:3200|"
               "258:50 |"
               "259:70 |"
               "260:100|"
               "261:140|"
               "262:200|"
               "263:280|"
               "264:400|"
               "265:560|"
               "266:800|"
               "267:1100|"
               "268:1600|"
               "269:2200|"
               "270:3200|"
               "271:4500|"
               "272:6400|"
               "273:9000|"
               "274:12800|"
               "275:18000|"
               "276:25600|"
               "277:36000|"
               "278:51200|"},
    {.Tag = 0x0015, .sName = "LightReading", .TypeCode = ftSShort},
    {.Tag = 0x0016, .sName = "ExposureCompensation", .sFormat = "(%.0f-50)/10|#0.1f EV", .TransProc = TranslateFormula},
    {.Tag = 0x0017, .sName = "MeteringMode", .sTrans = "0:Multi Segment  |1:Center Weighted|2:Spot Metering  |"},
    {.Tag = 0x0018, .sName = "AutoBracketing",
     .sTrans2 = "0:0 EV, No Extended Bracket|"
                "1:0.3 EV  |"
                "2:0.7 EV  |"
                "3:1.0 EV  |"
                "10:0.5 EV |"
                "11:1.5 EV |"
                "16:6.5 EV |"
                "256:? Sometimes|"
                "0-0:0 EV, No Extended Bracket|"
                "10-0:0.5 EV, No Extended Bracket|"},
    {.Tag = 0x0019, .sName = "WhiteBalance",
     .sTrans = "0:Auto                |"
               "1:Daylight            |"
               "2:Shade               |"
               "3:Fluorescent         |"
               "4:Tungsten            |"
               "5:Manual              |"
               "6:Fluorescent1 (Daylight) |"
               "7:Fluorescent2 (day White)|"
               "8:Fluorescent3 (White)    |"
               "9:Flash (Strobo)      |"
               "10:Cloudy             |"
               "15:Color Temperature Enhancement|"
               "17:Kelvin             |"},
    {.Tag = 0x001A, .sName = "WhiteBalanceMode",
     .sTrans = "1:Daylight (solar light)|"
               "2:Shade       |"
               "3:Flash       |"
               "4:Tungsten    |"
               "6:Fluorescent1 (Daylight) |"
               "7:Fluorescent2 (day White)|"
               "8:Fluorescent3 (White)    |"
               "9:Flash (Strobo)|"
               "10:Cloudy         |"
               "11:? Sometimes         |"
               "65533:? Sometimes         |"
               "65534:Preset (? Fireworks)|"
               "65535:User-Selected       |"},
    {.Tag = 0x001B, .sName = "BlueBalance", .sFormat = "%.0f/256|#0.2f", .TransProc = TranslateFormula},
    {.Tag = 0x001C, .sName = "RedBalance", .sFormat = "%.0f/256|#0.2f", .TransProc = TranslateFormula},
    {.Tag = 0x001D, .sName = "FocalLength-1",
     .sModelList = "Optio 30#|"
                   "Optio 33WR|"
                   "Optio 43WR|"
                   "Optio 450|"
                   "Optio 550|"
                   "Optio 555|"
                   "Optio 750Z|"
                   "Optio M90#|"
                   "Optio WP#|"
                   "Optio X#|",
     .sFormat = "%.0f/10|#0.1f mm", .TransProc = TranslateFormula},
    {.Tag = 0x001D, .sName = "FocalLength-2", .sFormat = "%h0/100|#0.1f mm", .TransProc = TranslateFormula},
    {.Tag = 0x001E, .sName = "DigitalZoom", .sFormat = "%.0f/100|#2.2f x", .TransProc = TranslateFormula},
    {.Tag = 0x001F, .sName = "Saturation",
     .sTrans2 = "0:Low (-1)     |"
                "1:Normal       |"
                "2:High (+1)    |"
                "3:Medium Low   |"
                "4:Medium High  |"
                "5:Very Low     |"
                "6:Very High    |"
                "7:Low  (-4)    |"
                "8:High (+4)    |"
                "65535:None     |"
                "0-0:Low        |"
                "1-0:Normal     |"
                "2-0:High       |"
                "3-0:Mediun Low |"
                "4-0:Medium High|"},
    {.Tag = 0x0020, .sName = "Contrast",
     .sTrans2 = "0:Low (-1)      |"
                "1:Normal        |"
                "2:High (+1)     |"
                "3:Medium Low    |"
                "4:Medium High   |"
                "5:Very Low      |"
                "6:Very High     |"
                "7:Low  (-4)     |"
                "8:High (+4)     |"
                "0-0:Low         |"
                "1-0:Normal      |"
                "2-0:High        |"
                "3-0:Mediun Low  |"
                "4-0:Medium High |"},
    {.Tag = 0x0021, .sName = "Sharpness",
     .sTrans2 = "0:Soft (-1)    |"
                "1:Normal       |"
                "2:Hard (+1)    |"
                "3:Medium Soft  |"
                "4:Medium Hard  |"
                "5:Very Soft    |"
                "6:Very Hard    |"
                "7:Low  (-4)    |"
                "8:High (+4)    |"
                "0-0:Soft       |"
                "1-0:Normal     |"
                "2-0:Hard       |"
                "3-0:Medium Soft|"
                "4-0:Medium Hard|"},
    {.Tag = 0x0022, .sName = "WorldTimeLocation", .sTrans = "0:Hometown|1:Destination|"},
    {.Tag = 0x0023, .sName = "HometownCity", .sTrans = kPentaxCityList},
    {.Tag = 0x0024, .sName = "DestinationCity", .sTrans = kPentaxCityList},
    {.Tag = 0x0025, .sName = "HometownDST", .sTrans = "0:No |1:Yes|"},
    {.Tag = 0x0026, .sName = "DestinationDST", .sTrans = "0:No |1:Yes|"},
    {.Tag = 0x0027, .sName = "DSPFirmwareVersion", .TransProc = TranslatePentaxFirmwareVersion},
    {.Tag = 0x0028, .sName = "CPUFirmwareVersion", .TransProc = TranslatePentaxFirmwareVersion},
    {.Tag = 0x0029, .sName = "FrameNumber"},
    {.Tag = 0x002A, .sName = "Unknown"},
    {.Tag = 0x002B, .sName = "Unknown"},
    {.Tag = 0x002C, .sName = "Unknown"},
    {.Tag = 0x002D, .sName = "EffectiveLV", .sFormat = "%.0f/1024|#0.1f", .TransProc = TranslateFormula},
    {.Tag = 0x002E, .sName = "Unknown", .sModelList = "PENTAX Optio 33WR|PENTAX Optio 43WR|PENTAX Optio 450|PENTAX Optio 550|PENTAX Optio 555|"},
}, kUnknownRows<0x002E, 0x0031>, {
    {.Tag = 0x0032, .sName = "CompilationMode", .TypeCode = ftByte,
     .sTrans2 = "0-0:Unprocessed         |"
                "0-0-0-0:Unprocessed     |"
                "0-0-0-4:Digital filter  |"
                "1-0-0-0:Resized         |"
                "2-0-0-0:Cropped         |"
                "4-0-0-0:Digital Filter 4|"
                "6-0-0-0:Digital Filter 6|"
                "8-0-0-0:Digital Filter 8|"
                "16-0-0-0:Frame synthetic|"},
    {.Tag = 0x0033, .sName = "PicturePhotographingMode",
     .sTrans2 = "0-0-0:Program, 1/2 EV steps          |"
                "0-0-1:Program, 1/3 EV steps          |"
                "0-1-0:Hi-speed Program, 1/2 EV steps |"
                "0-1-1:Hi-speed Program, 1/3 EV steps |"
                "0-2-0:DOF Program                    |"
                "0-3-0:MTF Program                    |"
                "0-4-0:Standard                       |"
                "0-5-0:Portrait, 1/2 EV steps         |"
                "0-5-1:Portrait, 1/3 EV steps         |"
                "0-6-0:Landscape, 1/2 EV steps        |"
                "0-6-1:Landscape, 1/3 EV steps        |"
                "0-7-0:Macro, 1/2 EV steps            |"
                "0-7-1:Macro, 1/3 EV steps            |"
                "0-8-0:Sport, 1/2 EV steps            |"
                "0-8-1:Sport, 1/3 EV steps            |"
                "0-9-0:Night Scene Portrait           |"
                "0-10-0:No Flash, 1/2 EV steps        |"
                "0-10-1:No Flash, 1/3 EV steps        |"
                "0-11-0:Nigth Scene|"
                "0-12-0:Surf & Snow|"
                "0-13-0:Text|"
                "0-14-0:Sunset|"
                "0-15-0:Kids, 1/2 EV steps            |"
                "0-15-1:Kids, 1/3 EV steps            |"
                "0-16-0:Pet|"
                "0-17-0:Candlelight|"
                "0-18-0:Museum|"
                "0-19-0:Food|"
                "0-20-0:Stage Lighting|"
                "0-21-0:Night Snap|"
                "0-23-0:Blue Sky, 1/2 EV steps       |"
                "0-23-1:Blue Sky, 1/3 EV steps       |"
                "0-24:Sunset         |"
                "0-26:Night Scene HDR|"
                "0-27-0:HDR, 1/2 EV steps            |"
                "0-27-1:HDR, 1/3 EV steps            |"
                "0-28:Quick Macro    |"
                "0-29:Forest         |"
                "0-30:Backlight Silhouette|"
                "1-4-0:Automatic picture (Standard)|"
                "1-5-0:Automatic picture (Portrait), 1/2 EV steps |"
                "1-5-1:Automatic picture (Portrait), 1/3 EV steps |"
                "1-6-0:Automatic picture (Landscape), 1/2 EV steps|"
                "1-6-1:Automatic picture (Landscape), 1/3 EV steps|"
                "1-7-0:Automatic picture (Macro) 1/2 EV steps     |"
                "1-7-1:Automatic picture (Macro) 1/3 EV steps     |"
                "1-8-0:Automatic picture (Sport), 1/2 EV steps    |"
                "1-8-1:Automatic picture (Sport), 1/3 EV steps    |"
                "2-0-0:Program (HyP), 1/2 EV steps                |"
                "2-0-1:Program (HyP), 1/3 EV steps                |"
                "2-1-0:Hi-speed Program (HyP), 1/2 EV steps       |"
                "2-1-1:Hi-speed Program (HyP), 1/3 EV steps       |"
                "2-2-0:DOF Program (HyP)|"
                "2-3-0:MTF Program (HyP), 1/2 EV steps            |"
                "2-3-1:MTF Program (HyP), 1/3 EV steps            |"
                "2-22-0:Shallow DOF (HyP), 1/2 EV steps           |"
                "2-22-1:Shallow DOF (HyP), 1/3 EV steps           |"
                "3-0-0:Green Mode   |"
                "4-0-0:Shutter Speed Priority, 1/2 EV steps       |"
                "4-0-1:Shutter Speed Priority, 1/3 EV steps       |"
                "5-0-0:Aperture Priority, 1/2 EV steps            |"
                "5-0-1:Aperture Priority, 1/3 EV steps            |"
                "6-0-0:Program Tv Shift                           |"
                "7-0-0:Program Av Shift, 1/2 EV steps                 |"
                "7-0-1:Program Av Shift, 1/3 EV steps                 |"
                "8-0-0:Manual, 1/2 EV steps                           |"
                "8-0-1:Manual, 1/3 EV steps                           |"
                "9-0-0:Bulb, 1/2 EV steps                             |"
                "9-0-1:Bulb, 1/3 EV steps                             |"
                "10-0-0:Aperture Priority, Off-Auto-Aperture          |"
                "11-0-0:Manual, Off-Auto-Aperture, 1/2 EV steps       |"
                "11-0-1:Manual, Off-Auto-Aperture, 1/3 EV steps       |"
                "12-0-0:Bulb, Off-Auto-Aperture, 1/2 EV steps         |"
                "12-0-1:Bulb, Off-Auto-Aperture, 1/3 EV steps         |"
                "13-0-0:Shutter & Aperture Priority AE, 1/2 EV steps  |"
                "13-0-1:Shutter & Aperture Priority AE, 1/3 EV steps  |"
                "15-0-0:Sensitivity Priority AE, 1/2 EV steps         |"
                "15-0-1:Sensitivity Priority AE, 1/3 EV steps         |"
                "16-0-0:Flash X-Sync Speed AE, 1/2 EV steps           |"
                "16-0-1:Flash X-Sync Speed AE, 1/3 EV steps           |"
                "18-22-1:Auto Program (Shallow DOF), 1/3 EV steps   |"
                "20-22-0:Blur Control, 1/2 EV steps                 |"
                "20-22-1:Blur Control, 1/3 EV steps                 |"},
    {.Tag = 0x0034, .sName = "DriveMode", .SubDecodeProc = DecodePentaxDriveModeRecord},
    {.Tag = 0x0035, .sName = "SensorSize", .TransProc = TranslatePentaxSensorSize},
    {.Tag = 0x0036, .sName = "Unknown", .sTrans = "128:? Always (0x0080)|"},
    {.Tag = 0x0037, .sName = "ColorSpace", .sTrans = "0:sRGB     |1:Adobe RGB|"},
    {.Tag = 0x003A, .sName = "Unknown", .sTrans = "18022:? Always (0x4666)|"},
    {.Tag = 0x003C, .sName = "Unknown"},
    {.Tag = 0x003D, .sName = "Unknown"},
    {.Tag = 0x003E, .sName = "PreviewImageBorders", .sFormat = "%s top-bottom-left-right"},
    {.Tag = 0x003F, .sName = "LensType", .sTransDoc = kPentaxLensList, .TransProc = TranslatePentaxLensType},
    {.Tag = 0x0040, .sName = "SensitivityAdjust", .sFormat = "(%.0f-50)/10|#0.1f", .TransProc = TranslateFormula},
    {.Tag = 0x0041, .sName = "ImageEditCount"},
    {.Tag = 0x0042, .sName = "Unknown"},
    {.Tag = 0x0043, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0044, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0045, .sName = "Unknown"},
    {.Tag = 0x0046, .sName = "Unknown"},
    {.Tag = 0x0047, .sName = "CameraTemperature", .sFormat = "%s C"},
    {.Tag = 0x0048, .sName = "AELock", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0049, .sName = "NoiseReduction", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x004A, .sName = "Unknown"},
    {.Tag = 0x004B, .sName = "Unknown"},
    {.Tag = 0x004C, .sName = "Unknown"},
    {.Tag = 0x004D, .sName = "FlashExposureComp", .sFormat = "%.0f/256|#0.1f", .TransProc = TranslateFormula},
    {.Tag = 0x004F, .sName = "ImageTone",
     .sTrans = "0:Natural      |"
               "1:Bright       |"
               "2:Portrait     |"
               "3:Landscape    |"
               "4:Vibrant      |"
               "5:Monochrome   |"
               "6:Muted        |"
               "7:Reversal Film|"
               "8:Bleach Bypass|"
               "9:Radiant      |"},
    {.Tag = 0x0050, .sName = "ColorTemperature", .sFormat = "%0.0f|if 0 then n/a else (53190-#f) |#0.0fK |", .TransProc = TranslateFormula},
    {.Tag = 0x0051, .sName = "Unknown"},
    {.Tag = 0x0052, .sName = "Unknown"},
    {.Tag = 0x005B, .sName = "Unknown"},
    {.Tag = 0x005C, .sName = "ShakeReductionInfo", .SubDecodeProc = DecodePentaxShakeReductionRecord},
    {.Tag = 0x005D, .sName = "Unknown"},
    {.Tag = 0x0060, .sName = "FaceInformation", .SubDecodeProc = DecodePentaxFaceInfoRecord},
    {.Tag = 0x0062, .sName = "Unknown"},
    {.Tag = 0x0067, .sName = "Hue", .sTrans = "0:-2          |1:Normal      |2:+2          |3:-1          |4:+1          |5:-3          |6:+3          |7:-4          |8:+4          |65535:None    |"},
    {.Tag = 0x0068, .sName = "AWBInfo", .SubDecodeProc = DecodePentaxAwbInfoRecord},
    {.Tag = 0x0069, .sName = "DynamicRangeExpansion", .ByteSize = 4, .sTrans2 = "0-0-0-0:Off |1-0-0-0:On  |"},
    {.Tag = 0x006B, .sName = "TimeInfo", .SubDecodeProc = DecodePentaxTimeInfoRecord},
    {.Tag = 0x006C, .sName = "HighLowKeyAdj", .sKey = "High/Low Key Adj", .sTrans2 = kPentaxNineStepAdjustList},
    {.Tag = 0x006D, .sName = "ContrastHighlight", .sTrans2 = kPentaxNineStepAdjustList},
    {.Tag = 0x006E, .sName = "ContrastShadow", .sTrans2 = kPentaxNineStepAdjustList},
    {.Tag = 0x006F, .sName = "ContrastHighlightShadowAdj", .sKey = "Contrast Highlight/Shadow Adj", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0070, .sName = "FineSharpness", .sTrans2 = "0:Off     |1:On      |0-0:Off, Normal    |0-2:Off, Extra fine|1-0:On,  Normal    |1-2:On,  Extra fine|"},
    {.Tag = 0x0071, .sName = "HighISONoiseReduction",
     .sTrans2 = "0:Off    |"
                "1:Weakest|"
                "2:Weak   |"
                "3:Strong |"
                "4:Medium |"
                "255:Auto |"
                "0-0:Off,    Inactive        |"
                "2-2:Weak,   Active (Weak)   |"
                "3-3:Strong, Active (Strong) |"
                "4-0:Medium, Inactive        |"
                "4-1:Medium, Active          |"
                "4-2:Medium, Active (Weak)   |"
                "4-3:Medium, Active (Strong) |"
                "4-4:Medium, Active (Medium) |"
                "255-0:Auto,   Inactive        |"
                "255-2:Auto,   Active (Weak)   |"
                "255-4:Auto,   Active (Medium) |"
                "0-0-40:Off,    Inactive, ISO>200  |"
                "0-0-48:Off,    Inactive, ISO>400  |"
                "0-0-56:Off,    Inactive, ISO>800  |"
                "2-0-56:Weak,   Inactive, ISO>800  |"
                "2-0-64:Weak,   Inactive, ISO>1600 |"
                "2-1-56:Weak,   Active,   ISO>800  |"
                "3-0-48:Strong, Inactive, ISO>400  |"
                "3-0-56:Strong, Inactive, ISO>800  |"
                "3-1-56:Strong, Active,   ISO>800  |"
                "4-0-40:Medium, Inactive, ISO>200  |"
                "4-1-48:Medium, Active,   ISO>400  |"
                "4-1-56:Medium, Active,   ISO>800  |"
                "4-0-48:Medium, Inactive, ISO>400  |"
                "4-0-56:Medium, Inactive, ISO>800  |"
                "4-1-56:Medium, Active,   ISO>800  |"},
    {.Tag = 0x0072, .sName = "AFAdjustment"},
    {.Tag = 0x0073, .sName = "MonochromeFilterEffect", .sTrans = "65535:None|0:None    |1:Green   |2:Yellow  |3:Orange  |4:Red     |5:Magenta |6:Blue    |7:Cyan    |8:Infrared|"},
    {.Tag = 0x0074, .sName = "MonochromeToning", .sTrans = "65535:None|0:-4|1:-3|2:-2|3:-1|4: 0|5:+1|6:+2|7:+3|8:+4|"},
    {.Tag = 0x0076, .sName = "FaceDetect", .sFormat = "%s (Faces max/Faces Detected)"},
    {.Tag = 0x0077, .sName = "FaceDetectFrameSize"},
    {.Tag = 0x0079, .sName = "ShadowCompensation", .sTrans2 = "0:Off    |1:On     |0-0:Off,     |1-1:Weak,    |1-2:Normal   |1-3:Strong   |2-4:? Unknown (Pentax Q) |"},
    {.Tag = 0x007A, .sName = "ISOAutoParameters", .sTrans2 = "1-0:Slow     |2-0:Standard |3-0:Fast     |"},
    {.Tag = 0x007B, .sName = "ISOAutoParameters", .sTrans = "0:Off        |1:Random     |2:Preset 1   |3:Preset 2   |4:Preset 3   |33:Favorite 1 |34:Favorite 2 |35:Favorite 3 |"},
    {.Tag = 0x007D, .sName = "LensCorrection", .SubDecodeProc = DecodePentaxLensCorrectionRecord},
    {.Tag = 0x007F, .sName = "BleachBypassToning", .sTrans = "65535:None|0:None    |1:Green   |2:Yellow  |3:Orange  |4:Red     |5:Magenta |6:Purple  |7:Blue    |8:Cyan    |"},
    {.Tag = 0x0080, .sName = "AspectRatio", .sTrans = "0:4:3  |1:3:2  |2:16:9 |3:1:1  |"},
    {.Tag = 0x0082, .sName = "BlurControl", .sTrans2 = "0-0-0-0:Off   |1-0-0-0:low   |2-0-0-0:Medium|3-3-45-0:High  |"},
    {.Tag = 0x0088, .sName = "NeutralDensityFilter", .sTrans2 = "0:Off|1:On |"},
    {.Tag = 0x0200, .sName = "BlackPoint"},
    {.Tag = 0x0201, .sName = "WhitePoint"},
    {.Tag = 0x0202, .sName = "Unknown"},
    {.Tag = 0x0203, .sName = "ColorMatrixA"},
    {.Tag = 0x0204, .sName = "ColorMatrixB"},
    {.Tag = 0x0205, .sName = "CameraSettings", .SubDecodeProc = DecodePentaxCameraSettingsRecord},
    {.Tag = 0x0206, .sName = "AEInfo", .SubDecodeProc = DecodePentaxAeInfoRecord},
    {.Tag = 0x0207, .sName = "LensInformation1", .sKey = "Lens Information 1",
     .sModelList = "PENTAX *ist D|"
                   "PENTAX *ist DL|"
                   "PENTAX *ist DL2|"
                   "PENTAX *ist DS|"
                   "PENTAX *ist DS2|"
                   "PENTAX K100D#|"
                   "PENTAX K110D|"
                   "PENTAX ZX D|"
                   "GX-1L|"
                   "GX-1S|"
                   "Samsung GX-1L|"
                   "Samsung GX-1S|",
     .SubDecodeProc = DecodePentaxLensInfoRecord, .sTagId = "0x0207-i1"},
    {.Tag = 0x0207, .sName = "LensInformation2", .sKey = "Lens Information 2",
     .sModelList = "PENTAX K-7|"
                   "PENTAX K-m|"
                   "PENTAX K-x|"
                   "PENTAX K10D|"
                   "PENTAX K20D|"
                   "PENTAX K100D|"
                   "PENTAX K100D Super|"
                   "PENTAX K200D|"
                   "PENTAX K2000|"
                   "SAMSUNG GX10|"
                   "SAMSUNG GX20|",
     .SubDecodeProc = DecodePentaxLensInfoRecord, .sTagId = "0x0207-i2"},
    {.Tag = 0x0207, .sName = "LensInformation3", .sKey = "Lens Information 3", .sModelList = "PENTAX 645D|", .SubDecodeProc = DecodePentaxLensInfoRecord, .sTagId = "0x0207-i3"},
    {.Tag = 0x0207, .sName = "LensInformation4", .sKey = "Lens Information 4", .sModelList = "PENTAX K-5|PENTAX K-r|", .SubDecodeProc = DecodePentaxLensInfoRecord, .sTagId = "0x0207-i4"},
    {.Tag = 0x0207, .sName = "LensInformation5", .sKey = "Lens Information 5", .SubDecodeProc = DecodePentaxLensInfoRecord, .sTagId = "0x0207-i5"},
    {.Tag = 0x0208, .sName = "FlashInfo", .SubDecodeProc = DecodePentaxFlashInfoRecord},
    {.Tag = 0x0209, .sName = "AEMeteringSegments", .TypeCode = ftByte},
    {.Tag = 0x020A, .sName = "FlashMeteringSegments", .TypeCode = ftByte},
    {.Tag = 0x020B, .sName = "SlaveFlashMeteringSegments", .TypeCode = ftByte},
    {.Tag = 0x020D, .sName = "WB_RGGBLevelsDaylight"},
    {.Tag = 0x020E, .sName = "WB_RGGBLevelsShade"},
    {.Tag = 0x020F, .sName = "WB_RGGBLevelsCloudy"},
    {.Tag = 0x0210, .sName = "WB_RGGBLevelsTungsten"},
    {.Tag = 0x0211, .sName = "WB_RGGBLevelsFluorescentD"},
    {.Tag = 0x0212, .sName = "WB_RGGBLevelsFluorescentN"},
    {.Tag = 0x0213, .sName = "WB_RGGBLevelsFluorescentW"},
    {.Tag = 0x0214, .sName = "WB_RGGBLevelsFlash"},
    {.Tag = 0x0215, .sName = "CameraInfo", .SubDecodeProc = DecodePentaxCameraInfoRecord},
    {.Tag = 0x0216, .sName = "BatteryInfo", .SubDecodeProc = DecodePentaxBatteryInfoRecord},
    {.Tag = 0x0217, .sName = "Unknown"},
    {.Tag = 0x0218, .sName = "Unknown"},
    {.Tag = 0x0219, .sName = "Unknown"},
    {.Tag = 0x021A, .sName = "Unknown", .TypeCode = ftShort},
}, kUnknownRows<0x021B, 0x021E>, {
    {.Tag = 0x021F, .sName = "AFInfo", .SubDecodeProc = DecodePentaxAfInfoRecord},
    {.Tag = 0x0221, .sName = "Unknown"},
    {.Tag = 0x0222, .sName = "ColorInfo", .SubDecodeProc = DecodePentaxColorInfoRecord},
    {.Tag = 0x0224, .sName = "EVStepInfo", .SubDecodeProc = DecodePentaxEvStepInfoRecord},
    {.Tag = 0x0225, .sName = "Unknown"},
    {.Tag = 0x0226, .sName = "Unknown", .SubDecodeProc = DecodePentaxShotInfoRecord},
    {.Tag = 0x0227, .sName = "Unknown", .SubDecodeProc = DecodePentaxFacePositionRecord},
    {.Tag = 0x0228, .sName = "Unknown", .SubDecodeProc = DecodePentaxFaceSizeRecord},
    {.Tag = 0x0229, .sName = "SerialNumber"},
    {.Tag = 0x022A, .sName = "FilterInfo", .SubDecodeProc = DecodePentaxFilterInfoRecord},
    {.Tag = 0x022B, .sName = "LevelInfo", .SubDecodeProc = DecodePentaxLevelInfoRecord},
    {.Tag = 0x022C, .sName = "unknown", .SubDecodeProc = DecodePentax0x022cRecord},
    {.Tag = 0x022D, .sName = "unknown", .SubDecodeProc = DecodePentax0x022dRecord},
    {.Tag = 0x0231, .sName = "ContrastDetectAFArea"},
    {.Tag = 0x0232, .sName = "Unknown", .SubDecodeProc = DecodePentax0x0232Record},
    {.Tag = 0x0233, .sName = "Unknown", .SubDecodeProc = DecodePentax0x0233Record},
    {.Tag = 0x0235, .sName = "Unknown"},
    {.Tag = 0x0237, .sName = "Unknown"},
    {.Tag = 0x0238, .sName = "Unknown"},
    {.Tag = 0x0239, .sName = "LensInfoQ", .SubDecodeProc = DecodePentaxLensInfoQRecord},
    {.Tag = 0x023A, .sName = "Unknown"},
    {.Tag = 0x03FE, .sName = "DataDump"},
    {.Tag = 0x03FF, .sName = "Pentax-3-0x03ff-1",
     .sModelList = "PENTAX *ist D|"
                   "PENTAX *ist DL|"
                   "PENTAX *ist DL2|"
                   "PENTAX *ist DS|"
                   "PENTAX *ist DS2|"
                   "PENTAX K100D|"
                   "PENTAX K100D Super|"
                   "PENTAX K110D|"
                   "PENTAX ZX D|",
     .SubDecodeProc = DecodePentax0x03ff1Record, .sTagId = "0x03ff-1"},
    {.Tag = 0x03FF, .sName = "Pentax-3-0x03ff-2", .SubDecodeProc = DecodePentax0x03ff2Record, .sTagId = "0x03ff-2"},
    {.Tag = 0x0402, .sName = "ToneCurve"},
    {.Tag = 0x0404, .sName = "Unknown"},
    {.Tag = 0x0406, .sName = "Unknown"},
    {.Tag = 0x0E00, .sName = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = 0x2000, .sName = "Thumbnail"},
    {.Tag = 0x2001, .sName = "FirmwareDate", .TransProc = TranslateDateText18},
}, kUnknownRows<0x2002, 0x2006>, {
    {.Tag = 0x2011, .sName = "WhiteBalanceBias", .TypeCode = ftURatio32, .sFormat = "%s|#0.2f", .TransProc = TranslateFormula},
    {.Tag = 0x2012, .sName = "WhiteBalance", .sTrans = "0:Manual     |1:Daylight   |2:Cloudy     |3:Shade      |4:Flash?     |6:Fluorescent|9:Tungsten?  |10:Tungsten  |12:Flash     |"},
    {.Tag = 0x2013, .sName = "Unknown", .sTrans = "0:? Sometimes 0x0000|1:? Sometimes 0x0001|2:? Sometimes 0x0002|"},
    {.Tag = 0x2014, .sName = "Unknown"},
    {.Tag = 0x2021, .sName = "AFPointPosition"},
    {.Tag = 0x2022, .sName = "ObjectDistance", .sFormat = "%0.0f|if 536870912 then inf else #0.0f mm |", .TransProc = TranslateFormula},
    {.Tag = 0x2023, .sName = "Unknown", .sTrans = "0:? Sometimes 0x0000|1:? Sometimes 0x0001|2:? sometimes 0x0002|3:? Sometimes 0x0003|5:? Sometimes 0x0005|"},
    {.Tag = 0x2031, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x2032, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x2033, .sName = "Unknown", .sTrans = "0:? Sometimes 0x0000|1:? Sometimes 0x0001|3:? Sometimes 0x0003|4:? Sometimes 0x0004|5:? Sometimes 0x0005|7:? Sometimes 0x0007|"},
    {.Tag = 0x2034, .sName = "FlashDistance", .sFormat = "%0.0f|if 0 then off else #0.0f mm |", .TransProc = TranslateFormula},
    {.Tag = 0x2035, .sName = "Unknown", .sTrans = "0:? Sometimes 0x0000|100:? Sometimes 0x0064|200:? Sometimes 0x00c8|400:? Sometimes 0x0190|"},
}, kUnknownRows<0x2036, 0x203E>, {
    {.Tag = 0x2041, .sName = "Unknown"},
    {.Tag = 0x2042, .sName = "Unknown"},
    {.Tag = 0x2043, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x2044, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x2045, .sName = "Unknown", .TypeCode = ftSShort},
}, kUnknownRows<0x2046, 0x2049>, {
    {.Tag = 0x204A, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x204B, .sName = "Unknown", .TypeCode = ftSShort},
}, kUnknownRows<0x2051, 0x2054>, {
    {.Tag = 0x2055, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftSShort},
    {.Tag = 0x2056, .sName = "Unknown"},
    {.Tag = 0x2057, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftSShort},
}, kUnknownRows<0x2058, 0x205E>,
    kUnknownRows<0x2061, 0x2066>,
    kUnknownRows<0x2071, 0x2078>, {
    {.Tag = 0x2079, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x207A, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x207B, .sName = "Unknown", .TypeCode = ftShort},
}, kUnknownRows<0x207C, 0x207F>,
    kUnknownRows<0x2081, 0x2088>, {
    {.Tag = 0x2089, .sName = "Unknown", .SubDecodeProc = DecodePentaxFaceInformationRecord},
    {.Tag = 0x2089, .sName = "Unknown", .SubDecodeProc = DecodePentaxFaceInformationRecord},
    {.Tag = 0x2089, .sName = "Unknown", .SubDecodeProc = DecodePentaxFaceInformationRecord},
    {.Tag = 0x2089, .sName = "Unknown", .SubDecodeProc = DecodePentaxFaceInformationRecord},
}, kUnknownRows<0x208A, 0x208D>, {
    {.Tag = 0x208E, .sName = "Unknown", .TypeCode = ftSShort},
}, kUnknownRows<0x2091, 0x209A>, {
    {.Tag = 0x20A1, .sName = "Unknown"},
    {.Tag = 0x20A2, .sName = "Unknown"},
    {.Tag = 0x20A3, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x20A4, .sName = "Unknown"},
    {.Tag = 0x20A5, .sName = "Unknown"},
}, kUnknownRows<0x20B1, 0x20B5>,
    kUnknownRows<0x20C0, 0x20CE>,
    kUnknownRows<0x20D0, 0x20D3>, {
    {.Tag = 0x20D8, .sName = "Unknown"},
    {.Tag = 0x20D9, .sName = "Unknown"},
}, kUnknownRows<0x20E0, 0x20E8>, {
    {.Tag = 0x20F0, .sName = "Unknown"},
    {.Tag = 0x20F4, .sName = "Unknown"},
    {.Tag = 0x20F5, .sName = "Unknown"},
    {.Tag = 0x20F6, .sName = "Unknown"},
    {.Tag = 0x20F8, .sName = "Unknown"},
    {.Tag = 0x2100, .sName = "Unknown"},
    {.Tag = 0x2101, .sName = "Unknown"},
    {.Tag = 0x2102, .sName = "Unknown"},
    {.Tag = 0x2104, .sName = "Unknown"},
    {.Tag = 0x2108, .sName = "Unknown"},
    {.Tag = 0x2109, .sName = "Unknown"},
    {.Tag = 0x210C, .sName = "Unknown"},
    {.Tag = 0x210D, .sName = "Unknown"},
    {.Tag = 0x2110, .sName = "Unknown"},
    {.Tag = 0x2111, .sName = "Unknown"},
    {.Tag = 0x2114, .sName = "Unknown"},
    {.Tag = 0x2115, .sName = "Unknown"},
    {.Tag = 0x2118, .sName = "Unknown"},
    {.Tag = 0x211C, .sName = "FacesDetected"},
    {.Tag = 0x2120, .sName = "Unknown"},
    {.Tag = 0x2124, .sName = "Unknown"},
    {.Tag = 0x2125, .sName = "Unknown"},
    {.Tag = 0x2126, .sName = "Unknown"},
    {.Tag = 0x212C, .sName = "Unknown"},
    {.Tag = 0x2130, .sName = "Unknown"},
    {.Tag = 0x3000, .sName = "RecordMode",
     .sTrans2 = "2:Program AE|"
                "3:Shutter Priority   |"
                "4:Aperture Priority  |"
                "5:Manual             |"
                "6:Best Shot          |"
                "2-0:Program AE       |"
                "3-0:Shutter Priority |"
                "4-0:Aperture Priority|"
                "5-0:Manual           |"
                "6-0:Best Shot        |"},
    {.Tag = 0x3001, .sName = "ReleaseMode",
     .sTrans = "1:Normal               |"
               "2:? Sometimes 0x0002   |"
               "3:AE Bracketing        |"
               "7:? Sometimes 0x0007   |"
               "11:WB Bracketing       |"
               "13:Contrast Bracketing |"
               "14:? Sometimes 0x000e  |"
               "17:? Sometimes 0x0011  |"
               "18:? Sometimes 0x0012  |"
               "19:High Speed Burst    |"},
    {.Tag = 0x3002, .sName = "Quality", .sTrans = "1:Economy|2:Normal |3:Fine   |"},
    {.Tag = 0x3003, .sName = "FocusMode",
     .sTrans = "0:Manual                |"
               "1:Focus Lock            |"
               "2:Macro                 |"
               "3:Single-Area Auto Focus|"
               "4:? Sometimes 0x0004    |"
               "5:Infinity              |"
               "6:Multi-Area Auto Focus |"
               "7:? Sometimes 0x0007    |"
               "8:Super Macro |"},
    {.Tag = 0x3005, .sName = "Unknown", .sTrans2 = "0-0:? Sometimes|0-1:? Sometimes|1-0:? Sometimes|1-1:? Sometimes|"},
    {.Tag = 0x3006, .sName = "TimeZone"},
    {.Tag = 0x3007, .sName = "BestshotMode", .sTrans = "0:Off |1:? On|"},
    {.Tag = 0x3008, .sName = "AutoISO", .sTrans = "1:On |2:Off|7:On (high sensitivity)|8:On (anti-shake)      |10:High Speed          |"},
    {.Tag = 0x3009, .sName = "AFMode", .sTrans = "0:Off           |1:Spot          |2:multi         |3:Face Detection|4:Tracking      |5:Intelligent   |"},
    {.Tag = 0x300A, .sName = "Unknown"},
    {.Tag = 0x3011, .sName = "Sharpness", .TypeCode = ftSShort},
    {.Tag = 0x3012, .sName = "Contrast", .TypeCode = ftSShort},
    {.Tag = 0x3013, .sName = "Saturation", .TypeCode = ftSShort},
    {.Tag = 0x3014, .sName = "ISO"},
    {.Tag = 0x3015, .sName = "ColourMode", .sTrans = "0:Off|2:Black & White|3:Sepia|"},
    {.Tag = 0x3016, .sName = "Enhancement", .sTrans = "0:Off        |1:Scenery    |3:Green      |5:Underwater |9:Flesh Tones|"},
    {.Tag = 0x3017, .sName = "ColorFilter", .sTrans = "0:Off       |1:Blue      |3:Green     |4:Yellow    |5:Red       |6:Purple    |7:Pink      |"},
    {.Tag = 0x3018, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x3019, .sName = "Unknown"},
    {.Tag = 0x301A, .sName = "Unknown"},
    {.Tag = 0x301B, .sName = "ArtMode",
     .sTrans = "0:Normal               |"
               "8:Silent Movie         |"
               "39:HDR                  |"
               "45:Premium Auto         |"
               "47:Painting             |"
               "49:Crayon Drawing       |"
               "51:Panorama             |"
               "52:Art HDR              |"
               "62:High Speed Night Shot|"
               "64:Monochrome           |"
               "67:Toy Camera           |"
               "68:Pop Art              |"
               "69:Light Tone           |"},
    {.Tag = 0x301C, .sName = "SequenceNumber"},
    {.Tag = 0x301D, .sName = "BracketSequence"},
    {.Tag = 0x301E, .sName = "Unknown"},
    {.Tag = 0x301F, .sName = "Unknown"},
    {.Tag = 0x3020, .sName = "ImageStabilization",
     .sTrans2 = "0:Off        |"
                "1:On                      |"
                "2:Best Shot               |"
                "3:Movie Anti-Shake        |"
                "0-0:Off                   |"
                "16-0:Slow Shutter         |"
                "18-0:Anti-Shake           |"
                "20-0:High Sensitivity     |"
                "0-1:Off (1)                     |"
                "0-3:CCD Shift                   |"
                "2-1:High Sensitivity            |"
                "2-3:CCD Shift + High Sensitivity|"},
}, kUnknownRows<0x3021, 0x3029>, {
    {.Tag = 0x302A, .sName = "LightingMode", .sTrans = "0:Off                |1:High Dynamic Range |5:Shadow Enhance Low |6:Shadow Enhance High|"},
    {.Tag = 0x302B, .sName = "PortraitRefiner", .sTrans = "0:Off|1:+1 |2:+2 |"},
}, kUnknownRows<0x302C, 0x302F>, {
    {.Tag = 0x3030, .sName = "SpecialEffectLevel"},
    {.Tag = 0x3031, .sName = "SpecialEffectSetting", .sTrans = "0:Off            |1:Makeup         |2:Mist Removal   |3:Vivid Landscape|16:Art Shot      |"},
    {.Tag = 0x3032, .sName = "Unknown"},
    {.Tag = 0x3101, .sName = "Unknown"},
    {.Tag = 0x3102, .sName = "Unknown"},
    {.Tag = 0x3103, .sName = "DriveMode",
     .sTrans = "0:Single Shot        |"
               "1:Continuous Shooting|"
               "2:Continuous (2 fps) |"
               "3:Continuous (3 fps) |"
               "4:Continuous (4 fps) |"
               "5:Continuous (5 fps) |"
               "6:Continuous (6 fps) |"
               "7:Continuous (7 fps) |"
               "10:Continuous (10 fps)|"
               "12:Continuous (12 fps)|"
               "15:Continuous (15 fps)|"
               "20:Continuous (20 fps)|"
               "30:Continuous (30 fps)|"
               "40:Continuous (40 fps)|"
               "60:Continuous (60 fps)|"
               "240:Auto-N            |"},
}, kUnknownRows<0x3105, 0x310B>, {
    {.Tag = 0x5000, .sName = "Unknown"},
    {.Tag = 0x5001, .sName = "Unknown"},
}, kUnknownRows<0x6000, 0x600B>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Pentax-3-0x0034.
constinit tTagRow Rows_Pentax_3_0x0034[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0034-Directory",
     .sKey = "Pentax-3-0x0034 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "DriveMode", .sTrans = "0:Single-frame   |1:Continuous     |2:Continuous (Lo)|3:Burst          |"},
    {.Tag = 0x0001, .sName = "SelfTimer", .sTrans = "0:No Timer         |1:Self-timer (12 s)|2:Self-timer (2 s) |"},
    {.Tag = 0x0002, .sName = "ReleaseButton", .sTrans = "0:Shutter Button            |1:Remote Control (3 s delay)|2:Remote Control            |4:Remote Continuous Shooting|"},
    {.Tag = 0x0003, .sName = "ExposureType",
     .sTrans = "0x0000:Single Exposure  |"
               "0x0001:Multiple Exposure|"
               "0x0010:HDR              |"
               "0x0020:HDR Strong 1     |"
               "0x0030:HDR Strong 2     |"
               "0x0040:HDR Strong 3     |"
               "0x00e0:HDR Auto         |"
               "0x00ff:Video            |"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x005c.
constinit tTagRow Rows_Pentax_3_0x005c[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x005c-Directory",
     .sKey = "Pentax-3-0x005c Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "SRResult", .sTrans = "b0:Stabilized|b6:Not ready|"},
    {.Tag = 0x0001, .sName = "ShakeReduction", .sTrans = "0:Off       |1:On        |4:Off       |5:On        |6:On (Video)|7:On        |15:On (15)  |"},
    {.Tag = 0x0002, .sName = "SRHalfPressTime", .sFormat = "%.0f/60|#0.1f sec", .TransProc = TranslateFormula},
    {.Tag = 0x0003, .sName = "SRFocalLength", .sFormat = "%.0f/2|#0.0f mm", .TransProc = TranslateFormula},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0060.
constinit tTagRow Rows_Pentax_3_0x0060[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0060-Directory",
     .sKey = "Pentax-3-0x0060 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "FacesDetected"},
    {.Tag = 0x0002, .sName = "FacePosition", .ByteSize = 2},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0068.
constinit tTagRow Rows_Pentax_3_0x0068[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0068-Directory",
     .sKey = "Pentax-3-0x0068 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "WhiteBalanceAutoAdjustment", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0001, .sName = "TungstenAWB", .sTrans = "0:Subtle Correction|1:Strong Correction|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x006b.
constinit tTagRow Rows_Pentax_3_0x006b[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x006b-Directory",
     .sKey = "Pentax-3-0x006b Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "WorldTimeLocation", .sTrans = "b-:Hometown   |b0:Destination|b1:Home Active|b2:Dest Active|"},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0002, .sName = "HometownCity", .sTrans = kPentaxCityList},
    {.Tag = 0x0003, .sName = "DestinationCity", .sTrans = kPentaxCityList},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x007d.
constinit tTagRow Rows_Pentax_3_0x007d[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x007d-Directory",
     .sKey = "Pentax-3-0x007d Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "DistortionCorrection", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0001, .sName = "ChromaticAberrationCorrection", .sTrans = "0:Off|1:On |"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x03ff-1.
constinit tTagRow Rows_Pentax_3_0x03ff_1[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x03ff-1-Directory",
     .sKey = "Pentax-3-0x03ff 1 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x000C, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftSShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x03ff-2.
constinit auto Rows_Pentax_3_0x03ff_2 = JoinRows({
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x03ff-2-Directory",
     .sKey = "Pentax-3-0x03ff 2 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
}, kUnknownRows<0x0000, 0x000B>, {
    {.Tag = 0x000C, .sName = "CameraTemperature-2", .sModelList = "PENTAX K-5|", .ByteSize = 2, .TypeCode = ftSShort, .sFormat = "%s/10|#2.1f C", .TransProc = TranslateFormula},
    {.Tag = 0x000C, .sName = "Unknown"},
    {.Tag = 0x000D, .sName = "Unknown"},
    {.Tag = 0x000E, .sName = "CameraTemperature-3", .sModelList = "PENTAX K-5|", .ByteSize = 2, .TypeCode = ftSShort, .sFormat = "%s/10|#2.1f C", .TransProc = TranslateFormula},
}, kUnknownRows<0x000E, 0x0013>, {
    {.Tag = 0x0014, .sName = "CameraTemperature-4", .sModelList = "PENTAX K-5|", .ByteSize = 2, .TypeCode = ftSShort, .sFormat = "%2.0f C"},
    {.Tag = 0x0014, .sName = "Unknown"},
    {.Tag = 0x0015, .sName = "Unknown"},
    {.Tag = 0x0016, .sName = "CameraTemperature-5", .sModelList = "PENTAX K-5|", .ByteSize = 2, .TypeCode = ftSShort, .sFormat = "%2.0f C"},
}, kUnknownRows<0x0016, 0x001B>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Pentax-3-0x2089-1.
constinit tTagRow Rows_Pentax_3_0x2089_1[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x2089-1-Directory",
     .sKey = "Pentax-3-0x2089-1 FaceInfo Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "FacesDetected", .ByteSize = 1},
    {.Tag = 0x0001, .sName = "FacePosition", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x000D, .sName = "Face1PositionLeftTop", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x0011, .sName = "Face1PositionRightBottom", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x001F, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0021, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0023, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0033, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0035, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0037, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0047, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0049, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x004B, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x005B, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x005D, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x005F, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x006A, .sName = "Unknown"},
    {.Tag = 0x006B, .sName = "Unknown"},
    {.Tag = 0x006C, .sName = "Unknown"},
    {.Tag = 0x007C, .sName = "Face2PositionLeftTop", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x0080, .sName = "Face2PositionRightBottom", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x008E, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0090, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0092, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00A2, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00A4, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00A6, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00B6, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00B8, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00BA, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00CA, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00CC, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00CE, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x00D9, .sName = "Unknown"},
    {.Tag = 0x00DA, .sName = "Unknown"},
    {.Tag = 0x00DB, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The face orientations of both face layouts.
constexpr char kPentaxFaceOrientationList[] =
    "0:Horizontal (normal)|1:Rotate 90 CW       |2:Rotate 270 CW      |3:Rotate 180         |";

// Pentax-3-0x2089-2.
constinit tTagRow Rows_Pentax_3_0x2089_2[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x2089-2-Directory",
     .sKey = "Pentax-3-0x2089-2 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0002, .sName = "FacesDetected", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0004, .sName = "FaceDetectFramesize", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x0008, .sName = "FaceOrientation", .sTrans = kPentaxFaceOrientationList},
    {.Tag = 0x000A, .sName = "FacePosition-a", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x0010, .sName = "Face1Detected", .sTrans = "b-:Not detected|b8:Detected    |"},
    {.Tag = 0x0018, .sName = "Face1PositionLeftTop", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x001C, .sName = "Face1PositionRightBottom", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x003A, .sName = "Unknown", .ByteOrderOverride = 1},
    {.Tag = 0x0044, .sName = "Face2Detected", .sTrans = "b-:Not detected|b8:Detected    |"},
    {.Tag = 0x004C, .sName = "Face2PositionLeftTop", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x0050, .sName = "Face2PositionRightBottom", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x0078, .sName = "Face3Detected", .sTrans = "b-:Not detected|b8:Detected    |"},
    {.Tag = 0x0080, .sName = "Face3PositionLeftTop", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x0084, .sName = "Face3PositionRightBottom", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x2089-3.
constinit tTagRow Rows_Pentax_3_0x2089_3[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x2089-3-Directory",
     .sKey = "Pentax-3-0x2089-3 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0002, .sName = "FacesDetected"},
    {.Tag = 0x0003, .sName = "FaceDetectFramesize", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x0007, .sName = "FaceOrientation", .sTrans = kPentaxFaceOrientationList},
    {.Tag = 0x0008, .sName = "FacePosition-a", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x000D, .sName = "Face1Detected", .sTrans = "b-:Not detected|b0:Detected    |"},
    {.Tag = 0x0013, .sName = "Face1PositionLeftTop", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x0017, .sName = "Face1PositionRightBottom", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x0035, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort, .ByteOrderOverride = 1},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x2089-4.
constinit tTagRow Rows_Pentax_3_0x2089_4[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x2089-4-Directory",
     .sKey = "Pentax-3-0x2089-4 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-4.
constinit tTagRow Rows_Pentax_4[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-4-Directory",
     .sKey = "Pentax-4 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0001, .sName = "ExposureMode", .sTrans = "0:Normal|1:Night Shot|2:Manual|3:Film Sequence|4:Continuous Mode|"},
    {.Tag = 0x0002, .sName = "QualityMode", .sTrans = "0:Normal|1:Fine|2:Superfine|"},
    {.Tag = 0x0003, .sName = "BestShotMode", .sTrans = "0:Infinity|2:Macro   |3:Normal  |"},
    {.Tag = 0x0004, .sName = "FlashMode", .sTrans = "1:Auto|2:Flash on|4:Flash off|6:Red-eye Reduction|"},
    {.Tag = 0x0005, .sName = "Unknown", .sTrans = "13:? Always|"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "WhiteBalance",
     .sTrans = "0:Auto               |"
               "1:Daylight           |"
               "2:Shade              |"
               "3:Incandescence      |"
               "4:Fluorescent        |"
               "5:Manual             |"
               "6:Fluorescent (Day)  |"
               "7:Fluorescent (Night)|"},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x0009, .sName = "Unknown"},
    {.Tag = 0x000A, .sName = "DigitalZoom", .sFormat = "%0.0f|if 10 then No zoom else #0.0f | #0.0fx |", .TransProc = TranslateFormula},
    {.Tag = 0x000B, .sName = "Sharpness", .sTrans = "0:Normal|1:Soft  |2:Hard  |"},
    {.Tag = 0x000C, .sName = "Contrast", .sTrans = "0:Normal|1:Low   |2:High  |"},
    {.Tag = 0x000D, .sName = "Saturation", .sTrans = "0:Normal|1:Low   |2:High  |"},
    {.Tag = 0x000E, .sName = "Unknown", .sTrans = "0:? Sometimes|1:? Sometimes|"},
    {.Tag = 0x000F, .sName = "Unknown", .sTrans = "0:? Always|"},
    {.Tag = 0x0010, .sName = "Unknown", .sTrans = "0:? Sometimes|1:? Sometimes|"},
    {.Tag = 0x0011, .sName = "Unknown"},
    {.Tag = 0x0012, .sName = "Unknown"},
    {.Tag = 0x0013, .sName = "Unknown"},
    {.Tag = 0x0014, .sName = "ISO"},
    {.Tag = 0x0015, .sName = "Unknown", .sTrans = "0:? Always|"},
    {.Tag = 0x0017, .sName = "Filter", .sTrans = "1:Colour       |2:Black & White|3:Sepia        |"},
    {.Tag = 0x0018, .sName = "Unknown", .sTrans = "0:? Always|"},
    {.Tag = 0x0019, .sName = "Unknown", .sTrans = "1:? Always|"},
    {.Tag = 0x0E00, .sName = "PrintIM_IFD", .sKey = "Print IM IFD", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = 0x1000, .sName = "HometownCity"},
    {.Tag = 0x1001, .sName = "DestinationCity"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// Several tags have more than one row, and rows limited by sModelList or sMakerList stand before
// the unrestricted row of the same tag, as 0x0004 for PENTAX Q does; keep that order when adding
// models. The limit can change the arithmetic: a stored focal length of 850 is divided by 10 on
// the listed Optio models, giving 85.0 mm, and by 100 on the others, giving 8.5 mm. In the sTrans2
// lists a key such as 320-240 joins several stored values. Exposure compensation is stored as
// tenths offset by 50, so 53 means 0.3 EV.
constinit tTagTable TagTable_Pentax_3 = MakeTagTable("Pentax-3", Rows_Pentax_3);
// The item rows set neither TypeCode nor ByteSize, so their width follows the item type chosen for
// the whole record. The ExposureType keys are written in hexadecimal, unlike those of the other
// three items: a stored 16 is 0x0010 and reads as HDR.
constinit tTagTable TagTable_Pentax_3_0x0034 =
    MakeTagTable("Pentax-3-0x0034", Rows_Pentax_3_0x0034);
// Two items are scaled rather than looked up. A stored SRHalfPressTime of 30 becomes 30/60, shown
// as 0.5 sec, and a stored SRFocalLength of 100 becomes 100/2, shown as 50 mm. SRResult is keyed
// by bits (b0, b6) and not by whole numbers, so its list can't be edited like the ShakeReduction
// list beside it.
constinit tTagTable TagTable_Pentax_3_0x005c =
    MakeTagTable("Pentax-3-0x005c", Rows_Pentax_3_0x005c);
// Tag 0x0001 has no row, so the table leaves a gap between the face count and the position.
// FacePosition has a ByteSize of 2 and starts at 0x0002, so by the measure ItemCutShort uses it
// needs a record of at least 4 bytes.
constinit tTagTable TagTable_Pentax_3_0x0060 =
    MakeTagTable("Pentax-3-0x0060", Rows_Pentax_3_0x0060);
// Neither item sets a type or a size of its own, so both are as wide as the record's item type.
// The ftShort on the directory row belongs to that row alone and does not widen the items.
constinit tTagTable TagTable_Pentax_3_0x0068 =
    MakeTagTable("Pentax-3-0x0068", Rows_Pentax_3_0x0068);
// Both city items use kPentaxCityList, the same list that tags 0x0023 and 0x0024 use in the main
// Pentax-3 table, so an edit to that list changes the text in both places. WorldTimeLocation is
// keyed by bits here, while tag 0x0022 of the main table uses plain 0 and 1.
constinit tTagTable TagTable_Pentax_3_0x006b =
    MakeTagTable("Pentax-3-0x006b", Rows_Pentax_3_0x006b);
// Each of the two corrections is a plain 0 or 1 switch with no width of its own, so the record's
// item type decides how many bytes each one takes.
constinit tTagTable TagTable_Pentax_3_0x007d =
    MakeTagTable("Pentax-3-0x007d", Rows_Pentax_3_0x007d);
// One item is described, a signed 16-bit value at 0x000C. Counted as a byte offset, it fills bytes
// 12 and 13, so a record needs 14 bytes to hold it whole. The rows of 0x03ff-2 describe the same
// parent tag for the models that the first 0x03FF row of the main table does not name.
constinit tTagTable TagTable_Pentax_3_0x03ff_1 =
    MakeTagTable("Pentax-3-0x03ff-1", Rows_Pentax_3_0x03ff_1);
// The PENTAX K-5 rows for 0x000C, 0x000E, 0x0014 and 0x0016 each stand before an unknown row of
// the same tag, so the named form comes first. The four temperatures don't share a scale: the
// first two are stored in tenths, so 253 reads as 25.3 C, while the last two are shown without a
// divisor. All four are signed 16-bit values, which is what lets them go below zero.
constinit tTagTable TagTable_Pentax_3_0x03ff_2 =
    MakeTagTable("Pentax-3-0x03ff-2", Rows_Pentax_3_0x03ff_2);
// The second face repeats the first face's layout 0x6F bytes further on: the left-top corner moves
// from 0x000D to 0x007C, the right-bottom corner from 0x0011 to 0x0080, and the last unknown from
// 0x006C to 0x00DB. A row added to one face block belongs at the same distance in the other.
// DecodePentaxFaceInformationRecord tries this layout before the others.
constinit tTagTable TagTable_Pentax_3_0x2089_1 =
    MakeTagTable("Pentax-3-0x2089-1", Rows_Pentax_3_0x2089_1);
// Three face blocks follow each other 0x34 bytes apart: the detected flags are at 0x0010, 0x0044
// and 0x0078, and the corners keep the same spacing. The record is decoded with ftShort as its
// item type, so a row without a type or size, such as FaceOrientation, covers two bytes. That also
// fits the detected flag being bit 8 here, a bit that a single byte could not hold.
constinit tTagTable TagTable_Pentax_3_0x2089_2 =
    MakeTagTable("Pentax-3-0x2089-2", Rows_Pentax_3_0x2089_2);
// The fields sit closer together than in 0x2089-2: the frame size starts at 0x0003 instead of
// 0x0004 and the orientation at 0x0007 instead of 0x0008. The detected flag is bit 0 here and bit
// 8 there, so the rows of the two tables can't be exchanged. One face is described.
constinit tTagTable TagTable_Pentax_3_0x2089_3 =
    MakeTagTable("Pentax-3-0x2089-3", Rows_Pentax_3_0x2089_3);
// Holds a directory row and an end row but no items. DecodePentaxFaceInformationRecord starts from
// this table and keeps it when none of its byte patterns match, so an unrecognised record still
// passes through the common decoder under the name 0x2089-4.
constinit tTagTable TagTable_Pentax_3_0x2089_4 =
    MakeTagTable("Pentax-3-0x2089-4", Rows_Pentax_3_0x2089_4);
// The tag numbers have meanings of their own here and must not be read with the Pentax-3 rows:
// 0x0004 is the flash mode in this table and the thumbnail offset in the other. A DigitalZoom of
// 10 means no zoom. The city items at 0x1000 and 0x1001 carry no translation list, so no city
// names are attached to them. As with the other tables, constinit requires the rows to be constant
// expressions; a row that needs a run-time value will not compile.
constinit tTagTable TagTable_Pentax_4 = MakeTagTable("Pentax-4", Rows_Pentax_4);

namespace {

// A whole decimal number, or a conversion error as the calling walker reports it.
int64_t WholeNumber(const std::string& aText) {
  // The trimmed copy has to stay a named local, because from_chars returns a pointer into its
  // characters and that pointer is compared with the end of the text further down.
  const std::string t = Trim(aText);
  // from_chars leaves v alone when it fails, so the zero here is never handed out as a parsed
  // value: each failure ends in the exception instead.
  int64_t v = 0;
  // from_chars ignores the locale, takes a leading minus but no leading plus, and stops at the
  // first character that is not a digit. For "120, 90" it therefore succeeds with 120 and leaves
  // the end pointer on the comma.
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // All the text must be used up, so "120, 90", "12.5" and "n/a" are rejected, as is a number too
  // large for 64 bits, which from_chars reports through ec. The message quotes the text as it was
  // passed in, before trimming.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size())
    throw EConvertError("'" + aText + "' is not a valid integer value");
  return v;
}

// Saturates instead of wrapping when a 64-bit number goes into a 32-bit field. For example,
// 5000000000 becomes 2147483647, where a bare cast would give 705032704, a believable but wrong
// length. Large negative values stop at INT32_MIN, so the sign survives for the greater-than-zero
// test in RecordThumbnailPosition.
int32_t Clamped32(int64_t aValue) {
  // The template argument is spelled out because clamp needs all three arguments to have one type,
  // and the two limits are 32-bit constants. The cast can't lose anything once the value is inside
  // the limits.
  return static_cast<int32_t>(std::clamp<int64_t>(aValue, INT32_MIN, INT32_MAX));
}

// The preview length (tag 0x0003) and start (tag 0x0004, as aStart makes it
// from the stored value); once both are known the makernote is the preview's
// source, whichever of the two entries came first.
void RecordThumbnailPosition(tRoutineContext& aCtx, const std::string& aValue, uint16_t aTag,
                             int64_t (*aStart)(const tImageInfo&, int64_t),
                             std::string& aResult) {
  // Clearing comes before aValue is read, so the caller must not pass the same string for both:
  // the number would be gone before it is parsed. It also means that tag 0x0004, which writes no
  // text below, ends with an empty result.
  aResult.clear();
  // Without an image record there is nowhere to keep the two halves, so the text stays empty. The
  // value is not parsed in that case, and even malformed text raises no exception.
  if (aCtx.Info == nullptr) return;
  tImageInfo& info = *aCtx.Info;
  // The tag, not the calling translator, decides which half is being delivered. A tag other than
  // 0x0003 or 0x0004 stores nothing, but still reaches the check at the end with whatever values
  // are already held.
  if (aTag == 0x0003) {
    // WholeNumber throws before the assignment takes place, so a malformed length leaves the
    // earlier MakernoteThumbLength as it was.
    info.MakernoteThumbLength = Clamped32(WholeNumber(aValue));
    // The text is built from the stored field and not from aValue, so after clamping it shows the
    // length that is really kept. A stored 5120 reads as "Binary data 5120 bytes".
    aResult = Format("Binary data %d bytes", {int64_t{info.MakernoteThumbLength}});
  } else if (aTag == 0x0004) {
    // aStart works in 64 bits and only its outcome is clamped, so an offset beyond the 32-bit
    // range is still adjusted correctly before it is limited. No text is written for the offset;
    // its effect is on the image record alone.
    info.MakernoteThumbStart = Clamped32(aStart(info, WholeNumber(aValue)));
  }
  // Both numbers stay in tImageInfo between calls, so the call that brings the second half is the
  // one that passes this test. Starts are 1-based, which makes 0 a usable mark for no start. A
  // negative start fails too: an offset of 900 with the makernote at 1000 gives 900 - 1000 + 1 =
  // -99, a place in front of the makernote.
  if (info.MakernoteThumbStart > 0 && info.MakernoteThumbLength > 0) {
    // MakernoteThumbStart is counted within these makernote bytes, so the source and the start
    // belong together. Pairing the start with another buffer would cut the preview from the wrong
    // place.
    info.sMakernoteThumb = info.sMakernote;
    // Recorded with the source because the start is relative: adding the makernote's own offset is
    // what leads back to a position in the file.
    info.MakernoteThumbOffset = info.MakernoteOffset;
  }
}

}  // namespace

// Serves the length entry 0x0003 and the general 0x0004 row. The makernote's offset is subtracted
// to move from the header-based count to a position inside the makernote, and 1 is added for the
// 1-based start. With the makernote at 1000, a stored 1500 gives 1500 - 1000 + 1 = 501, the 501st
// makernote byte. MakernoteOffset must already be set in the image record when the 0x0004 entry is
// translated, since the result is computed once and kept.
void TranslatePentaxThumbnailPosition(tRoutineContext& aCtx, const std::string& aValue,
                                      const std::string&, int32_t, uint16_t aTag, uint8_t,
                                      std::string& aResult) {
  // The stored offset counts from the TIFF header; the start is 1-based.
  RecordThumbnailPosition(
      aCtx, aValue, aTag,
      [](const tImageInfo& aInfo, int64_t aValue) { return aValue - aInfo.MakernoteOffset + 1; },
      aResult);
}

// Named by the 0x0004 row limited to PENTAX Q, and differs from TranslatePentaxThumbnailPosition
// only in leaving out the subtraction: a stored 500 gives start 501. The length row 0x0003 has no
// such variant, so for this camera the length comes through the other translator, and the two
// halves meet in the same image record fields.
void TranslatePentaxThumbnailOffset(tRoutineContext& aCtx, const std::string& aValue,
                                    const std::string&, int32_t, uint16_t aTag, uint8_t,
                                    std::string& aResult) {
  // This camera stores the offset from the makernote's first byte.
  RecordThumbnailPosition(
      aCtx, aValue, aTag, [](const tImageInfo&, int64_t aValue) { return aValue + 1; }, aResult);
}

// Works from the raw bytes and ignores the already formatted value, because the encoding can be
// recognised only there. The first byte chooses between plain text and inverted bytes. For the
// inverted form, the raw bytes FE FF CD become 255-254, 255-255 and 255-205, shown as 1.0.50.
void TranslatePentaxFirmwareVersion(tRoutineContext&, const std::string&, const std::string& aRaw,
                                    int32_t, uint16_t, uint8_t, std::string& aResult) {
  // The branches below append to aResult character by character or piece by piece, so text left
  // from an earlier call would otherwise stay in front of the version.
  aResult.clear();
  // An entry without bytes gives an empty version, and aRaw[0] below is read only when there is a
  // first byte.
  if (aRaw.empty()) return;
  // The comparison is with the character '1', byte 0x31, and not with the number 1. Text versions
  // are therefore recognised only when they begin with that digit; text starting with another
  // character goes through the inverted branch. Read as an inverted byte, 0x31 would stand for
  // 206.
  if (aRaw[0] == '1') {
    // A version written as text ("1.00").
    for (char c : aRaw)
      if (c != '\0') aResult += c;
    // Text is finished at this point. Going on would append the same bytes a second time, inverted
    // and separated by dots.
    return;
  }
  // Otherwise each byte is stored inverted.
  for (size_t i = 0; i < aRaw.size(); ++i) {
    // The dot goes in front of each byte after the first, so four bytes give three dots and none
    // at either end.
    if (i > 0) aResult += ".";
    // The cast matters where char is signed: 0xFE would be read as -2 and give 257 instead of 1.
    // With it, the result stays between 0 and 255.
    aResult += IntToStr(255 - static_cast<uint8_t>(aRaw[i]));
  }
}

// Splits the value into its first two numbers and sends each through the formula translator with a
// divisor of 508. For "11900, 7980" the width is 11900/508, or 23.4, and the height 7980/508, or
// 15.7, which join to "23.4 x 15.7 mm". The raw bytes, position, tag and type are only passed
// along; the numbers come from the formatted value.
void TranslatePentaxSensorSize(tRoutineContext& aCtx, const std::string& aValue,
                               const std::string& aRaw, int32_t aPos, uint16_t aTag,
                               uint8_t aTypeCode, std::string& aResult) {
  // Becomes npos when the value holds a single number, and both the width and the height step
  // below depend on that case.
  const size_t comma = aValue.find(',');
  // With npos as the count, substr takes the whole text, so a value without a comma is all width.
  // Trim removes blanks that would otherwise end up inside the formula text.
  const std::string width = Trim(aValue.substr(0, comma));
  // Stays empty when there is no second number; only the block below fills it.
  std::string height;
  // npos + 1 wraps round to 0, so without this test a single number would be searched again from
  // its beginning and come out as the height as well as the width.
  if (comma != std::string::npos) {
    // Looks for a second comma so that further values in the same entry don't become part of the
    // height. The search starts one past the first comma; starting on it would find the same comma
    // again.
    const size_t next = aValue.find(',', comma + 1);
    // When there is no second comma, npos is passed on as the count and means up to the end.
    // Otherwise the count leaves out both commas: in "11900,7980,5" they are at 5 and 10, so 10 -
    // 5 - 1 = 4 characters are taken, which is "7980".
    height = Trim(aValue.substr(comma + 1, next == std::string::npos ? next : next - comma - 1));
  }
  // The halves are collected in strings of their own and joined at the end, so aResult keeps its
  // old content if either formula call throws.
  std::string w, h;
  // The part before the bar is the calculation and the part after it the display form. The blank
  // after the x is deliberate: it is what separates the two numbers once the halves are joined.
  TranslateFormula(aCtx, width + "/508|#0.1f x ", aRaw, aPos, aTag, aTypeCode, w);
  // Only this half carries the unit, so it appears once, at the end of the joined text.
  TranslateFormula(aCtx, height + "/508|#0.1f mm", aRaw, aPos, aTag, aTypeCode, h);
  // A plain join: the separator already sits at the end of the width half. This is an assignment,
  // so anything aResult held before is replaced.
  aResult = w + h;
}

// Settles how wide the items of a nested record are when their rows don't say. A type given in the
// record description wins; otherwise the type of the directory entry is used, with undefined data
// read as single bytes. For example, layout 0x2089-2 asks for ftShort and gets it even when the
// entry is stored as undefined bytes. DecodePentaxRecord uses the answer both for decoding and for
// its length check.
FieldTypeCode PentaxItemType(FieldTypeCode aRecordType, FieldTypeCode aEntryType) {
  // ftUnknown in the record description means that no type was chosen, so it can't be used to
  // request items of unknown type.
  if (aRecordType != ftUnknown) return aRecordType;
  // An undefined entry is an opaque run of bytes with no item width, so ftByte gives it one. Every
  // other entry type passes through unchanged, which lets an entry stored as shorts keep two-byte
  // items.
  return aEntryType == ftUndefined ? ftByte : aEntryType;
}

namespace {

// The first item row of aTable that starts inside a record of aSize bytes but
// ends beyond it, or nullptr: such an item shows the bytes present.
const tTagRow* ItemCutShort(const tTagTable& aTable, int64_t aSize, FieldTypeCode aItemType) {
  // LastIndex is the index of the last row and not a row count, hence the comparison with <=. Rows
  // are tried in table order, so the row returned is the first match in the table even if another
  // cut item lies at a lower offset.
  for (int32_t i = 0; i <= aTable.LastIndex; ++i) {
    const tTagRow& row = aTable.Rows[i];
    // The tag of an item row is its byte offset in the record. Negative tags mark rows that are
    // not items. A row at or beyond aSize is missing altogether, which is not the same as being
    // cut, so it is passed over. For an empty record this skips every row and the answer is
    // nullptr.
    if (row.Tag < 0 || row.Tag >= aSize) continue;
    // A type set on the row takes priority over the record's type, so single rows can differ from
    // their neighbours, as the ftShort positions do in the face layouts whose directory type is
    // ftByte.
    const FieldTypeCode type = row.TypeCode != ftUnknown ? row.TypeCode : aItemType;
    // An explicit ByteSize is used as it stands; without one the row counts as a single value of
    // its type. A type number outside the TypeSizes array falls back to entry 0 instead of reading
    // past its end.
    const int64_t size = row.ByteSize != 0 ? row.ByteSize : TypeSizes[type < kFieldTypeCount ? type : 0];
    // The sum is made in 64 bits so that it can't overflow. In layout 0x2089-3,
    // Face1PositionLeftTop starts at 0x0013 and covers 4 bytes, ending at 19 + 4 = 23. A record of
    // 21 bytes is cut inside it, while one of 23 bytes holds it exactly, which is why the test is
    // > and not >=.
    if (int64_t{row.Tag} + size > aSize) return &row;
  }
  // Reached as well when the record ends exactly on an item boundary or in a gap between items. A
  // record that is merely short, with whole items missing at its end, is therefore not reported.
  return nullptr;
}

}  // namespace

// Combines a fixed description of a record with one concrete call: the description supplies table,
// name and optional overrides, the call supplies bytes, position, entry tag and type. The decoded
// listing goes into aResult, and a record that breaks off inside an item also adds an image error.
// Table must point to a table, since it is dereferenced without a test. SubName may be an empty
// string but not a null pointer, because its first character is read when an error is reported.
void DecodePentaxRecord(const tPentaxRecord& aRecord, const tSubRecordCall& aCall,
                        std::string& aResult) {
  // Done before the context is checked, so a call without an image record returns empty text and
  // not the text of an earlier record.
  aResult.clear();
  // The makernote type, the byte order and the decoding itself all depend on the image record, so
  // without one nothing is decoded and no error is added.
  if (aCall.Ctx.Info == nullptr) return;
  tImageInfo& info = *aCall.Ctx.Info;
  // TagNone means that the record belongs under the tag of the entry being decoded. Records that
  // set ParentTag, such as the four 0x2089 layouts, are filed under that number whatever tag the
  // call carries. The wider type is needed because the record's field can hold a value that is not
  // a 16-bit tag.
  const int32_t parentTag = aRecord.ParentTag != TagNone ? aRecord.ParentTag : int32_t{aCall.Tag};
  // Only the Image setting follows the byte order of the file. The other settings fix the order
  // for the record, so a Little record in a big-endian file is still read low byte first: bytes 40
  // 01 give 0x0140, or 320, and not 0x4001.
  const bool bigEndian = aRecord.Order == tRecordByteOrder::Image ? info.BigEndian != 0
                                                                  : aRecord.Order == tRecordByteOrder::Big;
  // Worked out once and given to both the decoder and ItemCutShort. If the two used different
  // widths, the length check could report items that were decoded whole or miss one that was cut.
  const FieldTypeCode itemType = PentaxItemType(aRecord.ItemType, aCall.TypeCode);
  // The limit is applied before the cast: a size above INT32_MAX would otherwise turn into a
  // negative or much smaller number. The buffer is sized for the record's own bytes and labelled
  // with the makernote type.
  tProcessBuffer map(static_cast<int32_t>(std::min<size_t>(aCall.Raw.size(), INT32_MAX)),
                     info.sMakernoteType);
  // The decoder gets the address of the local buffer, which is valid only until this function
  // returns. HeaderLength is 0 because the items begin at the first byte of Raw, in line with tags
  // being offsets from there. BaseOffset passes on where the record lies, so that positions can be
  // related to the surrounding data and not just to the record.
  aResult = DecodeValueArrayInBuffer(
      info, {.Label = info.sMakernoteType,
             .Data = aCall.Raw,
             .ParentTag = parentTag,
             .TagText = aRecord.SubName,
             .Table = aRecord.Table,
             .SectionCode = scMakernote,
             .BaseOffset = aCall.Pos,
             .HeaderLength = 0,
             .ItemType = itemType,
             .BigEndian = bigEndian,
             .ItemKeys = false,
             .Buffer = &map});
  // A record shorter than its table: the items present are listed, and the
  // item the record ends inside is reported once.
  const int64_t size = static_cast<int64_t>(aCall.Raw.size());
  // Checked after decoding, so the items that are present are already in aResult and the error
  // does not take them away. The message names the record by SubName, or by the parent tag as four
  // hexadecimal digits if that is empty. A 21-byte record of layout 0x2089-3 is reported as ending
  // inside Face1PositionLeftTop. ItemCutShort returns one row at most, so one record adds at most
  // one error here.
  if (const tTagRow* cut = ItemCutShort(*aRecord.Table, size, itemType))
    AddImageError(Format("Error: %s-%s: record of %d bytes ends inside %s",
                         {info.sMakernoteType,
                          *aRecord.SubName != '\0' ? std::string(aRecord.SubName) : HexStr(parentTag, 4),
                          size, std::string(cut->sName)}),
                  1);
}

// Chooses one of four layouts for tag 0x2089 by looking at the leading bytes, then leaves the work
// to DecodePentaxRecord. The patterns are tried in a fixed order and the first match wins; without
// a match the item-less layout 0x2089-4 remains. The main table names this decoder in four
// identical rows for the tag, and the choice between layouts is made here and not by those rows.
void DecodePentaxFaceInformationRecord(const tSubRecordCall& aCall, std::string& aResult) {
  // A record too short for a compared range does not match it.
  const std::string_view raw = aCall.Raw;
  // The length test has to come first: substr throws when its start lies beyond the end, and a
  // shorter piece would be compared otherwise. Five bytes expected at offset 3 need a record of at
  // least 8 bytes. An empty record matches no pattern.
  auto bytesAt = [raw](size_t aFrom, std::string_view aBytes) {
    return raw.size() >= aFrom + aBytes.size() && raw.substr(aFrom, aBytes.size()) == aBytes;
  };
  using namespace std::string_view_literals;
  // The fallback is set up first and replaced as a whole on a match. Because the assignments below
  // build a new tPentaxRecord, nothing carries over from here: layout 0x2089-1 names no Order and
  // gets the default of the type, not Little.
  tPentaxRecord record{.Table = &TagTable_Pentax_3_0x2089_4, .ParentTag = 0x2089,
                       .SubName = "0x2089-4", .Order = tRecordByteOrder::Little};
  // The sv suffix keeps the length of patterns containing zero bytes; as plain C strings, those
  // starting with \x00 would be empty and match every record. Most patterns are frame sizes: 02 80
  // 01 E0 is 640 and 480 high byte first, 40 01 F0 00 is 320 and 240 low byte first, found at the
  // offset where the layout has its size field. The extra 00 before it in layout 0x2089-2 is the
  // high byte of the two-byte face count. Two leading zero bytes select 0x2089-1 even if a later
  // pattern would match too.
  if (bytesAt(0, "\x00\x00"sv) || bytesAt(1, "\x02\x80\x01\xE0"sv))
    record = {.Table = &TagTable_Pentax_3_0x2089_1, .ParentTag = 0x2089, .SubName = "0x2089-1"};
  else if (bytesAt(3, "\x00\x40\x01\xF0\x00"sv))
    record = {.Table = &TagTable_Pentax_3_0x2089_2, .ParentTag = 0x2089, .SubName = "0x2089-2",
              .ItemType = ftShort, .Order = tRecordByteOrder::Little};
  else if (bytesAt(3, "\x40\x01\xF0\x00"sv))
    record = {.Table = &TagTable_Pentax_3_0x2089_3, .ParentTag = 0x2089, .SubName = "0x2089-3",
              .Order = tRecordByteOrder::Little};
  // All four layouts end in this one call, so the length check and its error message apply to each
  // of them, with the layout's SubName showing which one was chosen.
  DecodePentaxRecord(record, aCall, aResult);
}
