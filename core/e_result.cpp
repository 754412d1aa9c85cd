#include "core/e_result.h"

#include <utility>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_tagvalue.h"
#include "core/e_options.h"
#include "core/e_strings.h"

bool tResultTagArray::HasRoom() {
  if (Count() < kCapacity) return true;
  if (!fFullReported) {
    fFullReported = true;
    AddImageError("Result array full (15001 entries), further entries skipped", 1);
  }
  return false;
}

bool tResultTagArray::AddTag(const tTagEntry& aEntry) {
  if (!HasRoom()) return false;
  const auto index = static_cast<uint16_t>(Tags.size());
  Tags.emplace_back(aEntry).Index = index;
  return true;
}

bool tResultTagArray::AddTag(tTagEntry&& aEntry) {
  if (!HasRoom()) return false;
  const auto index = static_cast<uint16_t>(Tags.size());
  Tags.emplace_back(std::move(aEntry)).Index = index;
  return true;
}

void tResultTagArray::ClearTags() {
  Tags.clear();
  fFullReported = false;
}

int32_t tResultTagArray::IndexOfName(std::string_view aName) const {
  int32_t i = 0;
  for (const tTagEntry& e : Tags) {
    // Lengths first: most names differ in length, and that needs no call.
    if (e.sName.size() == aName.size() && SameText(e.sName, aName)) return i;
    ++i;
  }
  return -1;
}

int32_t tResultTagArray::IndexOfKey(std::string_view aKey) const {
  int32_t i = 0;
  for (const tTagEntry& e : Tags) {
    if (e.sKey.size() == aKey.size() && SameText(e.sKey, aKey)) return i;
    ++i;
  }
  return -1;
}

tTagEntry tResultTagArray::GetEntryByName(std::string_view aName) const {
  const int32_t i = IndexOfName(aName);
  return i < 0 ? DefaultTagEntry() : Tags[static_cast<size_t>(i)];
}

tTagEntry tResultTagArray::GetEntryByKey(std::string_view aKey) const {
  const int32_t i = IndexOfKey(aKey);
  return i < 0 ? DefaultTagEntry() : Tags[static_cast<size_t>(i)];
}

std::string tResultTagArray::GetTextByName(std::string_view aName) const {
  const int32_t i = IndexOfName(aName);
  return i < 0 ? std::string() : Tags[static_cast<size_t>(i)].sData;
}

double tResultTagArray::GetFloatByName(std::string_view aName) const {
  static const tTagEntry kNone = DefaultTagEntry();
  const int32_t i = IndexOfName(aName);
  const tTagEntry& e = i < 0 ? kNone : Tags[static_cast<size_t>(i)];
  if (e.Tag == 0) return 0;
  return RawToFloat(e.sRaw, e.TypeCode, e.BigEndian != 0);
}

int32_t tResultTagArray::GetIntByName(std::string_view aName) const {
  return Round32(GetFloatByName(aName));
}

std::string tAppSectionBaseClass::GetBytes(int64_t aOffset, int64_t aCount) const {
  if (aOffset < 0) throw ERangeError();
  return PCopy(sSectionData, aOffset + 1, aCount);
}

uint8_t tAppSectionBaseClass::Get8u(int64_t aOffset) const {
  if (aOffset < 0) throw ERangeError();
  if (static_cast<uint64_t>(aOffset) + 1 > sSectionData.size()) {
    AddImageError("Illegally address read Get8u", 1);
    return 0;
  }
  return static_cast<uint8_t>(sSectionData[static_cast<size_t>(aOffset)]);
}

uint16_t tAppSectionBaseClass::Get16u(int64_t aOffset) const {
  if (aOffset < 0) throw ERangeError();
  if (static_cast<uint64_t>(aOffset) + 2 > sSectionData.size()) {
    AddImageError("Illegally address read Get16u", 1);
    return 0;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(sSectionData.data()) + aOffset;
  return BigEndian ? static_cast<uint16_t>(p[0] << 8 | p[1])
                   : static_cast<uint16_t>(p[1] << 8 | p[0]);
}

int32_t tAppSectionBaseClass::Get32s(int64_t aOffset) const {
  if (aOffset < 0) throw ERangeError();
  if (static_cast<uint64_t>(aOffset) + 4 > sSectionData.size()) {
    AddImageError("Illegally address read Get32s", 1);
    return -65535;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(sSectionData.data()) + aOffset;
  const uint32_t v = BigEndian
                         ? (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3])
                         : (uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
  if (v & 0x80000000u) return -65535;
  return static_cast<int32_t>(v);
}

uint32_t tAppSectionBaseClass::Get32u(int64_t aOffset) const {
  return static_cast<uint32_t>(Get32s(aOffset)) & 0x7FFFFFFFu;
}

void tAppSectionBaseClass::PutLong(std::string& aData, int32_t aValue, int64_t aPos) const {
  if (aPos < 1 || static_cast<uint64_t>(aPos) + 3 > aData.size()) throw ERangeError();
  const uint32_t v = static_cast<uint32_t>(aValue);
  const size_t at = static_cast<size_t>(aPos - 1);
  for (int i = 0; i < 4; ++i) {
    const int shift = BigEndian ? 24 - 8 * i : 8 * i;
    aData[at + static_cast<size_t>(i)] = static_cast<char>((v >> shift) & 0xFF);
  }
}

tBufferMarker& tAppSectionBaseClass::EnsureSectionMarker(std::string_view aLabel) {
  if (!SectionMarker) {
    const size_t n = sSectionData.size();
    SectionMarker = std::make_unique<tBufferMarker>(
        static_cast<int32_t>(n > static_cast<size_t>(tBufferMarker::kMaxPosition)
                                 ? tBufferMarker::kMaxPosition : n),
        aLabel);
  }
  return *SectionMarker;
}
