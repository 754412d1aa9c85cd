// Tag table of the Sanyo makernote and the value routines its rows name.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"

extern tTagTable TagTable_Sanyo_1;

#define QL_SANYO_VALUE_ROUTINE(name)                                                    \
  void name(tRoutineContext& aCtx, const std::string& aValue, const std::string& aRaw, \
            int32_t aPos, uint16_t aTag, uint8_t aTypeCode, std::string& aResult)
QL_SANYO_VALUE_ROUTINE(TranslateSanyoSpecialMode);
QL_SANYO_VALUE_ROUTINE(TranslateSanyoDigitalZoom);
QL_SANYO_VALUE_ROUTINE(TranslateSanyoVersion);
QL_SANYO_VALUE_ROUTINE(TranslateSanyoThumbnail);
#undef QL_SANYO_VALUE_ROUTINE
