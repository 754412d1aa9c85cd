// The ICC profile tag-name table (looked up by name).
#pragma once
#include "core/e_tags.h"

extern tTagTable IccTagNameTable;
