// Samsung makernote: the preview read from the file and the embedded IFD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maker_corpus.h"
#include "core/e_errors.h"
#include "core/e_strings.h"
#include "fixtures/temp_dir.h"
#include "makernote_fixture.h"
#include "makers/mSamsung.h"
#include "reader/e_imgdata.h"

using namespace mntest;
using namespace std::string_literals;

namespace {

class SamsungRoutines : public MakernoteFixture {
 protected:
  std::string Ifd(const std::string& aRaw) {
    tRoutineContext ctx{Img.get(), Info.get(), nullptr};
    const std::string name = "0x002c";
    std::string result;
    DecodeSamsungIfd({.Ctx = ctx, .Name = name, .Value = aRaw, .Raw = aRaw, .Pos = 144,
                      .Tag = 0x002c},
                     result);
    return result;
  }
  std::string Preview(const std::string& aStart, const std::string& aLength) {
    tRoutineContext ctx{Img.get(), Info.get(), nullptr};
    std::string result;
    TranslateSamsungMakernoteThumb(ctx, aStart, "", 0, 0x0008, 0, result);
    TranslateSamsungMakernoteThumb(ctx, aLength, "", 0, 0x000c, 0, result);
    return result;
  }
};

TEST_F(SamsungRoutines, EmbeddedIfdSwapsAZeroHighHalfAndReadsInTheOrderItsCountShows) {
  Place(std::string(64, '\0'));
  Camera("SAMSUNG", "Digimax");
  // 05 00 00 00: the halves swap to 00 00 05 00; the count 5 reads little-endian.
  std::string raw = "\x05\x00\x00\x00"s + std::string(5 * 12 + 4, '\0');
  const std::string text = Ifd(raw);
  EXPECT_NE(text.find("5"), std::string::npos);
  EXPECT_EQ(Info->BigEndian, 0);  // the makernote's order comes back
  // Fewer than 4 bytes: an error for the walker to report, no change of order.
  Info->BigEndian = 1;
  EXPECT_THROW(Ifd("\x01\x00\x00"s), ERangeError);
  EXPECT_EQ(Info->BigEndian, 1);
}

TEST_F(SamsungRoutines, PreviewIsReadFromTheFileAndClampedToIt) {
  Place(std::string(64, '\0'));
  tTempDir dir;
  const std::string jpeg = "\xFF\xD8" + std::string(200, 'p') + "\xFF\xD9";
  Img->sFileName = dir.Write("s.jpg", std::string(50, 'x') + jpeg);
  Img->FileSize = 50 + static_cast<int64_t>(jpeg.size());
  EXPECT_EQ(Preview("50", IntToStr(jpeg.size())), "Binary data 204 bytes");
  EXPECT_EQ(Info->MakernoteThumbStart, 0);
  EXPECT_EQ(Info->MakernoteThumbOffset, 50);
  EXPECT_EQ(Info->sMakernoteThumb, jpeg);  // 20 more asked, the file ends first
  // A start past the file, or a huge length, reads nothing beyond the file.
  Info->sMakernoteThumb.clear();
  Info->MakernoteThumbStart = -1;
  Preview("100000", "2147483647");
  EXPECT_TRUE(Info->sMakernoteThumb.empty());
  Preview("0", "10");
  EXPECT_TRUE(Info->sMakernoteThumb.empty());
}

TEST(SamsungCorpus, FilesReadWhole) {
  QL_SKIP_WITHOUT_CORPUS("camera/Samsung_Digimax_i50_MP3.jpg");
  makercorpus::ReadEach({"camera/Samsung_Digimax_i50_MP3.jpg"}, makercorpus::MakernoteReadsClean);
}

}  // namespace
