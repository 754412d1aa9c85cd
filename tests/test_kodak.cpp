#include <gtest/gtest.h>

#include <string>

#include "clean_options_fixture.h"
#include "core/e_errors.h"
#include "core/e_tags.h"
#include "fixtures/temp_dir.h"
#include "maker_corpus.h"
#include "makernote_fixture.h"
#include "makers/mKodak_f.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "valproc_call.h"
#include "window_fixture.h"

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
