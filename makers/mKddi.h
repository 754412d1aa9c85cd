// Tag tables of the KDDI makernotes.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Kddi_1;
extern tTagTable TagTable_Kddi_2;
