// Value routines of dates and times in the encodings cameras use: fractions
// of hours and degrees, binary and BCD dates, Unix times, elapsed times.
//
// Raw values come from the file and may be shorter than their encoding needs;
// a routine reads only the bytes that are there and shows a shortened text
// (the "??? (...)" forms) rather than inventing the missing ones.
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/e_civil.h"
#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_strings.h"
#include "reader/e_valprocs.h"
#include "reader/e_valprocs_util.h"

using valprocs::ByteAt;

namespace {

// The present raw bytes as "%.2d" numbers joined by "-", in "??? (...)".
std::string UnreadableBytes(std::string_view aRaw, size_t aMax) {
  std::string r = "??? (";
  for (size_t i = 0; i < aRaw.size() && i < aMax; ++i) {
    if (i > 0) r += '-';
    r += Format("%.2d", {static_cast<uint8_t>(aRaw[i])});
  }
  return r + ")";
}

// Binary-coded decimal: the hex digits of the first raw bytes are the digits
// of the date or time, shown in groups; a group whose bytes are missing is left out.
std::string HexDigitGroups(std::string_view aRaw, std::initializer_list<int64_t> aGroups,
                           char aSeparator) {
  const std::string h = BytesToHex(PCopy(aRaw, 1, 10), "", 10);
  std::string r;
  int64_t at = 1;
  for (int64_t length : aGroups) {
    if (at > static_cast<int64_t>(h.size())) break;
    if (at > 1) r += aSeparator;
    r += PCopy(h, at, length);
    at += length;
  }
  return r;
}


}  // namespace

void TranslateTimeHms(tRoutineContext&, const std::string& aValue, const std::string&, int32_t,
                      uint16_t, uint8_t, std::string& aResult) {
  const double h = ParseMixedFraction(GetField(aValue, ValueSeparator, 0));
  const double m = ParseMixedFraction(GetField(aValue, ValueSeparator, 1));
  const double s = ParseMixedFraction(GetField(aValue, ValueSeparator, 2));
  aResult = ReplaceEvery(" ", "0", Format("%2.0f:%2.0f:%2.0f", {h, m, s}));
}

void TranslateGpsDegrees(tRoutineContext&, const std::string& aValue, const std::string&,
                         int32_t, uint16_t, uint8_t, std::string& aResult) {
  const double d = ParseMixedFraction(GetField(aValue, ValueSeparator, 0));
  double m = ParseMixedFraction(GetField(aValue, ValueSeparator, 1));
  double s = ParseMixedFraction(GetField(aValue, ValueSeparator, 2));
  if (s == 0) {
    // Minutes with a fraction and no seconds: the fraction is the seconds.
    s = (m - std::trunc(m)) * 100 * 0.6;
    m = std::trunc(m);
  }
  aResult = Format("%0.0f Degrees %0.0f Minutes %0.0f Seconds", {d, m, s});
}

void TranslateDateCode(tRoutineContext&, const std::string& aValue, const std::string& aRaw,
                       int32_t, uint16_t, uint8_t, std::string& aResult) {
  if (aValue == "MMdd" && aRaw.size() >= 2) {
    aResult = Format("%.2d-%.2d", {ByteAt(aRaw, 1), ByteAt(aRaw, 2)});
  } else if (aValue != "MMdd" && aRaw.size() > 3) {
    aResult = Format("%.4d-%.2d-%.2d",
                     {ByteAt(aRaw, 1) * 256 + ByteAt(aRaw, 2), ByteAt(aRaw, 3), ByteAt(aRaw, 4)});
  } else {
    aResult = Format("??? (%.4d)", {BytesToUInt(PCopy(aRaw, 1, 3), true)});
  }
}

void TranslateTimeCode(tRoutineContext&, const std::string& aValue, const std::string& aRaw,
                       int32_t, uint16_t, uint8_t, std::string& aResult) {
  const size_t n = aRaw.size();
  if (aValue == "hhhhmmss") {
    aResult = n >= 4 ? Format("%.2d:%.2d:%.2d", {ByteAt(aRaw, 1) * 256 + ByteAt(aRaw, 2),
                                                 ByteAt(aRaw, 3), ByteAt(aRaw, 4)})
                     : UnreadableBytes(aRaw, 4);
  } else if (n <= 2) {
    aResult = UnreadableBytes(aRaw, 2);
  } else if (n == 3) {
    aResult = Format("%.2d:%.2d:%.2d", {ByteAt(aRaw, 1), ByteAt(aRaw, 2), ByteAt(aRaw, 3)});
  } else {
    aResult = Format("%.2d:%.2d:%.2d-%.2d",
                     {ByteAt(aRaw, 1), ByteAt(aRaw, 2), ByteAt(aRaw, 3), ByteAt(aRaw, 4)});
  }
}

void TranslateHexDate(tRoutineContext&, const std::string&, const std::string& aRaw, int32_t,
                      uint16_t, uint8_t, std::string& aResult) {
  aResult = HexDigitGroups(aRaw, {4, 2, 2}, '-');
}

void TranslateHexTime(tRoutineContext&, const std::string&, const std::string& aRaw, int32_t,
                      uint16_t, uint8_t, std::string& aResult) {
  aResult = HexDigitGroups(aRaw, {2, 2, 2}, ':');
}

void TranslateDateText18(tRoutineContext&, const std::string&, const std::string& aRaw, int32_t,
                         uint16_t, uint8_t, std::string& aResult) {
  bool complete = aRaw.size() == 18;
  for (int64_t i : {1, 2, 3, 4, 7, 8, 9, 10, 13, 14})
    if (complete && ByteAt(aRaw, i) == 0) complete = false;
  if (!complete) {
    aResult = BytesToText(aRaw, 128);
    return;
  }
  aResult = std::string(ByteAt(aRaw, 1) < '8' ? "20" : "19") + PCopy(aRaw, 1, 2) + "-" + PCopy(aRaw, 3, 2) +
            "-" + PCopy(aRaw, 7, 2) + " " + PCopy(aRaw, 9, 2) + ":" + PCopy(aRaw, 13, 2);
}

void TranslateDateTime(tRoutineContext& aCtx, const std::string&, const std::string& aRaw,
                       int32_t, uint16_t, uint8_t, std::string& aResult) {
  if (aRaw.size() < 7) {
    aResult = aRaw;
    return;
  }
  const int32_t year = BytesToUInt(aRaw.substr(0, 2), valprocs::ExifBigEndian(aCtx));
  aResult = Format("%.4d-%.2d-%.2d %.2d:%.2d:%.2d", {year, ByteAt(aRaw, 3), ByteAt(aRaw, 4),
                                                      ByteAt(aRaw, 5), ByteAt(aRaw, 6),
                                                      ByteAt(aRaw, 7)});
}

void TranslateUnixTime(tRoutineContext&, const std::string&, const std::string& aRaw, int32_t,
                       uint16_t, uint8_t, std::string& aResult) {
  // Bytes that are not there count as zero high bytes of the little-endian count.
  aResult = SecondsSince1970Text(static_cast<int64_t>(BytesToCardinal(PCopy(aRaw, 1, 4), false)));
}

std::string SecondsSince1970Text(int64_t aSeconds) {
  const int64_t days = aSeconds >= 0 ? aSeconds / 86400 : -((86399 - aSeconds) / 86400);
  const int64_t t = aSeconds - days * 86400;
  int64_t year, month, day;
  CivilFromDays(days, year, month, day);
  return Format("%.4d-%.2d-%.2d %.2d:%.2d:%.2d",
                {year, month, day, t / 3600, t / 60 % 60, t % 60});
}

void TranslateElapsedTime(tRoutineContext&, const std::string& aValue, const std::string&,
                          int32_t, uint16_t, uint8_t, std::string& aResult) {
  // A count of hundredths of a second, stored unsigned.
  const int64_t t = static_cast<uint32_t>(StrToInt(aValue));
  const int64_t days = t / 100 / 86400;
  int64_t rest = t - days * 8640000;
  const int64_t hours = rest / 360000;
  rest -= hours * 360000;
  const int64_t minutes = rest / 6000;
  rest -= minutes * 6000;
  aResult = Format("%d days %.2d:%.2d:%.2d %.2d", {days, hours, minutes, rest / 100, rest % 100});
}
