// Tag tables of the BenQ makernotes (also used for Medion, Pentax and Agfa types
// that share these layouts).
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_BenQ_2;
extern tTagTable TagTable_BenQ_8;
extern tTagTable TagTable_BenQ_10;
