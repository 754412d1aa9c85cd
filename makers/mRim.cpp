/*
 * Provides a table without named tags, whose directory row gives a size in bytes, not an entry
 * count.
 */
#include "makers/mRim.h"

namespace {

constinit tTagRow Rows_Rim_1[] = {
    {.Tag = TagDirectory,
     .sName = "Rim-1-Directory",
     .sKey = "Rim-1 Directory",
     .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Rim_1 = MakeTagTable("Rim-1", Rows_Rim_1);
