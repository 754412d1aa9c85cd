// What belongs to one image starts fresh with each file: a file read after
// another gives the report it gives on its own, and several images alive at
// once keep their error lines, counts and cameras apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/e_main.h"
#include "clean_options_fixture.h"
#include "core/e_calc.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_tags.h"
#include "fixtures/corpus.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "makernotes/m_common.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

using namespace std::string_literals;

namespace {

// An EXIF JPEG cut inside its IFD0 values: the walk reads past the segment
// and counts its errors.
std::string CutExifJpeg() {
  const std::string tiff = MinimalExifTiff(false);
  return MakeExifJpeg(tiff.substr(0, 120));
}

// A camera's EXIF JPEG with a one-entry makernote.
std::string CameraJpeg(const std::string& aMake, const std::string& aModel) {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, aMake);
  b.AddAscii(0, 0x0110, aModel);
  return MakeExifJpeg(b.Build());
}

// What the reader leaves of one file: the error text and count, the
// summaries and the EXIF and makernote reports.
std::string ReaderText(tImgData& aImg, const std::string& aPath) {
  aImg.ReadImageFile(aPath);
  std::string text = aImg.sErrorText + "\r\n#" + std::to_string(aImg.State.ErrorCount) + "\r\n";
  if (aImg.ExifObj) {
    const tImageInfo& x = *aImg.ExifObj;
    text += x.LongSummary() + x.ShortSummary() + x.sExifReport + x.sMakernoteReport;
  }
  return text;
}

class ImageStateTest : public CleanOptionsTest {
 protected:
  void TearDown() override {
    delete ImgData;
    ImgData = nullptr;
    ExifViewList.Clear();
    CleanOptionsTest::TearDown();
  }
  // The window's report of aPath, read as the driver and the benchmark do.
  std::string FormReport(const std::string& aPath) {
    form.ProcessFile(aPath, false);
    return form.MemoReport.Lines.Text();
  }
  // Writes a built file under aStem with the extension its bytes call for.
  std::string Write(const std::string& aStem, const std::string& aBytes) const {
    return dir.Write(aStem + (aBytes.rfind("\xFF\xD8", 0) == 0 ? ".jpg" : ".tif"), aBytes);
  }
  tTempDir dir;
  TFormMain form;
};

struct tFilePair {
  const char* Name;
  std::string A;
  std::string B;
};

std::vector<tFilePair> BuiltPairs() {
  return {
      {"errors then a clean file", CutExifJpeg(), MinimalExifJpeg(false)},
      {"a clean file then errors", MinimalExifJpeg(true), CutExifJpeg()},
      {"a camera then another", CameraJpeg("Canon", "Canon EOS 40D"),
       CameraJpeg("NIKON CORPORATION", "NIKON D70")},
      {"TIFF then JPEG", MinimalExifTiff(true), CutExifJpeg()},
  };
}

TEST_F(ImageStateTest, AFileReadAgainAfterAnotherGivesTheSameReaderText) {
  for (const tFilePair& c : BuiltPairs()) {
    SCOPED_TRACE(c.Name);
    const std::string a = Write("a", c.A);
    const std::string b = Write("b", c.B);
    tImgData img;
    const std::string first = ReaderText(img, a);
    ReaderText(img, b);
    EXPECT_EQ(ReaderText(img, a), first);
  }
}

TEST_F(ImageStateTest, AFileReadAgainAfterAnotherGivesTheSameReport) {
  for (const tFilePair& c : BuiltPairs()) {
    SCOPED_TRACE(c.Name);
    const std::string a = Write("a", c.A);
    const std::string b = Write("b", c.B);
    const std::string first = FormReport(a);
    FormReport(b);
    EXPECT_EQ(FormReport(a), first);
  }
}

// The corpus of real files lies beside the repository (fixtures/corpus.h).
TEST_F(ImageStateTest, CorpusFilesReadAgainAfterAnotherGiveTheSameReport) {
  const struct {
    const char* A;
    const char* B;
  } cases[] = {
      {"camera/t_Canon1DmkIII.jpg", "camera/Nikon_D70.jpg"},
      {"camera/Nikon_D70.jpg", "camera/t_Canon1DmkIII.jpg"},
      {"camera/Canon_40D.jpg", "camera/t_Canon.jpg"},
      {"camera/t_Canon.jpg", "camera/DSCN0010.jpg"},
      {"camera/Nikon_COOLPIX_P1.jpg", "bad/corrupted.jpg"},
      {"bad/tests_22-canon_tags.jpg", "camera/Canon_40D.jpg"},
      {"tiff/Nikon.nef", "camera/Pentax_K10D.jpg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.A) + " / " + c.B);
    QL_SKIP_WITHOUT_CORPUS(c.A);
    QL_SKIP_WITHOUT_CORPUS(c.B);
    const std::string a = qlcorpus::Path(c.A);
    const std::string b = qlcorpus::Path(c.B);
    const std::string first = FormReport(a);
    FormReport(b);
    EXPECT_EQ(FormReport(a), first);
  }
}

// Error lines go to the image that reads, with several images alive, and an
// image's end hands the lines back to the image that was reading before it.
TEST_F(ImageStateTest, ErrorLinesGoToTheImageThatReadsWhicheverDiesFirst) {
  const std::string missing = dir / "missing.jpg";
  for (const bool firstDiesFirst : {false, true}) {
    SCOPED_TRACE(firstDiesFirst ? "first dies first" : "second dies first");
    auto first = std::make_unique<tImgData>();
    auto second = std::make_unique<tImgData>();
    first->ReadImageFile(missing);
    EXPECT_NE(first->sErrorText.find("File does not exist"), std::string::npos);
    EXPECT_EQ(first->State.ErrorCount, 1);
    EXPECT_EQ(second->sErrorText, "<none>");
    EXPECT_EQ(second->State.ErrorCount, 0);
    tImgData& survivor = firstDiesFirst ? *second : *first;
    (firstDiesFirst ? first : second).reset();
    // No file started since: the lines of a decode go to the one still alive.
    AddImageError("late line", 1);
    EXPECT_NE(survivor.sErrorText.find("late line"), std::string::npos);
    survivor.ReadImageFile(missing);
    EXPECT_EQ(survivor.State.ErrorCount, 1);
    EXPECT_EQ(FallbackErrorText, "");
  }
  // With no image alive, lines are kept aside.
  AddImageError("no image", 1);
  EXPECT_EQ(FallbackErrorText, "no image\r\n");
  EXPECT_EQ(ImageState().ErrorCount, 1);
}

TEST_F(ImageStateTest, TheCameraIsThatOfTheImageBeingRead) {
  const std::string canon = dir.Write("canon.jpg", CameraJpeg("Canon", "Canon EOS 40D"));
  const std::string nikon = dir.Write("nikon.jpg", CameraJpeg("NIKON CORPORATION", "NIKON D70"));
  const std::string plain = dir.Write("plain.jpg", MakeExifJpeg(tTiffBuilder(false).Build()));
  auto first = std::make_unique<tImgData>();
  first->ReadImageFile(canon);
  EXPECT_EQ(CurrentCamera().Make, "Canon");
  // A file without make and model starts with no camera.
  first->ReadImageFile(plain);
  EXPECT_EQ(CurrentCamera().Make, "");
  EXPECT_EQ(CurrentCamera().Model, "");
  first->ReadImageFile(canon);
  {
    tImgData second;
    second.ReadImageFile(nikon);
    EXPECT_EQ(CurrentCamera().Model, "NIKON D70");
  }
  // The later image is gone: lookups read against the first image's camera again.
  EXPECT_EQ(CurrentCamera().Model, "Canon EOS 40D");
  first.reset();
  EXPECT_EQ(CurrentCamera().Make, "");
}

// The counters that records share and the calculator start fresh with each
// file: a record cut by an AF-point count gets the cut it gets in a fresh run.
tTagRow gPointRows[] = {
    {.Tag = 0, .sName = "NumAFPoints", .sKey = "Num AF Points"},
    {.Tag = 1, .sName = "AFAreaXPositions", .sKey = "AF Area X Positions"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
tTagTable gPointTable = MakeTagTable("Test-AF-Count", gPointRows);
// A layout of the same record without its count item.
tTagRow gNoCountRows[] = {
    {.Tag = 0, .sName = "AFAreaXPositions", .sKey = "AF Area X Positions"},
    {.Tag = 1, .sName = "Next", .sKey = "Next"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
tTagTable gNoCountTable = MakeTagTable("Test-AF-NoCount", gNoCountRows);

TEST_F(ImageStateTest, RecordCountersAndTheCalculatorStartFreshWithEachFile) {
  tImgData img;
  tImageInfo info(&img);
  info.sSectionData = std::string(64, '\0');
  const std::string file = dir.Write("min.jpg", MinimalExifJpeg(false));
  auto positionsSize = [&](const tTagTable& aTable, const std::string& aData) {
    info.Tags.clear();
    DecodeValueArray(info, {.Label = "Canon", .Data = aData, .ParentTag = 0x0012,
                            .TagText = "x", .Table = &aTable, .ItemType = ftShort,
                            .ItemKeys = true});
    for (const tTagEntry& e : info.Tags)
      if (e.sName == "AFAreaXPositions") return e.ByteSize;
    return -1;
  };
  const std::string noCount(8, '\x07');
  img.ReadImageFile(file);
  const int32_t fresh = positionsSize(gNoCountTable, noCount);
  bool valid = false;
  const double firstRandom = CalcExpression("RANDOM(1000000)", valid);
  EXPECT_EQ(CalcExpression("LEVEL=5", valid), 5);

  // A record of this file counts 9 points.
  EXPECT_EQ(positionsSize(gPointTable, "\x09\x00"s + std::string(40, '\x07')), 18);
  EXPECT_EQ(positionsSize(gNoCountTable, noCount), 18);

  img.ReadImageFile(file);
  EXPECT_EQ(ImageState().AFInfoPointCount, 0);
  EXPECT_EQ(positionsSize(gNoCountTable, noCount), fresh);
  EXPECT_EQ(CalcExpression("LEVEL", valid), 0);
  EXPECT_EQ(CalcExpression("RANDOM(1000000)", valid), firstRandom);
}

}  // namespace
