#include "makers/mCanon0x0012.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Canon-0x0012: opening and closing rows only.
constinit tTagRow Rows_Canon_0x0012[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0012-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Canon_0x0012 = MakeTagTable("Canon-0x0012", Rows_Canon_0x0012);
