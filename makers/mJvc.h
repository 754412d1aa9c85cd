// Tag tables of the JVC makernotes: Jvc-1 for the text layout of 8-byte key/value
// records (rows found by key, display names stored), Jvc-2 for the IFD layout.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Jvc_1;
extern tTagTable TagTable_Jvc_2;
