// Tag table of the Sanyo makernote.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Sanyo_1;
