// Tag tables of the Leica makernotes and the value routine their rows name.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"

extern tTagTable TagTable_Leica_1;
extern tTagTable TagTable_Leica_2;

// Leica-2 tag 0x000b: its first number and the text stored after its first 4 bytes.
QL_VALUE_ROUTINE(TranslateLeicaTag0x000b);
