// Tag table of the Canon camera-settings record (Canon tag 0x0001).
#pragma once
#include "core/e_tags.h"
#include "makers/mCanonRecord.h"

extern tTagTable TagTable_Canon_0x0001;

inline constexpr tRecordBinding kCanonCameraSettings = CanonRecord({.Table = &TagTable_Canon_0x0001, .ItemType = ftShort});
inline constexpr tSubDecodeProc DecodeCanonCameraSettings = DecodeRecordAs<kCanonCameraSettings>;
