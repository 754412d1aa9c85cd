/*
 * Cuts, searches, trims, case-folds and edits byte strings, and converts between text and numbers.
 * Copying and deleting both turn a position and count into a 0-based range through ClampRange, so
 * their edge cases agree. The Try parsers trim their input, accept it only if all of it is a
 * number, and write the result only on success; the Def forms wrap them with a fallback. The
 * rounding functions throw ERangeError instead of returning a failure. The functions keep no state
 * between calls, so they need no order.
 */
#include "core/e_strings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "core/e_errors.h"

namespace {
// Clamp a 1-based index and count to a 0-based [begin, end) range of s.
void ClampRange(size_t aSize, int64_t aIndex, int64_t aCount, size_t& aBegin, size_t& aEnd) {
  if (aIndex < 1) {
    // Index -1 with count 4 covers positions -1, 0, 1 and 2; the count drops by 2 and the range
    // becomes [0, 2).
    aCount += aIndex - 1;  // characters before position 1 do not exist
    aIndex = 1;
  }
  if (aCount <= 0 || static_cast<uint64_t>(aIndex) > aSize) {
    // Equal bounds inside the text mean callers can take e - b and call substr without a check of
    // their own.
    aBegin = aEnd = 0;
    return;
  }
  aBegin = static_cast<size_t>(aIndex - 1);
  // At least 1 here. Comparing the count with what is left, instead of adding it to the index,
  // keeps huge counts from overflowing.
  const uint64_t avail = aSize - aBegin;
  aEnd = aBegin + static_cast<size_t>(static_cast<uint64_t>(aCount) < avail ? aCount : avail);
}
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
}  // namespace

std::string PCopy(std::string_view s, int64_t aIndex, int64_t aCount) {
  size_t b, e;
  ClampRange(s.size(), aIndex, aCount, b, e);
  return std::string(s.substr(b, e - b));
}

std::string PCopyFrom(std::string_view s, int64_t aIndex) {
  // A count longer than any real text, which ClampRange cuts to what is left.
  return PCopy(s, aIndex, INT64_MAX / 2);
}

int64_t PPos(std::string_view aSub, std::string_view s) { return PPosEx(aSub, s, 1); }

int64_t PPosEx(std::string_view aSub, std::string_view s, int64_t aOffset) {
  if (aSub.empty() || aOffset < 1 || static_cast<uint64_t>(aOffset) > s.size()) return 0;
  const size_t p = s.find(aSub, static_cast<size_t>(aOffset - 1));
  // Adding 1 makes the position 1-based and leaves 0 free to mean "not found".
  return p == std::string_view::npos ? 0 : static_cast<int64_t>(p) + 1;
}

void PDelete(std::string& s, int64_t aIndex, int64_t aCount) {
  if (aIndex < 1) return;  // Delete ignores positions before the text
  size_t b, e;
  ClampRange(s.size(), aIndex, aCount, b, e);
  if (e > b) s.erase(b, e - b);
}

void PInsert(std::string_view aSub, std::string& s, int64_t aIndex) {
  if (aIndex < 1) aIndex = 1;
  // Position size + 1 is the place just after the last character, so an insert there appends.
  if (static_cast<uint64_t>(aIndex) > s.size() + 1) aIndex = static_cast<int64_t>(s.size()) + 1;
  const size_t at = static_cast<size_t>(aIndex - 1);
  // The result is built apart and swapped in last, so aSub may be a view into s itself.
  std::string r;
  r.reserve(s.size() + aSub.size());
  r.append(s, 0, at).append(aSub).append(s, at, std::string::npos);
  s.swap(r);
}

char PChar(std::string_view s, int64_t aIndex) {
  if (aIndex < 1 || static_cast<uint64_t>(aIndex) > s.size()) return '\0';
  return s[static_cast<size_t>(aIndex - 1)];
}

std::string TrimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string_view TrimView(std::string_view s) {
  // The end is trimmed first: an all-blank text brings e to 0, and the second loop then stops at
  // once.
  size_t b = 0, e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  while (b < e && IsBlank(s[b])) ++b;
  return s.substr(b, e - b);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return r;
}

std::string LowerCase(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return r;
}

bool ViewsInto(std::string_view aText, const std::string& aString) {
  // std::less_equal orders pointers into unrelated buffers consistently, which the built-in <=
  // does not promise.
  const std::less_equal<const char*> notAfter;
  return !aText.empty() && notAfter(aString.data(), aText.data()) &&
         notAfter(aText.data(), aString.data() + aString.size());
}

bool SameText(std::string_view a, std::string_view b) {
  // Folding changes no lengths, so texts of different size can't match. Bytes outside a-z are
  // compared as they are.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

std::string StringOfChar(char c, int64_t aCount) {
  // Without the test, a negative count would become an enormous size_t.
  return aCount > 0 ? std::string(static_cast<size_t>(aCount), c) : std::string();
}

std::string IntToStr(int64_t aValue) { return std::to_string(aValue); }

namespace {
// "00" to "99": two digits per division.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
}  // namespace

namespace {
// The number of decimal digits of aValue.
int DigitCount(uint64_t aValue) {
  int n = 1;
  // 123456 becomes 12 with n = 5, and the tests below then give 6. Zero counts as one digit.
  for (; aValue >= 10000; aValue /= 10000) n += 4;
  if (aValue >= 1000) return n + 3;
  if (aValue >= 100) return n + 2;
  return aValue >= 10 ? n + 1 : n;
}
}  // namespace

char* WriteInt(char* aOut, int64_t aValue) {
  // The cast turns negative values into huge ones, so a single comparison excludes them too.
  if (static_cast<uint64_t>(aValue) < 10) {  // most values are one digit
    *aOut = static_cast<char>('0' + aValue);
    return aOut + 1;
  }
  char* p = aOut;
  uint64_t magnitude = static_cast<uint64_t>(aValue);
  if (aValue < 0) {
    *p++ = '-';
    // Negating as unsigned also works for INT64_MIN, whose magnitude doesn't fit in int64_t.
    magnitude = 0 - magnitude;
  }
  // The length is known first, so the digits go straight to their places.
  char* const end = p + DigitCount(magnitude);
  p = end;
  // Pairs are written backwards from the end: 1234 stores "34" first, and the remaining 12 is
  // handled below.
  while (magnitude >= 100) {
    const size_t pair = static_cast<size_t>(magnitude % 100) * 2;
    magnitude /= 100;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  }
  if (magnitude >= 10) {
    *--p = kDigitPairs[magnitude * 2 + 1];
    *--p = kDigitPairs[magnitude * 2];
  } else {
    *--p = static_cast<char>('0' + magnitude);
  }
  return end;
}

void AppendInt(std::string& aOut, int64_t aValue) {
  char buf[kMaxIntText];
  aOut.append(buf, static_cast<size_t>(WriteInt(buf, aValue) - buf));
}

bool TryStrToInt(std::string_view s, int32_t& aValue) {
  std::string t = Trim(s);
  if (t.empty()) return false;
  size_t i = 0;
  bool neg = false;
  if (t[i] == '+' || t[i] == '-') {
    neg = t[i] == '-';
    ++i;
  }
  int base = 10;
  // The prefix follows the sign, so "-$10" reads as -16.
  if (i < t.size() && t[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A lone sign or a bare prefix has no digits and is not a number.
  if (i >= t.size()) return false;
  int64_t v = 0;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    v = v * base + d;
    // Checked after each digit, so v can't overflow however long the text is.
    if (v > 0x100000000LL) return false;
  }
  if (neg) v = -v;
  // Hex texts may give the full unsigned 32-bit pattern, as the original reader allowed.
  if (base == 16 && v > INT32_MAX && v <= 0xFFFFFFFFLL) v -= 0x100000000LL;
  // By now "$FFFFFFFF" has become -1, while "-$FFFFFFFF" is still far below INT32_MIN and fails.
  if (v < INT32_MIN || v > INT32_MAX) return false;
  aValue = static_cast<int32_t>(v);
  return true;
}

int32_t StrToIntDef(std::string_view s, int32_t aDefault) {
  int32_t v;
  return TryStrToInt(s, v) ? v : aDefault;
}

bool TryStrToFloat(std::string_view s, double& aValue) {
  std::string t = Trim(s);
  if (t.empty()) return false;
  // Only plain decimal texts: digits, one ".", an optional exponent. from_chars
  // ignores the C locale, so a front end that sets one changes nothing here.
  for (char c : t) {
    // This also keeps out "inf" and "nan", which from_chars would accept.
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  }
  const char* first = t.data();
  // from_chars accepts a leading minus but no plus.
  if (*first == '+') ++first;
  double v = 0;
  const auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
  // Stopping early means trailing text, as in "1.2.3" or "1e"; values too large for a double fail
  // through ec.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return false;
  aValue = v;
  return true;
}

double StrToFloatDef(std::string_view s, double aDefault) {
  double v;
  return TryStrToFloat(s, v) ? v : aDefault;
}

int64_t RoundHalfEven(double aValue) {
  // The limits lie just inside the 64-bit range, so the cast below is always defined. NaN passes
  // both comparisons, hence isfinite.
  if (!std::isfinite(aValue) || aValue >= 9.2e18 || aValue <= -9.2e18) throw ERangeError();
  return static_cast<int64_t>(std::nearbyint(aValue));  // default FE_TONEAREST: ties to even
}

int32_t Round32(double aValue) {
  const int64_t v = RoundHalfEven(aValue);
  // Checked after rounding: 2147483647.4 fits, but 2147483647.5 rounds up to 2147483648 and
  // throws.
  if (v < INT32_MIN || v > INT32_MAX) throw ERangeError();
  return static_cast<int32_t>(v);
}

int64_t Trunc64(double aValue) {
  if (!std::isfinite(aValue) || aValue >= 9.2e18 || aValue <= -9.2e18) throw ERangeError();
  // The cast drops the fraction, so -2.7 gives -2.
  return static_cast<int64_t>(aValue);
}
