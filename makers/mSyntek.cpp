#include "makers/mSyntek.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Syntek-1: opening and closing rows only.
constinit tTagRow Rows_Syntek_1[] = {
    {.Tag = TagHeader, .sName = "Syntek-1-Header/Offset", .sKey = "Syntek-1 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Syntek-1-Directory",
     .sKey = "Syntek-1 Directory",
     .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Syntek_1 = MakeTagTable("Syntek-1", Rows_Syntek_1);
