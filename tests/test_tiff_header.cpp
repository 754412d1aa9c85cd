// A TIFF-based file is walked from the directory its header names, in the
// byte order its header names: writers that put IFD0 after the image data
// are common, and a walk from byte 8 would read pixels as entries.
#include <gtest/gtest.h>

#include <string>

#include "app/e_main.h"
#include "clean_options_fixture.h"
#include "fixtures/corpus.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {

// Header, aGap bytes of "pixels" that would read as a directory of 0x8003
// entries, then IFD0 with a Make of "ABC" (stored in the entry) and an
// Orientation of 6. aIfdOffset overrides where the header says IFD0 is.
std::string TiffWithIfdAt(bool aBig, uint32_t aGap, int64_t aIfdOffset = -1) {
  const tTiffBuilder b(aBig);  // only for its number writers
  const uint32_t ifd = 8 + aGap;
  std::string t = aBig ? "MM" : "II";
  t += b.U16(42) + b.U32(aIfdOffset < 0 ? ifd : uint32_t(aIfdOffset));
  for (uint32_t i = 0; i < aGap; ++i) t += (i % 2 == 0) ? '\x80' : '\x03';
  t += b.U16(2);
  t += b.U16(0x010F) + b.U16(2) + b.U32(4) + std::string("ABC\0", 4);
  t += b.U16(0x0112) + b.U16(3) + b.U32(1) + b.U16(6) + b.U16(0);
  t += b.U32(0);
  return t;
}

class TiffHeaderTest : public CleanOptionsTest {
 protected:
  void TearDown() override {
    delete ImgData;
    ImgData = nullptr;
    CleanOptionsTest::TearDown();
  }
  std::string Report(const std::string& aBytes) {
    form.ProcessFile(dir.Write("header.tif", aBytes), false);
    return form.MemoReport.Lines.Text();
  }
  tTempDir dir;
  TFormMain form;
};

TEST_F(TiffHeaderTest, IfdZeroIsReadWhereTheHeaderPointsInEitherByteOrder) {
  struct Case {
    bool Big;
    uint32_t Gap;
    const char* Order;
  };
  for (const Case& c : {Case{false, 0, "Intel Byte Order"}, Case{true, 0, "Motorola Byte Order"},
                        Case{false, 40, "Intel Byte Order"}, Case{true, 40, "Motorola Byte Order"},
                        Case{true, 1001, "Motorola Byte Order"}}) {
    SCOPED_TRACE(std::string(c.Order) + " gap " + std::to_string(c.Gap));
    const std::string report = Report(TiffWithIfdAt(c.Big, c.Gap));
    EXPECT_NE(report.find("Read Tiff                    :        2=Directory 2 entries"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(": ABC"), std::string::npos);
    EXPECT_NE(report.find(c.Order), std::string::npos);
    EXPECT_EQ(report.find("Illegally sized directory"), std::string::npos);
    ASSERT_NE(ImgData->ExifObj, nullptr);
    EXPECT_EQ(ImgData->ExifObj->sMake, "ABC");
  }
}

TEST_F(TiffHeaderTest, AnIfdOffsetOutsideTheBytesReadIsSaidAndNothingIsWalked) {
  for (const int64_t offset : {int64_t{0}, int64_t{4}, int64_t{55}, int64_t{0x7FFFFFF0}}) {
    SCOPED_TRACE(offset);
    const std::string report = Report(TiffWithIfdAt(true, 16, offset));
    EXPECT_NE(report.find("Error: IFD0 offset " + std::to_string(offset) + " lies outside the "),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("Read Tiff "), std::string::npos);
  }
}

TEST_F(TiffHeaderTest, CorpusTiffFilesWithIfdZeroAfterTheirImageData) {
  for (const char* name : {"tiff/Arbitro.tiff", "tiff/Picoawards.tiff", "tiff/Tless0.tiff"}) {
    SCOPED_TRACE(name);
    QL_SKIP_WITHOUT_CORPUS(name);
    form.ProcessFile(qlcorpus::Path(name), false);
    const std::string report = form.MemoReport.Lines.Text();
    EXPECT_EQ(report.find("Illegally sized directory"), std::string::npos);
    EXPECT_NE(report.find("Image Width"), std::string::npos) << report.substr(0, 2000);
  }
}

}  // namespace
