#include "makers/mKyocera.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Kyocera-1: end row only.
constinit tTagRow Rows_Kyocera_1[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Kyocera_1 = MakeTagTable("Kyocera-1", Rows_Kyocera_1);
