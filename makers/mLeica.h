// Tag tables of the Leica makernotes.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Leica_1;
extern tTagTable TagTable_Leica_2;
