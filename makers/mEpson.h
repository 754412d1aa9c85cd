// Tag table of the Epson makernote.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Epson_1;
