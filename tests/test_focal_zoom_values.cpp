// Focal lengths, zoom ratios and preview values of the Canon and Nikon
// makernotes and the computed 35 mm focal length: values a photographer reads
// as they stand, from fixtures built here and from the corpus files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canon_record_fixture.h"
#include "core/e_options.h"
#include "fixtures/corpus.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "makers/mCanon.h"
#include "makers/mCanon0x0001.h"
#include "makers/mCanonValues.h"
#include "makernotes/e_makernote_job.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "report_lines.h"

namespace {
using namespace mntest;

// A camera-settings record (tag 0x0001) whose items 0x17 to 0x19 are the
// long and short focal lengths and the focal units per mm.
std::string CameraSettings(uint32_t aLong, uint32_t aShort, uint32_t aUnits) {
  std::vector<uint32_t> words(0x1A, 0);
  words[0] = 0x1A * 2;
  words[0x17] = aLong;
  words[0x18] = aShort;
  words[0x19] = aUnits;
  return Words(words);
}

using CanonFocalUnits = CanonRecordFixture;

TEST_F(CanonFocalUnits, FocalLengthsAreDividedByTheRecordsUnits) {
  struct tCase {
    uint32_t Long, Short, Units, Focal;
    const char *LongShown, *ShortShown, *Lens, *FocalShown;
  };
  const tCase cases[] = {
      // A compact camera counting in 1/32 mm (Canon_PowerShot_S40.jpg).
      {682, 227, 32, 682, "21.3 mm", "7.1 mm", "7.1-21.3 mm lens", "21.3 mm"},
      // An EOS body counting in mm.
      {55, 18, 1, 34, "55.0 mm", "18.0 mm", "18.0-55.0 mm lens", "34.0 mm"},
      // No units stored: the numbers are not known to be mm and stay as stored.
      {682, 227, 0, 682, "682", "227", "n/a", "682"},
  };
  for (const tCase& c : cases) {
    SetUp();
    SCOPED_TRACE(c.Units);
    Run(DecodeCanonCameraSettings, 0x0001, ftShort, CameraSettings(c.Long, c.Short, c.Units),
        "Canon PowerShot S40");
    EXPECT_EQ(Shown("Long Focal"), c.LongShown);
    EXPECT_EQ(Shown("Short Focal"), c.ShortShown);
    EXPECT_EQ(Shown("Focal Length Of Lens"), c.Lens);
    // The focal-length record (tag 0x0002) counts in the same units.
    Run(DecodeCanonFocalLength, 0x0002, ftShort, Words({2, c.Focal, 286, 215}),
        "Canon PowerShot S40");
    EXPECT_EQ(Shown("Focal Length"), c.FocalShown);
    TearDown();
  }
}

TEST_F(CanonFocalUnits, FocalLengthRecordWithoutCameraSettingsKeepsItsNumber) {
  Run(DecodeCanonFocalLength, 0x0002, ftShort, Words({1, 34, 914, 610}), "Canon EOS 20D");
  EXPECT_EQ(Shown("Focal Length"), "34");
  EXPECT_EQ(Shown("Focal Plane X Size"), "23.22 mm");
}

TEST_F(CanonFocalUnits, HeapRecordOutsideTheMakernoteIsInMillimetres) {
  // The camera-image-file heap reads its focal-length record with the same
  // table; the makernote's units do not apply there.
  Run(DecodeCanonCameraSettings, 0x0001, ftShort, CameraSettings(682, 227, 32), "Canon PowerShot A5");
  tAppSectionBaseClass heap;
  tRoutineContext ctx{Img.get(), Info.get(), &heap};
  std::string result;
  TranslateCanonFocalLength(ctx, "5", "", 0, 1, ftShort, result);
  EXPECT_EQ(result, "5.0 mm");
}

// A Nikon-3 makernote whose only entry is the digital zoom ratio (tag
// 0x0086, a rational stored after the directory).
class NikonDigitalZoom : public MakernoteFixture {
 protected:
  std::string Shown(uint32_t aNumerator, uint32_t aDenominator) {
    SetUp();
    Camera("NIKON", "COOLPIX P6000");
    const uint32_t valueAt = 8 + 2 + 12 + 4;
    const std::string note = std::string("Nikon\x00\x02\x10\x00\x00" "II*\x00", 14) + Le32(8) +
                             Ifd({{0x0086, 5, 1, Le32(valueAt)}}, 0,
                                 Le32(aNumerator) + Le32(aDenominator));
    Place(note);
    EXPECT_TRUE(RunMakernoteJob(*Info));
    const tTagEntry* e = Find("Digital Zoom");
    std::string shown = e == nullptr ? "<none>" : e->Value() + "=" + e->Decoded();
    TearDown();
    return shown;
  }
};

TEST_F(NikonDigitalZoom, RatioIsShownAsAFactor) {
  EXPECT_EQ(Shown(1, 1), "1/1=1.0x");          // DSCN0010.jpg: no zoom used
  EXPECT_EQ(Shown(100, 100), "100/100=1.0x");  // t_Nikon.jpg, Nikon_COOLPIX_P1.jpg
  EXPECT_EQ(Shown(150, 100), "150/100=1.5x");
  EXPECT_EQ(Shown(0, 100), "0/100=No zoom");  // exif-org_nikon-e950.jpg
}

// The Olympus digital zoom is a rational shown to one decimal: the value is
// not rounded to a whole number before that.
TEST_F(NikonDigitalZoom, OlympusRatioKeepsItsDecimal) {
  auto shown = [&](uint32_t aNumerator, uint32_t aDenominator) {
    SetUp();
    Camera("OLYMPUS OPTICAL CO.,LTD", "C8080WZ");
    const uint32_t valueAt = static_cast<uint32_t>(kMnOffset) + 8 + 2 + 12 + 4;
    Place(std::string("OLYMP\x00\x01\x00", 8) +
          Ifd({{0x0204, 5, 1, Le32(valueAt)}}, 0, Le32(aNumerator) + Le32(aDenominator)));
    EXPECT_TRUE(RunMakernoteJob(*Info));
    const tTagEntry* e = Find("Digital Zoom");
    std::string text = e == nullptr ? "<none>" : e->Decoded();
    TearDown();
    return text;
  };
  EXPECT_EQ(shown(5, 3), "1.7x");
  EXPECT_EQ(shown(2, 1), "2.0x");
  EXPECT_EQ(shown(0, 1), "No zoom");
  EXPECT_EQ(shown(0, 0), "No zoom");
}

// The computed 35 mm focal length of an EXIF block built here: make, image
// size, focal length, focal plane resolutions (per unit) and, where given,
// the related image size of the interoperability directory.
struct tFocal35Case {
  const char* What;
  const char* Make;
  uint16_t Width, Height;
  uint32_t FocalNum, FocalDen;
  uint16_t Unit;
  uint32_t XNum, XDen, YNum, YDen;
  uint16_t RelatedWidth, RelatedHeight;  // 0: none
  const char* Expected;                  // "" for no computed value
};

std::string ComputedFocal35(const tFocal35Case& c) {
  ResetOptionsToDefaults();
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, c.Make);
  const int exif = b.AddIfd();
  b.AddPointer(0, 0x8769, exif);
  b.AddRational(exif, 0x920A, c.FocalNum, c.FocalDen);
  b.AddShort(exif, 0xA002, c.Width);
  b.AddShort(exif, 0xA003, c.Height);
  if (c.RelatedWidth != 0) {
    const int interop = b.AddIfd();
    b.AddPointer(exif, 0xA005, interop);
    b.AddShort(interop, 0x1001, c.RelatedWidth);
    b.AddShort(interop, 0x1002, c.RelatedHeight);
  }
  b.AddRational(exif, 0xA20E, c.XNum, c.XDen);
  b.AddRational(exif, 0xA20F, c.YNum, c.YDen);
  b.AddShort(exif, 0xA210, c.Unit);
  tTempDir dir;
  tImgData img;
  if (!img.ReadImageFile(dir.Write("focal.jpg", MakeExifJpeg(b.Build()))) || !img.ExifObj)
    return "<not read>";
  const tTagEntry* e = img.ExifObj->FindEntryByName("FocalLengthIn35mmFilm");
  return e == nullptr ? "" : e->Decoded();
}

TEST(Focal35, SensorSizeComesFromTheRecordedImage) {
  const tFocal35Case cases[] = {
      {"full-size image", "Quarz", 3072, 2304, 74, 10, 2, 3072 * 2540, 718, 2304 * 2540, 532, 0, 0,
       "35.83 mm"},
      // A Canon copy resized to 100 x 68 (Canon_40D.jpg): the resolutions
      // name the recorded 3888 x 2592 image of a 22.25 x 14.81 mm sensor.
      {"Canon resized copy", "Canon", 100, 68, 135, 1, 2, 3888000, 876, 2592000, 583, 0, 0,
       "218.54 mm"},
      // A copy resized to 100 x 75 whose related image size is the camera's
      // 2272 x 1704 (Canon_DIGITAL_IXUS_400.jpg, here without its make).
      {"related image size", "Quarz", 100, 75, 494, 32, 2, 2272000, 280, 1704000, 210, 2272, 1704,
       "75.13 mm"},
      // A resized copy with nothing that tells the recorded size: 100 px at
      // 370.4 px/mm is a 0.27 mm sensor (Fujifilm_FinePix6900ZOOM.jpg).
      {"copy of unknown size", "Quarz", 100, 75, 218, 10, 3, 3704, 1, 3704, 1, 0, 0, ""},
      // 3072 px at 10 px/cm: a 307 mm sensor.
      {"sensor too large", "Quarz", 3072, 2304, 74, 10, 3, 10, 1, 10, 1, 0, 0, ""},
      // Canon resolutions that are no multiples of 1000 say nothing of the
      // recorded size; the image's own size is taken.
      {"Canon resolution of another form", "Canon", 1600, 1200, 60, 10, 3, 3053, 1, 3053, 1, 0, 0,
       "39.63 mm"},
  };
  for (const tFocal35Case& c : cases) EXPECT_EQ(ComputedFocal35(c), c.Expected) << c.What;
}

// A Canon makernote with one camera-settings record right after its
// directory, written when the makernote lay aMovedBy bytes from where it
// lies now; its footer tells that old offset.
class CanonMovedMakernote : public MakernoteFixture {
 protected:
  void Read(int64_t aMovedBy, bool aFooter) {
    Camera("Canon", "Canon PowerShot S40");
    const uint32_t written = static_cast<uint32_t>(kMnOffset - aMovedBy);
    const uint32_t valueAt = written + 2 + 12 + 4;  // after the entry and the next-directory field
    std::string note = Ifd({{0x0001, 3, 4, Le32(valueAt)}}, 0, Words({8, 1, 0, 3}));
    note += std::string(64, '\0');  // bytes where a value read too far on would land
    note += aFooter ? std::string("II*\0", 4) + Le32(written) : std::string(8, '\0');
    Place(note);
    ASSERT_TRUE(RunMakernoteJob(*Info));
  }
  std::string Decoded(const std::string& aKey) const {
    const tTagEntry* e = Find(aKey);
    return e == nullptr ? "<none>" : e->Decoded();
  }
};

TEST_F(CanonMovedMakernote, FooterTellsHowFarTheOffsetsAreOff) {
  // Moved 54 bytes towards the start (bad/tests_11-tests.jpg): the stored
  // offsets point 54 bytes past the values.
  Read(-54, true);
  EXPECT_EQ(Decoded("Macro Mode"), "Macro     ");
  EXPECT_EQ(Decoded("Compression Ratio"), "Fine");
  EXPECT_NE(Errors().find("Error: Makernote corruption, compensating offset with: -54"),
            std::string::npos) << Errors();
}

TEST_F(CanonMovedMakernote, FooterAtItsOwnOffsetChangesNothing) {
  Read(0, true);
  EXPECT_EQ(Decoded("Macro Mode"), "Macro     ");
  EXPECT_EQ(Errors().find("compensating"), std::string::npos) << Errors();
}

TEST_F(CanonMovedMakernote, WithoutAFooterTheOffsetsAreTakenAsStored) {
  Read(0, false);
  EXPECT_EQ(Decoded("Macro Mode"), "Macro     ");
  EXPECT_EQ(Errors().find("compensating"), std::string::npos) << Errors();
}

// A Nikon-3 makernote in Motorola order inside an Intel EXIF block (a
// program rewrote the EXIF block only): its own TIFF header names the order.
TEST_F(NikonDigitalZoom, InnerHeaderGivesTheMakernotesByteOrder) {
  Camera("NIKON CORPORATION", "NIKON D70s");
  const uint32_t valueAt = 8 + 2 + 12 + 4;
  std::string note = std::string("Nikon\x00\x02\x10\x00\x00" "MM\x00*", 14) + Be32(8) +
                     Ifd({{0x0086, 5, 1, Be32(valueAt)}}, 0, Be32(3) + Be32(2), true);
  Place(note);
  ASSERT_TRUE(RunMakernoteJob(*Info));
  const tTagEntry* e = Find("Digital Zoom");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Decoded(), "1.5x");
  EXPECT_EQ(Errors(), "<none>");
}

// ---- Corpus files ----

using reportlines::CheckCorpusCases;

TEST(FocalZoomCorpus, CanonFocalLengthsInMillimetres) {
  CheckCorpusCases({
      {"camera/Canon_PowerShot_S40.jpg", "Long Focal", 0, "Long Focal : 682=21.3 mm"},
      {"camera/Canon_PowerShot_S40.jpg", "Short Focal", 0, "Short Focal : 227=7.1 mm"},
      {"camera/Canon_PowerShot_S40.jpg", "Focal Length Of Lens", 0,
       "Focal Length Of Lens : 32=7.1-21.3 mm lens"},
      // The first line is the EXIF one, the second the main Canon entry.
      {"camera/Canon_PowerShot_S40.jpg", "Focal Length", 2, "Focal Length : 682=21.3 mm"},
      {"camera/Canon_DIGITAL_IXUS_400.jpg", "Long Focal", 0, "Long Focal : 711=22.2 mm"},
      {"camera/Canon_DIGITAL_IXUS_400.jpg", "Short Focal", 0, "Short Focal : 237=7.4 mm"},
      {"camera/Canon_DIGITAL_IXUS_400.jpg", "Focal Length", 2, "Focal Length : 494=15.4 mm"},
      {"camera/t_Canon.jpg", "Long Focal", 0, "Long Focal : 55=55.0 mm"},
      {"camera/t_Canon.jpg", "Focal Length", 2, "Focal Length : 34=34.0 mm"},
      {"camera/t_Canon1DmkIII.jpg", "Short Focal", 0, "Short Focal : 16=16.0 mm"},
      {"bad/tests_22-canon_tags.jpg", "Long Focal", 0, "Long Focal : 17400=17.4 mm"},
      // A moved makernote read where its footer puts it.
      {"bad/tests_11-tests.jpg", "Long Focal", 0, "Long Focal : 17400=17.4 mm"},
      {"bad/tests_22-canon_tags.jpg", "Focal Length", 2, "Focal Length : 5800=5.8 mm"},
      // A camera-settings record too short to hold the units.
      {"camera/exif-org_canon-ixus.jpg", "Focal Length", 2, "Focal Length : 346"},
  });
}

TEST(FocalZoomCorpus, ComputedFocalLengthIn35mmBelongsToTheSensor) {
  const char* key = "Focal Length in 35mm Film";
  CheckCorpusCases({
      {"camera/Canon_40D.jpg", key, 0, "Focal Length in 35mm Film : 218.54=218.54 mm"},
      {"camera/Canon_DIGITAL_IXUS_400.jpg", key, 0, "Focal Length in 35mm Film : 75.13=75.13 mm"},
      {"camera/t_Canon.jpg", key, 0, "Focal Length in 35mm Film : 54.01=54.01 mm"},
      {"camera/Canon_PowerShot_S40.jpg", key, 0, "Focal Length in 35mm Film : 103.73=103.73 mm"},
      {"camera/t_Canon1DmkIII.jpg", key, 0, "Focal Length in 35mm Film : 44.85=44.85 mm"},
      {"bad/tests_33-type_error.jpg", key, 0, "Focal Length in 35mm Film : 34.61=34.61 mm"},
      {"camera/exif-org_canon-ixus.jpg", key, 0, "Focal Length in 35mm Film : 71.44=71.44 mm"},
      {"camera/t_FujiFilm.jpg", key, 0, "Focal Length in 35mm Film : 39.63=39.63 mm"},
      // Resized copies whose recorded size nothing tells.
      {"camera/Fujifilm_FinePix6900ZOOM.jpg", key, 0, ""},
      {"camera/Fujifilm_FinePix_E500.jpg", key, 0, ""},
      {"camera/t_ExifTool.jpg", key, 0, ""},
      // A stored value stays as stored.
      {"camera/Nikon_D70.jpg", key, 0, "Focal Length in 35mm Film : 150=150.00 mm"},
  });
}

// The whole error text of the Canon and Nikon files whose reports had error
// lines: only what their data explains.
TEST(FocalZoomCorpus, ErrorLinesAreThoseTheDataCauses) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      // The makernote was moved 54 bytes towards the start; its footer says so.
      {"bad/tests_11-tests.jpg", "Error: Makernote corruption, compensating offset with: -54"},
      // Big-endian EXIF around the camera's Intel makernote, moved 62 bytes on.
      {"bad/tests_28-hex_value.jpg",
       "Error: Problems with makernote data, changing byte order\r\n"
       "Error: Makernote corruption, compensating offset with: 62"},
      {"bad/tests_22-canon_tags.jpg", "<none>"},
      {"bad/tests_33-type_error.jpg", "<none>"},
      // A Motorola Nikon makernote in an Intel EXIF block, as its header says.
      {"bad/tests_87_OSError.jpg", "<none>"},
      // The preview directory's offset points past the makernote's end,
      // where a copy kept no directory (the preview was cut away).
      {"bad/tests_32-lens_data.jpeg", "Error: Exif tag-0x0011 has not enough datawords in datafield"},
      {"camera/Nikon_COOLPIX_P1.jpg", "Error: Exif tag-0x0011 has not enough datawords in datafield"},
      // The NEF bit depth (tag 0x0e22) ends 4 bytes past the makernote and is
      // read there: no error of the file.
      {"camera/DSCN0010.jpg", "<none>"},
  };
  for (const auto& [file, errors] : cases) {
    SCOPED_TRACE(file);
    QL_SKIP_WITHOUT_CORPUS(file);
    tImgData img;
    ASSERT_TRUE(img.ReadImageFile(qlcorpus::Path(file)));
    EXPECT_EQ(img.sErrorText, errors);
  }
}

TEST(FocalZoomCorpus, NikonDigitalZoomAsAFactor) {
  CheckCorpusCases({
      {"camera/DSCN0010.jpg", "Digital Zoom", 0, "Digital Zoom : 1/1=1.0x"},
      {"camera/DSCN0021.jpg", "Digital Zoom", 0, "Digital Zoom : 1/1=1.0x"},
      {"camera/t_Nikon.jpg", "Digital Zoom", 0, "Digital Zoom : 100/100=1.0x"},
      {"camera/Nikon_COOLPIX_P1.jpg", "Digital Zoom", 0, "Digital Zoom : 100/100=1.0x"},
      {"camera/exif-org_nikon-e950.jpg", "Digital Zoom", 0, "Digital Zoom : 0/100=No zoom"},
  });
}

}  // namespace
