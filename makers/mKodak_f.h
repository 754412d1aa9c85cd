// Routines that the Kodak tables name: the makernote thumbnail, the walkers of
// the sub-directories and camera information, and the dumps of two blocks.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"

void TranslateKodakThumbnail(tRoutineContext& aCtx, const std::string& aValue,
                             const std::string& aRaw, int32_t aPos, uint16_t aTag,
                             uint8_t aTypeCode, std::string& aResult);

// A sub-directory that may open with its own byte-order mark ("II" or "MM"),
// listed as unknown entries. The first keeps offsets from the TIFF header,
// the others the caller's base.
void DecodeKodakSubIfd0(const tSubRecordCall& aCall, std::string& aResult);
void DecodeKodakSubIfd1(const tSubRecordCall& aCall, std::string& aResult);
void DecodeKodakSubIfd2(const tSubRecordCall& aCall, std::string& aResult);
void DecodeKodakSubIfd3and4(const tSubRecordCall& aCall, std::string& aResult);
void DecodeKodakSubIfd5(const tSubRecordCall& aCall, std::string& aResult);
void DecodeKodakSubIfd6(const tSubRecordCall& aCall, std::string& aResult);
void DecodeKodakSubIfd255(const tSubRecordCall& aCall, std::string& aResult);
void DecodeKodakCameraInfoSubIfd(const tSubRecordCall& aCall, std::string& aResult);
void DecodeKodakSubBlock0x0f00(const tSubRecordCall& aCall, std::string& aResult);
void DecodeKodakSubBlock0x0f02(const tSubRecordCall& aCall, std::string& aResult);
