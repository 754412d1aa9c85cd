// The program's own text formatter and the small number, hex and text helpers
// that every decoder shares.
//
// Format follows the program's format rules, which differ from printf:
//   - a specifier is "%" ["-"] [width] ["." precision] type, with the types
//     d (signed), u (unsigned), x (hex, upper-case digits), f (fixed), s (text),
//     in either letter case; "%%" gives one "%";
//   - "%f" without a precision prints two decimals; decimals are rounded half
//     away from zero after the value is taken to 18 significant digits;
//   - "%.4d" and "%.4x" give at least 4 digits (leading zeros, sign in front);
//     "%.5s" takes at most 5 characters; the width pads with blanks on the
//     left, or on the right with "-"; "%7.d" is "%7d";
//   - negative integers print with %x and %u as their 32-bit pattern;
//   - the decimal separator is always ".".
// "#" is an ordinary character here: rules that write "#0.2f" for "%0.2f" stay
// unchanged when a value is first inserted into them with "%s", and the rule's
// owner turns "#" into "%" before it formats with the rule.
// Type-checked: an argument that does not fit its specifier (a real for %d, a
// number for %s, ...), a missing argument or an unknown specifier raises
// EConvertError with a message that names the format. Format text is never
// handed to printf.
#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// One argument of Format: an integer, a real or a text. Text arguments view
// the caller's bytes, which outlive the Format call they are written in.
class tFmtArg {
 public:
  enum class tKind : uint8_t { Int, Real, Text };

  template <std::integral T>
    requires(!std::same_as<T, char>)
  tFmtArg(T aValue) : fKind(tKind::Int), fInt(static_cast<int64_t>(aValue)) {}
  template <typename T>
    requires std::is_enum_v<T>
  tFmtArg(T aValue) : fKind(tKind::Int), fInt(static_cast<int64_t>(aValue)) {}
  tFmtArg(double aValue) : fKind(tKind::Real), fReal(aValue) {}
  tFmtArg(float aValue) : fKind(tKind::Real), fReal(aValue) {}
  tFmtArg(long double aValue) : fKind(tKind::Real), fReal(static_cast<double>(aValue)) {}
  tFmtArg(char aChar) : fKind(tKind::Text), fChar(aChar), fText(&fChar, 1) {}
  tFmtArg(const char* aText) : fKind(tKind::Text), fText(aText ? aText : "") {}
  tFmtArg(std::string_view aText) : fKind(tKind::Text), fText(aText) {}
  tFmtArg(const std::string& aText) : fKind(tKind::Text), fText(aText) {}
  tFmtArg(const tFmtArg& aOther) { *this = aOther; }
  tFmtArg& operator=(const tFmtArg& aOther);

  tKind Kind() const { return fKind; }
  int64_t Int() const { return fInt; }
  double Real() const { return fReal; }
  std::string_view Text() const { return fText; }

 private:
  tKind fKind = tKind::Int;
  char fChar = 0;  // storage of a single-character text
  int64_t fInt = 0;
  double fReal = 0;
  std::string_view fText;
};

std::string Format(std::string_view aFormat, std::span<const tFmtArg> aArgs);
inline std::string Format(std::string_view aFormat, std::initializer_list<tFmtArg> aArgs = {}) {
  return Format(aFormat, std::span<const tFmtArg>(aArgs.begin(), aArgs.size()));
}
// Format's text appended to aOut, for lines built piece by piece without a
// temporary per piece. When it raises EConvertError, aOut may already hold the
// text before the failing specifier.
void AppendFormat(std::string& aOut, std::string_view aFormat, std::span<const tFmtArg> aArgs);
inline void AppendFormat(std::string& aOut, std::string_view aFormat,
                         std::initializer_list<tFmtArg> aArgs) {
  AppendFormat(aOut, aFormat, std::span<const tFmtArg>(aArgs.begin(), aArgs.size()));
}

// aText appended to aOut, padded with blanks to aWidth characters: in front,
// or behind with aLeftAlign (Format's "%8s" and "%-8s"); never cut.
void AppendPaddedText(std::string& aOut, std::string_view aText, int64_t aWidth, bool aLeftAlign);

// Program-wide separators.
inline constexpr std::string_view ValueSeparator = ", ";   // between components of a value
inline constexpr std::string_view KeySeparator = ": ";     // after a display name
inline constexpr std::string_view FormulaSeparator = "|";  // closes a value-list item
inline constexpr std::string_view CommaSeparator = ",";    // item separator of lists without "|"

// --- Number readers of raw value bytes ---------------------------------------
// Up to 4 bytes, zero-padded (in front when big-endian, behind when
// little-endian); 4 bytes give their 32-bit pattern as a signed number; more
// than 4 bytes give -1.
int32_t BytesToUInt(std::string_view aBytes, bool aBigEndian);
// As BytesToUInt, but 1 to 3 bytes are sign-extended from their most significant byte.
int32_t BytesToInt(std::string_view aBytes, bool aBigEndian);
// The first 4 bytes (zero-padded) as an unsigned 32-bit number.
double BytesToCardinal(std::string_view aBytes, bool aBigEndian);
// The first 4 bytes (NUL-padded) as an IEEE single, little-endian unless asked otherwise.
double BytesToSingle(std::string_view aBytes, bool aBigEndian = false);
// The first 8 bytes (NUL-padded) as an IEEE double.
double BytesToDouble(std::string_view aBytes, bool aBigEndian);

// --- Number texts -------------------------------------------------------------
// Four hex digits (the text left-padded with "0" to 4, lower-cased) as 0..65535;
// -1 when one of them is not a hex digit.
int32_t HexToInt(std::string_view aText);
// "0x" anywhere: HexToInt of the text from its third character; else a decimal
// integer, EConvertError on bad input.
int32_t StrToIntAuto(std::string_view aText);
// The decimal value (0 when not a number); from 0x8000 up 0x10000 is subtracted.
int32_t StrToInt16(std::string_view aText);
// The number of a value text as the 32-bit pattern that lists, ranges and
// value routines are keyed by: an unsigned long shown as "4294967295" reads
// as -1, as its signed text would. Other texts as TryStrToInt reads them.
bool TryValueTextToInt(std::string_view aText, int32_t& aValue);
// StrToInt: the same, EConvertError when the text holds no number.
int32_t StrToInt(std::string_view aText);

inline bool InRange(int32_t aValue, int32_t aLow, int32_t aHigh) {
  return aLow <= aValue && aValue <= aHigh;
}
inline int32_t IntMin(int32_t a, int32_t b) { return a < b ? a : b; }
inline int32_t IntMax(int32_t a, int32_t b) { return a > b ? a : b; }
inline std::string IfThenStr(bool aCondition, std::string_view aTrue, std::string_view aFalse) {
  return std::string(aCondition ? aTrue : aFalse);
}
inline int32_t IfThenInt(bool aCondition, int32_t aTrue, int32_t aFalse) {
  return aCondition ? aTrue : aFalse;
}

// --- Hex and bit texts (lower-case digits) --------------------------------------
// "0x" + 4 digits of the low 16 bits, preceded by 4 digits of the high 16 bits
// when aValue >= 65536, aValue <= -65536 or aDigits > 4 (then -65535..-1 show
// "0000" as their high part).
std::string HexStr(int64_t aValue, int32_t aDigits);
// HexStr without "0x" and without a digits wish.
std::string HexDigits(int64_t aValue);
// aWidth characters "1"/"0", most significant first; bit i is bit (i mod 32).
std::string BinDigits(int64_t aValue, int32_t aWidth);
// The first min(aMaxCount, length, 100) bytes as hex pairs; aSeparator follows
// every shown byte that is not the last byte of aBytes; ".." when bytes were left out.
std::string BytesToHex(std::string_view aBytes, std::string_view aSeparator, int32_t aMaxCount);

// --- Readable text ------------------------------------------------------------
// The first aMaxCount bytes; readable bytes stay, any other becomes ".".
std::string BytesToText(std::string_view aBytes, int64_t aMaxCount);
// As BytesToText, and LF and CR also become ".".
std::string BytesToTextLine(std::string_view aBytes, int64_t aMaxCount);
// BytesToText's and BytesToTextLine's texts appended to aOut.
void AppendText(std::string& aOut, std::string_view aBytes, int64_t aMaxCount);
void AppendTextLine(std::string& aOut, std::string_view aBytes, int64_t aMaxCount);
// BytesToTextLine's text of all of aBytes written at aOut, which has room for
// them; returns the end. For lines laid out in place.
char* WriteTextLine(char* aOut, std::string_view aBytes);
// The same for a text (a description, a caption, a comment): every character
// Windows-1252 prints stays, its letters too; control bytes, DEL and the code
// page's undefined bytes become ".".
std::string LettersToText(std::string_view aBytes, int64_t aMaxCount);
std::string LettersToTextLine(std::string_view aBytes, int64_t aMaxCount);
void AppendLetters(std::string& aOut, std::string_view aBytes, int64_t aMaxCount);
char* WriteLettersLine(char* aOut, std::string_view aBytes);

// --- Text helpers ---------------------------------------------------------------
// Appends aChar until the text has at least aLength characters; never shortens.
std::string PadRight(std::string_view aText, uint8_t aLength, char aChar);
// Up to 255 times: the first occurrence of aOld is replaced by aNew (a
// replacement that holds aOld is therefore replaced again, up to the limit).
std::string ReplaceAll(std::string_view aOld, std::string_view aNew, std::string_view aText);
// Every occurrence of aOld replaced by aNew in one pass (no limit, no re-scan).
std::string ReplaceEvery(std::string_view aOld, std::string_view aNew, std::string_view aText);
// Deletes the character at the 1-based aPos and inserts aNew there.
std::string ReplaceCharAt(std::string_view aText, std::string_view aNew, int64_t aPos);
// The text before the first aSeparator, or aText when there is none.
std::string TextBefore(std::string_view aText, std::string_view aSeparator);
// The text after the first aSeparator; "" when there is none; aText for an empty separator.
std::string TextAfter(std::string_view aText, std::string_view aSeparator);
// 0 for an empty text, else 1 + the number of separators ("a," gives 2).
int32_t CountFields(std::string_view aText, std::string_view aSeparator);
// Field aIndex (from 0), blanks trimmed at both ends.
std::string GetField(std::string_view aText, std::string_view aSeparator, int32_t aIndex);
// Display name from a tag name: "SpotMeterLinkToAFPoint" -> "Spot Meter Link To AF Point".
std::string SplitCamelCase(std::string_view aName);
// Every run of blanks reduced to one blank.
std::string CollapseBlanks(std::string_view aText);
