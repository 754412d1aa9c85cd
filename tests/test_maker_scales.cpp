// Maker values in the units and steps the cameras store them in: Olympus
// focus distances, Minolta exposure compensation in thirds, the Canon 1D's
// two-byte colour temperature, Canon aperture codes in third stops and the
// Canon digital zoom's table note.
#include <gtest/gtest.h>

#include <string>

#include "canon_record_fixture.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_routines.h"
#include "core/e_tagvalue.h"
#include "makers/mCanon0x0001.h"
#include "makers/mCanon0x000d.h"
#include "makers/mCanonValues.h"
#include "makers/mMinolta.h"
#include "report_lines.h"
#include "valproc_call.h"

namespace {
using namespace mntest;
using namespace std::string_literals;

// The row of aTag in aTable filled with aRaw, formatted and, when the row has
// a value routine, translated by it, as a walker does; its report line.
std::string RowLine(const tTagTable& aTable, int32_t aTag, uint8_t aFieldType,
                    const std::string& aRaw, bool aBigEndian) {
  const int32_t row = FindTagIndex(aTag, aTable);
  if (row < 0) return "<no row>";
  tTagEntry e(aTable.Row(row));
  if (e.sKey.empty()) e.sKey = SplitCamelCase(e.sName);  // as the registry names rows at start
  e.FieldType = aFieldType;
  e.sRaw = aRaw;
  e.BigEndian = aBigEndian;
  e.SetData(FormatTagValue(e));
  tRoutineContext ctx;
  std::string result;
  if (RunValueRoutine(ctx, e, e.Data(), 0, aTag, result)) e.SetDecoded(result);
  std::string line = FormatTraceLine(e);
  std::string flat;
  for (char c : line)
    if (c != ' ' || flat.empty() || flat.back() != ' ') flat += c;
  return flat;
}

}  // namespace

// The numerator is millimetres whatever the denominator; all ones is
// infinity. ExifTool reads these files the same way (0.705 m, 385.8 m, inf).
TEST(MakerScalesCorpus, OlympusFocusDistance) {
  reportlines::CheckCorpusCases({
      {"camera/t_OlympusE1.jpg", "Focus Distance", 0, "Focus Distance : 705/1=705.0 mm"},
      {"camera/t_Olympus2.jpg", "Focus Distance", 0, "Focus Distance : 385800/10=385800.0 mm"},
      {"bad/tests_42_IndexError.jpg", "Focus Distance", 0,
       "Focus Distance : 4294967295/10=Infinity"},
  });
}

// Minolta camera settings store the exposure compensation in thirds of a
// stop above -2 EV: 7 is +1/3 EV.
TEST_F(CleanOptionsTest, MinoltaExposureCompensationInThirds) {
  const struct {
    uint32_t Code;
    const char* Line;
  } cases[] = {
      {7, "Exposure Compensation : 7=0.33 EV"},
      {6, "Exposure Compensation : 6=0.00 EV"},
      {4, "Exposure Compensation : 4=-0.67 EV"},
      {12, "Exposure Compensation : 12=2.00 EV"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RowLine(TagTable_Minolta_0x0001, 0x000d, ftLong, mntest::Be32(c.Code), true), c.Line);
}

// Canon aperture codes count 1/32 stops; their fractions 0x0C and 0x14 are
// the camera's third stops. Codes of -1 and 32767 stand for no aperture.
TEST_F(CleanOptionsTest, CanonApertureCodesInThirds) {
  const struct {
    int32_t Code;
    const char* Aperture;
  } cases[] = {
      {172, "6.3"},  // 5 stops and a third (the plain quotient gives 6.4)
      {140, "4.5"},  // 4 and a third (4.6)
      {116, "3.6"},  // 3 and two thirds (3.5)
      {244, "14.3"}, // 7 and two thirds, 2^(23/6)
      {128, "4.0"},
      {160, "5.7"},  // other fractions keep the quotient
      {304, "26.9"},
      {-1, "n/a"},
      {32767, "n/a"},
  };
  for (const auto& c : cases) {
    const std::string code = std::to_string(c.Code);
    EXPECT_EQ(CallValueRoutine(TranslateCanonAperture, code), c.Aperture) << code;
    EXPECT_EQ(CallValueRoutine(TranslateCanonFNumber, code),
              c.Aperture == "n/a"s ? "n/a"s : "F"s + c.Aperture)
        << code;
  }
  // The table rows that hold the codes.
  EXPECT_EQ(RowLine(TagTable_Canon_0x0001, 0x001A, ftShort, mntest::Le16(172), false),
            "Max Aperture : 172=6.3");
  EXPECT_EQ(RowLine(TagTable_Canon_0x0001, 0x001A, ftShort, mntest::Le16(0xFFFF), false),
            "Max Aperture : -1=n/a");
}

TEST(MakerScalesCorpus, CanonApertureCodes) {
  reportlines::CheckCorpusCases({
      {"camera/t_Canon.jpg", "Target Aperture", 0, "Target Aperture : 244=14.3"},
      {"camera/t_Canon.jpg", "F Number", 1, "F Number : 244=F14.3"},
      {"camera/t_Canon.jpg", "Max Aperture", 0, "Max Aperture : 128=4.0"},
  });
}

// The digital zoom's list names, for code 3, the items the zoom is worked out
// from: a note for the developer, shown only in debug mode.
TEST_F(CleanOptionsTest, CanonDigitalZoomNoteOnlyInDebugMode) {
  EXPECT_EQ(RowLine(TagTable_Canon_0x0001, 0x000C, ftShort, mntest::Le16(3), false),
            "Digital Zoom : 3");
  EXPECT_EQ(RowLine(TagTable_Canon_0x0001, 0x000C, ftShort, mntest::Le16(1), false),
            "Digital Zoom : 1=2x ");
  DebugMode = true;
  EXPECT_EQ(RowLine(TagTable_Canon_0x0001, 0x000C, ftShort, mntest::Le16(3), false),
            "Digital Zoom : 3=Calculate 0x0001-0x0025/0x0001-0x0024");
}

// The 1D's camera-info record holds the colour temperature in two bytes
// (big-endian, as the record's other numbers); the 1DS has it elsewhere.
class CanonOneDRecord : public CanonRecordFixture {};

TEST_F(CanonOneDRecord, ColorTemperatureReadsBothBytes) {
  const struct {
    const char* Model;
    size_t At;
  } cases[] = {{"Canon EOS-1D", 0x48}, {"Canon EOS-1DS", 0x4E}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Model);
    std::string raw(0x60, '\0');
    raw[c.At] = '\x14';  // 5200 = 0x1450
    raw[c.At + 1] = '\x50';
    Run(DecodeCanonCameraInfo1, 0x000D, ftByte, raw, c.Model);
    EXPECT_EQ(Shown("Color Temperature"), "5200");
    TearDown();
    SetUp();
  }
}
