#include "makers/mCanon0x000a.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Canon-0x000a: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000a[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000a-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Canon_0x000a = MakeTagTable("Canon-0x000a", Rows_Canon_0x000a);
