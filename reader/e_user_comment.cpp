/*
 * Converts comment text between two-byte units and the program's text; reading settles one byte
 * order for the whole run before decoding, while writing takes the order from its caller.
 */
#include "reader/e_user_comment.h"

#include <cstdint>

#include "core/e_encoding.h"
#include "segments/e_wide_text.h"

bool UnicodeCommentBigEndian(std::string_view aUnits, bool aExifBigEndian) {
  size_t highFirst = 0, highSecond = 0;  // units whose first (second) byte is zero
  // Latin "A" stored as 41 00 votes little-endian; a 00 00 unit votes for both and changes
  // nothing.
  for (size_t i = 0; i + 1 < aUnits.size(); i += 2) {
    if (aUnits[i] == '\0') ++highFirst;
    if (aUnits[i + 1] == '\0') ++highSecond;
  }
  if (highFirst != highSecond) return highFirst > highSecond;
  return aExifBigEndian;
}

std::string UnicodeCommentText(std::string_view aUnits, bool aExifBigEndian) {
  const tWideEncoding encoding{2, UnicodeCommentBigEndian(aUnits, aExifBigEndian)};
  aUnits = aUnits.substr(0, aUnits.size() & ~size_t{1});
  std::string text;
  text.reserve(aUnits.size() / 2);
  for (size_t pos = 0; pos < aUnits.size();) AppendTextChar(text, NextWideChar(aUnits, pos, encoding));
  return text;
}

namespace {
void PutUnit(std::string& aOut, uint32_t aUnit, bool aBigEndian) {
  const char high = static_cast<char>(aUnit >> 8), low = static_cast<char>(aUnit & 0xFF);
  aOut += aBigEndian ? high : low;
  aOut += aBigEndian ? low : high;
}
}  // namespace

std::string UnicodeCommentUnits(std::string_view aText, bool aBigEndian, size_t aRoom,
                                size_t& aTaken) {
  std::string units;
  aTaken = 0;
  for (size_t pos = 0; pos < aText.size();) {
    const uint32_t code = NextTextChar(aText, pos);
    const size_t size = code > 0xFFFF ? 4 : 2;
    // Tested before anything is appended, so a surrogate pair is never split: with 2 bytes left, a
    // 4-byte character ends the loop.
    if (units.size() + size > aRoom) break;
    if (size == 2) {
      PutUnit(units, code, aBigEndian);
    } else {
      // U+1F600 leaves 0xF600, giving D83D and then DE00.
      PutUnit(units, 0xD800 + ((code - 0x10000) >> 10), aBigEndian);
      PutUnit(units, 0xDC00 + ((code - 0x10000) & 0x3FF), aBigEndian);
    }
    // NextTextChar has already moved pos past a character that did not fit, so aTaken follows only
    // after the write.
    aTaken = pos;
  }
  return units;
}
