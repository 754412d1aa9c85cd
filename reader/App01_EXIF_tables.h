// The tag table of IFD0, the Exif sub-IFD, the Interoperability IFD, SubIFDs and
// IFD1 (registry name "Exif"), and the value routine of its Make and Model rows.
#pragma once
#include <string>

#include "core/e_tags.h"

extern const char* const kApp01_EXIFVersion;

// 285 rows: directory row, tags in ascending order, end row (last index 284).
// The Interoperability tags 0x0001 and 0x0002 are rows of this table too.
extern tTagRow ExifTableRows[285];
extern tTagTable ExifTable;

// Make and Model: the raw text before the first NUL when the raw value holds
// one (cameras pad these fields with NULs), else the formatted value unchanged.
void StopAtFirstNul(tRoutineContext& aCtx, const std::string& aValue, const std::string& aRaw,
                    int32_t aPos, uint16_t aTag, uint8_t aTypeCode, std::string& aResult);
