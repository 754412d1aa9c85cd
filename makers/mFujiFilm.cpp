/*
 * Builds the FujiFilm tag table at compile time from hand-written rows and generated runs of
 * placeholder rows. JoinRows strings these pieces together in the order given, and MakeTagTable
 * wraps the result for use by other files. Rows turn a raw value into text in three ways: a
 * sTrans2 list, a plain format such as "%s K", or a format handed to TranslateFormula. The joined
 * array is private, so other files reach the rows through the table.
 */
#include "makers/mFujiFilm.h"

#include "core/e_tag_blocks.h"
#include "reader/e_valprocs.h"

namespace {

// The type is auto because the number of rows follows from the joined pieces. Keep the tags
// ascending across pieces, and EndOfTable as the last row of the last piece. List keys are either
// hex (0x0f01) or plain decimal (1). Lists that look alike differ: Low is 0x0200 under tag 0x1004
// but 0x0300 under 0x1006, where 0x1004 reads 0x0300 as None, B&W, so they cannot be shared.
// Custom white balance n has key 0x0f00 + n - 1, so Custom 3 is 0x0f02. Tag 0x1210 has a row for
// one model ahead of its general row; keep that order.
constinit auto Rows_Fujifilm_1 = JoinRows({
    {.Tag = TagHeader, .sName = "FujiFilm-1-Header/Offset", .sKey = "FujiFilm-1 Header/Offset"},
    {.Tag = TagDirectory, .sName = "FujiFilm-1-Directory", .sKey = "FujiFilm-1 Directory", .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Version"},
    {.Tag = 0x0010, .sName = "InternalSerialNumber"},
    {.Tag = 0x1000, .sName = "Quality"},
    {.Tag = 0x1001, .sName = "Sharpness",
     .sTrans2 = "0x0001:Softest             |"
                "0x0002:Soft                |"
                "0x0003:Normal              |"
                "0x0004:Hard                |"
                "0x0005:Hardest             |"
                "0x0082:Medium Soft         |"
                "0x0084:Medium Hard         |"
                "0x8000:Film Simulation Mode|"
                "0xffff:n/a                 |"},
    {.Tag = 0x1002, .sName = "WhiteBalance",
     .sTrans2 = "0x0000:Auto                      |"
                "0x0100:Daylight                  |"
                "0x0200:Cloudy                    |"
                "0x0300:Daylight fluorescent   (1)|"
                "0x0301:Day White fluorescent  (2)|"
                "0x0302:White-fluorescent      (3)|"
                "0x0303:Warm White-fluorescent (4)|"
                "0x0304:Color fluorescent      (5)|"
                "0x0400:Incandescent              |"
                "0x0500:Flash                     |"
                "0x0600:Underwater lighting       |"
                "0x0f00:Custom 1                  |"
                "0x0f01:Custom 2                  |"
                "0x0f02:Custom 3                  |"
                "0x0f03:Custom 4                  |"
                "0x0f04:Custom 5                  |"
                "0x0fe0:Grey point specified      |"
                "0x0ff0:Kelvin                    |"},
    {.Tag = 0x1003, .sName = "Saturation",
     .sTrans2 = "0x0000:Normal              |"
                "0x0080:Medium High         |"
                "0x0100:High                |"
                "0x0180:Medium Low          |"
                "0x0200:Original/Low        |"
                "0x0300:None, B&W           |"
                "0x0400:Low                 |"
                "0x8000:Film Simulation Mode|"},
    {.Tag = 0x1004, .sName = "Contrast",
     .sTrans2 = "0x0000:Normal/Standard     |"
                "0x0080:Medium High         |"
                "0x0100:High                |"
                "0x0180:Medium Low          |"
                "0x0200:Low                 |"
                "0x0300:None, B&W           |"
                "0x8000:Film Simulation Mode|"},
    {.Tag = 0x1005, .sName = "ColorTemperature", .sFormat = "%s K"},
    {.Tag = 0x1006, .sName = "Contrast", .sTrans2 = "0x0000:Normal              |0x0100:High                |0x0300:Low                 |"},
    {.Tag = 0x1007, .sName = "Unknown"},
    {.Tag = 0x1008, .sName = "Unknown"},
    {.Tag = 0x1009, .sName = "Unknown"},
    {.Tag = 0x100a, .sName = "WhiteBalanceFineTune", .sFormat = "%s (red, blue)"},
    {.Tag = 0x100b, .sName = "NoiseReduction", .sTrans2 = "0x0040:Original/Low    |0x0080:Standard/Normal |"},
    {.Tag = 0x1010, .sName = "FlashMode", .sTrans2 = "0:Auto             |1:On               |2:Off              |3:Red-eye reduction|4:External         |"},
    {.Tag = 0x1011, .sName = "FlashExposureCompensation", .sFormat = "%s|#.2f EV", .TransProc = TranslateFormula},
    {.Tag = 0x1020, .sName = "Macro", .sTrans2 = "0:Off|1:On |"},
    {.Tag = 0x1021, .sName = "Focusmode", .sTrans2 = "0:Auto  |1:Manual|"},
    {.Tag = 0x1022, .sName = "Unknown"},
    {.Tag = 0x1023, .sName = "FocusPixel"},
    {.Tag = 0x1024, .sName = "Unknown"},
    {.Tag = 0x1025, .sName = "Unknown"},
    {.Tag = 0x1030, .sName = "SlowSync", .sTrans2 = "0:Off|1:On |"},
    {.Tag = 0x1031, .sName = "PictureMode",
     .sTrans2 = "0x0000:Auto                     |"
                "0x0001:Portrait                 |"
                "0x0002:Landscape                |"
                "0x0003:Macro                    |"
                "0x0004:Sports                   |"
                "0x0005:Night scene              |"
                "0x0006:Program AE               |"
                "0x0007:Natural light            |"
                "0x0008:Anti-blur                |"
                "0x0009:Beach & snow             |"
                "0x000a:Sunset                   |"
                "0x000b:Museum                   |"
                "0x000c:Party                    |"
                "0x000d:Flower                   |"
                "0x000e:Text                     |"
                "0x000f:Natural light & flash    |"
                "0x0010:Beach                    |"
                "0x0011:Snow                     |"
                "0x0012:Fireworks                |"
                "0x0013:Underwater               |"
                "0x0100:Aperture priority AE     |"
                "0x0200:Shutter speed priority AE|"
                "0x0300:Manual exposure          |"},
    {.Tag = 0x1032, .sName = "BurstCount"},
    {.Tag = 0x1033, .sName = "EXRAuto", .sTrans2 = "0:Auto  |1:Manual|"},
    {.Tag = 0x1034, .sName = "EXRMode", .sTrans2 = "0x0100:High Resolution         |0x0200:Signal to Noise priority|0x0300:Dynamic Range priority  |"},
    {.Tag = 0x1100, .sName = "AutoBracketing", .sTrans2 = "0:Off             |1:On              |2:No flash & flash|"},
    {.Tag = 0x1101, .sName = "SequenceNumber"},
    {.Tag = 0x1200, .sName = "Unknown"},
    {.Tag = 0x1210, .sName = "ImageLength", .sModelList = "FinePix A403|"},
    {.Tag = 0x1210, .sName = "ColorMode", .sTrans2 = "0x0000:Standard|0x0010:Chrome  |0x0030:B&W     |"},
    {.Tag = 0x1220, .sName = "IIPAVersion"},
    {.Tag = 0x1221, .sName = "Unknown"},
    {.Tag = 0x1300, .sName = "BlurWarning", .sTrans2 = "0:No blur     |1:Blur warning|"},
    {.Tag = 0x1301, .sName = "FocusWarning", .sTrans2 = "0:Focus good  |1:Out of focus|"},
    {.Tag = 0x1302, .sName = "ExposureWarning", .sTrans2 = "0:Exposure good|1:Bad exposure |"},
    {.Tag = 0x1303, .sName = "Unknown"},
    {.Tag = 0x1400, .sName = "DynamicRange", .sTrans2 = "1:Standard|3:Wide    |"},
    {.Tag = 0x1401, .sName = "FilmMode",
     .sTrans2 = "0x0000:F0/Standard                                 |"
                "0x0100:F1/Studio Portrait                          |"
                "0x0110:F1a/Studio Portrait Enhanced Saturation     |"
                "0x0120:F1b/Studio Portrait Smooth Skin Tone        |"
                "0x0130:F1c/Studio Portrait Increased Sharpness     |"
                "0x0200:F2/Fujichrome                               |"
                "0x0300:F3/Studio Portrait Ex                       |"
                "0x0400:F4/Velvia                                   |"},
    {.Tag = 0x1402, .sName = "DynamicRangeSetting",
     .sTrans2 = "0x0000:Auto(100~400%)      |"
                "0x0001:RAW                 |"
                "0x0100:Standard(100%)      |"
                "0x0200:Wide1(230%)         |"
                "0x0201:Wide2(400%)         |"
                "0x8000:Film Simulation Mode|"},
    {.Tag = 0x1403, .sName = "DynamicRangeMaximum", .sFormat = "%.0f%%"},
    {.Tag = 0x1404, .sName = "MinFocalLength", .sFormat = "%s|#.1f mm", .TransProc = TranslateFormula},
    {.Tag = 0x1405, .sName = "MaxFocalLength", .sFormat = "%s|#.1f mm", .TransProc = TranslateFormula},
    {.Tag = 0x1406, .sName = "MaxApertureAtMinFocal", .sFormat = "%s|#.1f", .TransProc = TranslateFormula},
    {.Tag = 0x1407, .sName = "MaxApertureAtMaxFocal", .sFormat = "%s|#.1f", .TransProc = TranslateFormula},
    {.Tag = 0x1408, .sName = "Version"},
    {.Tag = 0x1409, .sName = "Version"},
    {.Tag = 0x140a, .sName = "Unknown", .sTrans2 = "0:? Sometimes|1:? Sometimes|3:? Sometimes|5:? Sometimes|7:? Sometimes|"},
    {.Tag = 0x140b, .sName = "? DynamicRangeAsShot", .sTrans2 = "100:? Sometimes|200:? Sometimes|400:? Sometimes|"},
    {.Tag = 0x1410, .sName = "Unknown", .sTrans2 = "2:? Sometimes|6:? Sometimes|14:? Sometimes|"},
}, kUnknownRows<0x1421, 0x1425>,
    kUnknownRows<0x4000, 0x400b>,
    kUnknownRows<0x4100, 0x4105>, {
    {.Tag = 0x4180, .sName = "Unknown"},
    {.Tag = 0x4181, .sName = "Unknown"},
}, kUnknownRows<0x4200, 0x4205>, {
    {.Tag = 0x4280, .sName = "Unknown"},
    {.Tag = 0x4281, .sName = "Unknown"},
    {.Tag = 0x4800, .sName = "Unknown"},
}, kUnknownRows<0x5000, 0x5004>, {
    {.Tag = 0x8000, .sName = "FileSource"},
    {.Tag = 0x8002, .sName = "OrderNumber"},
    {.Tag = 0x8003, .sName = "FrameNumber"},
    {.Tag = 0x8020, .sName = "Unknown"},
    {.Tag = 0x8021, .sName = "Unknown"},
}, kUnknownRows<0x8040, 0x8043>, {
    {.Tag = 0xf010, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

}  // namespace

// The rows come from JoinRows, so this line also checks that the joining itself is a constant
// expression: constinit rejects the build otherwise. Placeholder runs and named rows end up in one
// array, so replacing a placeholder by a named row means splitting or shortening its run, or the
// tag would be listed twice. The table is not const, and it has external linkage to match the
// declaration in the header.
constinit tTagTable TagTable_Fujifilm_1 = MakeTagTable("Fujifilm-1", Rows_Fujifilm_1);
