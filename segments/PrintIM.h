// PrintImageMatching: the block of numbered 32-bit print settings that cameras
// store in the EXIF IFD0 tag 0xC4A5 or in a makernote tag (0x0E00), its two tag
// tables and the sub-record routines that those rows name.
//
// Block layout (0-based): 14 bytes heading ("PrintIM", NUL, 4-character
// version, 2 bytes), a 16-bit entry count at 14, then 6-byte entries from 16:
// a 16-bit tag and a 32-bit value.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"

// "Pim-Info": heading, directory, the known entry tags and the end row (40 rows).
extern tTagRow PimInfoTableRows[40];
extern tTagTable PimInfoTable;
// "Pim": the makernote row 0x0E00 for the documentation pages (2 rows).
extern tTagRow PimTableRows[2];
extern tTagTable PimTable;
// Title of the documentation page of "Pim-Info".
extern const char* const kPimInfoTableTitle;

// Sub-record routines (tSubDecodeProc shape): list the block held in aCall.Raw, whose
// position from the TIFF header is aCall.Pos, as entries of the EXIF object, and give
// their report lines (each after CR LF) as the result.
void DecodePrintImInIfd0(const tSubRecordCall& aCall, std::string& aResult);
void DecodePrintImInMakernote(const tSubRecordCall& aCall, std::string& aResult);
