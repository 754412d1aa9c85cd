// Unknown-1: the table with only an end row, for makernotes and sub-directories
// whose tags nothing describes, so every entry is listed as an unknown tag.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Unknown_1;
