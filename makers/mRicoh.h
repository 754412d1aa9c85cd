// Tag tables of the Ricoh makernotes; Ricoh-10 and Ricoh-11 (text layouts) are not
// registered and keep their stored display names.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Ricoh_3;
extern tTagTable TagTable_Ricoh_3_0x1001;
extern tTagTable TagTable_Ricoh_3_0x2001;
extern tTagTable TagTable_Ricoh_10;
extern tTagTable TagTable_Ricoh_11;
