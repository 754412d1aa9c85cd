// APP2 segments: a chunk of an ICC colour profile ("ICC_PROFILE") or FlashPix
// data ("FPXR"). One object per APP2 segment, numbered 1 to 10 in file order.
#pragma once
#include <string>

#include "core/e_result.h"

class tImgData;
class tSegmentDecode;

extern const char* const kApp02_ICCVersion;

class tApp02obj : public tAppSectionBaseClass {
 public:
  explicit tApp02obj(tImgData* aOwner) : Owner(aOwner) {}
  // Decodes the object's segment (pSection) and returns its report text.
  std::string DecodeSegment();

  tImgData* Owner;
  std::string sReport;  // the text the last DecodeSegment returned

 private:
  void DecodeProfileHeader(tSegmentDecode& aSeg);
  void DecodeTagDirectory(tSegmentDecode& aSeg, std::string& aDirText);
};
