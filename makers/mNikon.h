// Tag tables of the Nikon makernotes and of the records of the Nikon-2 tags.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Nikon_1;
extern tTagTable TagTable_Nikon_2;
extern tTagTable TagTable_Nikon_2_0x0011;
extern tTagTable TagTable_Nikon_2_0x001f;
extern tTagTable TagTable_Nikon_2_0x0023;
extern tTagTable TagTable_Nikon_2_0x0024;
extern tTagTable TagTable_Nikon_2_0x0025;
extern tTagTable TagTable_Nikon_2_0x0088;
extern tTagTable TagTable_Nikon_2_0x00b7;
extern tTagTable TagTable_Nikon_2_0x00b8;
extern tTagTable TagTable_Nikon_2_0x00b9;
extern tTagTable TagTable_Nikon_2_0x0e0e;
