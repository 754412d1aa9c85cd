/*
 * Keeps a section's decoded entries, finds them again by text, and reads numbers out of the
 * section bytes. An addition first settles the charge left open by an entry built in place, then
 * checks room, then charges work, and appends last, so a refusal leaves the stored entries as they
 * were. Lookups scan from the front, and the numeric ones pass the found entry through FloatOf.
 * The multi-byte readers and PutLong follow BigEndian, which tSectionScope swaps together with the
 * bytes, so a result depends on the scope in force.
 */
#include "core/e_result.h"

#include <utility>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_image_state.h"
#include "core/e_tagvalue.h"
#include "core/e_options.h"
#include "core/e_strings.h"

tResultTagArray::~tResultTagArray() = default;

// With 15000 entries stored one more fits, at index 15000; with 15001 it is refused. The flag
// stays set until ClearTags, so dropping an entry and filling the array again adds no second error
// line.
bool tResultTagArray::HasRoom() {
  if (Count() < kCapacity) return true;
  if (!fFullReported) {
    fFullReported = true;
    AddImageError("Result array full (15001 entries), further entries skipped", 1);
  }
  return false;
}

namespace {
// The memory an entry's texts hold outside the entry: its raw bytes, its
// value texts, its name, key, format and id where they are too long to be
// kept inside.
int64_t EntryTextsWork(const tTagEntry& aEntry) {
  return static_cast<int64_t>(HeapBytesOf(aEntry.sRaw) + aEntry.HeldBytes() +
                              HeapBytesOf(aEntry.sName) + HeapBytesOf(aEntry.sKey) +
                              HeapBytesOf(aEntry.sFormat) + HeapBytesOf(aEntry.sTagId));
}
// What an entry costs the file's work bound: the entry and its texts.
int64_t EntryWork(const tTagEntry& aEntry) {
  return static_cast<int64_t>(sizeof(tTagEntry)) + EntryTextsWork(aEntry);
}
}  // namespace

void tResultTagArray::ChargeLastTexts() {
  // The exchange clears the flag as it reads it, so one entry's texts cannot be charged twice.
  if (!std::exchange(fLastTextsUncharged, false) || Tags.size() == 0) return;
  ChargeWork(EntryTextsWork(Tags.back()));
}

bool tResultTagArray::AddTag(const tTagEntry& aEntry) {
  // Has to come before the append: afterwards Tags.back() would be the new entry, not the one
  // whose texts are still owed.
  ChargeLastTexts();
  // Room is tested first, so an entry refused by a full array costs no work.
  if (!HasRoom() || !ChargeWork(EntryWork(aEntry))) return false;
  // Taken before the append, so it equals the new entry's position; it is at most 15000 and fits
  // 16 bits. It replaces whatever Index the caller's entry carried.
  const auto index = static_cast<uint16_t>(Tags.size());
  Tags.emplace_back(aEntry).Index = index;
  return true;
}

bool tResultTagArray::AddTag(tTagEntry&& aEntry) {
  ChargeLastTexts();
  // The texts are measured here, while aEntry still owns them; after the move their sizes would be
  // lost.
  if (!HasRoom() || !ChargeWork(EntryWork(aEntry))) return false;
  const auto index = static_cast<uint16_t>(Tags.size());
  Tags.emplace_back(std::move(aEntry)).Index = index;
  return true;
}

tTagEntry* tResultTagArray::NewTag() {
  return NewTagFrom([] { return DefaultTagEntry(); });
}

// Pointers handed out by NewTag or FindEntryByName are dead after this. A refilled array may
// report being full again.
void tResultTagArray::ClearTags() {
  Tags.clear();
  fLastTextsUncharged = false;
  fFullReported = false;
}

namespace {
// The index of the first entry whose aField text equals aText without regard to
// ASCII case, or -1. Most entries differ in length or in their first letter,
// so those are compared before the whole text: bytes that are equal without
// regard to case differ at most in bit 0x20.
template <class tField>
int32_t IndexOfText(const tChunkedArray<tTagEntry>& aTags, tField aField, std::string_view aText) {
  int32_t i = 0;
  for (const tTagEntry& e : aTags) {
    const std::string_view text = e.*aField;
    // 'M' (0x4D) and 'm' (0x6D) differ by 0x20 and pass the quick test, but so do '@' and '`',
    // which is why SameText decides. Equal sizes and the empty test guard both [0] reads.
    if (text.size() == aText.size() &&
        (text.empty() || ((text[0] ^ aText[0]) & ~0x20) == 0) && SameText(text, aText))
      return i;
    ++i;
  }
  return -1;
}
}  // namespace

int32_t tResultTagArray::IndexOfName(std::string_view aName) const {
  return IndexOfText(Tags, &tTagEntry::sName, aName);
}

int32_t tResultTagArray::IndexOfKey(std::string_view aKey) const {
  return IndexOfText(Tags, &tTagEntry::sKey, aKey);
}

const tTagEntry* tResultTagArray::FindEntryByName(std::string_view aName) const {
  const int32_t i = IndexOfName(aName);
  return i < 0 ? nullptr : &Tags[static_cast<size_t>(i)];
}

tTagEntry tResultTagArray::GetEntryByName(std::string_view aName) const {
  const tTagEntry* e = FindEntryByName(aName);
  return e == nullptr ? DefaultTagEntry() : *e;
}

tTagEntry tResultTagArray::GetEntryByKey(std::string_view aKey) const {
  const int32_t i = IndexOfKey(aKey);
  return i < 0 ? DefaultTagEntry() : Tags[static_cast<size_t>(i)];
}

std::string_view tResultTagArray::TextByName(std::string_view aName) const {
  const tTagEntry* e = FindEntryByName(aName);
  return e == nullptr ? std::string_view() : std::string_view(e->Data());
}

std::string tResultTagArray::GetTextByName(std::string_view aName) const {
  return std::string(TextByName(aName));
}

double tResultTagArray::GetFloatByName(std::string_view aName) const {
  return FloatOf(FindEntryByName(aName));
}

double tResultTagArray::FloatOf(const tTagEntry* aEntry) {
  // A missing entry reads as 0, as the empty raw bytes of a default entry would.
  if (aEntry == nullptr || aEntry->Tag == 0) return 0;
  // Uses the byte order stored with the entry, so a later swap of the section's order does not
  // change the number.
  return RawToFloat(aEntry->sRaw, aEntry->TypeCode, aEntry->BigEndian != 0);
}

int32_t tResultTagArray::GetIntByName(std::string_view aName) const {
  return Round32(GetFloatByName(aName));
}

std::string tAppSectionBaseClass::GetBytes(int64_t aOffset, int64_t aCount) const {
  if (aOffset < 0) throw ERangeError();
  // PCopy counts from 1, so offset 0 is passed as position 1.
  return PCopy(sSectionData, aOffset + 1, aCount);
}

uint8_t tAppSectionBaseClass::Get8u(int64_t aOffset) const {
  if (aOffset < 0) throw ERangeError();
  // Negative offsets are gone by now, so the unsigned cast cannot wrap. With 10 bytes, offset 9 is
  // the last one read.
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
  // Bytes 01 02 give 258 in big-endian order and 513 in little-endian order.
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
  // Each byte that is shifted is widened to unsigned first; as a plain int, a byte of 0x80 or more
  // shifted by 24 would run into the sign bit.
  const uint32_t v = BigEndian
                         ? (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3])
                         : (uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
  // No error line is added here, unlike a read past the end, though the returned value is the
  // same.
  if (v & 0x80000000u) return -65535;
  return static_cast<int32_t>(v);
}

uint32_t tAppSectionBaseClass::Get32u(int64_t aOffset) const {
  // The mask acts on what Get32s returned: stored 0x80000005 has already become -65535 and gives
  // 0x7FFF0001, not 5.
  return static_cast<uint32_t>(Get32s(aOffset)) & 0x7FFFFFFFu;
}

void tAppSectionBaseClass::PutLong(std::string& aData, int32_t aValue, int64_t aPos) const {
  // Checked before the first write, so aData is unchanged when this throws. In 10 bytes the last
  // valid aPos is 7.
  if (aPos < 1 || static_cast<uint64_t>(aPos) + 3 > aData.size()) throw ERangeError();
  const uint32_t v = static_cast<uint32_t>(aValue);
  const size_t at = static_cast<size_t>(aPos - 1);
  for (int i = 0; i < 4; ++i) {
    // For 258 the bytes written are 00 00 01 02 in big-endian order, 02 01 00 00 otherwise.
    const int shift = BigEndian ? 24 - 8 * i : 8 * i;
    aData[at + static_cast<size_t>(i)] = static_cast<char>((v >> shift) & 0xFF);
  }
}

tBufferMarker& tAppSectionBaseClass::EnsureSectionMarker(std::string_view aLabel) {
  // Size and label are fixed by the first call; later calls return the same map and ignore aLabel,
  // even if sSectionData has changed since.
  if (!SectionMarker) {
    const size_t n = sSectionData.size();
    SectionMarker = std::make_unique<tBufferMarker>(
        static_cast<int32_t>(n > static_cast<size_t>(tBufferMarker::kMaxPosition)
                                 ? tBufferMarker::kMaxPosition : n),
        aLabel);
  }
  return *SectionMarker;
}
