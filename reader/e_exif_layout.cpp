#include "reader/e_exif_layout.h"

#include <algorithm>

#include "core/e_tags.h"
#include "reader/e_exif_numbers.h"

namespace {
constexpr int64_t kTiffHeaderSize = 8;

bool Overlap(int64_t aBegin, int64_t aEnd, int64_t bBegin, int64_t bEnd) {
  return aBegin < bEnd && bBegin < aEnd;
}

// The bytes another value holds: an ASCII text ends at its first NUL (which
// is part of it), so a value written after that leaves the text as it reads.
int64_t HeldSize(const tExifLayout::tValue& aValue, std::string_view aTiff) {
  const int64_t size = static_cast<int64_t>(aTiff.size());
  if (aValue.FieldType != ftAscii || aValue.Pos < 0 || aValue.Pos >= size) return aValue.Size;
  const int64_t readable = std::min(aValue.Size, size - aValue.Pos);
  const size_t nul = aTiff.substr(static_cast<size_t>(aValue.Pos), static_cast<size_t>(readable)).find('\0');
  return nul == std::string_view::npos ? aValue.Size : static_cast<int64_t>(nul) + 1;
}
}  // namespace

void tExifLayout::AddDirectory(int64_t aStart, int64_t aCount) {
  fSpans.push_back({aStart, aStart + 2 + 12 * aCount + 4, kDirectory});
}

void tExifLayout::AddImageData(tClash aKind, std::string_view aOffsets, std::string_view aLengths,
                               uint16_t aFieldType, uint16_t aLengthType, bool aBigEndian) {
  // The lists hold only the bytes read from the data, so the spans are
  // bounded by it. An offset with no length names at least its own byte.
  const tIntegerList offsets(aOffsets, aFieldType, aBigEndian);
  const tIntegerList lengths(aLengths, aLengthType, aBigEndian);
  for (size_t i = 0; i < offsets.Size(); ++i) {
    const int64_t begin = offsets[i];
    const int64_t length = i < lengths.Size() ? lengths[i] : 0;
    fSpans.push_back({begin, begin + std::max<int64_t>(length, 1), aKind});
  }
}

const tExifLayout::tValue* tExifLayout::ValueOf(int32_t aTag, int32_t aPos) const {
  for (auto v = fValues.rbegin(); v != fValues.rend(); ++v)
    if (v->Tag == aTag && static_cast<int32_t>(v->Pos) == aPos) return &*v;
  return nullptr;
}

const tExifLayout::tValue* tExifLayout::OtherValueUnder(const std::vector<tValue>& aValues,
                                                        const tValue& aValue, std::string_view aTiff,
                                                        bool (*aMayShare)(int32_t)) const {
  const int64_t begin = aValue.Pos, end = aValue.Pos + aValue.Size;
  for (const tValue& other : aValues) {
    // A value in its entry's own field lies in a directory, which is said
    // before. The entry's own reading in the other byte order is no other
    // value either: an edited value's type, 1 to 17, reads in that order as
    // one past the known ones, which is held in the field.
    if (other.EntryPos == aValue.EntryPos || other.InEntry()) continue;
    if (!Overlap(begin, end, other.Pos, other.Pos + other.Size)) continue;
    const bool shared = aMayShare != nullptr && aMayShare(other.Tag) && other.Pos == aValue.Pos &&
                        other.Size == aValue.Size;
    if (shared) continue;
    if (Overlap(begin, end, other.Pos, other.Pos + HeldSize(other, aTiff))) return &other;
  }
  return nullptr;
}

tExifLayout::tFinding tExifLayout::Clash(const tValue& aValue, std::string_view aTiff,
                                         bool (*aMayShare)(int32_t)) const {
  if (aValue.InEntry()) return {};
  const int64_t begin = aValue.Pos, end = aValue.Pos + aValue.Size;
  if (Overlap(begin, end, 0, kTiffHeaderSize)) return {kTiffHeader};
  if (fTangled) return {kTangled};
  const auto over = [&](tClash aKind) {
    return std::any_of(fSpans.begin(), fSpans.end(), [&](const tSpan& s) {
      return s.Kind == aKind && Overlap(begin, end, s.Begin, s.End);
    });
  };
  if (over(kDirectory)) return {kDirectory};
  for (const std::vector<tValue>* values : {&fValues, &fReached, &fReachedAsStored})
    if (const tValue* other = OtherValueUnder(*values, aValue, aTiff, aMayShare))
      return {kOtherValue, other};
  for (const tClash kind : {kThumbnail, kStrip, kTile})
    if (over(kind)) return {kind};
  return {};
}
