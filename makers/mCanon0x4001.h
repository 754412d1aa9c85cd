// Tag tables of the Canon colour-balance records (Canon tag 0x4001), one per
// record layout.
#pragma once
#include "core/e_tags.h"
#include "makers/mCanonRecord.h"

extern tTagTable TagTable_Canon_0x4001_1;
extern tTagTable TagTable_Canon_0x4001_2;
extern tTagTable TagTable_Canon_0x4001_3;
extern tTagTable TagTable_Canon_0x4001_4;
extern tTagTable TagTable_Canon_0x4001_x;

inline constexpr tRecordBinding kCanonColorBalance1 = CanonRecord({.Label = "Canon-1", .Table = &TagTable_Canon_0x4001_1, .ItemKeys = false});
inline constexpr tSubDecodeProc DecodeCanonColorBalance1 = DecodeRecordAs<kCanonColorBalance1>;
inline constexpr tRecordBinding kCanonColorBalance2 = CanonRecord({.Label = "Canon-2", .Table = &TagTable_Canon_0x4001_2, .ItemKeys = false});
inline constexpr tSubDecodeProc DecodeCanonColorBalance2 = DecodeRecordAs<kCanonColorBalance2>;
inline constexpr tRecordBinding kCanonColorBalance3 = CanonRecord({.Label = "Canon-3", .Table = &TagTable_Canon_0x4001_3, .ItemKeys = false});
inline constexpr tSubDecodeProc DecodeCanonColorBalance3 = DecodeRecordAs<kCanonColorBalance3>;
inline constexpr tRecordBinding kCanonColorBalance4 = CanonRecord({.Label = "Canon-4", .Table = &TagTable_Canon_0x4001_4, .ItemKeys = false});
inline constexpr tSubDecodeProc DecodeCanonColorBalance4 = DecodeRecordAs<kCanonColorBalance4>;
// The colour-data layout of a model no list names, chosen by word count.
void DecodeCanonColorBalanceAuto(const tSubRecordCall& aCall, std::string& aResult);
