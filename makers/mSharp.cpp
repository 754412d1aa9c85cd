/*
 * Defines the Sharp makernote table, which holds only an end row.
 */
#include "makers/mSharp.h"

namespace {

constinit tTagRow Rows_Sharp[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Sharp = MakeTagTable("Sharp", Rows_Sharp);
