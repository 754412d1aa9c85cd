/*
 * Describes the Sanyo makernote as one table in ascending tag order and publishes it as Sanyo-1.
 * Many rows carry a list of value and label pairs, and some just a name. Values that need more
 * than a lookup go to code: the special mode, one form of the digital zoom, the version and the
 * thumbnail have value routines, and 0x0e00 goes to the print data decoder. No header or directory
 * row opens the table, so its first row is already an entry, 0x0000. Labels such as ? Sometimes
 * mark a value that is listed without a known meaning.
 */
#include "makers/mSanyo.h"

#include "segments/PrintIM.h"

namespace {

// Lists here part their pairs with commas, so a label should not contain one; model lists use a
// bar. Tags 0x0204, 0x0222 and 0x0225 have two rows each, the one limited to named models first
// and the general one after it; keep that order. The model row of 0x0204 is typed as a long
// because its routine needs 4 raw bytes, which it splits into two 16-bit numbers. In the quality
// list the high byte gives the grade and the low byte the level: 0x0102 is grade 1, Fine, with
// level 2, Medium Low.
constinit tTagRow Rows_Sanyo_1[] = {
    {.Tag = 0x0000, .sName = "Unknown", .TypeCode = ftAscii},
    {.Tag = 0x0001, .sName = "? Version"},
    {.Tag = 0x0088, .sName = "ThumbnailOffset"},
    {.Tag = 0x0089, .sName = "ThumbnailLength", .sFormat = "%s bytes"},
    {.Tag = 0x00ff, .sName = "MakernoteOffset"},
    {.Tag = 0x0100, .sName = "JpegThumbnail", .TransProc = TranslateSanyoThumbnail},
    {.Tag = 0x0200, .sName = "SpecialMode", .TransProc = TranslateSanyoSpecialMode},
    {.Tag = 0x0201,
     .sName = "JpegQuality",
     .sTrans = "0x0000:Normal/Very Low,"
               "0x0001:Normal/Low,"
               "0x0002:Normal/Medium Low,"
               "0x0003:Normal/Medium,"
               "0x0004:Normal/Medium High,"
               "0x0005:Normal/High,"
               "0x0006:Normal/Very High,"
               "0x0007:Normal/Super High,"
               "0x0011:? Sometimes,"
               "0x0100:Fine/Very Low,"
               "0x0101:Fine/Low,"
               "0x0102:Fine/Medium Low,"
               "0x0103:Fine/Medium,"
               "0x0104:Fine/Medium High,"
               "0x0105:Fine/High,"
               "0x0106:Fine/Very High,"
               "0x0107:Fine/Super High,"
               "0x0111:? Sometimes,"
               "0x0200:Super Fine/Very Low,"
               "0x0201:Super Fine/Low,"
               "0x0202:Super Fine/Medium Low,"
               "0x0203:Super Fine/Medium,"
               "0x0204:Super Fine/Medium High,"
               "0x0205:Super Fine/High,"
               "0x0206:Super Fine/Very High,"
               "0x0207:Super Fine/Super High,"
               "0x0211:? Sometimes"},
    {.Tag = 0x0202, .sName = "Macro", .sTrans = "0:Normal,1:Macro,2:View,3:Manual"},
    {.Tag = 0x0203, .sName = "Unknown", .sTrans = "0:? Sometimes,1:? Sometimes"},
    {.Tag = 0x0204,
     .sName = "DigitalZoom",
     .sModelList = "1-126-293-00",
     .TypeCode = ftLong,
     .TransProc = TranslateSanyoDigitalZoom},
    {.Tag = 0x0204, .sName = "DigitalZoom"},
    {.Tag = 0x0207, .sName = "SoftwareVersion"},
    {.Tag = 0x0208, .sName = "PictureInfo"},
    {.Tag = 0x0209, .sName = "CameraID"},
    {.Tag = 0x020e,
     .sName = "SequentialShotMethod",
     .sTrans = "0:None,1:Standard,2:Best,3:Exposure Adjust"},
    {.Tag = 0x020f, .sName = "WideRange", .sTrans = "0:Off,1:On"},
    {.Tag = 0x0210, .sName = "ColorAdjustmentMode", .sTrans = "0:Off,1:On,5:? Sometimes"},
    {.Tag = 0x0211, .sName = "Unknown", .sTrans = "0:? Sometimes,1:? Sometimes"},
    {.Tag = 0x0212, .sName = "Unknown", .sTrans = "0:? Sometimes,1:? Sometimes,2:? Sometimes"},
    {.Tag = 0x0213, .sName = "QuickShot", .sTrans = "0:Off,1:On"},
    {.Tag = 0x0214, .sName = "SelfTimer", .sTrans = "0:Off,1:On,2:? Sometimes"},
    {.Tag = 0x0215, .sName = "Unknown", .sTrans = "0:? Sometimes,1:? Sometimes"},
    {.Tag = 0x0216, .sName = "VoiceMemo", .sTrans = "0:Off,1:On"},
    {.Tag = 0x0217, .sName = "RecordShutterRelease", .sTrans = "0:Record while down,1:Start/Stop"},
    {.Tag = 0x0218, .sName = "FlickerReduce", .sTrans = "0:Off,1:On"},
    {.Tag = 0x0219, .sName = "OpticalZoom", .sTrans = "0:Disabled,1:Enabled"},
    {.Tag = 0x021a,
     .sName = "Unknown",
     .sTrans = "0:? Sometimes,1:? Sometimes,2:? Sometimes,3:? Sometimes,4:? Sometimes,5:? Sometimes"},
    {.Tag = 0x021b, .sName = "DigitalZoom", .sTrans = "0:Disabled,1:Enabled"},
    {.Tag = 0x021c,
     .sName = "Unknown",
     .sTrans = "0:? Sometimes,1:? Sometimes,2:? Sometimes,3:? Sometimes,4:? Sometimes,5:? Sometimes,56:? Sometimes,68:? Sometimes"},
    {.Tag = 0x021d, .sName = "LightSourceSpecial", .sTrans = "0:Off,1:On"},
    {.Tag = 0x021e, .sName = "Resaved", .sTrans = "0:No,1:Yes"},
    {.Tag = 0x021f,
     .sName = "SceneSelect",
     .sTrans = "0:Off,1:Sport,2:TV,3:Night,4:User 1,5:User 2,6:Lamp,9:? Sometimes,14:? Sometimes"},
    {.Tag = 0x0220,
     .sName = "Unknown",
     .sTrans = "0:? Sometimes,"
               "2:? Sometimes,"
               "4:? Sometimes,"
               "5:? Sometimes,"
               "6:? Sometimes,"
               "7:? Sometimes,"
               "8:? Sometimes,"
               "9:? Sometimes,"
               "10:? Sometimes,"
               "11:? Sometimes,"
               "12:? Sometimes,"
               "13:? Sometimes,"
               "14:? Sometimes,"
               "15:? Sometimes,"
               "16:? Sometimes,"
               "17:? Sometimes,"
               "20:? Sometimes"},
    {.Tag = 0x0221,
     .sName = "Unknown",
     .sTrans = "0:? Sometimes,3:? Sometimes,6:? Sometimes,12:? Sometimes,18:? Sometimes,247:? Sometimes,250:? Sometimes,253:? Sometimes"},
    {.Tag = 0x0222,
     .sName = "Unknown",
     .sModelList = "CA6 |HD1 |HD1A |S60",
     .sTrans = "0:? Sometimes,1:? Sometimes"},
    {.Tag = 0x0222, .sName = "DataDump"},
    {.Tag = 0x0223, .sName = "ManualFocalDistance"},
    {.Tag = 0x0224,
     .sName = "SequentialShotInterval",
     .sTrans = "0:5 frames/sec,1:10 frames/sec,2:15 frames/sec,3:20 frames/sec"},
    {.Tag = 0x0225,
     .sName = "FlashMode",
     .sModelList = "C1 |DSC-MZ3 |SX215 |VPC-MZ3 |VPC-MZ3EX |VPC-MZ3GX",
     .sTrans = "0:Auto,1:Force,2:Disabled,3:Red Eye"},
    {.Tag = 0x0225, .sName = "Version", .TransProc = TranslateSanyoVersion},
    {.Tag = 0x0226,
     .sName = "Unknown",
     .sTrans = "0:? Sometimes,2:? Sometimes,3:? Sometimes,4:? Sometimes,5:? Sometimes,7:? Sometimes"},
    {.Tag = 0x0300, .sName = "Unknown", .sTrans = "1:? Always"},
    {.Tag = 0x0e00, .sName = "PrintIMData", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = 0x0f00, .sName = "DataDump"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// The rows can be reached from other files only through this table. It is writable data, as the
// extern declaration in mSanyo.h also says. constinit makes the build fail if the rows ever stop
// being constant, for instance when a label is put together at run time, instead of quietly moving
// the work to start-up.
constinit tTagTable TagTable_Sanyo_1 = MakeTagTable("Sanyo-1", Rows_Sanyo_1);
