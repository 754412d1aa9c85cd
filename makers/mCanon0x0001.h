// Tag table of the Canon camera-settings record (Canon tag 0x0001).
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Canon_0x0001;
