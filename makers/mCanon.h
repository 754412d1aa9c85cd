// Tag tables of the Canon makernote: the main IFD table Canon-1 and the records of
// its tags that have no unit of their own ("Canon-0x00NN" decodes tag 0x00NN).
#pragma once
#include "core/e_tags.h"
#include "makers/mCanonRecord.h"

extern tTagTable TagTable_Canon_1;
extern tTagTable TagTable_Canon_0x0002;
extern tTagTable TagTable_Canon_0x0003;
extern tTagTable TagTable_Canon_0x0005;
extern tTagTable TagTable_Canon_0x0013;
extern tTagTable TagTable_Canon_0x0016;
extern tTagTable TagTable_Canon_0x001d;
extern tTagTable TagTable_Canon_0x0024;
extern tTagTable TagTable_Canon_0x0025;
extern tTagTable TagTable_Canon_0x0026;
extern tTagTable TagTable_Canon_0x0091;
extern tTagTable TagTable_Canon_0x0092;
extern tTagTable TagTable_Canon_0x0093;
extern tTagTable TagTable_Canon_0x0099;
extern tTagTable TagTable_Canon_0x009a;
extern tTagTable TagTable_Canon_0x00a0;
extern tTagTable TagTable_Canon_0x00a9;
extern tTagTable TagTable_Canon_0x00aa;
extern tTagTable TagTable_Canon_0x00b0;
extern tTagTable TagTable_Canon_0x00b1;
extern tTagTable TagTable_Canon_0x00b6;
extern tTagTable TagTable_Canon_0x00e0;
extern tTagTable TagTable_Canon_0x4002;
extern tTagTable TagTable_Canon_0x4003;
extern tTagTable TagTable_Canon_0x4004;
extern tTagTable TagTable_Canon_0x4011;

// The records of the main table's tags, one routine each.
inline constexpr tCanonRecordSpec kCanonFocalLength{.Table = &TagTable_Canon_0x0002};
inline constexpr tSubDecodeProc DecodeCanonFocalLength = DecodeCanonRecordAs<kCanonFocalLength>;
inline constexpr tCanonRecordSpec kCanonFlashInfo{.Table = &TagTable_Canon_0x0003};
inline constexpr tSubDecodeProc DecodeCanonFlashInfo = DecodeCanonRecordAs<kCanonFlashInfo>;
inline constexpr tCanonRecordSpec kCanonPanorama{.Table = &TagTable_Canon_0x0005};
inline constexpr tSubDecodeProc DecodeCanonPanorama = DecodeCanonRecordAs<kCanonPanorama>;
inline constexpr tCanonRecordSpec kCanonThumbnailValidArea{.Table = &TagTable_Canon_0x0013};
inline constexpr tSubDecodeProc DecodeCanonThumbnailValidArea = DecodeCanonRecordAs<kCanonThumbnailValidArea>;
inline constexpr tCanonRecordSpec kCanonTag0x0016{.Table = &TagTable_Canon_0x0016};
inline constexpr tSubDecodeProc DecodeCanonTag0x0016 = DecodeCanonRecordAs<kCanonTag0x0016>;
inline constexpr tCanonRecordSpec kCanonMyColors{.Table = &TagTable_Canon_0x001d};
inline constexpr tSubDecodeProc DecodeCanonMyColors = DecodeCanonRecordAs<kCanonMyColors>;
inline constexpr tCanonRecordSpec kCanonFaceDetect1{.Table = &TagTable_Canon_0x0024};
inline constexpr tSubDecodeProc DecodeCanonFaceDetect1 = DecodeCanonRecordAs<kCanonFaceDetect1>;
inline constexpr tCanonRecordSpec kCanonFaceDetect2{.Table = &TagTable_Canon_0x0025};
inline constexpr tSubDecodeProc DecodeCanonFaceDetect2 = DecodeCanonRecordAs<kCanonFaceDetect2>;
inline constexpr tCanonRecordSpec kCanonPersonalFunctions{.Table = &TagTable_Canon_0x0091};
inline constexpr tSubDecodeProc DecodeCanonPersonalFunctions = DecodeCanonRecordAs<kCanonPersonalFunctions>;
inline constexpr tCanonRecordSpec kCanonPersonalFunctionValues{.Table = &TagTable_Canon_0x0092};
inline constexpr tSubDecodeProc DecodeCanonPersonalFunctionValues = DecodeCanonRecordAs<kCanonPersonalFunctionValues>;
inline constexpr tCanonRecordSpec kCanonFileInfo{.Table = &TagTable_Canon_0x0093, .ItemType = ftSShort, .ItemKeys = false};
inline constexpr tSubDecodeProc DecodeCanonFileInfo = DecodeCanonRecordAs<kCanonFileInfo>;
inline constexpr tCanonRecordSpec kCanonCustomFunctions2{.Table = &TagTable_Canon_0x0099, .Decoder = tCanonDecoder::SectionedRecords};
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions2 = DecodeCanonRecordAs<kCanonCustomFunctions2>;
inline constexpr tCanonRecordSpec kCanonAspectInfo{.Table = &TagTable_Canon_0x009a};
inline constexpr tSubDecodeProc DecodeCanonAspectInfo = DecodeCanonRecordAs<kCanonAspectInfo>;
inline constexpr tCanonRecordSpec kCanonColorInfo0x00a0{.Table = &TagTable_Canon_0x00a0};
inline constexpr tSubDecodeProc DecodeCanonColorInfo0x00a0 = DecodeCanonRecordAs<kCanonColorInfo0x00a0>;
inline constexpr tCanonRecordSpec kCanonColorBalance0x00a9{.Table = &TagTable_Canon_0x00a9};
inline constexpr tSubDecodeProc DecodeCanonColorBalance0x00a9 = DecodeCanonRecordAs<kCanonColorBalance0x00a9>;
inline constexpr tCanonRecordSpec kCanonMeasuredColor{.Table = &TagTable_Canon_0x00aa};
inline constexpr tSubDecodeProc DecodeCanonMeasuredColor = DecodeCanonRecordAs<kCanonMeasuredColor>;
inline constexpr tCanonRecordSpec kCanonFlagsInfo{.Table = &TagTable_Canon_0x00b0};
inline constexpr tSubDecodeProc DecodeCanonFlagsInfo = DecodeCanonRecordAs<kCanonFlagsInfo>;
inline constexpr tCanonRecordSpec kCanonModifiedInfo{.Table = &TagTable_Canon_0x00b1};
inline constexpr tSubDecodeProc DecodeCanonModifiedInfo = DecodeCanonRecordAs<kCanonModifiedInfo>;
inline constexpr tCanonRecordSpec kCanonPreviewImageInfo{.Table = &TagTable_Canon_0x00b6};
inline constexpr tSubDecodeProc DecodeCanonPreviewImageInfo = DecodeCanonRecordAs<kCanonPreviewImageInfo>;
inline constexpr tCanonRecordSpec kCanonSensorInfo{.Table = &TagTable_Canon_0x00e0};
inline constexpr tSubDecodeProc DecodeCanonSensorInfo = DecodeCanonRecordAs<kCanonSensorInfo>;
inline constexpr tCanonRecordSpec kCanonCRWParam{.Table = &TagTable_Canon_0x4002};
inline constexpr tSubDecodeProc DecodeCanonCRWParam = DecodeCanonRecordAs<kCanonCRWParam>;
inline constexpr tCanonRecordSpec kCanonColorInfo0x4003{.Table = &TagTable_Canon_0x4003};
inline constexpr tSubDecodeProc DecodeCanonColorInfo0x4003 = DecodeCanonRecordAs<kCanonColorInfo0x4003>;
inline constexpr tCanonRecordSpec kCanonTag0x4004{.Table = &TagTable_Canon_0x4004};
inline constexpr tSubDecodeProc DecodeCanonTag0x4004 = DecodeCanonRecordAs<kCanonTag0x4004>;
inline constexpr tCanonRecordSpec kCanonTag0x4011{.Table = &TagTable_Canon_0x4011};
inline constexpr tSubDecodeProc DecodeCanonTag0x4011 = DecodeCanonRecordAs<kCanonTag0x4011>;
// AF information 2: the AF-point count starts at one for every record.
void DecodeCanonAFInfo2(const tSubRecordCall& aCall, std::string& aResult);
