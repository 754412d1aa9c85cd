// Canon records through their routines: (routine, record bytes, model) -> entries.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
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

// Runs raw Canon maker-note records through their decode routines and checks the text shown for
// chosen items. A table row gives the routine, the tag and type of its entry, the record as 16-bit
// words and the camera model, which can change how an item is read. The tests turn the words into
// bytes, call Run, then look up one item by name and, in some tests, the collected error text.
// Runs share the fixture's state, so the looping tests put SetUp and TearDown around each one.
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

// Items are counted in 16-bit words from 0, so 0xFFFF is -1 where a routine reads signed, as for
// Contrast at item 13. Worked values: a focal plane size of 914 is 914 * 25.4 / 1000 = 23.22 mm; a
// light value of 260 is 260 / 32 + 5 = 13.125, shown as 13.13; 0xFFD4 is -44, so -44 / 32 + 5 =
// 3.625, shown as 3.63.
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
    // The measured light value is stored 5 EV down; Measured EV 2 (item 23)
    // of the same shot reads 13.38.
    {"measured EV stored 5 EV down", DecodeCanonShotInfo, 0x0004, ftSShort,
     {16, 0, 0, 260}, "Canon EOS 1000D", "Measured EV", "13.13 EV"},
    {"measured EV below 5", DecodeCanonShotInfo, 0x0004, ftSShort,
     {16, 0, 0, 0xFFD4}, "Canon EOS-1D Mark III", "Measured EV", "3.63 EV"},
    {"measured EV 2 unchanged", DecodeCanonShotInfo, 0x0004, ftSShort,
     {48, 0, 0, 260, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 155},
     "Canon EOS 1000D", "Measured EV 2", "13.38"},
};

TEST_F(CanonRecords, ItemsAreNamedAndTranslated) {
  for (const tRecordCase& c : kCases) {
    // GoogleTest has already called SetUp before the body and calls TearDown once more after it,
    // so the fixture must bear both being repeated. Without a fresh start per row, an item left by
    // one row could satisfy the lookup of the next.
    SetUp();
    Run(c.Proc, c.Tag, c.Type, Words(c.Words), c.Model);
    // A fatal ASSERT here would leave the body before TearDown and skip the remaining rows.
    EXPECT_EQ(Shown(c.Key), c.Shown) << c.What;
    TearDown();
  }
}

using tItems = std::initializer_list<std::pair<size_t, uint32_t>>;

// A record of aCount 16-bit items holding its length, with the items of
// aItems (index, value) set and the rest 0.
std::vector<uint32_t> Record(size_t aCount, tItems aItems) {
  std::vector<uint32_t> words(aCount, 0);
  // The length is in bytes and counts its own word: 34 items give 68. aCount must be at least 1
  // for this write.
  words[0] = static_cast<uint32_t>(2 * aCount);
  // Indexes are not checked and must lie below aCount; an item 0 would replace the length.
  // Negative values come as 0x10000 - n, so 65312 stands for -224.
  for (const auto& [index, value] : aItems) words[index] = value;
  return words;
}

// The camera-settings record of an EOS 300D shot, with the items of aItems set.
std::vector<uint32_t> Settings(tItems aItems) {
  // 46 words, which agrees with the 92 bytes in item 0. Item 0x1A already holds 128, an aperture
  // of 2^(128 / 32 / 2) = f/4.0, so the f/4 row sets it to the value it has.
  std::vector<uint32_t> words = {92,    0,     0,     4,     0,     1,     0,    3,    0, 2,
                                 0,     1,     65535, 1,     1,     1,     0,    5,    2, 0,
                                 4,     32767, 65535, 55,    18,    1,     128,  304,  0, 0,
                                 0,     0,     65535, 65535, 65535, 0,     3072, 3072, 0, 65535,
                                 65535, 0,     0,     32767, 65535, 65535};
  for (const auto& [index, value] : aItems) words[index] = value;
  return words;
}

// Values cameras write: scaled as the camera stores them, "not set" and
// infinity shown as such, sizes no sensor has withheld, and none of them an
// error line.
const tRecordCase kWrittenValueCases[] = {
    {"20D exposure time in thousandths, 1/65.5 s", DecodeCanonShotInfo, 0x0004, ftSShort,
     Record(34, {{0x16, 352}}), "Canon EOS 20D", "Exposure Time1", "1/70 sec"},
    {"350D exposure time of one second", DecodeCanonShotInfo, 0x0004, ftSShort,
     Record(34, {{0x16, 159}}), "Canon EOS 350D DIGITAL", "Exposure Time1", "1.00 sec"},
    {"other models store the time in seconds", DecodeCanonShotInfo, 0x0004, ftSShort,
     Record(34, {{0x16, 159}}), "Canon EOS 5D", "Exposure Time", "1/30 sec"},
    {"a long exposure of 128 s", DecodeCanonShotInfo, 0x0004, ftSShort,
     Record(34, {{0x16, 0x10000 - 224}}), "Canon EOS DIGITAL REBEL", "Exposure Time", " 130 sec"},
    {"the longest exposure the rule shows", DecodeCanonShotInfo, 0x0004, ftSShort,
     Record(34, {{0x05, 0x10000 - 318}}), "Canon EOS 5D", "Target Exposure Time", " 980 sec"},
    {"upper focus distance at infinity", DecodeCanonShotInfo, 0x0004, ftSShort,
     Record(34, {{0x13, 0xFFFF}}), "Canon EOS DIGITAL REBEL", "Focus Distance Upper", "infinite"},
    {"lower focus distance at infinity", DecodeCanonShotInfo, 0x0004, ftSShort,
     Record(34, {{0x14, 0xFFFF}}), "Canon EOS DIGITAL REBEL", "Focus Distance Lower", "infinite"},
    {"lower focus distance in centimetres", DecodeCanonShotInfo, 0x0004, ftSShort,
     Record(34, {{0x14, 546}}), "Canon EOS DIGITAL REBEL", "Focus Distance Lower", "546 cm"},
    {"max aperture not set", DecodeCanonCameraSettings, 0x0001, ftShort,
     Settings({{0x1A, 0xFFFF}}), "Canon EOS DIGITAL REBEL", "Max Aperture", "n/a"},
    {"min aperture not set", DecodeCanonCameraSettings, 0x0001, ftShort,
     Settings({{0x1B, 0xFFFF}}), "Canon EOS DIGITAL REBEL", "Min Aperture", "n/a"},
    {"max aperture f/4", DecodeCanonCameraSettings, 0x0001, ftShort,
     Settings({{0x1A, 128}}), "Canon EOS DIGITAL REBEL", "Max Aperture", "4.0"},
    {"compression ratio not set", DecodeCanonCameraSettings, 0x0001, ftShort,
     Settings({{0x03, 0xFFFF}}), "Canon EOS DIGITAL REBEL", "Compression Ratio", "n/a"},
    {"noise reduction not set", DecodeCanonFileInfo, 0x0093, ftShort,
     Record(9, {{8, 0xFFFF}}), "Canon EOS DIGITAL REBEL", "Noise Reduction", "n/a"},
    {"focal plane of an EOS-1D Mark III", DecodeCanonFocalLength, 0x0002, ftShort,
     {0, 35, 19093, 33220}, "Canon EOS-1D Mark III", "Focal Plane X Size", "n/a"},
    {"its height", DecodeCanonFocalLength, 0x0002, ftShort, {0, 35, 19093, 33220},
     "Canon EOS-1D Mark III", "Focal Plane Y Size", "n/a"},
    {"focal plane of 0.05 mm", DecodeCanonFocalLength, 0x0002, ftShort, {0, 35, 2, 2},
     "Canon DIGITAL IXUS 40", "Focal Plane X Size", "n/a"},
    {"focal plane of a compact", DecodeCanonFocalLength, 0x0002, ftShort, {0, 35, 286, 215},
     "Canon PowerShot S40", "Focal Plane Y Size", "5.46 mm"},
};

// Exposure times follow 2^(-value / 32) seconds: -224 gives 2^7 = 128 s, shown as 130. The 20D and
// 350D rows scale that by 1000 / 32, so 352 gives 2^-11 * 31.25 = 1/65.5 s, shown as 1/70. A focal
// plane of 19093 would be 485 mm wide, so it reads n/a.
TEST_F(CanonRecords, ValuesCamerasWriteReadAsTheyMeanWithoutAnErrorLine) {
  for (const tRecordCase& c : kWrittenValueCases) {
    SetUp();
    Run(c.Proc, c.Tag, c.Type, Words(c.Words), c.Model);
    EXPECT_EQ(Shown(c.Key), c.Shown) << c.What;
    // A value outside its range also shows n/a, so the text alone can't tell "not set" from a
    // failed check; the absence of an error line does.
    EXPECT_EQ(CountOf(Errors(), "Error"), 0) << c.What << ": " << Errors();
    TearDown();
  }
}

// A time beyond what the exposure rule shows is reported, once.
TEST_F(CanonRecords, ExposureOutsideItsRangeIsOneErrorLine) {
  // Read signed, the item is -400, which would be 2^12.5 or about 5800 s and lies below the lower
  // limit of -318.
  Run(DecodeCanonShotInfo, 0x0004, ftSShort, Words(Record(34, {{0x16, 0x10000 - 400}})),
      "Canon EOS 5D");
  EXPECT_EQ(Shown("Exposure Time"), "n/a");
  // Apart from the length the record's other items are 0, and they must add no error of their own.
  EXPECT_EQ(CountOf(Errors(), "Error"), 1) << Errors();
  EXPECT_NE(Errors().find("Error: ExposureTime (-400) is not in range (-32768,-318->750)"),
            std::string::npos)
      << Errors();
}

TEST_F(CanonRecords, ShortRecordGivesTheItemsPresent) {
  // Item 0 claims 92 bytes, but only three words are there, so decoding has to stop at the real
  // end of the data.
  Run(DecodeCanonCameraSettings, 0x0001, ftShort, Words({92, 1, 20}), "Canon EOS 20D");
  EXPECT_EQ(Shown("Macro Mode"), "Macro     ");
  EXPECT_EQ(Shown("Self Timer"), "2 sec");
  EXPECT_EQ(Shown("Compression Ratio"), "<none>");
}

// An AF-point count of 0, below 0 or beyond the record keeps the per-point
// items inside the record.
TEST_F(CanonRecords, AfPointCountIsClampedToTheRecord) {
  // As signed 16-bit numbers these are 0, -1, 32767 and -25536; read unsigned, the last three all
  // exceed the record.
  for (uint32_t count : {0u, 0xFFFFu, 0x7FFFu, 40000u}) {
    SetUp();
    const std::string raw = Words({count, 9, 100, 80, 100, 80, 10, 10, 1, 2, 3, 4});
    Run(DecodeCanonAFInfo, 0x0012, ftShort, raw, "Canon PowerShot G9");
    EXPECT_GE(ImageState().AFInfoPointCount, 1) << count;
    // The record has 12 words, the count included, so 12 is the upper bound.
    EXPECT_LE(ImageState().AFInfoPointCount, static_cast<int32_t>(raw.size() / 2)) << count;
    // An entry sized from the unclamped count would hold more bytes than the whole record.
    for (const tTagEntry& e : Info->Tags)
      EXPECT_LE(e.sRaw.size(), raw.size()) << count << " " << e.sName;
    TearDown();
  }
}

}  // namespace
