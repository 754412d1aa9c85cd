// Tag tables of the Panasonic makernotes.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Panasonic_1;
extern tTagTable TagTable_Panasonic_1_0x004e;
extern tTagTable TagTable_Panasonic_1_0x0061;
extern tTagTable TagTable_Panasonic_2;
