// Value routines of exposure, aperture and camera settings: APEX apertures,
// exposure times, flash bits, EV steps, stop codes, fixed-point numbers and
// autofocus-point bit sets.
#include <cmath>
#include <string>
#include <string_view>

#include "core/e_calc.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_valprocs.h"
#include "reader/e_valprocs_util.h"

using valprocs::kErronousValue;
using valprocs::TryRound;

namespace {

// The 45 autofocus points of the EOS-1D class (rows A to E) and the automatic
// selection; bit i of the in-focus set stands for entry i.
struct tAfPoint {
  uint8_t Code;
  const char* Name;
};
constexpr tAfPoint AfPoint1DNames[57] = {
    {0x00, ""},    {0x00, ""},    {0x04, "A1"},  {0x06, "A2"},  {0x08, "A3"},  {0x0A, "A4"},
    {0x0C, "A5"},  {0x0E, "A6"},  {0x10, "A7"},  {0x00, ""},    {0x00, ""},    {0x21, "B1"},
    {0x23, "B2"},  {0x25, "B3"},  {0x27, "B4"},  {0x29, "B5"},  {0x2B, "B6"},  {0x2D, "B7"},
    {0x2F, "B8"},  {0x31, "B9"},  {0x33, "B10"}, {0x40, "C1"},  {0x42, "C2"},  {0x44, "C3"},
    {0x46, "C4"},  {0x48, "C5"},  {0x4A, "C6"},  {0x4C, "C7"},  {0x4E, "C8"},  {0x50, "C9"},
    {0x52, "C10"}, {0x54, "C11"}, {0x61, "D1"},  {0x63, "D2"},  {0x65, "D3"},  {0x67, "D4"},
    {0x69, "D5"},  {0x6B, "D6"},  {0x6D, "D7"},  {0x6F, "D8"},  {0x71, "D9"},  {0x73, "D10"},
    {0x00, ""},    {0x00, ""},    {0x84, "E1"},  {0x86, "E2"},  {0x88, "E3"},  {0x8A, "E4"},
    {0x8C, "E5"},  {0x8E, "E6"},  {0x90, "E7"},  {0x00, ""},    {0x00, ""},    {0x00, ""},
    {0x00, ""},    {0x00, ""},    {0xFF, "Auto"},
};

// Canon models by the layout of their file-number value.
constexpr std::string_view kFileNumberModelsA[] = {
    "Canon EOS 30D", "Canon EOS 400D DIGITAL", "Canon EOS DIGITAL REBEL XTi",
    "Canon EOS K236", "Canon EOS Kiss Digital X", "EOS Kiss Digital X"};
constexpr std::string_view kFileNumberModelsB[] = {
    "Canon EOS 20D", "Canon EOS 350D DIGITAL", "Canon EOS DIGITAL REBEL XT",
    "Canon EOS Kiss Digital N"};
constexpr std::string_view kFileNumberModelsC[] = {
    "Canon EOS-1D",          "Canon EOS-1D Mark II", "Canon EOS-1D Mark II N",
    "Canon EOS-1D Mark III", "Canon EOS-1DS",        "Canon EOS-1Ds Mark II",
    "Canon EOS 5D",          "Canon EOS-K232"};

template <size_t N>
bool ModelIn(std::string_view aModel, const std::string_view (&aModels)[N]) {
  for (std::string_view m : aModels)
    if (m == aModel) return true;
  return false;
}

// Rounds a whole number to the nearest of its multiples of 10 (by its last digit).
int64_t NominalTens(int64_t aValue) {
  const int64_t d = aValue % 10;
  if (d >= 1 && d <= 4) return aValue - d;
  if (d >= 6) return aValue - d + 10;
  return aValue;
}

// A stop value c as "5.6" or, below 1, as its reciprocal "1/8.2"; one decimal
// up to aLimit, none above.
std::string StopFrame(double c, int32_t aLimit) {
  int64_t n, m;
  if (!TryRound(c, n)) return std::string(kErronousValue);
  if (n <= 0) {
    if (c == 0 || !TryRound(1 / c, m)) return std::string(kErronousValue);
    const char* format = m <= 1 ? "1/%2.2f" : (m <= aLimit ? "1/%2.1f" : "1/%2.0f");
    return Format(format, {1 / c});
  }
  const char* format = n == 1 ? "%2.2f" : (n <= aLimit ? "%2.1f" : "%2.0f");
  return Format(format, {c});
}

// The value of a stop-code row as an integer, or "" with the error line when it
// is implausible (above 300); 65535 stands for a value that is no number.
bool StopCodeValue(const std::string& aValue, int32_t& aCode, std::string& aResult) {
  aCode = StrToIntDef(aValue, 65535);
  if (aCode <= 300) return true;
  aResult = std::string(kErronousValue);
  AddImageError("# Erronous value: Value>300 [" + aValue + "]");
  return false;
}

// A fixed-point value "i" or "i unit" as i / aScale and the unit; the more
// digits i has, the fewer decimals (three up to 10, two up to aTwoDecimals, one
// up to aOneDecimal). The number part must be an integer (EConvertError otherwise).
std::string ScaledWithUnit(const std::string& aValue, int32_t aScale, int32_t aTwoDecimals,
                           int32_t aOneDecimal) {
  const int64_t blank = PPos(" ", aValue);
  const int32_t i = StrToInt(blank > 0 ? PCopy(aValue, 1, blank - 1) : aValue);
  const std::string unit = blank > 0 ? PCopyFrom(aValue, blank) : std::string();
  const char* format = "%0.0f";
  if (i >= 0 && i <= 10) format = "%0.3f";
  else if (i >= 11 && i <= aTwoDecimals) format = "%0.2f";
  else if (i > aTwoDecimals && i <= aOneDecimal) format = "%0.1f";
  return Format(format, {static_cast<double>(i) / aScale}) + unit;
}

// The components of a bit-set value: "Unknown" unless the raw value has 1 to 8
// bytes; each component is shown with the bits of the entry's type, at least 16
// for a component of 256 or more.
template <typename TEmit>
bool ForEachBitComponent(const std::string& aValue, const std::string& aRaw, uint8_t aTypeCode,
                         TEmit aEmit) {
  if (aRaw.empty() || aRaw.size() >= 9) return false;
  const int32_t typeBits = 8 * TypeSizes[ClampFieldType(aTypeCode)];
  const int32_t fields = CountFields(aValue, CommaSeparator);
  for (int32_t i = 0; i < fields; ++i) {
    const int32_t v = StrToInt(GetField(aValue, CommaSeparator, i));
    aEmit(v, (v >= 256 && typeBits < 16) ? 16 : typeBits);
  }
  return true;
}

}  // namespace

void TranslateApexAperture(tRoutineContext&, const std::string& aValue, const std::string&,
                           int32_t, uint16_t, uint8_t, std::string& aResult) {
  bool valid = false;
  const double x = CalcExpression(aValue, valid);
  if (valid && (x == 1024 || x == 2047.96875)) {
    aResult = "n/a";
  } else if (!valid || x > 31) {
    aResult = std::string(kErronousValue);
    AddImageError("# Erronous value: Value>31 [" + aValue + "]");
  } else {
    aResult = Format("%2.1f", {std::pow(std::sqrt(2.0), x)});
  }
}

// EXIF writes a subject distance of all ones, 0xFFFFFFFF metres, for focus at
// infinity; every other distance keeps the row's metre format.
void TranslateSubjectDistance(tRoutineContext&, const std::string& aValue, const std::string& aRaw,
                              int32_t, uint16_t, uint8_t, std::string& aResult) {
  const bool infinity = aRaw.size() >= 4 && aRaw.compare(0, 4, "\xFF\xFF\xFF\xFF") == 0;
  aResult = infinity ? "Infinity" : aValue;
}

std::string TranslateExpoTimeChecked(std::string_view aValue, double x) {
  if (x > 65535) {
    AddImageError("Error: Expotime > 65535");
    return "Error: Expotime > 65535";
  }
  if (!(x >= 1e-10)) {
    AddImageError("# Erronous value: Value<1e-10 [" + std::string(aValue) + "]");
    return "# Erronous data";
  }
  if (x > 2) {
    double shown;
    if (x > 10 && x < 65535) shown = static_cast<double>(NominalTens(RoundHalfEven(x)));
    else shown = static_cast<double>(RoundHalfEven(10 * x)) / 10;
    if (shown == std::floor(shown)) return Format("%.0f sec", {shown});
    return Format("%.1f sec [%f]", {shown, x});
  }
  if (x > 0.24) return Format("%.2f sec [%f]", {static_cast<double>(RoundHalfEven(20 * x)) / 20, x});
  // 1e-10 <= x <= 0.24: the denominator goes to the nominal steps of 5, 10 or 25.
  int64_t r = RoundHalfEven(1 / x);
  if (r > 10 && r < 750) {
    const int64_t d = r % 10;
    if (d == 4 || d == 6) r = r - d + 5;
    else if (d <= 3 || d >= 7) r = NominalTens(r);
  } else if (r > 750 && r < 65535) {
    const int64_t d = r % 25;
    if (d >= 1 && d <= 12) r -= d;
    else if (d >= 13) r = r - d + 25;
  }
  return Format("1/%.0f sec [1/%f]", {static_cast<double>(r), 1 / x});
}

void TranslateExpoTimeFraction(tRoutineContext&, const std::string& aValue, const std::string&,
                               int32_t, uint16_t, uint8_t, std::string& aResult) {
  aResult = TranslateExpoTimeChecked(aValue, ParseMixedFraction(aValue));
}

void TranslateFlash(tRoutineContext&, const std::string& aValue, const std::string&, int32_t,
                    uint16_t, uint8_t, std::string& aResult) {
  if (PPos(",", aValue) > 0) {
    aResult = "Unknown (" + aValue + ")";
    return;
  }
  const uint32_t v = static_cast<uint32_t>(StrToInt(aValue));
  static constexpr const char* kReturn[4] = {"", ", UNKNOWN", ", No Strobe Return", ", Strobe Return"};
  static constexpr const char* kMode[4] = {"", ", Forced", ", Surpressed", ", Auto"};
  std::string r = (v & 1) ? "Fired" : "Off";
  r += kReturn[(v >> 1) & 3];
  r += kMode[(v >> 3) & 3];
  if (v & 0x20) r += ", No Flash Function";
  if (v & 0x40) r += ", Red-eye Reduction";
  aResult = r;
}

void TranslateEvSteps(tRoutineContext&, const std::string& aValue, const std::string&, int32_t,
                      uint16_t, uint8_t, std::string& aResult) {
  int32_t v = StrToInt16(aValue);
  std::string r = v < 0 ? "-" : "+";
  if (v < 0) v = -v;
  if (v < 4) r += "0";
  else if (v + 4 >= 32) r += IntToStr((v + 4) / 32);
  const int32_t f = v % 32;
  if (f <= 1) r += " EV";
  else if (f == 8) r += " 1/4 EV";
  else if (f >= 10 && f <= 13) r += " 1/3 EV";
  else if (f >= 15 && f <= 17) r += " 1/2 EV";
  else if (f >= 19 && f <= 21) r += " 2/3 EV";
  else if (f == 24) r += " 3/4 EV";
  else r += Format(" ??? EV (%d/32)", {f});
  aResult = r;
}

void TranslateIsoCode(tRoutineContext&, const std::string& aValue, const std::string&, int32_t,
                      uint16_t, uint8_t, std::string& aResult) {
  int32_t v;
  if (!StopCodeValue(aValue, v, aResult)) return;
  aResult = Format("%2.0f", {100 * std::pow(2.0, v / 8.0 - 9)});
}

void TranslateStopCodeA(tRoutineContext&, const std::string& aValue, const std::string&, int32_t,
                        uint16_t, uint8_t, std::string& aResult) {
  int32_t v;
  if (!StopCodeValue(aValue, v, aResult)) return;
  aResult = StopFrame(std::pow(2.0, (v - 8.0) / 16), 50);
}

void TranslateStopCodeB(tRoutineContext&, const std::string& aValue, const std::string&, int32_t,
                        uint16_t, uint8_t, std::string& aResult) {
  int32_t v;
  if (!StopCodeValue(aValue, v, aResult)) return;
  aResult = StopFrame(125 * std::pow(2.0, -static_cast<double>(v) / 8), 50);
}

void TranslateStopCodeC(tRoutineContext&, const std::string& aValue, const std::string&, int32_t,
                        uint16_t, uint8_t, std::string& aResult) {
  int32_t v;
  if (!StopCodeValue(aValue, v, aResult)) return;
  aResult = StopFrame(std::pow(2.0, 4 * (1 - (v - 24.0) / 32)), 9);
}

void TranslateFixed8(tRoutineContext&, const std::string& aValue, const std::string&, int32_t,
                     uint16_t, uint8_t, std::string& aResult) {
  aResult = ScaledWithUnit(aValue, 256, 255, 2550);
}

void TranslateThousandths(tRoutineContext&, const std::string& aValue, const std::string&,
                          int32_t, uint16_t, uint8_t, std::string& aResult) {
  aResult = ScaledWithUnit(aValue, 1000, 999, 9999);
}

void TranslateBitFlags(tRoutineContext&, const std::string&, const std::string& aRaw, int32_t,
                       uint16_t, uint8_t, std::string& aResult) {
  if (aRaw.size() != 8) {
    aResult = "Unknown";
    return;
  }
  // Bytes 2 to 8, each least significant bit first.
  std::string list;
  bool any = false;
  for (int32_t bit = 0; bit < 56; ++bit) {
    const uint32_t b = static_cast<uint8_t>(aRaw[static_cast<size_t>(1 + bit / 8)]);
    if (((b >> (bit % 8)) & 1) == 0) continue;
    if (any) list += ',';
    list += AfPoint1DNames[bit].Name;
    any = true;
  }
  const uint8_t selected = static_cast<uint8_t>(aRaw[0]);
  std::string name;
  bool found = false;
  for (const tAfPoint& p : AfPoint1DNames) {
    if (p.Code == selected) {
      name = p.Name;
      found = true;
      break;
    }
  }
  if (!found) name = "Unknown (0x" + BytesToHex(aRaw.substr(0, 1), "", 1) + ")";
  aResult = name + " (" + list + ")";
}

void TranslateBitString(tRoutineContext&, const std::string& aValue, const std::string& aRaw,
                        int32_t, uint16_t, uint8_t aTypeCode, std::string& aResult) {
  std::string joined;
  const bool known = ForEachBitComponent(aValue, aRaw, aTypeCode, [&](int32_t v, int32_t w) {
    const std::string digits = BinDigits(v, w);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
      if (i > 0 && i % 4 == 0) grouped += '-';
      grouped += digits[i];
    }
    joined = joined.empty() ? grouped : grouped + "-" + joined;
  });
  aResult = known ? "0b" + joined : "Unknown";
}

void TranslateBitList(tRoutineContext&, const std::string& aValue, const std::string& aRaw,
                      int32_t, uint16_t, uint8_t aTypeCode, std::string& aResult) {
  std::string items;
  const bool known = ForEachBitComponent(aValue, aRaw, aTypeCode, [&](int32_t v, int32_t w) {
    const uint32_t bits = static_cast<uint32_t>(v);
    for (int32_t i = 0; i < w; ++i) items += ((bits >> (i % 32)) & 1) ? ", 1" : ", 0";
  });
  aResult = known ? PCopyFrom(items, 3) : "Unknown";
}

void TranslateLensFocalRange(tRoutineContext& aCtx, const std::string& aValue, const std::string&,
                             int32_t, uint16_t, uint8_t, std::string& aResult) {
  // The focal lengths come in focal units per mm from the camera-settings
  // record. Their stored numbers are read: the text they show is already
  // translated to millimetres.
  const int32_t units = StrToIntDef(aValue, 1);
  if (units == 0) {
    aResult = "n/a";
    return;
  }
  const auto stored = [&aCtx](std::string_view aName) {
    const tTagEntry* e = aCtx.Info != nullptr ? aCtx.Info->FindEntryByName(aName) : nullptr;
    return e != nullptr ? StrToFloatDef(e->Value(), 0) : 0.0;
  };
  const double shortFocal = stored("ShortFocal"), longFocal = stored("LongFocal");
  aResult = Format("%2.1f-%2.1f mm lens", {shortFocal / units, longFocal / units});
}

void TranslateFileNumber(tRoutineContext& aCtx, const std::string& aValue, const std::string&,
                         int32_t, uint16_t, uint8_t, std::string& aResult) {
  const std::string_view model = aCtx.Info != nullptr ? std::string_view(aCtx.Info->sModel) : "";
  const bool a = ModelIn(model, kFileNumberModelsA), b = ModelIn(model, kFileNumberModelsB);
  const bool c = ModelIn(model, kFileNumberModelsC);
  if (!a && !b && !c) {
    aResult = aValue;
    return;
  }
  const uint32_t v = static_cast<uint32_t>(StrToInt(aValue));
  if (a) {
    uint32_t directory = (v >> 10) & 0x3FF;
    while (directory < 100) directory += 64;
    const uint32_t file = ((v & 0x3FF) << 4) + ((v >> 20) & 0xF);
    aResult = Format("%.3d-%.4d", {directory, file});
  } else if (b) {
    const uint32_t directory = (v >> 6) & 0x3FF;
    const uint32_t file = ((v & 0x3F) << 8) + ((v >> 16) & 0xFF);
    aResult = Format("%.3d-%.4d", {directory, file});
  } else {
    // The count's 16-bit halves are stored high half first whatever the byte order.
    const uint32_t hi = v >> 16, lo = v & 0xFFFF;
    const uint32_t count = valprocs::ExifBigEndian(aCtx) ? v : (lo << 16) | hi;
    aResult = Format("%.4d", {count});
  }
}

void TranslateBinaryData(tRoutineContext& aCtx, const std::string& aValue, const std::string&,
                         int32_t, uint16_t aTag, uint8_t, std::string& aResult) {
  aResult.clear();
  tImageInfo* info = aCtx.Info;
  if (info == nullptr || (aTag != 0x88 && aTag != 0x89)) return;
  const int32_t v = StrToIntDef(aValue, 0);
  info->MakernoteThumbStart = 8;
  if (aTag == 0x88) {
    info->MakernoteThumbOffset = v;
  } else {
    info->MakernoteThumbLength = v;
    aResult = Format("Binary data %d bytes", {v});
  }
  const int64_t offset = info->MakernoteThumbOffset, length = info->MakernoteThumbLength;
  if (length <= 0) return;
  // The preview lies in the EXIF segment, in the makernote, or (when the segment
  // does not hold it) further on in the file.
  const std::string& segment = info->pSection != nullptr ? info->pSection->sData
                               : aCtx.ImgData != nullptr ? aCtx.ImgData->sSectionData
                                                         : info->sSectionData;
  const int64_t inSegment = info->TiffOffset + offset;
  std::string thumb;
  if (static_cast<int64_t>(segment.size()) < inSegment + length) {
    if (aCtx.ImgData != nullptr)
      thumb = aCtx.ImgData->ReadFileRange(aCtx.ImgData->sFileName, offset + 4, length + 4);
  } else if (static_cast<int64_t>(info->sMakernote.size()) < offset + length) {
    info->MakernoteThumbStart = 0;
    thumb = PCopy(segment, inSegment + 1, length);
  } else {
    thumb = info->sMakernote;
  }
  // A stream that lost its first byte starts D8 FF DB: restore the FF before it.
  const size_t lost = thumb.find("\xD8\xFF\xDB", 1);
  if (lost != std::string::npos) thumb[lost - 1] = '\xFF';
  info->sMakernoteThumb = std::move(thumb);
}
