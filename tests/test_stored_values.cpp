// Values read as the type they are stored in: unsigned longs and rationals
// from 2^31 up, the EXIF subject distance at infinity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "core/e_trans.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "makernote_fixture.h"
#include "makernotes/e_makernote_job.h"
#include "report_lines.h"
#include "window_fixture.h"

namespace {

struct tShownLine {
  const char* Key;
  const char* Line;  // the whole line, blanks made single
};

// The report's line of aKey with its blanks made single ("Key : value").
std::string LineOf(const std::vector<std::string>& aLines, const std::string& aKey) {
  std::string report;
  for (const std::string& line : aLines) report.append(line).append("\n");
  return reportlines::ReportLine(report, aKey, 0);
}

class StoredValues : public WindowTest {
 protected:
  std::vector<std::string> Read(const std::string& aName, const std::string& aJpeg) {
    Form.ProcessFile(Dir.Write(aName, aJpeg), true);
    return Report();
  }
  tTempDir Dir;
};

std::string Raw(std::initializer_list<int> aBytes) {
  std::string s;
  for (int b : aBytes) s += static_cast<char>(b);
  return s;
}

}  // namespace

// The formatter's reading of each 32-bit type: the unsigned ones stay
// unsigned from 2^31 up, the signed ones keep their sign.
TEST_F(CleanOptionsTest, LongsAndRationalsReadAsTheirStoredType) {
  const struct {
    uint8_t Code;
    std::string Raw;  // little-endian
    const char* Text;
  } cases[] = {
      {ftLong, Raw({0xFF, 0xFF, 0xFF, 0xFF}), "4294967295"},
      {ftLong, Raw({0x00, 0x00, 0x00, 0x80, 0x01, 0, 0, 0}), "2147483648, 1"},
      {ftSLong, Raw({0xFF, 0xFF, 0xFF, 0xFF}), "-1"},
      {ftRational, Raw({0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x04, 0xE2}), "167772160/3791912960"},
      {ftRational, Raw({0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}), "4294967295/1"},
      {ftSRational, Raw({0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0}), "-1/3"},
      {ftShort, Raw({0xFF, 0xFF}), "65535"},
      {ftSShort, Raw({0xFF, 0xFF}), "-1"},
  };
  for (const auto& c : cases) {
    tTagEntry e;
    e.sKey = "Key";
    e.FieldType = c.Code;
    e.sRaw = c.Raw;
    EXPECT_EQ(FormatTagValue(e), c.Text) << int(c.Code);
    EXPECT_EQ(e.Value(), c.Text) << int(c.Code);
  }
  // The whole value as a number, for the rows' float formats.
  EXPECT_DOUBLE_EQ(RawToFloat(Raw({0, 0, 0, 0xF0, 0, 0xCA, 0x9A, 0x3B}), ftRational, false),
                   4026531840.0 / 1000000000.0);
  EXPECT_DOUBLE_EQ(RawToFloat(Raw({0xFF, 0xFF, 0xFF, 0xFF}), ftLong, false), 4294967295.0);
  EXPECT_DOUBLE_EQ(RawToFloat(Raw({0xFF, 0xFF, 0xFF, 0xFF}), ftSLong, false), -1.0);
  EXPECT_DOUBLE_EQ(RawToFloat(Raw({0xFE, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0}), ftSRational, false), -1.0);
}

// Lists, ranges and value routines still meet a large unsigned value as its
// 32-bit pattern: a list keyed 0x90000000 knows it, and a routine's StrToInt
// reads it as the signed text it had before.
TEST_F(CleanOptionsTest, LargeUnsignedValuesKeepTheirKeys) {
  EXPECT_EQ(StrToInt("4294967295"), -1);
  EXPECT_EQ(StrToInt("2415919104"), static_cast<int32_t>(0x90000000u));
  EXPECT_EQ(StrToInt("-5"), -5);
  EXPECT_THROW(StrToInt("4294967296"), EConvertError);
  EXPECT_THROW(StrToInt("12x"), EConvertError);
  int32_t v = 7;
  EXPECT_FALSE(TryValueTextToInt("99999999999", v));
  EXPECT_EQ(v, 7);

  tTagEntry e;
  e.sKey = "Serial Number Format";
  e.FieldType = ftLong;
  e.sRaw = Raw({0x00, 0x00, 0x00, 0x90});
  e.sTrans = "0x90000000:Format 1|0xa0000000:Format 2|";
  EXPECT_EQ(FormatTagValue(e), "Format 1");
  EXPECT_EQ(e.Value(), "2415919104");

  tTagEntry ranged;
  ranged.sName = "Ranged";
  ranged.FieldType = ftLong;
  ranged.sRaw = Raw({0xFF, 0xFF, 0xFF, 0xFF});
  ranged.sRange = "-1";
  FormatTagValue(ranged);
  EXPECT_NO_THROW(CheckValueRange(ranged));
}

// An EXIF file whose exposure time, focal length and subject distance hold a
// half of 2^31 or more, and a signed exposure bias of -1/3.
TEST_F(StoredValues, ExifRationalsWithTheirHighBitSet) {
  const struct {
    uint32_t Numerator, Denominator;  // of the subject distance
    const char* Shown;
  } distances[] = {
      {0xFFFFFFFF, 1, "Subject Distance : 4294967295/1=Infinity"},
      {150, 100, "Subject Distance : 150/100=1.50m"},
      {0, 1, "Subject Distance : 0/1=0.00m"},
  };
  for (const auto& d : distances) {
    tTiffBuilder b(false);
    b.AddAscii(0, 0x010F, "Quarz");
    const int exif = b.AddIfd();
    b.AddPointer(0, 0x8769, exif);
    b.AddRational(exif, 0x829A, 167772160, 3791912960u);
    b.Add(exif, 0x9204, 10, 1, b.U32(0xFFFFFFFF) + b.U32(3));
    b.AddRational(exif, 0x9206, d.Numerator, d.Denominator);
    b.AddRational(exif, 0x920A, 4026531840u, 1000000000);
    const std::vector<std::string> lines = Read("values.jpg", MakeExifJpeg(b.Build()));
    EXPECT_EQ(LineOf(lines, "Subject Distance"), d.Shown);
    EXPECT_EQ(LineOf(lines, "Focal Length"), "Focal Length : 4026531840/1000000000=4.03 mm");
    EXPECT_EQ(LineOf(lines, "Exposure Bias Value"), "Exposure Bias Value : -1/3=-0.33 EV");
    const std::string exposure = LineOf(lines, "Exposure Time");
    EXPECT_EQ(exposure.rfind("Exposure Time : 167772160/3791912960=", 0), 0u) << exposure;
    EXPECT_EQ(exposure.find("Erronous"), std::string::npos) << exposure;
  }
}

// Numeric rows whose value a camera wrote as text show the text; the same
// rows with numbers keep their formats.
TEST_F(StoredValues, NumbersStoredAsTextShowTheText) {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Quarz");
  const int exif = b.AddIfd();
  b.AddPointer(0, 0x8769, exif);
  b.AddAscii(exif, 0x829D, "2.8");
  b.AddAscii(exif, 0xA002, "1600");
  b.AddLong(exif, 0xA003, 1200);
  b.Add(exif, 0x920A, 2, 6, "35 mm" + std::string(1, '\0'));
  const std::vector<std::string> lines = Read("text.jpg", MakeExifJpeg(b.Build()));
  const tShownLine cases[] = {
      {"Exif Image Width", "Exif Image Width : 1600"},
      {"Exif Image Length", "Exif Image Length : 1200=1200 pixels"},
      {"F Number", "F Number : 2.8"},
      {"Focal Length", "Focal Length : 35 mm"},
  };
  for (const tShownLine& c : cases) EXPECT_EQ(LineOf(lines, c.Key), c.Line);
}

// Corpus files whose unsigned values are from 2^31 up.
TEST(StoredValuesCorpus, UnsignedValuesOfTheFiles) {
  reportlines::CheckCorpusCases({
      {"camera/t_Canon.jpg", "Serial Number Format", 0, "Serial Number Format : 2415919104=Format 1"},
      {"camera/t_Canon1DmkIII.jpg", "Canon Model ID", 0, "Canon Model ID : 2147484009=EOS-1D Mark III"},
      {"camera/t_GoPro.jpg", "Exposure Index", 0, "Exposure Index : 1/2766694112"},
      {"bad/tests_87_OSError.jpg", "Subject Distance", 0, "Subject Distance : 4294967295/1=Infinity"},
      // the PowerShot camera-info items are signed, though their entry is not
      {"bad/tests_22-canon_tags.jpg", "Canon-6-0x000d-0x0004", 0, "Canon-6-0x000d-0x0004 : -19"},
  });
}

// ---------------------------------------------------------------------------
// A makernote directory whose values lie past the makernote's declared length.

namespace {
using namespace mntest;
using namespace std::string_literals;

class ValuesPastTheMakernote : public MakernoteFixture {
 protected:
  std::string Shown(const std::string& aKey) const {
    const tTagEntry* e = Find(aKey);
    return e == nullptr ? "<missing " + aKey + ">" : e->Value();
  }
};
}  // namespace

// A Nikon-3 makernote declared 10 + 8 + 30 bytes long: its preview directory
// and its quality text point behind that end, where the segment goes on with
// the directory, its two resolutions and the text. In an APP1 segment and in
// a TIFF-based file alike, they read as inside a longer makernote.
TEST_F(ValuesPastTheMakernote, NikonPreviewBehindTheDeclaredEnd) {
  for (const int32_t tiffOffset : {8, 0}) {
    SCOPED_TRACE(tiffOffset);
    if (tiffOffset != 8) {  // a fresh image for the second layout
      TearDown();
      SetUp();
    }
    Camera("NIKON CORPORATION", "NIKON D70");
    // Offsets from the inner TIFF header: IFD at 8 (2 + 24 + 4 = 30 bytes), the
    // preview directory at 38 (2 + 4 * 12 + 4 = 54 bytes), its values at 92,
    // the quality text at 108.
    const std::string previewIfd = Ifd({{0x0103, 3, 1, Le16(6)},
                                        {0x011A, 5, 1, Le32(92)},
                                        {0x011B, 5, 1, Le32(100)},
                                        {0x0128, 3, 1, Le16(2)}},
                                       0, Le32(72) + Le32(1) + Le32(300) + Le32(1));
    const std::string note = "Nikon\x00\x02\x10\x00\x00"s + "II*\x00"s + Le32(8) +
                             Ifd({{0x0004, 2, 8, Le32(108)}, {0x0011, 4, 1, Le32(38)}}, 0);
    ASSERT_EQ(note.size(), 10u + 38u);
    Place(note, previewIfd + "FINE   \0"s + std::string(64, '\0'), 0, tiffOffset);
    ASSERT_TRUE(RunMakernoteJob(*Info));
    const std::string& report = Info->sMakernoteReport;
    EXPECT_EQ(reportlines::ReportLine(report, "X Resolution", 0), "X Resolution : 72");
    EXPECT_EQ(reportlines::ReportLine(report, "Y Resolution", 0), "Y Resolution : 300");
    EXPECT_EQ(reportlines::ReportLine(report, "Resolution Unit", 0), "Resolution Unit : Inch ");
    EXPECT_EQ(reportlines::ReportLine(report, "Quality", 0), "Quality : FINE [raw: 46 49 4e 45 20 20 20 00]");
  }
}
