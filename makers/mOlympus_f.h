// Routines that the Olympus tables name: the mode, thumbnail and preview value
// routines, and the walkers of the IFDs embedded in Olympus makernote entries.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"
#include "makernotes/m_common.h"
#include "makers/mOlympus.h"


QL_VALUE_ROUTINE(TranslateOlympusSpecMode);
QL_VALUE_ROUTINE(TranslateOlympusThumbnailImage);
QL_VALUE_ROUTINE(TranslateOlympusPreviewImage);
QL_VALUE_ROUTINE(TranslateOlympusLensInfo);
QL_VALUE_ROUTINE(TranslateOlympusFocusMode);
QL_VALUE_ROUTINE(TranslateOlympusSequence);
QL_VALUE_ROUTINE(TranslateOlympusPanoramaMode);
QL_VALUE_ROUTINE(TranslateOlympusAsShotExpoTime);
QL_VALUE_ROUTINE(TranslateOlympusAsShotIso);
QL_VALUE_ROUTINE(TranslateOlympusAsShotAperture);
QL_VALUE_ROUTINE(TranslateOlympusAfPoint);
// A focus distance: the numerator in mm, whatever the denominator; a numerator
// of 2^31 or more is the camera's infinity.
QL_VALUE_ROUTINE(TranslateOlympusFocusDistance);

// The embedded directories: each walks the entry's raw bytes as an IFD with
// its table. The rows are grouped under the makernote type and the parent
// tag ("Olympus-1-0x2010"); stored offsets keep the caller's base.
template <const tTagTable& Table>
inline constexpr tRecordBinding kOlympusSubIfd{
    .Table = &Table, .Layout = tRecordLayout::SubDirectory, .Group = tRecordGroup::ByTag};
template <const tTagTable& Table>
inline constexpr tSubDecodeProc DecodeOlympusSubIfdAs = DecodeRecordAs<kOlympusSubIfd<Table>>;

inline constexpr tSubDecodeProc DecodeOlympusEquipmentSubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2010>;
inline constexpr tSubDecodeProc DecodeOlympusCameraSettingsSubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2020>;
inline constexpr tSubDecodeProc DecodeOlympusRawDev1SubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2030>;
inline constexpr tSubDecodeProc DecodeOlympusRawDev2SubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2031>;
inline constexpr tSubDecodeProc DecodeOlympusImageProcessingSubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2040>;
inline constexpr tSubDecodeProc DecodeOlympus0x2100SubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2100>;
inline constexpr tSubDecodeProc DecodeOlympus0x2200SubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2200>;
inline constexpr tSubDecodeProc DecodeOlympus0x2300SubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2300>;
inline constexpr tSubDecodeProc DecodeOlympus0x2400SubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2400>;
inline constexpr tSubDecodeProc DecodeOlympus0x2500SubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2500>;
inline constexpr tSubDecodeProc DecodeOlympus0x2600SubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2600>;
inline constexpr tSubDecodeProc DecodeOlympus0x2700SubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2700>;
inline constexpr tSubDecodeProc DecodeOlympus0x2800SubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2800>;
inline constexpr tSubDecodeProc DecodeOlympus0x2900SubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x2900>;
inline constexpr tSubDecodeProc DecodeOlympusCSeriesSettingsSubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x3000>;
// Tag 0x4000 holds a directory laid out like the main one.
inline constexpr tSubDecodeProc DecodeOlympus0x4000SubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1>;
inline constexpr tSubDecodeProc DecodeOlympus0x5000SubIfd =
    DecodeOlympusSubIfdAs<TagTable_Olympus_1_0x5000>;

// Focus information; nothing for the make "TRAVELER", whose entry differs.
void DecodeOlympusFocusInfoSubIfd(const tSubRecordCall& aCall, std::string& aResult);
// The camera parameters text block, one entry per line.
void DecodeOlympusCameraParameters(const tSubRecordCall& aCall, std::string& aResult);

// A stream stored as 00 D8 FF DB gets the FF of its start-of-image marker back.
void RepairPreviewStart(std::string& aBytes);
