// Decoder of this segment kind; its decoding is still to come: for now it adds no block.
#pragma once
#include <string>

#include "core/e_result.h"

class tImgData;

class tApp04obj : public tAppSectionBaseClass {
 public:
  explicit tApp04obj(tImgData* aOwner) : Owner(aOwner) {}
  // Decodes the segment and returns its report text.
  std::string DecodeSegment() { return std::string(); }
  tImgData* Owner;
};

class tApp05obj : public tAppSectionBaseClass {
 public:
  explicit tApp05obj(tImgData* aOwner) : Owner(aOwner) {}
  // Decodes the segment and returns its report text.
  std::string DecodeSegment() { return std::string(); }
  tImgData* Owner;
};

class tApp06obj : public tAppSectionBaseClass {
 public:
  explicit tApp06obj(tImgData* aOwner) : Owner(aOwner) {}
  // Decodes the segment and returns its report text.
  std::string DecodeSegment() { return std::string(); }
  tImgData* Owner;
};
