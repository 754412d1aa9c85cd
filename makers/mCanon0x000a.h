// Tag table of the Canon EOS D30 colour record (Canon tag 0x000A).
#pragma once
#include "core/e_tags.h"
#include "makers/mCanonRecord.h"

extern tTagTable TagTable_Canon_0x000a;

inline constexpr tRecordBinding kCanonD30ColorInfo = CanonRecord({.Table = &TagTable_Canon_0x000a});
inline constexpr tSubDecodeProc DecodeCanonD30ColorInfo = DecodeRecordAs<kCanonD30ColorInfo>;
