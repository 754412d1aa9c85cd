#include "makers/mRicoh.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Ricoh-3: opening and closing rows only.
constinit tTagRow Rows_Ricoh_3[] = {
    {.Tag = TagHeader, .sName = "Ricoh-3-Header/Offset", .sKey = "Ricoh-3 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Ricoh-3-Directory",
     .sKey = "Ricoh-3 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Ricoh-3-0x1001: opening and closing rows only.
constinit tTagRow Rows_Ricoh_3_0x1001[] = {
    {.Tag = TagDirectory,
     .sName = "Ricoh-3-0x1001-Directory",
     .sKey = "Ricoh-3-0x1001 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Ricoh-3-0x2001: opening and closing rows only.
constinit tTagRow Rows_Ricoh_3_0x2001[] = {
    {.Tag = TagDirectory,
     .sName = "Ricoh-3-0x2001-Directory",
     .sKey = "Ricoh-3-0x2001 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Ricoh_10[] = {
    {.Tag = TagHeader, .sName = "Ricoh-10-Header/Offset", .sKey = "Ricoh-10 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Ricoh-10-Directory",
     .sKey = "Ricoh-10 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Ricoh_11[] = {
    {.Tag = TagDirectory,
     .sName = "Ricoh-11-Directory",
     .sKey = "Ricoh-11 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Ricoh_3 = MakeTagTable("Ricoh-3", Rows_Ricoh_3);
constinit tTagTable TagTable_Ricoh_3_0x1001 = MakeTagTable("Ricoh-3-0x1001", Rows_Ricoh_3_0x1001);
constinit tTagTable TagTable_Ricoh_3_0x2001 = MakeTagTable("Ricoh-3-0x2001", Rows_Ricoh_3_0x2001);
constinit tTagTable TagTable_Ricoh_10 = MakeTagTable("Ricoh-10", Rows_Ricoh_10);
constinit tTagTable TagTable_Ricoh_11 = MakeTagTable("Ricoh-11", Rows_Ricoh_11);
