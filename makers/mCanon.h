// Tag tables of the Canon makernote: the main IFD table Canon-1 and the records of
// its tags that have no unit of their own ("Canon-0x00NN" decodes tag 0x00NN).
#pragma once
#include "core/e_tags.h"
#include "makers/mCanonRecord.h"

// The extern lines only declare the tables. Their addresses are constant expressions even though
// their contents are defined elsewhere, and that lets the constexpr bindings further down store
// them. Each name needs exactly one definition in the program, so a new record means a line here
// and a table in some source file.
extern tTagTable TagTable_Canon_1;
// This table, like Canon-1 and 0x0026, has no binding constant in this header, so changing a
// binding below does not affect how it is read.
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
inline constexpr tRecordBinding kCanonFlashInfo = CanonRecord({.Table = &TagTable_Canon_0x0003});
// The binding is a template argument, so DecodeRecordAs makes a separate routine for each record
// with its table and layout fixed at compile time. The result is a constant of type tSubDecodeProc
// that can be stored in constant-initialised data. The pairs that follow repeat this pattern:
// first the binding constant, then the routine made from it. A pair must keep that order, because
// the template argument has to be declared before it is used.
inline constexpr tSubDecodeProc DecodeCanonFlashInfo = DecodeRecordAs<kCanonFlashInfo>;
inline constexpr tRecordBinding kCanonPanorama = CanonRecord({.Table = &TagTable_Canon_0x0005});
inline constexpr tSubDecodeProc DecodeCanonPanorama = DecodeRecordAs<kCanonPanorama>;
inline constexpr tRecordBinding kCanonThumbnailValidArea = CanonRecord({.Table = &TagTable_Canon_0x0013});
inline constexpr tSubDecodeProc DecodeCanonThumbnailValidArea = DecodeRecordAs<kCanonThumbnailValidArea>;
inline constexpr tRecordBinding kCanonTag0x0016 = CanonRecord({.Table = &TagTable_Canon_0x0016});
inline constexpr tSubDecodeProc DecodeCanonTag0x0016 = DecodeRecordAs<kCanonTag0x0016>;
inline constexpr tRecordBinding kCanonMyColors = CanonRecord({.Table = &TagTable_Canon_0x001d});
inline constexpr tSubDecodeProc DecodeCanonMyColors = DecodeRecordAs<kCanonMyColors>;
inline constexpr tRecordBinding kCanonFaceDetect1 = CanonRecord({.Table = &TagTable_Canon_0x0024});
inline constexpr tSubDecodeProc DecodeCanonFaceDetect1 = DecodeRecordAs<kCanonFaceDetect1>;
inline constexpr tRecordBinding kCanonFaceDetect2 = CanonRecord({.Table = &TagTable_Canon_0x0025});
inline constexpr tSubDecodeProc DecodeCanonFaceDetect2 = DecodeRecordAs<kCanonFaceDetect2>;
inline constexpr tRecordBinding kCanonPersonalFunctions = CanonRecord({.Table = &TagTable_Canon_0x0091});
inline constexpr tSubDecodeProc DecodeCanonPersonalFunctions = DecodeRecordAs<kCanonPersonalFunctions>;
inline constexpr tRecordBinding kCanonPersonalFunctionValues = CanonRecord({.Table = &TagTable_Canon_0x0092});
inline constexpr tSubDecodeProc DecodeCanonPersonalFunctionValues = DecodeRecordAs<kCanonPersonalFunctionValues>;
inline constexpr tRecordBinding kCanonFileInfo = CanonRecord({.Table = &TagTable_Canon_0x0093, .ItemType = ftSShort, .ItemKeys = false});
// FileInfo is the one binding here that sets an item type and switches ItemKeys off. With ftSShort
// the two bytes FF FF are read as -1, where an unsigned read would give 65535, so the value lists
// in table 0x0093 have to be written for signed numbers.
inline constexpr tSubDecodeProc DecodeCanonFileInfo = DecodeRecordAs<kCanonFileInfo>;
inline constexpr tRecordBinding kCanonCustomFunctions2 = CanonRecord({.Table = &TagTable_Canon_0x0099, .Layout = tRecordLayout::SectionedRecords});
// This is the one binding here that sets Layout, choosing SectionedRecords over the default that
// the other records share. Dropping the field would make the record be read with that default
// layout.
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions2 = DecodeRecordAs<kCanonCustomFunctions2>;
inline constexpr tRecordBinding kCanonAspectInfo = CanonRecord({.Table = &TagTable_Canon_0x009a});
inline constexpr tSubDecodeProc DecodeCanonAspectInfo = DecodeRecordAs<kCanonAspectInfo>;
inline constexpr tRecordBinding kCanonColorInfo0x00a0 = CanonRecord({.Table = &TagTable_Canon_0x00a0});
// The tag number is part of the name because tag 0x4003 has a ColorInfo routine too. The two use
// different tables, so exchanging them would compile and give wrong item names.
inline constexpr tSubDecodeProc DecodeCanonColorInfo0x00a0 = DecodeRecordAs<kCanonColorInfo0x00a0>;
inline constexpr tRecordBinding kCanonColorBalance0x00a9 = CanonRecord({.Table = &TagTable_Canon_0x00a9});
inline constexpr tSubDecodeProc DecodeCanonColorBalance0x00a9 = DecodeRecordAs<kCanonColorBalance0x00a9>;
inline constexpr tRecordBinding kCanonMeasuredColor = CanonRecord({.Table = &TagTable_Canon_0x00aa});
inline constexpr tSubDecodeProc DecodeCanonMeasuredColor = DecodeRecordAs<kCanonMeasuredColor>;
inline constexpr tRecordBinding kCanonFlagsInfo = CanonRecord({.Table = &TagTable_Canon_0x00b0});
inline constexpr tSubDecodeProc DecodeCanonFlagsInfo = DecodeRecordAs<kCanonFlagsInfo>;
inline constexpr tRecordBinding kCanonModifiedInfo = CanonRecord({.Table = &TagTable_Canon_0x00b1});
inline constexpr tSubDecodeProc DecodeCanonModifiedInfo = DecodeRecordAs<kCanonModifiedInfo>;
inline constexpr tRecordBinding kCanonPreviewImageInfo = CanonRecord({.Table = &TagTable_Canon_0x00b6});
inline constexpr tSubDecodeProc DecodeCanonPreviewImageInfo = DecodeRecordAs<kCanonPreviewImageInfo>;
inline constexpr tRecordBinding kCanonSensorInfo = CanonRecord({.Table = &TagTable_Canon_0x00e0});
inline constexpr tSubDecodeProc DecodeCanonSensorInfo = DecodeRecordAs<kCanonSensorInfo>;
inline constexpr tRecordBinding kCanonCRWParam = CanonRecord({.Table = &TagTable_Canon_0x4002});
inline constexpr tSubDecodeProc DecodeCanonCRWParam = DecodeRecordAs<kCanonCRWParam>;
inline constexpr tRecordBinding kCanonColorInfo0x4003 = CanonRecord({.Table = &TagTable_Canon_0x4003});
// This is the ColorInfo routine for tag 0x4003, bound to its own table and sharing nothing with
// the 0x00a0 one except the default binding settings.
inline constexpr tSubDecodeProc DecodeCanonColorInfo0x4003 = DecodeRecordAs<kCanonColorInfo0x4003>;
inline constexpr tRecordBinding kCanonTag0x4004 = CanonRecord({.Table = &TagTable_Canon_0x4004});
inline constexpr tSubDecodeProc DecodeCanonTag0x4004 = DecodeRecordAs<kCanonTag0x4004>;
inline constexpr tRecordBinding kCanonTag0x4011 = CanonRecord({.Table = &TagTable_Canon_0x4011});
inline constexpr tSubDecodeProc DecodeCanonTag0x4011 = DecodeRecordAs<kCanonTag0x4011>;
// AF information 2: the AF-point count starts at one for every record.
void DecodeCanonAFInfo2(const tSubRecordCall& aCall, std::string& aResult);
// The focal-length record; it judges its focal plane sizes
// (tImageState::CanonFocalPlaneFits) before the items are read.
void DecodeCanonFocalLength(const tSubRecordCall& aCall, std::string& aResult);
