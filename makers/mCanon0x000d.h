// Tag tables of the Canon camera-info records (Canon tag 0x000D), one per
// camera family.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Canon_0x000d_1;
extern tTagTable TagTable_Canon_0x000d_2;
extern tTagTable TagTable_Canon_0x000d_3;
extern tTagTable TagTable_Canon_0x000d_4;
extern tTagTable TagTable_Canon_0x000d_5;
extern tTagTable TagTable_Canon_0x000d_5DmkII;
extern tTagTable TagTable_Canon_0x000d_6;
extern tTagTable TagTable_Canon_0x000d_7;
extern tTagTable TagTable_Canon_0x000d_8;
extern tTagTable TagTable_Canon_0x000d_x;
