#include "makers/mDoCoMo.h"

// The directory closes with its next-IFD link rather than an end row.

namespace {

constinit tTagRow Rows_DoCoMo_1[] = {
    {.Tag = TagHeader, .sName = "DoCoMo-1-Header-Offset", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = TagDirectory, .sName = "DoCoMo-1-Directory"},
    {.Tag = 0x0203, .sName = "Unknown"},
    {.Tag = 0x0205, .sName = "Unknown"},
    {.Tag = 0x0206, .sName = "Unknown"},
    {.Tag = 0x0208, .sName = "Unknown"},
    {.Tag = TagNextIfd, .sName = "EndOfTable"},
};

}  // namespace

constinit tTagTable TagTable_DoCoMo_1 = MakeTagTable("DoCoMo-1", Rows_DoCoMo_1);
