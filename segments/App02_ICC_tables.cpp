#include "segments/App02_ICC_tables.h"

// The rows arrive with the ICC decoder; until then only the end row.
namespace {
tTagRow gIccRows[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
}  // namespace

tTagTable IccTagNameTable = MakeTagTable("IccTags", gIccRows);
