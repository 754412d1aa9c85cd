#include "makers/mBenQ.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// BenQ-2: opening and closing rows only.
constinit tTagRow Rows_BenQ_2[] = {
    {.Tag = TagHeader,
     .sName = "BenQ-2-Header",
     .sKey = "BenQ-2 Header",
     .ByteSize = 8,
     .TypeCode = ftAscii},
    {.Tag = TagDirectory,
     .sName = "BenQ-2-Directory",
     .sKey = "BenQ-2 Directory",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// BenQ-8: opening and closing rows only.
constinit tTagRow Rows_BenQ_8[] = {
    {.Tag = TagDirectory, .sName = "Benq-8-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// BenQ-10: opening and closing rows only.
constinit tTagRow Rows_BenQ_10[] = {
    {.Tag = TagHeader, .sName = "Benq-10-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "Benq-10-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_BenQ_2 = MakeTagTable("BenQ-2", Rows_BenQ_2);
constinit tTagTable TagTable_BenQ_8 = MakeTagTable("BenQ-8", Rows_BenQ_8);
constinit tTagTable TagTable_BenQ_10 = MakeTagTable("BenQ-10", Rows_BenQ_10);
