#include "makers/mCanon0x000f.h"

#include "reader/e_valprocs.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Canon-0x000f-1D: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000f_1D[] = {
    {.Tag = TagDirectory,
     .sName = "CustomFunctionInfoLength",
     .sFormat = "%s/2:#0.0f Fields",
     .TransProc = TranslateQuotientRule},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000f-5D: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000f_5D[] = {
    {.Tag = TagDirectory,
     .sName = "CustomFunctionInfoLength",
     .sFormat = "%s/2:#0.0f Fields",
     .TransProc = TranslateQuotientRule},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000f-10D: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000f_10D[] = {
    {.Tag = TagDirectory,
     .sName = "CustomFunctionInfoLength",
     .sFormat = "%s/2:#0.0f Fields",
     .TransProc = TranslateQuotientRule},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000f-20D: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000f_20D[] = {
    {.Tag = TagDirectory,
     .sName = "CustomFunctionInfoLength",
     .sFormat = "%s/2:#0.0f Fields",
     .TransProc = TranslateQuotientRule},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000f-30D: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000f_30D[] = {
    {.Tag = TagDirectory,
     .sName = "CustomFunctionInfoLength",
     .sModelList = "Canon EOS 5D|Canon EOS 10D|Canon EOS 30D",
     .sFormat = "%s/2:#0.0f Fields",
     .TransProc = TranslateQuotientRule},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000f-350D: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000f_350D[] = {
    {.Tag = TagDirectory,
     .sName = "CustomFunctionInfoLength",
     .sFormat = "%s/2:#0.0f Fields",
     .TransProc = TranslateQuotientRule},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000f-400D: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000f_400D[] = {
    {.Tag = TagDirectory,
     .sName = "CustomFunctionInfoLength",
     .sFormat = "%s/2:#0.0f Fields",
     .TransProc = TranslateQuotientRule},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000f-D30: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000f_D30[] = {
    {.Tag = TagDirectory,
     .sName = "CustomFunctionInfoLength",
     .sFormat = "%s/2:#0.0f Fields",
     .TransProc = TranslateQuotientRule},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x000f-x: opening and closing rows only.
constinit tTagRow Rows_Canon_0x000f_x[] = {
    {.Tag = TagDirectory,
     .sName = "CustomFunctionInfoLength",
     .sFormat = "%s/2:#0.0f Fields",
     .TransProc = TranslateQuotientRule},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Canon_0x000f_1D =
    MakeTagTable("Canon-0x000f-1D", Rows_Canon_0x000f_1D);
constinit tTagTable TagTable_Canon_0x000f_5D =
    MakeTagTable("Canon-0x000f-5D", Rows_Canon_0x000f_5D);
constinit tTagTable TagTable_Canon_0x000f_10D =
    MakeTagTable("Canon-0x000f-10D", Rows_Canon_0x000f_10D);
constinit tTagTable TagTable_Canon_0x000f_20D =
    MakeTagTable("Canon-0x000f-20D", Rows_Canon_0x000f_20D);
constinit tTagTable TagTable_Canon_0x000f_30D =
    MakeTagTable("Canon-0x000f-30D", Rows_Canon_0x000f_30D);
constinit tTagTable TagTable_Canon_0x000f_350D =
    MakeTagTable("Canon-0x000f-350D", Rows_Canon_0x000f_350D);
constinit tTagTable TagTable_Canon_0x000f_400D =
    MakeTagTable("Canon-0x000f-400D", Rows_Canon_0x000f_400D);
constinit tTagTable TagTable_Canon_0x000f_D30 =
    MakeTagTable("Canon-0x000f-D30", Rows_Canon_0x000f_D30);
constinit tTagTable TagTable_Canon_0x000f_x = MakeTagTable("Canon-0x000f-x", Rows_Canon_0x000f_x);
