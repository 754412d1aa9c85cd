// Tag table of the Sigma makernote.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Sigma_1;
