/*
 * Holds the row tables for the Pentax makernote records of tags 0x0205 to 0x0239 and the routines
 * that choose a table and hand a record's bytes to the generic decoders. A row either carries its
 * own value list or formula, or names a routine in its SubDecodeProc slot, and that routine
 * decodes the row's bytes through a further table. Blocks of several bytes go on through
 * DecodePentaxRecord, while single bytes packed with bit fields go through DecodeBitFields. The
 * lens record is nested deepest: its layout is picked from the camera model and some filler bytes,
 * the layout's table leads to the lens data block, and the first byte of that block leads to a bit
 * field table. Offsets and sizes in the rows, and byte indexes in the routines, describe the same
 * bytes and have to be changed together.
 */
#include "makers/mPentax0x02xx.h"

#include "core/e_tag_blocks.h"
#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string_view>

#include "core/e_marker.h"
#include "makers/mPentax.h"
#include "makers/mPentaxConst.h"
#include "reader/e_imageinfo.h"
#include "reader/e_valprocs.h"

namespace {

// Pentax-3-0x0205.
constinit tTagRow Rows_Pentax_3_0x0205[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0205-Directory",
     .sKey = "Pentax-3-0x0205 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "PictureMode2",
     .sTrans = "0:Scene Mode                          |"
               "1:Auto PICT                           |"
               "2:Program AE                          |"
               "3:Green Mode                          |"
               "4:Shutter Speed Priority              |"
               "5:Aperture Priority                   |"
               "6:Program Tv Shift                    |"
               "7:Program Av Shift                    |"
               "8:Manual                              |"
               "9:Bulb                                |"
               "10:Aperture Priority, Off-Auto-Aperture|"
               "11:Manual, Off-Auto-Aperture           |"
               "12:Bulb, Off-Auto-Aperture             |"
               "13:Shutter & Aperture Priority AE      |"
               "15:Sensitivity Priority AE             |"
               "16:Flash X-Sync Speed AE               |"},
    {.Tag = 0x0001, .sName = "0x0205-0x0001MaskedValue", .SubDecodeProc = DecodePentaxMaskedValue0205_01},
    {.Tag = 0x0002, .sName = "0x0205-0x0002MaskedValue", .SubDecodeProc = DecodePentaxMaskedValue0205_02},
    {.Tag = 0x0003, .sName = "0x0205-0x0003MaskedValue", .SubDecodeProc = DecodePentaxMaskedValue0205_03},
    {.Tag = 0x0004, .sName = "AFPointSelected2", .ByteSize = 2, .TypeCode = ftShort,
     .sTrans = "b-:Auto       |"
               "b0:Upper-left |"
               "b1:Top        |"
               "b2:Upper-right|"
               "b3:Left       |"
               "b4:Mid-left   |"
               "b5:Center     |"
               "b6:Mid-right  |"
               "b7:Right      |"
               "b8:Lower-left |"
               "b9:Bottom     |"
               "b10:Lower-right|"
               "b13:B13 ???    |"},
    {.Tag = 0x0006, .sName = "ISOFloor", .sFormat = "10^(PentaxEv(%s-32)*log10(2))*100|", .TransProc = TranslateFormula},
    {.Tag = 0x0007, .sName = "DriveMode2",
     .sTrans = "b-:Single-frame              |"
               "b0:Continuous                |"
               "b1:Continuous (Lo)           |"
               "b2:Self-timer (12 s)         |"
               "b3:Self-timer (2 s)          |"
               "b4:Remote Control (3 s delay)|"
               "b5:Remote Control            |"
               "b6:Exposure Bracket          |"
               "b7:Multiple Exposure         |"},
    {.Tag = 0x0008, .sName = "ExposureBracketStepSize", .sTrans = "3:0.3  |4:0.5  |5:0.7  |8:1.0  |11:1.3  |12:1.5  |13:1.7  |16:2.0  |"},
    {.Tag = 0x0009, .sName = "BracketShotNumber",
     .sTrans = "0x0000:n/a   |"
               "0x0002:1 of 2|"
               "0x0012:2 of 2|"
               "0x0003:1 of 3|"
               "0x0013:2 of 3|"
               "0x0023:3 of 3|"
               "0x0005:1 of 5|"
               "0x0015:2 of 5|"
               "0x0025:3 of 5|"
               "0x0035:4 of 5|"
               "0x0045:5 of 5|"},
    {.Tag = 0x000A, .sName = "0x0205-0x000aMaskedValue", .SubDecodeProc = DecodePentaxMaskedValue0205_0a},
    {.Tag = 0x000B, .sName = "Unknown"},
    {.Tag = 0x000C, .sName = "Unknown"},
    {.Tag = 0x000D, .sName = "RawAndJpgRecording", .sModelList = "K10D|SAMSUNG GX10|",
     .sTrans = "1:JPEG (Best)            |"
               "4:RAW (PEF, Best)        |"
               "5:RAW+JPEG (PEF, Best)   |"
               "8:RAW (DNG, Best)        |"
               "9:RAW+JPEG (DNG, Best)   |"
               "33:JPEG (Better)         |"
               "36:RAW (PEF, Better)     |"
               "37:RAW+JPEG (PEF, Better)|"
               "40:RAW (DNG, Better)     |"
               "41:RAW+JPEG (DNG, Better)|"
               "65:JPEG (Good)           |"
               "68:RAW (PEF, Good)       |"
               "69:RAW+JPEG (PEF, Good)  |"
               "72:RAW (DNG, Good)       |"
               "73:RAW+JPEG (DNG, Good)  |"},
    {.Tag = 0x000D, .sName = "Unknown"},
    {.Tag = 0x000E, .sName = "JpgRecordedPixels", .sModelList = "K10D|SAMSUNG GX10|", .sTrans = "0:10 MP|1:6 MP |2:2 MP |"},
    {.Tag = 0x000E, .sName = "Unknown"},
    {.Tag = 0x000F, .sName = "Unknown"},
    {.Tag = 0x0010, .sName = "0x0205-0x0010MaskedValue", .sModelList = "K10D|SAMSUNG GX10|", .SubDecodeProc = DecodePentaxMaskedValue0205_10},
    {.Tag = 0x0010, .sName = "Unknown"},
    {.Tag = 0x0011, .sName = "0x0205-0x0011MaskedValue", .sModelList = "K10D|SAMSUNG GX10|", .SubDecodeProc = DecodePentaxMaskedValue0205_11},
    {.Tag = 0x0011, .sName = "Unknown"},
    {.Tag = 0x0012, .sName = "TvExposureTimeSetting", .sModelList = "K10D|SAMSUNG GX10|", .sFormat = "exp(-PentaxEv(%s-68)*ln(2))|expotime |", .TransProc = TranslateFormula},
    {.Tag = 0x0012, .sName = "Unknown"},
    {.Tag = 0x0013, .sName = "AvApertureSetting", .sModelList = "K10D|SAMSUNG GX10|", .sFormat = "exp(PentaxEv(%s-68)*ln(2)/2)|", .TransProc = TranslateFormula},
    {.Tag = 0x0013, .sName = "Unknown"},
    {.Tag = 0x0014, .sName = "SvISOSetting", .sModelList = "K10D|SAMSUNG GX10|", .sFormat = "100*exp(PentaxEv(%s-32)*ln(2))|", .TransProc = TranslateFormula},
    {.Tag = 0x0015, .sName = "BaseExposureCompensation", .sModelList = "K10D|SAMSUNG GX10|", .sFormat = "PentaxEv(64-%s)|#2.2f", .TransProc = TranslateFormula},
    {.Tag = 0x0016, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0205-0x0001.
constinit tTagRow Rows_Pentax_3_0x0205_0x0001[] = {
    {.Tag = 0x0000, .sName = "ProgramLine", .BitMask = 0x3, .sTrans = "0x0000:Normal  |0x0001:Hi Speed|0x0002:Depth   |0x0003:MTF     |"},
    {.Tag = 0x0001, .sName = "EVSteps", .BitMask = 0x20, .sTrans = "0x0000:1/2 EV steps|0x0020:1/3 EV steps|"},
    {.Tag = 0x0002, .sName = "E-DialInProgram", .BitMask = 0x40, .sTrans = "0x0000:Tv or Av|0x0040:P Shift |"},
    {.Tag = 0x0003, .sName = "ApertureRingUse", .BitMask = 0x80, .sTrans = "0x0000:Prohibited|0x0080:Permitted |"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0205-0x0002.
constinit tTagRow Rows_Pentax_3_0x0205_0x0002[] = {
    {.Tag = 0x0000, .sName = "MeteringMode2", .BitMask = 0xF, .sTrans = "b0:Center-weighted average|b1:Spot                   |"},
    {.Tag = 0x0001, .sName = "FlashOptions", .BitMask = 0xF0,
     .sTrans = "0x0000:Normal                      |"
               "0x0010:Red-eye reduction           |"
               "0x0020:Auto                        |"
               "0x0030:Auto, Red-eye reduction     |"
               "0x0040:0x0040 ???                  |"
               "0x0050:Wireless (Master)           |"
               "0x0060:Wireless (Control)          |"
               "0x0080:Slow-sync                   |"
               "0x0090:Slow-sync, Red-eye reduction|"
               "0x00a0:Trailing-curtain Sync       |"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0205-0x0003.
constinit tTagRow Rows_Pentax_3_0x0205_0x0003[] = {
    {.Tag = 0x0000, .sName = "FocusMode2", .BitMask = 0xF, .sTrans = "0:Manual|1:AF-S  |2:AF-C  |3:AF-A  |"},
    {.Tag = 0x0001, .sName = "AFPointMode", .BitMask = 0xF0, .sTrans = "b-:Auto           |b4:Select         |b5:Fixed Center   |"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0205-0x000a.
constinit tTagRow Rows_Pentax_3_0x0205_0x000a[] = {
    {.Tag = 0x0000, .sName = "WhiteBalanceSet", .BitMask = 0xF0,
     .sTrans = "0:Auto                     |"
               "16:Daylight                |"
               "32:Shade                   |"
               "48:Cloudy                  |"
               "64:Daylight Fluorescent    |"
               "80:Daywhite Fluorescent    |"
               "96:White Fluorescent       |"
               "112:Tungsten               |"
               "128:Flash                  |"
               "144:Manual                 |"
               "192:Set Color Temperature 1|"
               "208:Set Color Temperature 2|"
               "224:Set Color Temperature 3|"},
    {.Tag = 0x0001, .sName = "MultipleExposureSet", .BitMask = 0xF, .sTrans = "0:Off|1:On |"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0205-0x0010.
constinit tTagRow Rows_Pentax_3_0x0205_0x0010[] = {
    {.Tag = 0x0000, .sName = "FlashOptions2", .sModelList = "K10D|SAMSUNG GX10|", .BitMask = 0xF0,
     .sTrans = "0x0000:Normal                      |"
               "0x0010:Red-eye reduction           |"
               "0x0020:Auto                        |"
               "0x0030:Auto, Red-eye reduction     |"
               "0x0050:Wireless (Master)           |"
               "0x0060:Wireless (Control)          |"
               "0x0080:Slow-sync                   |"
               "0x0090:Slow-sync, Red-eye reduction|"
               "0x00a0:Trailing-curtain Sync       |"},
    {.Tag = 0x0001, .sName = "MeteringMode3", .sModelList = "K10D|SAMSUNG GX10|", .BitMask = 0xF, .sTrans = "b-:Multi-segment          |b0:Center-weighted average|b1:Spot                   |"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0205-0x0011.
constinit tTagRow Rows_Pentax_3_0x0205_0x0011[] = {
    {.Tag = 0x0000, .sName = "SRActive", .sModelList = "K10D|SAMSUNG GX10|", .BitMask = 0x80, .sTrans = "0x0000:No |0x0080:Yes|"},
    {.Tag = 0x0001, .sName = "Rotation", .sModelList = "K10D|SAMSUNG GX10|", .BitMask = 0x60,
     .sTrans = "0x0000:Horizontal (normal)|"
               "0x0020:Rotate 180         |"
               "0x0040:Rotate 90 CW       |"
               "0x0060:Rotate 270 CW      |"},
    {.Tag = 0x0002, .sName = "ISOSetting", .sModelList = "K10D|SAMSUNG GX10|", .BitMask = 0x4, .sTrans = "0x0000:Manual|0x0004:Auto  |"},
    {.Tag = 0x0003, .sName = "SensitivitySteps", .sModelList = "K10D|SAMSUNG GX10|", .BitMask = 0x2, .sTrans = "0x0000:1 EV Steps |0x0002:As EV Steps|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0206.
constinit tTagRow Rows_Pentax_3_0x0206[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0206-Directory",
     .sKey = "Pentax-3-0x0206 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Unknown", .sModelList = "PENTAX Q|", .sFormat = "15*exp((%s/24)*ln(2)) |", .TransProc = TranslateFormula},
    {.Tag = 0x0000, .sName = "AEExposureTime", .sFormat = "24*exp(-(%s-32)*ln(2)/8)|expotimeround |", .TransProc = TranslateFormula},
    {.Tag = 0x0001, .sName = "AEAperture", .sFormat = "exp((%s-68)*ln(2)/16)|", .TransProc = TranslateFormula},
    {.Tag = 0x0002, .sName = "Unknown", .sModelList = "PENTAX Q|", .sFormat = "exp(1-(%s/24)*ln(2))/12|expotimeround |", .TransProc = TranslateFormula},
    {.Tag = 0x0002, .sName = "AE_ISO", .sKey = "AE ISO", .sFormat = "100*exp((%s-32)*ln(2)/8)|", .TransProc = TranslateFormula},
    {.Tag = 0x0003, .sName = "AEXv", .sFormat = "(%0.0f-64)/8|#2.2f", .TransProc = TranslateFormula},
    {.Tag = 0x0004, .sName = "AEBXv", .TypeCode = ftSByte, .sFormat = "%0.0f/8|#2.2f", .TransProc = TranslateFormula},
    {.Tag = 0x0005, .sName = "AEMinExposureTime", .sFormat = "24*exp(-(%s-32)*ln(2)/8)|expotimeround |", .TransProc = TranslateFormula},
    {.Tag = 0x0006, .sName = "AEProgramMode",
     .sTrans = "0:M, P or TAv                 |"
               "1:Av, B or X                  |"
               "2:Tv                          |"
               "3:Sv or Green Mode            |"
               "8:Hi-speed Program            |"
               "11:Hi-speed Program (P-Shift) |"
               "16:DOF Program                |"
               "19:DOF Program (P-Shift)      |"
               "24:MTF Program                |"
               "27:MTF Program (P-Shift)      |"
               "35:Standard                   |"
               "43:Portrait                   |"
               "51:Landscape                  |"
               "59:Macro                      |"
               "67:Sport                      |"
               "75:Night Scene Portrait       |"
               "83:No Flash                   |"
               "91:Night Scene                |"
               "99:Surf & Snow                |"
               "104:Night Snap                |"
               "107:Text                      |"
               "115:Sunset                    |"
               "123:Kids                      |"
               "129:Cross process             |"
               "131:Pet                       |"
               "136:Toy                       |"
               "139:Candlelight               |"
               "144:SCN                       |"
               "147:Museum                    |"
               "160:Program                   |"
               "184:Shallow DOF Program       |"
               "216:HDR                       |"},
    {.Tag = 0x0007, .sName = "AEFlags", .sTrans = "b-:(none)            |b3:AE lock           |b4:Flash recommended?|b7:Aperture wide open|"},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x0009, .sName = "AEMaxAperture", .sFormat = "exp((%s-68)*ln(2)/16)|", .TransProc = TranslateFormula},
    {.Tag = 0x000A, .sName = "AEMaxAperture2", .sFormat = "exp((%s-68)*ln(2)/16)|", .TransProc = TranslateFormula},
    {.Tag = 0x000B, .sName = "AEMinAperture", .sFormat = "exp((%s-68)*ln(2)/16)|", .TransProc = TranslateFormula},
    {.Tag = 0x000C, .sName = "AEMeteringMode", .BitMask = 0xF, .sTrans = "b-:Multi-segment          |b4:Center-weighted average|b5:Spot                   |"},
    {.Tag = 0x000D, .sName = "Unknown"},
    {.Tag = 0x000E, .sName = "FlashExposureCompSet", .TypeCode = ftSByte, .sFormat = "PentaxEv(%s)|", .TransProc = TranslateFormula},
    {.Tag = 0x000F, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0207-d.
constinit auto Rows_Pentax_3_0x0207_d = JoinRows({
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0207-d-Directory",
     .sKey = "Pentax-3-0x0207-d Directory",
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "BinairyInformation", .SubDecodeProc = DecodePentaxLensBinaryInfo, .sTagId = "0x0207-d"},
    {.Tag = 0x0001, .sName = "LensKind"},
    {.Tag = 0x0002, .sName = "LensCode-1"},
    {.Tag = 0x0003, .sName = "LensCode-2"},
    {.Tag = 0x0004, .sName = "LensCode-3"},
    {.Tag = 0x0005, .sName = "LensCode-4"},
    {.Tag = 0x0006, .sName = "LensCode-5"},
    {.Tag = 0x0007, .sName = "LensCode-6"},
    {.Tag = 0x0008, .sName = "LensCode-7"},
    {.Tag = 0x0009, .sName = "LensCode-8"},
    {.Tag = 0x000A, .sName = "LensCode-9"},
    {.Tag = 0x000B, .sName = "LensCode-10"},
    {.Tag = 0x000C, .sName = "LensCode-11"},
    {.Tag = 0x000D, .sName = "LensCode-12"},
    {.Tag = 0x000E, .sName = "LensCode-13"},
    {.Tag = 0x000F, .sName = "LensCode-14"},
    {.Tag = 0x0010, .sName = "LensCode-15"},
}, kUnknownRows<0x0011, 0x0040>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Pentax-3-0x0207-i1.
constinit tTagRow Rows_Pentax_3_0x0207_i1[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0207-i-1-Directory",
     .sKey = "Pentax-3-0x0207-i-1 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "LensType1", .sKey = "Lens Type 1", .ByteSize = 2, .sTrans2 = kPentaxLensList},
    {.Tag = 0x0002, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0003, .sName = "Lensdata-1", .ByteSize = 33, .SubDecodeProc = DecodePentaxLensDataRecord, .sTagId = "0x0207-d"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0207-i2.
constinit tTagRow Rows_Pentax_3_0x0207_i2[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0207-i-2-Directory",
     .sKey = "Pentax-3-0x0207-i-2 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000, .sName = "LensType2", .sKey = "Lens Type 2", .ByteSize = 4, .sTransDoc = kPentaxLensList, .TransProc = TranslatePentaxLensType},
    {.Tag = 0x0004, .sName = "Lensdata-2", .ByteSize = 65, .SubDecodeProc = DecodePentaxLensDataRecord, .sTagId = "0x0207-d"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0207-i3.
constinit tTagRow Rows_Pentax_3_0x0207_i3[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0207-i-3-Directory",
     .sKey = "Pentax-3-0x0207-i-3 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0001, .sName = "LensType3", .sKey = "Lens Type 3", .ByteSize = 4, .sTransDoc = kPentaxLensList, .TransProc = TranslatePentaxLensType},
    {.Tag = 0x000D, .sName = "Lensdata-3", .ByteSize = 65, .SubDecodeProc = DecodePentaxLensDataRecord, .sTagId = "0x0207-d"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0207-i4.
constinit tTagRow Rows_Pentax_3_0x0207_i4[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0207-i-4-Directory",
     .sKey = "Pentax-3-0x0207-i-4 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0001, .sName = "LensType4", .sKey = "Lens Type 4", .ByteSize = 4, .sTransDoc = kPentaxLensList, .TransProc = TranslatePentaxLensType},
    {.Tag = 0x000C, .sName = "Lensdata-4", .ByteSize = 65, .SubDecodeProc = DecodePentaxLensDataRecord, .sTagId = "0x0207-d"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0207-0x0000.
constinit tTagRow Rows_Pentax_3_0x0207_0x0000[] = {
    {.Tag = 0x0000, .sName = "AutoAperture", .BitMask = 0x1, .sTrans = "0x0000:On  |0x0001:Off |"},
    {.Tag = 0x0001, .sName = "MinAperture", .BitMask = 0x6, .sTrans = "0x0000:22 |0x0002:32 |0x0004:45 |0x0006:16 |"},
    {.Tag = 0x0002, .sName = "LensFStops", .BitMask = 0x70, .sFormat = "5+(7-%s/16)/2|#2.1f", .TransProc = TranslateFormula},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0208.
constinit auto Rows_Pentax_3_0x0208 = JoinRows({
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0208-Directory",
     .sKey = "Pentax-3-0x0208 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000, .sName = "FlashStatus",
     .sTrans = "0x0000:Off                       |"
               "0x0001:Off (1)                   |"
               "0x0002:External, Did not fire    |"
               "0x0006:External, Fired           |"
               "0x0008:Internal, Did not fire (8)|"
               "0x0009:Internal, Did not fire (9)|"
               "0x000d:Internal, Fired           |"},
    {.Tag = 0x0001, .sName = "InternalFlashMode",
     .sTrans = "0x0000:n/a - Off-Auto-Aperture           |"
               "0x0086:On, Wireless (Control)            |"
               "0x0095:On, Wireless (Master)             |"
               "0x00c0:On                                |"
               "0x00c1:On, Red-eye reduction             |"
               "0x00c2:On, Auto                          |"
               "0x00c3:On, Auto, Red-eye reduction       |"
               "0x00c6:On, Wireless (Control)            |"
               "0x00c8:On, Slow-sync                     |"
               "0x00c9:On, Slow-sync, Red-eye reduction  |"
               "0x00ca:On, Trailing-curtain Sync         |"
               "0x00f0:Off, Normal                       |"
               "0x00f1:Off, Red-eye reduction            |"
               "0x00f2:Off, Auto                         |"
               "0x00f3:Off, Auto, Red-eye reduction      |"
               "0x00f4:Off, (Unknown 0xf4)               |"
               "0x00f5:Off, Wireless (Master)            |"
               "0x00f6:Off, Wireless (Control)           |"
               "0x00f8:Off, Slow-sync                    |"
               "0x00f9:Off, Slow-sync, Red-eye reduction |"
               "0x00fa:Off, Trailing-curtain Sync        |"},
    {.Tag = 0x0002, .sName = "ExternalFlashMode",
     .sTrans = "0x0000:n/a - Off-Auto-Aperture       |"
               "0x003f:Off                           |"
               "0x0040:On, Auto                      |"
               "0x00bf:On, Flash Problem             |"
               "0x00c0:On, Manual                    |"
               "0x00c4:On, P-TTL Auto                |"
               "0x00c5:On, Contrast-control Sync     |"
               "0x00c6:On, High-speed Sync           |"
               "0x00cc:On, Wireless                  |"
               "0x00cd:On, Wireless, High-speed Sync |"
               "0x00f0:Not connected                 |"},
    {.Tag = 0x0003, .sName = "InternalFlashStrength"},
    {.Tag = 0x0004, .sName = "TTL_DA_AUp"},
    {.Tag = 0x0005, .sName = "TTL_DA_ADown"},
    {.Tag = 0x0006, .sName = "TTL_DA_BUp"},
    {.Tag = 0x0007, .sName = "TTL_DA_BDown"},
}, kUnknownRows<0x0008, 0x0017>, {
    {.Tag = 0x0018, .sName = "ExternalFlashGuideNumber"},
    {.Tag = 0x0019, .sName = "ExternalFlashExposureComp",
     .sTrans = "0:n/a               |"
               "144:n/a (Manual Mode) |"
               "164:-3.0              |"
               "167:-2.5              |"
               "168:-2.0              |"
               "171:-1.5              |"
               "172:-1.0              |"
               "175:-0.5              |"
               "176:0.0               |"
               "179:0.5               |"
               "180:1.0               |"},
    {.Tag = 0x001A, .sName = "ExternalFlashBounce", .sTrans = "0:n/a    |16:Direct |48:Bounce |"},
    {.Tag = 0x001B, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Pentax-3-0x0215.
constinit tTagRow Rows_Pentax_3_0x0215[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0215-Directory",
     .sKey = "Pentax-3-0x0215 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "PentaxModelID", .sTrans = kPentaxModelIdList},
    {.Tag = 0x0004, .sName = "ManufactureDate", .TransProc = TranslatePentaxManufactureDate},
    {.Tag = 0x0008, .sName = "ProductionCode", .ByteSize = 8},
    {.Tag = 0x0010, .sName = "InternalSerialNumber"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0216.
constinit tTagRow Rows_Pentax_3_0x0216[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0216-Directory",
     .sKey = "Pentax-3-0x0216 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000, .sName = "PowerSource",
     .sTrans = "m000f:0x0002:Body Battery          |"
               "m000f:0x0003:Grip Battery          |"
               "m000f:0x0004:External Power Supply |"
               "m00f0:0x0010:0x10 ?                |"
               "m00f0:0x0020:0x20 ?                |"
               "m00f0:0x0030:0x30 ?                |"
               "m00f0:0x0040:0x40 ?                |"
               "m00f0:0x0080:0x80 ?                |"
               "m00f0:0x00f0:0xf0 ?                |"},
    {.Tag = 0x0001, .sName = "BatteryState-1",
     .sModelList = "*ist|"
                   "K10D|"
                   "K20D|"
                   "K100D|"
                   "K110D|"
                   "K200D|"
                   "PENTAX Q|"
                   "PENTAX ZX D|"
                   "Samsung GX-1L|"
                   "Samsung GX-1S|"
                   "SAMSUNG GX10|"
                   "SAMSUNG GX20|",
     .sTrans = "m00f0:0x0010:Body Battery Empty or Missing  |"
               "m00f0:0x0020:Body Battery Almost Empty      |"
               "m00f0:0x0030:Body Battery Running Low       |"
               "m00f0:0x0040:Body Battery Full              |"
               "m000f:0x0001:Grip Battery Empty or Missing  |"
               "m000f:0x0002:Grip Battery Almost Empty      |"
               "m000f:0x0003:Grip Battery Running Low       |"
               "m000f:0x0004:Grip Battery Full              |"},
    {.Tag = 0x0001, .sName = "BatteryState-2", .sModelList = "K-5|K-7|K-r|K-x|645D|",
     .sTrans = "m00f0:0x0010:Body Battery Empty or Missing  |"
               "m00f0:0x0020:Body Battery Almost Empty      |"
               "m00f0:0x0030:Body Battery Running Low       |"
               "m00f0:0x0040:Body Battery Close to Full     |"
               "m00f0:0x0050:Body Battery Full              |"},
    {.Tag = 0x0001, .sName = "BatteryState-3"},
    {.Tag = 0x0002, .sName = "BatteryADBodyNoLoad1", .sModelList = "*ist|K10D|K20D|K100D|K110D|K200D|Samsung GX-1L|Samsung GX-1S|SAMSUNG GX10|SAMSUNG GX20|"},
    {.Tag = 0x0002, .sName = "BatteryADBodyNoLoad2", .sModelList = "K-5|K-7|K-r|K-x|645D|"},
    {.Tag = 0x0002, .sName = "BatteryADBodyNoLoad3"},
    {.Tag = 0x0003, .sName = "BatteryADBodyLoad1", .sModelList = "*ist|K10D|K20D|K100D|K110D|K200D|Samsung GX-1L|Samsung GX-1S|Samsung GX10|Samsung GX20|"},
    {.Tag = 0x0003, .sName = "BatteryADBodyLoad2", .sModelList = "K-5|K-7|K-r|K-x|645D|"},
    {.Tag = 0x0003, .sName = "BatteryADBodyLoad2"},
    {.Tag = 0x0004, .sName = "BatteryADGripNoLoad"},
    {.Tag = 0x0005, .sName = "BatteryADGripLoad"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x021f.
constinit tTagRow Rows_Pentax_3_0x021f[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x021f-Directory",
     .sKey = "Pentax-3-0x021f Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000, .sName = "AFPointsUnknown1", .ByteSize = 2, .TypeCode = ftShort,
     .sTrans2 = "m07ff:0x07ff:All              |"
                "m0777:0x0777:Central 9 points |"
                "b0:Upper-left       |"
                "b1:Top              |"
                "b2:Upper-right      |"
                "b3:Left             |"
                "b4:Mid-left         |"
                "b5:Center           |"
                "b6:Mid-right        |"
                "b7:Right            |"
                "b8:Lower-left       |"
                "b9:Bottom           |"
                "b10:Lower-right      |"
                "b12:? b12            |"
                "b13:? b13            |"
                "b14:? b14            |"
                "b15:? b15            |"},
    {.Tag = 0x0002, .sName = "AFPointsUnknown2", .ByteSize = 2, .TypeCode = ftShort,
     .sTrans = "b-:Auto             |"
               "b0:Upper-left       |"
               "b1:Top              |"
               "b2:Upper-right      |"
               "b3:Left             |"
               "b4:Mid-left         |"
               "b5:Center           |"
               "b6:Mid-right        |"
               "b7:Right            |"
               "b8:Lower-left       |"
               "b9:Bottom           |"
               "b10:Lower-right      |"
               "b12:? b12            |"
               "b13:? b13            |"
               "b14:? b14            |"
               "b15:? b15            |"},
    {.Tag = 0x0004, .sName = "AFPredictor", .TypeCode = ftSShort},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "AFIntegrationTime", .sFormat = "(%.0f*2)|#2.0f ms", .TransProc = TranslateFormula},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x0009, .sName = "Unknown"},
    {.Tag = 0x000A, .sName = "Unknown"},
    {.Tag = 0x000B, .sName = "AFPointsInFocus",
     .sTrans = "0:None                    |"
               "1:Lower-left, Bottom      |"
               "2:Bottom                  |"
               "3:Lower-right, Bottom     |"
               "4:Mid-left, Center        |"
               "5:Center (horizontal)     |"
               "6:Mid-right, Center       |"
               "7:Upper-left, Top         |"
               "8:Top                     |"
               "9:Upper-right, Top        |"
               "10:Right                  |"
               "11:Lower-left, Mid-left   |"
               "12:Upper-left, Mid-left   |"
               "13:Bottom, Center         |"
               "14:Top, Center            |"
               "15:Lower-right, Mid-right |"
               "16:Upper-right, Mid-right |"
               "17:Left                   |"
               "18:Mid-left               |"
               "19:Center (vertical)      |"
               "20:Mid-right              |"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0222.
constinit tTagRow Rows_Pentax_3_0x0222[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0222-Directory",
     .sKey = "Pentax-3-0x0222 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0001, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x0002, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0003, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x0004, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0005, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x0006, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0007, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x0008, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0009, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x000A, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x000B, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x000C, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x000D, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x000E, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x000F, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x0010, .sName = "WBShiftAB", .ByteSize = 2, .TypeCode = ftByte, .sFormat = "%s (AB, MG)"},
    {.Tag = 0x0011, .sName = "WBShiftMG", .TypeCode = ftSByte},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0224.
constinit tTagRow Rows_Pentax_3_0x0224[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0224-Directory",
     .sKey = "Pentax-3-0x0224 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "EVSteps", .sTrans = "0:1/2 EV Steps |1:1/3 EV Steps |"},
    {.Tag = 0x0001, .sName = "SensitivitySteps", .sTrans = "0:1 EV Steps  |1:As EV Steps |"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0226.
constinit auto Rows_Pentax_3_0x0226 = JoinRows({
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0226-Directory",
     .sKey = "Pentax-3-0x0226 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Unknown", .sTrans = "0x00f0:Otherwise|0x00f2:HDR      |0x00f3:HDR      |"},
    {.Tag = 0x0001, .sName = "CameraOrientation",
     .sTrans = "0x0010:Horizontal (normal)|"
               "0x0020:Rotate 180         |"
               "0x0030:Rotate 90 CW       |"
               "0x0040:Rotate 270 CW      |"
               "0x0050:Upwards            |"
               "0x0060:Downwards          |"},
    {.Tag = 0x0002, .sName = "Unknown", .sTrans = "0x007b:Otherwise|0x00d3:Live View|0x00db:HDR      |"},
}, kUnknownRows<0x0003, 0x0006>, {
    {.Tag = 0x0007, .sName = "Unknown", .sTrans = "0x0002:Live View|0x0006:Otherwise|"},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x0009, .sName = "Unknown"},
    {.Tag = 0x000A, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Pentax-3-0x0227.
constinit tTagRow Rows_Pentax_3_0x0227[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0227-Directory",
     .sKey = "Pentax-3-0x0227 Directory",
     .TypeCode = ftLong,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "FacePosition-1", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0004, .sName = "FacePosition-2", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0008, .sName = "FacePosition-3", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x000C, .sName = "FacePosition-4", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0010, .sName = "FacePosition-5", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0014, .sName = "FacePosition-6", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0018, .sName = "FacePosition-7", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x001C, .sName = "FacePosition-8", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0020, .sName = "FacePosition-9", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0024, .sName = "FacePosition-10", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0028, .sName = "FacePosition-11", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x002C, .sName = "FacePosition-12", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0030, .sName = "FacePosition-13", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0034, .sName = "FacePosition-14", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0038, .sName = "FacePosition-15", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x003C, .sName = "FacePosition-16", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0040, .sName = "FacePosition-17", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0044, .sName = "FacePosition-18", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0048, .sName = "FacePosition-19", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x004C, .sName = "FacePosition-20", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0050, .sName = "FacePosition-21", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0054, .sName = "FacePosition-22", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0058, .sName = "FacePosition-23", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x005C, .sName = "FacePosition-24", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0060, .sName = "FacePosition-25", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0064, .sName = "FacePosition-26", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0068, .sName = "FacePosition-27", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x006C, .sName = "FacePosition-28", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0070, .sName = "FacePosition-29", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0074, .sName = "FacePosition-30", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0078, .sName = "FacePosition-31", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x007C, .sName = "FacePosition-32", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0228.
constinit tTagRow Rows_Pentax_3_0x0228[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0228-Directory",
     .sKey = "Pentax-3-0x0228 Directory",
     .TypeCode = ftLong,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "FaceSize-1", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0004, .sName = "FaceSize-2", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0008, .sName = "FaceSize-3", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x000C, .sName = "FaceSize-4", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0010, .sName = "FaceSize-5", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0014, .sName = "FaceSize-6", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0018, .sName = "FaceSize-7", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x001C, .sName = "FaceSize-8", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0020, .sName = "FaceSize-9", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0024, .sName = "FaceSize-10", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0028, .sName = "FaceSize-11", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x002C, .sName = "FaceSize-12", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0030, .sName = "FaceSize-13", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0034, .sName = "FaceSize-14", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0038, .sName = "FaceSize-15", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x003C, .sName = "FaceSize-16", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0040, .sName = "FaceSize-17", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0044, .sName = "FaceSize-18", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0048, .sName = "FaceSize-19", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x004C, .sName = "FaceSize-20", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0050, .sName = "FaceSize-21", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0054, .sName = "FaceSize-22", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0058, .sName = "FaceSize-23", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x005C, .sName = "FaceSize-24", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0060, .sName = "FaceSize-25", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0064, .sName = "FaceSize-26", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0068, .sName = "FaceSize-27", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x006C, .sName = "FaceSize-28", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0070, .sName = "FaceSize-29", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0074, .sName = "FaceSize-30", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0078, .sName = "FaceSize-31", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x007C, .sName = "FaceSize-32", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x022a-i.
constinit tTagRow Rows_Pentax_3_0x022a_i[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x022a-Directory",
     .sKey = "Pentax-3-0x022a Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "SourceDirectoryIndex", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0002, .sName = "SourceFileIndex", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = 0x0005, .sName = "DigitalFilter-01", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x0016, .sName = "DigitalFilter-02", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x0027, .sName = "DigitalFilter-03", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x0038, .sName = "DigitalFilter-04", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x0049, .sName = "DigitalFilter-05", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x005A, .sName = "DigitalFilter-06", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x006B, .sName = "DigitalFilter-07", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x007C, .sName = "DigitalFilter-08", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x008D, .sName = "DigitalFilter-09", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x009E, .sName = "DigitalFilter-10", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x00AF, .sName = "DigitalFilter-11", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x00C0, .sName = "DigitalFilter-12", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x00D1, .sName = "DigitalFilter-13", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x00E2, .sName = "DigitalFilter-14", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x00F3, .sName = "DigitalFilter-15", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x0104, .sName = "DigitalFilter-16", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x0115, .sName = "DigitalFilter-17", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x0126, .sName = "DigitalFilter-18", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x0137, .sName = "DigitalFilter-19", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = 0x0148, .sName = "DigitalFilter-20", .ByteSize = 17, .SubDecodeProc = DecodePentaxDigitalFilterRecord},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x022a-d.
constinit tTagRow Rows_Pentax_3_0x022a_d[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x022a-Data-Directory",
     .sKey = "Pentax-3-0x022a Data Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "DigitalFilter", .ByteSize = 1,
     .sTrans = "0:Off                  |"
               "1:Base Parameter Adjust|"
               "2:Soft Focus           |"
               "3:High Contrast        |"
               "4:Color Filter         |"
               "5:Extract Color        |"
               "6:Monochrome           |"
               "7:Slim                 |"
               "9:Fisheye              |"
               "10:Toy Camera          |"
               "11:Retro               |"
               "12:Pastel              |"
               "13:Water Color         |"
               "14:HDR                 |"
               "16:Miniature           |"
               "17:Starburst           |"
               "18:Posterization       |"
               "19:Sketch Filter       |"
               "20:Shading             |"
               "21:Invert Color        |"
               "254:Custom Filter      |"},
    {.Tag = 0x0001, .sName = "DigitalFilterData-1", .ByteSize = 2, .TypeCode = ftSByte, .sTrans2 = kPentaxDigitalFilterDataList},
    {.Tag = 0x0003, .sName = "DigitalFilterData-3", .ByteSize = 2, .TypeCode = ftSByte, .sTrans2 = kPentaxDigitalFilterDataList},
    {.Tag = 0x0005, .sName = "DigitalFilterData-5", .ByteSize = 2, .TypeCode = ftSByte, .sTrans2 = kPentaxDigitalFilterDataList},
    {.Tag = 0x0007, .sName = "DigitalFilterData-7", .ByteSize = 2, .TypeCode = ftSByte, .sTrans2 = kPentaxDigitalFilterDataList},
    {.Tag = 0x0009, .sName = "DigitalFilterData-9", .ByteSize = 2, .TypeCode = ftSByte, .sTrans2 = kPentaxDigitalFilterDataList},
    {.Tag = 0x000B, .sName = "DigitalFilterData-11", .ByteSize = 2, .TypeCode = ftSByte, .sTrans2 = kPentaxDigitalFilterDataList},
    {.Tag = 0x000D, .sName = "DigitalFilterData-13", .ByteSize = 2, .TypeCode = ftSByte, .sTrans2 = kPentaxDigitalFilterDataList},
    {.Tag = 0x000F, .sName = "DigitalFilterData-15", .ByteSize = 2, .TypeCode = ftSByte, .sTrans2 = kPentaxDigitalFilterDataList},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x022b.
constinit tTagRow Rows_Pentax_3_0x022b[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x022b-Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "LevelOrientation", .ByteSize = 1,
     .sTrans = "0x0001:Horizontal (normal)     |"
               "0x0002:Rotate 180              |"
               "0x0003:Rotate 90 CW            |"
               "0x0004:Rotate 270 CW           |"
               "0x0005:Horizontal; Off Level   |"
               "0x000a:Rotate 180; Off Level   |"
               "0x000b:Rotate 90 CW; Off Level |"
               "0x000c:Rotate 270 CW; Off Level|"
               "0x000d:Upwards                 |"
               "0x000e:Downwards               |"
               "0x00c1:Horizontal (normal),     Horizon Correction|"},
    {.Tag = 0x0001, .sName = "RollAngle", .TypeCode = ftSByte},
    {.Tag = 0x0002, .sName = "PitchAngle", .TypeCode = ftSByte, .sFormat = "%s/2|#.1f", .TransProc = TranslateFormula},
    {.Tag = 0x0003, .sName = "Unknown", .TypeCode = ftSByte},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = 0x0005, .sName = "CompositionAdjustX"},
    {.Tag = 0x0006, .sName = "CompositionAdjustY"},
    {.Tag = 0x0007, .sName = "CompositionAdjustRotation"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x022c.
constinit tTagRow Rows_Pentax_3_0x022c[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x022c-Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Items", .ByteSize = 1},
    {.Tag = 0x0001, .sName = "Unknown", .ByteSize = 5, .TypeCode = ftSByte},
    {.Tag = 0x0006, .sName = "Unknown", .ByteSize = 5, .TypeCode = ftSByte},
    {.Tag = 0x000B, .sName = "Unknown", .ByteSize = 5},
    {.Tag = 0x0010, .sName = "Unknown", .ByteSize = 5},
    {.Tag = 0x0015, .sName = "Unknown", .ByteSize = 5},
    {.Tag = 0x001A, .sName = "Unknown", .ByteSize = 5},
    {.Tag = 0x001F, .sName = "Unknown", .ByteSize = 5},
    {.Tag = 0x0024, .sName = "Unknown", .ByteSize = 5},
    {.Tag = 0x0029, .sName = "Unknown", .ByteSize = 5},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x022d.
constinit tTagRow Rows_Pentax_3_0x022d[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x022d-Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Items", .ByteSize = 1},
    {.Tag = 0x0001, .sName = "Unknown", .ByteSize = 9, .TypeCode = ftSByte},
    {.Tag = 0x000A, .sName = "Unknown", .ByteSize = 9, .TypeCode = ftSByte},
    {.Tag = 0x0013, .sName = "Unknown", .ByteSize = 9},
    {.Tag = 0x001C, .sName = "Unknown", .ByteSize = 9},
    {.Tag = 0x0025, .sName = "Unknown", .ByteSize = 9},
    {.Tag = 0x002E, .sName = "Unknown", .ByteSize = 9},
    {.Tag = 0x0037, .sName = "Unknown", .ByteSize = 9},
    {.Tag = 0x0040, .sName = "Unknown", .ByteSize = 9},
    {.Tag = 0x0049, .sName = "Unknown", .ByteSize = 9},
    {.Tag = 0x0052, .sName = "Unknown", .ByteSize = 9},
    {.Tag = 0x005B, .sName = "Unknown", .ByteSize = 9},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0232 and Pentax-3-0x0233 hold the same 32 items of four bytes.
constexpr tTagRow kPentaxUnknownFourByteItems[] = {
    {.Tag = 0x0000, .sName = "Unknown-1", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0004, .sName = "Unknown-2", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0008, .sName = "Unknown-3", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x000C, .sName = "Unknown-4", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0010, .sName = "Unknown-5", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0014, .sName = "Unknown-6", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0018, .sName = "Unknown-7", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x001C, .sName = "Unknown-8", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0020, .sName = "Unknown-9", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0024, .sName = "Unknown-10", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0028, .sName = "Unknown-11", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x002C, .sName = "Unknown-12", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0030, .sName = "Unknown-13", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0034, .sName = "Unknown-14", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0038, .sName = "Unknown-15", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x003C, .sName = "Unknown-16", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0040, .sName = "Unknown-17", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0044, .sName = "Unknown-18", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0048, .sName = "Unknown-19", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x004C, .sName = "Unknown-20", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0050, .sName = "Unknown-21", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0054, .sName = "Unknown-22", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0058, .sName = "Unknown-23", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x005C, .sName = "Unknown-24", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0060, .sName = "Unknown-25", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0064, .sName = "Unknown-26", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0068, .sName = "Unknown-27", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x006C, .sName = "Unknown-28", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0070, .sName = "Unknown-29", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0074, .sName = "Unknown-30", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0078, .sName = "Unknown-31", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x007C, .sName = "Unknown-32", .ByteSize = 4, .TypeCode = ftSShort},
};

// Pentax-3-0x0232.
constinit auto Rows_Pentax_3_0x0232 = JoinRows({
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0232-Directory",
     .sKey = "Pentax-3-0x0232 Directory",
     .TypeCode = ftLong,
     .sFormat = "Directory %.0f entries"},
}, kPentaxUnknownFourByteItems, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Pentax-3-0x0233.
constinit auto Rows_Pentax_3_0x0233 = JoinRows({
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0233-Directory",
     .sKey = "Pentax-3-0x0233 Directory",
     .TypeCode = ftLong,
     .sFormat = "Directory %.0f entries"},
}, kPentaxUnknownFourByteItems, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Pentax-3-0x0239.
constinit tTagRow Rows_Pentax_3_0x0239[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0239_LensInfoQ-Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x000C, .sName = "LensModel", .ByteSize = 30, .TypeCode = ftAscii},
    {.Tag = 0x002A, .sName = "LensInfo", .ByteSize = 20, .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// Row tags are byte offsets: AFPointSelected2 takes two bytes at 0x0004, so the next row is
// 0x0006. Bytes 1, 2, 3, 0x0A, 0x10 and 0x11 go to the masked value routines, whose byte index has
// to equal the row's tag. Where a tag has two rows, the one with a model list stands before the
// general one. BracketShotNumber keeps the count in the low four bits and the shot less one in the
// high four, so 0x0035 is 4 of 5. RawAndJpgRecording adds up in a similar way: 41 is 32 (Better) +
// 8 (DNG) + 1 (JPEG).
constinit tTagTable TagTable_Pentax_3_0x0205 =
    MakeTagTable("Pentax-3-0x0205", Rows_Pentax_3_0x0205);
// Here the tags just number the fields of one byte, and BitMask says which bits belong to each.
// Listed values are the masked bits left in place, not shifted down, so the text for mask 0x20 is
// found under 0x0020 and not under 1. For example 0x61 splits into 0x01 (Hi Speed), 0x20 (1/3 EV
// steps), 0x40 (P Shift) and a clear 0x80 (Prohibited). Bits 0x1C belong to no row.
constinit tTagTable TagTable_Pentax_3_0x0205_0x0001 =
    MakeTagTable("Pentax-3-0x0205-0x0001", Rows_Pentax_3_0x0205_0x0001);
// The byte is cut into two halves, metering in the low four bits and flash options in the high
// four. Metering is listed by bit number and flash by the unshifted value, so 0x91 gives bit 0,
// Center-weighted average, and 0x90, Slow-sync with red-eye reduction. The metering list has no
// text for the case where none of its bits is set, unlike the similar list for byte 0x0010.
constinit tTagTable TagTable_Pentax_3_0x0205_0x0002 =
    MakeTagTable("Pentax-3-0x0205-0x0002", Rows_Pentax_3_0x0205_0x0002);
// FocusMode2 is a plain number in the low four bits, while AFPointMode is listed by bit. Bit
// numbers count from the lowest bit of the whole byte, which is why the high half uses b4 and b5
// rather than b0 and b1. The byte 0x12 therefore reads as AF-C (2) with Select (bit 4), and 0x01
// as AF-S with Auto, the text for no bit set.
constinit tTagTable TagTable_Pentax_3_0x0205_0x0003 =
    MakeTagTable("Pentax-3-0x0205-0x0003", Rows_Pentax_3_0x0205_0x0003);
// The white balance values are written in decimal but are still the unshifted high four bits,
// hence the steps of 16. The byte 0xC1 gives 0xC0 = 192, Set Color Temperature 1, and a low half
// of 1, multiple exposure On. The values 160, 176 and 240 can also occur under this mask and have
// no text in the list.
constinit tTagTable TagTable_Pentax_3_0x0205_0x000a =
    MakeTagTable("Pentax-3-0x0205-0x000a", Rows_Pentax_3_0x0205_0x000a);
// This holds the same two kinds of setting as the table for byte 0x0002, but each row is tied to a
// model list, the same one that the parent row for byte 0x0010 carries. Metering has a text for no
// bit set here, so a low half of zero is Multi-segment. The byte 0x82 reads as Slow-sync (0x80)
// and Spot (bit 1). When a model is added, the list in the parent table and both lists here have
// to agree.
constinit tTagTable TagTable_Pentax_3_0x0205_0x0010 =
    MakeTagTable("Pentax-3-0x0205-0x0010", Rows_Pentax_3_0x0205_0x0010);
// Four settings share the byte under the masks 0x80, 0x60, 0x4 and 0x2, which do not overlap; bits
// 0x18 and 0x01 are left without a row. Rotation needs two bits, so its four texts sit at 0x00,
// 0x20, 0x40 and 0x60. The byte 0xA4 splits into 0x80 (active), 0x20 (Rotate 180), 0x04 (ISO Auto)
// and a clear 0x02 (1 EV Steps).
constinit tTagTable TagTable_Pentax_3_0x0205_0x0011 =
    MakeTagTable("Pentax-3-0x0205-0x0011", Rows_Pentax_3_0x0205_0x0011);
// Most formulas here are powers of two with a bias: eight steps to a stop for times and ISO,
// sixteen for f-numbers because an f-number doubles over two stops. A time byte of 40 gives 24 *
// 2^-1 = 12 s, an aperture byte of 100 gives 2^2 = f/4, and an ISO byte of 48 gives 100 * 2^2 =
// 400. AEBXv and FlashExposureCompSet are typed as signed bytes, since 0xF8 has to count as -8
// (-1.00 for AEBXv) and not as 248. The rows for the PENTAX Q stand before the general rows of
// tags 0x0000 and 0x0002 and use other formulas.
constinit tTagTable TagTable_Pentax_3_0x0206 =
    MakeTagTable("Pentax-3-0x0206", Rows_Pentax_3_0x0206);
// The lens data block as found inside each of the four lens layouts. The rows run from 0x0000 to
// 0x0040, which is 65 bytes, the size of the block in layouts i2, i3 and i4; in layout i1 the
// block has 33 bytes and so ends at row 0x0020. Row 0x0000 is packed with bit fields and goes on
// to DecodePentaxLensBinaryInfo. The sixteen rows after it name single bytes, and the generated
// Unknown rows fill the rest.
constinit tTagTable TagTable_Pentax_3_0x0207_d =
    MakeTagTable("Pentax-3-0x0207-d", Rows_Pentax_3_0x0207_d);
// The shortest lens layout: two bytes of lens type, one unnamed byte, then the lens data block of
// 33 bytes from offset 3, which makes 36 bytes in all. The lens type is looked up in the lens list
// straight from its two bytes, whereas the other three layouts need TranslatePentaxLensType for
// it.
constinit tTagTable TagTable_Pentax_3_0x0207_i1 =
    MakeTagTable("Pentax-3-0x0207-i1", Rows_Pentax_3_0x0207_i1);
// The lens type takes four bytes from offset 0 and the lens data block of 65 bytes follows at
// once, so the layout covers 4 + 65 = 69 bytes. The lens list stands in sTransDoc and not in
// sTrans2, because the text is produced by TranslatePentaxLensType and not by a direct look-up of
// the row's value.
constinit tTagTable TagTable_Pentax_3_0x0207_i2 =
    MakeTagTable("Pentax-3-0x0207-i2", Rows_Pentax_3_0x0207_i2);
// The lens type starts at offset 1, not 0, and the lens data block at 0x000D, so the layout ends
// at 13 + 65 = 78 bytes. No row covers byte 0 or bytes 5 to 12. The sole difference from layout i4
// in the rows that hold data is the start of the block, which lies one byte later here; using the
// wrong one of the two would move every lens code by one byte.
constinit tTagTable TagTable_Pentax_3_0x0207_i3 =
    MakeTagTable("Pentax-3-0x0207-i3", Rows_Pentax_3_0x0207_i3);
// Like layout i3, but the lens data block begins at 0x000C, so the layout ends at 12 + 65 = 77
// bytes. This table serves two cases in DecodePentaxLensInfoRecord: the recognised layout i4, and
// the fallback for models or filler bytes that match nothing, which is listed under the sub-name
// 0x0207-i5. A change made here for one case therefore changes the other too.
constinit tTagTable TagTable_Pentax_3_0x0207_i4 =
    MakeTagTable("Pentax-3-0x0207-i4", Rows_Pentax_3_0x0207_i4);
// The bit fields of the first byte of the lens data block. AutoAperture is inverted: a set bit 0
// means Off. MinAperture does not rise with its code, since 0x0006 is 16 while 0x0000 is 22.
// LensFStops works on the unshifted bits, so its formula divides by 16 itself. The byte 0x52 gives
// On, 32 and 5 + (7 - 80/16) / 2 = 6.0; over the whole mask the result runs from 8.5 for 0x00 down
// to 5.0 for 0x70.
constinit tTagTable TagTable_Pentax_3_0x0207_0x0000 =
    MakeTagTable("Pentax-3-0x0207-0x0000", Rows_Pentax_3_0x0207_0x0000);
// One row per byte from 0x0000 to 0x001B, with the generated Unknown rows filling the stretch
// between the named rows 0x0007 and 0x0018. In InternalFlashMode most codes pair up by their low
// four bits: 0x00c9 is On and 0x00f9 is Off, both Slow-sync with red-eye reduction.
// ExternalFlashExposureComp is centred on 176 with four units to a whole stop, so 172 is -1.0 and
// 180 is 1.0, while the half stops sit at 175 and 179. Both 0 and 144 stand for no value.
constinit tTagTable TagTable_Pentax_3_0x0208 =
    MakeTagTable("Pentax-3-0x0208", Rows_Pentax_3_0x0208);
// The tags are byte offsets that advance by four, apart from ProductionCode, which is eight bytes
// wide and so pushes the next row from 0x0008 to 0x0010. The model number is translated by a list
// and the date by TranslatePentaxManufactureDate, since a date cannot be listed value by value.
constinit tTagTable TagTable_Pentax_3_0x0215 =
    MakeTagTable("Pentax-3-0x0215", Rows_Pentax_3_0x0215);
// The first bytes hold two settings each, and list entries such as m00f0:0x0040 give the mask
// first and then the value expected under it. A BatteryState-1 byte of 0x43 is thus Body Battery
// Full (0x40) and Grip Battery Running Low (0x03). The meaning depends on the model: in the
// BatteryState-2 list 0x0040 is Close to Full and Full has moved to 0x0050. For that reason tags
// 0x0001 to 0x0003 have three rows each, the one without a model list last.
constinit tTagTable TagTable_Pentax_3_0x0216 =
    MakeTagTable("Pentax-3-0x0216", Rows_Pentax_3_0x0216);
// The first two rows are two-byte bit sets with one bit per focus point, while AFPointsInFocus is
// a plain code in which one number can stand for two points, such as 4 for Mid-left and Center.
// Two entries in the first list name whole groups: 0x07ff is all eleven bits, and 0x0777 is the
// nine that remain once bit 3 (Left) and bit 7 (Right) are left out. AFPredictor is a signed
// short, which fits the step from 0x0004 to 0x0006. AFIntegrationTime is stored in units of 2 ms,
// so 25 is shown as 50 ms.
constinit tTagTable TagTable_Pentax_3_0x021f =
    MakeTagTable("Pentax-3-0x021f", Rows_Pentax_3_0x021f);
// Row 0x0010 is two bytes wide, and its format labels the pair it prints, amber-blue first and
// magenta-green second.
constinit tTagTable TagTable_Pentax_3_0x0222 =
    MakeTagTable("Pentax-3-0x0222", Rows_Pentax_3_0x0222);
// These are the same two settings that tag 0x0205 packs as single bits, under the masks 0x20 of
// byte 1 and 0x2 of byte 0x11. Here each has a value of its own, so the choices are 0 and 1 and
// not 0x0020 or 0x0002; the lists of the two places cannot be shared.
constinit tTagTable TagTable_Pentax_3_0x0224 =
    MakeTagTable("Pentax-3-0x0224", Rows_Pentax_3_0x0224);
// Orientation is coded in steps of 0x10, so 0x0030 is Rotate 90 CW, and it has two texts for a
// camera pointing up or down that Rotation under tag 0x0205 lacks. The lists on the Unknown rows
// name a few whole-byte values and leave the others without a text. The generated rows 0x0003 to
// 0x0006 close the gap up to the named row 0x0007.
constinit tTagTable TagTable_Pentax_3_0x0226 =
    MakeTagTable("Pentax-3-0x0226", Rows_Pentax_3_0x0226);
// Thirty-two slots of four bytes, each read as two signed shorts. Slot n starts at (n - 1) * 4:
// FacePosition-5 lies at 16 = 0x0010 and FacePosition-32 at 124 = 0x007C, so the table covers 128
// bytes. The directory row is typed as a long, which has the width of one slot and not of one
// short.
constinit tTagTable TagTable_Pentax_3_0x0227 =
    MakeTagTable("Pentax-3-0x0227", Rows_Pentax_3_0x0227);
// Laid out on the same grid as the table of 0x0227, so that FaceSize-n and FacePosition-n have the
// same offset in their two records. FaceSize-9 starts at 8 * 4 = 32 = 0x0020, as FacePosition-9
// does. If the slot width changes in one table, the numbering of the two no longer lines up.
constinit tTagTable TagTable_Pentax_3_0x0228 =
    MakeTagTable("Pentax-3-0x0228", Rows_Pentax_3_0x0228);
// Five bytes of header, two shorts and one unnamed byte, are followed by twenty filter blocks of
// 17 bytes. Block n starts at 5 + 17 * (n - 1): DigitalFilter-03 at 39 = 0x0027 and
// DigitalFilter-20 at 328 = 0x0148, which makes 345 bytes in all. Each block is handed to
// DecodePentaxDigitalFilterRecord, whose test for an empty block also counts on a length of 17.
constinit tTagTable TagTable_Pentax_3_0x022a_i =
    MakeTagTable("Pentax-3-0x022a-i", Rows_Pentax_3_0x022a_i);
// One filter block: a byte naming the filter and eight pairs of signed bytes, 1 + 8 * 2 = 17
// bytes, the ByteSize of each block row in the table above. The number in a row's name is its
// offset in decimal, so DigitalFilterData-11 is at 0x000B. The eight pairs share one list, so a
// text added to it applies whichever pair holds it.
constinit tTagTable TagTable_Pentax_3_0x022a_d =
    MakeTagTable("Pentax-3-0x022a-d", Rows_Pentax_3_0x022a_d);
// Most off-level codes are the level ones plus 8: Rotate 90 CW is 0x0003 level and 0x000b off
// level. The horizontal position breaks the pattern with 0x0001 and 0x0005. The angles are signed
// bytes, because a tilt goes both ways, and PitchAngle is in half degrees: 0xFB is -5 and is shown
// as -2.5. RollAngle is listed as the plain number without a formula.
constinit tTagTable TagTable_Pentax_3_0x022b =
    MakeTagTable("Pentax-3-0x022b", Rows_Pentax_3_0x022b);
// One byte and then nine groups of five, at 1, 6, 0x000B and so on up to 0x0029, so the table ends
// at 1 + 9 * 5 = 46 bytes. The first two groups are typed as signed bytes and the other seven take
// the type the record is read with. Group k starts at 1 + 5 * (k - 1), which is a quick check when
// a row is added.
constinit tTagTable TagTable_Pentax_3_0x022c =
    MakeTagTable("Pentax-3-0x022c", Rows_Pentax_3_0x022c);
// Built like the table of 0x022c but with eleven groups of nine bytes. Group k starts at 1 + 9 *
// (k - 1), for example the fourth at 28 = 0x001C and the last at 91 = 0x005B, which gives 100
// bytes in all. Here too the first two groups are signed and the rest are left untyped.
constinit tTagTable TagTable_Pentax_3_0x022d =
    MakeTagTable("Pentax-3-0x022d", Rows_Pentax_3_0x022d);
// The rows are joined at compile time from a directory row of its own, the 32 shared four-byte
// items and an end row. Each item holds two signed shorts, so the table covers 32 * 4 = 128 bytes,
// the same grid as the face tables. An edit to a shared item shows up in the table of 0x0233 as
// well; an item that belongs to one tag alone has to leave the shared array.
constinit tTagTable TagTable_Pentax_3_0x0232 =
    MakeTagTable("Pentax-3-0x0232", Rows_Pentax_3_0x0232);
// Takes the same shared items as the table of 0x0232 and differs in its names and in its directory
// row. The end row is added after the shared items here and not kept among them, so that the
// shared array stays a plain middle part that can be joined between other rows.
constinit tTagTable TagTable_Pentax_3_0x0233 =
    MakeTagTable("Pentax-3-0x0233", Rows_Pentax_3_0x0233);
// A sparse layout: one byte at 0, no rows for 1 to 0x000B, then two text fields. LensModel takes
// 30 bytes from 0x000C, which leads exactly to LensInfo at 0x002A, and that field's 20 bytes end
// at offset 62. Both rows name the ASCII type themselves, because a record of undefined type would
// otherwise be read as the numbers of its bytes.
constinit tTagTable TagTable_Pentax_3_0x0239 =
    MakeTagTable("Pentax-3-0x0239", Rows_Pentax_3_0x0239);

namespace {

// Tells whether a text equals one entry of a list as a whole, letter case and spaces included.
// That is why the callers spell out both Samsung GX-1L and GX-1L, and why PENTAX K100D does not
// also cover PENTAX K100D Super. An empty list matches nothing.
bool IsOneOf(std::string_view aText, std::initializer_list<std::string_view> aList) {
  // The views compare by content, not by address, so a std::string model can be checked against
  // literals without building strings. The end iterator means that no entry was equal.
  return std::find(aList.begin(), aList.end(), aText) != aList.end();
}

// Bytes aFrom and aFrom + 1 of the record are FF FF or 00 00; a record too
// short for them does not match.
bool PairIsBlank(std::string_view aRaw, size_t aFrom) {
  // The length is checked before either byte is read. With aFrom = 30 the record needs at least 32
  // bytes; at 31 the answer is false, and the caller goes on to its next layout or its fallback.
  if (aRaw.size() < aFrom + 2) return false;
  // Both bytes are kept as char, the same type as the constants they are compared with. A
  // comparison with the integer 0xFF would fail where char is signed, since the byte FF is then
  // -1.
  const char a = aRaw[aFrom], b = aRaw[aFrom + 1];
  // Both bytes have to be the same filler, so a mixed pair such as 00 FF does not count as blank,
  // nor does a repeated ordinary byte such as 20 20.
  return a == b && (a == '\x00' || a == '\xFF');
}

// The bit fields of the one byte aCall holds, byte aByteIndex of its record.
void DecodeBitFields(const tSubRecordCall& aCall, const tTagTable& aTable, int32_t aParentTag,
                     const char* aSubName, int32_t aByteIndex, std::string& aResult) {
  // Clears whatever the caller's string held, so that the early return below yields an empty text
  // and not the result of an earlier row.
  aResult.clear();
  // The label and the byte order are taken from the image information, so nothing can be decoded
  // without it.
  if (aCall.Ctx.Info == nullptr) return;
  // A reference and not a copy: the decoder is given the caller's own image information to work
  // on.
  tImageInfo& info = *aCall.Ctx.Info;
  // The walker hands the byte's own position; the decoder adds the byte's index.
  const int64_t recordPos = int64_t{aCall.Pos} - aByteIndex;
  // The record start and the byte index are passed separately so that the decoder can give the
  // true position of the byte. For byte 0x0A of a record at 500 the call holds Pos 510; 510 - 10
  // gives BaseOffset 500, and the decoder's ByteIndex of 10 leads back to 510. Asking
  // PentaxItemType with ftUnknown applies the usual rule that an entry of undefined type is read
  // as bytes, which the masks in the tables need in order to work on a number.
  aResult = DecodeByteBitFields(info, {.Label = info.sMakernoteType,
                                       .Data = aCall.Raw,
                                       .ParentTag = aParentTag,
                                       .TagText = aSubName,
                                       .Table = &aTable,
                                       .SectionCode = scMakernote,
                                       .BaseOffset = recordPos,
                                       .HeaderLength = 0,
                                       .ItemType = PentaxItemType(ftUnknown, aCall.TypeCode),
                                       .BigEndian = info.BigEndian != 0,
                                       .ItemKeys = false,
                                       .ByteIndex = aByteIndex});
}

}  // namespace

// Decodes the lens record of tag 0x0207, whose layout is not stated in the record itself. The
// model name narrows the choice, and for models found with more than one layout a pair of filler
// bytes at a known offset settles it. The chosen table and sub-name then go to DecodePentaxRecord.
// The tests run from top to bottom and the first match wins, so their order is part of the rule.
void DecodePentaxLensInfoRecord(const tSubRecordCall& aCall, std::string& aResult) {
  // Leaves an empty text, not an old one, for the early return on the next line.
  aResult.clear();
  // The model name comes from the image information, and without it no layout can be chosen.
  if (aCall.Ctx.Info == nullptr) return;
  // The model has to be known before this record is decoded; an empty or unlisted name matches
  // none of the tests below and ends in the fallback.
  const std::string& model = aCall.Ctx.Info->sModel;
  // A view on the call's bytes for the filler tests. The decoder is later given the call itself,
  // so nothing is copied or altered here.
  const std::string_view raw = aCall.Raw;
  // The fallback, set first so that the chain below needs no final else. It reads the record with
  // the table of layout i4 but lists it as 0x0207-i5, so the output shows that the layout was
  // assumed and not recognised. A PENTAX K-5 without blank bytes at 30 and 31 ends here, as does a
  // model in none of the lists.
  tPentaxRecord record{.Table = &TagTable_Pentax_3_0x0207_i4, .SubName = "0x0207-i5"};
  // Several models appear in two tests, so order matters. A PENTAX K100D with bytes 20 to 22 all
  // zero passes the test at 20 and gets layout i1, although the test at 21 would pass too; with
  // bytes 21 and 22 alone blank it gets i2. A PENTAX K-r is tried at 21 for i2 before it is tried
  // at 30 for i4. The *ist, GX-1, GX10 and GX20 models are decided by name alone. Models that
  // share the blank pair at 30 are parted by name, the 645D to i3 and the others to i4.
  if (IsOneOf(model, {"PENTAX *ist D", "PENTAX *ist DL", "PENTAX *ist DL2", "PENTAX *ist DS",
                      "PENTAX *ist DS2"}) ||
      (IsOneOf(model, {"PENTAX K100D", "PENTAX K110D"}) && PairIsBlank(raw, 20)) ||
      IsOneOf(model, {"PENTAX ZX D", "GX-1L", "GX-1S", "Samsung GX-1L", "Samsung GX-1S"}))
    record = {.Table = &TagTable_Pentax_3_0x0207_i1, .SubName = "0x0207-i1"};
  else if ((IsOneOf(model, {"PENTAX K-7", "PENTAX K-r", "PENTAX K-m", "PENTAX K-x", "PENTAX K10D",
                            "PENTAX K20D", "PENTAX K100D", "PENTAX K100D Super", "PENTAX K110D",
                            "PENTAX K200D", "PENTAX K2000"}) &&
            PairIsBlank(raw, 21)) ||
           IsOneOf(model, {"SAMSUNG GX10", "SAMSUNG GX20"}))
    record = {.Table = &TagTable_Pentax_3_0x0207_i2, .SubName = "0x0207-i2"};
  else if (model == "PENTAX 645D" && PairIsBlank(raw, 30))
    record = {.Table = &TagTable_Pentax_3_0x0207_i3, .SubName = "0x0207-i3"};
  else if (IsOneOf(model, {"PENTAX K-5", "PENTAX K-r"}) && PairIsBlank(raw, 30))
    record = {.Table = &TagTable_Pentax_3_0x0207_i4, .SubName = "0x0207-i4"};
  // The lens record is a record of bytes whatever type its entry names: the
  // lens type routine needs the numbers, not the stored bytes of an undefined
  // entry.
  record.ParentTag = 0x0207;
  // This and the parent tag are set after the chain because each branch assigns a whole new
  // tPentaxRecord, which puts every field it does not name back to its default. Set before the
  // chain, they would survive in the fallback case alone.
  record.ItemType = ftByte;
  // From here the rows of the chosen table take over; the Lensdata row of each layout leads on to
  // DecodePentaxLensDataRecord.
  DecodePentaxRecord(record, aCall, aResult);
}

// Decodes the lens data block inside a lens record. It is named by the Lensdata row of all four
// layouts, which begins at offset 3, 4, 13 or 12, so the bytes in aCall are the block alone and
// the table's offsets count from its start. That lets one table serve every layout.
void DecodePentaxLensDataRecord(const tSubRecordCall& aCall, std::string& aResult) {
  // The item type is left at its default, so the type of the calling row decides, with undefined
  // read as bytes. The parent tag is given outright, because the entry at hand is a row of a lens
  // layout and its own tag would be an offset such as 0x0003 and not 0x0207.
  DecodePentaxRecord({.Table = &TagTable_Pentax_3_0x0207_d, .ParentTag = 0x0207, .SubName = "0x0207-d"},
                     aCall, aResult);
}

// Decodes one of the twenty filter blocks of tag 0x022a, or reports it as unused. The test
// compares the value as already turned into text, so it depends on 17 numbers parted by a comma
// and a space. If the block size in the table of 0x022a or that way of writing lists changes, the
// text below has to follow, or empty blocks would be decoded row by row.
void DecodePentaxDigitalFilterRecord(const tSubRecordCall& aCall, std::string& aResult) {
  // Seventeen zero bytes: no filter in this block.
  if (aCall.Value == "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0") {
    // Stands as the whole text for the block, so an image with two filters does not list eighteen
    // further blocks of zeros.
    aResult = "n/a";
    // Leaves before the table is used, so an empty block adds no rows of its own.
    return;
  }
  // A block that starts with 0 but has some other byte set does reach the table and is listed with
  // the filter Off and its data pairs. The parent tag is given for the same reason as in the lens
  // data block: the entry's own tag is the block's offset, such as 0x0016, and not 0x022a.
  DecodePentaxRecord({.Table = &TagTable_Pentax_3_0x022a_d, .ParentTag = 0x022a, .SubName = "0x022a-d"},
                     aCall, aResult);
}

// This and the five routines after it serve the rows of the 0x0205 table that pack several
// settings into one byte. Each binds a bit field table to the index of its byte, because a
// SubDecodeProc receives the call and the result string and has no other way to learn which byte
// it is for.
void DecodePentaxMaskedValue0205_01(const tSubRecordCall& aCall, std::string& aResult) {
  // The index 1 is the tag of the row that names this routine. It is subtracted from the byte's
  // position to find the start of the record, so a wrong index would misplace the fields without
  // changing their values.
  DecodeBitFields(aCall, TagTable_Pentax_3_0x0205_0x0001, 0x0205, "0x0205", 1, aResult);
}
// Metering and flash options of byte 2, read through a table that splits the byte into halves.
void DecodePentaxMaskedValue0205_02(const tSubRecordCall& aCall, std::string& aResult) {
  // The sub-name is that of the whole record, not of the byte, so the fields of all six packed
  // bytes are listed under 0x0205 beside the record's plain rows.
  DecodeBitFields(aCall, TagTable_Pentax_3_0x0205_0x0002, 0x0205, "0x0205", 2, aResult);
}
// Focus mode and focus point mode of byte 3; both fields come from the one byte the call holds.
void DecodePentaxMaskedValue0205_03(const tSubRecordCall& aCall, std::string& aResult) {
  // For a record that starts at 200 the call's position is 203, and taking off the index 3 gives
  // back 200 as the base.
  DecodeBitFields(aCall, TagTable_Pentax_3_0x0205_0x0003, 0x0205, "0x0205", 3, aResult);
}
// White balance and multiple exposure of byte 0x0a.
void DecodePentaxMaskedValue0205_0a(const tSubRecordCall& aCall, std::string& aResult) {
  // The index is written in decimal, 10 for the row tag 0x000A; the suffix of the routine's name
  // is hexadecimal, so the two are easily mixed up.
  DecodeBitFields(aCall, TagTable_Pentax_3_0x0205_0x000a, 0x0205, "0x0205", 10, aResult);
}
// Flash options and metering of byte 0x10. The parent row carries a model list, and the general
// row for the same tag names no routine, so other models do not come here through that table.
void DecodePentaxMaskedValue0205_10(const tSubRecordCall& aCall, std::string& aResult) {
  // Index 16 is the row tag 0x0010 in decimal; passing 10 would place the fields six bytes too far
  // on.
  DecodeBitFields(aCall, TagTable_Pentax_3_0x0205_0x0010, 0x0205, "0x0205", 16, aResult);
}
// Shake reduction state, rotation, ISO setting and sensitivity steps of byte 0x11, again named by
// a row with a model list.
void DecodePentaxMaskedValue0205_11(const tSubRecordCall& aCall, std::string& aResult) {
  // Index 17 is the row tag 0x0011 in decimal, the highest index among the packed bytes of this
  // record.
  DecodeBitFields(aCall, TagTable_Pentax_3_0x0205_0x0011, 0x0205, "0x0205", 17, aResult);
}
// The last step of the lens chain: row 0x0000 of the lens data table hands its byte here, and the
// aperture and focal step fields are taken out of it.
void DecodePentaxLensBinaryInfo(const tSubRecordCall& aCall, std::string& aResult) {
  // The index is 0 because the byte opens the lens data block, so its own position already is the
  // base. That base is the start of the block and not of the whole 0x0207 record, which begins
  // some bytes earlier, 4 in layout i2. The sub-name is the one DecodePentaxLensDataRecord uses,
  // so the bit fields are listed with the rest of the block.
  DecodeBitFields(aCall, TagTable_Pentax_3_0x0207_0x0000, 0x0207, "0x0207-d", 0, aResult);
}
