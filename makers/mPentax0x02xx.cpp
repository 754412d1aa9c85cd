#include "makers/mPentax0x02xx.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Pentax-3-0x0205: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0205[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0205-Directory",
     .sKey = "Pentax-3-0x0205 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0205-0x0001: end row only.
constinit tTagRow Rows_Pentax_3_0x0205_0x0001[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0205-0x0002: end row only.
constinit tTagRow Rows_Pentax_3_0x0205_0x0002[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0205-0x0003: end row only.
constinit tTagRow Rows_Pentax_3_0x0205_0x0003[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0205-0x000a: end row only.
constinit tTagRow Rows_Pentax_3_0x0205_0x000a[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0205-0x0010: end row only.
constinit tTagRow Rows_Pentax_3_0x0205_0x0010[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0205-0x0011: end row only.
constinit tTagRow Rows_Pentax_3_0x0205_0x0011[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0206: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0206[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0206-Directory",
     .sKey = "Pentax-3-0x0206 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0207-d: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0207_d[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0207-d-Directory",
     .sKey = "Pentax-3-0x0207-d Directory",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0207-i1: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0207_i1[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0207-i-1-Directory",
     .sKey = "Pentax-3-0x0207-i-1 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0207-i2: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0207_i2[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0207-i-2-Directory",
     .sKey = "Pentax-3-0x0207-i-2 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0207-i3: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0207_i3[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0207-i-3-Directory",
     .sKey = "Pentax-3-0x0207-i-3 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0207-i4: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0207_i4[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0207-i-4-Directory",
     .sKey = "Pentax-3-0x0207-i-4 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0207-0x0000: end row only.
constinit tTagRow Rows_Pentax_3_0x0207_0x0000[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0208: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0208[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0208-Directory",
     .sKey = "Pentax-3-0x0208 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0215: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0215[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0215-Directory",
     .sKey = "Pentax-3-0x0215 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0216: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0216[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0216-Directory",
     .sKey = "Pentax-3-0x0216 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x021f: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x021f[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x021f-Directory",
     .sKey = "Pentax-3-0x021f Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0222: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0222[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0222-Directory",
     .sKey = "Pentax-3-0x0222 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0224: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0224[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0224-Directory",
     .sKey = "Pentax-3-0x0224 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0226: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0226[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0226-Directory",
     .sKey = "Pentax-3-0x0226 Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0227: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0227[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0227-Directory",
     .sKey = "Pentax-3-0x0227 Directory",
     .TypeCode = ftLong,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0228: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0228[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0228-Directory",
     .sKey = "Pentax-3-0x0228 Directory",
     .TypeCode = ftLong,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x022a-i: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x022a_i[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x022a-Directory",
     .sKey = "Pentax-3-0x022a Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x022a-d: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x022a_d[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x022a-Data-Directory",
     .sKey = "Pentax-3-0x022a Data Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x022b: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x022b[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x022b-Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x022c: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x022c[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x022c-Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x022d: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x022d[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x022d-Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0232: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0232[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0232-Directory",
     .sKey = "Pentax-3-0x0232 Directory",
     .TypeCode = ftLong,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0233: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0233[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0233-Directory",
     .sKey = "Pentax-3-0x0233 Directory",
     .TypeCode = ftLong,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Pentax-3-0x0239: opening and closing rows only.
constinit tTagRow Rows_Pentax_3_0x0239[] = {
    {.Tag = TagDirectory,
     .sName = "Pentax-3-0x0239_LensInfoQ-Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Pentax_3_0x0205 =
    MakeTagTable("Pentax-3-0x0205", Rows_Pentax_3_0x0205);
constinit tTagTable TagTable_Pentax_3_0x0205_0x0001 =
    MakeTagTable("Pentax-3-0x0205-0x0001", Rows_Pentax_3_0x0205_0x0001);
constinit tTagTable TagTable_Pentax_3_0x0205_0x0002 =
    MakeTagTable("Pentax-3-0x0205-0x0002", Rows_Pentax_3_0x0205_0x0002);
constinit tTagTable TagTable_Pentax_3_0x0205_0x0003 =
    MakeTagTable("Pentax-3-0x0205-0x0003", Rows_Pentax_3_0x0205_0x0003);
constinit tTagTable TagTable_Pentax_3_0x0205_0x000a =
    MakeTagTable("Pentax-3-0x0205-0x000a", Rows_Pentax_3_0x0205_0x000a);
constinit tTagTable TagTable_Pentax_3_0x0205_0x0010 =
    MakeTagTable("Pentax-3-0x0205-0x0010", Rows_Pentax_3_0x0205_0x0010);
constinit tTagTable TagTable_Pentax_3_0x0205_0x0011 =
    MakeTagTable("Pentax-3-0x0205-0x0011", Rows_Pentax_3_0x0205_0x0011);
constinit tTagTable TagTable_Pentax_3_0x0206 =
    MakeTagTable("Pentax-3-0x0206", Rows_Pentax_3_0x0206);
constinit tTagTable TagTable_Pentax_3_0x0207_d =
    MakeTagTable("Pentax-3-0x0207-d", Rows_Pentax_3_0x0207_d);
constinit tTagTable TagTable_Pentax_3_0x0207_i1 =
    MakeTagTable("Pentax-3-0x0207-i1", Rows_Pentax_3_0x0207_i1);
constinit tTagTable TagTable_Pentax_3_0x0207_i2 =
    MakeTagTable("Pentax-3-0x0207-i2", Rows_Pentax_3_0x0207_i2);
constinit tTagTable TagTable_Pentax_3_0x0207_i3 =
    MakeTagTable("Pentax-3-0x0207-i3", Rows_Pentax_3_0x0207_i3);
constinit tTagTable TagTable_Pentax_3_0x0207_i4 =
    MakeTagTable("Pentax-3-0x0207-i4", Rows_Pentax_3_0x0207_i4);
constinit tTagTable TagTable_Pentax_3_0x0207_0x0000 =
    MakeTagTable("Pentax-3-0x0207-0x0000", Rows_Pentax_3_0x0207_0x0000);
constinit tTagTable TagTable_Pentax_3_0x0208 =
    MakeTagTable("Pentax-3-0x0208", Rows_Pentax_3_0x0208);
constinit tTagTable TagTable_Pentax_3_0x0215 =
    MakeTagTable("Pentax-3-0x0215", Rows_Pentax_3_0x0215);
constinit tTagTable TagTable_Pentax_3_0x0216 =
    MakeTagTable("Pentax-3-0x0216", Rows_Pentax_3_0x0216);
constinit tTagTable TagTable_Pentax_3_0x021f =
    MakeTagTable("Pentax-3-0x021f", Rows_Pentax_3_0x021f);
constinit tTagTable TagTable_Pentax_3_0x0222 =
    MakeTagTable("Pentax-3-0x0222", Rows_Pentax_3_0x0222);
constinit tTagTable TagTable_Pentax_3_0x0224 =
    MakeTagTable("Pentax-3-0x0224", Rows_Pentax_3_0x0224);
constinit tTagTable TagTable_Pentax_3_0x0226 =
    MakeTagTable("Pentax-3-0x0226", Rows_Pentax_3_0x0226);
constinit tTagTable TagTable_Pentax_3_0x0227 =
    MakeTagTable("Pentax-3-0x0227", Rows_Pentax_3_0x0227);
constinit tTagTable TagTable_Pentax_3_0x0228 =
    MakeTagTable("Pentax-3-0x0228", Rows_Pentax_3_0x0228);
constinit tTagTable TagTable_Pentax_3_0x022a_i =
    MakeTagTable("Pentax-3-0x022a-i", Rows_Pentax_3_0x022a_i);
constinit tTagTable TagTable_Pentax_3_0x022a_d =
    MakeTagTable("Pentax-3-0x022a-d", Rows_Pentax_3_0x022a_d);
constinit tTagTable TagTable_Pentax_3_0x022b =
    MakeTagTable("Pentax-3-0x022b", Rows_Pentax_3_0x022b);
constinit tTagTable TagTable_Pentax_3_0x022c =
    MakeTagTable("Pentax-3-0x022c", Rows_Pentax_3_0x022c);
constinit tTagTable TagTable_Pentax_3_0x022d =
    MakeTagTable("Pentax-3-0x022d", Rows_Pentax_3_0x022d);
constinit tTagTable TagTable_Pentax_3_0x0232 =
    MakeTagTable("Pentax-3-0x0232", Rows_Pentax_3_0x0232);
constinit tTagTable TagTable_Pentax_3_0x0233 =
    MakeTagTable("Pentax-3-0x0233", Rows_Pentax_3_0x0233);
constinit tTagTable TagTable_Pentax_3_0x0239 =
    MakeTagTable("Pentax-3-0x0239", Rows_Pentax_3_0x0239);
