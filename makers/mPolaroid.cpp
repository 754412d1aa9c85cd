#include "makers/mPolaroid.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Polaroid-1: opening and closing rows only.
constinit tTagRow Rows_Polaroid_1[] = {
    {.Tag = TagHeader, .sName = "Polaroid-1-Header/Offset", .sKey = "Polaroid-1 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Polaroid-1-Directory",
     .sKey = "Polaroid-1 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Polaroid-2: opening and closing rows only.
constinit tTagRow Rows_Polaroid_2[] = {
    {.Tag = TagHeader, .sName = "Polaroid-2-Header/Offset", .sKey = "Polaroid-2 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Polaroid-2-Directory",
     .sKey = "Polaroid-2 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Polaroid-10: opening and closing rows only.
constinit tTagRow Rows_Polaroid_10[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-10-Directory",
     .sKey = "Polaroid-10 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Polaroid-11: opening and closing rows only.
constinit tTagRow Rows_Polaroid_11[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-11-Directory",
     .sKey = "Polaroid-11 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Polaroid-12: opening and closing rows only.
constinit tTagRow Rows_Polaroid_12[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-12-Directory",
     .sKey = "Polaroid-12 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Polaroid_20[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-20-Directory",
     .sKey = "Polaroid-20 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Polaroid_21[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-21-Directory",
     .sKey = "Polaroid-21 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Polaroid_22[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-22-Directory",
     .sKey = "Polaroid-22 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Polaroid_23[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-23-Directory",
     .sKey = "Polaroid-23 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Polaroid_24[] = {
    {.Tag = TagHeader, .sName = "Polaroid-24--Header-Offset"},
    {.Tag = TagDirectory,
     .sName = "Polaroid-24-Directory",
     .sKey = "Polaroid-24 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Polaroid_25[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-25-Directory",
     .sKey = "Polaroid-25 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Polaroid_1 = MakeTagTable("Polaroid-1", Rows_Polaroid_1);
constinit tTagTable TagTable_Polaroid_2 = MakeTagTable("Polaroid-2", Rows_Polaroid_2);
constinit tTagTable TagTable_Polaroid_10 = MakeTagTable("Polaroid-10", Rows_Polaroid_10);
constinit tTagTable TagTable_Polaroid_11 = MakeTagTable("Polaroid-11", Rows_Polaroid_11);
constinit tTagTable TagTable_Polaroid_12 = MakeTagTable("Polaroid-12", Rows_Polaroid_12);
constinit tTagTable TagTable_Polaroid_20 = MakeTagTable("Polaroid-20", Rows_Polaroid_20);
constinit tTagTable TagTable_Polaroid_21 = MakeTagTable("Polaroid-21", Rows_Polaroid_21);
constinit tTagTable TagTable_Polaroid_22 = MakeTagTable("Polaroid-22", Rows_Polaroid_22);
constinit tTagTable TagTable_Polaroid_23 = MakeTagTable("Polaroid-23", Rows_Polaroid_23);
constinit tTagTable TagTable_Polaroid_24 = MakeTagTable("Polaroid-24", Rows_Polaroid_24);
constinit tTagTable TagTable_Polaroid_25 = MakeTagTable("Polaroid-25", Rows_Polaroid_25);
