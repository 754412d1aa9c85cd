/*
 * Decodes the Canon camera-settings record, a run of 16-bit items in which item N starts at byte
 * 2N and is described by the row with tag N. DecodeCanonCameraSettings first takes the focal units
 * out of the raw bytes and puts them in the shared image state, then hands the whole record to
 * DecodeRecord. That call works from the row table, whose rows give each item a name and a list,
 * format or procedure that turns the number into text. The stored units outlive the call, so the
 * image state must be written on each run.
 */
#include "makers/mCanon0x0001.h"

#include "core/e_image_state.h"
#include "core/e_tagvalue.h"
#include "makers/mCanonValues.h"
#include "reader/e_imageinfo.h"
#include "reader/e_valprocs.h"

namespace {

// The levels contrast and saturation share.
constexpr char kCanonLevelList[] =
    "-4:Low (-4)|"
    "-2:Low (-2)|"
    "-1:Low (-1)|"
    "0:Normal   |"
    "1:High (+1)|"
    "2:High (+2)|"
    "3:High (+3)|"
    "4:High (+4)|"
    "32767:n/a|";

// Items are read unsigned unless a row sets TypeCode; contrast, saturation and colour tone need
// ftSShort because their lists have negative keys. Item 0 holds the length in bytes: 92 gives 92/2
// = 46 fields. In CCDISO, entries such as 0x40c8 are 0x4000 plus the speed (0xc8 = 200), and
// 0xe843 is 0x43e8 (0x3e8 = 1000) with its bytes swapped. Keys like b4 and b13 in FlashDetails
// name bits, so 0x2010 sets both. Tag 0x000F has three rows, the one without a model list last;
// put new model rows before it.
constinit tTagRow Rows_Canon_0x0001[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0001-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "CanonExpl1Length", .sFormat = "%s/2:#0.0f Fields", .sRange = "20,36,38,64,70,76,80,86,92,94,96,98", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "MacroMode", .sTrans = "0:EOS macro |1:Macro     |2:Normal/Off|"},
    {.Tag = 0x0002, .sName = "SelfTimer", .sRange = "0,20,100,16384,16394,16404,16414,16424,16434,16474,16484,32768", .TransProc = TranslateCanonSelfTimer},
    {.Tag = 0x0003, .sName = "CompressionRatio",
     .sTrans = "-1:n/a|"
               "1:Economy|"
               "2:Normal|"
               "3:Fine|"
               "4:RAW|"
               "5:Superfine|"
               "32769:Originally Economy   (0x0180)|"
               "32771:Originally Fine      (0x0380)|"
               "32773:Originally SuperFine (0x0580)|"
               // The record is read unsigned: its "not set" -1 arrives as 65535.
               "65535:n/a|"},
    {.Tag = 0x0004, .sName = "FlashMode",
     .sTrans = "0:Off              |"
               "1:Auto             |"
               "2:On               |"
               "3:Red-Eye reduction|"
               "4:Slow Sync        |"
               "5:Red-Eye reduction+Auto|"
               "6:Red-Eye reduction+On  |"
               "16:External Flash       |"
               "65535:n/a               |"},
    {.Tag = 0x0005, .sName = "DriveMode",
     .sTrans = "0:Single-Frame Shooting |"
               "1:Continuous Shooting   |"
               "2:Movie / Self-timer    |"
               "3:Continuous, Speed Priority|"
               "4:Continuous, Low Speed |"
               "5:Continuous, High Speed|"
               "6:Silent mode           |"
               "65535:n/a               |"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "FocusMode",
     .sTrans = "0:One-Shot AF     |"
               "1:AI Servo AF     |"
               "2:AI Focus AF     |"
               "3:Manual Focus (3)|"
               "4:Single          |"
               "5:Continuous      |"
               "6:Manual Focus (6)|"
               "7:Pan Focus       |"},
    {.Tag = 0x0008, .sName = "Unknown", .sTrans = "0:Sometimes 0x0000|65535:Sometimes 0xffff|"},
    {.Tag = 0x0009, .sName = "RecordMode", .sTrans = "1:JPEG    |2:CRW+THM |3:AVI+THM |4:TIF     |5:TIF+JPEG|6:CR2     |7:CR2+JPEG|65535:Sometimes 0xffff|"},
    {.Tag = 0x000A, .sName = "ImageSize",
     .sTrans = kCanonImageSizeListNa},
    {.Tag = 0x000B, .sName = "EasyShoot",
     .sTrans = "0:Full Auto       |"
               "1:Manual          |"
               "2:Landscape       |"
               "3:Fast Shutter    |"
               "4:Slow Shutter    |"
               "5:Night           |"
               "6:Gray Scale      |"
               "7:Sepia           |"
               "8:Portrait        |"
               "9:Sports          |"
               "10:Macro/Close-Up |"
               "11:Black & White  |"
               "12:Pan Focus      |"
               "13:Vivid          |"
               "14:Neutral        |"
               "15:Flash Off      |"
               "16:Long Shutter   |"
               "17:Super Macro    |"
               "18:Foliage        |"
               "19:Indoor         |"
               "20:Fireworks      |"
               "21:Beach          |"
               "22:Underwater     |"
               "23:Snow           |"
               "24:Kids & Pets    |"
               "25:Night Snapshot |"
               "26:Digital Macro  |"
               "27:My Colors      |"
               "28:Movie Snap     |"
               "29:Super Macro 2  |"
               "30:Color Accent   |"
               "31:Color Swap     |"
               "32:Aquarium       |"
               "33:ISO 3200       |"
               "34:ISO 6400       |"
               "35:Creative Light Effect?|"
               "36:Easy           |"
               "37:Quick Shot     |"
               "38:Creative Auto  |"
               "39:Zoom Blur      |"
               "40:Low Light      |"
               "41:Nostalgic      |"
               "42:Super Vivid    |"
               "43:Poster Effect  |"
               "44:Face Self-timer|"
               "45:Smile          |"
               "46:Wink Self-timer|"
               "47:Fisheye Effect |"
               "48:Miniature Effect|"
               "49:High-speed Burst|"
               "50:Best Image Selection|"
               "51:High Dynamic Range  |"
               "52:Handheld Night Scene|"
               "59:Scene Intelligent Auto|"
               "257:Spotlight            |"
               "258:Night 2              |"
               "259:Night+               |"
               "260:Super Night          |"
               "261:Sunset               |"
               "263:Night Scene          |"
               "264:Surface              |"
               "265:Low Light 2          |"
               "65535:n/a                |"},
    {.Tag = 0x000C, .sName = "DigitalZoom", .sTrans = "0:None|1:2x  |2:4x  |3:Calculate 0x0001-0x0025/0x0001-0x0024|65535:n/a|"},
    {.Tag = 0x000D, .sName = "Contrast", .TypeCode = ftSShort, .sTrans = kCanonLevelList},
    {.Tag = 0x000E, .sName = "Saturation", .TypeCode = ftSShort, .sTrans = kCanonLevelList},
    {.Tag = 0x000F, .sName = "Sharpness 1",
     .sModelList = "Canon EOS-1D|"
                   "Canon EOS-1D Mark II|"
                   "Canon EOS-1D Mark II N|"
                   "Canon EOS-1D Mark III|"
                   "Canon EOS-1D Mark IV|"
                   "Canon EOS-1DS|"
                   "Canon EOS-1Ds Mark II|"
                   "Canon EOS-1Ds Mark III|"
                   "Canon EOS 5D|"
                   "Canon EOS 40D|"
                   "Canon EOS 450D|"
                   "Canon EOS DIGITAL REBEL XSi|"
                   "Canon EOS Kiss X2|"
                   "Canon EOS-K232|"
                   "Canon ZR70 MC|",
     .sTrans = "32767:n/a|"},
    {.Tag = 0x000F, .sName = "Sharpness 2", .sModelList = "EOS 30D|EOS 400D DIGITAL|EOS DIGITAL REBEL XTi|EOS K236|EOS Kiss Digital X|", .TypeCode = ftSShort, .sRange = "0->7"},
    {.Tag = 0x000F, .sName = "Sharpness 3", .TypeCode = ftSShort, .sTrans = "-2:Low (-2)|-1:Low (-1)|0:Normal|1:High (+1)|2:High (+2)|32767:n/a|"},
    {.Tag = 0x0010, .sName = "CCDISO", .sKey = "CCD ISO",
     .sTrans = "0x0000:n/a      |"
               "0x000e:Auto High|"
               "0x000f:Auto     |"
               "0x0010:50       |"
               "0x0011:100      |"
               "0x0012:200      |"
               "0x0013:400      |"
               "0x0014:800      |"
               "0x4040:64       |"
               "0x4050:80       |"
               "0x4064:100      |"
               "0x407d:125      |"
               "0x40c8:200      |"
               "0x40fa:250      |"
               "0x4140:320      |"
               "0x4190:400      |"
               "0x4320:800      |"
               "0xe843:1000     |"
               "0x43e8:1000     |"
               "0x4640:1600     |"
               "0x4c80:3200     |"
               "0x7fff:See Exif-ISO|"},
    {.Tag = 0x0011, .sName = "MeteringMode", .sTrans = "0:Default|1:Spot|2:Average|3:Evaluative|4:Partial|5:Center-weighted Average|65535:n/a|"},
    {.Tag = 0x0012, .sName = "FocusType",
     .sTrans = "0:Manual|"
               "1:Auto-1|"
               "2:Auto-2|"
               "3:Close-up (macro)|"
               "4:Very Close|"
               "5:Close|"
               "6:Middle Range|"
               "7:Far Range|"
               "8:Locked (pan mode)|"
               "9:Close-up (SuperMacro)|"
               "10:Infinity|"
               "11:Super Macro mode (PS-S2/S5)|"},
    {.Tag = 0x0013, .sName = "AFPoint",
     .sTrans = "0x0000:n/a|"
               "0x2005:Manual AF point selection|"
               "0x3000:None (MF)|"
               "0x3001:Auto AF point selection|"
               "0x3002:Right |"
               "0x3003:Center|"
               "0x3004:Left  |"
               "0x4001:Auto AF point selection|"
               "0x4006:Face Detect|"},
    {.Tag = 0x0014, .sName = "ExposureMode",
     .sTrans = "0:Easy Shooting    |"
               "1:P - Program AE   |"
               "2:TV - Shutter Speed Priority AE|"
               "3:AV - Aperture-Priority AE|"
               "4:M - Manual       |"
               "5:Depth-of-field AE|"
               "6:M-Dep            |"
               "7:Bulb or Custom   |"
               "65535:n/a          |"},
    {.Tag = 0x0015, .sName = "Unknown", .sTrans = "0:Sometimes 0x0000|32767:Sometimes 0x7fff|65535:Sometimes 0xffff|"},
    {.Tag = 0x0016, .sName = "LensType", .sTrans = kCanonLensListNa},
    {.Tag = 0x0017, .sName = "LongFocal", .TransProc = TranslateCanonFocalLength},
    {.Tag = 0x0018, .sName = "ShortFocal", .TransProc = TranslateCanonFocalLength},
    {.Tag = 0x0019, .sName = "FocalLengthOfLens", .TransProc = TranslateLensFocalRange},
    // A lens that tells no aperture leaves -1.
    {.Tag = 0x001A, .sName = "MaxAperture", .TypeCode = ftSShort, .TransProc = TranslateCanonAperture},
    {.Tag = 0x001B, .sName = "MinAperture", .TypeCode = ftSShort, .TransProc = TranslateCanonAperture},
    {.Tag = 0x001C, .sName = "FlashActivity",
     .sTrans = "0:Not Fired|"
               "1:Fired|"
               "6:Sometimes 0x0006|"
               "11:Sometimes 0x0b00|"
               "12:Sometimes 0x0c00|"
               "133:Sometimes 0x8500|"
               "134:Sometimes 0x8600|"
               "139:Sometimes 0x8b00|"
               "140:Sometimes 0x8c00|"
               "141:Sometimes 0x8d00|"
               "145:Sometimes 0x9100|"
               "146:Sometimes 0x9200|"
               "198:Sometimes 0xc600|"
               "204:Sometimes 0xcc00|"
               "255:Sometimes 0xff00|"
               "65535:n/a|"},
    {.Tag = 0x001D, .sName = "FlashDetails",
     .sTrans = "b0:Not Fired / Manual|"
               "b1:TTL|"
               "b2:A-TTL|"
               "b3:E-TTL|"
               "b4:FP sync enabled (other bits unknown)|"
               "b7:2nd(\"rear\")-curtain sync used|"
               "b11:FP sync used|"
               "b13:internal flash|"
               "b14:external E-TTL|"},
    {.Tag = 0x001E, .sName = "Unknown", .sTrans = "0:Always 0x0000|"},
    {.Tag = 0x001F, .sName = "LongShutterMode", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x0020, .sName = "FocusMode", .sTrans = "0:Single|1:Continuous|8:Manual Focus|65535:n/a|"},
    {.Tag = 0x0021, .sName = "AESetting", .sTrans = "0:Normal AE|1:Exposure Compensation|2:AE Lock|3:AE Lock + Exposure Comp.|4:No AE|65535:n/a|"},
    {.Tag = 0x0022, .sName = "ImageStabilization", .sTrans = "0:Off|1:On|2:On (Shoot Only)|3:On (Panning)|65535:n/a|"},
    {.Tag = 0x0023, .sName = "DisplayAperture", .sFormat = "%s/10:#.1f", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0024, .sName = "ZoomedSourceWidth"},
    {.Tag = 0x0025, .sName = "ZoomedTargetWidth"},
    {.Tag = 0x0026, .sName = "Unknown"},
    {.Tag = 0x0027, .sName = "SpotMeteringMode", .sTrans = "0:Center|1:AF Point|65535:n/a|"},
    {.Tag = 0x0028, .sName = "PhotoEffectMode",
     .sTrans = "0:No Effect|"
               "1:Vivid    |"
               "2:Neutral  |"
               "3:Smooth / Low Sharpening|"
               "4:Sepia    |"
               "5:Black & White|"
               "6:Custom   |"
               "7:Soft Skin Detail|"
               "100:My Color Data|"
               "65535:n/a|"},
    {.Tag = 0x0029, .sName = "ManualFlashOutput", .sTrans = "0x0000:n/a   |0x0500:Full  |0x0502:Medium|0x0504:Low   |0x7fff:n/a   |"},
    {.Tag = 0x002A, .sName = "ColorTone", .TypeCode = ftSShort, .sTrans = "-4:Low (-4)|-3:Low (-3)|-2:Low (-2)|-1:Low (-1)|0:Normal   |1:High (+1)|2:High (+2)|3:High (+3)|4:High (+4)|32767:n/a  |"},
    {.Tag = 0x002B, .sName = "Unknown"},
    {.Tag = 0x002C, .sName = "Unknown", .sTrans = "0:Sometimes 0x0000|1:Sometimes 0x0001|65535:n/a|"},
    {.Tag = 0x002D, .sName = "Unknown", .sTrans = "0:Sometimes 0x0000|1:Sometimes 0x0001|2:Sometimes 0x0002|3:Sometimes 0x0003|65535:n/a         |"},
    {.Tag = 0x002E, .sName = "SRAWQuality", .sTrans = "0:n/a         |1:sRAW1 (mRAW)|2:sRAW2 (sRAW)|65535:n/a     |"},
    {.Tag = 0x002F, .sName = "Unknown"},
    {.Tag = 0x0030, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// The rows have internal linkage, so this table is the way other files reach them. constinit makes
// the compiler reject the definition unless it can be built at compile time, so the table is ready
// before any dynamic initialisation runs. It does not make the table const.
constinit tTagTable TagTable_Canon_0x0001 = MakeTagTable("Canon-0x0001", Rows_Canon_0x0001);

namespace {
// Item 0x19 of the record, the focal units per mm; 0 when the record is shorter.
int32_t StoredFocalUnits(const tSubRecordCall& aCall) {
  // Items are two bytes wide and item 0 is the length, so item 0x19 (25) starts at byte 50. The
  // offset depends on the 16-bit item size that the record's binding fixes with ftShort, and the
  // two must change together.
  constexpr size_t kUnitsAt = 0x19 * 2;
  // Both bytes of the item must be present, so at least 52 bytes are needed. Short records do
  // occur: the range of item 0 allows lengths of 20, 36 and 38 bytes, and those give 0 here. A
  // record of 50 bytes ends just before the item and gives 0 as well. Info is tested first because
  // the byte order is read from it below, and without that order the two bytes cannot be turned
  // into a number.
  if (aCall.Ctx.Info == nullptr || aCall.Raw.size() < kUnitsAt + 2) return 0;
  // The view refers to the bytes held by the call and copies nothing, so it must not be kept
  // beyond this function. substr throws std::out_of_range when the start lies past the end, and
  // returns a shorter piece when too few bytes follow. The length test above rules out both cases.
  const std::string_view item = std::string_view(aCall.Raw).substr(kUnitsAt, 2);
  // The bytes follow the byte order of the image: 00 20 in a big-endian file and 20 00 in a
  // little-endian one both give 32. An unsigned 16-bit value lies between 0 and 65535, which a
  // float holds exactly and int32_t has room for, so the cast loses nothing. A stored 0 gives the
  // same result as a record that is too short.
  return static_cast<int32_t>(RawToFloat(item, ftShort, aCall.Ctx.Info->BigEndian != 0));
}
}  // namespace

// Does the work of a plain DecodeRecordAs routine with one step added in front. The step is needed
// because items are described in ascending order: the long and short focal lengths sit at bytes 46
// and 48, ahead of their units at byte 50. With 32 units per mm, for example, a stored 1760 stands
// for 55 mm, which cannot be worked out until the units are known.
void DecodeCanonCameraSettings(const tSubRecordCall& aCall, std::string& aResult) {
  // The assignment is made on each call, also when the record is too short. The 0 then replaces
  // whatever an earlier record left in the shared state, so old units are not applied to the focal
  // lengths of this one. Making it conditional would lose that reset.
  ImageState().CanonFocalUnits = StoredFocalUnits(aCall);
  // The call is passed on unchanged. The early look at item 0x19 consumed nothing, so DecodeRecord
  // still has the whole record to read, including that item for its own row, FocalLengthOfLens.
  DecodeRecord(kCanonCameraSettings, aCall, aResult);
}
