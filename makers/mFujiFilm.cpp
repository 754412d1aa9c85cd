#include "makers/mFujiFilm.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Fujifilm-1: opening and closing rows only.
constinit tTagRow Rows_Fujifilm_1[] = {
    {.Tag = TagHeader, .sName = "FujiFilm-1-Header/Offset", .sKey = "FujiFilm-1 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "FujiFilm-1-Directory",
     .sKey = "FujiFilm-1 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Fujifilm_1 = MakeTagTable("Fujifilm-1", Rows_Fujifilm_1);
