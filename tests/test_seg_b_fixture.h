// Shared by the APP0, APP2, APP3 and APP4 to APP6 decoder tests: JPEG files
// made in the test, read through the report assembly, and the report blocks.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/e_main.h"
#include "clean_options_fixture.h"
#include "core/e_revazezo.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "reader/e_imgdata.h"

class SegBTest : public CleanOptionsTest {
 protected:
  void TearDown() override {
    delete ImgData;
    ImgData = nullptr;
    CleanOptionsTest::TearDown();
  }

  // An EXIF JPEG (IFD0 with make and model only) followed by aSegments.
  static std::string Jpeg(const std::string& aSegments) {
    tTiffBuilder b(false);
    b.AddAscii(0, 0x010F, "Quarz");
    b.AddAscii(0, 0x0110, "Lens One");
    return MakeExifJpeg(b.Build(), aSegments);
  }

  // Processes the file and returns the report lines. Only a shown file keeps
  // its Reva Zezo rows.
  std::vector<std::string> Process(const std::string& aFileBytes,
                                          const std::string& aName = "seg.jpg",
                                          bool aDisplay = false) {
    form.MemoReport.Lines.Clear();
    form.ProcessFile(dir.Write(aName, aFileBytes), aDisplay);
    return form.MemoReport.Lines.Lines();
  }

  // The lines after the aNth (from 1) header line that begins with aTitle, up
  // to the next line holding one blank.
  std::vector<std::string> Block(const std::string& aTitle, int aNth = 1) const {
    const std::vector<std::string>& lines = form.MemoReport.Lines.Lines();
    std::vector<std::string> out;
    int seen = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind(aTitle, 0) != 0 || ++seen != aNth) continue;
      for (size_t j = i + 1; j < lines.size() && lines[j] != " "; ++j) out.push_back(lines[j]);
      break;
    }
    return out;
  }

  int CountLines(const std::string& aPrefix) const {
    int n = 0;
    for (const std::string& l : form.MemoReport.Lines.Lines()) n += l.rfind(aPrefix, 0) == 0;
    return n;
  }

  static bool Contains(const std::vector<std::string>& aLines, const std::string& aText) {
    for (const std::string& l : aLines)
      if (l.find(aText) != std::string::npos) return true;
    return false;
  }

  tTempDir dir;
  TFormMain form;
};

inline std::string BE16(uint32_t v) {
  return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
}
inline std::string BE32(uint32_t v) { return BE16(v >> 16) + BE16(v & 0xFFFF); }
