// The APP1 XMP packet, shown as its text lines (no XML is parsed).
#pragma once
#include <string>

#include "core/e_result.h"

class tImgData;

extern const char* const kApp01_XMPVersion;

class tApp01_XMP_obj : public tAppSectionBaseClass {
 public:
  explicit tApp01_XMP_obj(tImgData* aOwner) : Owner(aOwner) {}
  // Decodes the segment (the length, then one entry per line ending in NUL or
  // LF) and returns its report text (sReport, kept by the object).
  const std::string& DecodeSegment();
  // The segment continues a packet too large for one segment (extended XMP):
  // its namespace is the extension's, and after it stand the packet's GUID,
  // full length and this part's offset.
  bool IsExtension() const;
  tImgData* Owner;
  std::string sReport;
};
