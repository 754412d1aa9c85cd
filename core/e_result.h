// Result tag arrays and the section decoder base.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/e_chunked_array.h"
#include "core/e_image_state.h"
#include "core/e_marker.h"
#include "core/e_tags.h"

struct rSection;

// The decoded entries of one section, in the order they were added. The
// capacity of 15,001 entries is a limit, not memory: the array grows on demand.
// Tags keeps its entries in chunks, so growing never copies or moves the
// entries already in it (an entry is large), most additions allocate nothing,
// and a reference to an added entry stays valid while later ones are added.
class tResultTagArray {
 public:
  static constexpr int32_t kCapacity = 15001;

  virtual ~tResultTagArray();

  // Appends the entry with its Index set. A full array keeps what it has, adds
  // one error line (once) and returns false; the caller's walk goes on. So
  // does a file whose work has passed its bound (core/e_image_state.h). The
  // rvalue form moves the entry in, and leaves it untouched when it returns false.
  bool AddTag(const tTagEntry& aEntry);
  bool AddTag(tTagEntry&& aEntry);
  // The next entry, built in the array's own slot for callers that fill it in
  // field by field (a move of a whole entry costs more than filling it): a
  // default entry (DefaultTagEntry), or the entry aMake returns, with its Index
  // set. A full array gives nullptr and says so as AddTag does.
  tTagEntry* NewTag();
  // An entry built in place is charged to the file's work (core/
  // e_image_state.h) when it is made, and the texts its caller fills in once
  // the next entry is added.
  template <class F>
  tTagEntry* NewTagFrom(F&& aMake) {
    ChargeLastTexts();
    if (!HasRoom() || !ChargeWork(sizeof(tTagEntry))) return nullptr;
    const auto index = static_cast<uint16_t>(Tags.size());
    tTagEntry& e = Tags.emplace_back_from(std::forward<F>(aMake));
    e.Index = index;
    fLastTextsUncharged = true;
    return &e;
  }
  // Takes back the last entry (one built in place that turned out unwanted).
  void DropLastTag() {
    Tags.pop_back();
    fLastTextsUncharged = false;
  }
  int32_t Count() const { return static_cast<int32_t>(Tags.size()); }
  void ClearTags();

  // The lookups by name and key find the FIRST entry whose name (key) matches
  // without regard to ASCII case.
  int32_t IndexOfName(std::string_view aName) const;
  int32_t IndexOfKey(std::string_view aKey) const;
  // The stored entry, or nullptr; valid while the entry stays in the array.
  const tTagEntry* FindEntryByName(std::string_view aName) const;
  tTagEntry GetEntryByName(std::string_view aName) const;
  tTagEntry GetEntryByKey(std::string_view aKey) const;
  // The entry's Data, "" when there is none. TextByName views the stored text
  // (valid while the entry stays unchanged in the array) for callers that only
  // read it; GetTextByName gives a copy.
  std::string_view TextByName(std::string_view aName) const;
  std::string GetTextByName(std::string_view aName) const;
  double GetFloatByName(std::string_view aName) const;
  // The number an entry holds, as GetFloatByName reads it; 0 for none.
  static double FloatOf(const tTagEntry* aEntry);
  // Rounded to the nearest integer; outside the 32-bit range raises ERangeError.
  int32_t GetIntByName(std::string_view aName) const;

  tChunkedArray<tTagEntry> Tags;

 private:
  // Whether one more entry fits; says once when the array is full.
  bool HasRoom();
  // Charges the texts of the last entry when it was built in place.
  void ChargeLastTexts();

  bool fFullReported = false;
  bool fLastTextsUncharged = false;
};

// A section decoder: the section bytes, their byte order, the TIFF header
// position inside them, the coverage maps and the bounded number readers.
//
// Position conventions: every reader position is 0-based into sSectionData.
// TiffOffset is where the TIFF header sits in sSectionData (8 for the APP1
// EXIF and APP3 segments, 0 otherwise); directory offsets stored in EXIF data
// are counted from it, so stored offset p is read at TiffOffset + p.
class tAppSectionBaseClass : public tResultTagArray {
 public:
  tAppSectionBaseClass() = default;
  ~tAppSectionBaseClass() override = default;

  const std::string& GetData() const { return sSectionData; }
  void SetData(std::string aData) { sSectionData = std::move(aData); }

  // aCount bytes from aOffset; shorter near the end, empty beyond it.
  std::string GetBytes(int64_t aOffset, int64_t aCount) const;
  // The readers never fail past the end: they add an error line and return
  // 0 (Get32s: -65535). A negative position raises ERangeError.
  uint8_t Get8u(int64_t aOffset) const;
  uint16_t Get16u(int64_t aOffset) const;
  // Never negative except -65535 (unreadable, or the top bit of the value set).
  int32_t Get32s(int64_t aOffset) const;
  // Get32s with bit 31 cleared: 0x7FFF0001 for an unreadable value.
  uint32_t Get32u(int64_t aOffset) const;
  // Writes aValue's four bytes at 1-based aPos in the object's byte order.
  void PutLong(std::string& aData, int32_t aValue, int64_t aPos) const;

  rSection* pSection = nullptr;
  // 1 for the first segment of its kind; 2, 3 ... for later ones, whose dump
  // files carry the number.
  int32_t KindNumber = 1;
  uint8_t BigEndian = 0;
  int32_t ArrayOffset = 0;
  std::string sSectionData;
  int32_t MarkMode = 0;
  int32_t TiffOffset = 0;
  std::unique_ptr<tBufferMarker> SectionMarker;
  tBufferMarker* ArrayMarker = nullptr;  // the value array being decoded; not owned here
  // While a tSectionScope is active: the bytes the outermost scope swapped out
  // (for the EXIF object, the EXIF segment data). Not owned; see SegmentData.
  const std::string* pSegmentData = nullptr;

  // The object's own segment bytes: what the outermost running decoder swapped
  // out, or the current data when no decoder runs.
  const std::string& SegmentData() const {
    return pSegmentData != nullptr ? *pSegmentData : sSectionData;
  }

  // Creates the section map over the data when it is missing.
  tBufferMarker& EnsureSectionMarker(std::string_view aLabel);
};

// Swaps a decoder's bytes, byte order and sub-record coverage map into a
// section object and restores all three on every exit, exceptions included.
// The outermost scope also publishes the bytes it swapped out as the object's
// SegmentData, so nested decoders can still read the segment itself.
class tSectionScope {
 public:
  // Keeps the object's current ArrayMarker.
  tSectionScope(tAppSectionBaseClass& aObj, std::string aData, uint8_t aBigEndian)
      : tSectionScope(aObj, std::move(aData), aBigEndian, aObj.ArrayMarker) {}
  // Installs aMap as the object's ArrayMarker for the scope's lifetime.
  tSectionScope(tAppSectionBaseClass& aObj, std::string aData, uint8_t aBigEndian,
                tBufferMarker* aMap)
      : fObj(aObj), fData(std::move(aObj.sSectionData)), fBigEndian(aObj.BigEndian),
        fArrayMarker(aObj.ArrayMarker), fOuter(aObj.pSegmentData == nullptr) {
    if (fOuter) aObj.pSegmentData = &fData;
    aObj.sSectionData = std::move(aData);
    aObj.BigEndian = aBigEndian;
    aObj.ArrayMarker = aMap;
  }
  ~tSectionScope() {
    fObj.sSectionData = std::move(fData);
    fObj.BigEndian = fBigEndian;
    fObj.ArrayMarker = fArrayMarker;
    if (fOuter) fObj.pSegmentData = nullptr;
  }
  tSectionScope(const tSectionScope&) = delete;
  tSectionScope& operator=(const tSectionScope&) = delete;

  // The byte order the scope will restore (a walk that flips the order for
  // its own reads still leaves the caller's order in place).
  uint8_t SavedBigEndian() const { return fBigEndian; }

 private:
  tAppSectionBaseClass& fObj;
  std::string fData;
  uint8_t fBigEndian;
  tBufferMarker* fArrayMarker;
  bool fOuter;
};
