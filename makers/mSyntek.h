// Tag table of the Syntek makernote and the value routine its rows name.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"

extern tTagTable TagTable_Syntek_1;

// The thumbnail entry: its bytes become the makernote preview when none is set yet.
QL_VALUE_ROUTINE(TranslateSyntekThumbnail);
