// Tag table of the Syntek makernote.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Syntek_1;
