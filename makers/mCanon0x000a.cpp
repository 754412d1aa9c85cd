#include "makers/mCanon0x000a.h"

#include "makers/mCanonValues.h"
#include "reader/e_valprocs.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

constinit tTagRow Rows_Canon_0x000a[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x000a-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "ColorInfoD30Length", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "Unknown", .sTrans = "8:Always 0x0008|"},
    {.Tag = 0x0002, .sName = "Unknown", .sTrans = "8:Always 0x0008|"},
    {.Tag = 0x0003, .sName = "Unknown", .sTrans = "0:Always 0x0000|"},
    {.Tag = 0x0004, .sName = "Unknown", .sTrans = "0:Always 0x0000|"},
    {.Tag = 0x0005, .sName = "Unknown", .sTrans = "12:Always 0x000c|"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "Unknown"},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x0009, .sName = "Unknown"},
    {.Tag = 0x000A, .sName = "Unknown"},
    {.Tag = 0x000B, .sName = "Unknown"},
    {.Tag = 0x000C, .sName = "Unknown"},
    {.Tag = 0x000D, .sName = "Unknown"},
    {.Tag = 0x000E, .sName = "Unknown"},
    {.Tag = 0x000F, .sName = "Unknown"},
    {.Tag = 0x0010, .sName = "Unknown"},
    {.Tag = 0x0011, .sName = "Unknown"},
    {.Tag = 0x0012, .sName = "Unknown"},
    {.Tag = 0x0013, .sName = "Unknown"},
    {.Tag = 0x0014, .sName = "Unknown"},
    {.Tag = 0x0015, .sName = "Unknown"},
    {.Tag = 0x0016, .sName = "Unknown"},
    {.Tag = 0x0017, .sName = "Unknown"},
    {.Tag = 0x0018, .sName = "Unknown"},
    {.Tag = 0x0019, .sName = "Unknown"},
    {.Tag = 0x001A, .sName = "Unknown"},
    {.Tag = 0x001B, .sName = "Unknown"},
    {.Tag = 0x001C, .sName = "Unknown"},
    {.Tag = 0x001D, .sName = "Unknown"},
    {.Tag = 0x001E, .sName = "Unknown"},
    {.Tag = 0x001F, .sName = "Unknown"},
    {.Tag = 0x0020, .sName = "Unknown"},
    {.Tag = 0x0021, .sName = "Unknown"},
    {.Tag = 0x0022, .sName = "Unknown"},
    {.Tag = 0x0023, .sName = "Unknown"},
    {.Tag = 0x0024, .sName = "Unknown"},
    {.Tag = 0x0025, .sName = "Unknown"},
    {.Tag = 0x0026, .sName = "Unknown"},
    {.Tag = 0x0027, .sName = "Unknown"},
    {.Tag = 0x0028, .sName = "Unknown"},
    {.Tag = 0x0029, .sName = "Unknown"},
    {.Tag = 0x002A, .sName = "Unknown"},
    {.Tag = 0x002B, .sName = "Unknown"},
    {.Tag = 0x002C, .sName = "Unknown"},
    {.Tag = 0x002D, .sName = "Unknown"},
    {.Tag = 0x002E, .sName = "Unknown"},
    {.Tag = 0x002F, .sName = "Unknown"},
    {.Tag = 0x0030, .sName = "Unknown"},
    {.Tag = 0x0031, .sName = "Unknown"},
    {.Tag = 0x0032, .sName = "Unknown"},
    {.Tag = 0x0033, .sName = "Unknown"},
    {.Tag = 0x0034, .sName = "Unknown"},
    {.Tag = 0x0035, .sName = "Unknown"},
    {.Tag = 0x0036, .sName = "Unknown", .sTrans = "4:Always 0x0004|"},
    {.Tag = 0x0037, .sName = "Unknown"},
    {.Tag = 0x0038, .sName = "Unknown"},
    {.Tag = 0x0039, .sName = "Unknown"},
    {.Tag = 0x003A, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Canon_0x000a = MakeTagTable("Canon-0x000a", Rows_Canon_0x000a);
