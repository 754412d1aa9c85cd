// Tag tables of the BenQ makernotes (also used for Medion, Pentax and Agfa types
// that share these layouts), and the BenQ-8 preview routine.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_BenQ_2;
extern tTagTable TagTable_BenQ_8;
extern tTagTable TagTable_BenQ_10;

// BenQ-8 items 0x004C (preview offset) and 0x0050 (preview size): once both
// are known, the preview is read from the image file as the makernote
// thumbnail. The size item shows as "Binary data n bytes".
QL_VALUE_ROUTINE(TranslateBenQPreviewImage);
