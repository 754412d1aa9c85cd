#include "makers/mKodak.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Kodak-1: opening and closing rows only.
constinit tTagRow Rows_Kodak_1[] = {
    {.Tag = TagHeader, .sName = "Kodak-1-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "Kodak-1-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Kodak-2: opening and closing rows only.
constinit tTagRow Rows_Kodak_2[] = {
    {.Tag = TagDirectory, .sName = "Kodak-2-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Kodak-3: opening and closing rows only.
constinit tTagRow Rows_Kodak_3[] = {
    {.Tag = TagDirectory, .sName = "Kodak-3-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Kodak-4: opening and closing rows only.
constinit tTagRow Rows_Kodak_4[] = {
    {.Tag = TagDirectory, .sName = "Kodak-4-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Kodak-5: opening and closing rows only.
constinit tTagRow Rows_Kodak_5[] = {
    {.Tag = TagDirectory, .sName = "Kodak-5-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Kodak-6: opening and closing rows only.
constinit tTagRow Rows_Kodak_6[] = {
    {.Tag = TagDirectory, .sName = "Kodak-6-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Kodak-7: opening and closing rows only.
constinit tTagRow Rows_Kodak_7[] = {
    {.Tag = TagHeader, .sName = "Kodak-7-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "Kodak-7-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Kodak-8: opening and closing rows only.
constinit tTagRow Rows_Kodak_8[] = {
    {.Tag = TagHeader, .sName = "Kodak-8-Header-Offset"},
    {.Tag = TagDirectory, .sName = "Kodak-8-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Kodak_8_0xfc00[] = {
    {.Tag = TagDirectory, .sName = "Kodak-8-0xfc00-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Kodak-9: opening and closing rows only.
constinit tTagRow Rows_Kodak_9[] = {
    {.Tag = TagDirectory,
     .sName = "Kodak-9-Directory",
     .sKey = "Kodak-9 Directory",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Kodak-12: end row only.
constinit tTagRow Rows_Kodak_12[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Kodak-13: opening and closing rows only.
constinit tTagRow Rows_Kodak_13[] = {
    {.Tag = TagDirectory, .sName = "Kodak-13-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Kodak_1 = MakeTagTable("Kodak-1", Rows_Kodak_1);
constinit tTagTable TagTable_Kodak_2 = MakeTagTable("Kodak-2", Rows_Kodak_2);
constinit tTagTable TagTable_Kodak_3 = MakeTagTable("Kodak-3", Rows_Kodak_3);
constinit tTagTable TagTable_Kodak_4 = MakeTagTable("Kodak-4", Rows_Kodak_4);
constinit tTagTable TagTable_Kodak_5 = MakeTagTable("Kodak-5", Rows_Kodak_5);
constinit tTagTable TagTable_Kodak_6 = MakeTagTable("Kodak-6", Rows_Kodak_6);
constinit tTagTable TagTable_Kodak_7 = MakeTagTable("Kodak-7", Rows_Kodak_7);
constinit tTagTable TagTable_Kodak_8 = MakeTagTable("Kodak-8", Rows_Kodak_8);
constinit tTagTable TagTable_Kodak_8_0xfc00 = MakeTagTable("Kodak-8-0xfc00", Rows_Kodak_8_0xfc00);
constinit tTagTable TagTable_Kodak_9 = MakeTagTable("Kodak-9", Rows_Kodak_9);
constinit tTagTable TagTable_Kodak_12 = MakeTagTable("Kodak-12", Rows_Kodak_12);
constinit tTagTable TagTable_Kodak_13 = MakeTagTable("Kodak-13", Rows_Kodak_13);
