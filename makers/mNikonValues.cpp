// Value routines of the Nikon tables.
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_strings.h"
#include "makers/mNikon.h"
#include "reader/e_imageinfo.h"
#include "reader/e_valprocs.h"

namespace {

// The value's fields ("a, b, c") as integers; a missing field raises EConvertError.
int32_t Clamp32(int64_t aValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(aValue, INT32_MIN, INT32_MAX));
}

int32_t IntField(const std::string& aValue, int32_t aIndex) {
  return StrToInt(GetField(aValue, ",", aIndex));
}

}  // namespace

void TranslateNikonFractionToEv(tRoutineContext&, const std::string& aValue, const std::string&,
                                int32_t, uint16_t, uint8_t, std::string& aResult) {
  if (aValue.empty()) return void(aResult = "???");
  if (aValue == "0, 0, 0, 0") return void(aResult = "n/a");
  const int32_t a = IntField(aValue, 0), b = IntField(aValue, 1), c = IntField(aValue, 2);
  // A zero divisor comes from the file, not from a fault of ours.
  if (c == 0) return void(aResult = "n/a");
  aResult = Format("%.2f EV", {static_cast<double>(b) / c * a});
}

void TranslateNikonColorMode(tRoutineContext&, const std::string& aValue, const std::string&,
                             int32_t, uint16_t, uint8_t, std::string& aResult) {
  const std::string mode = PCopy(aValue, 1, 5);
  if (mode == "MODE1") aResult = "Mode 1 (sRGB)";
  else if (mode == "MODE2") aResult = "Mode 2 (Adobe RGB)";
  else if (mode == "MODE3") aResult = "Mode 3 (sRGB): higher saturation";
  else aResult = mode;
}

void TranslateNikonVersion(tRoutineContext&, const std::string& aValue, const std::string&,
                           int32_t, uint16_t, uint8_t, std::string& aResult) {
  // Versions are stored as digit values or as digit characters; both read "0210".
  aResult = aValue;
  for (char& c : aResult)
    if (static_cast<uint8_t>(c) < 48) c = static_cast<char>(static_cast<uint8_t>(c) + 48);
}

void TranslateNikonLensInfo(tRoutineContext&, const std::string& aValue, const std::string&,
                            int32_t, uint16_t, uint8_t, std::string& aResult) {
  double f[4];
  for (int32_t i = 0; i < 4; ++i) f[i] = ParseMixedFraction(GetField(aValue, ",", i));
  aResult = Format("%0.1f-%0.1f(mm)  F%0.1f-F%0.1f", {f[0], f[1], f[2], f[3]});
}

void TranslateNikonPictureControlLevel(tRoutineContext&, const std::string& aValue,
                                       const std::string&, int32_t, uint16_t, uint8_t,
                                       std::string& aResult) {
  if (aValue.empty()) aResult = "???";
  else if (aValue == "255") aResult = "n/a";
  else if (aValue == "128") aResult = "Normal/None";
  else if (aValue == "0") aResult = "Auto";
  else aResult = Format("%d", {IntField(aValue, 0) - 128});
}

void TranslateNikonPreviewImage(tRoutineContext& aCtx, const std::string& aValue,
                                const std::string&, int32_t, uint16_t aTag, uint8_t,
                                std::string& aResult) {
  aResult.clear();
  if (aCtx.Info == nullptr) return;
  tImageInfo& info = *aCtx.Info;
  const int64_t v = StrToIntDef(aValue, 0);
  if (aTag == 0x0201) {
    // A 1-based position in the makernote: offsets count from its inner TIFF header.
    info.MakernoteThumbStart = Clamp32(v + info.MakernoteHeaderLength - 7);
  } else if (aTag == 0x0202) {
    info.MakernoteThumbLength = Clamp32(v);
    aResult = Format("Binary data %d bytes", {info.MakernoteThumbLength});
  }
  const int64_t start = info.MakernoteThumbStart, length = info.MakernoteThumbLength;
  if (start <= 0 || length <= 0) return;
  // A preview that the makernote does not hold whole is not taken.
  if (start - 1 + length > static_cast<int64_t>(info.sMakernote.size())) return;
  info.sMakernoteThumb = PCopy(info.sMakernote, start, length + 100);
  info.MakernoteThumbOffset = Clamp32(int64_t{info.MakernoteOffset} + start - 1);
  info.MakernoteThumbStart = 0;  // the copy begins with the preview
}

void TranslateNikonIsoCode(tRoutineContext&, const std::string& aValue, const std::string&,
                           int32_t, uint16_t, uint8_t, std::string& aResult) {
  const double v = StrToInt(aValue);
  aResult = Format("%.0f", {100.0 * std::pow(2.0, v / 12.0 - 5.0)});
}

void TranslateNikonCaptureOffset(tRoutineContext&, const std::string& aValue, const std::string&,
                                 int32_t, uint16_t, uint8_t, std::string& aResult) {
  if (aValue.empty()) return void(aResult = "???");
  if (aValue == "0, 0, 0") return void(aResult = "n/a");
  const int32_t kind = IntField(aValue, 0);
  const std::string offset = GetField(aValue, ",", 1), length = GetField(aValue, ",", 2);
  static constexpr const char* kNames[] = {"IFD0_Offset: ", "PreviewIFD_Offset: ",
                                           "SubIFD_Offset: "};
  if (kind >= 1 && kind <= 3) aResult = kNames[kind - 1] + offset + " (" + length + ")";
  else aResult = IntToStr(kind) + "=??? " + " (" + length + ")";
}

void TranslateNikonLensData(tRoutineContext&, const std::string& aValue, const std::string&,
                            int32_t, uint16_t, uint8_t, std::string& aResult) {
  std::string value = aValue;
  if (value.size() == 7) PInsert("-", value, 4);
  // From version 0201 on the camera enciphers what follows the version: it
  // holds no lens identifier to look up and no text, so its bytes show as hex.
  if (value.size() > 4 && StartsWith(value, "0") && value.compare(0, 4, "0201") >= 0 &&
      std::all_of(value.begin(), value.begin() + 4, [](char c) { return c >= '0' && c <= '9'; }))
    return void(aResult = PCopy(value, 1, 4) + " " + BytesToHex(PCopyFrom(value, 5), "", 255));
  int64_t pos = 0;  // 1-based position of the lens identifier
  if (StartsWith(value, "0100")) pos = 7;
  else if (StartsWith(value, "0101")) pos = 12;
  else return void(aResult = BytesToText(value, 255));
  if (static_cast<int64_t>(value.size()) < pos + 7) return void(aResult = value);
  const std::string id = BytesToHex(PCopy(value, pos, 7), "", 7);
  // A lens missing from the table shows its version and identifier digits.
  if (const tNikonLens* lens = FindNikonLens(id))
    aResult = Format("%-8s %s", {lens->Maker, lens->Name});
  else
    aResult = PCopy(value, 1, 4) + " " + id;
}
