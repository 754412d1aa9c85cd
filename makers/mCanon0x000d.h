// Tag tables of the Canon camera-info records (Canon tag 0x000D), one per
// camera family.
#pragma once
#include "core/e_tags.h"
#include "makers/mCanonRecord.h"

extern tTagTable TagTable_Canon_0x000d_1;
extern tTagTable TagTable_Canon_0x000d_2;
extern tTagTable TagTable_Canon_0x000d_3;
extern tTagTable TagTable_Canon_0x000d_4;
extern tTagTable TagTable_Canon_0x000d_5;
extern tTagTable TagTable_Canon_0x000d_5DmkII;
extern tTagTable TagTable_Canon_0x000d_6;
extern tTagTable TagTable_Canon_0x000d_7;
extern tTagTable TagTable_Canon_0x000d_8;
extern tTagTable TagTable_Canon_0x000d_x;

inline constexpr tCanonRecordSpec kCanonCameraInfo1{.Label = "Canon-1", .Table = &TagTable_Canon_0x000d_1, .ItemKeys = false, .AlwaysBigEndian = true};
inline constexpr tSubDecodeProc DecodeCanonCameraInfo1 = DecodeCanonRecordAs<kCanonCameraInfo1>;
inline constexpr tCanonRecordSpec kCanonCameraInfo2{.Label = "Canon-2", .Table = &TagTable_Canon_0x000d_2, .ItemKeys = false, .AlwaysBigEndian = true};
inline constexpr tSubDecodeProc DecodeCanonCameraInfo2 = DecodeCanonRecordAs<kCanonCameraInfo2>;
inline constexpr tCanonRecordSpec kCanonCameraInfo3{.Label = "Canon-3", .Table = &TagTable_Canon_0x000d_3, .ItemType = ftByte, .ItemKeys = false};
inline constexpr tSubDecodeProc DecodeCanonCameraInfo3 = DecodeCanonRecordAs<kCanonCameraInfo3>;
inline constexpr tCanonRecordSpec kCanonCameraInfo4{.Label = "Canon-4", .Table = &TagTable_Canon_0x000d_4, .ItemType = ftShort, .ItemKeys = false};
inline constexpr tSubDecodeProc DecodeCanonCameraInfo4 = DecodeCanonRecordAs<kCanonCameraInfo4>;
inline constexpr tCanonRecordSpec kCanonCameraInfo5DmkII{.Label = "Canon-5DmkII", .Table = &TagTable_Canon_0x000d_5DmkII, .ItemKeys = false};
inline constexpr tSubDecodeProc DecodeCanonCameraInfo5DmkII = DecodeCanonRecordAs<kCanonCameraInfo5DmkII>;
inline constexpr tCanonRecordSpec kCanonCameraInfo5{.Label = "Canon-5", .Table = &TagTable_Canon_0x000d_5};
inline constexpr tSubDecodeProc DecodeCanonCameraInfo5 = DecodeCanonRecordAs<kCanonCameraInfo5>;
inline constexpr tCanonRecordSpec kCanonCameraInfo6{.Label = "Canon-6", .Table = &TagTable_Canon_0x000d_6};
inline constexpr tSubDecodeProc DecodeCanonCameraInfo6 = DecodeCanonRecordAs<kCanonCameraInfo6>;
inline constexpr tCanonRecordSpec kCanonCameraInfo7{.Label = "Canon-7", .Table = &TagTable_Canon_0x000d_7};
inline constexpr tSubDecodeProc DecodeCanonCameraInfo7 = DecodeCanonRecordAs<kCanonCameraInfo7>;
inline constexpr tCanonRecordSpec kCanonCameraInfo8{.Label = "Canon-8", .Table = &TagTable_Canon_0x000d_8};
inline constexpr tSubDecodeProc DecodeCanonCameraInfo8 = DecodeCanonRecordAs<kCanonCameraInfo8>;
// The camera-info layout of a model no list names, chosen by type and length.
void DecodeCanonCameraInfoAuto(const tSubRecordCall& aCall, std::string& aResult);
