// Tag table of the RIM makernote.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Rim_1;
