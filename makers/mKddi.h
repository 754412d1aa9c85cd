// Tag tables of the KDDI makernotes and the value routine their rows name.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"

extern tTagTable TagTable_Kddi_1;
extern tTagTable TagTable_Kddi_2;

// The thumbnail entry: its bytes become the makernote preview when none is set yet.
void TranslateKddiThumbnail(tRoutineContext& aCtx, const std::string& aValue, const std::string& aRaw,
                            int32_t aPos, uint16_t aTag, uint8_t aTypeCode, std::string& aResult);
