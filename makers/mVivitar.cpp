/*
 * Maps the tags of the Vivitar makernotes to names, value texts and decoders. A row can carry an
 * sTrans list that pairs values with texts, a TransProc that produces the text in code, or a
 * SubDecodeProc that takes over the entry as a nested block. The Olympus and PrintIM routines
 * named in the rows are declared in other headers, so a change to them also reaches Vivitar-1. The
 * row lists are private, and other files get at them through the tables defined at the end.
 */
#include "makers/mVivitar.h"

#include "makernotes/m_unknown_dump.h"
#include "makers/mOlympus_f.h"
#include "segments/PrintIM.h"

// Vivitar-1 is laid out like the Olympus makernote: no opening rows, value lists
// separated by ",", and its embedded directories walked with the Olympus
// tables. Vivitar-1-0x2025 and Vivitar-9 are not walked by any decoder; they
// are kept for the documentation pages.

namespace {

// Tags 0x0200 and 0x0204 each have a row for named models, followed by a general row. Keep that
// order, since a general row met first would hide the one with the model list. The model row of
// 0x0200 differs from the general one only in its ByteSize of 12. Zoom values are keyed by the
// fraction as written, not by its reduced value: 40/10 and 400/100 both mean 4x but need an item
// each, and 140/100 gives 1.4x. Because "," separates the items, a text in these lists cannot
// contain a comma.
constinit tTagRow Rows_Vivitar_1[] = {
    {.Tag = 0x0200, .sName = "Mode", .sModelList = "ViviCam 3705|ViviCam 3705B|ViviCam 3715|hp photosmart 720", .ByteSize = 12, .TransProc = TranslateOlympusSpecMode},
    {.Tag = 0x0200, .sName = "Mode", .TransProc = TranslateOlympusSpecMode},
    {.Tag = 0x0201, .sName = "Qualility",
     .sTrans = "0:TIFF,"
               "1:SQ - Standard Quality,"
               "2:HQ - High Quality,"
               "3:SHQ - Super High Quality,"
               "4:Raw,"
               "5:SQ - Standard Quality,"
               "33:Not Compressed,"
               "34:? Not Compressed,"
               "36:TIFF"},
    {.Tag = 0x0202, .sName = "Macro", .sTrans = "0:Off,1:Macro,2:Super Macro"},
    {.Tag = 0x0203, .sName = "BlackAndWhiteMode", .sTrans = "0:Off,1:On"},
    {.Tag = 0x0204, .sName = "DigitalZoom", .sModelList = "hp photosmart 720", .ByteSize = 4, .TypeCode = ftURatio32, .sTrans = "100/100:No digital zoom"},
    {.Tag = 0x0204, .sName = "DigitalZoom", .sTrans = "10/10:No digital zoom,100/100:No digital zoom,140/100:1.4x,200/100:2x,40/10:4x,400/100:4x"},
    {.Tag = 0x0205, .sName = "FocalPlaneDiagonal"},
    {.Tag = 0x0206, .sName = "Vivitar1-0x0206"},
    {.Tag = 0x0207, .sName = "FirmwareVersion"},
    {.Tag = 0x0209, .sName = "CameraID", .TypeCode = ftAscii},
    {.Tag = 0x0300, .sName = "Unknown"},
    {.Tag = 0x0e00, .sName = "PrintIM", .sKey = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = 0x2010, .sName = "Vivitar1-0x2010", .SubDecodeProc = DecodeOlympusEquipmentSubIfd},
    {.Tag = 0x2020, .sName = "Vivitar1-0x2020", .SubDecodeProc = DecodeOlympusCameraSettingsSubIfd},
    {.Tag = 0x2025, .sName = "Vivitar1-0x2025", .SubDecodeProc = DecodeUnknownSubBlock},
    {.Tag = 0x2030, .sName = "Vivitar1-0x2030", .SubDecodeProc = DecodeOlympusRawDev1SubIfd},
    {.Tag = 0x2040, .sName = "Vivitar1-0x2040", .SubDecodeProc = DecodeOlympusImageProcessingSubIfd},
    {.Tag = 0x2050, .sName = "Vivitar1-0x2050", .SubDecodeProc = DecodeOlympusCameraParameters},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The 0x2025 row of Vivitar-1 names DecodeUnknownSubBlock instead of a decoder for these rows, so
// editing a name here does not change how that entry is listed for an image.
constinit tTagRow Rows_Vivitar_1_0x2025[] = {
    {.Tag = 0x0400, .sName = "Vivitar1_0x2025-0x0400"},
    {.Tag = 0x0401, .sName = "Vivitar1_0x2025-0x0401"},
    {.Tag = 0x0402, .sName = "Vivitar1_0x2025-0x0402"},
    {.Tag = 0x0500, .sName = "Vivitar1_0x2025-0x0500"},
    {.Tag = 0x0501, .sName = "Vivitar1_0x2025-0x0501"},
    {.Tag = 0x0502, .sName = "Vivitar1_0x2025-0x0502"},
    {.Tag = 0x0503, .sName = "Vivitar1_0x2025-0x0503"},
    {.Tag = 0x0504, .sName = "Vivitar1_0x2025-0x0504"},
    {.Tag = 0x0505, .sName = "Vivitar1_0x2025-0x0505"},
    {.Tag = 0x0506, .sName = "Vivitar1_0x2025-0x0506"},
    {.Tag = 0x0507, .sName = "Vivitar1_0x2025-0x0507"},
    {.Tag = 0x0509, .sName = "Vivitar1_0x2025-0x0509"},
    {.Tag = 0x050a, .sName = "Vivitar1_0x2025-0x050a"},
    {.Tag = 0x050b, .sName = "Vivitar1_0x2025-0x050b"},
    {.Tag = 0x050c, .sName = "Vivitar1_0x2025-0x050c"},
    {.Tag = 0x050d, .sName = "Vivitar1_0x2025-0x050d"},
    {.Tag = 0x050e, .sName = "Vivitar1_0x2025-0x050e"},
    {.Tag = 0x0600, .sName = "Vivitar1_0x2025-0x0600"},
    {.Tag = 0x0603, .sName = "Vivitar1_0x2025-0x0603"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Unlike the Vivitar-1 rows, these open with a TagDirectory row. Its number goes through a
// floating-point format without decimals, so a count of 12 reads "Directory 12 entries". Gaps in
// the tags, such as 0x0006, are left without a row.
constinit tTagRow Rows_Vivitar_3[] = {
    {.Tag = TagDirectory, .sName = "Vivitar-3-Directory", .sKey = "Vivitar-3-Directory", .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0002, .sName = "Vivitar-3-0x0002"},
    {.Tag = 0x0003, .sName = "Vivitar-3-0x0003"},
    {.Tag = 0x0004, .sName = "Vivitar-3-0x0004"},
    {.Tag = 0x0005, .sName = "Vivitar-3-0x0005"},
    {.Tag = 0x0007, .sName = "Vivitar-3-0x0007"},
    {.Tag = 0x0008, .sName = "Vivitar-3-0x0008"},
    {.Tag = 0x0009, .sName = "Vivitar-3-0x0009"},
    {.Tag = 0x000a, .sName = "Vivitar-3-0x000a", .TypeCode = ftShort},
    {.Tag = 0x0010, .sName = "Vivitar-3-0x0010"},
    {.Tag = 0x0011, .sName = "Vivitar-3-0x0011", .TypeCode = ftShort},
    {.Tag = 0x0012, .sName = "Vivitar-3-0x0012"},
    {.Tag = 0x0013, .sName = "Vivitar-3-0x0013"},
    {.Tag = 0x0015, .sName = "Vivitar-3-0x0015"},
    {.Tag = 0x0019, .sName = "Vivitar-3-0x0019"},
    {.Tag = 0x001c, .sName = "Vivitar-3-0x001c"},
    {.Tag = 0x001d, .sName = "Vivitar-3-0x001d"},
    {.Tag = 0x001e, .sName = "Vivitar-3-0x001e"},
    {.Tag = 0x0100, .sName = "Vivitar-3-0x0100"},
    {.Tag = 0x0e00, .sName = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The tags fit byte positions: the 2-byte short at 0x0000 ends where the text at 0x0002 begins.
// With 8192 bytes the text would then run up to position 8194. A change to the type of the first
// row would break that fit.
constinit tTagRow Rows_Vivitar_6[] = {
    {.Tag = 0x0000, .sName = "Size", .TypeCode = ftShort},
    {.Tag = 0x0002, .sName = "Text dump", .ByteSize = 8192, .TypeCode = ftAscii},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagRow Rows_Vivitar_9[] = {
    {.Tag = 0x0000, .sName = "Vivitar-9-Unknown", .TypeCode = ftShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// The name string is separate from the variable name, so renaming a table means changing both.
constinit tTagTable TagTable_Vivitar_1 = MakeTagTable("Vivitar-1", Rows_Vivitar_1);
constinit tTagTable TagTable_Vivitar_1_0x2025 =
    MakeTagTable("Vivitar-1-0x2025", Rows_Vivitar_1_0x2025);
constinit tTagTable TagTable_Vivitar_3 = MakeTagTable("Vivitar-3", Rows_Vivitar_3);
constinit tTagTable TagTable_Vivitar_6 = MakeTagTable("Vivitar-6", Rows_Vivitar_6);
constinit tTagTable TagTable_Vivitar_9 = MakeTagTable("Vivitar-9", Rows_Vivitar_9);
