/*
 * Describes the Canon EOS D30 colour record, almost all of it unnamed items, as a constant row
 * table read by the routine in the header.
 */
#include "makers/mCanon0x000a.h"

#include "core/e_tag_blocks.h"
#include "makers/mCanonValues.h"
#include "reader/e_valprocs.h"

namespace {

// JoinRows strings the pieces together in the order given. The kUnknownRows blocks fill the runs
// between written rows, so narrow a block when naming an item inside it.
constinit auto Rows_Canon_0x000a = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x000a-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "ColorInfoD30Length", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "Unknown", .sTrans = "8:Always 0x0008|"},
    {.Tag = 0x0002, .sName = "Unknown", .sTrans = "8:Always 0x0008|"},
    {.Tag = 0x0003, .sName = "Unknown", .sTrans = "0:Always 0x0000|"},
    {.Tag = 0x0004, .sName = "Unknown", .sTrans = "0:Always 0x0000|"},
    {.Tag = 0x0005, .sName = "Unknown", .sTrans = "12:Always 0x000c|"},
}, kUnknownRows<0x0006, 0x0035>, {
    {.Tag = 0x0036, .sName = "Unknown", .sTrans = "4:Always 0x0004|"},
}, kUnknownRows<0x0037, 0x003A>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

}  // namespace

constinit tTagTable TagTable_Canon_0x000a = MakeTagTable("Canon-0x000a", Rows_Canon_0x000a);
