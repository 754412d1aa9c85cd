// Tag tables of the Panasonic makernotes and the routines their rows name.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"
#include "makernotes/m_common.h"

extern tTagTable TagTable_Panasonic_1;
extern tTagTable TagTable_Panasonic_1_0x004e;
extern tTagTable TagTable_Panasonic_1_0x0061;
extern tTagTable TagTable_Panasonic_2;

// The internal production number ("ABC0810150123": code, date, serial) as
// "(ABC) 2008:10:15 no. 0123"; bytes that are no text show as hex.
QL_VALUE_ROUTINE(TranslatePanasonicProductionNumber);
// The age (a "yyyy:mm:dd hh:nn:ss" text) or "Not set" for the nines a camera
// stores when none was set, also when it stored them two bytes further in.
QL_VALUE_ROUTINE(TranslatePanasonicAge);
// The face records: byte-keyed value arrays of the entry's own item type.
// Leica makernotes of the same layout label their rows as Panasonic ones too.
inline constexpr tRecordBinding kPanasonicFaceDetect{
    .Label = "Panasonic-1", .Table = &TagTable_Panasonic_1_0x004e, .ItemKeys = false};
inline constexpr tRecordBinding kPanasonicFaceRecognition{
    .Label = "Panasonic-1", .Table = &TagTable_Panasonic_1_0x0061, .ItemKeys = false};
inline constexpr tSubDecodeProc DecodePanasonicFaceDetect = DecodeRecordAs<kPanasonicFaceDetect>;
inline constexpr tSubDecodeProc DecodePanasonicFaceRecognition =
    DecodeRecordAs<kPanasonicFaceRecognition>;
