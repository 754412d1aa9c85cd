#include "core/e_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/e_errors.h"

tFmtArg& tFmtArg::operator=(const tFmtArg& aOther) {
  fKind = aOther.fKind;
  fChar = aOther.fChar;
  fInt = aOther.fInt;
  fReal = aOther.fReal;
  // A single-character text views its own storage, which moved with the copy.
  fText = aOther.fText.data() == &aOther.fChar ? std::string_view(&fChar, 1) : aOther.fText;
  return *this;
}

namespace {
// Widths and precisions are program text; anything this large is a broken format.
constexpr int kMaxFieldWidth = 9999;

[[noreturn]] void ThrowInvalid(std::string_view aFormat) {
  throw EConvertError("Format '" + std::string(aFormat) + "' invalid or incompatible with argument");
}

[[noreturn]] void ThrowNoArgument(std::string_view aFormat) {
  throw EConvertError("No argument for format '" + std::string(aFormat) + "'");
}

// Digits of aValue written at the end of aBuf (which holds kDigitBuffer
// characters); returns the first of them. The two bases are separate loops
// so that each divides by a constant.
constexpr int kDigitBuffer = 24;
char* DecimalDigits(char* aBuf, uint64_t aValue) {
  char* p = aBuf + kDigitBuffer;
  do {
    *--p = static_cast<char>('0' + aValue % 10);
    aValue /= 10;
  } while (aValue != 0);
  return p;
}
char* UpperHexDigits(char* aBuf, uint64_t aValue) {
  char* p = aBuf + kDigitBuffer;
  do {
    *--p = "0123456789ABCDEF"[aValue & 0xF];
    aValue >>= 4;
  } while (aValue != 0);
  return p;
}

// The unsigned pattern of a signed argument: 32 bits when it fits 32 bits.
uint64_t UnsignedPattern(int64_t aValue) {
  if (aValue < 0 && aValue >= INT32_MIN) return static_cast<uint32_t>(aValue);
  return static_cast<uint64_t>(aValue);
}

// Sign, leading zeros up to aPrecision and the digits [aFirst, aLast), padded
// as one text to aWidth.
void AppendInteger(std::string& aOut, bool aNegative, const char* aFirst, const char* aLast,
                   int aPrecision, int aWidth, bool aLeftAlign) {
  const int64_t digits = aLast - aFirst;
  const int64_t zeros = std::max<int64_t>(aPrecision - digits, 0);
  const int64_t fill = aWidth - (aNegative ? 1 : 0) - zeros - digits;
  if (fill > 0 && !aLeftAlign) aOut.append(static_cast<size_t>(fill), ' ');
  if (aNegative) aOut += '-';
  if (zeros > 0) aOut.append(static_cast<size_t>(zeros), '0');
  aOut.append(aFirst, static_cast<size_t>(digits));
  if (fill > 0 && aLeftAlign) aOut.append(static_cast<size_t>(fill), ' ');
}

// A real as fixed-point text with aDecimals decimals, padded to aWidth: the
// value is first taken to 18 significant digits, then rounded half away from
// zero at the last decimal. The 18 digits are the correctly rounded ones that
// printf's "%.17e" gives; a whole number below 1e17 is its own 18 digits, so
// it needs no conversion at all.
void AppendFixed(std::string& aOut, double aValue, int aDecimals, int aWidth, bool aLeftAlign) {
  if (std::isnan(aValue)) return AppendPaddedText(aOut, "NAN", aWidth, aLeftAlign);
  if (std::isinf(aValue)) return AppendPaddedText(aOut, aValue < 0 ? "-INF" : "INF", aWidth, aLeftAlign);
  constexpr int kSignificant = 18;
  const double magnitude = std::fabs(aValue);
  // digits[0, held) are the leading digits of the value; every later digit is
  // 0. intDigits counts the digits before the decimal point (may be <= 0).
  char digits[kSignificant + 1];
  int64_t held;
  int64_t intDigits;
  if (magnitude < 1e17 && magnitude == std::floor(magnitude)) {
    char buf[kDigitBuffer];
    const char* first = DecimalDigits(buf, static_cast<uint64_t>(magnitude));
    held = buf + kDigitBuffer - first;
    std::memcpy(digits, first, static_cast<size_t>(held));
    intDigits = held;
  } else {
    // "d.ddddddddddddddddde+XX": 18 significant digits and the exponent.
    char buf[40];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, magnitude,
                                                 std::chars_format::scientific, kSignificant - 1);
    digits[0] = buf[0];
    std::memcpy(digits + 1, buf + 2, kSignificant - 1);
    const char* e = buf + 1 + kSignificant;  // at the "e"
    const bool negativeExponent = e[1] == '-';
    int exponent = 0;
    for (const char* p = e + 2; p < r.ptr; ++p) exponent = exponent * 10 + (*p - '0');
    intDigits = (negativeExponent ? -exponent : exponent) + 1;
    const int64_t keep = intDigits + aDecimals;
    if (keep < 0) {
      held = 0;
    } else if (keep < kSignificant) {
      held = keep;
      if (digits[keep] >= '5') {
        int64_t i = keep - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
          ++digits[i];
        } else {
          std::memmove(digits + 1, digits, static_cast<size_t>(held));
          digits[0] = '1';
          ++held;
          ++intDigits;
        }
      }
    } else {
      held = kSignificant;
    }
  }
  bool negative = false;
  if (aValue < 0)
    for (int64_t i = 0; i < held && !negative; ++i) negative = digits[i] != '0';
  // The text is laid out in zeros first; only the held digits are written.
  const int64_t intLength = intDigits > 0 ? intDigits : 1;
  const int64_t length = (negative ? 1 : 0) + intLength + (aDecimals > 0 ? 1 + aDecimals : 0);
  const int64_t fill = aWidth - length;
  if (fill > 0 && !aLeftAlign) aOut.append(static_cast<size_t>(fill), ' ');
  const size_t at = aOut.size();
  aOut.append(static_cast<size_t>(length), '0');
  char* w = aOut.data() + at;
  if (negative) *w++ = '-';
  for (int64_t i = 0; i < held && i < intDigits; ++i) w[i] = digits[i];
  w += intLength;
  if (aDecimals > 0) {
    *w++ = '.';
    for (int64_t i = std::max<int64_t>(intDigits, 0); i < held; ++i)
      if (i - intDigits < aDecimals) w[i - intDigits] = digits[i];
  }
  if (fill > 0 && aLeftAlign) aOut.append(static_cast<size_t>(fill), ' ');
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads decimal digits at p; -1 when there are none.
int ReadNumber(std::string_view aFormat, const char*& p, const char* aEnd) {
  if (p == aEnd || !IsDigit(*p)) return -1;
  int v = 0;
  do {
    v = v * 10 + (*p++ - '0');
    if (v > kMaxFieldWidth) ThrowInvalid(aFormat);
  } while (p != aEnd && IsDigit(*p));
  return v;
}
}  // namespace

void AppendPaddedText(std::string& aOut, std::string_view aText, int64_t aWidth, bool aLeftAlign) {
  const int64_t fill = aWidth - static_cast<int64_t>(aText.size());
  if (fill > 0 && !aLeftAlign) aOut.append(static_cast<size_t>(fill), ' ');
  aOut.append(aText);
  if (fill > 0 && aLeftAlign) aOut.append(static_cast<size_t>(fill), ' ');
}

void AppendFormat(std::string& aOut, std::string_view aFormat, std::span<const tFmtArg> aArgs) {
  std::string& out = aOut;
  size_t argIndex = 0;
  const char* p = aFormat.data();
  const char* const end = p + aFormat.size();
  while (p != end) {
    // Plain text up to the next specifier goes in as one piece.
    const char* percent = static_cast<const char*>(std::memchr(p, '%', static_cast<size_t>(end - p)));
    if (percent == nullptr) {
      out.append(p, static_cast<size_t>(end - p));
      return;
    }
    if (percent != p) out.append(p, static_cast<size_t>(percent - p));
    p = percent + 1;
    if (p != end && *p == '%') {
      out += '%';
      ++p;
      continue;
    }
    bool leftAlign = false;
    if (p != end && *p == '-') {
      leftAlign = true;
      ++p;
    }
    const int width = ReadNumber(aFormat, p, end);
    int precision = -1;
    if (p != end && *p == '.') {
      ++p;
      precision = ReadNumber(aFormat, p, end);
      if (precision < 0) precision = 0;  // "%7.d": an empty precision is 0
    }
    if (p == end) ThrowInvalid(aFormat);
    const char type = static_cast<char>(*p++ | 0x20);  // either letter case
    if (argIndex >= aArgs.size()) {
      if (type != 'd' && type != 'u' && type != 'x' && type != 'f' && type != 's')
        ThrowInvalid(aFormat);
      ThrowNoArgument(aFormat);
    }
    const tFmtArg& arg = aArgs[argIndex++];
    switch (type) {
      case 'd':
      case 'u':
      case 'x': {
        if (arg.Kind() != tFmtArg::tKind::Int) ThrowInvalid(aFormat);
        const int64_t v = arg.Int();
        char buf[kDigitBuffer];
        const char* first;
        bool negative = false;
        if (type == 'd') {
          negative = v < 0;
          first = DecimalDigits(buf, negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
        } else if (type == 'u') {
          first = DecimalDigits(buf, UnsignedPattern(v));
        } else {
          first = UpperHexDigits(buf, UnsignedPattern(v));
        }
        AppendInteger(out, negative, first, buf + kDigitBuffer, precision, width, leftAlign);
        break;
      }
      case 'f':
        if (arg.Kind() != tFmtArg::tKind::Real) ThrowInvalid(aFormat);
        AppendFixed(out, arg.Real(), precision < 0 ? 2 : precision, width, leftAlign);
        break;
      case 's': {
        if (arg.Kind() != tFmtArg::tKind::Text) ThrowInvalid(aFormat);
        std::string_view text = arg.Text();
        if (precision >= 0 && text.size() > static_cast<size_t>(precision))
          text = text.substr(0, static_cast<size_t>(precision));
        AppendPaddedText(out, text, width, leftAlign);
        break;
      }
      default: ThrowInvalid(aFormat);
    }
  }
}

std::string Format(std::string_view aFormat, std::span<const tFmtArg> aArgs) {
  std::string out;
  // A short format mostly gives a text that fits the string itself; a longer
  // one gets room for its text and a little more at once.
  constexpr size_t kInPlace = 15;
  if (aFormat.size() > kInPlace) out.reserve(aFormat.size() + 16);
  AppendFormat(out, aFormat, aArgs);
  return out;
}
