#include "makers/mPentax.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Pentax-3: opening and closing rows only.
constinit tTagRow Rows_Pentax_3[] = {
    {.Tag = TagHeader, .sName = "Pentax3-Header/Offset", .sKey = "Pentax3 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Pentax3-Directory",
     .sKey = "Pentax3 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0034: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0034[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0034-Directory",
     .sKey = "Pentax-3-0x0034 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x005c: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x005c[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x005c-Directory",
     .sKey = "Pentax-3-0x005c Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0060: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0060[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0060-Directory",
     .sKey = "Pentax-3-0x0060 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0068: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0068[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0068-Directory",
     .sKey = "Pentax-3-0x0068 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x006b: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x006b[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x006b-Directory",
     .sKey = "Pentax-3-0x006b Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x007d: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x007d[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x007d-Directory",
     .sKey = "Pentax-3-0x007d Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x03ff-1: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x03ff_1[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x03ff-1-Directory",
     .sKey = "Pentax-3-0x03ff 1 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x03ff-2: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x03ff_2[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x03ff-2-Directory",
     .sKey = "Pentax-3-0x03ff 2 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x2089-1: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x2089_1[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x2089-1-Directory",
     .sKey = "Pentax-3-0x2089-1 FaceInfo Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x2089-2: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x2089_2[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x2089-2-Directory",
     .sKey = "Pentax-3-0x2089-2 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x2089-3: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x2089_3[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x2089-3-Directory",
     .sKey = "Pentax-3-0x2089-3 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Pentax_3_0x2089_4[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x2089-4-Directory",
     .sKey = "Pentax-3-0x2089-4 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-4: opening and closing rows only.
constinit tTagRow Rows_Pentax_4[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-4-Directory",
     .sKey = "Pentax-4 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Pentax_3 = MakeTagTable("Pentax-3", Rows_Pentax_3);
constinit tTagTable TagTable_Pentax_3_0x0034 =
    MakeTagTable("Pentax-3-0x0034", Rows_Pentax_3_0x0034);
constinit tTagTable TagTable_Pentax_3_0x005c =
    MakeTagTable("Pentax-3-0x005c", Rows_Pentax_3_0x005c);
constinit tTagTable TagTable_Pentax_3_0x0060 =
    MakeTagTable("Pentax-3-0x0060", Rows_Pentax_3_0x0060);
constinit tTagTable TagTable_Pentax_3_0x0068 =
    MakeTagTable("Pentax-3-0x0068", Rows_Pentax_3_0x0068);
constinit tTagTable TagTable_Pentax_3_0x006b =
    MakeTagTable("Pentax-3-0x006b", Rows_Pentax_3_0x006b);
constinit tTagTable TagTable_Pentax_3_0x007d =
    MakeTagTable("Pentax-3-0x007d", Rows_Pentax_3_0x007d);
constinit tTagTable TagTable_Pentax_3_0x03ff_1 =
    MakeTagTable("Pentax-3-0x03ff-1", Rows_Pentax_3_0x03ff_1);
constinit tTagTable TagTable_Pentax_3_0x03ff_2 =
    MakeTagTable("Pentax-3-0x03ff-2", Rows_Pentax_3_0x03ff_2);
constinit tTagTable TagTable_Pentax_3_0x2089_1 =
    MakeTagTable("Pentax-3-0x2089-1", Rows_Pentax_3_0x2089_1);
constinit tTagTable TagTable_Pentax_3_0x2089_2 =
    MakeTagTable("Pentax-3-0x2089-2", Rows_Pentax_3_0x2089_2);
constinit tTagTable TagTable_Pentax_3_0x2089_3 =
    MakeTagTable("Pentax-3-0x2089-3", Rows_Pentax_3_0x2089_3);
constinit tTagTable TagTable_Pentax_3_0x2089_4 =
    MakeTagTable("Pentax-3-0x2089-4", Rows_Pentax_3_0x2089_4);
constinit tTagTable TagTable_Pentax_4 = MakeTagTable("Pentax-4", Rows_Pentax_4);
