// Tag table of the Canon camera-settings record (Canon tag 0x0001).
#pragma once
#include "core/e_tags.h"
#include "makers/mCanonRecord.h"

extern tTagTable TagTable_Canon_0x0001;

inline constexpr tRecordBinding kCanonCameraSettings = CanonRecord({.Table = &TagTable_Canon_0x0001, .ItemType = ftShort});
// The record's focal lengths (items 0x17 and 0x18) are counted in the focal
// units of item 0x19 that follows them: the units are kept for the image
// (tImageState::CanonFocalUnits) before the items are read.
void DecodeCanonCameraSettings(const tSubRecordCall& aCall, std::string& aResult);
