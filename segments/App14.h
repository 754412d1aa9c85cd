// The APP14 segment: the Adobe colour-transform segment, a Unicode text
// segment, or anything else as one unknown item.
#pragma once
#include <string>

#include "core/e_result.h"

class tImgData;

extern const char* const kApp14_AdobeVersion;

class tApp14obj : public tAppSectionBaseClass {
 public:
  explicit tApp14obj(tImgData* aOwner) : Owner(aOwner) {}
  // Decodes the segment and returns its report text. An "Adobe" or "UNICODE"
  // segment record gets the identifier as its description.
  std::string DecodeSegment();
  tImgData* Owner;
  std::string sReport;
};
