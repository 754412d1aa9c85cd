// Tag tables of the Canon camera-info records (Canon tag 0x000D), one per
// camera family.
#pragma once
#include "core/e_tags.h"
#include "makers/mCanonRecord.h"

// Declarations are enough for the bindings below: a binding stores the address of a table, and the
// address of an object with static storage is a constant expression even where its contents are
// not visible.
extern tTagTable TagTable_Canon_0x000d_1;
extern tTagTable TagTable_Canon_0x000d_2;
extern tTagTable TagTable_Canon_0x000d_3;
extern tTagTable TagTable_Canon_0x000d_4;
extern tTagTable TagTable_Canon_0x000d_5;
extern tTagTable TagTable_Canon_0x000d_5DmkII;
extern tTagTable TagTable_Canon_0x000d_6;
extern tTagTable TagTable_Canon_0x000d_7;
extern tTagTable TagTable_Canon_0x000d_8;
// Unlike the tables above it, this one has no binding below, so no decoder constant of this header
// leads to it.
extern tTagTable TagTable_Canon_0x000d_x;

// Canon-1 and Canon-2 fix the byte order as big-endian in the binding: the bytes 01 02 are read as
// 0x0102. The other bindings here leave the order unset.
inline constexpr tRecordBinding kCanonCameraInfo1 = CanonRecord({.Label = "Canon-1", .Table = &TagTable_Canon_0x000d_1, .ItemKeys = false, .Order = tRecordByteOrder::Big});
// The binding is a template argument, so it must be a compile-time constant declared ahead of this
// line. The result has the ordinary tSubDecodeProc type.
inline constexpr tSubDecodeProc DecodeCanonCameraInfo1 = DecodeRecordAs<kCanonCameraInfo1>;
inline constexpr tRecordBinding kCanonCameraInfo2 = CanonRecord({.Label = "Canon-2", .Table = &TagTable_Canon_0x000d_2, .ItemKeys = false, .Order = tRecordByteOrder::Big});
inline constexpr tSubDecodeProc DecodeCanonCameraInfo2 = DecodeRecordAs<kCanonCameraInfo2>;
// Items are bytes here but shorts in Canon-4, so eight bytes hold eight items in this layout and
// four in that one.
inline constexpr tRecordBinding kCanonCameraInfo3 = CanonRecord({.Label = "Canon-3", .Table = &TagTable_Canon_0x000d_3, .ItemType = ftByte, .ItemKeys = false});
inline constexpr tSubDecodeProc DecodeCanonCameraInfo3 = DecodeRecordAs<kCanonCameraInfo3>;
inline constexpr tRecordBinding kCanonCameraInfo4 = CanonRecord({.Label = "Canon-4", .Table = &TagTable_Canon_0x000d_4, .ItemType = ftShort, .ItemKeys = false});
inline constexpr tSubDecodeProc DecodeCanonCameraInfo4 = DecodeRecordAs<kCanonCameraInfo4>;
inline constexpr tRecordBinding kCanonCameraInfo5DmkII = CanonRecord({.Label = "Canon-5DmkII", .Table = &TagTable_Canon_0x000d_5DmkII, .ItemKeys = false});
inline constexpr tSubDecodeProc DecodeCanonCameraInfo5DmkII = DecodeRecordAs<kCanonCameraInfo5DmkII>;
// The PowerShot records are signed 32-bit numbers, though the entry holding
// them is stored as unsigned longs: offsets and temperatures go below zero.
inline constexpr tRecordBinding kCanonCameraInfo5 = CanonRecord({.Label = "Canon-5", .Table = &TagTable_Canon_0x000d_5, .ItemType = ftSLong});
inline constexpr tSubDecodeProc DecodeCanonCameraInfo5 = DecodeRecordAs<kCanonCameraInfo5>;
// Signed for the same reason as Canon-5: the stored word 0xFFFFFFFE has to come out as -2, not as
// 4294967294.
inline constexpr tRecordBinding kCanonCameraInfo6 = CanonRecord({.Label = "Canon-6", .Table = &TagTable_Canon_0x000d_6, .ItemType = ftSLong});
inline constexpr tSubDecodeProc DecodeCanonCameraInfo6 = DecodeRecordAs<kCanonCameraInfo6>;
inline constexpr tRecordBinding kCanonCameraInfo7 = CanonRecord({.Label = "Canon-7", .Table = &TagTable_Canon_0x000d_7});
inline constexpr tSubDecodeProc DecodeCanonCameraInfo7 = DecodeRecordAs<kCanonCameraInfo7>;
inline constexpr tRecordBinding kCanonCameraInfo8 = CanonRecord({.Label = "Canon-8", .Table = &TagTable_Canon_0x000d_8});
inline constexpr tSubDecodeProc DecodeCanonCameraInfo8 = DecodeRecordAs<kCanonCameraInfo8>;
// The camera-info layout of a model no list names, chosen by type and length.
void DecodeCanonCameraInfoAuto(const tSubRecordCall& aCall, std::string& aResult);
