// Tag tables of the Canon custom-function records (Canon tag 0x000F), one per
// camera model.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Canon_0x000f_1D;
extern tTagTable TagTable_Canon_0x000f_5D;
extern tTagTable TagTable_Canon_0x000f_10D;
extern tTagTable TagTable_Canon_0x000f_20D;
extern tTagTable TagTable_Canon_0x000f_30D;
extern tTagTable TagTable_Canon_0x000f_350D;
extern tTagTable TagTable_Canon_0x000f_400D;
extern tTagTable TagTable_Canon_0x000f_D30;
extern tTagTable TagTable_Canon_0x000f_x;
