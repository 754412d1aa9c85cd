// Texts stored in UTF-16 or UTF-32 code units (ICC profile texts, XMP packets
// that are not written in UTF-8), turned into the report's texts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// How the code units of a text are stored.
struct tWideEncoding {
  uint8_t UnitSize = 1;  // 1 (UTF-8, nothing to convert), 2 (UTF-16) or 4 (UTF-32)
  bool BigEndian = true;
};

// The encoding an XMP packet is written in, told by its byte order mark or,
// without one, by where the zero bytes stand around its first character
// ("<", or the mark itself): 00 00 FE FF or 00 00 00 3C is UTF-32 big-endian,
// FF FE 00 00 or 3C 00 00 00 UTF-32 little-endian, FE FF or 00 3C UTF-16
// big-endian, FF FE or 3C 00 UTF-16 little-endian; anything else is UTF-8.
tWideEncoding XmpPacketEncoding(std::string_view aPacket);

// One character read from aText at aPos (a byte position), which moves behind
// it; a UTF-16 surrogate pair is one character. A lone surrogate, a value
// past U+10FFFF or a unit cut short by the end gives U+FFFD. Call only while
// aPos < aText.size().
uint32_t NextWideChar(std::string_view aText, size_t& aPos, tWideEncoding aEncoding);

// The UTF-16 text as the report carries it: each character that has a
// Windows-1252 byte becomes that byte, any other "?".
std::string Utf16ToCp1252(std::string_view aText, bool aBigEndian);
