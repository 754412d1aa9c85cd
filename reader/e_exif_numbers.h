// The integers of a TIFF value that names places in the data (directory
// pointers, image data offsets and lengths): a list of elements of one
// integer type, each read as its unsigned bit pattern, since a place is
// never negative (a signed type gives a place past the data instead).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/e_format.h"
#include "core/e_tags.h"

// The bytes of one element of an integer field type (BYTE, SHORT, LONG,
// their signed forms and IFD); 0 for any other type.
constexpr size_t IntegerWidth(uint16_t aFieldType) {
  return IsUnsignedCode(aFieldType) || IsSignedCode(aFieldType) ? static_cast<size_t>(TypeSizes[aFieldType]) : 0;
}

class tIntegerList {
 public:
  // The whole elements of aBytes; none for a type that is no integer.
  tIntegerList(std::string_view aBytes, uint16_t aFieldType, bool aBigEndian)
      : fBytes(aBytes), fWidth(IntegerWidth(aFieldType)), fBig(aBigEndian) {}
  size_t Size() const { return fWidth == 0 ? 0 : fBytes.size() / fWidth; }
  int64_t operator[](size_t aIndex) const {
    return static_cast<uint32_t>(BytesToUInt(fBytes.substr(aIndex * fWidth, fWidth), fBig));
  }

 private:
  std::string_view fBytes;
  size_t fWidth;
  bool fBig;
};
