/*
 * Translates the custom-function settings stored by Canon EOS cameras into readable names and
 * values. The same function number means different things on different models, so each layout has
 * its own row array, and a generic one prints bare numbers. A word is split into a function
 * number, which selects the row, and a value, which selects an entry of that row's list. Runs of
 * rows and lists that agree between layouts are defined once and reused, so they must stand before
 * the arrays that use them. The arrays stay private to this file, while the tables built from them
 * at the end are what the decoders in the header refer to.
 */
#include "makers/mCanon0x000f.h"

#include "core/e_tag_blocks.h"
#include "reader/e_valprocs.h"

// Each word of a custom-function record carries the function number in its
// high byte; a row's Tag is that number and its list translates the low byte.

namespace {

// The bracketing sequences two custom-function layouts share, without padding.
constexpr char kCanonAebSequencePlainList[] =
    "0:0 - +/Enabled|1:0 - +/Disabled|2:- 0 +/Enabled|3:- 0 +/Disabled|";

// The word 0x0601 selects row 0x0006 and entry 1, which gives "1 stop set - 1/3 stop comp". The
// directory row halves the record length, because a field is one 16-bit word: a length of 44 bytes
// gives 22 fields. In a list, a bar closes an entry and the first colon ends its number; later
// colons, as in "AF point: M->Auto", belong to the text. Where a list is split over several
// literals, each piece needs its own closing bar, or two entries would run together. Value 0 means
// Disable for MirrorLockup but Enable for FillFlashAutoReduction, so such lists cannot be
// exchanged.
constinit tTagRow Rows_Canon_0x000f_1D[] = {
    {.Tag = TagDirectory, .sName = "CustomFunctionInfoLength", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0000, .sName = "FocusingScreen", .sTrans = "0:Ec-N R|1:Ec-A B C CII CIII D H I L|"},
    {.Tag = 0x0001, .sName = "FinderDisplayDuringExposure", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0002, .sName = "ShutterReleaseNoCFCard", .sKey = "Shutter Release W/O CF Card", .sTrans = "0:Yes|1:No |"},
    {.Tag = 0x0003, .sName = "ISOSpeedExpansion", .sTrans = "0:No|1:Yes|"},
    {.Tag = 0x0004, .sName = "ShutterAELButton", .sKey = "Shutter Button/AEL Button", .sTrans = "0:AF/AE lock stop|1:AE lock/AF|2:AF/AF lock - No AE lock|3:AE/AF - No AE lock|"},
    {.Tag = 0x0005, .sName = "ManualTv", .sKey = "Manual Tv/Av For M", .sTrans = "0:Tv=Main/Av=Control|1:Tv=Control/Av=Main|2:Tv=Main/Av=Main w/o lens|3:Tv=Control/Av=Main w/o lens|"},
    {.Tag = 0x0006, .sName = "ExposureLevelIncrements", .sTrans = "0:1/3 stop set - 1/3 stop comp|1:1 stop set - 1/3 stop comp|2:1/2 stop set - 1/2 stop comp|"},
    {.Tag = 0x0007, .sName = "USMLensElectronicMF", .sTrans = "0:Turns on after one-shot AF|1:Turns off after one-shot AF|2:Always turned off|"},
    {.Tag = 0x0008, .sName = "LCDPanels", .sKey = "Top/Back LCD Panels",
     .sTrans = "0:Top displays remaining shots/rear displays file number|"
               "1:Top displays ISO/rear displays remaining shots|"
               "2:Top displays ISO/rear displays file number|"
               "3:Top displays no. of shots in folder/rear displays remaining shots|"},
    {.Tag = 0x0009, .sName = "AEBSequence", .sTrans = kCanonAebSequencePlainList},
    {.Tag = 0x000A, .sName = "AFPointIllumination", .sTrans = "0:On|1:Off|2:On without dimming|3:Brighter|"},
    {.Tag = 0x000B, .sName = "AFPointSelection", .sTrans = "0:H=AF+Main/V=AF+Command|1:H=Comp+Main/V=Comp+Command|2:H=Command only/V=Assist+Main|3:H=FEL+Main/V=FEL+Command|"},
    {.Tag = 0x000C, .sName = "MirrorLockup", .sTrans = "0:Disable|1:Enable|"},
    {.Tag = 0x000D, .sName = "AFPointSpotMetering", .sKey = "Number AF Points/Spot Metering", .sTrans = "0:45/Center AF point|1:11/Active AF point|2:11/Center AF point|3:9/Active AF point|"},
    {.Tag = 0x000E, .sName = "FillFlashAutoReduction", .sTrans = "0:Enable|1:Disable|"},
    {.Tag = 0x000F, .sName = "ShutterCurtainSync", .sTrans = "0:1st-curtain sync|1:2nd-curtain sync|"},
    {.Tag = 0x0010, .sName = "SafetyShiftInAvOrTv", .sTrans = "0:Disable|1:Enable|"},
    {.Tag = 0x0011, .sName = "AFPointActivationArea", .sTrans = "0:Single AF point|1:Expanded (TTL. of 7 AF points)|2:Automatic expanded (max. 13)|"},
    {.Tag = 0x0012, .sName = "SwitchToRegisteredAFPoint", .sTrans = "0:Assist button and AF Point Selection button|1:Assist button|2:Assist button when held down|"},
    {.Tag = 0x0013, .sName = "LensAFStopButton",
     .sTrans = "0:AF stop               |"
               "1:AF start              |"
               "2:AE lock while metering|"
               "3:AF point: M->Auto / Auto->Ctr|"
               "4:AF mode: ONE SHOT<->AI SERVO |"
               "5:IS start|"},
    {.Tag = 0x0014, .sName = "AIServoTrackingSensitivity", .sTrans = "0:Standard|1:Slow    |2:Moderately slow|3:Moderately fast|4:Fast|"},
    {.Tag = 0x0015, .sName = "AIServoContShootingPrio.", .sKey = "AI Servo cont. shooting/prio.", .sTrans = "0:Disable |1:Shooting is possible even while focus has not been achieved|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The bracketing sequences the custom-function layouts share.
constexpr char kCanonAebSequenceList[] =
    "0:0 - +/Enabled |1:0 - +/Disabled|2:- 0 +/Enabled |3:- 0 +/Disabled|";

// What the lens AF stop button does.
constexpr char kCanonLensAfStopList[] =
    "0:AF stop |"
    "1:AF start|"
    "2:AE lock while metering|"
    "3:AF point: M -> Auto / Auto -> Ctr.|"
    "4:AF mode: ONE SHOT <-> AI SERVO|"
    "5:IS start|";

// The custom functions 0x0006 to 0x0010 of the 5D and 30D layouts.
constexpr tTagRow kCanonExposureToSafetyShiftRows[] = {
    {.Tag = 0x0006, .sName = "ExposureLevelIncrements", .sTrans = "0:1/3 stop|1:1/2 stop|"},
    {.Tag = 0x0007, .sName = "FlashFiring", .sTrans = "0:Fires        |1:Does not fire|"},
    {.Tag = 0x0008, .sName = "ISOExpansion", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0009, .sName = "AEBSequence", .sTrans = kCanonAebSequenceList},
    {.Tag = 0x000A, .sName = "SuperImposedDisplay", .sTrans = "0:On |1:Off|"},
    {.Tag = 0x000B, .sName = "MenuButtonDisplayPosition", .sTrans = "0:Previous (top if power off)|1:Previous|2:Top     |"},
    {.Tag = 0x000C, .sName = "MirrorLockup", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x000D, .sName = "AFPointSelectionMethod", .sKey = "Number AF Points/Spot Metering", .sTrans = "0:Normal                   |1:Multi-controller direct  |2:Quick Control Dial direct|"},
    {.Tag = 0x000E, .sName = "ETTLII", .sKey = "E-TTL II", .sTrans = "0:Evaluative|1:Average   |"},
    {.Tag = 0x000F, .sName = "ShutterCurtainSync", .sTrans = "0:1st-curtain sync|1:2nd-curtain sync|"},
    {.Tag = 0x0010, .sName = "SafetyShiftInAvOrTv", .sTrans = "0:Disable|1:Enable |"},
};

// Joined from three runs: the directory row with functions 0x0000 to 0x0005, the shared rows
// 0x0006 to 0x0010, and functions 0x0011 to 0x0015 with the end row. That makes 7 + 11 + 6 = 24
// rows, and auto spares writing the resulting type. The shared rows are constexpr because
// constinit demands that the whole join be computed at compile time. An edit to them also changes
// the 30D layout. The word 0x0601 means "1/2 stop" here, while the 1D rows read it as "1 stop set
// - 1/3 stop comp". Row 0x0015 has no list, so it has no text to offer for its value.
constinit auto Rows_Canon_0x000f_5D = JoinRows({
    {.Tag = TagDirectory, .sName = "CustomFunctionInfoLength", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0000, .sName = "FocusingScreen", .sTrans = "0:Ee-A|1:Ee-D|2:Ee-S|"},
    {.Tag = 0x0001, .sName = "SetFunctionWhenShooting", .sTrans = "0:Default (no function)|1:Change quality       |2:Change Parameters    |3:Menu display         |4:Image replay         |"},
    {.Tag = 0x0002, .sName = "LongExposureNoiseReduction", .sTrans = "0:Off |1:Auto|2:On  |"},
    {.Tag = 0x0003, .sName = "FlashSyncSpeedAv", .sTrans = "0:Auto       |1:1/200 Fixed|"},
    {.Tag = 0x0004, .sName = "ShutterAELockButton", .sKey = "Shutter Button/AEL Button", .sTrans = "0:AF/AE lock  |1:AE lock/AF  |2:AF/AF lock - No AE lock|3:AE/AF - No AE lock|"},
    {.Tag = 0x0005, .sName = "AFAssistBeam", .sTrans = "0:Emits|1:Does not emit|"},
}, kCanonExposureToSafetyShiftRows, {
    {.Tag = 0x0011, .sName = "AFPointActivationArea", .sTrans = "0:Standard|1:Expanded|"},
    {.Tag = 0x0012, .sName = "LCDDisplayReturnToShoot", .sTrans = "0:With Shutter Button only|1:Also with * etc.        |"},
    {.Tag = 0x0013, .sName = "LensAFStopButton", .sTrans = kCanonLensAfStopList},
    {.Tag = 0x0014, .sName = "AddOriginalDecisionData", .sModelList = "EOS 5D", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0015, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// What the SET button does when shooting.
constexpr char kCanonSetFunctionList[] =
    "0:Default (no function)|1:Change quality|2:Change Parameters|3:Menu display|4:Image replay|";

// Numbering starts at 0x0001, so there is no row for function 0. ExposureLevelIncrements runs
// opposite to the 5D, 20D and 30D rows: 0x0600 is "1/2 stop" here and "1/3 stop" on the 5D, which
// is why the shared exposure rows cannot be used. Function 0x0005 packs two settings into one
// value, the assist beam and the flash, so 0x0503 reads "Emits/Does not fire". RawAndJpgRecording
// also combines two: half the value, rounded down, picks the size and an odd value means Fine, so
// 3 is "RAW+Medium/Fine". LensAFStopButton knows three actions here, not the six of the shared
// list.
constinit tTagRow Rows_Canon_0x000f_10D[] = {
    {.Tag = TagDirectory, .sName = "CustomFunctionInfoLength", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "SetFunctionWhenShooting", .sTrans = kCanonSetFunctionList},
    {.Tag = 0x0002, .sName = "ShutterReleaseNoCFCard", .sKey = "Shutter Release W/O CF Card", .sTrans = "0:Yes|1:No|"},
    {.Tag = 0x0003, .sName = "FlashSyncSpeedAv", .sTrans = "0:Auto|1:1/200 Fixed|"},
    {.Tag = 0x0004, .sName = "ShutterAELockButton", .sKey = "Shutter Button/AEL Button", .sTrans = "0:AF/AE lock        |1:AE lock/AF        |2:AF/AF lock - No AE lock|3:AE/AF - No AE lock|"},
    {.Tag = 0x0005, .sName = "AFAssistBeam", .sKey = "AF Assist Beam/Flash Firing", .sModelList = "EOS 10D",
     .sTrans = "0:Emits/Fires|"
               "1:Does not emit/Fires|"
               "2:Only ext. flash emits/Fires|"
               "3:Emits/Does not fire|"},
    {.Tag = 0x0006, .sName = "ExposureLevelIncrements", .sTrans = "0:1/2 stop|1:1/3 stop|"},
    {.Tag = 0x0007, .sName = "AFPointRegistration", .sTrans = "0:Center|1:Bottom|2:Right|3:Extreme Right|4:Automatic|5:Extreme Left|6:Left|7:Top|"},
    {.Tag = 0x0008, .sName = "RawAndJpgRecording", .sTrans = "0:RAW+Small/Normal|1:RAW+Small/Fine|2:RAW+Medium/Normal|3:RAW+Medium/Fine|4:RAW+Large/Normal|5:RAW+Large/Fine|"},
    {.Tag = 0x0009, .sName = "AEBSequence", .sTrans = kCanonAebSequencePlainList},
    {.Tag = 0x000A, .sName = "SuperImposedDisplay", .sTrans = "0:On|1:Off|"},
    {.Tag = 0x000B, .sName = "MenuButtonDisplayPosition", .sTrans = "0:Previous (top if power off)|1:Previous|2:Top|"},
    {.Tag = 0x000C, .sName = "MirrorLockup", .sTrans = "0:Disable|1:Enable|"},
    {.Tag = 0x000D, .sName = "AssistButtonFunction", .sKey = "Number AF Points/Spot Metering",
     .sTrans = "0:Normal|"
               "1:Select Home Position|"
               "2:Select HP (while pressing)|"
               "3:Av+/- (AF point by QCD)|"
               "4:FE lock|"},
    {.Tag = 0x000E, .sName = "FillFlashAutoReduction", .sTrans = "0:Enable |1:Disable|"},
    {.Tag = 0x000F, .sName = "ShutterCurtainSync", .sTrans = "0:1st-curtain sync|1:2nd-curtain sync|"},
    {.Tag = 0x0010, .sName = "SafetyShiftInAvOrTv", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x0011, .sName = "LensAFStopButton", .sTrans = "0:AF Stop|1:Operate AF|2:Lock AE and start timer|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// What the shutter and AE lock buttons do.
constexpr char kCanonShutterAelList[] =
    "0:AF/AE lock stop|1:AE lock/AF|2:AF/AF lock, No AE lock|3:AE/AF, No AE lock|";

// Functions 0x0000 to 0x000F are the ones the 30D numbers 0x0001 to 0x0010, each one lower. The
// shared rows carry fixed tags and therefore cannot be joined in here. Reading a record with the
// neighbouring layout gives plausible but wrong text: 0x0B01 is MirrorLockup "Enable" here, but
// MenuButtonDisplayPosition "Previous" on the 30D. LongExposureNoiseReduction has two states, with
// 1 meaning On, whereas on the 30D 1 means Auto and 2 means On. The lens button list is written
// out because its entry 4 is worded differently from the shared one.
constinit tTagRow Rows_Canon_0x000f_20D[] = {
    {.Tag = TagDirectory, .sName = "CustomFunctionInfoLength", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0000, .sName = "SetFunctionWhenShooting", .sTrans = kCanonSetFunctionList},
    {.Tag = 0x0001, .sName = "LongExposureNoiseReduction", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x0002, .sName = "FlashSyncSpeedAv", .sTrans = "0:Auto       |1:1/250 Fixed|"},
    {.Tag = 0x0003, .sName = "ShutterAELButton", .sKey = "Shutter Button/AEL Button", .sTrans = kCanonShutterAelList},
    {.Tag = 0x0004, .sName = "AFAssistBeam", .sKey = "AF Assist Beam", .sTrans = "0:Emits        |1:Does not emit|2:Only ext. flash emits|"},
    {.Tag = 0x0005, .sName = "ExposureLevelIncrements", .sTrans = "0:1/3 stop|1:1/2 stop|"},
    {.Tag = 0x0006, .sName = "FlashFiring", .sTrans = "0:Fires        |1:Does not fire|"},
    {.Tag = 0x0007, .sName = "ISOExpansion", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0008, .sName = "AEBSequence", .sTrans = kCanonAebSequenceList},
    {.Tag = 0x0009, .sName = "SuperimposedDisplay", .sTrans = "0:On |1:Off|"},
    {.Tag = 0x000A, .sName = "MenuButtonDisplayPosition", .sTrans = "0:Previous (top if power off)|1:Previous|2:Top|"},
    {.Tag = 0x000B, .sName = "MirrorLockup", .sTrans = "0:Disable|1:Enable|"},
    {.Tag = 0x000C, .sName = "AFPointSelectionMethod", .sTrans = "0:Normal|1:Multi-controller direct|2:Quick Control Dial direct|"},
    {.Tag = 0x000D, .sName = "ETTLII", .sKey = "E-TTL II", .sTrans = "0:Evaluative|1:Average|"},
    {.Tag = 0x000E, .sName = "ShutterCurtainSync", .sTrans = "0:1st-curtain sync|1:2nd-curtain sync|"},
    {.Tag = 0x000F, .sName = "SafetyShiftInAvOrTv", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x0010, .sName = "LensAFStopButton", .sTrans = "0:AF Stop |1:AF start|2:AE lock while metering|3:AF point: M -> Auto / Auto -> Ctr.|4:ONE SHOT <-> AI SERVO|5:IS start|"},
    {.Tag = 0x0011, .sName = "AddOriginalDecisionData", .sTrans = "0:Off|1:On|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Joined like the 5D rows: 6 rows up to function 0x0005, the 11 shared ones, then functions 0x0011
// to 0x0013 and the end row, 21 in all. The outer runs must stop at 0x0005 and resume at 0x0011,
// otherwise a tag would be missing or appear twice. There is no function 0 here. Past the shared
// rows the two layouts part: 0x1201 is LensAFStopButton "AF start" here, but
// LCDDisplayReturnToShoot "Also with * etc." on the 5D. The fixed flash sync speed also differs,
// 1/250 here against 1/200 there, so the first run cannot be shared either.
constinit auto Rows_Canon_0x000f_30D = JoinRows({
    {.Tag = TagDirectory, .sName = "CustomFunctionInfoLength", .sModelList = "Canon EOS 5D|Canon EOS 10D|Canon EOS 30D", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "SetFunctionWhenShooting", .sTrans = kCanonSetFunctionList},
    {.Tag = 0x0002, .sName = "LongExposureNoiseReduction", .sTrans = "0:Off|1:Auto|2:On|"},
    {.Tag = 0x0003, .sName = "FlashSyncSpeedAv", .sTrans = "0:Auto|1:1/250 Fixed|"},
    {.Tag = 0x0004, .sName = "ShutterAELockButton", .sKey = "Shutter Button/AEL Button", .sTrans = "0:AF/AE lock|1:AE lock/AF|2:AF/AF lock - No AE lock|3:AE/AF - No AE lock|"},
    {.Tag = 0x0005, .sName = "AFAssistBeam", .sTrans = "0:Emits        |1:Does not emit|2:Only ext. flash emits|"},
}, kCanonExposureToSafetyShiftRows, {
    {.Tag = 0x0011, .sName = "MagnifiedView", .sTrans = "0:Image playback only|1:Image review and playback|"},
    {.Tag = 0x0012, .sName = "LensAFStopButton", .sTrans = kCanonLensAfStopList},
    {.Tag = 0x0013, .sName = "AddOriginalDecisionData", .sTrans = "0:Off|1:On |"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// A short layout of nine functions, 0x0000 to 0x0008. Function 0 is a real setting, so a zero high
// byte does not mark an empty word: 0x0004 selects row 0x0000 and entry 4, "Cross keys: AF point
// select". That row covers two controls with one value, where entries 1 to 3 concern the SET
// button and entry 4 the cross keys. Its texts contain a second colon, which is part of what is
// shown.
constinit tTagRow Rows_Canon_0x000f_350D[] = {
    {.Tag = TagDirectory, .sName = "CustomFunctionInfoLength", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0000, .sName = "SetButtonCrossKeysFunc", .sTrans = "0:Normal|1:Set: Quality|2:Set: Parameter|3:Set: Playback|4:Cross keys: AF point select|"},
    {.Tag = 0x0001, .sName = "LongExposureNoiseReduction", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x0002, .sName = "FlashSyncSpeedAv", .sTrans = "0:Auto|1:1/200 Fixed|"},
    {.Tag = 0x0003, .sName = "ShutterAELButton", .sKey = "Shutter Button/AEL Button", .sTrans = kCanonShutterAelList},
    {.Tag = 0x0004, .sName = "AFAssistBeam", .sKey = "AF Assist Beam", .sTrans = "0:Emits|1:Does not emit|2:Only ext. flash emits|"},
    {.Tag = 0x0005, .sName = "ExposureLevelIncrements", .sTrans = "0:1/3 stop|1:1/2 stop|"},
    {.Tag = 0x0006, .sName = "MirrorLockup", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x0007, .sName = "ETTLII", .sKey = "E-TTL II", .sTrans = "0:Evaluative|1:Average   |"},
    {.Tag = 0x0008, .sName = "ShutterCurtainSync", .sTrans = "0:1st-curtain sync|1:2nd-curtain sync|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Keeps the numbers of the 350D functions 0x0000 to 0x0008 and adds 0x0009 and 0x000A, but the
// values of the first two do not carry over. The word 0x0101 means noise reduction "Auto" here and
// "On" on the 350D, and 0x0002 means "Set: Flash Exposure Comp" here and "Set: Parameter" there.
// These two lists must therefore stay separate. The ShutterAELButton list differs from
// kCanonShutterAelList just by the padding after its entry 1, so replacing it with that constant
// would change the spacing of the text.
constinit tTagRow Rows_Canon_0x000f_400D[] = {
    {.Tag = TagDirectory, .sName = "CustomFunctionInfoLength", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0000, .sName = "SetButtonCrossKeysFunc", .sTrans = "0:Set: Picture Style|1:Set: Quality      |2:Set: Flash Exposure Comp|3:Set: Playback     |4:Cross keys: AF point select|"},
    {.Tag = 0x0001, .sName = "LongExposureNoiseReduction", .sTrans = "0:Off |1:Auto|2:On  |"},
    {.Tag = 0x0002, .sName = "FlashSyncSpeedAv", .sTrans = "0:Auto       |1:1/200 Fixed|"},
    {.Tag = 0x0003, .sName = "ShutterAELButton", .sKey = "Shutter Button/AEL Button", .sTrans = "0:AF/AE lock stop|1:AE lock/AF     |2:AF/AF lock, No AE lock|3:AE/AF, No AE lock|"},
    {.Tag = 0x0004, .sName = "AFAssistBeam", .sKey = "AF Assist Beam", .sTrans = "0:Emits|1:Does not emit|2:Only ext. flash emits|"},
    {.Tag = 0x0005, .sName = "ExposureLevelIncrements", .sTrans = "0:1/3 stop|1:1/2 stop|"},
    {.Tag = 0x0006, .sName = "MirrorLockup", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x0007, .sName = "ETTLII", .sKey = "E-TTL II", .sTrans = "0:Evaluative|1:Average   |"},
    {.Tag = 0x0008, .sName = "ShutterCurtainSync", .sTrans = "0:1st-curtain sync|1:2nd-curtain sync|"},
    {.Tag = 0x0009, .sName = "MagnifiedView", .sTrans = "0:Image playback only|1:Image review and playback|"},
    {.Tag = 0x000A, .sName = "LCDDisplayAtPowerOn", .sTrans = "0:Display|1:Retain power off status|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The D30 is a different camera from the 30D, and its numbering is different too, so the two
// similar suffixes must not be mixed up. The word 0x0401 is ExposureLevelIncrements "1/3 stop"
// here, while the 30D rows read it as ShutterAELockButton "AE lock/AF". As on the 10D, value 0 of
// the exposure steps means half stops. MenuButtonReturn also has its own order: 0 is Top here,
// whereas MenuButtonDisplayPosition in the other layouts has Top as 2. Function 0x0000 has a row
// without a list, so its value gets no text.
constinit tTagRow Rows_Canon_0x000f_D30[] = {
    {.Tag = TagDirectory, .sName = "CustomFunctionInfoLength", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = 0x0001, .sName = "LongExposureNoiseReduction", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0002, .sName = "ShutterAELButton", .sKey = "Shutter Button/AEL Button", .sTrans = "0:AF/AE lock|1:AE lock/AF|2:AF/AF lock|3:AE+release/AE+AF|"},
    {.Tag = 0x0003, .sName = "MirrorLockup", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x0004, .sName = "ExposureLevelIncrements", .sTrans = "0:1/2 stop|1:1/3 stop|"},
    {.Tag = 0x0005, .sName = "AFAssistBeam", .sKey = "AF Assist Beam/Flash Firing", .sTrans = "0:Emits/Fires        |1:Does not emit/Fires|2:Only ext. flash emits/Fires|3:Emits/Does not fire|"},
    {.Tag = 0x0006, .sName = "FlashSyncSpeedAv", .sTrans = "0:Auto       |1:1/200 Fixed|"},
    {.Tag = 0x0007, .sName = "AEBSequence", .sTrans = kCanonAebSequenceList},
    {.Tag = 0x0008, .sName = "ShutterCurtainSync", .sTrans = "0:1st-curtain sync|1:2nd-curtain sync|"},
    {.Tag = 0x0009, .sName = "LensAFStopButton", .sTrans = "0:AF Stop   |1:Operate AF|2:Lock AE and start timer|"},
    {.Tag = 0x000A, .sName = "FillFlashAutoReduction", .sTrans = "0:Enable |1:Disable|"},
    {.Tag = 0x000B, .sName = "MenuButtonReturn", .sTrans = "0:Top     |1:Previous (volatile)|2:Previous|"},
    {.Tag = 0x000C, .sName = "SetButtonFunction", .sTrans = "0:Not assigned|1:Change quality|2:Change ISO speed|3:Select parameters|"},
    {.Tag = 0x000D, .sName = "SensorCleaning", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x000E, .sName = "SuperimposedDisplay", .sTrans = "0:On |1:Off|"},
    {.Tag = 0x000F, .sName = "ShutterReleaseNoCFCard", .sKey = "Shutter Release W/O CF Card", .sTrans = "0:Yes|1:No |"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Rows for a record whose functions have no known meaning. With no lists, the stored value itself
// goes into the format: 0x0A02 is shown as "CF.10 2". The function number is typed into each
// format by hand, in decimal while the tag is hexadecimal, so tag 0x0015 must say CF.21; a new row
// needs both kept in step. The rows reach 0x0015 because that is the highest function number in
// the model layouts above, found in the 1D and 5D ones.
constinit tTagRow Rows_Canon_0x000f_x[] = {
    {.Tag = TagDirectory, .sName = "CustomFunctionInfoLength", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0000, .sName = "Unknown", .sFormat = "CF.0 %s"},
    {.Tag = 0x0001, .sName = "Unknown", .sFormat = "CF.1 %s"},
    {.Tag = 0x0002, .sName = "Unknown", .sFormat = "CF.2 %s"},
    {.Tag = 0x0003, .sName = "Unknown", .sFormat = "CF.3 %s"},
    {.Tag = 0x0004, .sName = "Unknown", .sFormat = "CF.4 %s"},
    {.Tag = 0x0005, .sName = "Unknown", .sFormat = "CF.5 %s"},
    {.Tag = 0x0006, .sName = "Unknown", .sFormat = "CF.6 %s"},
    {.Tag = 0x0007, .sName = "Unknown", .sFormat = "CF.7 %s"},
    {.Tag = 0x0008, .sName = "Unknown", .sFormat = "CF.8 %s"},
    {.Tag = 0x0009, .sName = "Unknown", .sFormat = "CF.9 %s"},
    {.Tag = 0x000A, .sName = "Unknown", .sFormat = "CF.10 %s"},
    {.Tag = 0x000B, .sName = "Unknown", .sFormat = "CF.11 %s"},
    {.Tag = 0x000C, .sName = "Unknown", .sFormat = "CF.12 %s"},
    {.Tag = 0x000D, .sName = "Unknown", .sFormat = "CF.13 %s"},
    {.Tag = 0x000E, .sName = "Unknown", .sFormat = "CF.14 %s"},
    {.Tag = 0x000F, .sName = "Unknown", .sFormat = "CF.15 %s"},
    {.Tag = 0x0010, .sName = "Unknown", .sFormat = "CF.16 %s"},
    {.Tag = 0x0011, .sName = "Unknown", .sFormat = "CF.17 %s"},
    {.Tag = 0x0012, .sName = "Unknown", .sFormat = "CF.18 %s"},
    {.Tag = 0x0013, .sName = "Unknown", .sFormat = "CF.19 %s"},
    {.Tag = 0x0014, .sName = "Unknown", .sFormat = "CF.20 %s"},
    {.Tag = 0x0015, .sName = "Unknown", .sFormat = "CF.21 %s"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// The tables stand outside the unnamed namespace because the header declares them extern and its
// bindings store their addresses. With constinit they are complete before any dynamic
// initialization runs, so code in other files can use them during startup whatever the order of
// initialization. It does not make them const.
constinit tTagTable TagTable_Canon_0x000f_1D =
    MakeTagTable("Canon-0x000f-1D", Rows_Canon_0x000f_1D);
// Here the rows are the result of JoinRows, not a plain array as for the 1D; MakeTagTable is
// called the same way for both.
constinit tTagTable TagTable_Canon_0x000f_5D =
    MakeTagTable("Canon-0x000f-5D", Rows_Canon_0x000f_5D);
constinit tTagTable TagTable_Canon_0x000f_10D =
    MakeTagTable("Canon-0x000f-10D", Rows_Canon_0x000f_10D);
constinit tTagTable TagTable_Canon_0x000f_20D =
    MakeTagTable("Canon-0x000f-20D", Rows_Canon_0x000f_20D);
// Also built from a JoinRows result, and so affected together with the 5D table by a change to the
// shared rows.
constinit tTagTable TagTable_Canon_0x000f_30D =
    MakeTagTable("Canon-0x000f-30D", Rows_Canon_0x000f_30D);
constinit tTagTable TagTable_Canon_0x000f_350D =
    MakeTagTable("Canon-0x000f-350D", Rows_Canon_0x000f_350D);
constinit tTagTable TagTable_Canon_0x000f_400D =
    MakeTagTable("Canon-0x000f-400D", Rows_Canon_0x000f_400D);
// The label must keep the letter in front, since "Canon-0x000f-30D" is already the name of another
// table.
constinit tTagTable TagTable_Canon_0x000f_D30 =
    MakeTagTable("Canon-0x000f-D30", Rows_Canon_0x000f_D30);
// The generic table has the same form as the model tables, so the header can bind it with the same
// record layout and the decoder needs no special case.
constinit tTagTable TagTable_Canon_0x000f_x =
    MakeTagTable("Canon-0x000f-x", Rows_Canon_0x000f_x);
