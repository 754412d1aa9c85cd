/*
 * Describes the Kyocera makernote as one table of rows, most of them without a value list, so that
 * an entry gets a name and, where given, a type. Several tags have more than one row, and the
 * camera model then decides which of them applies. The print-matching entry is the one row that
 * hands its data to a decoder.
 */
#include "makers/mKyocera.h"

#include "segments/PrintIM.h"

namespace {

// Tags 0x0001, 0x0004, 0x0006 and 0x0008 are split by model lists whose names are parted by "|".
// Within one tag no model stands in two lists, which keeps the choice of row unambiguous; keep it
// so when adding a camera. A Finecam S5R, for instance, takes the "-a" row of 0x0001 but the row
// without suffix for 0x0004 and 0x0006. The rows of 0x0001 also differ in type: text for some
// models, a long for the SL300R group. The TagEndOfTable row must stay last, as it marks the end.
constinit tTagRow Rows_Kyocera_1[] = {
    {.Tag = 0x0001, .sName = "CameraModel", .sModelList = "Finecam-L30", .TypeCode = ftAscii},
    {.Tag = 0x0001,
     .sName = "Kyocera1-0x0001-a",
     .sModelList = "CONTAX i4R|CONTAX U4R|Finecam M400R|Finecam M410R|Finecam S3R|Finecam S5R",
     .TypeCode = ftAscii},
    {.Tag = 0x0001,
     .sName = "Kyocera1-0x0001-bk",
     .sModelList = "CONTAX Tvs Digital|FC-S3|FC-S3x|FC-S4|Finecam S3L|Finecam S5|Finecam-L3|Finecam-L3v|Finecam-L4|Finecam-L4v"},
    {.Tag = 0x0001,
     .sName = "Kyocera1-0x0001-c",
     .sModelList = "CONTAX SL300R T*|Finecam SL300R|Finecam SL400R",
     .TypeCode = ftLong},
    {.Tag = 0x0004,
     .sName = "Kyocera1-0x0004",
     .sModelList = "CONTAX SL300R T*|Finecam S5R|Finecam SL300R|Finecam-L30"},
    {.Tag = 0x0004,
     .sName = "Kyocera1-0x0004-ae",
     .sModelList = "CONTAX i4R|CONTAX U4R|Finecam M400R|Finecam M410R|Finecam S3R|Finecam SL400R"},
    {.Tag = 0x0006,
     .sName = "Kyocera1-0x0006",
     .sModelList = "CONTAX SL300R T*|Finecam S5R|Finecam SL300R|Finecam-L30"},
    {.Tag = 0x0006,
     .sName = "Kyocera1-0x0006-af",
     .sModelList = "CONTAX i4R|CONTAX U4R|Finecam M400R|Finecam M410R|Finecam S3R|Finecam SL400R"},
    {.Tag = 0x0008, .sName = "Kyocera1-0x0008", .sModelList = "Finecam-L30"},
    {.Tag = 0x0008,
     .sName = "Kyocera1-0x0008-wb",
     .sModelList = "CONTAX i4R|CONTAX SL300R T*|CONTAX U4R|Finecam M400R|Finecam M410R|Finecam SL300R|Finecam S3R|Finecam S5R|Finecam SL400R"},
    {.Tag = 0x000a, .sName = "Kyocera1-0x000a"},
    {.Tag = 0x0010, .sName = "Kyocera1-0x0010"},
    {.Tag = 0x0040, .sName = "Kyocera1-0x0040"},
    {.Tag = 0x0060, .sName = "Kyocera1-0x0060"},
    {.Tag = 0x0080, .sName = "Kyocera1-0x0080"},
    {.Tag = 0x00a0, .sName = "Kyocera1-0x00a0"},
    {.Tag = 0x0e00, .sName = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// The rows above are local to this file, so other code reaches them through this object. With
// constinit it is built at compile time and is ready before any start-up code in other files runs.
constinit tTagTable TagTable_Kyocera_1 = MakeTagTable("Kyocera-1", Rows_Kyocera_1);
