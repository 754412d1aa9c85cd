#include "reader/e_exif_layout.h"

#include <algorithm>

#include "core/e_format.h"

namespace {
constexpr int64_t kTiffHeaderSize = 8;

bool Overlap(int64_t aBegin, int64_t aEnd, int64_t bBegin, int64_t bEnd) {
  return aBegin < bEnd && bBegin < aEnd;
}

// The bytes of one element of a SHORT or LONG list; 0 for another type.
size_t ElementWidth(uint16_t aType) { return aType == 3 ? 2 : aType == 4 ? 4 : 0; }

// Element aIndex of such a list, as stored (unsigned).
int64_t Element(const std::string& aBytes, size_t aWidth, size_t aIndex, bool aBigEndian) {
  const std::string_view bytes = std::string_view(aBytes).substr(aIndex * aWidth, aWidth);
  return static_cast<uint32_t>(BytesToUInt(bytes, aBigEndian));
}
}  // namespace

void tExifLayout::AddDirectory(int64_t aStart, int64_t aCount) {
  fSpans.push_back({aStart, aStart + 2 + 12 * aCount + 4, kDirectory});
}

void tExifLayout::AddImageData(tClash aKind, const std::string& aOffsets, const std::string& aLengths,
                               uint16_t aFieldType, uint16_t aLengthType, bool aBigEndian) {
  // The lists hold only the bytes the walk read, so the pairs are bounded by
  // the data.
  const size_t offsetWidth = ElementWidth(aFieldType), lengthWidth = ElementWidth(aLengthType);
  if (offsetWidth == 0 || lengthWidth == 0) return;
  const size_t n = std::min(aOffsets.size() / offsetWidth, aLengths.size() / lengthWidth);
  for (size_t i = 0; i < n; ++i) {
    const int64_t begin = Element(aOffsets, offsetWidth, i, aBigEndian);
    const int64_t length = Element(aLengths, lengthWidth, i, aBigEndian);
    if (length > 0) fSpans.push_back({begin, begin + length, aKind});
  }
}

const tExifLayout::tValue* tExifLayout::ValueOf(int32_t aTag, int32_t aPos) const {
  for (auto v = fValues.rbegin(); v != fValues.rend(); ++v)
    if (v->Tag == aTag && static_cast<int32_t>(v->Pos) == aPos) return &*v;
  return nullptr;
}

tExifLayout::tFinding tExifLayout::Clash(const tValue& aValue, bool (*aMayShare)(int32_t)) const {
  if (aValue.InEntry()) return {};
  const int64_t begin = aValue.Pos, end = aValue.Pos + aValue.Size;
  if (Overlap(begin, end, 0, kTiffHeaderSize)) return {kTiffHeader};
  const auto over = [&](tClash aKind) {
    return std::any_of(fSpans.begin(), fSpans.end(), [&](const tSpan& s) {
      return s.Kind == aKind && Overlap(begin, end, s.Begin, s.End);
    });
  };
  if (over(kDirectory)) return {kDirectory};
  for (const tValue& other : fValues) {
    // A value in its entry's own field lies in a directory, which is said above.
    if (other.EntryPos == aValue.EntryPos || other.InEntry()) continue;
    if (!Overlap(begin, end, other.Pos, other.Pos + other.Size)) continue;
    const bool shared = aMayShare != nullptr && aMayShare(other.Tag) && other.Pos == aValue.Pos &&
                        other.Size == aValue.Size;
    if (!shared) return {kOtherValue, &other};
  }
  if (over(kThumbnail)) return {kThumbnail};
  if (over(kStrip)) return {kStrip};
  return {};
}
