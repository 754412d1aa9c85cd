// Tag tables of the Nikon makernotes and of the records of the Nikon-2 tags,
// and the routines their rows name.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/e_tags.h"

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
#define QL_NIKON_VALUE_ROUTINE(name)                                                    \
  void name(tRoutineContext& aCtx, const std::string& aValue, const std::string& aRaw, \
            int32_t aPos, uint16_t aTag, uint8_t aTypeCode, std::string& aResult)
QL_NIKON_VALUE_ROUTINE(TranslateNikonFractionToEv);
QL_NIKON_VALUE_ROUTINE(TranslateNikonColorMode);
QL_NIKON_VALUE_ROUTINE(TranslateNikonVersion);
QL_NIKON_VALUE_ROUTINE(TranslateNikonLensInfo);
QL_NIKON_VALUE_ROUTINE(TranslateNikonPictureControlLevel);
QL_NIKON_VALUE_ROUTINE(TranslateNikonPreviewImage);
QL_NIKON_VALUE_ROUTINE(TranslateNikonIsoCode);
QL_NIKON_VALUE_ROUTINE(TranslateNikonCaptureOffset);
QL_NIKON_VALUE_ROUTINE(TranslateNikonLensData);
#undef QL_NIKON_VALUE_ROUTINE

// ---- The lens list ----
struct tNikonLens {
  const char* Id;     // the 7 identifying bytes of the lens data as 14 hex digits
  const char* Code;   // two hex digits that nothing reads
  const char* Maker;
  const char* Name;
};
// The first row whose identifier equals aHexId (letter case ignored), or null.
const tNikonLens* FindNikonLens(std::string_view aHexId);

// ---- Sub-record routines ----
// The preview IFD (tag 0x0011): a sub-directory whose offset and length rows
// record the makernote preview.
void DecodeNikonPreviewIfd(const tSubRecordCall& aCall, std::string& aResult);
// The binary records: byte-keyed value arrays, each in its own byte order.
void DecodeNikonVRInfo(const tSubRecordCall& aCall, std::string& aResult);
void DecodeNikonPictureControl(const tSubRecordCall& aCall, std::string& aResult);
void DecodeNikonWorldTime(const tSubRecordCall& aCall, std::string& aResult);
void DecodeNikonIsoInfo(const tSubRecordCall& aCall, std::string& aResult);
void DecodeNikonAFInfo(const tSubRecordCall& aCall, std::string& aResult);
void DecodeNikonAFInfoDslr(const tSubRecordCall& aCall, std::string& aResult);
void DecodeNikonAFInfo2(const tSubRecordCall& aCall, std::string& aResult);
void DecodeNikonFileInfo(const tSubRecordCall& aCall, std::string& aResult);
void DecodeNikonAFTune(const tSubRecordCall& aCall, std::string& aResult);
void DecodeNikonCaptureOffsets(const tSubRecordCall& aCall, std::string& aResult);
