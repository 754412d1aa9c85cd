// Tag tables of the Pentax makernote IFDs and of the records of the tags 0x0034 to
// 0x007d, 0x03ff and 0x2089.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Pentax_3;
extern tTagTable TagTable_Pentax_3_0x0034;
extern tTagTable TagTable_Pentax_3_0x005c;
extern tTagTable TagTable_Pentax_3_0x0060;
extern tTagTable TagTable_Pentax_3_0x0068;
extern tTagTable TagTable_Pentax_3_0x006b;
extern tTagTable TagTable_Pentax_3_0x007d;
extern tTagTable TagTable_Pentax_3_0x03ff_1;
extern tTagTable TagTable_Pentax_3_0x03ff_2;
extern tTagTable TagTable_Pentax_3_0x2089_1;
extern tTagTable TagTable_Pentax_3_0x2089_2;
extern tTagTable TagTable_Pentax_3_0x2089_3;
extern tTagTable TagTable_Pentax_3_0x2089_4;
extern tTagTable TagTable_Pentax_4;
