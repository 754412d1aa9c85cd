// Tag table of the Canon EOS D30 colour record (Canon tag 0x000A).
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Canon_0x000a;
