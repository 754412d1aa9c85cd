// Tag table of the DoCoMo makernote.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_DoCoMo_1;
