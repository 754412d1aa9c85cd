#include "core/e_encoding.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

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

bool IsControlByte(uint8_t aByte) { return (aByte < 0x20 && aByte != '\t') || aByte == 0x7F; }

// Whether a byte needs more than a copy: every byte of 0x80 and above is
// converted, and on a terminal a control byte is escaped as well.
template <bool kTerminal>
bool NeedsWork(uint8_t aByte) {
  return aByte >= 0x80 || (kTerminal && IsControlByte(aByte));
}

// The top bit of every byte of aWord that may need work is set: of every byte
// of 0x80 and above, and on a terminal of every byte below 0x20 (the tab
// among them) and of 0x7F. These are the classic tests for a byte below and
// above a bound; they never miss a byte, and a borrow or a carry can only
// flag a byte that stands above (after) another flagged one.
template <bool kTerminal>
uint64_t MayNeedWork(uint64_t aWord) {
  constexpr uint64_t kOnes = 0x0101010101010101u;
  constexpr uint64_t kTops = 0x8080808080808080u;
  if constexpr (kTerminal)
    return (((aWord - kOnes * 0x20) & ~aWord) | (aWord + kOnes) | aWord) & kTops;
  else
    return aWord & kTops;
}

// The position of the first byte at or after aFrom that needs work, or the
// text's size: most of a report is printable ASCII, which is looked at eight
// bytes at a time and then copied as one run.
template <bool kTerminal>
size_t NextByteNeedingWork(std::string_view aText, size_t aFrom) {
  const char* p = aText.data();
  const size_t n = aText.size();
  size_t i = aFrom;
  for (; n - i >= 8; i += 8) {
    uint64_t word;
    std::memcpy(&word, p + i, sizeof word);
    uint64_t flags = MayNeedWork<kTerminal>(word);
    if (flags == 0) continue;
    if constexpr (std::endian::native == std::endian::little) {
      // The lowest flag is the first byte in the text; each flagged byte is
      // looked at in turn, since a tab, or a byte a borrow flagged, needs none.
      for (; flags != 0; flags &= flags - 1) {
        const size_t at = i + static_cast<size_t>(std::countr_zero(flags)) / 8;
        if (NeedsWork<kTerminal>(static_cast<uint8_t>(p[at]))) return at;
      }
    } else {
      for (size_t k = 0; k < 8; ++k)
        if (NeedsWork<kTerminal>(static_cast<uint8_t>(p[i + k]))) return i + k;
    }
  }
  for (; i < n; ++i)
    if (NeedsWork<kTerminal>(static_cast<uint8_t>(p[i]))) return i;
  return n;
}

constexpr char kHexDigits[] = "0123456789abcdef";

// A C1 character (U+0080 to U+009F) as the six characters "\u00hh".
void AppendC1Escape(std::string& aOut, uint32_t aCode) {
  const char escape[6] = {'\\', 'u', '0', '0', kHexDigits[aCode >> 4], kHexDigits[aCode & 15]};
  aOut.append(escape, sizeof escape);
}

// A control byte as "\n", "\r" or "\xhh".
void AppendControlEscape(std::string& aOut, uint8_t aByte) {
  if (aByte == '\n') {
    aOut += "\\n";
  } else if (aByte == '\r') {
    aOut += "\\r";
  } else {
    const char escape[4] = {'\\', 'x', kHexDigits[aByte >> 4], kHexDigits[aByte & 15]};
    aOut.append(escape, sizeof escape);
  }
}

// The shown form of the byte of 0x80 or above at aAt: the whole valid UTF-8
// sequence it starts, or the byte read as Windows-1252; with aEscapeC1 a C1
// character either way is escaped. Gives the number of bytes taken.
size_t AppendHighBytes(std::string& aOut, std::string_view aText, size_t aAt, bool aEscapeC1) {
  if (const size_t length = Utf8SequenceAt(aText, aAt); length > 0) {
    const auto second = static_cast<uint8_t>(aText[aAt + 1]);
    if (aEscapeC1 && static_cast<uint8_t>(aText[aAt]) == 0xC2 && second < 0xA0)
      AppendC1Escape(aOut, second);
    else
      aOut.append(aText.substr(aAt, length));
    return length;
  }
  const auto byte = static_cast<uint8_t>(aText[aAt]);
  const uint32_t code = byte < 0xA0 ? kHigh[byte - 0x80] : byte;
  if (aEscapeC1 && code < 0xA0) AppendC1Escape(aOut, code);  // a hole of the code page
  else AppendUtf8(aOut, code);
  return 1;
}

// The one pass behind ShownAsUtf8 (kTerminal false) and the terminal forms:
// each run of bytes that need no work is appended whole.
template <bool kTerminal>
void AppendShown(std::string& aOut, std::string_view aText, bool aKeepLineBreaks) {
  aOut.reserve(aOut.size() + aText.size() + aText.size() / 8);
  size_t i = 0;
  while (i < aText.size()) {
    const size_t next = NextByteNeedingWork<kTerminal>(aText, i);
    aOut.append(aText.data() + i, next - i);
    if (next == aText.size()) break;
    const auto byte = static_cast<uint8_t>(aText[next]);
    if (byte >= 0x80) {
      i = next + AppendHighBytes(aOut, aText, next, kTerminal);
    } else if (aKeepLineBreaks && byte == '\r' && next + 1 < aText.size() &&
               aText[next + 1] == '\n') {
      aOut += '\n';  // the line break the program writes
      i = next + 2;
    } else {
      AppendControlEscape(aOut, byte);
      i = next + 1;
    }
  }
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view aText) {
  std::string out;
  out.reserve(aText.size() + aText.size() / 8);
  for (size_t i = 0; i < aText.size();) {
    const size_t next = NextByteNeedingWork<false>(aText, i);
    out.append(aText.data() + i, next - i);
    if (next == aText.size()) break;
    AppendCp1252Byte(out, aText[next]);
    i = next + 1;
  }
  return out;
}

std::string ShownAsUtf8(std::string_view aText) {
  std::string out;
  AppendShown<false>(out, aText, false);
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

std::string ShownOnTerminal(std::string_view aText) {
  std::string out;
  AppendShown<true>(out, aText, true);
  return out;
}

void AppendShownOnTerminal(std::string& aOut, std::string_view aText) {
  AppendShown<true>(aOut, aText, true);
}

std::string ShownOnOneLine(std::string_view aText) {
  std::string out;
  AppendShown<true>(out, aText, false);
  return out;
}

std::string CarriageReturnsAsText(std::string_view aText) {
  std::string out;
  out.reserve(aText.size());
  for (size_t i = 0; i < aText.size();) {
    const size_t cr = std::min(aText.find('\r', i), aText.size());
    out.append(aText.substr(i, cr - i));
    if (cr == aText.size()) break;
    out += "\\r";
    i = cr + 1;
  }
  return out;
}
