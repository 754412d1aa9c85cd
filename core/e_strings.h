// Byte-string helpers with the 1-based, clamping semantics the decoders count
// characters by. Every position here is 1-based; no helper ever throws for a
// position or count outside the text, it clamps instead. Use these wherever
// code counts characters that way; never pass such a position to substr.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Copy(s, index, count): at most count characters from 1-based index.
std::string PCopy(std::string_view s, int64_t aIndex, int64_t aCount);
// Copy(s, index) up to the end.
std::string PCopyFrom(std::string_view s, int64_t aIndex);
// Pos(sub, s): 1-based position of the first occurrence, 0 when absent or sub is empty.
int64_t PPos(std::string_view aSub, std::string_view s);
// PosEx(sub, s, offset): search from 1-based offset.
int64_t PPosEx(std::string_view aSub, std::string_view s, int64_t aOffset);
// Delete(s, index, count) in place.
void PDelete(std::string& s, int64_t aIndex, int64_t aCount);
// Insert(sub, s, index) in place; an index past the end appends, below 1 prepends.
void PInsert(std::string_view aSub, std::string& s, int64_t aIndex);
// The 1-based character at aIndex, or NUL when outside the text.
char PChar(std::string_view s, int64_t aIndex);

std::string Trim(std::string_view s);       // removes bytes <= 32 at both ends
std::string_view TrimView(std::string_view s);  // as Trim, a view into s
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
std::string UpperCase(std::string_view s);  // ASCII letters only
std::string LowerCase(std::string_view s);
bool SameText(std::string_view a, std::string_view b);  // ASCII case-insensitive
// Whether aText is a view of bytes in aString's own buffer: a text taken from
// a string that is about to change, which the caller copies first.
bool ViewsInto(std::string_view aText, const std::string& aString);
// Inline, so that a literal's length is known where it is written.
inline bool StartsWith(std::string_view s, std::string_view aPrefix) { return s.starts_with(aPrefix); }
inline bool EndsWith(std::string_view s, std::string_view aSuffix) { return s.ends_with(aSuffix); }
std::string StringOfChar(char c, int64_t aCount);

std::string IntToStr(int64_t aValue);
// IntToStr's text appended to aOut, without a temporary text.
void AppendInt(std::string& aOut, int64_t aValue);
// IntToStr's text written at aOut, which has room for kMaxIntText characters;
// returns the end. For texts built in a buffer of their own.
inline constexpr size_t kMaxIntText = 20;  // "-9223372036854775808"
char* WriteInt(char* aOut, int64_t aValue);
// Decimal integer text (optional sign, "$" or "0x" hex prefix); false when not a number
// or outside 32-bit range.
bool TryStrToInt(std::string_view s, int32_t& aValue);
int32_t StrToIntDef(std::string_view s, int32_t aDefault);
// Decimal real text with "." as separator; false when not a number.
bool TryStrToFloat(std::string_view s, double& aValue);
double StrToFloatDef(std::string_view s, double aDefault);

// Real to integer with halves to the even neighbour; throws ERangeError when the
// value is NaN, infinite or outside the 64-bit range.
int64_t RoundHalfEven(double aValue);
// As RoundHalfEven, but the result must fit a signed 32-bit integer.
int32_t Round32(double aValue);
// Truncation toward zero, range-checked like RoundHalfEven.
int64_t Trunc64(double aValue);
