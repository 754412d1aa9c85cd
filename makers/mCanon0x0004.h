// Tag table of the Canon shot-information record (Canon tag 0x0004).
#pragma once
#include "core/e_tags.h"
#include "makers/mCanonRecord.h"

extern tTagTable TagTable_Canon_0x0004;

inline constexpr tRecordBinding kCanonShotInfo = CanonRecord({.Table = &TagTable_Canon_0x0004});
inline constexpr tSubDecodeProc DecodeCanonShotInfo = DecodeRecordAs<kCanonShotInfo>;
