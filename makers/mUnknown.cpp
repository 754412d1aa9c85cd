/*
 * Defines a tag table that holds nothing but its end row.
 */
#include "makers/mUnknown.h"

namespace {

constinit tTagRow Rows_Unknown_1[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Unknown_1 = MakeTagTable("Unknown-1", Rows_Unknown_1);
