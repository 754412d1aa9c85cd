/*
 * Describes the Ricoh makernotes as static row data: one main table, two tables for records nested
 * in it, and two that name no tags. Decoding starts at the Ricoh-3 rows; tag 0x1001 leads through
 * DecodeRicohFotoInfo to a table keyed by byte offset, and tag 0x2001 leads through
 * DecodeRicohCameraInfoIfd to a table keyed by IFD tag. The two nested tables therefore read their
 * Tag member differently, which matters when rows are added. The row arrays are private, and the
 * tables at the end make them available to those decoders.
 */
#include "makers/mRicoh.h"

#include "core/e_tag_blocks.h"
#include "reader/e_valprocs.h"
#include "segments/PrintIM.h"

namespace {

// Tags 0x0005 and 0x2001 appear twice: first a row limited by sModelList, then a general one. Keep
// that order, since a search that stops at the first fit would otherwise never reach the limited
// row. The RDC-7S row for 0x2001 has no SubDecodeProc, so it starts no IFD decoding, while the
// general row does. In sModelList and sTrans the bar separates entries, and the blanks in sTrans
// pad the texts to one width. Designated initializers must follow the member order of tTagRow, so
// a new member can't be added at just any place in a row.
constinit tTagRow Rows_Ricoh_3[] = {
    {.Tag = TagHeader, .sName = "Ricoh-3-Header/Offset", .sKey = "Ricoh-3 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Ricoh-3-Directory",
     .sKey = "Ricoh-3 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0001, .sName = "MakernoteDataType", .TypeCode = ftAscii},
    {.Tag = 0x0002, .sName = "Version", .TypeCode = ftAscii},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Unknown", .TypeCode = ftAscii},
    {.Tag = 0x0005,
     .sName = "Unknown",
     .sModelList = "CX|GR DIGITAL 3|GR DIGITAL 4|GXR|PX|PX|RICOH GX200|RICOH R10|",
     .TypeCode = ftAscii},
    {.Tag = 0x0005, .sName = "Unknown"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0e00, .sName = "PrintImageMatchingInfo", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = 0x1001, .sName = "RicohFotoInfo ", .SubDecodeProc = DecodeRicohFotoInfo},
    {.Tag = 0x1002, .sName = "Unknown"},
    {.Tag = 0x1003, .sName = "Sharpness", .sTrans = "0:Sharp   |1:Standard|2:Soft    |"},
    {.Tag = 0x1004, .sName = "Unknown"},
    {.Tag = 0x1005, .sName = "Unknown"},
    {.Tag = 0x2001, .sName = "RicohCameraInfo-1", .sModelList = "RDC-7S"},
    {.Tag = 0x2001, .sName = "RicohCameraInfo-2", .SubDecodeProc = DecodeRicohCameraInfoIfd},
    {.Tag = 0xf010, .sName = "Unknown"},
    {.Tag = 0xf020, .sName = "Unknown"},
    {.Tag = 0xf030, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit auto Rows_Ricoh_3_0x1001 = JoinRows({
    {.Tag = TagDirectory,
     .sName = "Ricoh-3-0x1001-Directory",
     .sKey = "Ricoh-3-0x1001 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "ImageWidth", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0002, .sName = "ImageHeight", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0004,
     .sName = "CompressedBitsPerPixel",
     .ByteSize = 2,
     .TypeCode = ftShort,
     .sFormat = "%2.0f/100"},
    {.Tag = 0x0006,
     .sName = "Date",
     .ByteSize = 4,
     .TypeCode = ftByte,
     .TransProc = TranslateHexDate},
    {.Tag = 0x000a,
     .sName = "Time",
     .ByteSize = 3,
     .TypeCode = ftByte,
     .TransProc = TranslateHexTime},
    {.Tag = 0x000d,
     .sName = "ExposureTime",
     .ByteSize = 4,
     .TypeCode = ftURatio32,
     .sFormat = "%s|expotimeround |",
     .TransProc = TranslateFormula},
    {.Tag = 0x0011, .sName = "FNumber", .ByteSize = 4, .TypeCode = ftURatio32, .sFormat = "F%2.1f"},
    {.Tag = 0x0015, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0016, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0017, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0018, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0019, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x001b, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x001c, .sName = "ThumbnailOffset", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x001e, .sName = "ThumbnailSize", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0020,
     .sName = "Flash",
     .ByteSize = 1,
     .TypeCode = ftByte,
     .sTrans = "0:Off |1:Auto|2:On  |"},
    {.Tag = 0x0021, .sName = "Macro", .ByteSize = 1, .TypeCode = ftByte, .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0022,
     .sName = "Sharpness",
     .ByteSize = 1,
     .TypeCode = ftByte,
     .sTrans = "0:Sharp   |1:Standard|2:Soft    |"},
    {.Tag = 0x0023, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftByte},
    {.Tag = 0x0024, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0025,
     .sName = "ExposureCompensation",
     .ByteSize = 1,
     .sTrans = "1:-2.0 EV           |"
               "3:-1.7 EV           |"
               "5:-1.3 EV           |"
               "7:-1.0 EV           |"
               "9:-0.7 EV           |"
               "10:??? -0.5 EV       |"
               "11:-0.3 EV           |"
               "13:+0.0 EV           |"
               "15:+0.3 EV           |"
               "16:??? +0.5 EV       |"
               "17:+0.7 EV           |"
               "19:+1.0 EV           |"
               "21:+1.3 EV           |"
               "22:??? +1.5 EV      |"
               "23:+1.7 EV           |"
               "25:+2.0 EV           |"},
    {.Tag = 0x0026,
     .sName = "WhiteBalance",
     .ByteSize = 1,
     .sTrans = "0:Auto              |1:Daylight          |2:Cloudy            |3:Tungsten          |4:Fluorescent       |5:Manual            |7:Detail            |9:Multi-pattern Auto|"},
    {.Tag = 0x0027,
     .sName = "ISO_Sensitivity",
     .ByteSize = 1,
     .sTrans = "0:Auto    |1:64      |2:100     |4:200     |6:400     |7:800     |8:1600    |9:Auto    |10:3200   |11:100 (Low)|"},
    {.Tag = 0x0028,
     .sName = "ImageSetting",
     .ByteSize = 1,
     .TypeCode = ftByte,
     .sTrans = "0:High                  |"
               "1:Normal                |"
               "2:Low                   |"
               "3:B&W                   |"
               "4:Color Dense Designated|"
               "6:B&W Toning Effect     |"
               "9:Vivid                 |"
               "10:Natural              |"
               "11:Hi-Contrast B&W      |"
               "12:Cross Process        |"
               "13:Positive Film        |"
               "14:Bleach Bypass        |"},
    {.Tag = 0x0029, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x002a, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x002b, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x002c, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x002d, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x002e, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x002f, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0030, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0031, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0032, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0033, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0034, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0035, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0036, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0037, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0038, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0039, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x003a, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x003b, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x003c, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x003d, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x003e, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x003f, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0040, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0041, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0042, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0043, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0044, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0045, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0046, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0047, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0048, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x0049, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x004a, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x004b, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x004c, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x004d, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x004e, .sName = "Unknown", .ByteSize = 1},
    {.Tag = 0x004f, .sName = "Unknown", .ByteSize = 1},
}, kUnknownRows<0x0050, 0x005f>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Here Tag is a real IFD tag, not an offset, so neighbouring numbers say nothing about size:
// 0x0000 is 4 bytes wide and the next row is still 0x0001. The generated runs are split so that
// they leave out tags with rows of their own; 0x001b and 0x0022 fall between runs and have no row
// at all. When a tag becomes known, cut it out of its run and add an explicit row in its place, or
// it will be listed twice. Date1 and Date2 carry no type and no translation, unlike Date and Time
// in the 0x1001 rows.
constinit auto Rows_Ricoh_3_0x2001 = JoinRows({
    {.Tag = TagDirectory,
     .sName = "Ricoh-3-0x2001-Directory",
     .sKey = "Ricoh-3-0x2001 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftByte},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0002, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Date1"},
    {.Tag = 0x0005, .sName = "Date2"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "Unknown"},
    {.Tag = 0x0008, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0009, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x000a, .sName = "Unknown"},
    {.Tag = 0x000b, .sName = "Unknown"},
    {.Tag = 0x000c, .sName = "Unknown"},
    {.Tag = 0x000d, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x000e, .sName = "Unknown"},
    {.Tag = 0x000f, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0010, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x0011, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x0012, .sName = "Unknown"},
    {.Tag = 0x0013, .sName = "Unknown"},
    {.Tag = 0x0014, .sName = "Unknown"},
    {.Tag = 0x0015, .sName = "Unknown", .TypeCode = ftSShort},
}, kUnknownRows<0x0016, 0x001a>,
    kUnknownRows<0x001c, 0x0021>,
    kUnknownRows<0x0023, 0x0028>, {
    {.Tag = 0x0029, .sName = "FirmwareInfo", .TypeCode = ftAscii},
    {.Tag = 0x002a, .sName = "NoiseReduction", .sTrans = "0:Off   |1:Weak  |2:Strong|3:Max   |"},
    {.Tag = 0x002b, .sName = "Unknown"},
    {.Tag = 0x002c, .sName = "SerialInfo", .TypeCode = ftAscii},
}, kUnknownRows<0x002d, 0x0034>, {
    {.Tag = 0x0035, .sName = "Unknown", .TypeCode = ftAscii},
    {.Tag = 0x0036, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Header, directory and end rows only: no tag of this layout is named, so there is nothing here to
// translate or decode further.
constinit tTagRow Rows_Ricoh_10[] = {
    {.Tag = TagHeader, .sName = "Ricoh-10-Header/Offset", .sKey = "Ricoh-10 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Ricoh-10-Directory",
     .sKey = "Ricoh-10 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Differs from Ricoh-10 in having no header row as well as in its names.
constinit tTagRow Rows_Ricoh_11[] = {
    {.Tag = TagDirectory,
     .sName = "Ricoh-11-Directory",
     .sKey = "Ricoh-11 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// The entry point of the three Ricoh-3 tables: the nested ones below are reached through the
// SubDecodeProc members of its rows. Like them it is constant-initialized but not const, so its
// contents can change at run time.
constinit tTagTable TagTable_Ricoh_3 = MakeTagTable("Ricoh-3", Rows_Ricoh_3);
// kRicohFotoInfo stores the address of this table in a constexpr object, which the language allows
// only for an object with static storage; it can't become a local or a heap object.
constinit tTagTable TagTable_Ricoh_3_0x1001 = MakeTagTable("Ricoh-3-0x1001", Rows_Ricoh_3_0x1001);
// DecodeRicohCameraInfoIfd passes this table to ProcessSubIfd along with a label made from the
// makernote type and the tag. For type "Ricoh-3" and tag 0x2001 that label is "Ricoh-3-0x2001",
// the same text as the table name, so change the two together.
constinit tTagTable TagTable_Ricoh_3_0x2001 = MakeTagTable("Ricoh-3-0x2001", Rows_Ricoh_3_0x2001);
// Neither this table nor Ricoh-11 is used by the two nested decoders, which work on the 0x1001 and
// 0x2001 tables.
constinit tTagTable TagTable_Ricoh_10 = MakeTagTable("Ricoh-10", Rows_Ricoh_10);
constinit tTagTable TagTable_Ricoh_11 = MakeTagTable("Ricoh-11", Rows_Ricoh_11);
