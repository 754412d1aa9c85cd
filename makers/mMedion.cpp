/*
 * Describes two Medion makernotes as tag tables. The first has a fixed layout: its rows give a
 * size and type for the fields that follow one another, and the exposure values are converted by
 * formulas. The second knows only its directory count and a single unknown entry. Neither table
 * needs code of its own, as the conversions come from the shared formula routine.
 */
#include "makers/mMedion.h"

#include "core/e_tag_blocks.h"
#include "reader/e_valprocs.h"

namespace {

// From 0x002c on, Tag plus ByteSize gives the next row's Tag: 0x0032 + 20 = 0x0046, and 0x0046 +
// 20 = 0x005a. A changed size must therefore shift all later rows. The generated rows before them
// go up in steps of 4. Shutter speed is 2 to the power of minus the value, so 7 gives 1/128 s;
// aperture is 2 to the power of half the value, so 6 gives 8.0. An aperture value of 0 gives 1,
// which is shown as "n/a". Rows of ftShort with 4 bytes have room for two numbers.
constinit auto Rows_Medion_40 = JoinRows({
    {.Tag = TagDirectory,
     .sName = "Medion-40-Directory",
     .sKey = "Medion-40 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
}, kUnknownRows<0x0000, 0x0028, 4>, {
    {.Tag = 0x002c, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0030, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0032, .sName = "Date_1", .ByteSize = 20, .TypeCode = ftAscii},
    {.Tag = 0x0046, .sName = "Date_2", .ByteSize = 20, .TypeCode = ftAscii},
    {.Tag = 0x005a, .sName = "CompressedBitsPerPixel", .ByteSize = 8, .TypeCode = ftRational},
    {.Tag = 0x0062,
     .sName = "ShutterSpeedValue",
     .ByteSize = 8,
     .TypeCode = ftRational,
     .sFormat = "exp(-%s*ln(2)) |expotimeround |",
     .TransProc = TranslateFormula},
    {.Tag = 0x006a,
     .sName = "ApertureValue",
     .ByteSize = 8,
     .TypeCode = ftRational,
     .sFormat = "exp(%f*(ln(2)/2))|if 1 then n/a else #0.1fx |",
     .TransProc = TranslateFormula},
    {.Tag = 0x0072,
     .sName = "ExposureBiasValue",
     .ByteSize = 8,
     .TypeCode = ftRational,
     .sFormat = "%s|#0.2f EV",
     .TransProc = TranslateFormula},
    {.Tag = 0x007a,
     .sName = "FocalLength",
     .ByteSize = 8,
     .TypeCode = ftRational,
     .sFormat = "%1.2f mm"},
    {.Tag = 0x0082, .sName = "SubjectDistance_??", .ByteSize = 8, .TypeCode = ftRational},
    {.Tag = 0x008a, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x008e, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x0092, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x0096, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x009a, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x009e, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x00a2, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x00a6, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x00aa, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x00ae, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x00b2, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x00b6, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x00ba, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x00be, .sName = "Unknown", .ByteSize = 32, .TypeCode = ftAscii},
    {.Tag = 0x00de, .sName = "Unknown", .ByteSize = 32, .TypeCode = ftAscii},
    {.Tag = 0x00fe, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftAscii},
    {.Tag = 0x0100, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = 0x0104, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Unlike the first table, no sizes or types are given for the entry 0x0000; only the directory row
// names its type.
constinit tTagRow Rows_Medion_70[] = {
    {.Tag = TagDirectory,
     .sName = "Medion-70-Directory",
     .sKey = "Medion-70 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// The rows have the type that JoinRows returns, not a plain array, and they are local to this
// file; this object is what the header offers to others.
constinit tTagTable TagTable_Medion_40 = MakeTagTable("Medion-40", Rows_Medion_40);
// Kept as a table of its own, so the same tag 0x0000 can be described here without the 4-byte
// layout of the other one.
constinit tTagTable TagTable_Medion_70 = MakeTagTable("Medion-70", Rows_Medion_70);
