#include "makers/mOlympus.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Olympus-1: opening and closing rows only.
constinit tTagRow Rows_Olympus_1[] = {
    {.Tag = TagHeader, .sName = "Olympus-1-Header-Offset", .ByteSize = 14, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "Olympus-1-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2010: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2010[] = {
    {.Tag = TagDirectory,
     .sName = "Olympus-0x2010-Dump",
     .sKey = "Olympus-0x2010 Dump",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2020: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2020[] = {
    {.Tag = TagDirectory,
     .sName = "Olympus-0x2020-Dump",
     .sKey = "Olympus-0x2020 Dump",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2030: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2030[] = {
    {.Tag = TagDirectory,
     .sName = "Olympus-0x2030-Dump",
     .sKey = "Olympus-0x2030 Dump",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2031: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2031[] = {
    {.Tag = TagDirectory,
     .sName = "Olympus-0x2031-Dump",
     .sKey = "Olympus-0x2031 Dump",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2040: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2040[] = {
    {.Tag = TagDirectory,
     .sName = "Olympus-0x2040-Dump",
     .sKey = "Olympus-0x2040 Dump",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2050-2: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2050_2[] = {
    {.Tag = TagDirectory,
     .sName = "Olympus-0x2050-Dump",
     .sKey = "Olympus-0x2050 Dump",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2100: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2100[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2100-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2200: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2200[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2200-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2300: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2300[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2300-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2400: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2400[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2400-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2500: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2500[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2500-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2600: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2600[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2600-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2700: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2700[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2700-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2800: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2800[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2800-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x2900: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x2900[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x2900-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x3000: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x3000[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x3000-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Olympus-1-0x5000: opening and closing rows only.
constinit tTagRow Rows_Olympus_1_0x5000[] = {
    {.Tag = TagDirectory, .sName = "Olympus-0x5000-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Olympus_1 = MakeTagTable("Olympus-1", Rows_Olympus_1);
constinit tTagTable TagTable_Olympus_1_0x2010 =
    MakeTagTable("Olympus-1-0x2010", Rows_Olympus_1_0x2010);
constinit tTagTable TagTable_Olympus_1_0x2020 =
    MakeTagTable("Olympus-1-0x2020", Rows_Olympus_1_0x2020);
constinit tTagTable TagTable_Olympus_1_0x2030 =
    MakeTagTable("Olympus-1-0x2030", Rows_Olympus_1_0x2030);
constinit tTagTable TagTable_Olympus_1_0x2031 =
    MakeTagTable("Olympus-1-0x2031", Rows_Olympus_1_0x2031);
constinit tTagTable TagTable_Olympus_1_0x2040 =
    MakeTagTable("Olympus-1-0x2040", Rows_Olympus_1_0x2040);
constinit tTagTable TagTable_Olympus_1_0x2050_2 =
    MakeTagTable("Olympus-1-0x2050-2", Rows_Olympus_1_0x2050_2);
constinit tTagTable TagTable_Olympus_1_0x2100 =
    MakeTagTable("Olympus-1-0x2100", Rows_Olympus_1_0x2100);
constinit tTagTable TagTable_Olympus_1_0x2200 =
    MakeTagTable("Olympus-1-0x2200", Rows_Olympus_1_0x2200);
constinit tTagTable TagTable_Olympus_1_0x2300 =
    MakeTagTable("Olympus-1-0x2300", Rows_Olympus_1_0x2300);
constinit tTagTable TagTable_Olympus_1_0x2400 =
    MakeTagTable("Olympus-1-0x2400", Rows_Olympus_1_0x2400);
constinit tTagTable TagTable_Olympus_1_0x2500 =
    MakeTagTable("Olympus-1-0x2500", Rows_Olympus_1_0x2500);
constinit tTagTable TagTable_Olympus_1_0x2600 =
    MakeTagTable("Olympus-1-0x2600", Rows_Olympus_1_0x2600);
constinit tTagTable TagTable_Olympus_1_0x2700 =
    MakeTagTable("Olympus-1-0x2700", Rows_Olympus_1_0x2700);
constinit tTagTable TagTable_Olympus_1_0x2800 =
    MakeTagTable("Olympus-1-0x2800", Rows_Olympus_1_0x2800);
constinit tTagTable TagTable_Olympus_1_0x2900 =
    MakeTagTable("Olympus-1-0x2900", Rows_Olympus_1_0x2900);
constinit tTagTable TagTable_Olympus_1_0x3000 =
    MakeTagTable("Olympus-1-0x3000", Rows_Olympus_1_0x3000);
constinit tTagTable TagTable_Olympus_1_0x5000 =
    MakeTagTable("Olympus-1-0x5000", Rows_Olympus_1_0x5000);
