#include "makers/mEpson.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Epson-1: end row only.
constinit tTagRow Rows_Epson_1[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Epson_1 = MakeTagTable("Epson-1", Rows_Epson_1);
