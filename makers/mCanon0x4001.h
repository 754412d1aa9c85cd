// Tag tables of the Canon colour-balance records (Canon tag 0x4001), one per
// record layout.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Canon_0x4001_1;
extern tTagTable TagTable_Canon_0x4001_2;
extern tTagTable TagTable_Canon_0x4001_3;
extern tTagTable TagTable_Canon_0x4001_4;
extern tTagTable TagTable_Canon_0x4001_x;
