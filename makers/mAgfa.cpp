/*
 * Defines two Agfa tag tables that hold just a directory row and the closing EndOfTable row, so
 * they label the directory as a whole and give none of its items a name.
 */
#include "makers/mAgfa.h"

namespace {

constinit tTagRow Rows_Agfa_10[] = {
    {.Tag = TagDirectory, .sName = "Agfa-10-Directory", .sKey = "Agfa-10 Directory", .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Agfa_40[] = {
    {.Tag = TagDirectory, .sName = "Agfa-40-Directory", .sKey = "Agfa-40 Directory", .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Agfa_10 = MakeTagTable("Agfa-10", Rows_Agfa_10);
constinit tTagTable TagTable_Agfa_40 = MakeTagTable("Agfa-40", Rows_Agfa_40);
