// The JPEG marker table: tag = marker code, sName = short name (six characters
// wide), sKey = description. Not registered for the display-name fill, so the
// descriptions stay as written.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"

// 41 rows in ascending marker order; the last row (tag 0x10000) closes the table.
extern tTagRow JpegMarkerRows[41];
extern tTagTable JpegMarkerTable;

// Description of the first row whose tag is aMarker, else "Unknown". The short
// name of a segment record is TagNameOf(aMarker, JpegMarkerTable): empty for an
// unlisted marker.
std::string JpegMarkerDescription(int32_t aMarker);
