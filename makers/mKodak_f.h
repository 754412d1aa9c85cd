// Routines that the Kodak tables name: the makernote thumbnail, the walkers of
// the sub-directories and camera information, and the dumps of two blocks.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"
#include "makernotes/m_unknown_dump.h"

QL_VALUE_ROUTINE(TranslateKodakThumbnail);

// A sub-directory that may open with its own byte-order mark ("II" or "MM"),
// listed as unknown entries. The first keeps offsets from the TIFF header,
// the others the caller's base.
void DecodeKodakSubIfdFromTiffHeader(const tSubRecordCall& aCall, std::string& aResult);
void DecodeKodakSubIfdFromCallerBase(const tSubRecordCall& aCall, std::string& aResult);
inline constexpr tSubDecodeProc DecodeKodakSubIfd0 = DecodeKodakSubIfdFromTiffHeader;
inline constexpr tSubDecodeProc DecodeKodakSubIfd1 = DecodeKodakSubIfdFromCallerBase;
inline constexpr tSubDecodeProc DecodeKodakSubIfd2 = DecodeKodakSubIfdFromCallerBase;
inline constexpr tSubDecodeProc DecodeKodakSubIfd3and4 = DecodeKodakSubIfdFromCallerBase;
inline constexpr tSubDecodeProc DecodeKodakSubIfd5 = DecodeKodakSubIfdFromCallerBase;
inline constexpr tSubDecodeProc DecodeKodakSubIfd6 = DecodeKodakSubIfdFromCallerBase;
inline constexpr tSubDecodeProc DecodeKodakSubIfd255 = DecodeKodakSubIfdFromCallerBase;
// The camera information: a plain sub-directory of unknown entries.
inline constexpr tSubDecodeProc DecodeKodakCameraInfoSubIfd = DecodeUnknownSubBlock;
void DecodeKodakSubBlock0x0f00(const tSubRecordCall& aCall, std::string& aResult);
void DecodeKodakSubBlock0x0f02(const tSubRecordCall& aCall, std::string& aResult);
