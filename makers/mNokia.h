// Tag table of the Nokia makernote.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Nokia_99;
