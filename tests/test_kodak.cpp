#include <gtest/gtest.h>

#include <string>

#include "clean_options_fixture.h"
#include "core/e_errors.h"
#include "core/e_tags.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "maker_corpus.h"
#include "makernote_fixture.h"
#include "makers/mKodak_f.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "valproc_call.h"
#include "window_fixture.h"

using namespace std::string_literals;

namespace {
class KodakRoutines : public CleanOptionsTest {};

struct KodakImage {
  tImgData Img;
  tImageInfo Info{&Img};
  tRoutineContext Ctx{&Img, &Info, &Info};
  std::string Call(const std::string& aValue, uint16_t aTag) {
    std::string result;
    TranslateKodakThumbnail(Ctx, aValue, "", 0, aTag, 0, result);
    return result;
  }
};
}  // namespace

TEST_F(KodakRoutines, ThumbnailIsReadBehindTheSegmentsTiffHeader) {
  tTempDir dir;
  std::string file(20000, '\0');
  for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>(i * 7);
  struct tCase {
    int32_t SegmentFilePos, TiffOffset;  // APP1 first; an APP0 before it; a TIFF file
  } cases[] = {{4, 8}, {24, 8}, {0, 0}};
  for (const tCase& c : cases) {
    KodakImage x;
    x.Img.sFileName = dir.Write("k.jpg", file);
    x.Img.FileSize = static_cast<int64_t>(file.size());
    x.Info.SegmentFilePos = c.SegmentFilePos;
    x.Info.TiffOffset = c.TiffOffset;
    EXPECT_EQ(x.Call("5000", 3), "Binary data 6000 bytes");
    EXPECT_TRUE(x.Info.sMakernoteThumb.empty());
    EXPECT_EQ(x.Call("100", 4), "");
    const int64_t at = c.SegmentFilePos + c.TiffOffset + 100;
    EXPECT_EQ(x.Info.sMakernoteThumb, file.substr(static_cast<size_t>(at), 6012));
    EXPECT_EQ(x.Info.MakernoteThumbStart, 0);
    // An offset near the end of the file gives what the file holds.
    x.Call("19000", 4);
    EXPECT_EQ(x.Info.sMakernoteThumb.size(), file.size() - static_cast<size_t>(at + 18900));
  }
  KodakImage x;
  EXPECT_THROW(x.Call("big", 3), EConvertError);
}

TEST_F(KodakRoutines, SubDirectoryWithItsOwnByteOrderMark) {
  using namespace mntest;
  struct tCase {
    std::string Raw;
    const char* Want;
  } cases[] = {
      {"MM" + Ifd({{0x0001, 3, 1, Be16(0x0102)}}, 0, {}, true), "258"},
      {"II" + Ifd({{0x0001, 3, 1, Le16(0x0102)}}, 0), "258"},
      {Ifd({{0x0001, 3, 1, Le16(0x0102)}}, 0), "258"},
  };
  for (const tCase& c : cases) {
    KodakImage x;
    x.Info.sMakernoteType = "Kodak-8a";
    x.Info.BigEndian = 0;
    x.Info.sSectionData = std::string(64, '\0');
    std::string result;
    CallSubRecordRoutine(DecodeKodakSubIfd1, x.Ctx,
                         {.Name = "0xfc01", .Raw = c.Raw, .Pos = 10, .Tag = 0xFC01,
                          .TypeCode = ftUndefined},
                         result);
    EXPECT_NE(result.find(c.Want), std::string::npos) << result;
    EXPECT_EQ(x.Info.BigEndian, 0);  // the makernote's order is back
  }
}

TEST_F(KodakRoutines, CorpusFilesAreReadWithTheirMakernoteEntriesNamed) {
  struct tCase {
    const char* File;
    const char* Lines[3];
  } cases[] = {
      {"t_Kodak.jpg",
       {"Model                        : DX4900", "Quality                      :        1=Fine",
        "Image Width                  :     2448"}},
      {"exif-org_kodak-dc240.jpg",
       {"Date Created                 : 131007769=1999-05-25", "Kodak-3-Directory", "ISO"}},
  };
  for (const tCase& c : cases)
    makercorpus::ExpectMakernoteLines(c.File, {c.Lines[0], c.Lines[1], c.Lines[2]});
}

namespace {

using namespace mntest;

// A Kodak makernote with its own TIFF header (Intel) and three sub-directories
// stored as blocks: 0xFC00 with a serial number and 0xFC01 with a word and a
// list of four words, each block opening with "II" and its values behind its
// entries at offsets from the block's first byte; and 0xFCFF (432 bytes, no
// byte-order mark) whose serial number lies at an offset from the makernote's
// first byte, as the main directory's offsets do.
std::string KodakBlocksMakernote() {
  const std::string serial = "KCX12345678"s + '\0';
  const std::string block0 = "II" + Ifd({{0xFA19, 2, 12, Le32(20)}}, 0) + serial;
  const std::string block1 =
      "II" + Ifd({{0x0027, 3, 1, Le16(200)}, {0x0100, 3, 4, Le32(32)}}, 0) + Le16(11) + Le16(22) +
      Le16(33) + Le16(44);
  const uint32_t at0 = 8 + 2 + 3 * 12 + 4;
  const uint32_t at1 = at0 + static_cast<uint32_t>(block0.size());
  const uint32_t at255 = at1 + static_cast<uint32_t>(block1.size());
  std::string block255 = Ifd({{0xFA19, 2, 12, Le32(at255 + 18)}}, 0) + "KCX87654321"s + '\0';
  block255.resize(432, '\0');
  return "II*\0\x08\0\0\0"s +
         Ifd({{0xFC00, 7, static_cast<uint32_t>(block0.size()), Le32(at0)},
              {0xFC01, 7, static_cast<uint32_t>(block1.size()), Le32(at1)},
              {0xFCFF, 7, 432, Le32(at255)}},
             0) +
         block0 + block1 + block255;
}

// The makernote report of a JPEG of make Kodak, aModel and aMakernote, read
// as the program reads it.
std::string KodakReport(const std::string& aModel, const std::string& aMakernote,
                        bool aBigEndianFile = false) {
  tTiffBuilder b(aBigEndianFile);
  const int exif = b.AddIfd();
  b.AddAscii(0, 0x010F, "EASTMAN KODAK COMPANY");
  b.AddAscii(0, 0x0110, aModel);
  b.AddPointer(0, 0x8769, exif);
  b.AddUndefined(exif, 0x927C, aMakernote);
  tTempDir dir;
  tImgData img;
  if (!img.ReadImageFile(dir.Write("k.jpg", MakeExifJpeg(b.Build()))) || !img.ExifObj) return "";
  return img.ExifObj->sMakernoteReport + "\r\n" + img.sErrorText;
}

}  // namespace

// Sub-directory blocks of a model that no offset rule names count their
// offsets from the block's first byte, as those of the M580 do; 0xFCFF keeps
// the main directory's base.
TEST_F(KodakRoutines, SubDirectoryBlocksOfAnyModelCountOffsetsFromTheBlock) {
  struct tCase {
    const char* Model;
    const char* Line;
  } cases[] = {
      {"KODAK EASYSHARE M590 DIGITAL CAMERA", "Kodak-8c Makernote-0xfa19    : KCX12345678"},
      {"KODAK EASYSHARE M590 DIGITAL CAMERA", "Kodak-8c Makernote-0x0027    :      200"},
      {"KODAK EASYSHARE M590 DIGITAL CAMERA", "Kodak-8c Makernote-0x0100    : 11, 22, 33, 44"},
      {"KODAK EASYSHARE M590 DIGITAL CAMERA", "Kodak-8c Makernote-0xfa19    : KCX87654321"},
      {"KODAK EASYSHARE M580 DIGITAL CAMERA", "Kodak-8c Makernote-0xfa19    : KCX12345678"},
      {"KODAK EASYSHARE M580 DIGITAL CAMERA", "Kodak-8c Makernote-0x0100    : 11, 22, 33, 44"},
  };
  const std::string mn = KodakBlocksMakernote();
  for (const tCase& c : cases) {
    const std::string report = KodakReport(c.Model, mn);
    EXPECT_NE(report.find(c.Line), std::string::npos) << c.Model << "\n" << report;
  }
}

namespace {

// A Kodak-8 makernote in Motorola order behind its own TIFF header: three
// entries (a long 7, two shorts 640 and 480, a text behind the directory at
// an offset from the header), optionally with two zero bytes after the count.
std::string MotorolaKodakMakernote(bool aGap) {
  const std::string gap = aGap ? std::string(2, '\0') : std::string();
  const uint32_t textAt = static_cast<uint32_t>(8 + 2 + gap.size() + 3 * 12 + 4);
  std::string dir = Ifd({{0x0001, 4, 1, Be32(7)},
                         {0x0002, 3, 2, Be16(640) + Be16(480)},
                         {0x0008, 2, 12, Be32(textAt)}},
                        0, "ABCDEFGHIJ"s + std::string(2, '\0'), true);
  dir.insert(2, gap);
  return "MM\0*\0\0\0\x08"s + dir;
}

std::string IntelKodakMakernote() {
  const uint32_t textAt = 8 + 2 + 3 * 12 + 4;
  return "II*\0\x08\0\0\0"s + Ifd({{0x0001, 4, 1, Le32(7)},
                                    {0x0002, 3, 2, Le16(640) + Le16(480)},
                                    {0x0008, 2, 12, Le32(textAt)}},
                                   0, "ABCDEFGHIJ"s + std::string(2, '\0'));
}

}  // namespace

TEST_F(KodakRoutines, AMakernoteWithItsOwnTiffHeaderIsWalkedInItsOrderFromItsDirectory) {
  struct tCase {
    const char* Layout;
    std::string Makernote;
    bool BigEndianFile;
  } cases[] = {
      {"Motorola makernote in an Intel file", MotorolaKodakMakernote(false), false},
      {"the same with two zero bytes after the count", MotorolaKodakMakernote(true), false},
      {"Intel makernote in a Motorola file", IntelKodakMakernote(), true},
  };
  const char* lines[] = {
      "-- Maker Specific Data: Kodak-8c -------",
      "Kodak-8-0x0001               :        7",
      "Preview Image Size           : 640, 480",
      "Kodak-8-0x0008               : ABCDEFGHIJ",
  };
  for (const tCase& c : cases) {
    const std::string report =
        KodakReport("KODAK EASYSHARE M590 DIGITAL CAMERA", c.Makernote, c.BigEndianFile);
    for (const char* line : lines)
      EXPECT_NE(report.find(line), std::string::npos) << c.Layout << ": " << line << "\n" << report;
    EXPECT_EQ(report.find("Error"), std::string::npos) << c.Layout << "\n" << report;
    EXPECT_EQ(report.find("Needed for debugging"), std::string::npos) << c.Layout;
  }
}
