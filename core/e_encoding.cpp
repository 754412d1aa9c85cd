#include "core/e_encoding.h"

#include <cstdint>

namespace {
// Code points of 0x80..0x9F; the five holes of the code page map to themselves.
constexpr uint16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& aOut, uint32_t aCode) {
  if (aCode < 0x80) {
    aOut += static_cast<char>(aCode);
  } else if (aCode < 0x800) {
    aOut += static_cast<char>(0xC0 | (aCode >> 6));
    aOut += static_cast<char>(0x80 | (aCode & 0x3F));
  } else {
    aOut += static_cast<char>(0xE0 | (aCode >> 12));
    aOut += static_cast<char>(0x80 | ((aCode >> 6) & 0x3F));
    aOut += static_cast<char>(0x80 | (aCode & 0x3F));
  }
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view aText) {
  std::string out;
  out.reserve(aText.size() + aText.size() / 8);
  for (const char ch : aText) {
    const uint8_t b = static_cast<uint8_t>(ch);
    if (b < 0x80) out += ch;
    else if (b < 0xA0) AppendUtf8(out, kHigh[b - 0x80]);
    else AppendUtf8(out, b);
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view aText) {
  std::string out;
  out.reserve(aText.size());
  for (size_t i = 0; i < aText.size();) {
    const uint8_t lead = static_cast<uint8_t>(aText[i]);
    const size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view seq = aText.substr(i, n);
    i += seq.size();
    uint32_t code = 0;
    bool whole = n > 1 && seq.size() == n;
    if (whole) {
      code = lead & (0xFF >> (n + 1));
      for (size_t k = 1; k < n; ++k) {
        const uint8_t c = static_cast<uint8_t>(seq[k]);
        whole = whole && (c & 0xC0) == 0x80;
        code = (code << 6) | (c & 0x3F);
      }
    }
    int byte = -1;
    if (whole) {
      if (code >= 0xA0 && code <= 0xFF) byte = static_cast<int>(code);
      for (int b = 0; b < 32 && byte < 0; ++b)
        if (kHigh[b] == code) byte = 0x80 + b;
    }
    if (byte >= 0) out += static_cast<char>(byte);
    else out.append(seq);
  }
  return out;
}
