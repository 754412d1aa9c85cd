// The APP12 picture-info segment of older cameras: text lines ("Type=SR45",
// "ID=...", "[group]" lines) and, after a "[file info]" line, a block of fixed
// binary fields. Some lines name the camera, kept as make, model and type.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/e_result.h"

class tImgData;

extern const char* const kApp12Version;

class tApp12obj : public tAppSectionBaseClass {
 public:
  explicit tApp12obj(tImgData* aOwner) : Owner(aOwner) {}
  // Decodes the segment and returns its report text (sDisplayText).
  std::string DecodeSegment();
  tImgData* Owner;
  std::string sMake;   // camera make found in the segment
  std::string sModel;  // camera model found in the segment
  std::string sType;   // the camera type of the "Type=" line
  std::string sDisplayText;

  // The camera recognition of one line's clean text.
  void RecogniseCamera(std::string_view aLine);
};

// Seconds since 1970-01-01 00:00:00 (four big-endian bytes, read as a signed
// number) as "yyyy-mm-dd hh:nn:ss"; the bytes FF FF FF FF give "-1".
std::string SecondsToDateTimeText(std::string_view aBytes);
