/*
 * Holds the static row data that describes Polaroid makernotes and wraps each row array in a named
 * table for other sources to use. The rows are private to this source, and only the tables at the
 * end are visible outside. Every array carries a directory row and closes with a TagEndOfTable
 * row; the real tags, where there are some, stand between them. Only Polaroid-1 passes a tag on to
 * another decoder, the PrintIM one.
 */
#include "makers/mPolaroid.h"

#include "core/e_tag_blocks.h"
#include "segments/PrintIM.h"

namespace {

// Built with JoinRows because the middle run of rows comes from kUnknownRows rather than being
// typed out; auto lets the joined type follow when a piece grows. Keep the explicit rows outside
// the generated range, or a tag would be listed twice. Tag 0x0e00 is handed to the shared PrintIM
// decoder instead of being described here.
constinit auto Rows_Polaroid_1 = JoinRows({
    {.Tag = TagHeader, .sName = "Polaroid-1-Header/Offset", .sKey = "Polaroid-1 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Polaroid-1-Directory",
     .sKey = "Polaroid-1 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
}, kUnknownRows<0x0001, 0x003f>, {
    {.Tag = 0x0e00, .sName = "PrintIMData", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// The tag rows give names only: no type, format or translation list, so those members keep the
// defaults of tTagRow. Tags 0x0001 and 0x0013 have no row. In the directory row, %.0f takes a
// floating-point argument and prints no decimals, so a count of 24 reads "Directory 24 entries".
constinit tTagRow Rows_Polaroid_2[] = {
    {.Tag = TagHeader, .sName = "Polaroid-2-Header/Offset", .sKey = "Polaroid-2 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Polaroid-2-Directory",
     .sKey = "Polaroid-2 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0002, .sName = "SerialNumber"},
    {.Tag = 0x0003, .sName = "DriveMode"},
    {.Tag = 0x0004, .sName = "ResolutionMode"},
    {.Tag = 0x0005, .sName = "FocusMode"},
    {.Tag = 0x0006, .sName = "FocusSetting"},
    {.Tag = 0x0007, .sName = "WhiteBalance"},
    {.Tag = 0x0008, .sName = "ExposureMode"},
    {.Tag = 0x0009, .sName = "MeteringMode"},
    {.Tag = 0x000a, .sName = "Lens"},
    {.Tag = 0x000b, .sName = "ColorSpace"},
    {.Tag = 0x000c, .sName = "ExposureCompensation"},
    {.Tag = 0x000d, .sName = "Contrast"},
    {.Tag = 0x000e, .sName = "Shadow"},
    {.Tag = 0x000f, .sName = "Highlight"},
    {.Tag = 0x0010, .sName = "Saturation"},
    {.Tag = 0x0011, .sName = "Sharpness"},
    {.Tag = 0x0012, .sName = "X3FillLight"},
    {.Tag = 0x0014, .sName = "ColorAdjustment"},
    {.Tag = 0x0015, .sName = "AdjustmentMode"},
    {.Tag = 0x0016, .sName = "Quality"},
    {.Tag = 0x0017, .sName = "Firmware"},
    {.Tag = 0x0018, .sName = "Software"},
    {.Tag = 0x0019, .sName = "AutoBracket"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Unlike the two arrays above, this one has no header row. Its one tag is 0x0000, a valid key here
// and not an end mark; the end is told by TagEndOfTable alone.
constinit tTagRow Rows_Polaroid_10[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-10-Directory",
     .sKey = "Polaroid-10 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Polaroid-10-0x0000"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Tags 0x0001 to 0x0003 have no row, so the position of a row in the array doesn't equal its tag:
// 0x0004 follows directly after 0x0000.
constinit tTagRow Rows_Polaroid_11[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-11-Directory",
     .sKey = "Polaroid-11 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Polaroid-11-0x0000"},
    {.Tag = 0x0004, .sName = "Polaroid-11-0x0004"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Covers 0x0000 to 0x000f without a gap. The rows are written out because each name carries the
// table name and the tag, as in "Polaroid-12-0x000a"; a new row should keep name and tag in step.
constinit tTagRow Rows_Polaroid_12[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-12-Directory",
     .sKey = "Polaroid-12 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Polaroid-12-0x0000"},
    {.Tag = 0x0001, .sName = "Polaroid-12-0x0001"},
    {.Tag = 0x0002, .sName = "Polaroid-12-0x0002"},
    {.Tag = 0x0003, .sName = "Polaroid-12-0x0003"},
    {.Tag = 0x0004, .sName = "Polaroid-12-0x0004"},
    {.Tag = 0x0005, .sName = "Polaroid-12-0x0005"},
    {.Tag = 0x0006, .sName = "Polaroid-12-0x0006"},
    {.Tag = 0x0007, .sName = "Polaroid-12-0x0007"},
    {.Tag = 0x0008, .sName = "Polaroid-12-0x0008"},
    {.Tag = 0x0009, .sName = "Polaroid-12-0x0009"},
    {.Tag = 0x000a, .sName = "Polaroid-12-0x000a"},
    {.Tag = 0x000b, .sName = "Polaroid-12-0x000b"},
    {.Tag = 0x000c, .sName = "Polaroid-12-0x000c"},
    {.Tag = 0x000d, .sName = "Polaroid-12-0x000d"},
    {.Tag = 0x000e, .sName = "Polaroid-12-0x000e"},
    {.Tag = 0x000f, .sName = "Polaroid-12-0x000f"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// No tags are named from here to Polaroid-25: these arrays hold just the directory and end rows,
// plus a header row in Polaroid-24. New tag rows belong before the end row.
constinit tTagRow Rows_Polaroid_20[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-20-Directory",
     .sKey = "Polaroid-20 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Polaroid_21[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-21-Directory",
     .sKey = "Polaroid-21 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Polaroid_22[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-22-Directory",
     .sKey = "Polaroid-22 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Polaroid_23[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-23-Directory",
     .sKey = "Polaroid-23 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The header row here sets no sKey, whereas those of Polaroid-1 and Polaroid-2 set both sName and
// sKey.
constinit tTagRow Rows_Polaroid_24[] = {
    {.Tag = TagHeader, .sName = "Polaroid-24--Header-Offset"},
    {.Tag = TagDirectory,
     .sName = "Polaroid-24-Directory",
     .sKey = "Polaroid-24 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Polaroid_25[] = {
    {.Tag = TagDirectory,
     .sName = "Polaroid-25-Directory",
     .sKey = "Polaroid-25 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// constinit makes the compiler reject an initializer that isn't constant, so the tables are ready
// before any dynamic initialization runs in other sources. It doesn't make them const: they can
// still be changed at run time. Each row array must be defined above the table that names it.
constinit tTagTable TagTable_Polaroid_1 = MakeTagTable("Polaroid-1", Rows_Polaroid_1);
constinit tTagTable TagTable_Polaroid_2 = MakeTagTable("Polaroid-2", Rows_Polaroid_2);
// The table name repeats the prefix used in the row names, here "Polaroid-10" and
// "Polaroid-10-Directory"; rename them together.
constinit tTagTable TagTable_Polaroid_10 = MakeTagTable("Polaroid-10", Rows_Polaroid_10);
constinit tTagTable TagTable_Polaroid_11 = MakeTagTable("Polaroid-11", Rows_Polaroid_11);
constinit tTagTable TagTable_Polaroid_12 = MakeTagTable("Polaroid-12", Rows_Polaroid_12);
constinit tTagTable TagTable_Polaroid_20 = MakeTagTable("Polaroid-20", Rows_Polaroid_20);
constinit tTagTable TagTable_Polaroid_21 = MakeTagTable("Polaroid-21", Rows_Polaroid_21);
constinit tTagTable TagTable_Polaroid_22 = MakeTagTable("Polaroid-22", Rows_Polaroid_22);
constinit tTagTable TagTable_Polaroid_23 = MakeTagTable("Polaroid-23", Rows_Polaroid_23);
constinit tTagTable TagTable_Polaroid_24 = MakeTagTable("Polaroid-24", Rows_Polaroid_24);
constinit tTagTable TagTable_Polaroid_25 = MakeTagTable("Polaroid-25", Rows_Polaroid_25);
