// Tag tables of the Polaroid makernotes.
#pragma once
#include "core/e_tags.h"

// The tables are mutable objects defined in makers/mPolaroid.cpp. Their numbers jump from 2 to 10
// and from 12 to 20, so they are no index.
extern tTagTable TagTable_Polaroid_1;
extern tTagTable TagTable_Polaroid_2;
extern tTagTable TagTable_Polaroid_10;
extern tTagTable TagTable_Polaroid_11;
extern tTagTable TagTable_Polaroid_12;
extern tTagTable TagTable_Polaroid_20;
extern tTagTable TagTable_Polaroid_21;
extern tTagTable TagTable_Polaroid_22;
extern tTagTable TagTable_Polaroid_23;
extern tTagTable TagTable_Polaroid_24;
extern tTagTable TagTable_Polaroid_25;
