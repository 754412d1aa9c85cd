// APP3 segments: a "META" block, TIFF-style directories of film, print and
// effects data walked by the EXIF directory walker, or the first part of a
// JPEG preview.
#pragma once
#include <string>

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

// Sub-record routine of the App03 row 0xC69B: walks its bytes as a directory.
void DecodeApp03DataDump(const tSubRecordCall& aCall, std::string& aResult);
