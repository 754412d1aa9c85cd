// Hostile APP0, APP2, APP3 and APP4 to APP6 segments: each is reported and
// the report goes on; nothing crashes, hangs or reads past the data.
#include <gtest/gtest.h>

#include "test_seg_b_fixture.h"

namespace {
struct tHostileCase {
  const char* Name;
  std::string Segments;
  const char* Header;  // the block that must still be written
  const char* Error;   // an error line that must appear, or nullptr
};

std::string Bytes(const char* aText, size_t aSize) { return std::string(aText, aSize); }

std::vector<tHostileCase> Cases() {
  std::string truncatedIcc = Segment(0xE2, Bytes("ICC_PROFILE\0\x01\x01", 14) + std::string(200, '\xFF'));
  std::string hugeCount = Segment(0xE3, Bytes("META\0\0II\x2a\0\x08\0\0\0\xFF\xFF", 16));
  return {
      {"icc identifier only", Segment(0xE2, Bytes("ICC_PROFILE", 11)), "-- APP02 Segment Data -",
       "Illegally address read"},
      {"icc fields all 0xff", truncatedIcc, "-- APP02 Segment Data -", "Too High Dir Entries"},
      {"jfif cut after identifier", Segment(0xE0, Bytes("JFIF\0", 5)),
       "-- APP00: JFIF Segment Data -", "Illegally address read"},
      {"heap header only", Segment(0xE0, "II"), "-- APP00: JFIF Segment Data -", nullptr},
      {"heap table offset all ones", Segment(0xE0, "MM" + std::string(30, '\xFF')),
       "-- APP00: JFIF Segment Data -", "Illegally address read"},
      {"meta without directories", Segment(0xE3, Bytes("META\0\0", 6)), "-- EXIF-Info -",
       "Invalid Exif alignment marker"},
      {"meta directory count 65535", hugeCount, "-- APP3 Segment Data -", "Illegally sized directory"},
      {"app6 jpeg marker only", Segment(0xE6, Bytes("\0\x02\xFF\xDB", 4)), "-- APP06 Segment Data -",
       nullptr},
      {"app5 shorter than its identifier", Segment(0xE5, "ab"), "-- APP05 Segment Data -", nullptr},
  };
}
}  // namespace

using SegBHostileTest = SegBTest;

TEST_F(SegBHostileTest, EachSegmentIsReportedAndTheReportGoesOn) {
  for (const tHostileCase& c : Cases()) {
    SCOPED_TRACE(c.Name);
    Process(Jpeg(c.Segments + Segment(0xFE, "after")));
    EXPECT_EQ(CountLines(c.Header), 1);
    if (c.Error != nullptr) {
      EXPECT_NE(ImgData->sErrorText.find(c.Error), std::string::npos) << ImgData->sErrorText;
    }
    EXPECT_EQ(CountLines("-- APP15: Comment Segment Data -"), 1);
    EXPECT_EQ(CountLines("-- Show specific items found in image -"), 1);
  }
}

TEST_F(SegBHostileTest, SegmentsCutByTheEndOfTheFile) {
  // Every segment kind of this decoder group, each claiming more bytes than
  // the file holds: the walker keeps what there is.
  for (const uint8_t marker : {0xE0, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6}) {
    SCOPED_TRACE(static_cast<int>(marker));
    std::string seg = Segment(marker, std::string("II*\0META\0\0MM\0\x2a\0\0\0\x08", 18) + std::string(50, 'z'));
    seg[2] = '\x7F';  // the stored length reaches far past the end of the file
    Process(Jpeg(seg));
    EXPECT_EQ(CountLines("-- Show specific items found in image -"), 1);
  }
}
