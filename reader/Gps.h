// The tag table of the GPS IFD (registry name "GPS").
#pragma once
#include "core/e_tags.h"

extern const char* const kGpsVersion;

// 34 rows: directory row, tags 0x0000 to 0x001F, end row (last index 33).
extern tTagRow GpsTableRows[34];
extern tTagTable GpsTable;

// Title text of the table's documentation page.
extern const char* const kGpsTableDescription;
