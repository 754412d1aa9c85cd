// Tag tables of the Toshiba makernotes.
#pragma once
#include "core/e_tags.h"

// These tables are defined with constinit, so they are ready before any run-time initialiser could
// read them.
extern tTagTable TagTable_Toshiba_1;
extern tTagTable TagTable_Toshiba_2;
extern tTagTable TagTable_Toshiba_3;
extern tTagTable TagTable_Toshiba_4;
extern tTagTable TagTable_Toshiba_5;
extern tTagTable TagTable_Toshiba_6;
extern tTagTable TagTable_Toshiba_7;
extern tTagTable TagTable_Toshiba_9;
