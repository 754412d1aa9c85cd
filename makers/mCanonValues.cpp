#include "makers/mCanonValues.h"

#include <charconv>
#include <cmath>

#include "core/e_format.h"
#include "core/e_image_state.h"
#include "reader/e_imageinfo.h"
#include "reader/e_valprocs.h"

namespace {
// The value as a whole number, 0 when it is none (serial numbers are shown
// whatever the camera stored).
int64_t LenientInteger(const std::string &aText) {
  int64_t v = 0;
  const char *first = aText.data();
  const char *last = first + aText.size();
  while (first != last && *first == ' ')
    ++first;
  const auto [end, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || end != last)
    return 0;
  return v;
}
} // namespace

void TranslateCanonImageNumber(tRoutineContext &, const std::string &aValue,
                               const std::string &, int32_t, uint16_t, uint8_t,
                               std::string &aResult) {
  aResult = aValue;
  if (aValue.size() == 7)
    aResult.insert(3, "-");
}

void TranslateCanonSerialNumberD30(tRoutineContext &, const std::string &aValue,
                                   const std::string &, int32_t, uint16_t,
                                   uint8_t, std::string &aResult) {
  const uint32_t v = static_cast<uint32_t>(LenientInteger(aValue));
  aResult = Format("%4x-%.5d", {int64_t{v >> 16}, int64_t{v & 0xFFFF}});
}

void TranslateCanonSerialNumber1D(tRoutineContext &, const std::string &aValue,
                                  const std::string &, int32_t, uint16_t,
                                  uint8_t, std::string &aResult) {
  aResult = Format("%.6d", {LenientInteger(aValue)});
}

void TranslateCanonSerialNumber(tRoutineContext &, const std::string &aValue,
                                const std::string &, int32_t, uint16_t, uint8_t,
                                std::string &aResult) {
  // A serial stored with its top bit set is still a positive serial.
  const uint32_t v = static_cast<uint32_t>(LenientInteger(aValue));
  aResult = Format("%.10d", {int64_t{v}});
}

void TranslateCanonSelfTimer(tRoutineContext &, const std::string &aValue,
                             const std::string &, int32_t, uint16_t, uint8_t,
                             std::string &aResult) {
  const int32_t v = StrToInt(aValue);
  if (v == 0) {
    aResult = "Off";
    return;
  }
  aResult = Format("%.0f sec", {static_cast<double>(v & 0xFFF) / 10});
  if ((v >> 12) > 0)
    aResult += Format(", custom %d", {int64_t{v >> 12}});
}

void TranslateCanonFocalLength(tRoutineContext &aCtx, const std::string &aValue,
                               const std::string &, int32_t, uint16_t, uint8_t,
                               std::string &aResult) {
  // The makernote's records count in the camera-settings record's focal
  // units; the camera-image-file heap's focal-length record, read with the
  // same table, holds millimetres.
  const bool makernote = aCtx.Info != nullptr && aCtx.Section == aCtx.Info;
  const int32_t units = makernote ? ImageState().CanonFocalUnits : 1;
  const int32_t v = StrToInt(aValue);
  // Without units the number is not known to be millimetres: it stays as stored.
  if (units <= 0) {
    aResult = aValue;
    return;
  }
  aResult = Format("%0.1f mm", {static_cast<double>(v) / units});
}

void TranslateCanonFocalPlaneSize(tRoutineContext &aCtx, const std::string &aValue,
                                  const std::string &aRaw, int32_t aPos, uint16_t aTag,
                                  uint8_t aTypeCode, std::string &aResult) {
  // Only the makernote's record has been judged; the camera-image-file heap's
  // record, read with the same table, is shown as it stands.
  const bool makernote = aCtx.Info != nullptr && aCtx.Section == aCtx.Info;
  if (makernote && !ImageState().CanonFocalPlaneFits) {
    aResult = "n/a";
    return;
  }
  TranslateQuotientRule(aCtx, aValue, aRaw, aPos, aTag, aTypeCode, aResult);
}

namespace {
// A Canon aperture code in 1/32 stops (APEX Av times 32) as an f-number. The
// fraction 0x0C and 0x14 are the camera's third stops, not 12/32 and 20/32:
// 172 (5 stops and 0x0C) is f/6.3, where the plain quotient gives 6.4.
double CanonApertureFromCode(int32_t aCode) {
  const double sign = aCode < 0 ? -1 : 1;
  const int64_t magnitude = aCode < 0 ? -int64_t{aCode} : int64_t{aCode};
  const int64_t fraction = magnitude & 0x1F;
  double stops32 = static_cast<double>(magnitude - fraction);
  if (fraction == 0x0C) stops32 += 32.0 / 3;
  else if (fraction == 0x14) stops32 += 64.0 / 3;
  else stops32 += static_cast<double>(fraction);
  return std::pow(2.0, sign * stops32 / 32 / 2);
}

// The code of a value text, or false for the codes that stand for no
// aperture (-1 and 32767 in the signed records, 65535 in the unsigned ones).
bool CanonApertureCode(const std::string &aValue, int32_t &aCode) {
  if (!TryValueTextToInt(aValue, aCode)) return false;
  return aCode != -1 && aCode != 32767 && aCode != 65535;
}
} // namespace

void TranslateCanonAperture(tRoutineContext &, const std::string &aValue,
                            const std::string &, int32_t, uint16_t, uint8_t,
                            std::string &aResult) {
  int32_t code = 0;
  aResult = CanonApertureCode(aValue, code)
                ? Format("%2.1f", {CanonApertureFromCode(code)})
                : std::string("n/a");
}

void TranslateCanonFNumber(tRoutineContext &, const std::string &aValue,
                           const std::string &, int32_t, uint16_t, uint8_t,
                           std::string &aResult) {
  int32_t code = 0;
  aResult = CanonApertureCode(aValue, code)
                ? Format("F%0.1f", {CanonApertureFromCode(code)})
                : std::string("n/a");
}
