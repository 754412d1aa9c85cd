// Tag table of the Sanyo makernote and the value routines its rows name.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"

extern tTagTable TagTable_Sanyo_1;

QL_VALUE_ROUTINE(TranslateSanyoSpecialMode);
QL_VALUE_ROUTINE(TranslateSanyoDigitalZoom);
QL_VALUE_ROUTINE(TranslateSanyoVersion);
QL_VALUE_ROUTINE(TranslateSanyoThumbnail);
