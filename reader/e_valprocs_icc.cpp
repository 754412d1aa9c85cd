// Value routines of ICC profile tag elements (text, curve, XYZ, string): each
// shows the element and marks its fields in the coverage map of the APP2
// segment being decoded. The two text routines also read the per-language
// texts that version 4 profiles store in place of a plain one.
//
// aRaw is the element from its four-character type signature on, aPos the
// signature's position in that map and aTag the tag's directory index. Counts
// stored in the element are clamped to the bytes it holds: missing bytes are
// neither shown nor marked.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/e_format.h"
#include "core/e_result.h"
#include "core/e_strings.h"
#include "reader/e_valprocs.h"
#include "segments/e_wide_text.h"

namespace {
// The type of an element whose texts are stored per language (version 4 profiles).
constexpr std::string_view kMultiLocalized = "mluc";

// Marks aCount bytes at aPos + aOffset when the element holds them (fewer when
// it ends early); nothing without a map of the segment being decoded.
void MarkField(const tRoutineContext& aCtx, std::string_view aRaw, int32_t aPos, int64_t aOffset,
               int64_t aCount, std::string_view aName, int32_t aTagIndex, char aFill = '+') {
  if (aCtx.Section == nullptr || aCtx.Section->SectionMarker == nullptr) return;
  const int64_t present = std::min<int64_t>(aCount, static_cast<int64_t>(aRaw.size()) - aOffset);
  const int64_t at = int64_t{aPos} + aOffset;
  if (present <= 0 || aPos < 0 || at > INT32_MAX) return;
  aCtx.Section->SectionMarker->DoneExpl(aTagIndex, static_cast<int32_t>(present),
                                        static_cast<int32_t>(at), aName, aFill);
}

// The big-endian 32-bit word at 0-based aOffset, when the element holds all of it.
bool Word32(std::string_view aRaw, size_t aOffset, uint32_t& aValue) {
  if (aRaw.size() < aOffset + 4) return false;
  aValue = static_cast<uint32_t>(BytesToCardinal(aRaw.substr(aOffset, 4), true));
  return true;
}

// The stored count at offset 8, limited to the items of aItemSize bytes the
// element holds after offset 12.
int64_t ClampedCount(std::string_view aRaw, int64_t aItemSize) {
  uint32_t count = 0;
  if (!Word32(aRaw, 8, count)) return 0;
  const int64_t room = (static_cast<int64_t>(aRaw.size()) - 12) / aItemSize;
  return std::min<int64_t>(count, room);
}

// A multi-localised Unicode element (the texts of version 4 profiles): the
// record count at offset 8 and the record size at 12, then records of
// language, country, string length and string offset (counted from the
// element's start); the strings are UTF-16 big-endian. The first record's
// string stands for the element, as a profile's default language comes first.
std::string MultiLocalizedText(const tRoutineContext& aCtx, std::string_view aRaw, int32_t aPos,
                               uint16_t aTag) {
  MarkField(aCtx, aRaw, aPos, 4, 4, "Reserved ", aTag);
  MarkField(aCtx, aRaw, aPos, 8, 4, "Records ", aTag);
  MarkField(aCtx, aRaw, aPos, 12, 4, "Record size ", aTag);
  uint32_t count = 0, recordSize = 0, length = 0, offset = 0;
  std::string text;
  if (Word32(aRaw, 8, count) && count > 0 && Word32(aRaw, 12, recordSize) && recordSize >= 12 &&
      Word32(aRaw, 20, length) && Word32(aRaw, 24, offset)) {
    MarkField(aCtx, aRaw, aPos, 16, 4, "Language ", aTag);
    MarkField(aCtx, aRaw, aPos, 20, 4, "Length ", aTag);
    MarkField(aCtx, aRaw, aPos, 24, 4, "Offset ", aTag);
    if (offset < aRaw.size()) {
      // A length past the element is cut to the bytes that are there.
      const std::string_view stored = aRaw.substr(offset, length);
      MarkField(aCtx, aRaw, aPos, offset, static_cast<int64_t>(stored.size()), "String ", 255);
      text = Utf16ToCp1252(stored, true);
    }
  }
  return LettersToText(std::string(aRaw.substr(0, 4)) + " : " + text, 100);
}

}  // namespace

void TranslateIccText(tRoutineContext& aCtx, const std::string&, const std::string& aRaw,
                      int32_t aPos, uint16_t aTag, uint8_t, std::string& aResult) {
  if (aRaw.starts_with(kMultiLocalized)) {
    aResult = MultiLocalizedText(aCtx, aRaw, aPos, aTag);
    return;
  }
  const int64_t n = ClampedCount(aRaw, 1);
  MarkField(aCtx, aRaw, aPos, 4, 4, "Reserved ", aTag);
  MarkField(aCtx, aRaw, aPos, 8, 4, "Length ", aTag);
  MarkField(aCtx, aRaw, aPos, 12, n, "String ", 255);
  aResult = BytesToText(PCopy(aRaw, 1, 4) + " : " + PCopy(aRaw, 13, n), 100);
}

void TranslateIccCurve(tRoutineContext& aCtx, const std::string&, const std::string& aRaw,
                       int32_t aPos, uint16_t aTag, uint8_t, std::string& aResult) {
  const int64_t count = ClampedCount(aRaw, 2);
  MarkField(aCtx, aRaw, aPos, 4, 4, "Reserved ", aTag);
  MarkField(aCtx, aRaw, aPos, 8, 4, "Length ", aTag);
  MarkField(aCtx, aRaw, aPos, 12, 2 * count, "Curv-Data ", 255);
  std::string r = BytesToText(aRaw, 4) + " : ";
  const int64_t shown = std::min<int64_t>(count, 16);
  for (int64_t i = 0; i < shown; ++i) {
    if (i > 0) r += '-';
    r += Format("0x%.4x", {BytesToUInt(aRaw.substr(static_cast<size_t>(12 + 2 * i), 2), true)});
  }
  if (count > shown) r += " ...";
  aResult = r;
}

void TranslateIccXyz(tRoutineContext& aCtx, const std::string&, const std::string& aRaw,
                     int32_t aPos, uint16_t aTag, uint8_t, std::string& aResult) {
  static constexpr const char* kNames[4] = {"Reserved ", "X-val ", "Y-val ", "Z-val "};
  static constexpr const char* kFormats[4] = {" : %.8x", ", X:%.8x", ", Y:%.8x", ", Z:%.8x"};
  std::string r = BytesToText(aRaw, 4);
  for (size_t i = 0; i < 4; ++i) {
    const size_t offset = 4 + 4 * i;
    MarkField(aCtx, aRaw, aPos, static_cast<int64_t>(offset), 4, kNames[i], aTag);
    uint32_t word;
    if (!Word32(aRaw, offset, word)) break;
    r += Format(kFormats[i], {word});
  }
  aResult = r;
}

void TranslateIccString(tRoutineContext& aCtx, const std::string&, const std::string& aRaw,
                        int32_t aPos, uint16_t aTag, uint8_t, std::string& aResult) {
  if (aRaw.starts_with(kMultiLocalized)) {
    aResult = MultiLocalizedText(aCtx, aRaw, aPos, aTag);
    return;
  }
  MarkField(aCtx, aRaw, aPos, 4, 4, "Reserved ", aTag, '-');
  MarkField(aCtx, aRaw, aPos, 8, static_cast<int64_t>(aRaw.size()) - 8, "String ", 255);
  aResult = BytesToText(PCopy(aRaw, 1, 4) + " : " + PCopyFrom(aRaw, 9), 100);
}
