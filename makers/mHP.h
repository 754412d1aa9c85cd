// Tag tables of the HP makernotes.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Hp_2;
extern tTagTable TagTable_Hp_4;
extern tTagTable TagTable_Hp_6;
extern tTagTable TagTable_Hp_7;
extern tTagTable TagTable_Hp_9;
