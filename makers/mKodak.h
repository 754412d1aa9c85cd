// Tag tables of the Kodak makernotes.
#pragma once
#include "core/e_tags.h"

// Shares the Kodak tables as mutable globals with external linkage, so each needs exactly one
// definition in the program and a change made through one user is seen by all.
extern tTagTable TagTable_Kodak_1;
extern tTagTable TagTable_Kodak_2;
extern tTagTable TagTable_Kodak_3;
extern tTagTable TagTable_Kodak_4;
extern tTagTable TagTable_Kodak_5;
extern tTagTable TagTable_Kodak_6;
extern tTagTable TagTable_Kodak_7;
extern tTagTable TagTable_Kodak_8;
extern tTagTable TagTable_Kodak_8_0xfc00;
extern tTagTable TagTable_Kodak_9;
extern tTagTable TagTable_Kodak_12;
extern tTagTable TagTable_Kodak_13;
