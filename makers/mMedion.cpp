#include "makers/mMedion.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Medion-40: opening and closing rows only.
constinit tTagRow Rows_Medion_40[] = {
    {.Tag = TagDirectory,
     .sName = "Medion-40-Directory",
     .sKey = "Medion-40 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Medion-70: opening and closing rows only.
constinit tTagRow Rows_Medion_70[] = {
    {.Tag = TagDirectory,
     .sName = "Medion-70-Directory",
     .sKey = "Medion-70 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Medion_40 = MakeTagTable("Medion-40", Rows_Medion_40);
constinit tTagTable TagTable_Medion_70 = MakeTagTable("Medion-70", Rows_Medion_70);
