// Tag tables of the Nikon makernotes and of the records of the Nikon-2 tags,
// and the routines their rows name.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/e_tags.h"
#include "makernotes/m_common.h"

extern tTagTable TagTable_Nikon_1;
extern tTagTable TagTable_Nikon_2;
extern tTagTable TagTable_Nikon_2_0x0011;
extern tTagTable TagTable_Nikon_2_0x001f;
extern tTagTable TagTable_Nikon_2_0x0023;
extern tTagTable TagTable_Nikon_2_0x0024;
extern tTagTable TagTable_Nikon_2_0x0025;
extern tTagTable TagTable_Nikon_2_0x0088;
extern tTagTable TagTable_Nikon_2_0x00b7;
extern tTagTable TagTable_Nikon_2_0x00b8;
extern tTagTable TagTable_Nikon_2_0x00b9;
extern tTagTable TagTable_Nikon_2_0x0e0e;

// ---- Value routines ----
QL_VALUE_ROUTINE(TranslateNikonFractionToEv);
QL_VALUE_ROUTINE(TranslateNikonColorMode);
QL_VALUE_ROUTINE(TranslateNikonVersion);
QL_VALUE_ROUTINE(TranslateNikonLensInfo);
QL_VALUE_ROUTINE(TranslateNikonPictureControlLevel);
QL_VALUE_ROUTINE(TranslateNikonPreviewImage);
QL_VALUE_ROUTINE(TranslateNikonIsoCode);
QL_VALUE_ROUTINE(TranslateNikonCaptureOffset);
QL_VALUE_ROUTINE(TranslateNikonLensData);
// ---- The lens list ----
struct tNikonLens {
  const char* Id;     // the 7 identifying bytes of the lens data as 14 hex digits
  const char* Code;   // two hex digits that nothing reads
  const char* Maker;
  const char* Name;
};
inline constexpr size_t kNikonLensCount = 402;
// Every row of the lens table, in the order it is searched.
std::span<const tNikonLens> NikonLenses();
// The first row whose identifier equals aHexId (letter case ignored), or null.
const tNikonLens* FindNikonLens(std::string_view aHexId);

// ---- Sub-record routines ----
// The preview IFD (tag 0x0011): a sub-directory whose offset and length rows
// record the makernote preview.
void DecodeNikonPreviewIfd(const tSubRecordCall& aCall, std::string& aResult);
// The binary records: byte-keyed value arrays, each in its own byte order.
inline constexpr tRecordBinding kNikonVRInfo{.Table = &TagTable_Nikon_2_0x001f, .ItemType = ftByte,
                                             .ItemKeys = false,
                                             .Layout = tRecordLayout::ValueArrayInOwnMap};
inline constexpr tSubDecodeProc DecodeNikonVRInfo = DecodeRecordAs<kNikonVRInfo>;
// Tag 0x00bd holds the same record and lists under 0x0023 too.
inline constexpr tRecordBinding kNikonPictureControl{.Table = &TagTable_Nikon_2_0x0023, .ItemType = ftByte,
                                             .ItemKeys = false,
                                             .Layout = tRecordLayout::ValueArrayInOwnMap, .ParentTag = 0x0023};
inline constexpr tSubDecodeProc DecodeNikonPictureControl = DecodeRecordAs<kNikonPictureControl>;
inline constexpr tRecordBinding kNikonWorldTime{.Table = &TagTable_Nikon_2_0x0024, .ItemType = ftByte,
                                             .ItemKeys = false, .Order = tRecordByteOrder::Big,
                                             .Layout = tRecordLayout::ValueArrayInOwnMap};
inline constexpr tSubDecodeProc DecodeNikonWorldTime = DecodeRecordAs<kNikonWorldTime>;
inline constexpr tRecordBinding kNikonIsoInfo{.Table = &TagTable_Nikon_2_0x0025, .ItemType = ftByte,
                                             .ItemKeys = false, .Order = tRecordByteOrder::Big,
                                             .Layout = tRecordLayout::ValueArrayInOwnMap};
inline constexpr tSubDecodeProc DecodeNikonIsoInfo = DecodeRecordAs<kNikonIsoInfo>;
inline constexpr tRecordBinding kNikonAFInfo{.Table = &TagTable_Nikon_2_0x0088, .ItemType = ftByte,
                                             .ItemKeys = false, .Order = tRecordByteOrder::Little,
                                             .Layout = tRecordLayout::ValueArrayInOwnMap};
inline constexpr tSubDecodeProc DecodeNikonAFInfo = DecodeRecordAs<kNikonAFInfo>;
inline constexpr tRecordBinding kNikonAFInfoDslr{.Table = &TagTable_Nikon_2_0x0088, .ItemType = ftByte,
                                             .ItemKeys = false, .Order = tRecordByteOrder::Big,
                                             .Layout = tRecordLayout::ValueArrayInOwnMap};
inline constexpr tSubDecodeProc DecodeNikonAFInfoDslr = DecodeRecordAs<kNikonAFInfoDslr>;
inline constexpr tRecordBinding kNikonAFInfo2{.Table = &TagTable_Nikon_2_0x00b7, .ItemType = ftByte,
                                             .ItemKeys = false,
                                             .Layout = tRecordLayout::ValueArrayInOwnMap};
inline constexpr tSubDecodeProc DecodeNikonAFInfo2 = DecodeRecordAs<kNikonAFInfo2>;
inline constexpr tRecordBinding kNikonFileInfo{.Table = &TagTable_Nikon_2_0x00b8, .ItemType = ftShort,
                                             .ItemKeys = false, .Order = tRecordByteOrder::Big,
                                             .Layout = tRecordLayout::ValueArrayInOwnMap};
inline constexpr tSubDecodeProc DecodeNikonFileInfo = DecodeRecordAs<kNikonFileInfo>;
inline constexpr tRecordBinding kNikonAFTune{.Table = &TagTable_Nikon_2_0x00b9, .ItemType = ftByte,
                                             .ItemKeys = false,
                                             .Layout = tRecordLayout::ValueArrayInOwnMap};
inline constexpr tSubDecodeProc DecodeNikonAFTune = DecodeRecordAs<kNikonAFTune>;
inline constexpr tRecordBinding kNikonCaptureOffsets{.Table = &TagTable_Nikon_2_0x0e0e, .ItemType = ftByte,
                                             .ItemKeys = false,
                                             .Layout = tRecordLayout::ValueArrayInOwnMap};
inline constexpr tSubDecodeProc DecodeNikonCaptureOffsets = DecodeRecordAs<kNikonCaptureOffsets>;
