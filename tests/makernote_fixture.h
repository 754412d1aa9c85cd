// A small EXIF object with a makernote inside its segment data, for the
// makernote decoder tests: the segment is 8 bytes before the TIFF header
// (as in an APP1 segment), the makernote starts at TIFF-relative kMnOffset.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clean_options_fixture.h"
#include "core/e_image_state.h"
#include "core/e_revazezo.h"
#include "core/e_tags.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace mntest {

inline std::string Le16(uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
inline std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }
inline std::string Be16(uint32_t v) {
  return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}
inline std::string Be32(uint32_t v) { return Be16(v >> 16) + Be16(v & 0xFFFF); }

struct tIfdField {
  uint32_t Tag, Type, Count;
  std::string Value;  // the 4 bytes of the value field
};

// A directory: count, 12-byte entries, the next-directory link, then aTail.
inline std::string Ifd(const std::vector<tIfdField>& aFields, uint32_t aNext,
                       const std::string& aTail = {}, bool aBigEndian = false) {
  auto w16 = aBigEndian ? Be16 : Le16;
  auto w32 = aBigEndian ? Be32 : Le32;
  std::string out = w16(static_cast<uint32_t>(aFields.size()));
  for (const tIfdField& f : aFields) {
    std::string v = f.Value;
    v.resize(4, '\0');
    out += w16(f.Tag) + w16(f.Type) + w32(f.Count) + v;
  }
  return out + w32(aNext) + aTail;
}

inline int CountOf(const std::string& aText, const std::string& aPart) {
  int n = 0;
  for (size_t p = aText.find(aPart); p != std::string::npos; p = aText.find(aPart, p + 1)) ++n;
  return n;
}

class MakernoteFixture : public CleanOptionsTest {
 protected:
  static constexpr int64_t kMnOffset = 100;

  void SetUp() override {
    CleanOptionsTest::SetUp();
    ExifViewList.Clear();
    Img = std::make_unique<tImgData>();
    Info = std::make_unique<tImageInfo>(Img.get());
  }
  void TearDown() override {
    Info.reset();
    Img.reset();
    ImageState().StartFile();
    CleanOptionsTest::TearDown();
  }

  // Puts aMakernote at kMnOffset of a segment, with aAfter behind it.
  // aTiffOffset 8 is an APP1 segment, 0 a TIFF-based file.
  void Place(const std::string& aMakernote, const std::string& aAfter = std::string(64, '\0'),
             uint8_t aBigEndian = 0, int32_t aTiffOffset = 8) {
    std::string seg = std::string("\x00\x00" "Exif\x00\x00", 8).substr(0, aTiffOffset) + "II*" +
                      std::string(1, '\0') + Le32(8);
    seg.resize(static_cast<size_t>(aTiffOffset + kMnOffset), '\0');
    seg += aMakernote + aAfter;
    Info->sSectionData = seg;
    Info->TiffOffset = aTiffOffset;
    Info->BigEndian = aBigEndian;
    Info->sMakernote = aMakernote;
    Info->MakernoteOffset = static_cast<int32_t>(kMnOffset);
    Info->EnsureSectionMarker("ExifObj");
  }
  void Camera(const std::string& aMake, const std::string& aModel) {
    Info->SetMake(aMake);
    Info->SetModel(aModel);
  }
  const tTagEntry* Find(const std::string& aKey) const {
    for (const tTagEntry& e : Info->Tags)
      if (e.sKey == aKey) return &e;
    return nullptr;
  }
  std::string Errors() const { return Img->sErrorText; }

  std::unique_ptr<tImgData> Img;
  std::unique_ptr<tImageInfo> Info;
};

}  // namespace mntest
