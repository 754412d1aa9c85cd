/*
 * Describes Kodak makernotes as data: one row array for each layout, wrapped at the end of the
 * file into the tables that other code can reach. In the record layouts a row's Tag is a byte
 * offset, so its type or ByteSize has to agree with where the next row starts; in the IFD layouts
 * Tag is the entry's own tag number. Rows turn raw values into text through sTrans lists or a
 * TransProc driven by sFormat, and hand nested blocks to a SubDecodeProc. Model and maker lists
 * restrict a row to the cameras they name, which lets one tag carry several rows.
 */
#include "makers/mKodak.h"

#include "core/e_tag_blocks.h"
#include "makers/mKodak_f.h"
#include "reader/e_valprocs.h"

// Record tables list fields by their byte position in the makernote; the IFD
// tables (Kodak-8, Kodak-12) are in tag order. Kodak-8-0xfc00 is registered
// but its sub-directories are listed with the unknown table.

namespace {

// Tags are offsets, so the types must add up: the 8-byte Model at 0x0000 ends where 0x0008 begins,
// and the 4-byte Time at 0x0014 ends at 0x0018. Changing a type without moving its neighbours
// makes fields overlap or leaves a hole. Quotient rows name their divisor: a stored FNumber of 280
// stands for 2.8, an ExposureTime of 1000 for 0.01 s, and a signed ExposureCompensation of -500
// for -0.50. The date is split, with the year in its own short before the MMdd code. Zero is a
// special case in ISOSetting (Auto) and DateTimeStamp (Off).
constinit auto Rows_Kodak_1 = JoinRows({
    {.Tag = TagHeader, .sName = "Kodak-1-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "Kodak-1-Directory"},
    {.Tag = 0x0000, .sName = "Model", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x0009, .sName = "Quality", .TypeCode = ftByte, .sTrans = "1:Fine  |2:Normal|3: ???  |4: ???  |5: ???  |"},
    {.Tag = 0x000a, .sName = "BurstMode", .TypeCode = ftByte, .sTrans = "0:Off|1:On |"},
    {.Tag = 0x000b, .sName = "Unknown"},
    {.Tag = 0x000c, .sName = "ImageWidth", .TypeCode = ftShort},
    {.Tag = 0x000e, .sName = "Imageheight", .TypeCode = ftShort},
    {.Tag = 0x0010, .sName = "Year", .TypeCode = ftShort},
    {.Tag = 0x0012, .sName = "MonthDay", .TypeCode = ftShort, .sFormat = "MMdd", .TransProc = TranslateDateCode},
    {.Tag = 0x0014, .sName = "Time", .TypeCode = ftLong, .sFormat = "hhmmssdd", .TransProc = TranslateTimeCode},
    {.Tag = 0x0018, .sName = "BurstMode2", .TypeCode = ftShort},
    {.Tag = 0x001a, .sName = "Unknown"},
    {.Tag = 0x001b, .sName = "ShutterMode", .TypeCode = ftByte,
     .sTrans = "0:Auto             |"
               "2: ???             |"
               "4: ???             |"
               "8:Aperture Priority|"
               "12: ???            |"
               "16: ???            |"
               "20: ???            |"
               "32:Manual?         |"
               "34: ???            |"
               "36: ???            |"
               "48: ???            |"
               "64: ???            |"
               "80: ???            |"
               "128: ???           |"},
    {.Tag = 0x001c, .sName = "MeteringMode", .TypeCode = ftByte, .sTrans = "0:Multi-Pattern  |1:Center-Weighted|2:Spot           |4: ???           |"},
    {.Tag = 0x001d, .sName = "SequenceNumber", .TypeCode = ftByte},
    {.Tag = 0x001e, .sName = "FNumber", .TypeCode = ftShort, .sFormat = "%s/100:F#0.1f", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0020, .sName = "ExposureTime", .TypeCode = ftLong, .sFormat = "%s/100000:expotime", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0024, .sName = "ExposureCompensation", .TypeCode = ftSShort, .sFormat = "%s/1000:#0.2f", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0026, .sName = "VariousModes", .TypeCode = ftShort},
    {.Tag = 0x0028, .sName = "Distance1", .TypeCode = ftLong},
    {.Tag = 0x002c, .sName = "Distance2", .TypeCode = ftLong},
    {.Tag = 0x0030, .sName = "Distance3", .TypeCode = ftLong},
    {.Tag = 0x0034, .sName = "Distance4", .TypeCode = ftLong},
    {.Tag = 0x0038, .sName = "FocusMode", .TypeCode = ftByte, .sTrans = "0:Normal        |2:Macro         |3: ??? Landscape|8: ??? Landscape|"},
    {.Tag = 0x0039, .sName = "Unknown"},
    {.Tag = 0x003a, .sName = "VariousModes2", .TypeCode = ftShort},
    {.Tag = 0x003c, .sName = "PanoramaMode", .TypeCode = ftShort},
    {.Tag = 0x003e, .sName = "SubjectDistance", .TypeCode = ftShort},
    {.Tag = 0x0040, .sName = "WhiteBalance", .TypeCode = ftByte, .sTrans = "0:Auto       |1:Fluorescent|2:Tungsten   |3:Daylight   |5: ???       |9: ???       |10:Open shade|"},
}, kUnknownRows<0x0041, 0x005b>, {
    {.Tag = 0x005c, .sName = "FlashMode", .TypeCode = ftByte,
     .sTrans = "0x0000:Auto      |"
               "0x0001:Fill Flash|"
               "0x0002:Off       |"
               "0x0003:Red-Eye   |"
               "0x0006:Slow Sync |"
               "0x0010:Fill Flash|"
               "0x0020:Off       |"
               "0x0030:Red-Eye   |"},
    {.Tag = 0x005d, .sName = "FlashFired", .TypeCode = ftByte, .sTrans = "0:No |1:Yes|"},
    {.Tag = 0x005e, .sName = "ISOSetting", .TypeCode = ftShort, .sFormat = "%0.0f|if 0 then Auto else #s |", .TransProc = TranslateConditional},
    {.Tag = 0x0060, .sName = "ISOUsed", .TypeCode = ftShort},
    {.Tag = 0x0062, .sName = "TotalZoom", .TypeCode = ftShort, .sFormat = "%s/100:#0.1f", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0064, .sName = "DateTimeStamp", .TypeCode = ftShort, .sFormat = "%0.0f|if 0 then Off else Mode #s |", .TransProc = TranslateConditional},
    {.Tag = 0x0066, .sName = "ColorMode", .TypeCode = ftShort,
     .sTrans = "0x0001:B&W              |"
               "0x0002:Sepia            |"
               "0x0003:B&W Yellow Filter|"
               "0x0004:B&W Red Filter   |"
               "0x0020:Saturated Color  |"
               "0x0040:Neutral Color    |"
               "0x0100:Saturated Color  |"
               "0x0200:Neutral Color    |"
               "0x0300: ???             |"
               "0x2000:B&W              |"
               "0x4000:Sepia            |"},
    {.Tag = 0x0068, .sName = "DigitalZoom", .TypeCode = ftShort, .sFormat = "%s/100:#0.1fx", .TransProc = TranslateQuotientRule},
    {.Tag = 0x006a, .sName = "Unknown"},
    {.Tag = 0x006b, .sName = "Sharpness", .TypeCode = ftSByte},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Most fields are two bytes wide and carry an explicit ByteSize. The two 32-byte texts set the
// offsets after them: 0x0008 + 32 = 0x0028 for Model, and 0x0028 + 32 = 0x0048 for the field that
// follows. Offset 0x0080 has two rows for the same four bytes: text for the three DC models
// listed, and a long in the row without a model list. Keep the restricted row ahead of the general
// one, as the other tables in this file do. The list is not continuous; after 0x0080 the next
// field named is ISO at 0x00cc.
constinit tTagRow Rows_Kodak_2[] = {
    {.Tag = TagDirectory, .sName = "Kodak-2-Directory"},
    {.Tag = 0x0000, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0002, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0004, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0006, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0008, .sName = "Maker", .ByteSize = 32, .TypeCode = ftAscii},
    {.Tag = 0x0028, .sName = "Model", .ByteSize = 32, .TypeCode = ftAscii},
    {.Tag = 0x0048, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x004a, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x004c, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x004e, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0050, .sName = "Unknown", .TypeCode = ftLong},
    {.Tag = 0x0052, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0054, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0056, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0058, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x005a, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x005c, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x005e, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0060, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0062, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0064, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0066, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0068, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x006a, .sName = "Unknown", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x006c, .sName = "ImageWidth-1", .TypeCode = ftLong},
    {.Tag = 0x0070, .sName = "ImageHeight-1", .TypeCode = ftLong},
    {.Tag = 0x0074, .sName = "ImageWidth-2", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0078, .sName = "ImageHeight-2", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x007c, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x0080, .sName = "String", .sModelList = "DC220 |DC260 |DC265 ZOOM|", .ByteSize = 4, .TypeCode = ftAscii},
    {.Tag = 0x0080, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 0x00cc, .sName = "ISO", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The third argument of kUnknownRows is the step, so these filler rows advance two bytes at a
// time, matching a record built mostly of shorts. Both bounds count: 0x0000 to 0x000a gives six
// rows and the next field starts at 0x000c. The two 4-byte codes, DateCreated and TimeCreated,
// fill 0x000c to 0x0013, which is why the filler resumes at 0x0014. The pair at 0x0036 and 0x0037
// are single signed bytes, so Sharpness has an odd offset and can be negative. A filler range has
// to be split when a field inside it gets a name.
constinit auto Rows_Kodak_3 = JoinRows({
    {.Tag = TagDirectory, .sName = "Kodak-3-Directory"},
}, kUnknownRows<0x0000, 0x000a, 2>, {
    {.Tag = 0x000c, .sName = "DateCreated", .TypeCode = ftLong, .sFormat = "YYYYMMDD", .TransProc = TranslateDateCode},
    {.Tag = 0x0010, .sName = "TimeCreated", .TypeCode = ftLong, .sFormat = "hhmmssdd", .TransProc = TranslateTimeCode},
}, kUnknownRows<0x0014, 0x001c, 2>, {
    {.Tag = 0x001e, .sName = "OpticalZoom", .TypeCode = ftShort, .sFormat = "%s/100:#0.1f", .TransProc = TranslateQuotientRule},
}, kUnknownRows<0x0020, 0x002c, 2>, {
    {.Tag = 0x002e, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0030, .sName = "Unknown"},
    {.Tag = 0x0032, .sName = "Unknown"},
    {.Tag = 0x0034, .sName = "Unknown"},
    {.Tag = 0x0036, .sName = "Unknown", .ByteSize = 1, .TypeCode = ftSByte},
    {.Tag = 0x0037, .sName = "Sharpness", .ByteSize = 1, .TypeCode = ftSByte},
    {.Tag = 0x0038, .sName = "ExposureTime", .TypeCode = ftLong, .sFormat = "%s/100000:expotime", .TransProc = TranslateQuotientRule},
    {.Tag = 0x003c, .sName = "FNumber", .TypeCode = ftShort, .sFormat = "%s/100:F#0.1f", .TransProc = TranslateQuotientRule},
}, kUnknownRows<0x003e, 0x004c, 2>, {
    {.Tag = 0x004e, .sName = "ISO", .TypeCode = ftShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// With no step given, the filler rows advance one byte at a time. The file name takes 12 bytes
// from 0x0020, so it ends at 0x002b and the filler starts again at 0x002c. Twelve bytes is just
// the length of an 8.3 file name with its dot, which leaves no room for a terminating zero when
// the name is full.
constinit auto Rows_Kodak_4 = JoinRows({
    {.Tag = TagDirectory, .sName = "Kodak-4-Directory"},
}, kUnknownRows<0x0000, 0x001f>, {
    {.Tag = 0x0020, .sName = "OriginalFileName", .ByteSize = 12, .TypeCode = ftAscii},
}, kUnknownRows<0x002c, 0x0047>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Written out row by row because bytes and shorts alternate with no fixed step: 0x0002 and 0x0003
// are single bytes between two shorts. From 0x0070 on the values are signed shorts, continuous up
// to 0x00ce and then at scattered offsets from 0x0160. The codes belong to this layout and must
// not be shared with Kodak-1: Daylight is 1 here but 3 there, and Tungsten is 3 here but 2 there.
// Macro runs against the usual sense, with 0 for On and 1 for Off, while ImageRotated has 0 for
// No. Both zoom rows divide by 100, so 300 stands for 3.
constinit tTagRow Rows_Kodak_5[] = {
    {.Tag = TagDirectory, .sName = "Kodak-5-Directory"},
    {.Tag = 0x0000, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0002, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x0003, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x0004, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0006, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x0007, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x0008, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x000a, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x000c, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x000e, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x000f, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x0010, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0012, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x0013, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x0014, .sName = "ExposureTime", .TypeCode = ftLong, .sFormat = "%s/100000:expotime", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0018, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x001a, .sName = "WhiteBalance", .TypeCode = ftByte, .sTrans = "1:Daylight|2:Flash   |3:Tungsten|"},
    {.Tag = 0x001b, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x001c, .sName = "FNumber", .TypeCode = ftShort, .sFormat = "%s/100:F#0.1f", .TransProc = TranslateQuotientRule},
    {.Tag = 0x001e, .sName = "ISO", .TypeCode = ftShort},
    {.Tag = 0x0020, .sName = "OpticalZoom", .TypeCode = ftShort, .sFormat = "%s/100", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0022, .sName = "DigitalZoom", .TypeCode = ftShort, .sFormat = "%s/100", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0024, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0026, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x0027, .sName = "FlashMode", .TypeCode = ftByte, .sTrans = "0:Auto   |1:On     |2:Off    |3:Red-Eye|"},
    {.Tag = 0x0028, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x002a, .sName = "ImageRotated", .TypeCode = ftByte, .sTrans = "0:No |1:Yes|"},
    {.Tag = 0x002b, .sName = "Macro", .TypeCode = ftByte, .sTrans = "0:On  |1:Off |3: ???|"},
    {.Tag = 0x002c, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x002e, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0030, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0032, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0034, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0036, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x0037, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x0038, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x003a, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x003c, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x003e, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x003f, .sName = "Unknown", .TypeCode = ftByte},
    {.Tag = 0x0040, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0042, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0044, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0046, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0048, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x004a, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x004c, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x004e, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0050, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0052, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0054, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0056, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0058, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x005a, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x005c, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x005e, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0060, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0062, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0064, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0066, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0068, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x006a, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x006c, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x006e, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0070, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0072, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0074, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0076, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0078, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x007a, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x007c, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x007e, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0080, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0082, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0084, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0086, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0088, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x008a, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x008c, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x008e, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0090, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0092, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0094, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0096, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0098, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x009a, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x009c, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x009e, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00a0, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00a2, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00a4, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00a6, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00a8, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00aa, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00ac, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00ae, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00b0, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00b2, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00b4, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00b6, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00b8, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00ba, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00bc, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00be, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00c0, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00c2, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00c4, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00c6, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00c8, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00ca, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00cc, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x00ce, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0160, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0164, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0168, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0198, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x019c, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0238, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x023c, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0240, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0244, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0248, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x024c, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0250, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0254, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0258, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Sixteen one-byte filler rows lead up to the exposure fields. From there the offsets follow from
// the types: two longs at 0x0010 and 0x0014, then shorts at 0x0018, 0x001a, 0x001c and 0x001e.
// ISOSetting is a plain long with no rule for zero, unlike the Kodak-1 field of that name, which
// shows 0 as Auto. FlashFired is a short here but a byte in Kodak-1, though both use 0 for No and
// 1 for Yes.
constinit auto Rows_Kodak_6 = JoinRows({
    {.Tag = TagDirectory, .sName = "Kodak-6-Directory"},
}, kUnknownRows<0x0000, 0x000f>, {
    {.Tag = 0x0010, .sName = "ExposureTime", .TypeCode = ftLong, .sFormat = "%s/100000:expotime", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0014, .sName = "ISOSetting", .TypeCode = ftLong},
    {.Tag = 0x0018, .sName = "FNumber", .TypeCode = ftShort, .sFormat = "%s/100:F#0.1f", .TransProc = TranslateQuotientRule},
    {.Tag = 0x001a, .sName = "ISO", .TypeCode = ftShort},
    {.Tag = 0x001c, .sName = "OpticalZoom", .TypeCode = ftShort, .sFormat = "%s/100", .TransProc = TranslateQuotientRule},
    {.Tag = 0x001e, .sName = "DigitalZoom", .TypeCode = ftShort, .sFormat = "%s/100", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0020, .sName = "Unknown"},
    {.Tag = 0x0021, .sName = "Unknown"},
    {.Tag = 0x0022, .sName = "FlashFired", .TypeCode = ftShort, .sTrans = "0:No |1:Yes|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// An 8-byte text header followed by ten one-byte positions, 0x0000 to 0x0009, none of them named.
// As in Kodak-1, the header has its own TagHeader row, so the offsets start again at 0x0000 after
// it.
constinit auto Rows_Kodak_7 = JoinRows({
    {.Tag = TagHeader, .sName = "Kodak-7-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "Kodak-7-Directory"},
}, kUnknownRows<0x0000, 0x0009>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// The models whose sub-IFD records have the fixed sizes the rows give.
constexpr const char kKodakSubIfdSizedModels[] =
    "C190 |"
    "M380 |"
    "M381 |"
    "M1033 |"
    "M1093 IS |"
    "V1073 |"
    "V1233 |"
    "V1253 |"
    "V1273 |"
    "Z612 ZOOM |"
    "Z712 IS|"
    "Z812 IS|"
    "Z885 ZOOM |"
    "Z915 |"
    "Z950 |"
    "Z1012 IS |"
    "Z1085 IS |"
    "Z1275 ZOOM |"
    "Z1285 ZOOM |"
    "Z1485 IS |"
    "Z8612 IS|"
    "ZD710 ZOOM |";

// Most rows give no type, since an IFD entry states its own. The thumbnail's size and offset
// arrive as separate entries, so both name the same routine. Most sub-IFD tags have a pair of
// rows: one with a model list and a fixed ByteSize, then one without either for other cameras. Tag
// 0xfc04 has no such general row, and its list leaves out M380, Z885 ZOOM and Z915, which the
// shared list contains; the 0xfc05 list leaves out Z612 ZOOM. These lists are therefore not
// interchangeable. Sub-IFDs 3 and 4 share one decoder.
constinit auto Rows_Kodak_8 = JoinRows({
    {.Tag = TagHeader, .sName = "Kodak-8-Header-Offset"},
    {.Tag = TagDirectory, .sName = "Kodak-8-Directory"},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0002, .sName = "PreviewImageSize"},
    {.Tag = 0x0003, .sName = "MakernoteThumbSize", .TransProc = TranslateKodakThumbnail},
    {.Tag = 0x0004, .sName = "MakernoteThumbOffset", .TransProc = TranslateKodakThumbnail},
    {.Tag = 0x0006, .sName = "DateCreated", .sFormat = "YYYYMMDD", .TransProc = TranslateDateCode},
    {.Tag = 0x0007, .sName = "TimeCreated", .sFormat = "hhmmss", .TransProc = TranslateTimeCode},
    {.Tag = 0x0008, .sName = "Unknown"},
    {.Tag = 0x0009, .sName = "Unknown"},
}, kUnknownRows<0x000b, 0x0010>,
    kUnknownRows<0x0012, 0x0017>,
    kUnknownRows<0x0019, 0x0021>, {
    {.Tag = 0x0027, .sName = "Unknown"},
    {.Tag = 0x0032, .sName = "Unknown"},
}, kUnknownRows<0x0061, 0x0068>, {
    {.Tag = 0x03fe, .sName = "Unknown"},
    {.Tag = 0xfc00, .sName = "Kodak-SUBIFD-0", .sModelList = kKodakSubIfdSizedModels, .ByteSize = 1280, .SubDecodeProc = DecodeKodakSubIfd0},
    {.Tag = 0xfc00, .sName = "Kodak-SUBIFD-0", .SubDecodeProc = DecodeKodakSubIfd0},
    {.Tag = 0xfc01, .sName = "Kodak-SUBIFD-1", .sModelList = kKodakSubIfdSizedModels, .ByteSize = 2560, .SubDecodeProc = DecodeKodakSubIfd1},
    {.Tag = 0xfc01, .sName = "Kodak-SUBIFD-1", .SubDecodeProc = DecodeKodakSubIfd1},
    {.Tag = 0xfc02, .sName = "Kodak-SUBIFD-2", .sModelList = kKodakSubIfdSizedModels, .ByteSize = 2432, .SubDecodeProc = DecodeKodakSubIfd2},
    {.Tag = 0xfc02, .sName = "Kodak-SUBIFD-2", .SubDecodeProc = DecodeKodakSubIfd2},
    {.Tag = 0xfc03, .sName = "Kodak-SUBIFD-3", .sModelList = kKodakSubIfdSizedModels, .ByteSize = 8704, .SubDecodeProc = DecodeKodakSubIfd3and4},
    {.Tag = 0xfc03, .sName = "Kodak-SUBIFD-3", .SubDecodeProc = DecodeKodakSubIfd3and4},
    {.Tag = 0xfc04, .sName = "Kodak-SUBIFD-4",
     .sModelList = "C190 |"
                   "M381 |"
                   "M1033 |"
                   "M1093 IS |"
                   "V1073 |"
                   "V1233 |"
                   "V1253 |"
                   "V1273 |"
                   "Z612 ZOOM |"
                   "Z712 IS|"
                   "Z812 IS|"
                   "Z950 |"
                   "Z1012 IS |"
                   "Z1085 IS |"
                   "Z1275 ZOOM |"
                   "Z1285 ZOOM |"
                   "Z1485 IS |"
                   "Z8612 IS|"
                   "ZD710 ZOOM |",
     .ByteSize = 512, .SubDecodeProc = DecodeKodakSubIfd3and4},
    {.Tag = 0xfc05, .sName = "Kodak-SUBIFD-5",
     .sModelList = "C190 |"
                   "M380 |"
                   "M381 |"
                   "M1033 |"
                   "M1093 IS |"
                   "V1073 |"
                   "V1233 |"
                   "V1253 |"
                   "V1273 |"
                   "Z712 IS|"
                   "Z812 IS|"
                   "Z885 ZOOM |"
                   "Z915 |"
                   "Z950 |"
                   "Z1012 IS |"
                   "Z1085 IS |"
                   "Z1275 ZOOM |"
                   "Z1285 ZOOM |"
                   "Z1485 IS |"
                   "Z8612 IS|"
                   "ZD710 ZOOM |",
     .ByteSize = 1920, .SubDecodeProc = DecodeKodakSubIfd5},
    {.Tag = 0xfc05, .sName = "Kodak-SUBIFD-5", .SubDecodeProc = DecodeKodakSubIfd5},
    {.Tag = 0xfc06, .sName = "Kodak-SUBIFD-6", .sModelList = "C190 |M380 |M381 |Z812 IS|Z885 ZOOM |Z915 |", .ByteSize = 1312, .SubDecodeProc = DecodeKodakSubIfd6},
    {.Tag = 0xfc06, .sName = "Kodak-SUBIFD-6", .SubDecodeProc = DecodeKodakSubIfd6},
    {.Tag = 0xfcff, .sName = "Kodak-SUBIFD-255", .ByteSize = 432, .SubDecodeProc = DecodeKodakSubIfd255},
    {.Tag = 0xfcff, .sName = "Kodak-SUBIFD-255", .SubDecodeProc = DecodeKodakSubIfd255},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Holds just the directory row and the end marker, so a lookup here finds no name for an entry's
// own tag. The end marker has to stay last even in a table with no fields, as it does in the other
// arrays.
constinit tTagRow Rows_Kodak_8_0xfc00[] = {
    {.Tag = TagDirectory, .sName = "Kodak-8-0xfc00-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// A sparse record whose fields move between cameras, so most rows are tied to a model.
// SerialNumber shows this: 12 bytes at 0x0090 for Optio E70L and E75, at 0x00a0 for Optio M85, and
// at 0x00a8 for models matching KODAK. FNumber is restricted by maker instead of model. The
// divisors differ from the other record tables: FNumber is in tenths, so 28 stands for 2.8 where
// Kodak-1 stores 280, and ExposureTime is in millionths, so 10000 stands for 0.01 s. Reusing a
// format string from another table would shift the result by a factor of ten.
constinit tTagRow Rows_Kodak_9[] = {
    {.Tag = TagDirectory, .sName = "Kodak-9-Directory", .sKey = "Kodak-9 Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Header", .ByteSize = 4, .TypeCode = ftAscii},
    {.Tag = 0x000c, .sName = "FNumber", .sMakerList = "PENTAX|", .TypeCode = ftShort, .sFormat = "%s/10:F#0.1f", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0010, .sName = "ExposureTime", .TypeCode = ftLong, .sFormat = "%s/1000000:expotime", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0014, .sName = "DateTimeOriginal", .ByteSize = 20, .TypeCode = ftAscii},
    {.Tag = 0x0034, .sName = "ISO", .TypeCode = ftShort},
    {.Tag = 0x0056, .sName = "FirmwareVersion", .sModelList = "KODAK |", .ByteSize = 16, .TypeCode = ftAscii},
    {.Tag = 0x0070, .sName = "String", .sModelList = "Optio E70L|Optio E75|", .ByteSize = 16, .TypeCode = ftAscii},
    {.Tag = 0x0090, .sName = "SerialNumber", .sModelList = "Optio E70L|Optio E75|", .ByteSize = 12, .TypeCode = ftAscii},
    {.Tag = 0x00a0, .sName = "SerialNumber", .sModelList = "Optio M85|", .ByteSize = 12, .TypeCode = ftAscii},
    {.Tag = 0x00a8, .sName = "SerialNumber", .sModelList = "KODAK |", .ByteSize = 12, .TypeCode = ftAscii},
    {.Tag = 0x00c4, .sName = "String", .sModelList = "KODAK |", .ByteSize = 12, .TypeCode = ftAscii},
    {.Tag = 0x03cc, .sName = "String", .sModelList = "Optio E70L|Optio E75|", .ByteSize = 16, .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// An IFD table with neither a header nor a directory row. Its three tags carry no value
// translation; each passes its data to a different nested decoder, so the useful output comes from
// those routines. CameraInfo fixes its size at 1280 bytes, the same size that Kodak-8 gives tag
// 0xfc00 for its listed models, while the other two rows set no size.
constinit tTagRow Rows_Kodak_12[] = {
    {.Tag = 0x0f00, .sName = "Unknown", .SubDecodeProc = DecodeKodakSubBlock0x0f00},
    {.Tag = 0x0f02, .sName = "Unknown", .SubDecodeProc = DecodeKodakSubBlock0x0f02},
    {.Tag = 0xff00, .sName = "CameraInfo", .ByteSize = 1280, .SubDecodeProc = DecodeKodakCameraInfoSubIfd},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The record is described as a single 16-byte text at offset 0x0000, so bytes from 0x0010 on have
// no row. A field added later would start there.
constinit tTagRow Rows_Kodak_13[] = {
    {.Tag = TagDirectory, .sName = "Kodak-13-Directory"},
    {.Tag = 0x0000, .sName = "Unknown", .ByteSize = 16, .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// Being constinit, this and the tables below must be computable at compile time; a row or name
// that is not stops the build instead of being set up at start-up. It also means they are ready
// before code that runs during dynamic initialisation. Unlike constexpr, it does not make them
// read-only.
constinit tTagTable TagTable_Kodak_1 = MakeTagTable("Kodak-1", Rows_Kodak_1);
// This one is built from a plain array and Kodak-1 from the result of JoinRows. MakeTagTable takes
// both forms without being told a row count, so rows can be added above with no change here.
constinit tTagTable TagTable_Kodak_2 = MakeTagTable("Kodak-2", Rows_Kodak_2);
constinit tTagTable TagTable_Kodak_3 = MakeTagTable("Kodak-3", Rows_Kodak_3);
constinit tTagTable TagTable_Kodak_4 = MakeTagTable("Kodak-4", Rows_Kodak_4);
// The string is the table's own name and is kept separate from the C++ identifier. The directory
// rows repeat it as a prefix, as in Kodak-5-Directory, so a renamed table needs both places
// changed.
constinit tTagTable TagTable_Kodak_5 = MakeTagTable("Kodak-5", Rows_Kodak_5);
constinit tTagTable TagTable_Kodak_6 = MakeTagTable("Kodak-6", Rows_Kodak_6);
constinit tTagTable TagTable_Kodak_7 = MakeTagTable("Kodak-7", Rows_Kodak_7);
// Tags here are IFD tag numbers, in contrast to the offsets of Kodak-1 to Kodak-7. A row moved
// between the two kinds of table would keep its number but lose its meaning.
constinit tTagTable TagTable_Kodak_8 = MakeTagTable("Kodak-8", Rows_Kodak_8);
constinit tTagTable TagTable_Kodak_8_0xfc00 = MakeTagTable("Kodak-8-0xfc00", Rows_Kodak_8_0xfc00);
// Back to byte offsets: 0x0014 is the position of DateTimeOriginal in the record, and its 20 bytes
// end at 0x0027.
constinit tTagTable TagTable_Kodak_9 = MakeTagTable("Kodak-9", Rows_Kodak_9);
// Tag numbers again, this time with rows that lead to nested decoders and name no plain values.
constinit tTagTable TagTable_Kodak_12 = MakeTagTable("Kodak-12", Rows_Kodak_12);
constinit tTagTable TagTable_Kodak_13 = MakeTagTable("Kodak-13", Rows_Kodak_13);
