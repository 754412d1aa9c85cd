#include "makers/mPanasonic.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end row:
// makernotes are identified and walked, and their entries show as unknown tags
// until the tag rows are added.

namespace {

// Panasonic-1: opening and closing rows only.
constinit tTagRow Rows_Panasonic_1[] = {
    {.Tag = TagHeader,
     .sName = "Panasonic-1-Header-Offset",
     .sKey = "Panasonic-1 Header/Offset",
     .TypeCode = ftAscii},
    {.Tag = TagDirectory,
     .sName = "Panasonic-1-Directory",
     .sKey = "Panasonic-1 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Panasonic-1-0x004e: opening and closing rows only.
constinit tTagRow Rows_Panasonic_1_0x004e[] = {
    {.Tag = TagDirectory,
     .sName = "FaceDetectDirectory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Panasonic-1-0x0061: opening and closing rows only.
constinit tTagRow Rows_Panasonic_1_0x0061[] = {
    {.Tag = TagDirectory,
     .sName = "FaceDetectDirectory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Panasonic-2: opening and closing rows only.
constinit tTagRow Rows_Panasonic_2[] = {
    {.Tag = TagDirectory,
     .sName = "Panasonic-2-Directory",
     .sKey = "Panasonic-2 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_Panasonic_1 = MakeTagTable("Panasonic-1", Rows_Panasonic_1);
constinit tTagTable TagTable_Panasonic_1_0x004e =
    MakeTagTable("Panasonic-1-0x004e", Rows_Panasonic_1_0x004e);
constinit tTagTable TagTable_Panasonic_1_0x0061 =
    MakeTagTable("Panasonic-1-0x0061", Rows_Panasonic_1_0x0061);
constinit tTagTable TagTable_Panasonic_2 = MakeTagTable("Panasonic-2", Rows_Panasonic_2);
