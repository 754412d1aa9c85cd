/*
 * Reads text stored in units of two or four bytes, one character at a time. NextWideChar builds a
 * unit through UnitAt, joins surrogate pairs and moves the caller's position; Utf16ToCp1252
 * repeats it until the text is used up. Each call moves on by at least one byte, so damaged text
 * still ends that loop.
 */
#include "segments/e_wide_text.h"

#include "core/e_encoding.h"

namespace {
constexpr uint32_t kReplacement = 0xFFFD;

uint32_t UnitAt(std::string_view aText, size_t aPos, tWideEncoding aEncoding) {
  uint32_t v = 0;
  for (size_t k = 0; k < aEncoding.UnitSize; ++k) {
    const uint32_t b = static_cast<uint8_t>(aText[aPos + k]);
    // The bytes 20 AC give 0x20AC in big-endian order and 0xAC20 in little-endian order.
    v = aEncoding.BigEndian ? (v << 8) | b : v | b << (8 * k);
  }
  return v;
}

bool IsHighSurrogate(uint32_t aUnit) { return aUnit >= 0xD800 && aUnit <= 0xDBFF; }
bool IsLowSurrogate(uint32_t aUnit) { return aUnit >= 0xDC00 && aUnit <= 0xDFFF; }
}  // namespace

tWideEncoding XmpPacketEncoding(std::string_view aPacket) {
  const auto startsWith = [&](std::string_view aBytes) { return aPacket.starts_with(aBytes); };
  using namespace std::string_view_literals;
  // The four-byte patterns must be tested first: FF FE 00 00 also begins with the UTF-16 mark FF
  // FE. The sv suffix keeps the zero bytes, where a plain literal would end.
  if (startsWith("\x00\x00\xFE\xFF"sv) || startsWith("\x00\x00\x00<"sv)) return {4, true};
  if (startsWith("\xFF\xFE\x00\x00"sv) || startsWith("<\x00\x00\x00"sv)) return {4, false};
  if (startsWith("\xFE\xFF"sv) || startsWith("\x00<"sv)) return {2, true};
  if (startsWith("\xFF\xFE"sv) || startsWith("<\x00"sv)) return {2, false};
  return {1, true};
}

uint32_t NextWideChar(std::string_view aText, size_t& aPos, tWideEncoding aEncoding) {
  const size_t size = aEncoding.UnitSize;
  if (aText.size() - aPos < size) {
    aPos = aText.size();
    return kReplacement;
  }
  const uint32_t unit = UnitAt(aText, aPos, aEncoding);
  aPos += size;
  if (size == 4) return unit <= 0x10FFFF && !IsHighSurrogate(unit) && !IsLowSurrogate(unit) ? unit : kReplacement;
  if (size != 2) return unit;
  if (IsLowSurrogate(unit)) return kReplacement;
  if (!IsHighSurrogate(unit)) return unit;
  if (aText.size() - aPos < 2) return kReplacement;
  const uint32_t low = UnitAt(aText, aPos, aEncoding);
  if (!IsLowSurrogate(low)) return kReplacement;  // the next unit is read on its own
  aPos += 2;
  // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
  return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

std::string Utf16ToCp1252(std::string_view aText, bool aBigEndian) {
  std::string out;
  for (size_t pos = 0; pos < aText.size();) {
    const int byte = Cp1252ByteOf(NextWideChar(aText, pos, {2, aBigEndian}));
    out += byte >= 0 ? static_cast<char>(byte) : '?';
  }
  return out;
}
