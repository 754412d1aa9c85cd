#include "core/e_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

// Digits of |aValue| with at least aMinDigits digits, written at the end of
// aBuf (which holds kDigitBuffer characters); returns the first of them.
constexpr int kDigitBuffer = 24;
const char* UnsignedDigits(char* aBuf, uint64_t aValue, int aBase, bool aUpper) {
  const char* digits = aUpper ? "0123456789ABCDEF" : "0123456789abcdef";
  char* p = aBuf + kDigitBuffer;
  do {
    *--p = digits[aValue % aBase];
    aValue /= aBase;
  } while (aValue != 0);
  return p;
}

// The unsigned pattern of a signed argument: 32 bits when it fits 32 bits.
uint64_t UnsignedPattern(int64_t aValue) {
  if (aValue < 0 && aValue >= INT32_MIN) return static_cast<uint32_t>(aValue);
  return static_cast<uint64_t>(aValue);
}

// Fixed-point text with aDecimals decimals: the value is first taken to 18
// significant digits, then rounded half away from zero at the last decimal.
std::string FixedText(double aValue, int aDecimals) {
  if (std::isnan(aValue)) return "NAN";
  if (std::isinf(aValue)) return aValue < 0 ? "-INF" : "INF";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17e", std::fabs(aValue));
  // buf is "d.ddddddddddddddddde+XX": 18 significant digits and the exponent.
  std::string digits;
  digits += buf[0];
  digits.append(buf + 2, 17);
  const int exponent = std::atoi(buf + 20);
  int64_t intDigits = exponent + 1;  // digits before the decimal point (may be <= 0)
  int64_t keep = intDigits + aDecimals;
  if (keep < 0) {
    digits.clear();
    keep = 0;
  } else if (keep < static_cast<int64_t>(digits.size())) {
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
      int64_t i = keep - 1;
      while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
      if (i >= 0) {
        ++digits[static_cast<size_t>(i)];
      } else {
        digits.insert(digits.begin(), '1');
        ++intDigits;
      }
    }
  } else {
    digits.append(static_cast<size_t>(keep) - digits.size(), '0');
  }
  const bool allZero = digits.find_first_not_of('0') == std::string::npos;
  std::string r = (aValue < 0 && !allZero) ? "-" : "";
  std::string fraction;
  if (intDigits > 0) {
    r.append(digits, 0, static_cast<size_t>(intDigits));
    fraction = digits.substr(static_cast<size_t>(intDigits));
  } else {
    r += '0';
    fraction.assign(static_cast<size_t>(std::min<int64_t>(-intDigits, aDecimals)), '0');
    fraction += digits;
  }
  fraction.resize(static_cast<size_t>(aDecimals), '0');
  if (aDecimals > 0) r.append(".").append(fraction);
  return r;
}

void AppendPadded(std::string& aOut, std::string_view aText, int aWidth, bool aLeftAlign) {
  const int64_t fill = aWidth - static_cast<int64_t>(aText.size());
  if (fill > 0 && !aLeftAlign) aOut.append(static_cast<size_t>(fill), ' ');
  aOut.append(aText);
  if (fill > 0 && aLeftAlign) aOut.append(static_cast<size_t>(fill), ' ');
}

// Reads decimal digits at aPos; -1 when there are none.
int ReadNumber(std::string_view aFormat, size_t& aPos) {
  if (aPos >= aFormat.size() || aFormat[aPos] < '0' || aFormat[aPos] > '9') return -1;
  int v = 0;
  while (aPos < aFormat.size() && aFormat[aPos] >= '0' && aFormat[aPos] <= '9') {
    v = v * 10 + (aFormat[aPos++] - '0');
    if (v > kMaxFieldWidth) ThrowInvalid(aFormat);
  }
  return v;
}
}  // namespace

void AppendFormat(std::string& aOut, std::string_view aFormat, std::span<const tFmtArg> aArgs) {
  std::string& out = aOut;
  size_t argIndex = 0;
  size_t i = 0;
  while (i < aFormat.size()) {
    // Plain text up to the next specifier goes in as one piece.
    const size_t percent = aFormat.find('%', i);
    if (percent != i) {
      const size_t stop = percent == std::string_view::npos ? aFormat.size() : percent;
      out.append(aFormat.substr(i, stop - i));
      i = stop;
      continue;
    }
    ++i;
    if (i < aFormat.size() && aFormat[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    bool leftAlign = false;
    if (i < aFormat.size() && aFormat[i] == '-') {
      leftAlign = true;
      ++i;
    }
    const int width = ReadNumber(aFormat, i);
    int precision = -1;
    if (i < aFormat.size() && aFormat[i] == '.') {
      ++i;
      precision = ReadNumber(aFormat, i);
      if (precision < 0) precision = 0;  // "%7.d": an empty precision is 0
    }
    if (i >= aFormat.size()) ThrowInvalid(aFormat);
    char type = aFormat[i++];
    if (type >= 'A' && type <= 'Z') type = static_cast<char>(type + 32);
    if (type != 'd' && type != 'u' && type != 'x' && type != 'f' && type != 's')
      ThrowInvalid(aFormat);
    if (argIndex >= aArgs.size()) ThrowNoArgument(aFormat);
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
          const uint64_t mag = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
          first = UnsignedDigits(buf, mag, 10, false);
        } else {
          first = UnsignedDigits(buf, UnsignedPattern(v), type == 'x' ? 16 : 10, true);
        }
        // Sign, leading zeros up to the precision, digits: padded as one text.
        const int64_t digits = buf + kDigitBuffer - first;
        const int64_t zeros = std::max<int64_t>(precision - digits, 0);
        const int64_t fill = width - (negative ? 1 : 0) - zeros - digits;
        if (fill > 0 && !leftAlign) out.append(static_cast<size_t>(fill), ' ');
        if (negative) out += '-';
        out.append(static_cast<size_t>(zeros), '0');
        out.append(first, static_cast<size_t>(digits));
        if (fill > 0 && leftAlign) out.append(static_cast<size_t>(fill), ' ');
        break;
      }
      case 'f':
        if (arg.Kind() != tFmtArg::tKind::Real) ThrowInvalid(aFormat);
        AppendPadded(out, FixedText(arg.Real(), precision < 0 ? 2 : precision), width, leftAlign);
        break;
      case 's': {
        if (arg.Kind() != tFmtArg::tKind::Text) ThrowInvalid(aFormat);
        const std::string_view text = arg.Text();
        AppendPadded(out, precision < 0 ? text : text.substr(0, static_cast<size_t>(precision)),
                     width, leftAlign);
        break;
      }
    }
  }
}

std::string Format(std::string_view aFormat, std::span<const tFmtArg> aArgs) {
  std::string out;
  out.reserve(aFormat.size() + 16);
  AppendFormat(out, aFormat, aArgs);
  return out;
}
