/*
 * Turns raw Pentax makernote values into display text: a comma-separated lens ID becomes a key for
 * the lens list, and a digit string becomes a date. Both routines write their text to aResult and
 * ignore the context.
 */
#include "makers/mPentaxConst.h"

#include <array>
#include <string>

#include "core/e_errors.h"
#include "core/e_strings.h"
#include "core/e_trans.h"

namespace {

// The first field's low four bits: the lens series a lens of a later series
// also answers to.
std::string SeriesKey(const std::string& aFirst, const std::string& aLast) {
  // Masking drops the upper bits: first "19" and last "5" give 19 & 15 = 3, so the key is "3-5". A
  // first field that is no integer throws.
  int32_t series = 0;
  if (!TryStrToInt(aFirst, series)) throw EConvertError("'" + aFirst + "' is not a valid integer value");
  return IntToStr(series & 0xF) + "-" + aLast;
}

}  // namespace

void TranslatePentaxLensType(tRoutineContext&, const std::string& aValue, const std::string&,
                             int32_t, uint16_t, uint8_t, std::string& aResult) {
  aResult.clear();
  std::array<std::string, 4> f;
  size_t n = 0;
  for (char c : aValue) {
    if (c == ' ') continue;
    if (c == ',') {
      // n indexes the current field, so a fourth comma makes it 4 and throws instead of writing
      // past the array.
      if (++n >= f.size()) throw ERangeError();
      continue;
    }
    f[n] += c;
  }
  const std::string &a = f[0], &b = f[1], &c = f[2], &d = f[3];
  std::string key;
  // Zero or absent trailing fields shorten the key: "3, 44, 0, 0" looks up "3-44". A second field
  // of 0 or 48 with only the fourth set uses the series key, and anything else joins all four.
  if ((c == "0" && (d == "0" || d.empty())) || (c.empty() && d.empty()))
    key = a + "-" + b;
  else if ((b == "0" || b == "48") && c == "0" && d != "0")
    key = SeriesKey(a, d);
  else
    key = a + "-" + b + "-" + c + "-" + d;
  aResult = TranslateValue("Pentax-Lenstype", kPentaxLensList, key);
  if (aResult.find(" ???") != std::string::npos)
    aResult = TranslateValue("Pentax-Lenstype", kPentaxLensList, SeriesKey(a, d));
}

void TranslatePentaxManufactureDate(tRoutineContext&, const std::string& aValue,
                                    const std::string&, int32_t, uint16_t, uint8_t,
                                    std::string& aResult) {
  if (aValue == "0") {
    aResult = "n/a";
    return;
  }
  aResult = aValue;
  // Five digits lack the year's leading zero, so "71203" and "071203" both become "20071203".
  if (aResult.size() == 5) aResult.insert(0, "200");
  else if (aResult.size() == 6) aResult.insert(0, "20");
  // The right-hand colon goes in first, because inserting at 5 first would shift the place meant
  // by 7.
  PInsert(":", aResult, 7);
  PInsert(":", aResult, 5);
}
