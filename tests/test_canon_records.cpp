// Canon records through their routines: (routine, record bytes, model) -> entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canon_record_fixture.h"
#include "core/e_image_state.h"
#include "makernotes/m_valuearray.h"
#include "makers/mCanon.h"
#include "makers/mCanon0x0001.h"
#include "makers/mCanon0x0004.h"
#include "makers/mCanon0x0012.h"

namespace {
using namespace mntest;

using CanonRecords = CanonRecordFixture;

struct tRecordCase {
  const char* What;
  tSubDecodeProc Proc;
  uint16_t Tag;
  FieldTypeCode Type;
  std::vector<uint32_t> Words;
  const char* Model;
  const char* Key;
  const char* Shown;
};

const tRecordCase kCases[] = {
    {"settings read unsigned whatever the entry type", DecodeCanonCameraSettings, 0x0001, ftSShort,
     {8, 2, 20, 3}, "Canon EOS 20D", "Self Timer", "2 sec"},
    {"contrast read signed", DecodeCanonCameraSettings, 0x0001, ftShort,
     {30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFF}, "Canon EOS 20D", "Contrast", "Low (-1)"},
    {"sharpness of an EOS-1D", DecodeCanonCameraSettings, 0x0001, ftShort,
     {32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32767}, "Canon EOS-1D", "Sharpness 1", "n/a"},
    {"sharpness of other models", DecodeCanonCameraSettings, 0x0001, ftShort,
     {32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, "Canon PowerShot G9", "Sharpness 3",
     "High (+2)"},
    {"record length in fields", DecodeCanonFocalLength, 0x0002, ftShort, {1, 34, 914, 610},
     "Canon EOS 20D", "Focal Plane X Size", "23.22 mm"},
    {"shot info white balance", DecodeCanonShotInfo, 0x0004, ftSShort,
     {16, 0, 0, 0, 0, 0, 0, 1}, "Canon EOS 20D", "White Balance", "Daylight"},
};

TEST_F(CanonRecords, ItemsAreNamedAndTranslated) {
  for (const tRecordCase& c : kCases) {
    SetUp();
    Run(c.Proc, c.Tag, c.Type, Words(c.Words), c.Model);
    EXPECT_EQ(Shown(c.Key), c.Shown) << c.What;
    TearDown();
  }
}

TEST_F(CanonRecords, ShortRecordGivesTheItemsPresent) {
  Run(DecodeCanonCameraSettings, 0x0001, ftShort, Words({92, 1, 20}), "Canon EOS 20D");
  EXPECT_EQ(Shown("Macro Mode"), "Macro     ");
  EXPECT_EQ(Shown("Self Timer"), "2 sec");
  EXPECT_EQ(Shown("Compression Ratio"), "<none>");
}

// An AF-point count of 0, below 0 or beyond the record keeps the per-point
// items inside the record.
TEST_F(CanonRecords, AfPointCountIsClampedToTheRecord) {
  for (uint32_t count : {0u, 0xFFFFu, 0x7FFFu, 40000u}) {
    SetUp();
    const std::string raw = Words({count, 9, 100, 80, 100, 80, 10, 10, 1, 2, 3, 4});
    Run(DecodeCanonAFInfo, 0x0012, ftShort, raw, "Canon PowerShot G9");
    EXPECT_GE(ImageState().AFInfoPointCount, 1) << count;
    EXPECT_LE(ImageState().AFInfoPointCount, static_cast<int32_t>(raw.size() / 2)) << count;
    for (const tTagEntry& e : Info->Tags)
      EXPECT_LE(e.sRaw.size(), raw.size()) << count << " " << e.sName;
    TearDown();
  }
}

}  // namespace
