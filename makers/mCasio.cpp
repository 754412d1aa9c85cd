#include "makers/mCasio.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Casio-1: opening and closing rows only.
constinit tTagRow Rows_Casio_1[] = {
    {.Tag = TagDirectory,
     .sName = "Casio-1-Directory",
     .sKey = "Casio-1 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Casio_10[] = {
    {.Tag = TagDirectory,
     .sName = "Casio-10-Directory",
     .sKey = "Casio-10 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Casio_11[] = {
    {.Tag = TagDirectory,
     .sName = "Casio-11-Directory",
     .sKey = "Casio-11 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Casio_1 = MakeTagTable("Casio-1", Rows_Casio_1);
constinit tTagTable TagTable_Casio_10 = MakeTagTable("Casio-10", Rows_Casio_10);
constinit tTagTable TagTable_Casio_11 = MakeTagTable("Casio-11", Rows_Casio_11);
