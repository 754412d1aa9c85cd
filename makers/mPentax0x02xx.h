// Tag tables of the Pentax binary records of the tags 0x0205 to 0x0239, and the
// routines that hand those records, the records inside them and their bit-field
// bytes to the generic decoders.
#pragma once
#include <string>

#include "core/e_tags.h"
#include "makers/mPentax.h"

extern tTagTable TagTable_Pentax_3_0x0205;
extern tTagTable TagTable_Pentax_3_0x0205_0x0001;
extern tTagTable TagTable_Pentax_3_0x0205_0x0002;
extern tTagTable TagTable_Pentax_3_0x0205_0x0003;
extern tTagTable TagTable_Pentax_3_0x0205_0x000a;
extern tTagTable TagTable_Pentax_3_0x0205_0x0010;
extern tTagTable TagTable_Pentax_3_0x0205_0x0011;
extern tTagTable TagTable_Pentax_3_0x0206;
extern tTagTable TagTable_Pentax_3_0x0207_d;
extern tTagTable TagTable_Pentax_3_0x0207_i1;
extern tTagTable TagTable_Pentax_3_0x0207_i2;
extern tTagTable TagTable_Pentax_3_0x0207_i3;
extern tTagTable TagTable_Pentax_3_0x0207_i4;
extern tTagTable TagTable_Pentax_3_0x0207_0x0000;
extern tTagTable TagTable_Pentax_3_0x0208;
extern tTagTable TagTable_Pentax_3_0x0215;
extern tTagTable TagTable_Pentax_3_0x0216;
extern tTagTable TagTable_Pentax_3_0x021f;
extern tTagTable TagTable_Pentax_3_0x0222;
extern tTagTable TagTable_Pentax_3_0x0224;
extern tTagTable TagTable_Pentax_3_0x0226;
extern tTagTable TagTable_Pentax_3_0x0227;
extern tTagTable TagTable_Pentax_3_0x0228;
extern tTagTable TagTable_Pentax_3_0x022a_i;
extern tTagTable TagTable_Pentax_3_0x022a_d;
extern tTagTable TagTable_Pentax_3_0x022b;
extern tTagTable TagTable_Pentax_3_0x022c;
extern tTagTable TagTable_Pentax_3_0x022d;
extern tTagTable TagTable_Pentax_3_0x0232;
extern tTagTable TagTable_Pentax_3_0x0233;
extern tTagTable TagTable_Pentax_3_0x0239;

// Records that only bind a table (mPentax.h: items keyed by byte offset,
// listed under the entry's tag, an undefined entry read as bytes).
inline constexpr tPentaxRecord kPentaxCameraSettings{.Table = &TagTable_Pentax_3_0x0205};
inline constexpr tSubDecodeProc DecodePentaxCameraSettingsRecord = DecodePentaxRecordAs<kPentaxCameraSettings>;
inline constexpr tPentaxRecord kPentaxAeInfo{.Table = &TagTable_Pentax_3_0x0206};
inline constexpr tSubDecodeProc DecodePentaxAeInfoRecord = DecodePentaxRecordAs<kPentaxAeInfo>;
inline constexpr tPentaxRecord kPentaxFlashInfo{.Table = &TagTable_Pentax_3_0x0208};
inline constexpr tSubDecodeProc DecodePentaxFlashInfoRecord = DecodePentaxRecordAs<kPentaxFlashInfo>;
inline constexpr tPentaxRecord kPentaxCameraInfo{.Table = &TagTable_Pentax_3_0x0215};
inline constexpr tSubDecodeProc DecodePentaxCameraInfoRecord = DecodePentaxRecordAs<kPentaxCameraInfo>;
inline constexpr tPentaxRecord kPentaxBatteryInfo{.Table = &TagTable_Pentax_3_0x0216};
inline constexpr tSubDecodeProc DecodePentaxBatteryInfoRecord = DecodePentaxRecordAs<kPentaxBatteryInfo>;
inline constexpr tPentaxRecord kPentaxAfInfo{.Table = &TagTable_Pentax_3_0x021f};
inline constexpr tSubDecodeProc DecodePentaxAfInfoRecord = DecodePentaxRecordAs<kPentaxAfInfo>;
inline constexpr tPentaxRecord kPentaxColorInfo{.Table = &TagTable_Pentax_3_0x0222};
inline constexpr tSubDecodeProc DecodePentaxColorInfoRecord = DecodePentaxRecordAs<kPentaxColorInfo>;
inline constexpr tPentaxRecord kPentaxEvStepInfo{.Table = &TagTable_Pentax_3_0x0224, .ItemType = ftByte};
inline constexpr tSubDecodeProc DecodePentaxEvStepInfoRecord = DecodePentaxRecordAs<kPentaxEvStepInfo>;
inline constexpr tPentaxRecord kPentaxShotInfo{.Table = &TagTable_Pentax_3_0x0226, .ItemType = ftByte};
inline constexpr tSubDecodeProc DecodePentaxShotInfoRecord = DecodePentaxRecordAs<kPentaxShotInfo>;
inline constexpr tPentaxRecord kPentaxFacePosition{.Table = &TagTable_Pentax_3_0x0227, .ItemType = ftSLong};
inline constexpr tSubDecodeProc DecodePentaxFacePositionRecord = DecodePentaxRecordAs<kPentaxFacePosition>;
inline constexpr tPentaxRecord kPentaxFaceSize{.Table = &TagTable_Pentax_3_0x0228, .ItemType = ftSLong};
inline constexpr tSubDecodeProc DecodePentaxFaceSizeRecord = DecodePentaxRecordAs<kPentaxFaceSize>;
// The filter record is read as bytes whatever type its entry names: its
// filter blocks are compared with the empty block as numbers.
inline constexpr tPentaxRecord kPentaxFilterInfo{.Table = &TagTable_Pentax_3_0x022a_i, .ItemType = ftByte};
inline constexpr tSubDecodeProc DecodePentaxFilterInfoRecord = DecodePentaxRecordAs<kPentaxFilterInfo>;
inline constexpr tPentaxRecord kPentaxLevelInfo{.Table = &TagTable_Pentax_3_0x022b};
inline constexpr tSubDecodeProc DecodePentaxLevelInfoRecord = DecodePentaxRecordAs<kPentaxLevelInfo>;
inline constexpr tPentaxRecord kPentax0x022c{.Table = &TagTable_Pentax_3_0x022c};
inline constexpr tSubDecodeProc DecodePentax0x022cRecord = DecodePentaxRecordAs<kPentax0x022c>;
inline constexpr tPentaxRecord kPentax0x022d{.Table = &TagTable_Pentax_3_0x022d};
inline constexpr tSubDecodeProc DecodePentax0x022dRecord = DecodePentaxRecordAs<kPentax0x022d>;
inline constexpr tPentaxRecord kPentax0x0232{.Table = &TagTable_Pentax_3_0x0232};
inline constexpr tSubDecodeProc DecodePentax0x0232Record = DecodePentaxRecordAs<kPentax0x0232>;
inline constexpr tPentaxRecord kPentax0x0233{.Table = &TagTable_Pentax_3_0x0233};
inline constexpr tSubDecodeProc DecodePentax0x0233Record = DecodePentaxRecordAs<kPentax0x0233>;
inline constexpr tPentaxRecord kPentaxLensInfoQ{.Table = &TagTable_Pentax_3_0x0239};
inline constexpr tSubDecodeProc DecodePentaxLensInfoQRecord = DecodePentaxRecordAs<kPentaxLensInfoQ>;

// The lens information of tag 0x0207: one of five layouts, chosen by the camera
// model and, for some models, two bytes of the record.
void DecodePentaxLensInfoRecord(const tSubRecordCall& aCall, std::string& aResult);
// The lens data inside every lens layout.
void DecodePentaxLensDataRecord(const tSubRecordCall& aCall, std::string& aResult);
// One digital-filter block of the filter record; an empty block shows "n/a".
void DecodePentaxDigitalFilterRecord(const tSubRecordCall& aCall, std::string& aResult);

// Bit fields of single bytes: the camera-settings bytes 1, 2, 3, 10, 16, 17
// and the first byte of the lens data.
void DecodePentaxMaskedValue0205_01(const tSubRecordCall& aCall, std::string& aResult);
void DecodePentaxMaskedValue0205_02(const tSubRecordCall& aCall, std::string& aResult);
void DecodePentaxMaskedValue0205_03(const tSubRecordCall& aCall, std::string& aResult);
void DecodePentaxMaskedValue0205_0a(const tSubRecordCall& aCall, std::string& aResult);
void DecodePentaxMaskedValue0205_10(const tSubRecordCall& aCall, std::string& aResult);
void DecodePentaxMaskedValue0205_11(const tSubRecordCall& aCall, std::string& aResult);
void DecodePentaxLensBinaryInfo(const tSubRecordCall& aCall, std::string& aResult);
