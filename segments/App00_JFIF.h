// APP0 segments: a JFIF header, a camera-image-file heap (a tree of tagged
// records in heaps: make and model, firmware, owner, image and exposure
// information), or an unknown identifier shown with a hex line.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/e_result.h"
#include "core/e_walked.h"
#include "makers/mCanon.h"

class tImgData;

// The root heap's record table and the record directories read from heap data.
extern tTagTable TagTable_App00_CIF;
extern tTagTable TagTable_App00_CIF_0x1026;
extern tTagTable TagTable_App00_CIF_0x1803;
extern tTagTable TagTable_App00_CIF_0x180e;
extern tTagTable TagTable_App00_CIF_0x1810;
extern tTagTable TagTable_App00_CIF_0x1812;
extern tTagTable TagTable_App00_CIF_0x1813;
extern tTagTable TagTable_App00_CIF_0x1818;
extern tTagTable TagTable_App00_CIF_0x1819;
// Directory and end rows only; sub-heaps are walked with TagTable_App00_CIF.
extern tTagTable TagTable_App00_CIF_0x3002;
extern tTagTable TagTable_App00_CIF_0x3003;

// Sub-record routines of the App00-CIF rows (aCall.Ctx.Section is the APP0
// object). Most records are a directory with a table and an item type, held
// either in the heap data the record points at or in the record's own eight
// bytes; each such routine is one declaration of the two generic forms.
void CiffHeapDirectory(const tSubRecordCall& aCall, const tTagTable& aTable,
                       FieldTypeCode aItemType, std::string& aResult);
void CiffRecordDirectory(const tSubRecordCall& aCall, const tTagTable& aTable,
                         FieldTypeCode aItemType, std::string& aResult);
template <const tTagTable& Table, FieldTypeCode ItemType>
void CiffHeapDirectoryOf(const tSubRecordCall& aCall, std::string& aResult) {
  CiffHeapDirectory(aCall, Table, ItemType, aResult);
}
template <const tTagTable& Table, FieldTypeCode ItemType>
void CiffRecordDirectoryOf(const tSubRecordCall& aCall, std::string& aResult) {
  CiffRecordDirectory(aCall, Table, ItemType, aResult);
}
// A record that holds a heap of records of its own.
void CiffSubHeap(const tSubRecordCall& aCall, std::string& aResult);

void CiffReadTextValue(const tSubRecordCall& aCall, std::string& aResult);
// The make and model texts, also kept as the heap's camera.
void CiffReadMakeModel(const tSubRecordCall& aCall, std::string& aResult);
inline constexpr tSubDecodeProc CiffDecodeTimeStamp =
    CiffHeapDirectoryOf<TagTable_App00_CIF_0x180e, ftLong>;
inline constexpr tSubDecodeProc CiffDecodeImageInfo =
    CiffHeapDirectoryOf<TagTable_App00_CIF_0x1810, ftLong>;
inline constexpr tSubDecodeProc CiffDecodeTag1812 =
    CiffHeapDirectoryOf<TagTable_App00_CIF_0x1812, ftUFloat32>;
inline constexpr tSubDecodeProc CiffDecodeExposureInfo =
    CiffHeapDirectoryOf<TagTable_App00_CIF_0x1818, ftUFloat32>;
inline constexpr tSubDecodeProc CiffDecodeTag1819 =
    CiffHeapDirectoryOf<TagTable_App00_CIF_0x1819, ftUFloat32>;
inline constexpr tSubDecodeProc CiffDecodeTag1026 =
    CiffHeapDirectoryOf<TagTable_App00_CIF_0x1026, ftShort>;
// The focal-length record has the layout of the Canon makernote record of the same name.
inline constexpr tSubDecodeProc CiffDecodeFocalLength =
    CiffRecordDirectoryOf<TagTable_Canon_0x0002, ftShort>;
inline constexpr tSubDecodeProc CiffDecodeImageFormat =
    CiffRecordDirectoryOf<TagTable_App00_CIF_0x1803, ftByte>;
inline constexpr tSubDecodeProc CiffDecodeFlashInfo =
    CiffRecordDirectoryOf<TagTable_App00_CIF_0x1813, ftUFloat32>;
inline constexpr tSubDecodeProc CiffDecodeSubHeap2804 = CiffSubHeap;
inline constexpr tSubDecodeProc CiffDecodeSubHeap2807 = CiffSubHeap;
inline constexpr tSubDecodeProc CiffDecodeSubHeap3002 = CiffSubHeap;
inline constexpr tSubDecodeProc CiffDecodeSubHeap3003 = CiffSubHeap;
inline constexpr tSubDecodeProc CiffDecodeSubHeap3004 = CiffSubHeap;
inline constexpr tSubDecodeProc CiffDecodeSubHeap300B = CiffSubHeap;

class tApp00obj : public tAppSectionBaseClass {
 public:
  // Heaps nested deeper than this are not walked.
  static constexpr int32_t kMaxHeapDepth = 8;

  explicit tApp00obj(tImgData* aOwner) : Owner(aOwner) {}
  // Decodes the object's segment (pSection) and returns its report text.
  std::string DecodeSegment();

  tImgData* Owner;
  std::string sGroupName = "APP00-JFIF";  // "APP00-CIF" while a heap is walked
  std::string sReport;
  int32_t HeaderLength = 0;  // the heap header's HeaderLength (0 for JFIF)
  int32_t HeapStart = 0;     // the root heap's position in the segment (28)

  // Lists one field; returns its report line.
  std::string AddEntry(int32_t aTag, int32_t aSubTag, uint8_t aFieldType, int64_t aStart,
                       int64_t aSize, std::string aDecoded, std::string aValue,
                       std::string aRaw, std::string_view aName);
  tTagEntry LookupCiffTag(int32_t aTag) const;
  void DecodeCiffHeader();
  // Walks the heap [aStart, aEnd) of the segment; aParentTag -1 for the root heap.
  std::string DecodeCiffHeap(int32_t aParentTag, int64_t aStart, int64_t aEnd);
  // The record directory aData (at aPos in the segment): items of type aItemType.
  std::string DecodeDirectory(const std::string& aData, const std::string& aTagText,
                              int32_t aParentTag, uint8_t aItemType, int64_t aPos,
                              const tTagTable& aTable);
  // The walk of a sub-heap [aStart, aEnd) named by record aTag, refused with an
  // error line unless it lies strictly inside the heap being walked.
  std::string DecodeSubHeap(int32_t aTag, int64_t aStart, int64_t aEnd);
  // Whether the heap data of aSize bytes at aPos is read by a record routine
  // for the first time in this segment; a later record that points at the
  // same data shows that it is referenced again instead.
  bool FirstReadOfData(int64_t aPos, int64_t aSize) { return fReadData.FirstVisit(aPos, aSize); }

 private:
  void DecodeJfif(int64_t aPos);
  void AppendLine(const std::string& aLine);
  void DecodeHeapRecord(int32_t aParentTag, int64_t aStart, int64_t aRecord, int32_t aIndex,
                        tBufferMarker& aHeapMap, std::string& aText);

  // The heap being walked and how deep it lies.
  int64_t fHeapStart = 0;
  int64_t fHeapEnd = 0;
  int32_t fHeapDepth = 0;
  // What this segment's walk has met so far: the sub-heaps walked, the heap
  // data marked by its records and the heap data read by record routines.
  tWalkedParts fWalkedHeaps;
  tWalkedParts fMarkedData;
  tWalkedParts fReadData;
};
