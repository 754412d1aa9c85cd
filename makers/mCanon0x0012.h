// Tag table of the Canon AF-information record (Canon tag 0x0012).
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Canon_0x0012;
