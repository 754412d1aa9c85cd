// Tag table of the FujiFilm makernote (also used for Leica and Sharp types).
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Fujifilm_1;
