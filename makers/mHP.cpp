/*
 * Describes five HP note layouts as tag tables built at compile time. In the fixed layouts a row's
 * Tag is the byte position of a field, so ByteSize and TypeCode say how much to read and how; in
 * the IFD layout it is an ordinary tag number. Hp-2 differs again: its row at 0x0040 hands the
 * text block to DecodeHPTextMakernote, which in turn searches the Hp-2 table for row names. The
 * table and that decoder therefore have to be changed together.
 */
#include "makers/mHP.h"

#include "core/e_tag_blocks.h"
#include "makers/mHP_f.h"
#include "reader/e_valprocs.h"

// Hp-2 is read as a binary record and a text block; Hp-4, Hp-6 and Hp-9 list
// fields by byte position, Hp-7 is an IFD table.

namespace {

// The first 64 bytes (0x40) are the binary record, so the text starts at 0x0040; its decoder goes
// by the length of the bytes it receives, not by the 100000 here. In the text rows sName is search
// text: " Serial Number: " must match the line with its spaces and colon, and is cut out of the
// value, while sKey is the tidy label. The search runs over the whole array from the top, so a new
// name must not occur by chance in a line. PreviewImage is matched by the label the decoder
// passes, and keeps SubTag 4099.
constinit tTagRow Rows_Hp_2[] = {
    {.Tag = TagHeader, .sName = "HP-2-Header-Offset", .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "HP-2-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Unknown", .ByteSize = 64, .TypeCode = ftShort},
    {.Tag = 0x0040, .sName = "Unknown", .ByteSize = 100000, .SubDecodeProc = DecodeHPTextMakernote},
    // Rows the text decoder finds by name; their end tag keeps tag lookups away.
    {.Tag = TagEndOfTable, .SubTag = 1, .sName = "Line-1, pos-1", .ByteSize = 28},
    {.Tag = TagEndOfTable, .SubTag = 4097, .sName = " Serial Number: ", .sKey = "Serial Number", .ByteSize = 28},
    {.Tag = TagEndOfTable, .SubTag = 4098, .sName = " Lens Shading:  ", .sKey = "Lens Shading", .ByteSize = 32},
    {.Tag = TagEndOfTable, .SubTag = 4099, .sName = "PreviewImage"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Tags are byte positions, so a row must fit before the next: CameraDateTime takes 18 bytes from
// 0x0014 and ends before 0x0028. The 2 given to kUnknownRows matches the two-byte fields around
// ISO. The quotient rules name the divisor: a stored aperture of 28 with "%s/10" stands for 2.8,
// and an exposure of 10000 with "%s/1000000" for 0.01 s. ISO and ExposureTime share their
// positions with Hp-6, but SerialNumber starts at 0x005c here and at 0x0058 there.
constinit auto Rows_Hp_4 = JoinRows({
    {.Tag = 0x0000, .sName = "MakernoteHeader", .ByteSize = 6, .TypeCode = ftAscii},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x000a, .sName = "Unknown"},
    {.Tag = 0x000c, .sName = "MaxAperture", .TypeCode = ftShort, .sFormat = "%s/10:F#0.1f", .TransProc = TranslateQuotientRule},
    {.Tag = 0x000e, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0010, .sName = "ExposureTime", .TypeCode = ftLong, .sFormat = "%s/1000000:expotime", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0014, .sName = "CameraDateTime", .ByteSize = 18, .TypeCode = ftAscii},
}, kUnknownRows<0x0028, 0x0032, 2>, {
    {.Tag = 0x0034, .sName = "ISO", .TypeCode = ftShort},
}, kUnknownRows<0x0036, 0x005a, 2>, {
    {.Tag = 0x005c, .sName = "SerialNumber", .ByteSize = 26, .TypeCode = ftAscii},
    {.Tag = 0x009e, .sName = "Unknown", .ByteSize = 18, .TypeCode = ftAscii},
    {.Tag = 0x013c, .sName = "Unknown", .ByteSize = 16, .TypeCode = ftAscii},
    {.Tag = 0x05f8, .sName = "Unknown", .ByteSize = 16, .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// The keys are decimal numbers, while the hex in the texts shows the two bytes in file order, low
// byte first. Thus "0x3805" is bytes 38 05, value 0x0538, key 1336; "0x2f00" gives key 47. Work
// out new keys the same way, or the text will not be found. Sizes lead from one field to the next:
// the date takes 20 bytes from 0x0014 up to 0x0028, and the serial number 26 bytes from 0x0058 up
// to 0x0072. Three-way lists such as 0x0076 tell camera models apart by value.
constinit tTagRow Rows_Hp_6[] = {
    {.Tag = 0x0000, .sName = "MakernoteHeader", .ByteSize = 6, .TypeCode = ftAscii},
    {.Tag = 0x0006, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "1336:? Always 0x3805|"},
    {.Tag = 0x0008, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "0:? Always 0x0000|"},
    {.Tag = 0x000a, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "60:? Always 0x3c00|"},
    {.Tag = 0x000c, .sName = "FNumber", .TypeCode = ftShort, .sFormat = "%s/10:F#0.1f", .TransProc = TranslateQuotientRule},
    {.Tag = 0x000e, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "1:Sometimes 0x0100|2:Sometimes 0x0200|"},
    {.Tag = 0x0010, .sName = "ExposureTime", .ByteSize = 4, .TypeCode = ftLong, .sFormat = "%s/1000000:expotime", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0012, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "0:? Sometimes 0x0000|1:? Sometimes 0x0100|"},
    {.Tag = 0x0014, .sName = "CameraDateTime", .ByteSize = 20, .TypeCode = ftAscii},
    {.Tag = 0x0028, .sName = "Unknown", .TypeCode = ftShort,
     .sTrans = "0:? Sometimes 0x0000|"
               "1:? Sometimes 0x0100|"
               "2:? Sometimes 0x0200|"
               "4:? Sometimes 0x0400|"
               "6:? Sometimes 0x0600|"
               "7:? Sometimes 0x0700|"},
    {.Tag = 0x002a, .sName = "ImageWidth", .TypeCode = ftShort},
    {.Tag = 0x002c, .sName = "ImageHeight", .TypeCode = ftShort},
    {.Tag = 0x002e, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "0:? Always 0x0000|"},
    {.Tag = 0x0030, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "0:? Always 0x0000|"},
    {.Tag = 0x0032, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "0:? Always 0x0000|"},
    {.Tag = 0x0034, .sName = "ISO", .TypeCode = ftShort},
    {.Tag = 0x0036, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "0:? Always 0x0000|"},
    {.Tag = 0x0038, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "4:? Always 0x0400|"},
    {.Tag = 0x003a, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "0:? Sometimes 0x0000|1:? Sometimes 0x0100|"},
    {.Tag = 0x003c, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "0:? Always 0x0000|"},
    {.Tag = 0x003e, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "2:? Always 0x0200|"},
    {.Tag = 0x0040, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "0:? Always 0x0000|"},
    {.Tag = 0x0042, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "0:? Always 0x0000|"},
    {.Tag = 0x0044, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "1:? Sometimes 0x0100|4:? Sometimes 0x0400|8:? Sometimes 0x0800|"},
    {.Tag = 0x0046, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0048, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "1:? Always 0x0100|"},
    {.Tag = 0x004a, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "6:? Always 0x0600|"},
    {.Tag = 0x004c, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "1:? Sometimes 0x0100|2:? Sometimes 0x0200|5:? Sometimes 0x0500|6:? Sometimes 0x0600|8:? Sometimes 0x0800|"},
    {.Tag = 0x004e, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0050, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "0:? Always 0x0000|"},
    {.Tag = 0x0052, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "0:? Always 0x0000|"},
    {.Tag = 0x0054, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "4:? Always 0x0400|"},
    {.Tag = 0x0056, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "47:? Always 0x2f00|"},
    {.Tag = 0x0058, .sName = "SerialNumber", .ByteSize = 26, .TypeCode = ftAscii},
    {.Tag = 0x0072, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0074, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "1316:? Always 0x2405|"},
    {.Tag = 0x0076, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "32770:? M425 Always 0x0280|33026:? M525 Always 0x0281|33282:? M527 Always 0x0282|"},
    {.Tag = 0x0078, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "2643:? Always 0x520a|"},
    {.Tag = 0x007a, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "32775:? M425 Always 0x0780|33031:? M525 Always 0x0781|33287:? M527 Always 0x0782|"},
    {.Tag = 0x007c, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "55640:? Always 0x58d9|"},
    {.Tag = 0x007e, .sName = "Unknown", .TypeCode = ftShort, .sTrans = "0:? Always 0x0000|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// These are tag numbers, not positions, so gaps such as 0x0009 to 0x0019 say nothing about sizes,
// and the rows leave type and size unset. The hex in the texts is again in file byte order: key 1
// reads 0x0100.
constinit tTagRow Rows_Hp_7[] = {
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "FirmWareVersion"},
    {.Tag = 0x0008, .sName = "Unknown", .sTrans = "0:? Always 0x0000|"},
    {.Tag = 0x0009, .sName = "Unknown"},
    {.Tag = 0x0019, .sName = "Unknown", .sTrans = "1:? Always 0x0100|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Just the 16-byte text header at position 0 is described; a further field would need a position
// of 0x0010 or higher.
constinit tTagRow Rows_Hp_9[] = {
    {.Tag = 0x0000, .sName = "MakernoteHeader", .ByteSize = 16, .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// This table is read by the text decoder as well, which itself is named in one of the rows.
// Compile-time construction lets the two refer to each other without any start-up order.
constinit tTagTable TagTable_Hp_2 = MakeTagTable("Hp-2", Rows_Hp_2);
// Layout by byte position; its rows come from JoinRows, so their number follows from the pieces.
constinit tTagTable TagTable_Hp_4 = MakeTagTable("Hp-4", Rows_Hp_4);
// Kept apart from Hp-4 because several fields sit at other positions or have other sizes.
constinit tTagTable TagTable_Hp_6 = MakeTagTable("Hp-6", Rows_Hp_6);
// The IFD one among the HP tables, so its numbers must not be read as offsets.
constinit tTagTable TagTable_Hp_7 = MakeTagTable("Hp-7", Rows_Hp_7);
// Closed by an end row like the others, although it has a single field.
constinit tTagTable TagTable_Hp_9 = MakeTagTable("Hp-9", Rows_Hp_9);
