// Tag table of the Kyocera makernote.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Kyocera_1;
