// Decoder of this segment kind; its decoding is still to come: for now it adds no block.
#pragma once
#include <string>

#include "core/e_result.h"

class tImgData;

class tApp03obj : public tAppSectionBaseClass {
 public:
  explicit tApp03obj(tImgData* aOwner) : Owner(aOwner) {}
  // Decodes the segment and returns its report text.
  std::string DecodeSegment() { return std::string(); }
  tImgData* Owner;
  // The JPEG preview stream this segment begins, empty when none.
  std::string sPreviewJpeg;
};
