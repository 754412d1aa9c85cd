/*
 * Defines the Vodafone tag table, which holds only its end row.
 */
#include "makers/mVodafone.h"

namespace {

constinit tTagRow Rows_Vodafone[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Vodafone = MakeTagTable("Vodafone", Rows_Vodafone);
