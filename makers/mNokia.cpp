/*
 * Defines the Nokia tag table, which holds just an end row.
 */
#include "makers/mNokia.h"

namespace {

constinit tTagRow Rows_Nokia_99[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Nokia_99 = MakeTagTable("Nokia-99", Rows_Nokia_99);
