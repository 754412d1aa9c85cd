#include "makers/mSamsung.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Samsung-1: opening and closing rows only.
constinit tTagRow Rows_Samsung_1[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-1-DataDump",
     .sKey = "Samsung-1 Data Dump",
     .TypeCode = ftByte,
     .sFormat = "Datadump %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-2: opening and closing rows only.
constinit tTagRow Rows_Samsung_2[] = {
    {.Tag = TagHeader, .sName = "Samsung-2-Header/Offset", .sKey = "Samsung-2 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Samsung-2-Directory",
     .sKey = "Samsung-2 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-4: opening and closing rows only.
constinit tTagRow Rows_Samsung_4[] = {
    {.Tag = TagHeader, .sName = "Samsung-4-Header/Offset", .sKey = "Samsung-4 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Samsung-4-Directory",
     .sKey = "Samsung-4-Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-10: opening and closing rows only.
constinit tTagRow Rows_Samsung_10[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-10-Directory",
     .sKey = "Samsung-10 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-11: opening and closing rows only.
constinit tTagRow Rows_Samsung_11[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-11-Directory",
     .sKey = "Samsung-11 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-12: opening and closing rows only.
constinit tTagRow Rows_Samsung_12[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-12-Directory",
     .sKey = "Samsung-12 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-13: opening and closing rows only.
constinit tTagRow Rows_Samsung_13[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-13-Directory",
     .sKey = "Samsung-13 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-20: opening and closing rows only.
constinit tTagRow Rows_Samsung_20[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-20-DataDump",
     .sKey = "Samsung-20 Data Dump",
     .TypeCode = ftByte,
     .sFormat = "Datadump %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-21: opening and closing rows only.
constinit tTagRow Rows_Samsung_21[] = {
    {.Tag = TagHeader, .sName = "Samsung-21-Header/Offset", .sKey = "Samsung-21 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Samsung-21-Directory",
     .sKey = "Samsung-21 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Samsung_23[] = {
    {.Tag = TagHeader, .sName = "Samsung-23-Header/Offset", .sKey = "Samsung-23 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Samsung-23-Directory",
     .sKey = "Samsung-23 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-30: opening and closing rows only.
constinit tTagRow Rows_Samsung_30[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-30-DataDump",
     .sKey = "Samsung-30 Data Dump",
     .TypeCode = ftByte,
     .sFormat = "Datadump %.0f bytes"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-40: opening and closing rows only.
constinit tTagRow Rows_Samsung_40[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-40-Directory",
     .sKey = "Samsung-40 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-70: opening and closing rows only.
constinit tTagRow Rows_Samsung_70[] = {
    {.Tag = TagHeader, .sName = "Samsung-70-Header/Offset", .sKey = "Samsung-70 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Samsung-70-Directory",
     .sKey = "Samsung-70 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-71: opening and closing rows only.
constinit tTagRow Rows_Samsung_71[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-71-Directory",
     .sKey = "Samsung-71 Directory",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-81: opening and closing rows only.
constinit tTagRow Rows_Samsung_81[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-81-Directory",
     .sKey = "Samsung-81 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Samsung-91: opening and closing rows only.
constinit tTagRow Rows_Samsung_91[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-91-Directory",
     .sKey = "Samsung-91 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Samsung_99[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-99-Directory",
     .sKey = "Samsung-99 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Samsung_1 = MakeTagTable("Samsung-1", Rows_Samsung_1);
constinit tTagTable TagTable_Samsung_2 = MakeTagTable("Samsung-2", Rows_Samsung_2);
constinit tTagTable TagTable_Samsung_4 = MakeTagTable("Samsung-4", Rows_Samsung_4);
constinit tTagTable TagTable_Samsung_10 = MakeTagTable("Samsung-10", Rows_Samsung_10);
constinit tTagTable TagTable_Samsung_11 = MakeTagTable("Samsung-11", Rows_Samsung_11);
constinit tTagTable TagTable_Samsung_12 = MakeTagTable("Samsung-12", Rows_Samsung_12);
constinit tTagTable TagTable_Samsung_13 = MakeTagTable("Samsung-13", Rows_Samsung_13);
constinit tTagTable TagTable_Samsung_20 = MakeTagTable("Samsung-20", Rows_Samsung_20);
constinit tTagTable TagTable_Samsung_21 = MakeTagTable("Samsung-21", Rows_Samsung_21);
constinit tTagTable TagTable_Samsung_23 = MakeTagTable("Samsung-23", Rows_Samsung_23);
constinit tTagTable TagTable_Samsung_30 = MakeTagTable("Samsung-30", Rows_Samsung_30);
constinit tTagTable TagTable_Samsung_40 = MakeTagTable("Samsung-40", Rows_Samsung_40);
constinit tTagTable TagTable_Samsung_70 = MakeTagTable("Samsung-70", Rows_Samsung_70);
constinit tTagTable TagTable_Samsung_71 = MakeTagTable("Samsung-71", Rows_Samsung_71);
constinit tTagTable TagTable_Samsung_81 = MakeTagTable("Samsung-81", Rows_Samsung_81);
constinit tTagTable TagTable_Samsung_91 = MakeTagTable("Samsung-91", Rows_Samsung_91);
constinit tTagTable TagTable_Samsung_99 = MakeTagTable("Samsung-99", Rows_Samsung_99);
