// The tag tables of the APP0 camera-image-file heaps.
#include "reader/e_valprocs.h"
#include "segments/App00_JFIF.h"

namespace {
// Records without a preset type show their raw bytes.
constexpr FieldTypeCode kRaw = ftUndefined;

// DecodeHeapRecord looks records up here by their 14-bit tag, in the root heap and in sub-heaps
// alike. A row with a SubDecodeProc needs more than its eight raw bytes: a text or directory in
// the heap, a directory within the record, or a further heap. Rows without one are shown from the
// record itself, formatted by their TypeCode and sFormat. A row without ByteSize gets all eight
// bytes, while BaseISO sets 2 to leave out the six behind its number. A new row that reads heap
// data must name a routine, or it will show the size and offset instead.
tTagRow gCiffRows[] = {
    {.Tag = 0x0001, .sName = "FreeBytes", .TypeCode = kRaw},
    {.Tag = 0x0006, .sName = "Unknown", .TypeCode = kRaw},
    {.Tag = 0x0805, .sName = "CommentDescription", .TypeCode = kRaw, .SubDecodeProc = CiffReadTextValue},
    {.Tag = 0x080A, .sName = "CanonRawMakeModel", .TypeCode = kRaw, .SubDecodeProc = CiffReadMakeModel},
    {.Tag = 0x080B, .sName = "CanonFirmwareVersion", .TypeCode = kRaw, .SubDecodeProc = CiffReadTextValue},
    {.Tag = 0x080D, .sName = "ROMOperationMode", .TypeCode = ftAscii},
    {.Tag = 0x0810, .sName = "OwnerName", .TypeCode = kRaw, .SubDecodeProc = CiffReadTextValue},
    {.Tag = 0x0815, .sName = "CanonImageType", .TypeCode = kRaw, .SubDecodeProc = CiffReadTextValue},
    {.Tag = 0x0816, .sName = "OriginalFileName", .TypeCode = kRaw, .SubDecodeProc = CiffReadTextValue},
    {.Tag = 0x0817, .sName = "ThumbnailFileName", .TypeCode = kRaw, .SubDecodeProc = CiffReadTextValue},
    {.Tag = 0x100A, .sName = "TargetImageType", .TypeCode = ftShort},
    {.Tag = 0x1010, .sName = "ShutterReleaseMethod", .TypeCode = ftShort},
    {.Tag = 0x1011, .sName = "ShutterReleaseTiming", .TypeCode = ftShort},
    {.Tag = 0x1014, .sName = "Unknown", .TypeCode = kRaw},
    {.Tag = 0x101C, .sName = "BaseISO", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x1026, .sName = "Unknown", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeTag1026},
    {.Tag = 0x1028, .sName = "CanonFlashInfo", .TypeCode = ftShort},
    {.Tag = 0x1029, .sName = "CanonFocalLength", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeFocalLength},
    {.Tag = 0x102A, .sName = "Unknown", .TypeCode = kRaw},
    {.Tag = 0x1803, .sName = "ImageFormat", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeImageFormat},
    {.Tag = 0x1804, .sName = "RecordID", .TypeCode = ftLong},
    {.Tag = 0x1805, .sName = "Unknown", .TypeCode = kRaw},
    {.Tag = 0x1807, .sName = "TargetDistanceSetting", .TypeCode = ftUFloat32, .sFormat = "%s mm"},
    {.Tag = 0x180B, .sName = "SerialNumber", .TypeCode = kRaw},
    {.Tag = 0x180E, .sName = "TimeStamp", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeTimeStamp},
    {.Tag = 0x1810, .sName = "ImageInfo", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeImageInfo},
    {.Tag = 0x1812, .sName = "Unknown", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeTag1812},
    {.Tag = 0x1813, .sName = "FlashInfo", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeFlashInfo},
    {.Tag = 0x1814, .sName = "MeasuredEV", .TypeCode = ftUFloat32, .sFormat = "(5+%s)|#.2f",
     .TransProc = TranslateFormula},
    {.Tag = 0x1817, .sName = "FileNumber", .TypeCode = ftLong},
    {.Tag = 0x1818, .sName = "ExposureInfo", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeExposureInfo},
    {.Tag = 0x1819, .sName = "Unknown", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeTag1819},
    {.Tag = 0x2804, .sName = "ImageDescription", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeSubHeap2804},
    {.Tag = 0x2807, .sName = "CameraObject", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeSubHeap2807},
    {.Tag = 0x3002, .sName = "ShootingRecord", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeSubHeap3002},
    {.Tag = 0x3003, .sName = "MeasuredInfo", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeSubHeap3003},
    {.Tag = 0x3004, .sName = "CameraSpecification", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeSubHeap3004},
    {.Tag = 0x300B, .sName = "ExifInformation", .TypeCode = kRaw, .SubDecodeProc = CiffDecodeSubHeap300B},
    {.Tag = TagEndOfTable, .sName = "Unknown"},
};

// Shared by the directory rows. DecodeDirectory writes the entry count into the decoded text
// itself.
constexpr const char* kEntries = "Directory %.0f entries";

// The rows have no ByteSize, so each takes the two bytes of ftShort and the three cover bytes 0 to
// 5. Items from index 3 on have no row; they are still listed, under a key made from the table's
// name and the index.
tTagRow g1026Rows[] = {
    {.Tag = TagDirectory, .sName = "App00-CIF-0x1026-Directory", .TypeCode = ftShort, .sFormat = kEntries},
    {.Tag = 0, .sName = "Unknown"},
    {.Tag = 1, .sName = "Unknown"},
    {.Tag = 2, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Read from the record's own eight bytes with item type ftByte. ByteSize 4 is needed in both rows:
// without it FileFormat would take one byte and the ratio would start at byte 1 instead of byte 4.
tTagRow g1803Rows[] = {
    {.Tag = TagDirectory, .sName = "App00-CIF-0x1803-Directory", .TypeCode = ftByte, .sFormat = kEntries},
    {.Tag = 0, .sName = "FileFormat", .ByteSize = 4},
    {.Tag = 1, .sName = "CompressionRatio", .ByteSize = 4, .TypeCode = ftUFloat32},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Three four-byte items at offsets 0, 4 and 8 of the heap data. The first has no type of its own
// and takes ftLong from the directory; TranslateUnixTime then turns it into a date, with 86400
// being one day after the start of 1970. TimeZoneCode is signed, so a negative value keeps its
// sign.
tTagRow g180eRows[] = {
    {.Tag = TagDirectory, .sName = "App00-CIF-0x180e-Directory", .TypeCode = ftLong, .sFormat = kEntries},
    {.Tag = 0, .sName = "DateTimeOriginal", .ByteSize = 4, .TransProc = TranslateUnixTime},
    {.Tag = 1, .sName = "TimeZoneCode", .ByteSize = 4, .TypeCode = ftSLong},
    {.Tag = 2, .sName = "TimeZoneInfo", .ByteSize = 4},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Seven four-byte items, 28 bytes in all. A type in a row overrides the directory's ftLong, so
// bytes 8 to 11 are read as a floating-point ratio between whole numbers. Removing a row would not
// shift the others, because an item without a row still takes four bytes.
tTagRow g1810Rows[] = {
    {.Tag = TagDirectory, .sName = "App00-CIF-0x1810-Directory", .TypeCode = ftLong, .sFormat = kEntries},
    {.Tag = 0, .sName = "ImageWidth", .ByteSize = 4},
    {.Tag = 1, .sName = "ImageHeight", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = 2, .sName = "PixelAspectRatio", .ByteSize = 4, .TypeCode = ftUFloat32},
    {.Tag = 3, .sName = "ImageHeight", .ByteSize = 4, .TypeCode = ftSLong},
    {.Tag = 4, .sName = "ComponentBitDepth", .ByteSize = 4},
    {.Tag = 5, .sName = "ColorBitDepth", .ByteSize = 4},
    {.Tag = 6, .sName = "ColorBW", .ByteSize = 4},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The ByteSize 4 of the first two rows equals what the others get from ftUFloat32, so item i
// starts at byte 4 * i and the ten rows cover 40 bytes.
tTagRow g1812Rows[] = {
    {.Tag = TagDirectory, .sName = "App00-CIF-0x1812-Directory", .TypeCode = ftUFloat32, .sFormat = kEntries},
    {.Tag = 0, .sName = "Unknown", .ByteSize = 4},
    {.Tag = 1, .sName = "Unknown", .ByteSize = 4},
    {.Tag = 2, .sName = "Unknown"},
    {.Tag = 3, .sName = "Unknown"},
    {.Tag = 4, .sName = "Unknown"},
    {.Tag = 5, .sName = "Unknown"},
    {.Tag = 6, .sName = "Unknown"},
    {.Tag = 7, .sName = "Unknown"},
    {.Tag = 8, .sName = "Unknown"},
    {.Tag = 9, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// These two values fill the record's own eight bytes, with the threshold at byte 4, so there is no
// heap data to follow.
tTagRow g1813Rows[] = {
    {.Tag = TagDirectory, .sName = "App00-CIF-0x1813-Directory", .TypeCode = ftUFloat32, .sFormat = kEntries},
    {.Tag = 0, .sName = "FlashGuideNumber", .ByteSize = 4},
    {.Tag = 1, .sName = "FlashThreshold", .ByteSize = 4},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// In the formulas %s stands for the item's number. The shutter speed is stored as a power of two:
// 7 gives 1/(2^7), which is 1/128 of a second. ExposureCompensation has no formula and is shown as
// read.
tTagRow g1818Rows[] = {
    {.Tag = TagDirectory, .sName = "App00-CIF-0x1818-Directory", .TypeCode = ftUFloat32, .sFormat = kEntries},
    {.Tag = 0, .sName = "ExposureCompensation"},
    {.Tag = 1, .sName = "ShutterSpeedValue", .sFormat = "1/(2^(%s))|expotime ", .TransProc = TranslateFormula},
    {.Tag = 2, .sName = "ApertureValue", .sFormat = "2^(%s/2))|F#.1f", .TransProc = TranslateFormula},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Sixteen four-byte numbers, 64 bytes in all; the last row, 15, starts at byte 60.
tTagRow g1819Rows[] = {
    {.Tag = TagDirectory, .sName = "App00-CIF-0x1819-Directory", .TypeCode = ftUFloat32, .sFormat = kEntries},
    {.Tag = 0, .sName = "Unknown"},  {.Tag = 1, .sName = "Unknown"},
    {.Tag = 2, .sName = "Unknown"},  {.Tag = 3, .sName = "Unknown"},
    {.Tag = 4, .sName = "Unknown"},  {.Tag = 5, .sName = "Unknown"},
    {.Tag = 6, .sName = "Unknown"},  {.Tag = 7, .sName = "Unknown"},
    {.Tag = 8, .sName = "Unknown"},  {.Tag = 9, .sName = "Unknown"},
    {.Tag = 10, .sName = "Unknown"}, {.Tag = 11, .sName = "Unknown"},
    {.Tag = 12, .sName = "Unknown"}, {.Tag = 13, .sName = "Unknown"},
    {.Tag = 14, .sName = "Unknown"}, {.Tag = 15, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

tTagRow g3002Rows[] = {
    {.Tag = TagDirectory, .sName = "App00-CIF-0x3002-Directory", .sFormat = kEntries},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

tTagRow g3003Rows[] = {
    {.Tag = TagDirectory, .sName = "App00-CIF-0x3003-Directory", .sFormat = kEntries},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
}  // namespace

// The tables must stay below their row arrays: objects in one source file are initialised in the
// order they are defined, and the arrays are read here.
tTagTable TagTable_App00_CIF = MakeTagTable("App00-CIF", gCiffRows);
// The name given here is more than a label: DecodeDirectory starts the key of an item without a
// row with it, so changing it changes those keys.
tTagTable TagTable_App00_CIF_0x1026 = MakeTagTable("App00-CIF-0x1026", g1026Rows);
// The item type is not part of the table. The header pairs this one with ftByte where it declares
// the routine, and rows without a type depend on that pairing.
tTagTable TagTable_App00_CIF_0x1803 = MakeTagTable("App00-CIF-0x1803", g1803Rows);
tTagTable TagTable_App00_CIF_0x180e = MakeTagTable("App00-CIF-0x180e", g180eRows);
tTagTable TagTable_App00_CIF_0x1810 = MakeTagTable("App00-CIF-0x1810", g1810Rows);
tTagTable TagTable_App00_CIF_0x1812 = MakeTagTable("App00-CIF-0x1812", g1812Rows);
tTagTable TagTable_App00_CIF_0x1813 = MakeTagTable("App00-CIF-0x1813", g1813Rows);
tTagTable TagTable_App00_CIF_0x1818 = MakeTagTable("App00-CIF-0x1818", g1818Rows);
tTagTable TagTable_App00_CIF_0x1819 = MakeTagTable("App00-CIF-0x1819", g1819Rows);
tTagTable TagTable_App00_CIF_0x3002 = MakeTagTable("App00-CIF-0x3002", g3002Rows);
tTagTable TagTable_App00_CIF_0x3003 = MakeTagTable("App00-CIF-0x3003", g3003Rows);
