// Tag table of the Sharp makernote (one row, not registered).
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Sharp;
