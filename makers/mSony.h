// Tag tables of the Sony makernotes.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Sony_1;
extern tTagTable TagTable_Sony_6;
extern tTagTable TagTable_Sony_7;
extern tTagTable TagTable_Sony_8;
extern tTagTable TagTable_Sony_9;
extern tTagTable TagTable_Sony_0x0114;
