/*
 * Describes the Samsung makernote layouts as constant data: for each layout a row array, private
 * to this file, and a public table that pairs the array with its name. A row ties a tag number to
 * a display name and says how its value is typed, formatted, looked up in a list or handed to a
 * routine. The layouts are independent, so one number can mean different things: 0x0001 is
 * settings text in Samsung-1, a version in Samsung-70 and a picture size in Samsung-91. The
 * preview rows of Samsung-20 and Samsung-91 also depend on numbers that their routines keep from
 * one row to the next.
 */
#include "makers/mSamsung.h"

#include "core/e_tag_blocks.h"
#include "reader/e_valprocs.h"
#include "segments/PrintIM.h"

namespace {

// The settings row is typed as ASCII, while the preview row sets no type and keeps the field's
// default. Fields have to be named in the order in which tTagRow declares them, or the
// initialisers will not compile.
constinit tTagRow Rows_Samsung_1[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-1-DataDump",
     .sKey = "Samsung-1 Data Dump",
     .TypeCode = ftByte,
     .sFormat = "Datadump %.0f bytes"},
    {.Tag = 0x0000, .sName = "SamsungPreviewImage"},
    {.Tag = 0x0001, .sName = "SamsungSettings", .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// JoinRows strings written-out rows and blocks of unknown tags together, so a new row belongs in
// the piece that keeps the tags ascending. Tag 0x0201 has two rows: the one limited to a camera
// model stands before the general one, and they use different list fields, single keys such as 3
// against pairs such as 17-2. Entry 0x0221 must stay a signed short: 0xFFFB is then -5 and shows
// as -0.50 EV, while the unsigned 65531 would show as 6553.10 EV. The zoom formula shows 0 as No
// zoom and 2 as 2.00 x.
constinit auto Rows_Samsung_2 = JoinRows({
    {.Tag = TagHeader, .sName = "Samsung-2-Header/Offset", .sKey = "Samsung-2 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Samsung-2-Directory",
     .sKey = "Samsung-2 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0088, .sName = "PreviewImageOffset", .TransProc = TranslateBinaryData},
    {.Tag = 0x0089, .sName = "PreviewImageLength", .TransProc = TranslateBinaryData},
    {.Tag = 0x0100, .sName = "Thumbnail"},
    {.Tag = 0x0200, .sName = "Unknown"},
    {.Tag = 0x0201,
     .sName = "Quality",
     .sModelList = "Digimax L55W|",
     .sTrans = "0:Raw*|1:Economy (1/8)|2:Normal (1/4)|3:Fine (1/2)|4:Uncompressed|"},
    {.Tag = 0x0201,
     .sName = "Quality",
     .TypeCode = ftByte,
     .sTrans2 = "17-0:Normal |17-1:Economy|17-2:Fine   |"},
    {.Tag = 0x0202, .sName = "MacroMode", .sTrans = "0:Normal|1:Macro |2:View  |"},
    {.Tag = 0x0203, .sName = "BlackAndWhiteMode", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x0204,
     .sName = "DigitalZoom",
     .sFormat = "%0.2f|if 0 then No zoom else #0.2f x |",
     .TransProc = TranslateFormula},
    {.Tag = 0x0205, .sName = "Unknown"},
}, kUnknownRows<0x020e, 0x0219>, {
    {.Tag = 0x021a, .sName = "ISO", .sTrans = "0:Auto|1:50|3:100|4:200|5:400|6:800|7:1600|"},
    {.Tag = 0x021b, .sName = "Unknown"},
    {.Tag = 0x021c, .sName = "Unknown"},
    {.Tag = 0x021d, .sName = "ManualWB", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x021e, .sName = "Unknown"},
    {.Tag = 0x021f, .sName = "Unknown"},
    {.Tag = 0x0220, .sName = "Unknown"},
    {.Tag = 0x0221,
     .sName = "ExposureCompensation",
     .TypeCode = ftSShort,
     .sFormat = "(%0.0f/10)|#0.2f EV",
     .TransProc = TranslateFormula},
}, kUnknownRows<0x0222, 0x0226>, {
    {.Tag = 0x0229, .sName = "Unknown"},
    {.Tag = 0x022a, .sName = "Unknown"},
    {.Tag = 0x0f00, .sName = "Unknown"},
    {.Tag = 0x0f01, .sName = "Unknown"},
    {.Tag = 0x0f02, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Entry 0x0e00 holds a block with a structure of its own, so its row names a sub-decoder instead
// of a format or a list. Sanyo-1 and Sony-1 send the same tag number to the same decoder.
constinit tTagRow Rows_Samsung_4[] = {
    {.Tag = TagHeader, .sName = "Samsung-4-Header/Offset", .sKey = "Samsung-4 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Samsung-4-Directory",
     .sKey = "Samsung-4-Directory",
     .TypeCode = ftByte,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0e00, .sName = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// This layout has no header row. The directory count is typed as a short, and 0x0000 is the one
// entry with a name.
constinit tTagRow Rows_Samsung_10[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-10-Directory",
     .sKey = "Samsung-10 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Text"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Has the same shape as Samsung-10; only the layout number in the directory texts differs.
constinit tTagRow Rows_Samsung_11[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-11-Directory",
     .sKey = "Samsung-11 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Text"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The directory number is labelled as bytes here, whereas Samsung-10 and Samsung-11 label it as
// entries.
constinit tTagRow Rows_Samsung_12[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-12-Directory",
     .sKey = "Samsung-12 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000, .sName = "Text"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Matches Samsung-12, byte label included, apart from the layout number in its names.
constinit tTagRow Rows_Samsung_13[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-13-Directory",
     .sKey = "Samsung-13 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f bytes"},
    {.Tag = 0x0000, .sName = "Text"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// In this dump the tags are byte offsets: the version fills bytes 0 to 7, the thumbnail start
// follows at 8 and the length at 12. Both numbers go to one routine, which knows them by the
// literals 0x0008 and 0x000c, so renumbering a row here alone would stop the preview from being
// recorded. The row at 0x002c passes its bytes to DecodeSamsungIfd, which needs at least 4 of them
// and works out the byte order from the count.
constinit tTagRow Rows_Samsung_20[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-20-DataDump",
     .sKey = "Samsung-20 Data Dump",
     .TypeCode = ftByte,
     .sFormat = "Datadump %.0f bytes"},
    {.Tag = 0x0000, .sName = "MakernoteVersion", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = 0x0008, .sName = "MakernoteThumbStart", .TransProc = TranslateSamsungMakernoteThumb},
    {.Tag = 0x000c, .sName = "MakernoteThumbLength", .TransProc = TranslateSamsungMakernoteThumb},
    {.Tag = 0x002c, .sName = "SamsungIFD", .ByteSize = 20000, .SubDecodeProc = DecodeSamsungIfd},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The one described entry, 0x0024, is given as 16 bytes of ASCII; its meaning is left open.
constinit tTagRow Rows_Samsung_21[] = {
    {.Tag = TagHeader, .sName = "Samsung-21-Header/Offset", .sKey = "Samsung-21 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Samsung-21-Directory",
     .sKey = "Samsung-21 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0024, .sName = "Unknown", .ByteSize = 16, .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Describes the frame of the layout only: no row here says how the value of an entry is to be
// named or shown.
constinit tTagRow Rows_Samsung_23[] = {
    {.Tag = TagHeader, .sName = "Samsung-23-Header/Offset", .sKey = "Samsung-23 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Samsung-23-Directory",
     .sKey = "Samsung-23 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// As in the Samsung-20 dump, the tag is a byte offset: 8 ASCII characters from byte 4 run through
// byte 11.
constinit tTagRow Rows_Samsung_30[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-30-DataDump",
     .sKey = "Samsung-30 Data Dump",
     .TypeCode = ftByte,
     .sFormat = "Datadump %.0f bytes"},
    {.Tag = 0x0004, .sName = "Unknown", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Same shape as Samsung-10: a short directory count and one named entry, 0x0000.
constinit tTagRow Rows_Samsung_40[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-40-Directory",
     .sKey = "Samsung-40 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Text"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Apart from the ASCII version in 0x0001, the entry rows just list a number as Unknown, with no
// type, format or list. The numbers have many gaps, so they are written out singly and not as a
// kUnknownRows block, which takes a range.
constinit tTagRow Rows_Samsung_70[] = {
    {.Tag = TagHeader, .sName = "Samsung-70-Header/Offset", .sKey = "Samsung-70 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Samsung-70-Directory",
     .sKey = "Samsung-70 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0001, .sName = "Version", .TypeCode = ftAscii},
    {.Tag = 0x0002, .sName = "Unknown"},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = 0x0020, .sName = "Unknown"},
    {.Tag = 0x0023, .sName = "Unknown"},
    {.Tag = 0x0025, .sName = "Unknown"},
    {.Tag = 0x0030, .sName = "Unknown"},
    {.Tag = 0x0031, .sName = "Unknown"},
    {.Tag = 0x0040, .sName = "Unknown"},
    {.Tag = 0x0050, .sName = "Unknown"},
    {.Tag = 0x0060, .sName = "Unknown"},
    {.Tag = 0x0080, .sName = "Unknown"},
    {.Tag = 0x00a0, .sName = "Unknown"},
    {.Tag = 0x00a1, .sName = "Unknown"},
    {.Tag = 0x00c0, .sName = "Unknown"},
    {.Tag = 0x00e0, .sName = "Unknown"},
    {.Tag = 0x00e1, .sName = "Unknown"},
    {.Tag = 0x00e2, .sName = "Unknown"},
    {.Tag = 0x0100, .sName = "Unknown"},
    {.Tag = 0x0101, .sName = "Unknown"},
    {.Tag = 0x0102, .sName = "Unknown"},
    {.Tag = 0x0120, .sName = "Unknown"},
    {.Tag = 0x0140, .sName = "Unknown"},
    {.Tag = 0x03fe, .sName = "Unknown"},
    {.Tag = 0xa000, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The directory row sets no TypeCode, unlike the other Samsung directory rows, so the field's
// default applies. The entries come from the block alone, and the end row has to follow it as a
// separate last piece.
constinit auto Rows_Samsung_71 = JoinRows({
    {.Tag = TagDirectory,
     .sName = "Samsung-71-Directory",
     .sKey = "Samsung-71 Directory",
     .sFormat = "Directory %.0f entries"},
}, kUnknownRows<0xc001, 0xc008>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Has the same first four entries as Samsung-70, with the ASCII version in 0x0001, but no header
// row.
constinit tTagRow Rows_Samsung_81[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-81-Directory",
     .sKey = "Samsung-81 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0001, .sName = "Version", .TypeCode = ftAscii},
    {.Tag = 0x0002, .sName = "Unknown"},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The length comes before the offset here, 0x0002 and then 0x0003, the reverse of Samsung-20. That
// works because the shared code stores each number and reads the preview only once both are
// positive. The two tags are also literals in TranslateSamsungPreviewImage, so rows and routine
// must change together. The rows after 0x0005 come from three separate blocks, which leave the
// gaps between them undescribed.
constinit auto Rows_Samsung_91 = JoinRows({
    {.Tag = TagDirectory,
     .sName = "Samsung-91-Directory",
     .sKey = "Samsung-91 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0001, .sName = "PreviewImageSize", .sFormat = "%s pixels"},
    {.Tag = 0x0002, .sName = "PreviewImageLength", .TransProc = TranslateSamsungPreviewImage},
    {.Tag = 0x0003, .sName = "PreviewImageOffset", .TransProc = TranslateSamsungPreviewImage},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = 0x0005, .sName = "Unknown"},
}, kUnknownRows<0x0011, 0x0019>,
    kUnknownRows<0x0021, 0x0024>,
    kUnknownRows<0x0031, 0x0034>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Holds no entry rows, and unlike Samsung-23 no header row either.
constinit tTagRow Rows_Samsung_99[] = {
    {.Tag = TagDirectory,
     .sName = "Samsung-99-Directory",
     .sKey = "Samsung-99 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// constinit has the tables filled before any dynamic initialiser runs, so code in other files can
// use them during start-up. They are not const, and neither are the extern declarations in the
// header, so adding const on one side only would not compile. The first argument repeats the
// layout name found in the texts of the rows; change both when a table is copied.
constinit tTagTable TagTable_Samsung_1 = MakeTagTable("Samsung-1", Rows_Samsung_1);
// MakeTagTable takes the result of JoinRows as well as a plain array, so a table can change from
// one form to the other without a change here.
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
