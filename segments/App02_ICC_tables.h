// The ICC profile tag-name table: rows looked up by tag signature (sName),
// each naming the value routine that reads its element.
#pragma once
#include "core/e_tags.h"

extern tTagTable IccTagTable;
