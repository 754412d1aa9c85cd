// Maker values that read in the units and forms a photographer expects:
// distances, apertures, firmware versions, binary records and the tables'
// notes of what cameras were seen to store. Fixtures built here where no
// corpus file holds the value, corpus files where they do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "makernote_fixture.h"
#include "makernotes/e_makernote_job.h"
#include "report_lines.h"

namespace {
using namespace mntest;
using reportlines::CheckCorpusCases;

// A Fuji makernote whose lens entries hold the rationals given, stored after
// the directory (offsets count from the makernote's start).
class FujiLensValues : public MakernoteFixture {
 protected:
  struct tRational {
    uint32_t Tag, Numerator, Denominator;
  };
  void Read(const std::vector<tRational>& aValues) {
    Camera("FUJIFILM", "FinePix S5000");
    const uint32_t directory = 12;
    uint32_t valueAt = directory + 2 + 12 * static_cast<uint32_t>(aValues.size()) + 4;
    std::vector<tIfdField> fields;
    std::string values;
    for (const tRational& v : aValues) {
      fields.push_back({v.Tag, 5, 1, Le32(valueAt)});
      values += Le32(v.Numerator) + Le32(v.Denominator);
      valueAt += 8;
    }
    Place("FUJIFILM" + Le32(directory) + Ifd(fields, 0, values));
    ASSERT_TRUE(RunMakernoteJob(*Info));
  }
  std::string Shown(const std::string& aKey) const {
    const tTagEntry* e = Find(aKey);
    return e == nullptr ? "<none>" : e->Value() + "=" + e->Decoded();
  }
};

TEST_F(FujiLensValues, FocalLengthsInMillimetresAperturesAsFNumbers) {
  Read({{0x1404, 60, 10}, {0x1405, 180, 10}, {0x1406, 200, 100}, {0x1407, 490, 100}});
  EXPECT_EQ(Shown("Min Focal Length"), "60/10=6.0 mm");
  EXPECT_EQ(Shown("Max Focal Length"), "180/10=18.0 mm");
  EXPECT_EQ(Shown("Max Aperture At Min Focal"), "200/100=2.0");
  EXPECT_EQ(Shown("Max Aperture At Max Focal"), "490/100=4.9");
  EXPECT_EQ(Errors(), "<none>");
}

TEST(MakerValueCorpus, DistancesAperturesAndVersions) {
  CheckCorpusCases({
      // Thousandths of the stored millimetres are metres.
      {"camera/t_Minolta.jpg", "Focus Distance", 0, "Focus Distance : 2000=2.0 m"},
      // The lens's f-stop bits are stored inverted: 0 is the most stops.
      {"camera/t_Pentax.jpg", "Lens F Stops", 0, "Lens F Stops : 0=8.5"},
      {"camera/t_Pentax.jpg", "Auto Aperture", 0, "Auto Aperture : 0=On "},
      {"camera/t_Pentax.jpg", "Min Aperture", 0, "Min Aperture : 0=22 "},
      // Firmware versions stored as hex digits.
      {"camera/t_Olympus2.jpg", "Body Firmware Version", 0, "Body Firmware Version : 4097=1.001"},
      {"camera/t_OlympusE1.jpg", "Body Firmware Version", 0, "Body Firmware Version : 4864=1.300"},
      {"camera/t_OlympusE1.jpg", "Lens Firmware Version", 0, "Lens Firmware Version : 4352=1.100"},
  });
}

TEST(MakerValueCorpus, BinaryRecordsShowTheirNumbers) {
  CheckCorpusCases({
      {"camera/t_Olympus2.jpg", "Image Stabilization", 0,
       "Image Stabilization : 1, 48, 48, 0, 0, 100, 2, 0, 0, 120, 1, 75, 1, 174, 3, 138, 4, 140, "
       "0, 146, 0, 84, 1, 20, 2, 0, 2, 3, 3, 84, 1, 20, 2, 79, 1, 21, 2, 250, 255, 0, 0, 0, 0, 1, "
       "0, 0, 0, 0, 0, 0, 0, 0, 0"},
      // A long array of a makernote directory shows its first numbers and
      // every byte in hex.
      {"camera/t_Pentax.jpg", "AE Metering Segments", 0,
       "AE Metering Segments : 156, 157, 156, 154, 157, 168, 158, 151, 158, 179, [raw: 9c 9d 9c 9a "
       "9d a8 9e 97 9e b3 a3 9f a3 ae a0 b0]"},
      {"camera/Konica_Minolta_DiMAGE_Z3.jpg", "Image Stabilization", 0,
       "Image Stabilization : 63, 255, 0, 0, 14, 0, 0, 7, 255, 238, 0, 4, 0, 0, [raw: 3f ff 00 00 "
       "0e 00 00 07 ff ee 00 04 00 00 00 04 ..]"},
      {"camera/t_Pentax.jpg", "Flash Metering Segments", 0,
       "Flash Metering Segments : 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 [raw: 00 00 00 00 "
       "00 00 00 00 00 00 00 00 00 00 00 00]"},
      // Version records that are text stay text.
      {"camera/t_Olympus2.jpg", "Focus Info Version", 0, "Focus Info Version : 0100"},
  });
}

TEST(MakerValueCorpus, TableNotesShowTheStoredNumberOnly) {
  CheckCorpusCases({
      {"camera/t_Casio.jpg", "Unknown ( Bulb ?)", 0, "Unknown ( Bulb ?) : 1"},
      {"camera/t_Minolta.jpg", "Minolta-0x0001-0x0018", 0, "Minolta-0x0001-0x0018 : 0"},
      {"camera/t_Sanyo.jpg", "Sanyo-1-0x0220", 0, "Sanyo-1-0x0220 : 9"},
      // An Olympus sub-directory shows the number a hidden note was made from.
      {"camera/t_OlympusE1.jpg", "Olympus-1-0x2020-0x050e", 0, "Olympus-1-0x2020-0x050e : 1"},
      {"camera/t_Olympus2.jpg", "Olympus-1-0x2020-0x0800", 0, "Olympus-1-0x2020-0x0800 : 1"},
  });
}

}  // namespace
