#include "makers/mToshiba.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Toshiba-1: end row only.
constinit tTagRow Rows_Toshiba_1[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Toshiba-2: end row only.
constinit tTagRow Rows_Toshiba_2[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Toshiba-3: end row only.
constinit tTagRow Rows_Toshiba_3[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Toshiba-4: end row only.
constinit tTagRow Rows_Toshiba_4[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Toshiba-5: end row only.
constinit tTagRow Rows_Toshiba_5[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Toshiba-6: end row only.
constinit tTagRow Rows_Toshiba_6[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Toshiba-7: end row only.
constinit tTagRow Rows_Toshiba_7[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Toshiba-9: end row only.
constinit tTagRow Rows_Toshiba_9[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Toshiba_1 = MakeTagTable("Toshiba-1", Rows_Toshiba_1);
constinit tTagTable TagTable_Toshiba_2 = MakeTagTable("Toshiba-2", Rows_Toshiba_2);
constinit tTagTable TagTable_Toshiba_3 = MakeTagTable("Toshiba-3", Rows_Toshiba_3);
constinit tTagTable TagTable_Toshiba_4 = MakeTagTable("Toshiba-4", Rows_Toshiba_4);
constinit tTagTable TagTable_Toshiba_5 = MakeTagTable("Toshiba-5", Rows_Toshiba_5);
constinit tTagTable TagTable_Toshiba_6 = MakeTagTable("Toshiba-6", Rows_Toshiba_6);
constinit tTagTable TagTable_Toshiba_7 = MakeTagTable("Toshiba-7", Rows_Toshiba_7);
constinit tTagTable TagTable_Toshiba_9 = MakeTagTable("Toshiba-9", Rows_Toshiba_9);
