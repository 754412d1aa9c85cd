/*
 * Turns raw Olympus makernote values into readable text and picks out the embedded preview and
 * thumbnail. Most routines split a comma-separated value into fields, look each one up in a
 * "key:text|" list or run it through a formula, and join the parts in aResult. The thumbnail and
 * preview routines also write to the shared tImageInfo. The preview one is called once per tag and
 * keeps the start flag, offset and length there between calls, until it can cut the bytes out. Two
 * further routines pass a nested record on to the general decoders.
 */
#include "makers/mOlympus_f.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_strings.h"
#include "core/e_trans.h"
#include "makernotes/m_common.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_valprocs.h"

namespace {

// The comma-separated fields of a value, each trimmed.
std::vector<std::string> SplitFields(std::string_view aValue) {
  // The result holds at least one field: an empty value gives one empty string, so callers may
  // read index 0 unchecked. Empty fields keep their place, so "1,,2" gives "1", "" and "2", and a
  // trailing comma adds an empty last field.
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    const size_t comma = aValue.find(',', from);
    out.push_back(Trim(aValue.substr(from, comma == std::string_view::npos ? aValue.size() - from
                                                                             : comma - from)));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return out;
}

// Place of a shot in a sequence: "No sequence number", "1st in a sequnce", ...
std::string SequenceText(std::string_view aField) {
  // The number is compared after conversion, and 768 shares the text of 3. Other values, negative
  // ones included, take the default: 5 gives "5th in sequence".
  const int32_t n = StrToInt(aField);
  switch (n) {
    case 0: return "No sequence number";
    case 1: return "1st in a sequnce";
    case 2: return "2nd in a sequence";
    case 3:
    case 768: return "3rd in a sequence";
    default: return IntToStr(n) + "th in sequence";
  }
}

// Callers add up offsets in 64 bits and narrow them here, so a sum outside the int32_t range
// raises EIntOverflow instead of wrapping to a plausible but false position. As the throw comes
// before the caller's assignment, the target field keeps its old value.
int32_t CheckedOffset(int64_t aValue) {
  if (aValue < std::numeric_limits<int32_t>::min() || aValue > std::numeric_limits<int32_t>::max())
    throw EIntOverflow();
  return static_cast<int32_t>(aValue);
}

// Models whose camera-settings preview offset counts from the makernote's start.
constexpr std::string_view kMakernoteBasedPreviewModels[] = {
    "E-3",  "E-30",        "E-410",       "E-420",           "E-450",
    "E-510", "E-520",      "E-620",       "E-P1",            "u1010,S1010",
    "u1020,S1020", "u1030SW,S1030SW", "u550WP,S550WP"};

// Both make and model must match in full after trimming, case included. An entry such as
// "u1010,S1010" is one model string with a comma in it, not two alternatives.
bool PreviewOffsetFromMakernote(const tImageInfo& aInfo) {
  if (Trim(aInfo.sMake) != "OLYMPUS IMAGING CORP.") return false;
  const std::string model = Trim(aInfo.sModel);
  return std::find(std::begin(kMakernoteBasedPreviewModels), std::end(kMakernoteBasedPreviewModels),
                   model) != std::end(kMakernoteBasedPreviewModels);
}

// Keys are four decimal numbers parted by single spaces, exactly as TranslateOlympusLensInfo
// builds them. They are compared as text, so a new entry must use the same spacing and no leading
// zeros. Spaces before a bar belong to the lens name and are returned with it.
constexpr std::string_view kLensList =
    "0 0 0 0:No Information|0 0 1 0:Olympus Zuiko Digital ED 50mm F2.0 Macro|0 0 1 1:Olympus Zuiko Digital 40-150mm F3.5-4.5|0 0 1 16:Olympus Zuiko Digital ED 14-42mm F3.5-5.6      |"
    "0 0 2 0:Olympus Zuiko Digital ED 150mm F2.0             |"
    "0 0 2 16:Olympus Zuiko Digital 17mm F2.8 Pancake        |"
    "0 0 3 0:Olympus Zuiko Digital ED 300mm F2.8             |"
    "0 0 5 0:Olympus Zuiko Digital 14-54mm F2.8-3.5          |"
    "0 0 6 0:Olympus Zuiko Digital ED 50-200mm F2.8-3.5      |"
    "0 0 6 1:Olympus Zuiko Digital ED 8mm F3.5 Fisheye       |"
    "0 0 7 0:Olympus Zuiko Digital 11-22mm F2.8-3.5          |"
    "0 0 8 1:Olympus Zuiko Digital 70-300mm F4.0-5.6         |"
    "0 0 19 16:Olympus M.Zuiko Digital 14-42mm F3.5-5.6 II R|"
    "0 0 21 0:Olympus Zuiko Digital ED 7-14mm F4.0|0 0 23 0:Olympus Zuiko Digital Pro ED 35-100mm F2.0|0 0 24 0:Olympus Zuiko Digital 14-45mm F3.5-5.6|0 0 32 0:Olympus Zuiko Digital 35mm F3.5 Macro|"
    "0 0 35 0:Olympus Zuiko Digital ED 14-42mm F3.5-5.6      |"
    "0 0 36 0:Olympus Zuiko Digital ED 40-150mm F4.0-5.6     |"
    "0 0 48 0:Olympus Zuiko Digital ED 50-200mm F2.8-3.5 SWD |"
    "0 0 49 0:Olympus Zuiko Digital ED 12-60mm F2.8-4.0 SWD  |"
    "0 0 51 0:Olympus Zuiko Digital 25mm F2.8                |"
    "0 0 52 0:Olympus Zuiko Digital ED 9-18mm F4.0-5.6       |"
    "0 0 53 0:Olympus Zuiko Digital 14-54mm F2.8-3.5 II      |"
    "1 1 1 0:Sigma 18-50mm F3.5-5.6|"
    "1 1 2 0:Sigma 55-200mm F4.0-5.6 DC|1 1 3 0:Sigma 18-125mm F3.5-5.6 DC|1 1 4 0:Sigma 18-125mm F3.5-5.6|3 0 2 0:Leica D Summilux 25mm F1.4 Asph.                |"
    "0 0 4 0:Olympus Zuiko Digital EC-14 1.4x Teleconverter|0 0 8 0:Olympus EX-25 Extension Tube|0 0 16 0:Olympus Zuiko Digital EC-20 2.0x Teleconverter|";

// The text of aKey in a "key:text|" list, or aKey itself when the list has no such item.
std::string ListTextOrKey(std::string_view aList, const std::string& aKey) {
  size_t from = 0;
  while (from < aList.size()) {
    size_t bar = aList.find('|', from);
    // A last item without a closing bar is still read, up to the end of the list.
    if (bar == std::string_view::npos) bar = aList.size();
    const std::string_view item = aList.substr(from, bar - from);
    const size_t colon = item.find(':');
    // The whole key must be equal, so "0 0 1 1" does not stop at "0 0 1 16". Only the first colon
    // divides key from text, and the first matching item wins.
    if (colon != std::string_view::npos && item.substr(0, colon) == aKey)
      return std::string(item.substr(colon + 1));
    from = bar + 1;
  }
  return aKey;
}

std::string FieldOrUnknown(const std::vector<std::string>& aFields, size_t aIndex,
                           std::string_view aName, std::string_view aList) {
  // A field that is absent and one that is present but empty are treated alike, and the index is
  // checked before the field is read.
  if (aIndex >= aFields.size() || aFields[aIndex].empty()) return " ???";
  return TranslateValue(aName, aList, aFields[aIndex]);
}

// Each ", "-separated component through the formula aBefore + v + aAfter, joined by "-".
void FormulaPerComponent(tRoutineContext& aCtx, const std::string& aValue, const std::string& aRaw,
                         int32_t aPos, uint16_t aTag, uint8_t aTypeCode, std::string_view aBefore,
                         std::string_view aAfter, std::string& aResult) {
  // The separator is a comma plus one space, and components are not trimmed, unlike in
  // SplitFields. Each component gets its own formula and unit: with the aperture formula "1024,
  // 1536" becomes 2^2 and 2^3, so f/4 and f/8 joined by "-". A value without a separator makes one
  // pass.
  aResult.clear();
  size_t from = 0;
  bool first = true;
  while (true) {
    const size_t sep = aValue.find(", ", from);
    const std::string v =
        aValue.substr(from, sep == std::string::npos ? std::string::npos : sep - from);
    std::string one;
    TranslateFormula(aCtx, std::string(aBefore) + v + std::string(aAfter), aRaw, aPos, aTag,
                     aTypeCode, one);
    if (!first) aResult += "-";
    aResult += one;
    first = false;
    if (sep == std::string::npos) break;
    from = sep + 2;
  }
}

}  // namespace

// Looks for the first D8 FF DB and forces the byte before it to FF, which restores the JPEG
// opening FF D8 followed by a quantization table marker FF DB. For example 00 D8 FF DB becomes FF
// D8 FF DB. A match at index 0 has no byte before it, so the data stays as it is, as it does when
// nothing matches.
void RepairPreviewStart(std::string& aBytes) {
  const size_t at = aBytes.find("\xD8\xFF\xDB");
  if (at != std::string::npos && at > 0) aBytes[at - 1] = '\xFF';
}

// Blank input and a lone "0" are answered first, as neither describes a sequence. Otherwise three
// fields are translated: "3,2,1" gives "Panorama, 2nd in a sequence, Left to right".
void TranslateOlympusSpecMode(tRoutineContext&, const std::string& aValue, const std::string&,
                              int32_t, uint16_t, uint8_t, std::string& aResult) {
  if (Trim(aValue).empty()) {
    aResult = "???";
    return;
  }
  if (Trim(aValue) == "0") {
    aResult = "Normal ???";
    return;
  }
  std::vector<std::string> f = SplitFields(aValue);
  // Pads with empty strings so that f[1] and f[2] exist for short values; the max keeps longer
  // ones from being cut.
  f.resize(std::max<size_t>(f.size(), 3));
  const std::string a =
      TranslateValue("Olympus SpecMode", "0:Normal|1:Unknown|2:Fast|3:Panorama|768:Panorama|", f[0]);
  const std::string b = SequenceText(f[1]);
  const std::string c = TranslateValue(
      "Olympus SpecMode",
      "0:Non-panoramic|1:Left to right|2:Right to left|3:Bottom to top|4:Top to bottom|256:Left to right|",
      f[2]);
  aResult = a + ", " + b + ", " + c;
}

// Records the thumbnail's place only while no offset is set, so one found earlier is not replaced.
// The position is shifted by the makernote's offset, and the range check runs before length and
// compression are written, so an overflow leaves all three fields untouched. The text result is
// made either way, even without Info.
void TranslateOlympusThumbnailImage(tRoutineContext& aCtx, const std::string&,
                                    const std::string& aRaw, int32_t aPos, uint16_t, uint8_t,
                                    std::string& aResult) {
  if (aCtx.Info != nullptr && aCtx.Info->Ifd1ThumbOffset == 0) {
    tImageInfo& info = *aCtx.Info;
    info.Ifd1ThumbOffset = CheckedOffset(int64_t{aPos} + info.MakernoteOffset);
    info.Ifd1ThumbLength = static_cast<int32_t>(std::min<size_t>(aRaw.size(), INT32_MAX));
    // 6 is the TIFF compression code for JPEG.
    info.Ifd1Compression = 6;
  }
  aResult = BytesToText(aRaw, 16);
}

// Each call stores one piece of the preview's description in Info, and the call that completes the
// set cuts the bytes. The offset tags and 0x1035 leave aResult empty; without Info nothing happens
// at all.
void TranslateOlympusPreviewImage(tRoutineContext& aCtx, const std::string& aValue,
                                  const std::string&, int32_t, uint16_t aTag, uint8_t,
                                  std::string& aResult) {
  aResult.clear();
  if (aCtx.Info == nullptr) return;
  tImageInfo& info = *aCtx.Info;
  switch (aTag) {
    case 0x0100:
    case 0x1035:
      // The test is on the text "Yes", so this depends on aValue arriving in that form. Any other
      // text leaves the start flag as it was.
      if (Trim(aValue) == "Yes") info.MakernoteThumbStart = 8;
      if (aTag == 0x0100) aResult = aValue;
      break;
    case 0x0101: {
      // Widened to 64 bits so the additions cannot overflow before CheckedOffset tests the sum.
      // With a stored 1000 and a header length of 12 the offset is 1004.
      int64_t offset = int64_t{StrToInt(aValue)} + info.MakernoteHeaderLength - 8;
      // For the listed models the makernote's own position is added: continuing with 1004 and a
      // makernote at 700, the result is 1700. Tag 0x1036 below has no such adjustment.
      if (PreviewOffsetFromMakernote(info)) offset += int64_t{info.MakernoteOffset} - 4;
      info.MakernoteThumbOffset = CheckedOffset(offset);
      break;
    }
    case 0x1036:
      info.MakernoteThumbOffset =
          CheckedOffset(int64_t{StrToInt(aValue)} + info.MakernoteHeaderLength - 8);
      break;
    case 0x0102:
    case 0x1037: {
      const int32_t length = StrToInt(aValue);
      info.MakernoteThumbLength = length;
      aResult = Format("Binary data %d bytes", {length});
      break;
    }
    default: return;
  }
  // The three entries come in any order: the preview is cut once all are known.
  if (info.MakernoteThumbStart <= 0 || info.MakernoteThumbOffset <= 0 ||
      info.MakernoteThumbLength <= 0)
    return;
  // Cleared before the read so that later entries do not cut the preview again; another "Yes" is
  // needed to start over. Offset and length stay stored.
  info.MakernoteThumbStart = 0;
  // The offset counts from the TIFF header in every case above: the bytes
  // are cut there, from the segment or the file behind it, never past either.
  std::string thumb =
      ReadTiffRelativeBytes(aCtx, info.MakernoteThumbOffset, info.MakernoteThumbLength);
  RepairPreviewStart(thumb);
  info.sMakernoteThumb = std::move(thumb);
}

// Skipped without Info and for the make "TRAVELER", which is compared untrimmed. In both cases
// aResult is left as the caller passed it, not cleared.
void DecodeOlympusFocusInfoSubIfd(const tSubRecordCall& aCall, std::string& aResult) {
  if (aCall.Ctx.Info == nullptr || aCall.Ctx.Info->sMake == "TRAVELER") return;
  DecodeRecord(kOlympusSubIfd<TagTable_Olympus_1_0x2050_2>, aCall, aResult);
}

// Reads the record as lines of text, not as a tag directory. The label joins the current makernote
// type and "-0x2050", and the record's position goes along as the base offset.
void DecodeOlympusCameraParameters(const tSubRecordCall& aCall, std::string& aResult) {
  aResult.clear();
  if (aCall.Ctx.Info == nullptr) return;
  tImageInfo& info = *aCall.Ctx.Info;
  aResult = DecodeTextLines(info, {.Label = info.sMakernoteType + "-0x2050",
                                   .Data = aCall.Raw,
                                   .ParentTag = TagNone,
                                   .Table = &NoKnownTagsTable,
                                   .LastIndex = 0,
                                   .SectionCode = scMakernote,
                                   .BaseOffset = aCall.Pos,
                                   .HeaderLength = 0,
                                   .ItemType = ftAscii,
                                   .BigEndian = false,
                                   .ItemKeys = false});
}

void TranslateOlympusLensInfo(tRoutineContext&, const std::string& aValue, const std::string&,
                              int32_t, uint16_t, uint8_t, std::string& aResult) {
  std::vector<std::string> f = SplitFields(aValue);
  // Short values are padded so four fields can be read, and fields after the fourth are ignored.
  // "0, 0, 1, 0" gives the key "0 0 1 0"; a key not in the list is shown itself.
  f.resize(std::max<size_t>(f.size(), 4));
  aResult = ListTextOrKey(kLensList, f[0] + " " + f[1] + " " + f[2] + " " + f[3]);
}

void TranslateOlympusFocusMode(tRoutineContext&, const std::string& aValue, const std::string&,
                               int32_t, uint16_t, uint8_t, std::string& aResult) {
  const std::vector<std::string> f = SplitFields(aValue);
  aResult = FieldOrUnknown(
      f, 0, "FocusMode",
      "0:Single AF|1:Sequential shooting AF|2:Continuous AF|3:Multi AF|10:Manual Focus|");
  if (f.size() > 1)
    aResult += ", " + TranslateValue("FocusMode",
                                     "b0: S-AF|b2: C-AF|b4: MF|b5: Face Detection|b6: Imager AF|"
                                     "b8: AF Sensor|",
                                     f[1]);
}

void TranslateOlympusSequence(tRoutineContext&, const std::string& aValue, const std::string&,
                              int32_t, uint16_t, uint8_t, std::string& aResult) {
  const std::vector<std::string> f = SplitFields(aValue);
  const std::string mode = FieldOrUnknown(
      f, 0, "Olympus Sequence",
      "0:Single-frame|1:Sequential shooting|2:AE BKT|3:WB BKT|4:AE BKT, WB BKT|5:See value 3|");
  std::string shot = " ???";
  if (f.size() > 1 && !f[1].empty()) {
    // Compares text where SequenceText compares numbers, and has no case for 768, which gives
    // "768th in sequence" here. The two are therefore not interchangeable.
    const std::string& n = f[1];
    shot = n == "0"   ? "No sequence number"
           : n == "1" ? "1st in a sequnce"
           : n == "2" ? "2nd in a sequence"
           : n == "3" ? "3rd in a sequence"
                      : n + "th in sequence";
  }
  aResult = mode + ", " + shot;
  if (f.size() > 2)
    aResult += ", " + TranslateValue("Olympus Sequence",
                                     "b-:Single-frame|b0:AE BKT|b1:WB BKT|b2:FL BKT|b3:MF BKT|"
                                     "b4:ISO BKT|",
                                     f[2]);
}

void TranslateOlympusPanoramaMode(tRoutineContext&, const std::string& aValue, const std::string&,
                                  int32_t, uint16_t, uint8_t, std::string& aResult) {
  const std::vector<std::string> f = SplitFields(aValue);
  const std::string mode = FieldOrUnknown(
      f, 0, "Olympus Sequence",
      "0:Off|1:Left to right|2:Right to left|3:Bottom to top|4:Top to bottom|");
  // The shot number is copied as text without a lookup, so "1,3" gives "Left to right, Shot 3".
  const std::string shot = f.size() > 1 && !f[1].empty() ? "Shot " + f[1] : " ???";
  aResult = mode + ", " + shot;
}

void TranslateOlympusAsShotExpoTime(tRoutineContext& aCtx, const std::string& aValue,
                                    const std::string& aRaw, int32_t aPos, uint16_t aTag,
                                    uint8_t aTypeCode, std::string& aResult) {
  // The stored value is a base-2 logarithm in steps of 1/256: 2048 gives 1/2^8, about 0.0039 sec.
  FormulaPerComponent(aCtx, aValue, aRaw, aPos, aTag, aTypeCode, "1/(2^(", "/256))|#.4f sec",
                      aResult);
}

void TranslateOlympusAsShotIso(tRoutineContext& aCtx, const std::string& aValue,
                               const std::string& aRaw, int32_t aPos, uint16_t aTag,
                               uint8_t aTypeCode, std::string& aResult) {
  // The +3 in the exponent multiplies by 8, so 1280 gives 2^(5+3), which is ISO 256.
  FormulaPerComponent(aCtx, aValue, aRaw, aPos, aTag, aTypeCode, "(2^(", "/256+3))|#.0f", aResult);
}

void TranslateOlympusAsShotAperture(tRoutineContext& aCtx, const std::string& aValue,
                                    const std::string& aRaw, int32_t aPos, uint16_t aTag,
                                    uint8_t aTypeCode, std::string& aResult) {
  // Divides by 512, not 256, because the f-number grows by the square root of 2 per stop: 1024
  // gives 2^2, or f/4.
  FormulaPerComponent(aCtx, aValue, aRaw, aPos, aTag, aTypeCode, "(2^(", "/512))|#.1f F",
                      aResult);
}

void TranslateOlympusAfPoint(tRoutineContext&, const std::string& aValue, const std::string&,
                             int32_t, uint16_t, uint8_t, std::string& aResult) {
  // One number packs two answers: the low five bits select the point, bits 5 to 15 the target
  // mode. 0x0046 splits into 6 and 0x0040, giving "Center, horizontal, All Target". The parts are
  // passed on as decimal text, 64 for the key 0x0040, so the lookup has to match by number.
  const int32_t a = StrToInt(Trim(aValue));
  const std::string point = TranslateValue(
      "Olympus0x2050_0x0308_AFpoint",
      "0x0000:n/a|0x0001:Top-left, horizontal|0x0002:Top-center, horizontal|"
      "0x0003:Top-right, horizontal|0x0004:Left, horizontal|0x0005:Mid-left, horizontal|"
      "0x0006:Center, horizontal|0x0007:Mid-right, horizontal|0x0008:Right, horizontal|"
      "0x0009:Bottom-left, horizontal|0x000a:Bottom-center, horizontal|"
      "0x000b:Bottom-right, horizontal|0x000c:Top-left, vertical|0x000d:Top-center, vertical|"
      "0x000e:Top-right, vertical|0x000f:Left, vertical|0x0010:Mid-left, vertical|"
      "0x0011:Center, vertical|0x0012:Mid-right, vertical|0x0013:Right, vertical|"
      "0x0014:Bottom-left, vertical|0x0015:Bottom-center, vertical|0x0016:Bottom-right, vertical|",
      IntToStr(a & 0x1F));
  const std::string mode = TranslateValue(
      "Olympus0x2050_0x0308_AFpoint",
      "0x0000:Single Target|0x0040:All Target|0x0080:Dynamic Single Target|",
      IntToStr(a & 0xFFE0));
  aResult = point + ", " + mode;
}

void TranslateOlympusFocusDistance(tRoutineContext&, const std::string& aValue, const std::string&,
                                   int32_t, uint16_t, uint8_t, std::string& aResult) {
  // The numerator is the distance in millimetres whatever the denominator:
  // some bodies write 705/1, others 250/10 for 250 mm. All ones (or close to
  // it, from 2^31 up) stands for infinity; no real distance comes near 2^31 mm.
  const size_t slash = aValue.find('/');
  int32_t num = 0;
  int32_t den = 0;
  // The denominator is parsed only to confirm that the value is a single fraction; it never
  // divides the result.
  if (slash == std::string::npos || !TryValueTextToInt(aValue.substr(0, slash), num) ||
      !TryValueTextToInt(aValue.substr(slash + 1), den)) {
    aResult = aValue;  // not one fraction: shown as stored
    return;
  }
  // Read as a signed 32-bit number, anything from 2^31 up is negative, all ones being -1, so the
  // sign alone marks infinity. Zero is shown as a distance, and 250/10 as 250.0 mm.
  if (num < 0) aResult = "Infinity";
  else aResult = Format("%0.1f mm", {static_cast<double>(num)});
}
