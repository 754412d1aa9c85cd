/*
 * Describes the Canon shot-information record as constant data: one row per item, with the rule
 * that turns its stored number into text. There is no code to run here; the header binds the table
 * to a routine made with DecodeRecordAs, and that routine reads the record by these rows. Most
 * exposure values are logarithmic, counted in 1/32 of a stop, so their formulas raise 2 to the
 * stored value divided by 32, written as exp(x*ln(2)). A wrong sign or divisor in such a rule
 * still gives a plausible number, so check changes with a worked value.
 */
#include "makers/mCanon0x0004.h"

#include "makers/mCanonValues.h"
#include "reader/e_valprocs.h"

namespace {

// Worked values: AutoISO 32 gives 2^1*100 = 200 and -32 gives 50. BaseISO 160 gives 2^5*100/32 =
// 100. MeasuredEV 160 gives 5+5 = 10 EV. MeasuredEV2 128 gives 128/8-6 = 10. Exposure times negate
// the exponent, so 160 is 1/32 s. Item 0x0016 has two rows: under the first, for the listed
// models, 160 gives 1000/32/32, about 0.98 s, so it must not be merged with the general row after
// it. Focus distances need ftShort, since a signed read turns 65535 into -1 and misses the
// infinity test.
constinit tTagRow Rows_Canon_0x0004[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0004-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "CanonShotInfoLength", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "AutoISO", .sFormat = "exp((%s/32)*ln(2))*100|round 5 |", .sRange = "-32->500", .TransProc = TranslateFormula},
    {.Tag = 0x0002, .sName = "BaseISO", .sFormat = "%0.0f|if 0 then auto (Zoombrowser changed 128->0) else exp((#f/32)*ln(2))*100/32 |round 5 |", .sRange = "0->500", .TransProc = TranslateFormula},
    // The camera stores the light value 5 EV down (as its camera-image-file
    // heap does), in 1/32 EV.
    {.Tag = 0x0003, .sName = "MeasuredEV", .TypeCode = ftSShort, .sFormat = "5+(%s/32)|#0.2f EV", .TransProc = TranslateFormula},
    {.Tag = 0x0004, .sName = "TargetAperture", .sRange = "0->999", .TransProc = TranslateCanonAperture},
    // The exposure ranges take in every time their rule shows, up to 1000 s
    // (-318 for a time in seconds): cameras write long exposures too.
    // -32768 is the camera's "not set".
    {.Tag = 0x0005, .sName = "TargetExposureTime", .TypeCode = ftSShort, .sFormat = "exp(-(%f/32)*ln(2))|expotimeround |", .sRange = "-32768,-318->999", .TransProc = TranslateFormula},
    {.Tag = 0x0006, .sName = "ExposureCompensation", .TransProc = TranslateEvSteps},
    {.Tag = 0x0007, .sName = "WhiteBalance", .sTrans = kCanonWhiteBalanceList},
    {.Tag = 0x0008, .sName = "SlowShutter", .sTrans = "0:Off   |1:Night Scene|2:On    |3:None  |-1:n/a  |"},
    {.Tag = 0x0009, .sName = "SequenceNumber"},
    {.Tag = 0x000A, .sName = "OpticalZoomCode"},
    {.Tag = 0x000B, .sName = "OpticalZoomStep"},
    {.Tag = 0x000C, .sName = "Unknown"},
    {.Tag = 0x000D, .sName = "FlashGuideNumber", .sFormat = "%0.0f|if -1 then n/a else (#0.2f/32) |#0.2f |", .TransProc = TranslateFormula},
    {.Tag = 0x000E, .sName = "FocusedAFArea(AiAF)", .sKey = "Focused AF Area (AiAF)",
     .sTrans = "0x0000:n/a|"
               "0x3000:None (MF)|"
               "0x3001:Right|"
               "0x3002:Center|"
               "0x3003:Center+Right|"
               "0x3004:Left|"
               "0x3005:Left+Right|"
               "0x3006:Left+Center|"
               "0x3007:All (Left+Center+Right)|"},
    {.Tag = 0x000F, .sName = "FlashExposureCompensation", .TransProc = TranslateEvSteps},
    {.Tag = 0x0010, .sName = "AutoExposureBracketing", .sTrans = "-1:On (shot 1)|0:Off         |1:On (shot 1) |2:On (shot 2) |3:On (shot 3) |65535:On      |"},
    {.Tag = 0x0011, .sName = "AEBBracketValue", .TransProc = TranslateEvSteps},
    {.Tag = 0x0012, .sName = "ControlMode", .sTrans = "0:n/a|1:Camera Local Control|2:Sometimes 0x0002|3:Computer Remote Control|4:Sometimes 0x0004|"},
    // Distances are unsigned centimetres; 65535 is infinity.
    {.Tag = 0x0013, .sName = "FocusDistanceUpper", .TypeCode = ftShort, .sFormat = "%s|if 65535 then infinite else #0.0f cm |", .TransProc = TranslateFormula},
    {.Tag = 0x0014, .sName = "FocusDistanceLower", .TypeCode = ftShort, .sFormat = "%s|if 65535 then infinite else #0.0f cm |", .TransProc = TranslateFormula},
    {.Tag = 0x0015, .sName = "FNumber", .TypeCode = ftSShort, .TransProc = TranslateCanonFNumber},
    {.Tag = 0x0016, .sName = "ExposureTime1",
     .sModelList = "Canon EOS 20D|"
                   "Canon EOS 350D DIGITAL|"
                   "Canon EOS DIGITAL REBEL XT#|"
                   "Canon EOS Kiss Digital N|",
     // These models store 32 x log2 of the time in thousandths of a second.
     .TypeCode = ftSShort, .sFormat = "(exp(-(%f/32)*ln(2))*1000/32)|expotimeround |", .sRange = "-32768,-200->999",
     .TransProc = TranslateFormula},
    {.Tag = 0x0016, .sName = "ExposureTime", .TypeCode = ftSShort, .sFormat = "(exp(-(%f/32)*ln(2)))|expotimeround |", .sRange = "-32768,-318->750", .TransProc = TranslateFormula},
    {.Tag = 0x0017, .sName = "MeasuredEV2", .sKey = "Measured EV 2", .sFormat = "%s|if 0 then n/a else ((#.2f/8)-6) |#.2f |", .TransProc = TranslateFormula},
    {.Tag = 0x0018, .sName = "BulbDuration", .sFormat = "%s/10|#.0f", .TransProc = TranslateFormula},
    {.Tag = 0x0019, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x001A, .sName = "CameraType", .sTrans = "0:n/a            |248:EOS High-end |250:Compact      |252:EOS Mid-range|255:DV Camera    |"},
    {.Tag = 0x001B, .sName = "AutoRotate", .TypeCode = ftSShort, .sTrans = "-1:Rotated by Software|0:None|1:Rotate 90 Clock Wise|2:Rotate 180|3:Rotate 270 Clock Wise|"},
    {.Tag = 0x001C, .sName = "NDFilter", .sTrans = "-1:n/a|0:Off|1:On |"},
    {.Tag = 0x001D, .sName = "SelfTimer2", .sTrans = "-1:n/a|0:Sometimes 0x0000|1:Sometimes 0x0001|-32766:Sometimes 0x8002|"},
    {.Tag = 0x001E, .sName = "Unknown", .sTrans = "0:Sometimes 0x0000|-1:Sometimes 0xffff|"},
    {.Tag = 0x001F, .sName = "Unknown", .sTrans = "0:Sometimes 0x0000|1:Sometimes 0x0001|"},
    {.Tag = 0x0020, .sName = "BKTFocus", .sTrans = "0:Off          |1:Small Offset |2:Medium Offset|3:Large Offset |-1:n/a         |"},
    {.Tag = 0x0021, .sName = "FlashOutput"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// The name given here is also the prefix of the directory row's name, so rename both together. The
// rows run from item 0 to 0x0021 without a gap, 34 in all, which is what the length item reports
// for a record of 68 bytes (68/2 = 34 fields).
constinit tTagTable TagTable_Canon_0x0004 = MakeTagTable("Canon-0x0004", Rows_Canon_0x0004);
