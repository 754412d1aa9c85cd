#include "segments/App02_ICC_tables.h"

#include "reader/e_valprocs.h"

namespace {
// Not in the registry: the rows keep their stored (empty) display names,
// and the decoder names every element after its signature anyway.
tTagRow gIccRows[] = {
    {.sName = "desc", .TransProc = TranslateIccText},
    {.sName = "cprt", .TransProc = TranslateIccString},
    {.sName = "wtpt", .TransProc = TranslateIccXyz},
    {.sName = "bkpt", .TransProc = TranslateIccXyz},
    {.sName = "bXYZ", .TransProc = TranslateIccXyz},
    {.sName = "gXYZ", .TransProc = TranslateIccXyz},
    {.sName = "rXYZ", .TransProc = TranslateIccXyz},
    {.sName = "bTRC", .TransProc = TranslateIccCurve},
    {.sName = "gTRC", .TransProc = TranslateIccCurve},
    {.sName = "rTRC", .TransProc = TranslateIccCurve},
    {.Tag = TagEndOfTable, .sName = "Unknown"},
};
}  // namespace

tTagTable IccTagTable = MakeTagTable("IccTags", gIccRows);
