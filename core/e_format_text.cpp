// Number readers, hex and bit texts, readable-character rendering and the
// small text helpers declared in e_format.h.
#include <algorithm>
#include <array>
#include <cstring>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_strings.h"

namespace {
uint8_t ByteAt(std::string_view s, size_t i) { return static_cast<uint8_t>(s[i]); }

// Up to 4 bytes as an unsigned pattern; the bytes are the value's low bytes.
uint32_t Pattern(std::string_view aBytes, bool aBigEndian) {
  uint32_t v = 0;
  const size_t n = aBytes.size();
  for (size_t i = 0; i < n; ++i) {
    if (aBigEndian) v = (v << 8) | ByteAt(aBytes, i);
    else v |= static_cast<uint32_t>(ByteAt(aBytes, i)) << (8 * i);
  }
  return v;
}

// The first sizeof(TFloat) bytes, NUL-padded behind, as an IEEE number.
template <typename TFloat, typename TBits>
double ReadFloat(std::string_view aBytes, bool aBigEndian) {
  constexpr size_t N = sizeof(TBits);
  TBits bits = 0;
  for (size_t i = 0; i < N; ++i) {
    const TBits b = i < aBytes.size() ? ByteAt(aBytes, i) : 0;
    bits |= b << (8 * (aBigEndian ? N - 1 - i : i));
  }
  TFloat f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// What the text renderers show for each byte: readable bytes stay, every
// other byte shows as "." (a table, so rendering is one load per byte). The
// byte set suits bytes that may be anything (a dump shown as characters); a
// text keeps every character Windows-1252 prints, so that its letters stay.
constexpr std::array<char, 256> MakeReadable(bool aWithLineEnds, bool aLetters) {
  std::array<bool, 256> keep{};
  keep[0x0A] = keep[0x0D] = aWithLineEnds;
  for (int c = 0x20; c <= 0x7C; ++c) keep[c] = true;
  keep[0x7E] = true;
  keep[0x91] = keep[0x92] = true;
  for (int c = 0xA0; c <= 0xA4; ++c) keep[c] = true;
  for (int c = 0xA6; c <= 0xBD; ++c) keep[c] = true;
  for (int c = 0xBF; c <= 0xC8; ++c) keep[c] = true;
  if (aLetters) {
    // All of 0x20..0x7E and 0x80..0xFF but DEL and the five bytes the code
    // page leaves undefined.
    for (int c = 0x20; c <= 0x7E; ++c) keep[c] = true;
    for (int c = 0x80; c <= 0xFF; ++c) keep[c] = true;
    keep[0x81] = keep[0x8D] = keep[0x8F] = keep[0x90] = keep[0x9D] = false;
  }
  std::array<char, 256> r{};
  for (int c = 0; c < 256; ++c) r[c] = keep[c] ? static_cast<char>(c) : '.';
  return r;
}
constexpr std::array<char, 256> kReadable = MakeReadable(true, false);
constexpr std::array<char, 256> kReadableInLine = MakeReadable(false, false);
constexpr std::array<char, 256> kLetters = MakeReadable(true, true);
constexpr std::array<char, 256> kLettersInLine = MakeReadable(false, true);

// True when one of the bytes of w lies outside 0x20..0x7C, the plain text
// that nearly every value is; such a word needs no look-up.
constexpr uint64_t kOnes = 0x0101010101010101u, kHighBits = 0x8080808080808080u;
bool HasUnplainByte(uint64_t w) {
  const uint64_t below = (w - kOnes * 0x20) & ~w & kHighBits;
  const uint64_t above = ((w + kOnes * (127 - 0x7C)) | w) & kHighBits;
  return (below | above) != 0;
}

// The shown text of aCount bytes at aIn written at aOut, which may be aIn
// itself; returns the end.
inline char* WriteReadable(char* aOut, const char* aIn, size_t aCount, const std::array<char, 256>& aShown) {
  const char* const end = aIn + aCount;
  for (; end - aIn >= 8; aIn += 8, aOut += 8) {
    uint64_t w;
    std::memcpy(&w, aIn, 8);
    if (HasUnplainByte(w))
      for (int i = 0; i < 8; ++i) aOut[i] = aShown[static_cast<uint8_t>(aIn[i])];
    else
      std::memcpy(aOut, &w, 8);
  }
  // The rest (most values are one to three bytes) as four, two and one bytes:
  // straight code, which a loop for so few bytes would cost more than.
  const size_t rest = static_cast<size_t>(end - aIn);
  auto show = [&](size_t i) { aOut[i] = aShown[static_cast<uint8_t>(aIn[i])]; };
  if ((rest & 4) != 0) {
    show(0), show(1), show(2), show(3);
    aIn += 4, aOut += 4;
  }
  if ((rest & 2) != 0) {
    show(0), show(1);
    aIn += 2, aOut += 2;
  }
  if ((rest & 1) != 0) show(0), ++aOut;
  return aOut;
}

void AppendReadable(std::string& aOut, std::string_view aBytes, int64_t aMaxCount,
                    const std::array<char, 256>& aShown) {
  if (aMaxCount <= 0) return;
  const size_t n = std::min<uint64_t>(static_cast<uint64_t>(aMaxCount), aBytes.size());
  const size_t from = aOut.size();
  aOut.append(aBytes.data(), n);
  char* const p = aOut.data() + from;
  WriteReadable(p, p, n, aShown);
}

std::string Readable(std::string_view aBytes, int64_t aMaxCount, const std::array<char, 256>& aShown) {
  std::string r;
  AppendReadable(r, aBytes, aMaxCount, aShown);
  return r;
}

constexpr char kHexDigits[] = "0123456789abcdef";

// The two hex digits of every byte, so that a byte is one look-up.
constexpr std::array<char, 512> MakeHexPairs() {
  std::array<char, 512> r{};
  for (int b = 0; b < 256; ++b) {
    r[2 * b] = kHexDigits[b >> 4];
    r[2 * b + 1] = kHexDigits[b & 0xF];
  }
  return r;
}
constexpr std::array<char, 512> kHexPairs = MakeHexPairs();

// The two hex digits of aByte at p.
void WriteHexPair(char* p, uint8_t aByte) { std::memcpy(p, &kHexPairs[2 * size_t{aByte}], 2); }

// Four hex digits of the low 16 bits at p; returns the end.
char* WriteHex16(char* p, uint32_t aValue) {
  WriteHexPair(p, static_cast<uint8_t>(aValue >> 8));
  WriteHexPair(p + 2, static_cast<uint8_t>(aValue));
  return p + 4;
}

// HexStr's digits (without "0x") at p; returns the end.
char* WriteHexStrDigits(char* p, int64_t aValue, int32_t aDigits) {
  const uint32_t pattern = static_cast<uint32_t>(aValue);
  uint32_t high = pattern >> 16;
  const bool showHigh = aValue >= 65536 || aValue <= -65536 || aDigits > 4;
  if (aValue < 0 && aValue > -65536) high = 0;  // -1 with 8 digits is "0x0000ffff"
  if (showHigh) p = WriteHex16(p, high);
  return WriteHex16(p, pattern & 0xFFFF);
}

constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
}  // namespace

int32_t BytesToUInt(std::string_view aBytes, bool aBigEndian) {
  if (aBytes.size() > 4) return -1;
  return static_cast<int32_t>(Pattern(aBytes, aBigEndian));
}

int32_t BytesToInt(std::string_view aBytes, bool aBigEndian) {
  const size_t n = aBytes.size();
  if (n > 4) return -1;
  uint32_t v = Pattern(aBytes, aBigEndian);
  if (n >= 1 && n <= 3) {
    const uint8_t msb = ByteAt(aBytes, aBigEndian ? 0 : n - 1);
    if (msb & 0x80) v |= ~((1u << (8 * n)) - 1);
  }
  return static_cast<int32_t>(v);
}

double BytesToCardinal(std::string_view aBytes, bool aBigEndian) {
  return static_cast<double>(Pattern(aBytes.substr(0, 4), aBigEndian));
}

double BytesToSingle(std::string_view aBytes, bool aBigEndian) {
  return ReadFloat<float, uint32_t>(aBytes, aBigEndian);
}

double BytesToDouble(std::string_view aBytes, bool aBigEndian) {
  return ReadFloat<double, uint64_t>(aBytes, aBigEndian);
}

int32_t HexToInt(std::string_view aText) {
  std::string t(aText);
  if (t.size() < 4) t.insert(0, 4 - t.size(), '0');
  int32_t v = 0;
  for (size_t i = 0; i < 4; ++i) {
    char c = t[i];
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c + 32);
    const char* p = c != '\0' ? std::strchr(kHexDigits, c) : nullptr;
    if (p == nullptr) return -1;
    v = v * 16 + static_cast<int32_t>(p - kHexDigits);
  }
  return v;
}

bool TryValueTextToInt(std::string_view aText, int32_t& aValue) {
  if (TryStrToInt(aText, aValue)) return true;
  // Only a plain decimal of up to 32 bits (an unsigned long) is read beyond int32.
  const std::string_view t = TrimView(aText);
  if (t.empty() || t.size() > 10 || t.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  uint64_t v = 0;
  for (char c : t) v = v * 10 + static_cast<uint64_t>(c - '0');
  if (v > UINT32_MAX) return false;
  aValue = static_cast<int32_t>(static_cast<uint32_t>(v));
  return true;
}

int32_t StrToInt(std::string_view aText) {
  int32_t v;
  if (!TryValueTextToInt(aText, v))
    throw EConvertError("'" + std::string(aText) + "' is not a valid integer value");
  return v;
}

int32_t StrToIntAuto(std::string_view aText) {
  if (PPos("0x", aText) > 0) return HexToInt(PCopyFrom(aText, 3));
  return StrToInt(aText);
}

int32_t StrToInt16(std::string_view aText) {
  const int32_t v = StrToIntDef(aText, 0);
  return v >= 0x8000 ? v - 0x10000 : v;
}

// The text is built on the stack and never allocates; it is copied out with
// a fixed length, which needs no call.
std::string HexStr(int64_t aValue, int32_t aDigits) {
  char buf[10] = {'0', 'x'};
  return WriteHexStrDigits(buf + 2, aValue, aDigits) == buf + 10 ? std::string(buf, 10)
                                                                  : std::string(buf, 6);
}

std::string HexDigits(int64_t aValue) {
  char buf[8];
  return WriteHexStrDigits(buf, aValue, 0) == buf + 8 ? std::string(buf, 8) : std::string(buf, 4);
}

std::string BinDigits(int64_t aValue, int32_t aWidth) {
  std::string r;
  if (aWidth <= 0) return r;
  r.reserve(static_cast<size_t>(aWidth));
  const uint32_t v = static_cast<uint32_t>(aValue);
  for (int32_t i = aWidth - 1; i >= 0; --i) r += ((v >> (i % 32)) & 1) ? '1' : '0';
  return r;
}

std::string BytesToHex(std::string_view aBytes, std::string_view aSeparator, int32_t aMaxCount) {
  const size_t shown = static_cast<size_t>(
      std::clamp<int64_t>(std::min<int64_t>(aMaxCount, 100), 0, static_cast<int64_t>(aBytes.size())));
  // The separator follows every shown byte but the last byte of aBytes.
  const size_t separators = shown == aBytes.size() && shown > 0 ? shown - 1 : shown;
  const bool cut = shown < aBytes.size();
  std::string r(shown * 2 + separators * aSeparator.size() + (cut ? 2 : 0), '.');
  char* p = r.data();
  const auto* in = reinterpret_cast<const uint8_t*>(aBytes.data());
  if (aSeparator.empty()) {
    // The usual case (raw-value columns) is a loop of pairs alone.
    for (size_t i = 0; i < shown; ++i) WriteHexPair(p + 2 * i, in[i]);
    return r;
  }
  for (size_t i = 0; i < shown; ++i) {
    WriteHexPair(p, in[i]);
    p += 2;
    if (i < separators) {
      std::memcpy(p, aSeparator.data(), aSeparator.size());
      p += aSeparator.size();
    }
  }
  return r;  // a cut text ends in the ".." it was filled with
}

std::string BytesToText(std::string_view aBytes, int64_t aMaxCount) {
  return Readable(aBytes, aMaxCount, kReadable);
}

std::string BytesToTextLine(std::string_view aBytes, int64_t aMaxCount) {
  return Readable(aBytes, aMaxCount, kReadableInLine);
}

void AppendText(std::string& aOut, std::string_view aBytes, int64_t aMaxCount) {
  AppendReadable(aOut, aBytes, aMaxCount, kReadable);
}

void AppendTextLine(std::string& aOut, std::string_view aBytes, int64_t aMaxCount) {
  AppendReadable(aOut, aBytes, aMaxCount, kReadableInLine);
}

char* WriteTextLine(char* aOut, std::string_view aBytes) {
  return WriteReadable(aOut, aBytes.data(), aBytes.size(), kReadableInLine);
}

std::string LettersToText(std::string_view aBytes, int64_t aMaxCount) {
  return Readable(aBytes, aMaxCount, kLetters);
}

std::string LettersToTextLine(std::string_view aBytes, int64_t aMaxCount) {
  return Readable(aBytes, aMaxCount, kLettersInLine);
}

void AppendLetters(std::string& aOut, std::string_view aBytes, int64_t aMaxCount) {
  AppendReadable(aOut, aBytes, aMaxCount, kLetters);
}

char* WriteLettersLine(char* aOut, std::string_view aBytes) {
  return WriteReadable(aOut, aBytes.data(), aBytes.size(), kLettersInLine);
}

std::string PadRight(std::string_view aText, uint8_t aLength, char aChar) {
  std::string r(aText);
  if (r.size() < aLength) r.append(aLength - r.size(), aChar);
  return r;
}

std::string ReplaceAll(std::string_view aOld, std::string_view aNew, std::string_view aText) {
  std::string r(aText);
  if (aOld.empty()) return r;
  // No occurrence starts before the last replacement, except one that reaches
  // into it, so each search may begin just before that place.
  size_t from = 0;
  for (int n = 0; n < 255; ++n) {
    const size_t p = r.find(aOld, from);
    if (p == std::string::npos) break;
    r.replace(p, aOld.size(), aNew);
    from = p >= aOld.size() - 1 ? p - (aOld.size() - 1) : 0;
  }
  return r;
}

std::string ReplaceEvery(std::string_view aOld, std::string_view aNew, std::string_view aText) {
  if (aOld.empty()) return std::string(aText);
  std::string r;
  r.reserve(aText.size());
  size_t at = 0;
  for (size_t p; (p = aText.find(aOld, at)) != std::string_view::npos; at = p + aOld.size())
    r.append(aText.substr(at, p - at)).append(aNew);
  r.append(aText.substr(at));
  return r;
}

std::string ReplaceCharAt(std::string_view aText, std::string_view aNew, int64_t aPos) {
  std::string r(aText);
  PDelete(r, aPos, 1);
  PInsert(aNew, r, aPos);
  return r;
}

std::string TextBefore(std::string_view aText, std::string_view aSeparator) {
  const int64_t p = PPos(aSeparator, aText);
  return p == 0 ? std::string(aText) : PCopy(aText, 1, p - 1);
}

std::string TextAfter(std::string_view aText, std::string_view aSeparator) {
  if (aSeparator.empty()) return std::string(aText);
  const int64_t p = PPos(aSeparator, aText);
  return p == 0 ? std::string() : PCopyFrom(aText, p + static_cast<int64_t>(aSeparator.size()));
}

int32_t CountFields(std::string_view aText, std::string_view aSeparator) {
  if (aText.empty()) return 0;
  int32_t n = 1;
  if (aSeparator.empty()) return n;
  for (size_t p = aText.find(aSeparator); p != std::string_view::npos;
       p = aText.find(aSeparator, p + aSeparator.size()))
    ++n;
  return n;
}

std::string GetField(std::string_view aText, std::string_view aSeparator, int32_t aIndex) {
  std::string_view rest = aText;
  if (!aSeparator.empty()) {
    for (int32_t i = 0; i < aIndex; ++i) {
      const size_t p = rest.find(aSeparator);
      if (p == std::string_view::npos) return std::string();
      rest.remove_prefix(p + aSeparator.size());
    }
  }
  return Trim(TextBefore(rest, aSeparator));
}

namespace {
// The bytes that are neither a capital nor "_" nor "-".
constexpr std::array<bool, 256> kWordByte = [] {
  std::array<bool, 256> r{};
  for (int c = 0; c < 256; ++c) r[c] = !IsUpper(static_cast<char>(c)) && c != '_' && c != '-';
  return r;
}();

// SplitCamelCase's text written at aOut, which has room for twice the name's
// bytes (every byte gives at most a blank and itself); returns the end.
char* WriteSplitCamelCase(std::string_view aName, char* aOut) {
  char* w = aOut;
  *w++ = aName[0];
  bool capital = true;  // the previous kept character continues a run of capitals
  bool copy = false;    // the character after "-" is taken as it is
  for (size_t i = 1; i < aName.size(); ++i) {
    const char c = aName[i];
    if (!copy && kWordByte[static_cast<uint8_t>(c)]) {
      // Most bytes continue a word: they are kept, the whole run at once,
      // and end a run of capitals.
      *w++ = c;
      while (i + 1 < aName.size() && kWordByte[static_cast<uint8_t>(aName[i + 1])]) *w++ = aName[++i];
      capital = false;
      continue;
    }
    if (c == '_') continue;
    if (copy) {
      *w++ = c;
      copy = false;
    } else if (c == '-') {
      *w++ = c;
      capital = copy = true;
    } else if (!IsUpper(c)) {
      *w++ = c;
      capital = false;
    } else if (!capital) {
      *w++ = ' ';
      *w++ = c;
      capital = true;
    } else {
      // Inside a run of capitals only its last one, when a word follows, starts that word.
      const bool last = i + 1 == aName.size();
      const char next = last ? '\0' : aName[i + 1];
      if (!last && !IsUpper(next) && next != '-' && next != '_') *w++ = ' ';
      *w++ = c;
    }
  }
  return w;
}
}  // namespace

std::string SplitCamelCase(std::string_view aName) {
  if (aName.empty()) return std::string();
  // Names are short: the text is built on the stack and copied once.
  constexpr size_t kOnStack = 128;
  if (aName.size() <= kOnStack) {
    char buf[2 * kOnStack];
    return std::string(buf, static_cast<size_t>(WriteSplitCamelCase(aName, buf) - buf));
  }
  std::string r(2 * aName.size(), '\0');
  r.resize(static_cast<size_t>(WriteSplitCamelCase(aName, r.data()) - r.data()));
  return r;
}

std::string CollapseBlanks(std::string_view aText) {
  std::string r;
  r.reserve(aText.size());
  for (char c : aText)
    if (c != ' ' || r.empty() || r.back() != ' ') r += c;
  return r;
}
