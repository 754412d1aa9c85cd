// Tag tables of the Medion makernotes.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Medion_40;
extern tTagTable TagTable_Medion_70;
