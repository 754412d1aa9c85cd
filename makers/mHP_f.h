// The HP text makernote: LF-separated text lines, a gap, an embedded JPEG
// preview and a tail, each listed as an entry of the Hp-2 table.
#pragma once
#include <string>
#include <string_view>

#include "core/e_tags.h"

// Sub-record routine of the text block; its result is the entries' trace text.
void DecodeHPTextMakernote(const tSubRecordCall& aCall, std::string& aResult);
// Index of the first Hp-2 row whose name occurs in aText, or -1.
int32_t FindHPTextTag(std::string_view aText);
