// APP3 segments: a "META" block, TIFF-style directories of film, print and
// effects data walked by the EXIF directory walker, or the first part of a
// JPEG preview.
#pragma once
#include <string>
#include <string_view>

#include "reader/e_imageinfo.h"

class tImgData;

// The META directories: main (kind 10), special effects (11), borders (12),
// and the record of the main directory's entry 0xC69B.
extern tTagTable TagTable_App03;
extern tTagTable TagTable_APP03Spec;
extern tTagTable TagTable_APP03Border;
extern tTagTable TagTable_App03_0xc69b;

// The APP3 object has the EXIF object's layout, so the EXIF walker walks it.
class tApp03obj : public tImageInfo {
 public:
  explicit tApp03obj(tImgData* aOwner) : tImageInfo(aOwner) {}
  // Decodes the object's segment (pSection) and returns its report text
  // (sExifReport). The image object's section data and byte order are the
  // same afterwards as before.
  std::string DecodeSegment();

  // The JPEG preview stream this segment begins (SOI first; continued in the
  // first APP4 and APP5 segments when it fills its segment), empty when none.
  std::string sPreviewJpeg;

 private:
  void DecodeMeta();
  void TakePreview();
};

// What an APP3 segment (from its length bytes on) holds: a META block (its
// identifier in any case, then a NUL), the start of a JPEG preview, or
// neither.
enum class tApp03Content { kMeta, kPreview, kOther };
tApp03Content App03ContentOf(std::string_view aData);
// The META block's byte order from its mark ("II", "MM"); false without one.
bool App03ByteOrder(std::string_view aData, bool& aBigEndian);
// The TIFF-relative offset of the META block's first directory (0 stands for 8).
int64_t App03FirstDirectory(std::string_view aData, bool aBigEndian);
// Why the segment holds nothing the decoder reads, or empty when it holds a
// preview's start or a META block whose first directory the walk reads with
// at least one entry.
std::string App03SegmentFault(std::string_view aData);

// Sub-record routine of the App03 row 0xC69B: walks its bytes as a directory.
void DecodeApp03DataDump(const tSubRecordCall& aCall, std::string& aResult);
