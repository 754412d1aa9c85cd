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
void AppendCp1252Byte(std::string& aOut, char aByte) {
  const uint8_t b = static_cast<uint8_t>(aByte);
  if (b < 0x80) aOut += aByte;
  else if (b < 0xA0) AppendUtf8(aOut, kHigh[b - 0x80]);
  else AppendUtf8(aOut, b);
}

// The length of the valid multi-byte UTF-8 sequence that starts at aAt, or 0.
// The second byte's range of each lead byte leaves out overlong forms,
// surrogates and code points past U+10FFFF.
size_t Utf8SequenceAt(std::string_view aText, size_t aAt) {
  const uint8_t lead = static_cast<uint8_t>(aText[aAt]);
  size_t length = 0;
  uint8_t low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  else return 0;
  if (lead == 0xE0) low = 0xA0;
  else if (lead == 0xED) high = 0x9F;
  else if (lead == 0xF0) low = 0x90;
  else if (lead == 0xF4) high = 0x8F;
  if (aText.size() - aAt < length) return 0;
  const uint8_t second = static_cast<uint8_t>(aText[aAt + 1]);
  if (second < low || second > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if ((static_cast<uint8_t>(aText[aAt + k]) & 0xC0) != 0x80) return 0;
  return length;
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view aText) {
  std::string out;
  out.reserve(aText.size() + aText.size() / 8);
  for (const char ch : aText) AppendCp1252Byte(out, ch);
  return out;
}

std::string ShownAsUtf8(std::string_view aText) {
  std::string out;
  out.reserve(aText.size() + aText.size() / 8);
  for (size_t i = 0; i < aText.size();) {
    const size_t length = static_cast<uint8_t>(aText[i]) < 0x80 ? 0 : Utf8SequenceAt(aText, i);
    if (length > 0) {
      out.append(aText.substr(i, length));
      i += length;
    } else {
      AppendCp1252Byte(out, aText[i++]);
    }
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

namespace {
bool IsControlByte(unsigned char aByte) { return (aByte < 0x20 && aByte != '\t') || aByte == 0x7F; }

void AppendEscape(std::string& aOut, unsigned char aByte) {
  static const char kHex[] = "0123456789abcdef";
  if (aByte == '\n') {
    aOut += "\\n";
  } else if (aByte == '\r') {
    aOut += "\\r";
  } else {
    aOut += "\\x";
    aOut += kHex[aByte >> 4];
    aOut += kHex[aByte & 15];
  }
}

// aUtf8 with its C1 characters (U+0080 to U+009F, C2 80 to C2 9F) escaped.
void AppendWithoutC1(std::string& aOut, std::string_view aUtf8) {
  static const char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < aUtf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(aUtf8[i]);
    const auto next = i + 1 < aUtf8.size() ? static_cast<unsigned char>(aUtf8[i + 1]) : 0;
    if (b == 0xC2 && next >= 0x80 && next <= 0x9F) {
      aOut += "\\u00";
      aOut += kHex[next >> 4];
      aOut += kHex[next & 15];
      ++i;
    } else {
      aOut += static_cast<char>(b);
    }
  }
}

std::string Escaped(std::string_view aText, bool aKeepLineBreaks) {
  std::string out;
  out.reserve(aText.size() + aText.size() / 8);
  // Control bytes never occur inside a UTF-8 sequence, so the runs between
  // them convert on their own.
  size_t runStart = 0;
  for (size_t i = 0; i <= aText.size(); ++i) {
    const bool end = i == aText.size();
    if (!end && !IsControlByte(static_cast<unsigned char>(aText[i]))) continue;
    AppendWithoutC1(out, ShownAsUtf8(aText.substr(runStart, i - runStart)));
    runStart = i + 1;
    if (end) break;
    if (aKeepLineBreaks && aText[i] == '\r' && i + 1 < aText.size() && aText[i + 1] == '\n') {
      out += '\n';  // the line break the program writes
      ++i;
      runStart = i + 1;
    } else {
      AppendEscape(out, static_cast<unsigned char>(aText[i]));
    }
  }
  return out;
}
}  // namespace

std::string ShownOnTerminal(std::string_view aText) { return Escaped(aText, true); }

std::string ShownOnOneLine(std::string_view aText) { return Escaped(aText, false); }

std::string CarriageReturnsAsText(std::string_view aText) {
  std::string out;
  out.reserve(aText.size());
  for (const char c : aText) {
    if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}
