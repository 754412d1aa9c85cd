// The structure's own record of a TIFF structure (tExifLayout::AddStructure):
// every directory its pointers reach and what the directories hold, found
// as the directory walk judges a directory, but following every pointer of
// the structure, whether or not the report decodes what it reaches.
#include <array>
#include <deque>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/e_tags.h"
#include "reader/e_exif_layout.h"
#include "reader/e_exif_numbers.h"
#include "reader/e_imageinfo.h"

namespace {
constexpr int64_t kTiffHeaderSize = 8;
constexpr int64_t kEntrySize = 12;
constexpr int64_t kWorkSlack = 1024;

// The kind of directory a pointer entry names; 0 for an entry that names none.
uint8_t PointedKind(int32_t aTag) {
  switch (aTag) {
    case 0x014A: case 0x8290: return dkSubIFD;
    case 0x8769: return dkExifOffset;
    case 0x8825: return dkGpsTag;
    case 0xA005: return dkInterop;
    default: return 0;
  }
}

// The image data an offset entry names, and the tag of its lengths.
struct tImageDataTags {
  int32_t OffsetTag, LengthTag;
  tExifLayout::tClash Kind;
};
constexpr tImageDataTags kImageDataTags[] = {
    {0x0201, 0x0202, tExifLayout::kThumbnail},
    {0x0111, 0x0117, tExifLayout::kStrip},
    {0x0144, 0x0145, tExifLayout::kTile},
};
constexpr size_t kImageDataKinds = std::size(kImageDataTags);

// One entry as stored, its value's bytes as far as the data holds them.
struct tStoredEntry {
  tExifLayout::tValue Value;
  std::string_view Bytes;
};
}  // namespace

class tStructureScan {
 public:
  tStructureScan(tExifLayout& aLayout, std::string_view aData, int64_t aTiffOffset, bool aBigEndian)
      : fLayout(aLayout), fData(aData), fTiffOffset(aTiffOffset), fBig(aBigEndian),
        fTiffSize(static_cast<int64_t>(aData.size()) - aTiffOffset),
        // Each directory, entry and element of a pointer or offset list is a
        // unit of work: in a structure whose parts do not overlap each takes
        // a byte of the data at least, so the data's size bounds them, and
        // only directories that overlap over and over pass it.
        fWorkLeft(fTiffSize + kWorkSlack) {}

  void Run() {
    if (fTiffSize < kTiffHeaderSize) return;
    // As the walk, a header that names no IFD0 has it behind the header.
    const int64_t ifd0 = Number(4, 4, fBig);
    Reach(ifd0 == 0 ? kTiffHeaderSize : ifd0, dkExifTag);
    while (!fQueue.empty() && !fLayout.fTangled) {
      const auto [start, kind] = fQueue.front();
      fQueue.pop_front();
      Directory(start, kind);
    }
  }

 private:
  // An unsigned number of aWidth bytes at TIFF-relative aPos, which lies in the data.
  int64_t Number(int64_t aPos, size_t aWidth, bool aBig) const {
    return static_cast<uint32_t>(BytesToUInt(fData.substr(static_cast<size_t>(fTiffOffset + aPos), aWidth), aBig));
  }
  bool InData(int64_t aPos, int64_t aSize) const { return aPos >= 0 && aSize >= 0 && aPos + aSize <= fTiffSize; }
  // The bytes of aSize at TIFF-relative aPos that lie in the data.
  std::string_view BytesAt(int64_t aPos, int64_t aSize) const {
    if (aPos < 0 || aPos >= fTiffSize || aSize <= 0) return {};
    return fData.substr(static_cast<size_t>(fTiffOffset + aPos),
                        static_cast<size_t>(std::min(aSize, fTiffSize - aPos)));
  }
  // Takes aCost from the bound; false, and the structure tangled, once it is spent.
  bool Spend(int64_t aCost) {
    fWorkLeft -= aCost;
    if (fWorkLeft < 0) fLayout.fTangled = true;
    return !fLayout.fTangled;
  }

  // A directory a pointer names, queued once; one past the data is none.
  void Reach(int64_t aStart, uint8_t aKind) {
    if (!InData(aStart, 1) || !fSeen.insert(aStart).second || !Spend(1)) return;
    fQueue.emplace_back(aStart, aKind);
  }

  void Directory(int64_t aStart, uint8_t aKind) {
    const tDirectoryHead head = JudgeDirectory(fData, fTiffOffset, aStart, INT64_MAX / 2, fBig);
    if (head.Verdict == tDirectoryHead::kIllegallySized) {
      // Entries that run past the data are not read; the table still holds
      // its count's two bytes and what of it lies in the data.
      fLayout.AddDirectory(aStart, head.Count);
    } else if (head.Verdict == tDirectoryHead::kWalked) {
      Entries(aStart, head.Count, aKind, head.OrderFlipped ? !fBig : fBig, fLayout.fReached);
    }
    // The walk reads a count over 255 in the other byte order, but other
    // readers take the directory as stored: its entries in the file's order
    // are recorded too, where they lie in the data, so that an edit writes
    // over what neither reading names.
    if (head.OrderFlipped) {
      const int64_t stored = Number(aStart, 2, fBig);
      if (InData(aStart, 2 + kEntrySize * stored))
        Entries(aStart, stored, aKind, fBig, fLayout.fReachedAsStored);
    }
  }

  // The aCount entries of the directory at aStart read in the byte order
  // aBig, their values recorded in aValues, and its next link.
  void Entries(int64_t aStart, int64_t aCount, uint8_t aKind, bool aBig,
               std::vector<tExifLayout::tValue>& aValues) {
    if (!Spend(aCount)) return;
    fLayout.AddDirectory(aStart, aCount);
    // The image data entries: every offset entry, each with the last length
    // entry of its kind, as a reader takes it.
    std::array<std::vector<tStoredEntry>, kImageDataKinds> offsets;
    std::array<std::optional<tStoredEntry>, kImageDataKinds> lengths;
    for (int64_t i = 0; i < aCount; ++i) {
      const tStoredEntry entry = ReadEntry(aStart + 2 + kEntrySize * i, aKind, aBig);
      if (!entry.Value.InEntry()) aValues.push_back(entry.Value);
      FollowPointers(entry, aBig);
      for (size_t k = 0; k < kImageDataKinds; ++k) {
        if (entry.Value.Tag == kImageDataTags[k].OffsetTag) offsets[k].push_back(entry);
        if (entry.Value.Tag == kImageDataTags[k].LengthTag) lengths[k] = entry;
      }
    }
    for (size_t k = 0; k < kImageDataKinds; ++k)
      for (const tStoredEntry& entry : offsets[k]) AddImageData(kImageDataTags[k].Kind, entry, lengths[k], aBig);
    // The next directory of a chain is of the chain's kind; IFD0's is IFD1.
    const int64_t link = aStart + 2 + kEntrySize * aCount;
    if (InData(link, 4)) {
      const int64_t next = Number(link, 4, aBig);
      if (next != 0) Reach(next, aKind == dkExifTag ? uint8_t{dkThumbTag} : aKind);
    }
  }

  tStoredEntry ReadEntry(int64_t aEntryPos, uint8_t aKind, bool aBig) const {
    const auto tag = static_cast<int32_t>(Number(aEntryPos, 2, aBig));
    const auto type = static_cast<uint16_t>(Number(aEntryPos + 2, 2, aBig));
    const int64_t count = Number(aEntryPos + 4, 4, aBig);
    // As the walk sizes it: a type past the known ones takes the value field.
    const int64_t size = type > 17 ? 4 : int64_t{TypeSizes[ClampFieldType(type)]} * count;
    const int64_t pos = size <= 4 ? aEntryPos + 8 : Number(aEntryPos + 8, 4, aBig);
    return {{aEntryPos, pos, size, tag, aKind, type}, BytesAt(pos, size)};
  }

  void FollowPointers(const tStoredEntry& aEntry, bool aBig) {
    const uint8_t kind = PointedKind(aEntry.Value.Tag);
    if (kind == 0) return;
    const tIntegerList elements(aEntry.Bytes, aEntry.Value.FieldType, aBig);
    for (size_t k = 0; k < elements.Size() && Spend(1); ++k) Reach(elements[k], kind);
  }

  // The image data an offset entry names, element by element with the
  // lengths of its directory's length entry, if it has one.
  void AddImageData(tExifLayout::tClash aKind, const tStoredEntry& aOffsets,
                    const std::optional<tStoredEntry>& aLengths, bool aBig) {
    const uint16_t type = aOffsets.Value.FieldType;
    if (!Spend(static_cast<int64_t>(tIntegerList(aOffsets.Bytes, type, aBig).Size()))) return;
    fLayout.AddImageData(aKind, aOffsets.Bytes, aLengths ? aLengths->Bytes : std::string_view(), type,
                         aLengths ? aLengths->Value.FieldType : 0, aBig);
  }

  tExifLayout& fLayout;
  std::string_view fData;
  int64_t fTiffOffset;
  bool fBig;
  int64_t fTiffSize;
  int64_t fWorkLeft;
  std::deque<std::pair<int64_t, uint8_t>> fQueue;
  std::unordered_set<int64_t> fSeen;
};

void tExifLayout::AddStructure(std::string_view aData, int64_t aTiffOffset, bool aBigEndian) {
  fStructureRecorded = true;
  tStructureScan(*this, aData, aTiffOffset, aBigEndian).Run();
}
