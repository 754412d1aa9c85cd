#include "makers/mLeica.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Leica-1: opening and closing rows only.
constinit tTagRow Rows_Leica_1[] = {
    {.Tag = TagHeader, .sName = "Leica-1-Header/Offset", .sKey = "Leica-1 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Leica-1-Directory",
     .sKey = "Leica-1 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Leica-2: opening and closing rows only.
constinit tTagRow Rows_Leica_2[] = {
    {.Tag = TagDirectory,
     .sName = "Leica-2-Directory",
     .sKey = "Leica-2 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Leica_1 = MakeTagTable("Leica-1", Rows_Leica_1);
constinit tTagTable TagTable_Leica_2 = MakeTagTable("Leica-2", Rows_Leica_2);
