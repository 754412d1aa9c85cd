#include "makers/mNikon.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Nikon-1: opening and closing rows only.
constinit tTagRow Rows_Nikon_1[] = {
    {.Tag = TagHeader, .sName = "Nikon-1-Header-Offset", .ByteSize = 14, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "Nikon-1-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Nikon-2: opening and closing rows only.
constinit tTagRow Rows_Nikon_2[] = {
    {.Tag = TagHeader,
     .sName = "Nikon-2-Header-Offset",
     .sKey = "Nikon-2 Header/Offset",
     .TypeCode = ftAscii},
    {.Tag = TagDirectory,
     .sName = "Nikon-2-Directory",
     .sKey = "Nikon-2 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Nikon-2-0x0011: opening and closing rows only.
constinit tTagRow Rows_Nikon_2_0x0011[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x0011-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Nikon-2-0x001f: opening and closing rows only.
constinit tTagRow Rows_Nikon_2_0x001f[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x001f-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Nikon-2-0x0023: opening and closing rows only.
constinit tTagRow Rows_Nikon_2_0x0023[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x0023-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Nikon-2-0x0024: opening and closing rows only.
constinit tTagRow Rows_Nikon_2_0x0024[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x0024-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Nikon-2-0x0025: opening and closing rows only.
constinit tTagRow Rows_Nikon_2_0x0025[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x0025-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Nikon-2-0x0088: opening and closing rows only.
constinit tTagRow Rows_Nikon_2_0x0088[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x0088-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Nikon-2-0x00b7: opening and closing rows only.
constinit tTagRow Rows_Nikon_2_0x00b7[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x00b7-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Nikon-2-0x00b8: opening and closing rows only.
constinit tTagRow Rows_Nikon_2_0x00b8[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x00b8-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Nikon-2-0x00b9: opening and closing rows only.
constinit tTagRow Rows_Nikon_2_0x00b9[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x00b9-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Nikon-2-0x0e0e: opening and closing rows only.
constinit tTagRow Rows_Nikon_2_0x0e0e[] = {
    {.Tag = TagDirectory, .sName = "Nikon-2-0x0e0e-Directory", .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Nikon_1 = MakeTagTable("Nikon-1", Rows_Nikon_1);
constinit tTagTable TagTable_Nikon_2 = MakeTagTable("Nikon-2", Rows_Nikon_2);
constinit tTagTable TagTable_Nikon_2_0x0011 = MakeTagTable("Nikon-2-0x0011", Rows_Nikon_2_0x0011);
constinit tTagTable TagTable_Nikon_2_0x001f = MakeTagTable("Nikon-2-0x001f", Rows_Nikon_2_0x001f);
constinit tTagTable TagTable_Nikon_2_0x0023 = MakeTagTable("Nikon-2-0x0023", Rows_Nikon_2_0x0023);
constinit tTagTable TagTable_Nikon_2_0x0024 = MakeTagTable("Nikon-2-0x0024", Rows_Nikon_2_0x0024);
constinit tTagTable TagTable_Nikon_2_0x0025 = MakeTagTable("Nikon-2-0x0025", Rows_Nikon_2_0x0025);
constinit tTagTable TagTable_Nikon_2_0x0088 = MakeTagTable("Nikon-2-0x0088", Rows_Nikon_2_0x0088);
constinit tTagTable TagTable_Nikon_2_0x00b7 = MakeTagTable("Nikon-2-0x00b7", Rows_Nikon_2_0x00b7);
constinit tTagTable TagTable_Nikon_2_0x00b8 = MakeTagTable("Nikon-2-0x00b8", Rows_Nikon_2_0x00b8);
constinit tTagTable TagTable_Nikon_2_0x00b9 = MakeTagTable("Nikon-2-0x00b9", Rows_Nikon_2_0x00b9);
constinit tTagTable TagTable_Nikon_2_0x0e0e = MakeTagTable("Nikon-2-0x0e0e", Rows_Nikon_2_0x0e0e);
