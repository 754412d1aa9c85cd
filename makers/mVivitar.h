// Tag tables of the Vivitar makernotes.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Vivitar_1;
extern tTagTable TagTable_Vivitar_1_0x2025;
extern tTagTable TagTable_Vivitar_3;
extern tTagTable TagTable_Vivitar_6;
extern tTagTable TagTable_Vivitar_9;
