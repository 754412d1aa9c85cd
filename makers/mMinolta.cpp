#include "makers/mMinolta.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Minolta-8: opening and closing rows only.
constinit tTagRow Rows_Minolta_8[] = {
    {.Tag = TagDirectory,
     .sName = "Minolta-8-Directory",
     .sKey = "Minolta-8 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Minolta-0x0001: end row only.
constinit tTagRow Rows_Minolta_0x0001[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Minolta-0x0004: end row only.
constinit tTagRow Rows_Minolta_0x0004[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Minolta-0x0114: end row only.
constinit tTagRow Rows_Minolta_0x0114[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Minolta_8 = MakeTagTable("Minolta-8", Rows_Minolta_8);
constinit tTagTable TagTable_Minolta_0x0001 = MakeTagTable("Minolta-0x0001", Rows_Minolta_0x0001);
constinit tTagTable TagTable_Minolta_0x0004 = MakeTagTable("Minolta-0x0004", Rows_Minolta_0x0004);
constinit tTagTable TagTable_Minolta_0x0114 = MakeTagTable("Minolta-0x0114", Rows_Minolta_0x0114);
