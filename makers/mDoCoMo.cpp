#include "makers/mDoCoMo.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// DoCoMo-1: opening and closing rows only.
constinit tTagRow Rows_DoCoMo_1[] = {
    {.Tag = TagHeader, .sName = "DoCoMo-1-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "DoCoMo-1-Directory"},
    {.Tag = TagNextIfd, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_DoCoMo_1 = MakeTagTable("DoCoMo-1", Rows_DoCoMo_1);
