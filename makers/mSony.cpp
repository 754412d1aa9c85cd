#include "makers/mSony.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Sony-1: opening and closing rows only.
constinit tTagRow Rows_Sony_1[] = {
    {.Tag = TagHeader,
     .sName = "Sony-1-Header-Offset",
     .sKey = "Sony-1 Header/Offset",
     .TypeCode = ftAscii},
    {.Tag = TagDirectory,
     .sName = "Sony-1-Directory",
     .sKey = "Sony-1 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Sony-6: opening and closing rows only.
constinit tTagRow Rows_Sony_6[] = {
    {.Tag = TagHeader, .sName = "Sony-6-Header/Offset", .sKey = "Sony-6 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Sony-6-Directory",
     .sKey = "Sony-6 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Sony-7: opening and closing rows only.
constinit tTagRow Rows_Sony_7[] = {
    {.Tag = TagHeader, .sName = "Sony-7-Header/Offset", .sKey = "Sony-7 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Sony-7-Directory",
     .sKey = "Sony-7 Directory",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Sony-8: opening and closing rows only.
constinit tTagRow Rows_Sony_8[] = {
    {.Tag = TagDirectory,
     .sName = "Sony-8-Directory",
     .sKey = "Sony-8 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Sony-9: opening and closing rows only.
constinit tTagRow Rows_Sony_9[] = {
    {.Tag = TagHeader, .sName = "Sony-9-Header/Offset", .sKey = "Sony-9 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Sony-9-Directory",
     .sKey = "Sony-9 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Sony-0x0114: opening and closing rows only.
constinit tTagRow Rows_Sony_0x0114[] = {
    {.Tag = TagDirectory,
     .sName = "Sony-0x0114-DataDump",
     .sKey = "Sony-0x0114 Data Dump",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Sony_1 = MakeTagTable("Sony-1", Rows_Sony_1);
constinit tTagTable TagTable_Sony_6 = MakeTagTable("Sony-6", Rows_Sony_6);
constinit tTagTable TagTable_Sony_7 = MakeTagTable("Sony-7", Rows_Sony_7);
constinit tTagTable TagTable_Sony_8 = MakeTagTable("Sony-8", Rows_Sony_8);
constinit tTagTable TagTable_Sony_9 = MakeTagTable("Sony-9", Rows_Sony_9);
constinit tTagTable TagTable_Sony_0x0114 = MakeTagTable("Sony-0x0114", Rows_Sony_0x0114);
