// Makernotes that nothing decodes: the whole-block data dump and the
// sub-record routine that lists a block as a directory of unknown tags.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"

// Sub-record routine: walks the raw value as a makernote sub-directory with
// the unknown table, so every entry shows as an unknown tag.
void DecodeUnknownSubBlock(tRoutineContext& aCtx, const std::string& aName,
                           const std::string& aValue, const std::string& aRaw, int32_t aPos,
                           int32_t aBase, uint16_t aTag, uint16_t aCount, uint8_t aTypeCode,
                           std::string& aResult);
