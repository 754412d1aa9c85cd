#include "makers/mVivitar.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Vivitar-1: end row only.
constinit tTagRow Rows_Vivitar_1[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Vivitar-1-0x2025: end row only.
constinit tTagRow Rows_Vivitar_1_0x2025[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Vivitar-3: opening and closing rows only.
constinit tTagRow Rows_Vivitar_3[] = {
    {.Tag = TagDirectory,
     .sName = "Vivitar-3-Directory",
     .sKey = "Vivitar-3-Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Vivitar-6: end row only.
constinit tTagRow Rows_Vivitar_6[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Vivitar-9: end row only.
constinit tTagRow Rows_Vivitar_9[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Vivitar_1 = MakeTagTable("Vivitar-1", Rows_Vivitar_1);
constinit tTagTable TagTable_Vivitar_1_0x2025 =
    MakeTagTable("Vivitar-1-0x2025", Rows_Vivitar_1_0x2025);
constinit tTagTable TagTable_Vivitar_3 = MakeTagTable("Vivitar-3", Rows_Vivitar_3);
constinit tTagTable TagTable_Vivitar_6 = MakeTagTable("Vivitar-6", Rows_Vivitar_6);
constinit tTagTable TagTable_Vivitar_9 = MakeTagTable("Vivitar-9", Rows_Vivitar_9);
