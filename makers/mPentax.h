// Tag tables of the Pentax makernote IFDs and of the records of the tags 0x0034 to
// 0x007d, 0x03ff and 0x2089, their value and record routines, and the one way
// every Pentax record is handed to the generic decoders.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"
#include "makernotes/m_common.h"

extern tTagTable TagTable_Pentax_3;
extern tTagTable TagTable_Pentax_3_0x0034;
extern tTagTable TagTable_Pentax_3_0x005c;
extern tTagTable TagTable_Pentax_3_0x0060;
extern tTagTable TagTable_Pentax_3_0x0068;
extern tTagTable TagTable_Pentax_3_0x006b;
extern tTagTable TagTable_Pentax_3_0x007d;
extern tTagTable TagTable_Pentax_3_0x03ff_1;
extern tTagTable TagTable_Pentax_3_0x03ff_2;
extern tTagTable TagTable_Pentax_3_0x2089_1;
extern tTagTable TagTable_Pentax_3_0x2089_2;
extern tTagTable TagTable_Pentax_3_0x2089_3;
extern tTagTable TagTable_Pentax_3_0x2089_4;
extern tTagTable TagTable_Pentax_4;

// Value routines of the Pentax-3 rows.
QL_VALUE_ROUTINE(TranslatePentaxSensorSize);         // value, in 1/508 mm
QL_VALUE_ROUTINE(TranslatePentaxFirmwareVersion);    // raw
QL_VALUE_ROUTINE(TranslatePentaxThumbnailPosition);  // value, tag: the makernote preview
QL_VALUE_ROUTINE(TranslatePentaxThumbnailOffset);    // value, tag: the same, offset from the makernote

// How one Pentax record goes to the value-array decoder: its table, the tag it
// lists under (TagNone: the entry's own), its sub-name (empty: named after that
// tag), the item type and the byte order (the makernote's unless fixed).
//
// Item type ftUnknown takes the entry's type, except that an entry of
// undefined type is read as bytes: Pentax stores its binary records as
// undefined entries, and their rows' value lists, formulas and bit fields work
// on the numbers of the bytes, never on the stored bytes as text.
struct tPentaxRecord {
  const tTagTable* Table = nullptr;
  int32_t ParentTag = TagNone;
  const char* SubName = "";
  FieldTypeCode ItemType = ftUnknown;
  tRecordByteOrder Order = tRecordByteOrder::Image;
};
// The item type a record's items are read as (the rule above).
FieldTypeCode PentaxItemType(FieldTypeCode aRecordType, FieldTypeCode aEntryType);
// Decodes aCall's bytes as aRecord says, in a coverage map of the record's own.
void DecodePentaxRecord(const tPentaxRecord& aRecord, const tSubRecordCall& aCall,
                        std::string& aResult);
// The sub-record routine of one record, for a table's SubDecodeProc slot.
template <const tPentaxRecord& Record>
void DecodePentaxRecordAs(const tSubRecordCall& aCall, std::string& aResult) {
  DecodePentaxRecord(Record, aCall, aResult);
}

// Records that only bind a table.
inline constexpr tPentaxRecord kPentaxDriveMode{.Table = &TagTable_Pentax_3_0x0034};
inline constexpr tPentaxRecord kPentaxShakeReduction{.Table = &TagTable_Pentax_3_0x005c};
inline constexpr tPentaxRecord kPentaxFaceInfo{.Table = &TagTable_Pentax_3_0x0060};
inline constexpr tPentaxRecord kPentaxAwbInfo{.Table = &TagTable_Pentax_3_0x0068};
inline constexpr tPentaxRecord kPentaxTimeInfo{.Table = &TagTable_Pentax_3_0x006b};
inline constexpr tPentaxRecord kPentaxLensCorrection{.Table = &TagTable_Pentax_3_0x007d};
inline constexpr tPentaxRecord kPentax0x03ff1{
    .Table = &TagTable_Pentax_3_0x03ff_1, .ParentTag = 0x03ff, .SubName = "0x03ff-1"};
inline constexpr tPentaxRecord kPentax0x03ff2{
    .Table = &TagTable_Pentax_3_0x03ff_2, .ParentTag = 0x03ff, .SubName = "0x03ff-2"};
inline constexpr tSubDecodeProc DecodePentaxDriveModeRecord = DecodePentaxRecordAs<kPentaxDriveMode>;
inline constexpr tSubDecodeProc DecodePentaxShakeReductionRecord =
    DecodePentaxRecordAs<kPentaxShakeReduction>;
inline constexpr tSubDecodeProc DecodePentaxFaceInfoRecord = DecodePentaxRecordAs<kPentaxFaceInfo>;
inline constexpr tSubDecodeProc DecodePentaxAwbInfoRecord = DecodePentaxRecordAs<kPentaxAwbInfo>;
inline constexpr tSubDecodeProc DecodePentaxTimeInfoRecord = DecodePentaxRecordAs<kPentaxTimeInfo>;
inline constexpr tSubDecodeProc DecodePentaxLensCorrectionRecord =
    DecodePentaxRecordAs<kPentaxLensCorrection>;
// The two layouts of tag 0x03ff, each with a sub-name of its own.
inline constexpr tSubDecodeProc DecodePentax0x03ff1Record = DecodePentaxRecordAs<kPentax0x03ff1>;
inline constexpr tSubDecodeProc DecodePentax0x03ff2Record = DecodePentaxRecordAs<kPentax0x03ff2>;

// The face record of tag 0x2089: one of four layouts, chosen by its bytes.
void DecodePentaxFaceInformationRecord(const tSubRecordCall& aCall, std::string& aResult);
