// Makernotes of Agfa, BenQ, Casio, DoCoMo, Epson, FujiFilm and Vivitar: the
// BenQ preview routine, the rows chosen by model, the formula rows, and the
// corpus files of these makers read whole.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clean_options_fixture.h"
#include "core/e_errors.h"
#include "core/e_format.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "maker_corpus.h"
#include "makernote_fixture.h"
#include "makers/mBenQ.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

using namespace std::string_literals;
using mntest::Ifd;
using mntest::Le16;
using mntest::Le32;

namespace {

// An Intel-order EXIF JPEG of aMake/aModel whose makernote is aMakernote.
// aMakernote may be a function of the makernote's TIFF-relative offset, for
// makernotes whose stored offsets count from the TIFF header.
struct tCamera {
  std::string Make, Model;
};
std::string CameraJpeg(const tCamera& aCamera, const std::function<std::string(uint32_t)>& aMakernote) {
  auto tiff = [&](const std::string& aMn) {
    tTiffBuilder b(false);
    b.AddAscii(0, 0x010F, aCamera.Make);
    b.AddAscii(0, 0x0110, aCamera.Model);
    const int exif = b.AddIfd();
    b.AddPointer(0, 0x8769, exif);
    b.AddUndefined(exif, 0x927C, aMn);
    return b.Build();
  };
  // The makernote's place depends only on its length: find it with a stand-in.
  const size_t length = aMakernote(0).size();
  std::string standIn = "\x01QUARZMN\x02";
  standIn.resize(std::max(length, standIn.size()), '\x03');
  const size_t at = tiff(standIn).find(standIn);
  return MakeExifJpeg(tiff(aMakernote(static_cast<uint32_t>(at))));
}

class SmallMakers : public CleanOptionsTest {
 protected:
  // Reads aJpeg from a file, as the program reads it; the makernote report.
  std::string Read(const std::string& aJpeg) {
    Img = std::make_unique<tImgData>();
    EXPECT_TRUE(Img->ReadImageFile(Dir.Write("mn.jpg", aJpeg)));
    if (Img->ExifObj == nullptr) return {};
    return Img->ExifObj->sMakernoteReport;
  }
  tTempDir Dir;
  std::unique_ptr<tImgData> Img;
};

// A makernote whose bytes do not depend on where it lies.
using tMakernoteFn = std::function<std::string(uint32_t)>;
tMakernoteFn Fixed(std::string aBytes) {
  return [b = std::move(aBytes)](uint32_t) { return b; };
}

// A record of aSize zero bytes with aParts written at their byte offsets.
std::string Record(size_t aSize, const std::vector<std::pair<size_t, std::string>>& aParts) {
  std::string r(aSize, '\0');
  for (const auto& [at, bytes] : aParts) r.replace(at, bytes.size(), bytes);
  return r;
}

// A PrintIM block of aSize bytes with one entry.
std::string PrintImBlock(size_t aSize) {
  std::string pim = "PrintIM\x00" "0300"s + Le16(0) + Le16(1) + Le16(0x0001) + Le32(0x00160016);
  pim.resize(aSize, '\x11');
  return pim;
}

struct tDecodeCase {
  const char* What;
  tCamera Camera;
  tMakernoteFn Makernote;
  std::vector<std::string> Lines;  // each line is in the makernote report
  std::vector<std::string> Absent = {};
};

TEST_F(SmallMakers, MakernotesDecodeAsTheirRowsSay) {
  const std::string casioFlashAndIso = Ifd({{0x0004, 3, 1, Le16(4)}, {0x0014, 3, 1, Le16(100)}}, 0);
  // A Casio PrintIM entry of 60 bytes stored out of line (offsets from the TIFF header).
  const tMakernoteFn casioPrintIm = [](uint32_t aAt) {
    return Ifd({{0x0E00, 7, 60, Le32(aAt + 18)}}, 0, PrintImBlock(60));
  };
  // BenQ-2: a 6-byte header, then 16-bit items keyed by their byte offset.
  auto benq2 = [](uint16_t aFNumber) {
    return Fixed("IIII\x03\x00"s + Record(0x60, {{0x06, Le16(aFNumber)},
                                                 {0x0A, Le32(8000)},
                                                 {0x0E, "2008:01:02 03:04:05\x00"s},
                                                 {0x24, Le16(640)},
                                                 {0x26, Le16(480)},
                                                 {0x2E, Le16(100)},
                                                 {0x5A, "SN123456"}}));
  };
  // Fujifilm-1: "FUJIFILM", the directory's offset, offsets from the makernote.
  const uint32_t fujiValues = 12 + 2 + 3 * 12 + 4;
  const std::string fuji =
      "FUJIFILM"s + Le32(12) +
      Ifd({{0x1011, 10, 1, Le32(fujiValues)},
           {0x1404, 5, 1, Le32(fujiValues + 8)},
           {0x1405, 5, 1, Le32(fujiValues + 16)}},
          0, Le32(static_cast<uint32_t>(-2)) + Le32(3) + Le32(63) + Le32(10) + Le32(189) + Le32(10));
  const std::string olympusLike =
      "OLYMP\x00\x01\x00"s + Ifd({{0x0201, 3, 1, Le16(2)}, {0x0202, 3, 1, Le16(1)},
                                  {0x0203, 3, 1, Le16(1)}, {0x0209, 2, 4, "ID1\x00"s}}, 0);
  const std::vector<tDecodeCase> cases = {
      // Casio-1 tag 0x0004: "Off" is 4 for the listed QV models, 3 for the others.
      {"Casio QV-2000UX", {"CASIO", "QV-2000UX"}, Fixed(casioFlashAndIso),
       {"Flash Mode-1                 :        4=Off ", "CCD Sensitivity              :      100=High ISO 100"}},
      {"Casio QV-3000EX", {"CASIO", "QV-3000EX"}, Fixed(casioFlashAndIso),
       {"Flash Mode-2                 :        4=Red Eye Reduction"}},
      // Tag 0x0E00: the three QV models' blocks are read as 52 bytes.
      {"Casio QV-2900UX PrintIM", {"CASIO", "QV-2900UX"}, casioPrintIm,
       {"Casio-1-0x0e00               : 80, 114, 105", ", 17, 17\r\nPrintIM Heading              :  PrintIM=PrintIM, 0300",
        "PrintIM-0x0001               :   22, 22"},
       {"Print IM "}},
      {"Casio QV-3000EX PrintIM", {"CASIO", "QV-3000EX"}, casioPrintIm,
       {"Print IM                     : 80, 114, 105", "PrintIM-0x0001               :   22, 22"}},
      // BenQ-2 FNumber: hundredths for the listed models, tenths for the others.
      {"BenQ DC E800", {"BENQ", "DC E800"}, benq2(280),
       {"F Number                     :      280=F2.8", "Exposure Time                :     8000=1/125 sec",
        "Date Time Original           : 2008:01:02 03:04:05", "Image Width                  :      640",
        "Image Height                 :      480", "ISO                          :      100",
        "Serial Number                : SN123456"}},
      {"BenQ DC E1020", {"BENQ", "DC E1020"}, benq2(28),
       {"F Number                     :       28=F2.8", "BenQ-2-0x005a                :    20051"},
       {"Serial Number"}},
      {"FujiFilm formulas", {"FUJIFILM", "FinePix S1"}, Fixed(fuji),
       {"-- Maker Specific Data: Fuji-1 -", "Flash Exposure Compensation  :     -2/3=-0.67 EV",
        "Min Focal Length             :    63/10=6.3 mm", "Max Focal Length             :   189/10=18.9 mm"}},
      // Value lists separated by "," rather than "|".
      {"Epson", {"SEIKO EPSON", "PhotoPC 3000Z"}, Fixed(olympusLike),
       {"-- Maker Specific Data: Epson-1 -", "Jpeg Quality                 :        2=HQ - High Quality",
        "Macro Mode                   :        1=On", "Black And White Mode         :        1=On",
        "Camera ID                    :      ID1"}},
      {"Vivitar", {"Vivitar", "ViviCam 3705"}, Fixed(olympusLike),
       {"-- Maker Specific Data: Vivitar-1 -", "Qualility                    :        2=HQ - High Quality",
        "Macro                        :        1=Macro", "Black And White Mode         :        1=On"}},
      // Vivitar-6: a big-endian size, then text; the record ends before 8192 bytes.
      {"Vivitar text", {"Vivitar", "ViviCam 5"}, Fixed(" \x00" "Hello camera\x00\x00"s),
       {"Size                         :     8192", "Text dump                    : Hello camera"}},
      {"DoCoMo", {"DoCoMo", "F900i"},
       Fixed("MITSUBISHI\x00\x00"s + Ifd({{0x0203, 3, 1, Le16(7)}}, 0)),
       {"DoCoMo-1-0x0203              :        7"}},
      {"BenQ-10", {"BENQ", "DC X725"},
       Fixed("ABC\x00II"s + Ifd({{0x0002, 4, 1, Le32(1234)}}, 0)),
       {"Preview Image Size           :     1234"}},
  };
  for (const tDecodeCase& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string report = Read(CameraJpeg(c.Camera, c.Makernote));
    for (const std::string& line : c.Lines) EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    for (const std::string& line : c.Absent) EXPECT_EQ(report.find(line), std::string::npos) << line;
    EXPECT_EQ(report.find("Error"), std::string::npos);
    EXPECT_EQ(Img->sErrorText, "<none>") << report;
  }
}

// The Casio PrintIM entry of 52 bytes is read as 52 bytes even where less is
// stored; a shorter record gives the items it holds and reads nothing beyond.
TEST_F(SmallMakers, ShortRecordsGiveWhatTheyHold) {
  auto printImBytes = [&](const tCamera& aCamera, size_t aStored) -> size_t {
    Read(CameraJpeg(aCamera, [&](uint32_t aAt) {
      return Ifd({{0x0E00, 7, static_cast<uint32_t>(aStored), Le32(aAt + 18)}}, 0, PrintImBlock(aStored));
    }));
    for (const tTagEntry& e : Img->ExifObj->Tags)
      if (e.Tag == 0x0E00 && e.SectionCode == scMakernote) return e.sRaw.size();
    return 0;
  };
  EXPECT_EQ(printImBytes({"CASIO", "QV-2900UX"}, 60), 52u);
  EXPECT_EQ(printImBytes({"CASIO", "QV-3000EX"}, 60), 60u);
  // Where less than 52 bytes lie behind the offset, the makernote's end stops the read.
  EXPECT_EQ(printImBytes({"CASIO", "QV-3500EX"}, 20), 20u);

  std::string report = Read(CameraJpeg({"BENQ", "DC E800"}, Fixed("IIII\x03\x00"s + Record(0x12, {{0x06, Le16(280)}}))));
  EXPECT_NE(report.find("F Number                     :      280=F2.8"), std::string::npos) << report;
  EXPECT_EQ(report.find("Serial Number"), std::string::npos) << report;

  report = Read(CameraJpeg({"Vivitar", "ViviCam 5"}, Fixed(" \x00" "Hi"s)));
  EXPECT_NE(report.find("Text dump                    :       Hi"), std::string::npos) << report;
}

// The BenQ-8 preview: its offset is a position in the image file, and its
// stored size falls 1000 bytes short.
struct tBenQImage {
  tImgData Img;
  tImageInfo Info{&Img};
  tRoutineContext Ctx{&Img, &Info, &Info};
  std::string Call(const std::string& aValue, uint16_t aTag) {
    std::string result;
    TranslateBenQPreviewImage(Ctx, aValue, "", 0, aTag, 0, result);
    return result;
  }
};

TEST_F(SmallMakers, BenQPreviewIsReadFromTheImageFile) {
  std::string file(30000, '\0');
  for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>(i * 13);
  tBenQImage x;
  x.Img.sFileName = Dir.Write("benq.jpg", file);
  x.Img.FileSize = static_cast<int64_t>(file.size());
  EXPECT_EQ(x.Call("4096", 0x004C), "");
  EXPECT_TRUE(x.Info.sMakernoteThumb.empty());
  EXPECT_EQ(x.Call("20000", 0x0050), "Binary data 21000 bytes");
  EXPECT_EQ(x.Info.sMakernoteThumb, file.substr(4096, 21012));
  EXPECT_EQ(x.Info.MakernoteThumbStart, 0);
  EXPECT_EQ(x.Info.MakernoteThumbLength, 21000);
  // Near the end of the file: what the file holds, however large the size.
  x.Call("29000", 0x004C);
  EXPECT_EQ(x.Info.sMakernoteThumb, file.substr(29000));
  x.Call("2147483647", 0x0050);
  EXPECT_EQ(x.Info.MakernoteThumbLength, INT32_MAX);
  EXPECT_EQ(x.Info.sMakernoteThumb, file.substr(29000));
  // An offset past the end reads nothing; a text that is no number is an error.
  x.Call("40000", 0x004C);
  EXPECT_TRUE(x.Info.sMakernoteThumb.empty());
  EXPECT_THROW(x.Call("12ab", 0x0050), EConvertError);
  tBenQImage noFile;
  EXPECT_EQ(noFile.Call("100", 0x0050), "Binary data 1100 bytes");
  EXPECT_EQ(noFile.Call("100", 0x004C), "");
  EXPECT_TRUE(noFile.Info.sMakernoteThumb.empty());
}

TEST_F(SmallMakers, BenQPreviewBecomesTheMakernoteThumbnailOfTheDcP1410) {
  const std::string preview = MakeTinyJpeg(16, 12);
  // The preview follows the image; its file position is the image's length.
  auto benq8 = [&](uint32_t aOffset, uint32_t aSize) {
    return Fixed("\xCE\xCD\x00\x00"s + Record(0x54 - 4, {{0x4C - 4, Le32(aOffset)}, {0x50 - 4, Le32(aSize)}}));
  };
  for (const char* model : {"DC P1410", "DC P1420"}) {
    SCOPED_TRACE(model);
    const size_t at = CameraJpeg({"BENQ", model}, benq8(0, 0)).size();
    const std::string file =
        CameraJpeg({"BENQ", model}, benq8(static_cast<uint32_t>(at), static_cast<uint32_t>(preview.size()))) +
        preview;
    const std::string report = Read(file);
    const bool decoded = std::string(model) == "DC P1410";
    EXPECT_EQ(report.find(Format("Preview Image Size           : %8d=Binary data %d bytes",
                                 {static_cast<int32_t>(preview.size()),
                                  static_cast<int32_t>(preview.size() + 1000)})) != std::string::npos,
              decoded)
        << report;
    EXPECT_EQ(Img->HasMakernoteThumbnail(), decoded);
    if (decoded) {
      EXPECT_EQ(Img->ExifObj->sMakernoteThumb, preview);
    } else {
      EXPECT_NE(report.find(Format("BenQ-8-0x0050                : %8d", {static_cast<int32_t>(preview.size())})),
                std::string::npos)
          << report;
    }
  }
}

TEST_F(SmallMakers, BenQPreviewOfHostileNumbers) {
  // Offsets past any file (stored as unsigned longs) read nothing, and the
  // walk goes on to the items after them.
  const std::string mn = "\xCE\xCD\x00\x00"s + Record(0x58 - 4, {{0x4C - 4, Le32(0xFFFFFFF0)},
                                                               {0x50 - 4, Le32(0xFFFFFFFF)},
                                                               {0x54 - 4, Le32(77)}});
  const std::string report = Read(CameraJpeg({"BENQ", "DC P1410"}, Fixed(mn)));
  EXPECT_NE(report.find("Preview Image Offset         : 4294967280"), std::string::npos) << report;
  EXPECT_NE(report.find("Preview Image Size           : 4294967295=Binary data 999 bytes"), std::string::npos);
  EXPECT_NE(report.find("BenQ-8-0x0054                :       77"), std::string::npos);
  EXPECT_TRUE(Img->ExifObj->sMakernoteThumb.empty());
  EXPECT_FALSE(Img->HasMakernoteThumbnail());
}

// The corpus files of these makers, read whole: a makernote found, its
// entries named and no error line.
TEST(SmallMakersCorpus, FilesReadWhole) {
  QL_SKIP_WITHOUT_CORPUS("camera/t_Casio.jpg");
  makercorpus::ReadEach({"camera/t_Casio.jpg", "camera/t_FujiFilm.jpg", "camera/Fujifilm_FinePix6900ZOOM.jpg",
                         "camera/Fujifilm_FinePix_E500.jpg", "camera/exif-org_fujifilm-finepix40i.jpg"},
                        [](const tImageInfo& aInfo) {
                          makercorpus::MakernoteReadsClean(aInfo);
                          EXPECT_EQ(aInfo.sMakernoteReport.find("???"), std::string::npos);
                          EXPECT_EQ(ImgData->sErrorText, "<none>");
                        });
}

TEST(SmallMakersCorpus, DecodedLines) {
  makercorpus::ExpectMakernoteLines(
      "Fujifilm_FinePix_E500.jpg",
      {"-- Maker Specific Data: Fuji-1 -", "Sharpness                    :        3=Normal",
       "Flash Exposure Compensation  :    0/100=0.00 EV", "Macro                        :        1=On ",
       "Focus Pixel                  : 1152, 864", "Color Mode                   :       16=Chrome"});
  makercorpus::ExpectMakernoteLines(
      "t_Casio.jpg", {"-- Maker Specific Data: Casio-1 -", "Flash Mode-2                 :        4=Red Eye Reduction",
                      "Object Distance              :     2500=2500 mm", "Digital Zoom                 :    65536=Off",
                      "CCD Sensitivity              :       64=Normal"});
}

}  // namespace
