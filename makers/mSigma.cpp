#include "makers/mSigma.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Sigma-1: opening and closing rows only.
constinit tTagRow Rows_Sigma_1[] = {
    {.Tag = TagHeader, .sName = "Sigma-1-Header/Offset", .sKey = "Sigma-1 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Sigma-1-Directory",
     .sKey = "Sigma-1 Directory",
     .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Sigma_1 = MakeTagTable("Sigma-1", Rows_Sigma_1);
