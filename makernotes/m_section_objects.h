// A section object that runs the generic table decoders on itself.
#pragma once
#include <string>

#include "core/e_result.h"

struct tDecodeRequest;  // makernotes/m_common.h

// The request fields are those of the makernote decoders of the same names;
// both return their report text. Inside a member of a derived class, the free
// makernote decoders of these names (m_common.h) are hidden by these: call
// them as ::DecodeValueArray.
// aImage is the image the object belongs to: its routines see it in their
// context, its EXIF object's maps get the marks and its dumps lie beside its
// file. Without one the object decodes on its own.
class tSelfDecodingSection : public tAppSectionBaseClass {
 public:
  // A value array of equal items; entries go to this object, marks to its
  // own map (only there with MarkMode 4).
  std::string DecodeValueArray(const tDecodeRequest& aReq, tImgData* aImage = nullptr);
  // A block of named items (an 8-byte key, then the value), read big-endian
  // up to the first 1,000 bytes.
  std::string ProcessDataDump(const tDecodeRequest& aReq, tImgData* aImage = nullptr);
};
