/*
 * Defines two tag tables for one maker's notes as constant-initialised row arrays, each wrapped by
 * MakeTagTable under the name it is known by. The arrays sit in an unnamed namespace, so other
 * code reaches the rows through the two tables. A row pairs a tag with its name, and where needed
 * with a value translation, a type or a text routine.
 */
#include "makers/mJvc.h"

#include "reader/e_valprocs.h"

namespace {

// Text layout: the tag name is the record key; display names are stored here.
constinit tTagRow Rows_Jvc_1[] = {
    {.Tag = 0x0000,
     .sName = "VER:",
     .sKey = "Version",
     .sBytes = "4 bytes",
     .sFieldType = "Ascii[4]",
     .sExplain = "Always: VER:0100"},
    {.Tag = 0x0001,
     .sName = "QTY:",
     .sKey = "Quality",
     .sTrans = "FINE:Fine|STD:Normal|STDN:Normal|",
     .sBytes = "4 bytes",
     .sFieldType = "Ascii[4]",
     .sExplain = "Values found: QTY:FINE, QTY:STD, QTY:STDN"},
    {.Tag = 0x1000,
     .sName = "    ",
     .sKey = "Spare",
     .sBytes = "4 bytes",
     .sFieldType = "Ascii[4]",
     .sExplain = "Always: 0x20202020 = \"    \""},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// IFD layout.
constinit tTagRow Rows_Jvc_2[] = {
    {.Tag = 0x0001,
     .sName = "Jvc2-0x0001",
     .sTrans = "2:Sometimes 0x0002|3:Sometimes 0x0003|",
     .sBytes = "2 bytes",
     .sFieldType = "uShort16",
     .sExplain = "Values found: 2-3"},
    {.Tag = 0x0002,
     .sName = "CPUVersion",
     .TypeCode = ftAscii,
     .TransProc = TranslateTextParts,
     .sBytes = "24 bytes",
     .sFieldType = "Ascii[22 or 24]"},
    {.Tag = 0x0003,
     .sName = "Quality",
     .sTrans = "0:Low|1:Normal|2:Fine|3:Sometimes 0x0003|4:Sometimes 0x0004|5:Sometimes 0x0005|",
     .sBytes = "2 bytes",
     .sFieldType = "uShort16",
     .sExplain = "Range 0-5"},
    {.Tag = 0x0004,
     .sName = "Jvc2-0x0004",
     .TypeCode = ftAscii,
     .sBytes = "8 bytes",
     .sFieldType = "Ascii[8]",
     .sExplain = "Values found: EEP EU, EEP US, EEP AA, EEP AG"},
    {.Tag = 0x0005,
     .sName = "Jvc2-0x0005",
     .TypeCode = ftAscii,
     .sBytes = "24 bytes",
     .sFieldType = "Ascii[24]",
     .sExplain = "Values found: ...."},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// Each sName is four characters, colon or blanks included, because it has to equal the first half
// of an 8-byte record. QTY:STD and QTY:STDN both translate to Normal.
constinit tTagTable TagTable_Jvc_1 = MakeTagTable("Jvc-1", Rows_Jvc_1);
// Quality is a number here, so 2 gives Fine where Jvc-1 matches the text FINE.
constinit tTagTable TagTable_Jvc_2 = MakeTagTable("Jvc-2", Rows_Jvc_2);
