#include "makers/mCanon.h"

#include "reader/e_valprocs.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Canon-1: opening and closing rows only.
constinit tTagRow Rows_Canon_1[] = {
    {.Tag = TagDirectory, .sName = "CanonDirectory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Canon_0x0002[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0002-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "FocalTypes", .sTrans = "0:n/a|1:Fixed|2:Zoom|"},
    {.Tag = 0x0001, .sName = "FocalLength", .sFormat = "%0.0f mm"},
    {.Tag = 0x0002,
     .sName = "FocalPlaneXSize",
     .sFormat = "%s/39.37:#0.2f mm",
     .TransProc = TranslateQuotientRule},
    {.Tag = 0x0003,
     .sName = "FocalPlaneYSize",
     .sFormat = "%s/39.37:#0.2f mm",
     .TransProc = TranslateQuotientRule},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x0003: opening and closing rows only.
constinit tTagRow Rows_Canon_0x0003[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0003-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x0005: opening and closing rows only.
constinit tTagRow Rows_Canon_0x0005[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0005-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x0013: opening and closing rows only.
constinit tTagRow Rows_Canon_0x0013[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0013-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x0016: opening and closing rows only.
constinit tTagRow Rows_Canon_0x0016[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0016-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x001d: opening and closing rows only.
constinit tTagRow Rows_Canon_0x001d[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x001d-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x0024: opening and closing rows only.
constinit tTagRow Rows_Canon_0x0024[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0024-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x0025: opening and closing rows only.
constinit tTagRow Rows_Canon_0x0025[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0025-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x0026: opening and closing rows only.
constinit tTagRow Rows_Canon_0x0026[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0026-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x0091: opening and closing rows only.
constinit tTagRow Rows_Canon_0x0091[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0091-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x0092: opening and closing rows only.
constinit tTagRow Rows_Canon_0x0092[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0092-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x0093: opening and closing rows only.
constinit tTagRow Rows_Canon_0x0093[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0093-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x0099: opening and closing rows only.
constinit tTagRow Rows_Canon_0x0099[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0099-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x009a: opening and closing rows only.
constinit tTagRow Rows_Canon_0x009a[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x009a-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x00a0: opening and closing rows only.
constinit tTagRow Rows_Canon_0x00a0[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x00a0-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x00a9: opening and closing rows only.
constinit tTagRow Rows_Canon_0x00a9[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x00a9-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x00aa: opening and closing rows only.
constinit tTagRow Rows_Canon_0x00aa[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x00aa-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x00b0: opening and closing rows only.
constinit tTagRow Rows_Canon_0x00b0[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x00b0-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x00b1: opening and closing rows only.
constinit tTagRow Rows_Canon_0x00b1[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x00b1-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x00b6: opening and closing rows only.
constinit tTagRow Rows_Canon_0x00b6[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x00b6-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x00e0: opening and closing rows only.
constinit tTagRow Rows_Canon_0x00e0[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x00e0-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x4002: opening and closing rows only.
constinit tTagRow Rows_Canon_0x4002[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4002-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x4003: opening and closing rows only.
constinit tTagRow Rows_Canon_0x4003[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4003-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x4004: opening and closing rows only.
constinit tTagRow Rows_Canon_0x4004[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4004-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x4011: opening and closing rows only.
constinit tTagRow Rows_Canon_0x4011[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4011-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Canon_1 = MakeTagTable("Canon-1", Rows_Canon_1);
constinit tTagTable TagTable_Canon_0x0002 = MakeTagTable("Canon-0x0002", Rows_Canon_0x0002);
constinit tTagTable TagTable_Canon_0x0003 = MakeTagTable("Canon-0x0003", Rows_Canon_0x0003);
constinit tTagTable TagTable_Canon_0x0005 = MakeTagTable("Canon-0x0005", Rows_Canon_0x0005);
constinit tTagTable TagTable_Canon_0x0013 = MakeTagTable("Canon-0x0013", Rows_Canon_0x0013);
constinit tTagTable TagTable_Canon_0x0016 = MakeTagTable("Canon-0x0016", Rows_Canon_0x0016);
constinit tTagTable TagTable_Canon_0x001d = MakeTagTable("Canon-0x001d", Rows_Canon_0x001d);
constinit tTagTable TagTable_Canon_0x0024 = MakeTagTable("Canon-0x0024", Rows_Canon_0x0024);
constinit tTagTable TagTable_Canon_0x0025 = MakeTagTable("Canon-0x0025", Rows_Canon_0x0025);
constinit tTagTable TagTable_Canon_0x0026 = MakeTagTable("Canon-0x0026", Rows_Canon_0x0026);
constinit tTagTable TagTable_Canon_0x0091 = MakeTagTable("Canon-0x0091", Rows_Canon_0x0091);
constinit tTagTable TagTable_Canon_0x0092 = MakeTagTable("Canon-0x0092", Rows_Canon_0x0092);
constinit tTagTable TagTable_Canon_0x0093 = MakeTagTable("Canon-0x0093", Rows_Canon_0x0093);
constinit tTagTable TagTable_Canon_0x0099 = MakeTagTable("Canon-0x0099", Rows_Canon_0x0099);
constinit tTagTable TagTable_Canon_0x009a = MakeTagTable("Canon-0x009a", Rows_Canon_0x009a);
constinit tTagTable TagTable_Canon_0x00a0 = MakeTagTable("Canon-0x00a0", Rows_Canon_0x00a0);
constinit tTagTable TagTable_Canon_0x00a9 = MakeTagTable("Canon-0x00a9", Rows_Canon_0x00a9);
constinit tTagTable TagTable_Canon_0x00aa = MakeTagTable("Canon-0x00aa", Rows_Canon_0x00aa);
constinit tTagTable TagTable_Canon_0x00b0 = MakeTagTable("Canon-0x00b0", Rows_Canon_0x00b0);
constinit tTagTable TagTable_Canon_0x00b1 = MakeTagTable("Canon-0x00b1", Rows_Canon_0x00b1);
constinit tTagTable TagTable_Canon_0x00b6 = MakeTagTable("Canon-0x00b6", Rows_Canon_0x00b6);
constinit tTagTable TagTable_Canon_0x00e0 = MakeTagTable("Canon-0x00e0", Rows_Canon_0x00e0);
constinit tTagTable TagTable_Canon_0x4002 = MakeTagTable("Canon-0x4002", Rows_Canon_0x4002);
constinit tTagTable TagTable_Canon_0x4003 = MakeTagTable("Canon-0x4003", Rows_Canon_0x4003);
constinit tTagTable TagTable_Canon_0x4004 = MakeTagTable("Canon-0x4004", Rows_Canon_0x4004);
constinit tTagTable TagTable_Canon_0x4011 = MakeTagTable("Canon-0x4011", Rows_Canon_0x4011);
