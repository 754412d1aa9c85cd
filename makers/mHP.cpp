#include "makers/mHP.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Hp-2: opening and closing rows only.
constinit tTagRow Rows_Hp_2[] = {
    {.Tag = TagHeader, .sName = "HP-2-Header-Offset", .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "HP-2-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Hp-4: end row only.
constinit tTagRow Rows_Hp_4[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Hp-6: end row only.
constinit tTagRow Rows_Hp_6[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Hp-7: end row only.
constinit tTagRow Rows_Hp_7[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Hp-9: end row only.
constinit tTagRow Rows_Hp_9[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Hp_2 = MakeTagTable("Hp-2", Rows_Hp_2);
constinit tTagTable TagTable_Hp_4 = MakeTagTable("Hp-4", Rows_Hp_4);
constinit tTagTable TagTable_Hp_6 = MakeTagTable("Hp-6", Rows_Hp_6);
constinit tTagTable TagTable_Hp_7 = MakeTagTable("Hp-7", Rows_Hp_7);
constinit tTagTable TagTable_Hp_9 = MakeTagTable("Hp-9", Rows_Hp_9);
