// Panasonic makernote: the production number, the face records and the corpus files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maker_corpus.h"
#include "makernote_fixture.h"
#include "makernotes/e_makernote_job.h"
#include "makers/mPanasonic.h"

using namespace mntest;
using namespace std::string_literals;

namespace {

TEST(PanasonicValues, ProductionNumberReadsAsCodeDateAndSerial) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ABC0810150123", "(ABC) 2008:10:15 no. 0123"},
      {"ABC7310150123", "(ABC) 1973:10:15 no. 0123"},
      {"ABC6910150123", "(ABC) 2069:10:15 no. 0123"},
      {"SK12345678901", "(SK1) 23 45678901"},
      {"S000407190102\x00\x00\x00"s, "(S00) 2004:07:19 no. 0102"},
      {std::string(13, '\0'), "n/a"},
      {"", "n/a"},
      {"ABC08101\xC0" "0123"s, "0x4142433038313031c030313233"},
      {"ABC0810150", "0x41424330383130313530"},  // 10 bytes are too few for text
      // A short number gives shorter pieces, never a read past its end.
      {"ABC08\x00\x00\x00\x00\x00\x00"s, "(ABC) 2008:: no. "},
  };
  for (const auto& [raw, expected] : cases) {
    SCOPED_TRACE(expected);
    tRoutineContext ctx;
    std::string result;
    TranslatePanasonicProductionNumber(ctx, raw, raw, 0, 0x0025, 0, result);
    EXPECT_EQ(result, expected);
  }
}

class PanasonicMakernote : public MakernoteFixture {};

TEST_F(PanasonicMakernote, FaceDetectRecordListsItsFrames) {
  Camera("Panasonic", "DMC-FZ30");
  // Face detect record of shorts: 1 face, one frame of 4 shorts.
  const std::string faces = Le16(1) + Le16(10) + Le16(20) + Le16(30) + Le16(40);
  const uint32_t facesAt = 12 + 2 + 12 + 4;
  Place("Panasonic\x00\x00\x00"s + Ifd({{0x004e, 3, 5, Le32(facesAt)}}, 0, faces));
  ASSERT_TRUE(RunMakernoteJob(*Info));
  const tTagEntry* count = Find("Faces Detected");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->Decoded(), "1 Faces");
  const tTagEntry* frame = Find("Face Detect Frame1");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Decoded(), "10, 20, 30, 40");
}

TEST(PanasonicCorpus, FilesReadWhole) {
  QL_SKIP_WITHOUT_CORPUS("camera/t_Panasonic.jpg");
  makercorpus::ReadEach({"camera/Panasonic_DMC-FZ30.jpg", "camera/t_Panasonic.jpg"},
                        makercorpus::MakernoteReadsClean);
}

}  // namespace

namespace {
class PanasonicAge : public MakernoteFixture {};

// The age is a date text; a camera that never had one set stores nines, some
// two bytes further in, behind two zero bytes.
TEST_F(PanasonicAge, NinesAreNotSetWhereverTheyStart) {
  const struct {
    std::string Stored;
    const char* Shown;
  } cases[] = {
      {"9999:99:99 00:00:00\x00"s, "Not set"},
      {"0001:02:03 00:00:00\x00"s, "0001:02:03 00:00:00"},
      {std::string(20, '\0'), ""},
      {"\x00\x00" "9999:99:99 00:00:0"s, "Not set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Shown);
    Info->Tags.clear();
    Camera("Panasonic", "DMC-FZ30");
    const uint32_t ageAt = 12 + 2 + 12 + 4;
    Place("Panasonic\x00\x00\x00"s + Ifd({{0x0033, 2, 20, Le32(ageAt)}}, 0, c.Stored));
    ASSERT_TRUE(RunMakernoteJob(*Info));
    const tTagEntry* age = Find("Age");
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->Decoded(), c.Shown) << "[" << age->Value() << "]";
  }
}
}  // namespace
