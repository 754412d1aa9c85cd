#include "makers/mCanonValues.h"

#include <charconv>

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
