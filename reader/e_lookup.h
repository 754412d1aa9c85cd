// Entry lookups by directory kind for the EXIF, GPS, ICC and APP3 tables.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/e_tags.h"

// A filled entry for a directory entry's tag; the default entry when no row fits.
tTagEntry LookupExifTag(int32_t aTag, uint8_t aKind);
// A filled entry for a tag name (exact, case-sensitive) in the tables of aKind.
tTagEntry LookupTagByNameInKind(std::string_view aName, uint8_t aKind);
