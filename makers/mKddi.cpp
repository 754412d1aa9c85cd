#include "makers/mKddi.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Kddi-1: opening and closing rows only.
constinit tTagRow Rows_Kddi_1[] = {
    {.Tag = TagHeader, .sName = "KDDI-1-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "KDDI-1-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagNextIfd, .sName = "EndOfTable"},
};

// Kddi-2: opening and closing rows only.
constinit tTagRow Rows_Kddi_2[] = {
    {.Tag = TagHeader, .sName = "KDDI-2-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "KDDI-2-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Kddi_1 = MakeTagTable("Kddi-1", Rows_Kddi_1);
constinit tTagTable TagTable_Kddi_2 = MakeTagTable("Kddi-2", Rows_Kddi_2);
