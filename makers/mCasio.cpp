/*
 * Defines the lookup data for three kinds of Casio notes: rows that tie a tag number to a name, a
 * value list or format, and in places a function that handles the value. The work is in the rows,
 * as the functions they point to are declared in the included headers. The row arrays stay private
 * to this file, and MakeTagTable turns them into the tables other files can link to. Rows and
 * tables are constinit, so they are built at compile time and stand ready before dynamic
 * initialization starts, yet they are not const.
 */
#include "makers/mCasio.h"

#include "reader/e_valprocs.h"
#include "segments/PrintIM.h"

// Casio-1 is an IFD; the text makernotes Casio-10 and Casio-11 hold only their
// directory row, so each text line is an entry named by itself.

namespace {

// The levels contrast and saturation share.
constexpr char kCasioLevelList[] =
    "0:Normal |1:Low    |2:High   |16:Normal|17:+1    |18:-1    |";

// Value lists are runs of "code:text|" with decimal codes; adjacent literals join without a
// separator, so each piece must bring its own "|". DigitalZoom codes are mostly the factor times
// 65536: 104857 / 65536 gives 1.6, 131072 / 65536 gives 2. Tag 0x0004 has two rows because code 4
// means Off for the listed models but Red Eye Reduction in the general row. The row with the model
// list stands ahead of the general one, here and at 0x0e00; keep that order, since a first-match
// search would otherwise stop at the general row. Sharpness needs its own list, with Soft and Hard
// for codes 1 and 2.
constinit tTagRow Rows_Casio_1[] = {
    {.Tag = TagDirectory, .sName = "Casio-1-Directory", .sKey = "Casio-1 Directory", .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0001, .sName = "RecordingMode",
     .sTrans = "1:Single Shutter|"
               "2:Panorama      |"
               "3:Night Scene   |"
               "4:Portrait      |"
               "5:Landscape     |"
               "7:Panorama      |"
               "10:Night Scene  |"
               "15:Portrait     |"
               "16:Landscape    |"
               "17:? sometimes  |"},
    {.Tag = 0x0002, .sName = "Quality", .sTrans = "1:Economy|2:Normal|3:Fine|"},
    {.Tag = 0x0003, .sName = "FocusingMode", .sTrans = "1:? sometimes 0x0001|2:Macro        |3:Auto Focus   |4:Manual Focus |5:Infinity     |6:? Sometimes 0x0006|7:Spot AF      |"},
    {.Tag = 0x0004, .sName = "FlashMode-1", .sModelList = "QV-2000UX|QV-2100|QV-2300UX|QV-2800UX|QV-2900UX|QV-3500EX|QV-8000SX|", .sTrans = "1:Auto|2:On  |4:Off |5:Red Eye Reduction|"},
    {.Tag = 0x0004, .sName = "FlashMode-2", .sTrans = "1:Auto|2:On  |3:Off |4:Red Eye Reduction|"},
    {.Tag = 0x0005, .sName = "FlashIntensity", .sTrans = "11:Weak  |12:low   |13:Normal|14:High  |15:Strong|"},
    {.Tag = 0x0006, .sName = "ObjectDistance", .sFormat = "%s mm"},
    {.Tag = 0x0007, .sName = "WhiteBalance", .sTrans = "1:Auto    |2:Tungsten|3:Daylight|4:Fluorescent|5:Shade   |129:Manual|"},
    {.Tag = 0x0008, .sName = "Unknown", .sTrans = "0:? Sometimes 0x0000|1:? Sometimes 0x0001|2:? Sometimes 0x0002|3:? Sometimes 0x0003|4:? Sometimes 0x0004|"},
    {.Tag = 0x0009, .sName = "Unknown (Bulb ?)", .sTrans = "1:? Sometimes 0x0001|2:? Sometimes 0x0002|"},
    {.Tag = 0x000a, .sName = "DigitalZoom",
     .sTrans = "65536:Off|"
               "65537:2x Digital Zoom|"
               "78643:1.2x Digital Zoom|"
               "80609:1.23x Digital Zoom|"
               "104857:1.6x Digital Zoom|"
               "131072:2x Digital Zoom|"
               "262144:4x Digital Zoom|"
               "209715:3.2x Digital Zoom|"},
    {.Tag = 0x000b, .sName = "Sharpness", .sTrans = "0:Normal |1:Soft   |2:Hard   |16:Normal|17:+1    |18:-1    |"},
    {.Tag = 0x000c, .sName = "Contrast", .sTrans = kCasioLevelList},
    {.Tag = 0x000d, .sName = "Saturation", .sTrans = kCasioLevelList},
    {.Tag = 0x000e, .sName = "Unknown", .sTrans = "0:Always 0x0000|"},
    {.Tag = 0x000f, .sName = "Unknown", .sTrans = "0:? sometimes 0x0000|9830:? Sometimes 0x2666|"},
    {.Tag = 0x0010, .sName = "Unknown", .sTrans = "0:? Sometimes 0x0000|1:? Sometimes 0x0001|"},
    {.Tag = 0x0011, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0012, .sName = "Unknown",
     .sTrans = "16:? Sometimes 0x0010|"
               "18:? Sometimes 0x0012|"
               "21:? Sometimes 0x0015|"
               "22:? Sometimes 0x0016|"
               "24:? Sometimes 0x0018|"
               "27:? Sometimes 0x001b|"
               "28:? Sometimes 0x001c|"
               "29:? Sometimes 0x001d|"},
    {.Tag = 0x0013, .sName = "Unknown",
     .sTrans = "6:Sometimes 0x0006|"
               "12:Sometimes 0x000c|"
               "13:Sometimes 0x000d|"
               "14:Sometimes 0x000e|"
               "15:Sometimes 0x000f|"
               "16:Sometimes 0x0010|"
               "17:Sometimes 0x0011|"
               "18:Sometimes 0x0012|"
               "19:Sometimes 0x0013|"
               "20:Sometimes 0x0014|"
               "21:Sometimes 0x0015|"
               "22:Sometimes 0x0016|"
               "23:Sometimes 0x0017|"
               "24:Sometimes 0x0018|"
               "25:Sometimes 0x0019|"
               "26:Sometimes 0x001a|"
               "27:Sometimes 0x001b|"
               "28:Sometimes 0x001c|"
               "32:Sometimes 0x0020|"},
    {.Tag = 0x0014, .sName = "CCDSensitivity", .sKey = "CCD Sensitivity",
     .sTrans = "64:Normal|"
               "125:+1.0|"
               "250:+2.0|"
               "244:+3.0|"
               "80:Normal ISO 80|"
               "100:High ISO 100|"
               "50:ISO 50|"
               "160:ISO 160|"
               "180:ISO 180|"
               "200:ISO 200|"
               "300:ISO 300|"
               "320:ISO 320|"
               "500:ISO 500|"},
    {.Tag = 0x0015, .sName = "FirmwareDate", .TransProc = TranslateDateText18},
    {.Tag = 0x0016, .sName = "Enhancement", .sTrans = "1:Off        |2:Red        |3:Green      |4:Blue       |5:Flesh Tones|"},
    {.Tag = 0x0017, .sName = "Filter", .sTrans = "1:Off   |2:Black and White|3:Sepia |4:Red   |5:Green |6:Blue  |7:Yellow|8:Pink  |9:Purple|"},
    {.Tag = 0x0018, .sName = "FocusArea",
     .sTrans = "1:Central             |"
               "2:Upper Left          |"
               "3:Upper Right         |"
               "4:Near Left/Right of Center      |"
               "5:Far Left/Right of Center       |"
               "6:Far Left/Right of Center/Bottom|"
               "7:Top Near-Left       |"
               "8:Near Upper/Left     |"
               "9:Top Near-Right      |"
               "10:top left     |"
               "11:top middle   |"
               "12:top right    |"
               "13:middle left  |"
               "14:middle right |"
               "15:bottom left  |"
               "16:bottom middle|"
               "17:bottom right |"},
    {.Tag = 0x0019, .sName = "FlashIntensity", .sTrans = "1:Normal|2:Weak  |3:Strong|"},
    {.Tag = 0x001a, .sName = "Unknown"},
    {.Tag = 0x001c, .sName = "Unknown", .sTrans = "1:? Sometimes 0x0001|2:? Sometimes 0x0002|4:? Sometimes 0x0004|4:? Sometimes 0x0004|5:? Sometimes 0x0005|6:? Sometimes 0x0006|"},
    {.Tag = 0x001d, .sName = "Unknown", .sTrans = "1:? Sometimes 0x0001|2:? Sometimes 0x0002|3:? Sometimes 0x0003|5:? Sometimes 0x0005|"},
    {.Tag = 0x001e, .sName = "Unknown",
     .sTrans = "1:? Sometimes 0x0001|"
               "2:? Sometimes 0x0002|"
               "3:? Sometimes 0x0003|"
               "4:? Sometimes 0x0004|"
               "5:? Sometimes 0x0005|"
               "8:? Sometimes 0x0008|"
               "10:? Sometimes 0x000a|"
               "12:? Sometimes 0x000c|"
               "17:? Sometimes 0x0011|"
               "291:? Sometimes 0x0123|"
               "301:? Sometimes 0x012d|"
               "302:? Sometimes 0x012e|"
               "303:? Sometimes 0x012f|"
               "460:? Sometimes 0x01cc|"},
    {.Tag = 0x0e00, .sName = "Unknown", .sModelList = "QV-2400UX|QV-2900UX|QV-3500EX|", .ByteSize = 52, .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = 0x0e00, .sName = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = 0x0e01, .sName = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = 0x2023, .sName = "Unknown", .sTrans = "1:? Sometimes 0x0002|2:? Sometimes 0x0002|"},
    {.Tag = 0x3014, .sName = "Unknown", .sTrans = "50:? Sometimes 0x0032|150:? Sometimes 0x0096|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Two rows are enough here: the directory row, whose format turns a count of 12 into "Directory 12
// entries", and the closing row. The %.0f expects a floating-point count and prints it without
// decimals. A row added for a known tag belongs between these two, so that EndOfTable stays last.
constinit tTagRow Rows_Casio_10[] = {
    {.Tag = TagDirectory, .sName = "Casio-10-Directory", .sKey = "Casio-10 Directory", .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Same shape as the Casio-10 rows but with its own directory name and key, so the output tells the
// two text forms apart. A change to the directory format has to be made in both arrays to keep
// them alike.
constinit tTagRow Rows_Casio_11[] = {
    {.Tag = TagDirectory, .sName = "Casio-11-Directory", .sKey = "Casio-11 Directory", .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// constinit makes the build fail if MakeTagTable or a row stops being a constant expression, so a
// value that needs run-time work cannot slip into the rows. Code in other files may therefore use
// this table even while its own globals are being set up. The variable sits outside the unnamed
// namespace because the header declares it extern; moved inside, it would no longer be the object
// the header promises.
constinit tTagTable TagTable_Casio_1 = MakeTagTable("Casio-1", Rows_Casio_1);
// The name passed here is spelled like the prefix of the directory row's name; change the two
// together so that output and table stay in step.
constinit tTagTable TagTable_Casio_10 = MakeTagTable("Casio-10", Rows_Casio_10);
// Kept as a table of its own rather than an alias of Casio-10, so rows can be added for one text
// form without touching the other.
constinit tTagTable TagTable_Casio_11 = MakeTagTable("Casio-11", Rows_Casio_11);
