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

// The longest shown form of one character: the escape of a C1 character.
constexpr size_t kLongestForm = 6;
constexpr char kHexDigits[] = "0123456789abcdef";

// The UTF-8 form of a code point (four bytes at most); gives its length.
size_t WriteUtf8(char* aOut, uint32_t aCode) {
  if (aCode < 0x80) {
    aOut[0] = static_cast<char>(aCode);
    return 1;
  }
  if (aCode < 0x800) {
    aOut[0] = static_cast<char>(0xC0 | (aCode >> 6));
    aOut[1] = static_cast<char>(0x80 | (aCode & 0x3F));
    return 2;
  }
  if (aCode < 0x10000) {
    aOut[0] = static_cast<char>(0xE0 | (aCode >> 12));
    aOut[1] = static_cast<char>(0x80 | ((aCode >> 6) & 0x3F));
    aOut[2] = static_cast<char>(0x80 | (aCode & 0x3F));
    return 3;
  }
  aOut[0] = static_cast<char>(0xF0 | (aCode >> 18));
  aOut[1] = static_cast<char>(0x80 | ((aCode >> 12) & 0x3F));
  aOut[2] = static_cast<char>(0x80 | ((aCode >> 6) & 0x3F));
  aOut[3] = static_cast<char>(0x80 | (aCode & 0x3F));
  return 4;
}

}  // namespace

void AppendUtf8(std::string& aOut, uint32_t aCode) {
  char bytes[4];
  aOut.append(bytes, WriteUtf8(bytes, aCode));
}

int Cp1252ByteOf(uint32_t aCode) {
  if (aCode < 0x80 || (aCode >= 0xA0 && aCode <= 0xFF)) return static_cast<int>(aCode);
  for (int b = 0; b < 32; ++b)
    if (kHigh[b] == aCode) return 0x80 + b;
  return -1;
}

namespace {
// A C1 character (U+0080 to U+009F) as the six characters "\u00hh".
size_t WriteC1Escape(char* aOut, uint32_t aCode) {
  const char escape[kLongestForm] = {'\\', 'u', '0', '0', kHexDigits[aCode >> 4],
                                     kHexDigits[aCode & 15]};
  std::memcpy(aOut, escape, sizeof escape);
  return sizeof escape;
}

// A control byte as "\n", "\r" or "\xhh".
size_t WriteControlEscape(char* aOut, uint8_t aByte) {
  aOut[0] = '\\';
  if (aByte == '\n' || aByte == '\r') {
    aOut[1] = aByte == '\n' ? 'n' : 'r';
    return 2;
  }
  aOut[1] = 'x';
  aOut[2] = kHexDigits[aByte >> 4];
  aOut[3] = kHexDigits[aByte & 15];
  return 4;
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

// Sixteen bytes side by side, as signed numbers: the compiler makes each
// comparison of them one vector instruction where the machine has them.
using tSixteenBytes = signed char __attribute__((vector_size(16)));

// Byte k of aFirst (of aSecond) is set when byte k (8 + k) of aBytes may need
// work: every byte of 0x80 and above (a negative number here), and on a
// terminal every control byte (the tab among them, which then needs a second
// look) and 0x7F.
template <bool kTerminal>
void FlagBytesToLookAt(const char* aBytes, uint64_t& aFirst, uint64_t& aSecond) {
  tSixteenBytes v;
  std::memcpy(&v, aBytes, sizeof v);
  tSixteenBytes flags;
  if constexpr (kTerminal)
    flags = reinterpret_cast<tSixteenBytes>((v < 0x20) | (v == 0x7F));
  else
    flags = reinterpret_cast<tSixteenBytes>(v < 0);
  char bytes[sizeof flags];
  std::memcpy(bytes, &flags, sizeof bytes);
  std::memcpy(&aFirst, bytes, sizeof aFirst);
  std::memcpy(&aSecond, bytes + 8, sizeof aSecond);
}

// The first of the eight bytes from aAt whose flag bytes aFlags holds that
// needs work (the lowest flag byte stands for the first), or 8.
template <bool kTerminal>
size_t FirstNeedingWork(const char* aAt, uint64_t aFlags) {
  while (aFlags != 0) {
    const size_t k = static_cast<size_t>(std::countr_zero(aFlags)) / 8;
    if (NeedsWork<kTerminal>(static_cast<uint8_t>(aAt[k]))) return k;
    aFlags &= ~(uint64_t{0xFF} << (8 * k));  // a tab
  }
  return 8;
}

// The position of the first byte at or after aFrom that needs work, or the
// text's size: most of a report is printable ASCII, which is looked at
// sixteen bytes at a time and then copied as one run.
template <bool kTerminal>
size_t NextByteNeedingWork(std::string_view aText, size_t aFrom) {
  const char* p = aText.data();
  const size_t n = aText.size();
  size_t i = aFrom;
  if constexpr (std::endian::native == std::endian::little) {
    for (; n - i >= 16; i += 16) {
      uint64_t first, second;
      FlagBytesToLookAt<kTerminal>(p + i, first, second);
      if ((first | second) == 0) continue;
      if (const size_t k = FirstNeedingWork<kTerminal>(p + i, first); k < 8) return i + k;
      if (const size_t k = FirstNeedingWork<kTerminal>(p + i + 8, second); k < 8) return i + 8 + k;
    }
  }
  for (; i < n; ++i)
    if (NeedsWork<kTerminal>(static_cast<uint8_t>(p[i]))) return i;
  return n;
}

// The shown form of the character at aAt, a byte that needs work, into aOut
// (kLongestForm bytes at most); gives its length, and in aTaken the number of
// bytes of aText it stands for. With kUtf8Runs a valid UTF-8 sequence passes
// as it is, any other byte of 0x80 and above is read as Windows-1252; on a
// terminal a control byte and a C1 character are escaped, and with
// aKeepLineBreaks a CR LF is one LF.
template <bool kUtf8Runs, bool kTerminal>
size_t WriteShownForm(std::string_view aText, size_t aAt, bool aKeepLineBreaks, char* aOut,
                      size_t& aTaken) {
  const auto byte = static_cast<uint8_t>(aText[aAt]);
  aTaken = 1;
  if (kTerminal && byte < 0x80) {
    if (aKeepLineBreaks && byte == '\r' && aAt + 1 < aText.size() && aText[aAt + 1] == '\n') {
      aTaken = 2;
      aOut[0] = '\n';  // the line break the program writes
      return 1;
    }
    return WriteControlEscape(aOut, byte);
  }
  if (const size_t length = kUtf8Runs ? Utf8SequenceAt(aText, aAt) : 0; length > 0) {
    aTaken = length;
    const auto second = static_cast<uint8_t>(aText[aAt + 1]);
    if (kTerminal && byte == 0xC2 && second < 0xA0) return WriteC1Escape(aOut, second);
    std::memcpy(aOut, aText.data() + aAt, length);
    return length;
  }
  const uint32_t code = byte < 0xA0 ? kHigh[byte - 0x80] : byte;
  if (kTerminal && code < 0xA0) return WriteC1Escape(aOut, code);  // a hole of the code page
  return WriteUtf8(aOut, code);
}

// The shown text on its way into a string: gathered in a buffer of its own
// and appended a few kilobytes at a time, so that a run of a few dozen bytes
// costs one copy.
class tShownText {
 public:
  explicit tShownText(std::string& aOut) : fOut(aOut) {}
  void Put(const char* aBytes, size_t aCount) {
    if (aCount > sizeof fBuffer - fUsed) {
      Flush();
      if (aCount > sizeof fBuffer) return static_cast<void>(fOut.append(aBytes, aCount));
    }
    std::memcpy(fBuffer + fUsed, aBytes, aCount);
    fUsed += aCount;
  }
  // Room for aCount (at most kLongestForm) bytes, to be written there and
  // then taken with Took.
  char* Room(size_t aCount) {
    if (aCount > sizeof fBuffer - fUsed) Flush();
    return fBuffer + fUsed;
  }
  void Took(size_t aCount) { fUsed += aCount; }
  // Hands what is gathered to the string; once more at the end.
  void Flush() {
    fOut.append(fBuffer, fUsed);
    fUsed = 0;
  }

 private:
  std::string& fOut;
  char fBuffer[4096];
  size_t fUsed = 0;
};

// The one pass behind every conversion here: each run of bytes that need no
// work is copied whole.
template <bool kUtf8Runs, bool kTerminal>
void AppendShown(std::string& aOut, std::string_view aText, bool aKeepLineBreaks) {
  aOut.reserve(aOut.size() + aText.size());
  tShownText shown(aOut);
  for (size_t i = 0; i < aText.size();) {
    const size_t next = NextByteNeedingWork<kTerminal>(aText, i);
    shown.Put(aText.data() + i, next - i);
    if (next == aText.size()) break;
    size_t taken = 1;
    shown.Took(WriteShownForm<kUtf8Runs, kTerminal>(aText, next, aKeepLineBreaks,
                                                    shown.Room(kLongestForm), taken));
    i = next + taken;
  }
  shown.Flush();
}
}  // namespace

uint32_t NextTextChar(std::string_view aText, size_t& aPos) {
  const auto lead = static_cast<uint8_t>(aText[aPos]);
  const size_t length = lead < 0x80 ? 0 : Utf8SequenceAt(aText, aPos);
  if (length == 0) {
    ++aPos;
    return lead >= 0x80 && lead < 0xA0 ? kHigh[lead - 0x80] : lead;
  }
  uint32_t code = lead & (0xFF >> (length + 1));
  for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<uint8_t>(aText[aPos + k]) & 0x3F);
  aPos += length;
  return code;
}

void AppendTextChar(std::string& aOut, uint32_t aCode) {
  if (const int byte = Cp1252ByteOf(aCode); byte >= 0) aOut += static_cast<char>(byte);
  else AppendUtf8(aOut, aCode);
}

std::string Cp1252ToUtf8(std::string_view aText) {
  std::string out;
  AppendShown<false, false>(out, aText, false);
  return out;
}

std::string ShownAsUtf8(std::string_view aText) {
  std::string out;
  AppendShown<true, false>(out, aText, false);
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
    const int byte = whole && code >= 0x80 ? Cp1252ByteOf(code) : -1;
    if (byte >= 0) out += static_cast<char>(byte);
    else out.append(seq);
  }
  return out;
}

std::string ShownOnTerminal(std::string_view aText) {
  std::string out;
  AppendShown<true, true>(out, aText, true);
  return out;
}

void AppendShownOnTerminal(std::string& aOut, std::string_view aText) {
  AppendShown<true, true>(aOut, aText, true);
}

std::string ShownOnOneLine(std::string_view aText) {
  std::string out;
  AppendShown<true, true>(out, aText, false);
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
