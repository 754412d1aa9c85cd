// Tag tables of the Olympus makernote (also used by several other makers) and of
// its sub-directories ("Olympus-1-0x2010" is the directory of tag 0x2010).
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Olympus_1;
extern tTagTable TagTable_Olympus_1_0x2010;
extern tTagTable TagTable_Olympus_1_0x2020;
extern tTagTable TagTable_Olympus_1_0x2030;
extern tTagTable TagTable_Olympus_1_0x2031;
extern tTagTable TagTable_Olympus_1_0x2040;
extern tTagTable TagTable_Olympus_1_0x2050_2;
extern tTagTable TagTable_Olympus_1_0x2100;
extern tTagTable TagTable_Olympus_1_0x2200;
extern tTagTable TagTable_Olympus_1_0x2300;
extern tTagTable TagTable_Olympus_1_0x2400;
extern tTagTable TagTable_Olympus_1_0x2500;
extern tTagTable TagTable_Olympus_1_0x2600;
extern tTagTable TagTable_Olympus_1_0x2700;
extern tTagTable TagTable_Olympus_1_0x2800;
extern tTagTable TagTable_Olympus_1_0x2900;
extern tTagTable TagTable_Olympus_1_0x3000;
extern tTagTable TagTable_Olympus_1_0x5000;
