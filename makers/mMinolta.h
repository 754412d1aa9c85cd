// Tag tables of the Minolta makernote and of its camera-settings arrays.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Minolta_8;
extern tTagTable TagTable_Minolta_0x0001;
extern tTagTable TagTable_Minolta_0x0004;
extern tTagTable TagTable_Minolta_0x0114;
