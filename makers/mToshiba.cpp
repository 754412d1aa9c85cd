/*
 * Holds eight Toshiba tag tables as plain data, with no routine of its own. Five row lists are
 * generated from a tag range with kUnknownRows, and three are written out by hand. The row lists
 * are private to this file; MakeTagTable wraps each one into the tTagTable that other files use.
 * In tables 2 and 3 the row for 0x0e00 hands its entry to the PrintIM decoder.
 */
#include "makers/mToshiba.h"

#include "core/e_tag_blocks.h"
#include "segments/PrintIM.h"

namespace {

// The template arguments bound the range of tags, and JoinRows adds the end row behind them. The
// end row must stay last, because it marks where the table stops. The type is auto because it
// comes from JoinRows and is not spelled out as a plain array.
constinit auto Rows_Toshiba_1 = JoinRows(kUnknownRows<0x0000, 0x0013>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Tag 0x0204 has two rows. The first is limited by sModelList to two models and states 4 bytes of
// ftURatio32; the second has no model list and leaves size and type unstated. Keep the limited row
// first, since a search from the top that accepted the general row would never get to it.
constinit tTagRow Rows_Toshiba_2[] = {
    {.Tag = 0x0201, .sName = "Unknown"},
    {.Tag = 0x0202, .sName = "Unknown"},
    {.Tag = 0x0203, .sName = "Unknown", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x0204,
     .sName = "DigitalZoom",
     .sModelList = "PDR-T10|PDR-T15|",
     .ByteSize = 4,
     .TypeCode = ftURatio32},
    {.Tag = 0x0204, .sName = "DigitalZoom"},
    {.Tag = 0x0300, .sName = "Unknown"},
    {.Tag = 0x0e00, .sName = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Toshiba_3[] = {
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0e00, .sName = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The tags rise but leave gaps: 0xf010 and 0xf102, for example, have no row. The rows 0xf001 to
// 0xf009 each state ftLong with 4 bytes, the size of one such item, while 0xf011, 0xf012 and
// 0xf10c state neither.
constinit tTagRow Rows_Toshiba_4[] = {
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "FirmwareVersion"},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x0009, .sName = "Unknown"},
    {.Tag = 0x0013, .sName = "Unknown"},
    {.Tag = 0x0019, .sName = "Unknown"},
    {.Tag = 0xf000, .sName = "Version", .TypeCode = ftAscii},
    {.Tag = 0xf001, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf002, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf003, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf004, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf005, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf006, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf007, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf008, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf009, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf011, .sName = "Unknown"},
    {.Tag = 0xf012, .sName = "Unknown"},
    {.Tag = 0xf100, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf101, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf103, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf104, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf105, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf106, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf107, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf108, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf109, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf10a, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf10b, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf10c, .sName = "Unknown"},
    {.Tag = 0xf10d, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf10e, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0xf10f, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit auto Rows_Toshiba_5 = JoinRows(kUnknownRows<0x0000, 0x000f>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Covers the same range as Toshiba-7 and Toshiba-9, but each table has its own rows, so naming a
// tag in one leaves the others as they are.
constinit auto Rows_Toshiba_6 = JoinRows(kUnknownRows<0x0000, 0x003b>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

constinit auto Rows_Toshiba_7 = JoinRows(kUnknownRows<0x0000, 0x003b>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

constinit auto Rows_Toshiba_9 = JoinRows(kUnknownRows<0x0000, 0x003b>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

}  // namespace

// constinit makes the build fail if a table cannot be set up before run time, so no start-up order
// between files matters. MakeTagTable takes plain arrays and JoinRows results alike.
constinit tTagTable TagTable_Toshiba_1 = MakeTagTable("Toshiba-1", Rows_Toshiba_1);
constinit tTagTable TagTable_Toshiba_2 = MakeTagTable("Toshiba-2", Rows_Toshiba_2);
constinit tTagTable TagTable_Toshiba_3 = MakeTagTable("Toshiba-3", Rows_Toshiba_3);
constinit tTagTable TagTable_Toshiba_4 = MakeTagTable("Toshiba-4", Rows_Toshiba_4);
constinit tTagTable TagTable_Toshiba_5 = MakeTagTable("Toshiba-5", Rows_Toshiba_5);
constinit tTagTable TagTable_Toshiba_6 = MakeTagTable("Toshiba-6", Rows_Toshiba_6);
constinit tTagTable TagTable_Toshiba_7 = MakeTagTable("Toshiba-7", Rows_Toshiba_7);
constinit tTagTable TagTable_Toshiba_9 = MakeTagTable("Toshiba-9", Rows_Toshiba_9);
