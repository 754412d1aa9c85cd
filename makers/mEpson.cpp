/*
 * Supplies the tag rows for Epson notes and wraps them in one linkable table. The data is fixed at
 * compile time; the one piece of behaviour attached to it is the PrintIM decoder on tag 0x0e00.
 */
#include "makers/mEpson.h"

#include "segments/PrintIM.h"

// The directory has no opening rows. Its value lists separate their items with
// "," rather than "|", as the camera notes were written.

namespace {

// DigitalZoom is keyed by the fraction as written, not by its quotient: 20/10 and 200/100 both
// read 2x yet need separate entries, and so do 0/1, 0/10 and 0/100. A new list must use ","
// between items, and its texts must not contain a comma themselves.
constinit tTagRow Rows_Epson_1[] = {
    {.Tag = 0x0200, .sName = "SpecialMode"},
    {.Tag = 0x0201, .sName = "JpegQuality", .sTrans = "1:SQ - Standard Quality,2:HQ - High Quality,3:SHQ - Super High Quality,33:Not compressed,34:Not compressed/HyPict interpolated"},
    {.Tag = 0x0202, .sName = "MacroMode", .sTrans = "0:Off,1:On"},
    {.Tag = 0x0203, .sName = "BlackAndWhiteMode", .sTrans = "0:Off,1:On"},
    {.Tag = 0x0204, .sName = "DigitalZoom", .sTrans = "0/1:no digital zoom,0/10:no digital zoom,0/100:no digital zoom,1/1:no digital zoom,100/100:No digital zoom,20/10:2x,200/100:2x,270/100:2.7x"},
    {.Tag = 0x0205, .sName = "Epson1 0x0205"},
    {.Tag = 0x0206, .sName = "Epson1 0x0206"},
    {.Tag = 0x0209, .sName = "CameraID", .TypeCode = ftAscii},
    {.Tag = 0x020a, .sName = "Comments"},
    {.Tag = 0x020b, .sName = "Width"},
    {.Tag = 0x020c, .sName = "Height"},
    {.Tag = 0x020d, .sName = "SoftRelease"},
    {.Tag = 0x0210, .sName = "SoftRelease ?"},
    {.Tag = 0x0300, .sName = "Epson1 0x0300"},
    {.Tag = 0x0301, .sName = "Thumbnail-offset,Length"},
    {.Tag = 0x0302, .sName = "Epson1 0x0302"},
    {.Tag = 0x0480, .sName = "Epson1 0x0480"},
    {.Tag = 0x0d00, .sName = "Epson1 0x0d00"},
    {.Tag = 0x0e00, .sName = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = 0x0e80, .sName = "Epson1 0x0e80"},
    {.Tag = 0x0f00, .sName = "Epson1 0x0f00"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// Built at compile time from the private rows above, so it is usable before dynamic initialization
// begins.
constinit tTagTable TagTable_Epson_1 = MakeTagTable("Epson-1", Rows_Epson_1);
