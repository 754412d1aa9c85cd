// Tag tables of the KDDI makernotes and the value routine their rows name.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"

extern tTagTable TagTable_Kddi_1;
extern tTagTable TagTable_Kddi_2;

// The thumbnail entry: its bytes become the makernote preview when none is set yet.
QL_VALUE_ROUTINE(TranslateKddiThumbnail);
