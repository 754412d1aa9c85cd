#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "app/e_main.h"
#include "core/e_files.h"
#include "core/e_jpeg.h"
#include "core/e_options.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/jpeg_fixtures.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_thumbs.h"

namespace {
struct tMark {
  int32_t Count;
  int64_t Pos;
  std::string Name;
};

std::string CutAndRecord(const std::string& aBytes, int32_t aWhich, tThumbRules aRules,
                         std::vector<tMark>& aMarks) {
  return CutEmbeddedJpeg(aBytes, aWhich, aRules,
                         [&](int32_t aCount, int64_t aPos, std::string_view aName, char) {
                           aMarks.push_back({aCount, aPos, std::string(aName)});
                         });
}

// A JPEG with a comment segment of aPad bytes right after its start marker,
// which pushes the quantization table that far in.
std::string WithLeadingComment(const std::string& aJpeg, size_t aPad) {
  std::string j = aJpeg;
  j.insert(2, Segment(0xFE, std::string(aPad, 'c')));
  return j;
}

// aJpeg without any segment of aMarker.
std::string WithoutSegments(const std::string& aJpeg, uint8_t aMarker) {
  std::string j = aJpeg;
  for (const tSegmentInfo& s : ListSegments(aJpeg)) {
    if (s.Marker != aMarker) continue;
    const size_t at = j.find(std::string("\xFF") + static_cast<char>(aMarker) + s.Data);
    j.erase(at, 2 + s.Data.size());
  }
  return j;
}

class ThumbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptionsToDefaults();
    img = std::make_unique<tImgData>();
  }
  void Read(const std::string& aBytes) {
    ASSERT_TRUE(img->ReadImageFile(dir.Write("t.jpg", aBytes)));
    ASSERT_TRUE(img->ExifObj);
  }
  // Gives the EXIF object a makernote preview of aBytes with the given start
  // (1-based) and length.
  void SetPreview(const std::string& aBytes, int32_t aStart, int32_t aLength) {
    tImageInfo& x = *img->ExifObj;
    x.sMakernoteThumb = aBytes;
    x.MakernoteThumbStart = aStart;
    x.MakernoteThumbLength = aLength;
  }
  tTempDir dir;
  std::unique_ptr<tImgData> img;
};
}  // namespace

TEST(CutEmbeddedJpeg, FindsTheImageAndMarksItsStructure) {
  const std::string jpeg = MakeTinyJpeg(16, 8);
  const std::string bytes = std::string(5, 'x') + jpeg + "tail";
  std::vector<tMark> marks;
  EXPECT_EQ(CutAndRecord(bytes, 1, tThumbRules::Ifd1, marks), jpeg);
  ASSERT_FALSE(marks.empty());
  EXPECT_EQ(marks.front().Name, "Start of Image");
  EXPECT_EQ(marks.front().Pos, 5);
  EXPECT_EQ(marks.back().Name, "End of Image");
  EXPECT_EQ(marks.back().Pos, 5 + static_cast<int64_t>(jpeg.size()) - 2);
  int tables = 0;
  for (const tMark& m : marks) tables += m.Name == "64 Bytes of data" && m.Count == 64;
  EXPECT_EQ(tables, 2);
}

TEST(CutEmbeddedJpeg, RulesOfIfd1AndOfPreviews) {
  const std::string jpeg = MakeTinyJpeg(16, 8);
  const std::string noDht = WithoutSegments(jpeg, 0xC4);
  const std::string farDqt = WithLeadingComment(jpeg, 120);
  const std::string nearDqt = WithLeadingComment(jpeg, 60);
  const std::string noEoi = jpeg.substr(0, jpeg.size() - 2);
  const std::string noSoi = jpeg.substr(2);
  struct {
    const char* Name;
    const std::string& Bytes;
    bool Ifd1, Preview;
  } cases[] = {
      {"complete", jpeg, true, true},
      {"no DHT", noDht, false, true},
      {"DQT beyond the first 100 bytes", farDqt, false, true},
      {"DQT within the first 100 bytes", nearDqt, true, true},
      {"no EOI", noEoi, false, false},
      {"no SOI", noSoi, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(!CutEmbeddedJpeg(c.Bytes, 1, tThumbRules::Ifd1, nullptr).empty(), c.Ifd1);
    EXPECT_EQ(!CutEmbeddedJpeg(c.Bytes, 1, tThumbRules::Preview, nullptr).empty(), c.Preview);
  }
  // Beyond the window the DQT is not even marked.
  std::vector<tMark> marks;
  CutAndRecord(farDqt, 1, tThumbRules::Ifd1, marks);
  for (const tMark& m : marks) EXPECT_NE(m.Name, "Define quantization table");
}

TEST(CutEmbeddedJpeg, SecondImageOfTheRange) {
  const std::string first = MakeTinyJpeg(16, 8);
  const std::string second = MakeTinyJpeg(24, 12);
  EXPECT_EQ(CutEmbeddedJpeg(first + second, 2, tThumbRules::Ifd1, nullptr), second);
  EXPECT_EQ(CutEmbeddedJpeg(first, 2, tThumbRules::Ifd1, nullptr), "");
}

TEST_F(ThumbTest, Ifd1ThumbnailAndNoHiddenSecondOne) {
  Read(MinimalExifJpeg(false));
  const std::string sectionBefore = img->ExifObj->sSectionData;
  const std::string recordBefore = img->ExifObj->pSection->sData;
  std::unique_ptr<tJpegImage> thumb = img->ThumbnailImage(1);
  ASSERT_TRUE(thumb);
  EXPECT_EQ(thumb->Width, 16);
  EXPECT_EQ(thumb->Height, 8);
  EXPECT_EQ(thumb->Data, MakeTinyJpeg(16, 8));
  EXPECT_FALSE(img->ThumbnailImage(2));
  EXPECT_FALSE(img->ThumbnailImage(0));
  EXPECT_FALSE(img->ThumbnailImage(4));
  // Disabling markers for the second search changed a copy only.
  EXPECT_EQ(img->ExifObj->sSectionData, sectionBefore);
  EXPECT_EQ(img->ExifObj->pSection->sData, recordBefore);
  EXPECT_EQ(img->sErrorText, "<none>");
}

// IFD1 and its JPEG may lie anywhere in the block: after IFD0 as most
// cameras store them, in front of it, or the JPEG first and IFD1 last. The
// range searched runs from the JPEG to the end of the block wherever it lies,
// so a second JPEG behind the first is found too.
TEST_F(ThumbTest, Ifd1ThumbnailWhereverTheBlockHoldsIt) {
  enum tLayout { kUsual, kIfd1First, kIfd1AndThumbnailFirst, kThumbnailFirstIfd1Last };
  const struct {
    const char* Name;
    tLayout Layout;
  } layouts[] = {
      {"IFD1 and its JPEG after IFD0", kUsual},
      {"IFD1 in front of IFD0, its JPEG last", kIfd1First},
      {"the JPEG, then IFD1, in front of IFD0", kIfd1AndThumbnailFirst},
      {"the JPEG in front of IFD0, IFD1 last", kThumbnailFirstIfd1Last},
  };
  const std::string first = MakeTinyJpeg(16, 8);
  const std::string second = MakeTinyJpeg(8, 16);
  for (const bool big : {false, true}) {
    for (const auto& l : layouts) {
      SCOPED_TRACE(std::string(l.Name) + (big ? ", MM" : ", II"));
      tTiffBuilder b(big);
      const int exif = b.AddIfd();
      const int ifd1 = b.AddIfd();
      b.AddAscii(0, 0x010F, "Quarz");
      b.AddPointer(0, 0x8769, exif);
      b.SetNext(0, ifd1);
      b.AddRational(exif, 0x829A, 1, 250);
      b.AddShort(ifd1, 0x0103, 6);
      b.SetThumbnail(ifd1, first + second);
      if (l.Layout == kIfd1First || l.Layout == kIfd1AndThumbnailFirst) b.StoreFirst(ifd1);
      if (l.Layout == kIfd1AndThumbnailFirst || l.Layout == kThumbnailFirstIfd1Last)
        b.StoreThumbnailFirst();
      SetUp();
      Read(MakeExifJpeg(b.Build()));
      EXPECT_EQ(img->sErrorText, "<none>");
      EXPECT_NE(img->ExifObj->sThumbnailReport.find("Compression                  :        6=Jpeg"),
                std::string::npos)
          << img->ExifObj->sThumbnailReport;
      ASSERT_TRUE(img->HasIfd1Thumbnail());
      std::unique_ptr<tJpegImage> thumb = img->ThumbnailImage(1);
      ASSERT_TRUE(thumb);
      EXPECT_EQ(thumb->Data, first);
      std::unique_ptr<tJpegImage> hidden = img->ThumbnailImage(2);
      ASSERT_TRUE(hidden);
      EXPECT_EQ(hidden->Data, second);
    }
  }
  // A thumbnail of 100 bytes or fewer (some writers store a short text in
  // its place) is none, and says so without an error.
  tTiffBuilder b(false);
  const int ifd1 = b.AddIfd();
  b.SetNext(0, ifd1);
  b.AddShort(ifd1, 0x0103, 6);
  b.SetThumbnail(ifd1, "<Dummy thumbnail data>");
  SetUp();
  Read(MakeExifJpeg(b.Build()));
  EXPECT_FALSE(img->HasIfd1Thumbnail());
  EXPECT_FALSE(img->ThumbnailImage(1));
  EXPECT_EQ(img->sErrorText, "<none>");
}

// The thumbnail directory is the one IFD0's link names, and only its own
// start entry (0x0201) names the thumbnail's data. The same tag in another
// directory (an editor's "other image" in the Exif directory) is shown as
// it stands and moves neither: here it points into the thumbnail's data,
// where a directory read would find a count of thousands.
TEST_F(ThumbTest, AStartEntryOutsideTheThumbnailDirectoryMovesNothing) {
  const std::string jpeg = MakeTinyJpeg(16, 8);
  enum tWhere { kIfd0, kExif, kSubIfd };
  const struct {
    const char* Name;
    tWhere Where;
  } cases[] = {{"in IFD0", kIfd0}, {"in the Exif directory", kExif}, {"in a sub-IFD", kSubIfd}};
  for (const bool big : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (big ? ", MM" : ", II"));
      auto build = [&](uint32_t aStart) {
        tTiffBuilder b(big);
        const int exif = b.AddIfd();
        const int sub = b.AddIfd();
        const int ifd1 = b.AddIfd();
        b.AddAscii(0, 0x010F, "Quarz");
        b.AddPointer(0, 0x8769, exif);
        b.AddPointer(0, 0x014A, sub);
        b.SetNext(0, ifd1);
        b.AddRational(exif, 0x829A, 1, 250);
        b.AddShort(sub, 0x00FE, 1);
        b.AddLong(c.Where == kIfd0 ? 0 : c.Where == kExif ? exif : sub, 0x0201, aStart);
        b.AddShort(ifd1, 0x0103, 6);
        b.SetThumbnail(ifd1, jpeg);
        return b.Build();
      };
      const std::string probe = build(0);
      const auto start = static_cast<uint32_t>(probe.find(jpeg) + 20);  // in its first table
      SetUp();
      Read(MakeExifJpeg(build(start)));
      EXPECT_EQ(img->sErrorText, "<none>");
      const tImageInfo& x = *img->ExifObj;
      EXPECT_NE(x.sThumbnailReport.find("Thumbnail                    :        3=Directory 3 entries"),
                std::string::npos)
          << x.sThumbnailReport;
      EXPECT_NE(x.sThumbnailReport.find("Compression                  :        6=Jpeg"),
                std::string::npos)
          << x.sThumbnailReport;
      EXPECT_NE(x.sExifReport.find("Thumbnail Offset             :      " + std::to_string(start)),
                std::string::npos)
          << x.sExifReport;
      std::unique_ptr<tJpegImage> thumb = img->ThumbnailImage(1);
      ASSERT_TRUE(thumb);
      EXPECT_EQ(thumb->Data, jpeg);
    }
  }
}

// IFD1's stream is taken when it is a JPEG that decodes, whatever the
// compression entry says and however far in its tables lie; a thumbnail IFD1
// declares as JPEG that gives no image is said so in one error line.
TEST_F(ThumbTest, Ifd1StreamThatIsAJpegIsTheThumbnail) {
  const std::string jpeg = MakeTinyJpeg(72, 51);
  const std::string noJpeg(300, 'x');
  const struct {
    const char* Name;
    int Compression;  // 0: no entry
    std::string Stream;
    bool Image;
    bool ErrorLine;
  } cases[] = {
      {"JPEG compression", 6, jpeg, true, false},
      {"compression 1 over a JPEG stream", 1, jpeg, true, false},
      {"no compression entry", 0, jpeg, true, false},
      {"tables past the first 100 bytes", 6, WithLeadingComment(jpeg, 120), true, false},
      {"uncompressed bytes", 1, noJpeg, false, false},
      {"a JPEG without its end", 6, jpeg.substr(0, jpeg.size() - 2), false, true},
      {"JPEG declared over other bytes", 6, noJpeg, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    tTiffBuilder b(false);
    const int ifd1 = b.AddIfd();
    b.AddAscii(0, 0x010F, "Quarz");
    b.SetNext(0, ifd1);
    if (c.Compression != 0) b.AddShort(ifd1, 0x0103, static_cast<uint16_t>(c.Compression));
    b.SetThumbnail(ifd1, c.Stream);
    SetUp();
    Read(MakeExifJpeg(b.Build()));
    ASSERT_TRUE(img->HasIfd1Thumbnail());
    const std::unique_ptr<tJpegImage> image = img->ThumbnailImage(1);
    EXPECT_EQ(image != nullptr, c.Image);
    if (image) {
      EXPECT_EQ(image->Width, 72);
    }
    EXPECT_EQ(img->sErrorText.find("Error: IFD1 thumbnail") != std::string::npos, c.ErrorLine)
        << img->sErrorText;
  }
}

TEST_F(ThumbTest, MakernotePreviewWithAndWithoutRepairs) {
  Read(MinimalExifJpeg(false));
  const std::string jpeg = MakeTinyJpeg(40, 30);
  const std::string data = std::string(40, '\0') + jpeg + std::string(60, '\0');
  const int32_t soi = 41;  // 1-based
  const int32_t size = static_cast<int32_t>(jpeg.size());
  struct {
    const char* Name;
    int32_t Start, Length;
    const char* Error;
  } cases[] = {
      {"exact", soi, size, nullptr},
      {"start 20 bytes past the SOI", soi + 20, size, "Error: Thumb missing SOI, trying to fix"},
      {"length 10 bytes short", soi, size - 10, "Error: Thumb missing EOI, trying to fix"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    img->sErrorText = "<none>";
    SetPreview(data, c.Start, c.Length);
    ASSERT_TRUE(img->HasMakernoteThumbnail());
    std::unique_ptr<tJpegImage> preview = img->ThumbnailImage(3);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->Data, jpeg);
    EXPECT_EQ(preview->Width, 40);
    EXPECT_EQ(img->sErrorText, c.Error != nullptr ? c.Error : "<none>");
  }
  // The repaired start and length stay with the file.
  EXPECT_EQ(img->ExifObj->MakernoteThumbLength, size + 30);
}

TEST_F(ThumbTest, MakernotePreviewAtStartZeroKeepsItsLastByte) {
  Read(MinimalExifJpeg(false));
  const std::string jpeg = MakeTinyJpeg(40, 30);
  SetPreview(jpeg, 0, static_cast<int32_t>(jpeg.size()));
  std::unique_ptr<tJpegImage> preview = img->ThumbnailImage(3);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->Data, jpeg);
  EXPECT_EQ(img->sErrorText, "<none>");
}

TEST_F(ThumbTest, HostileThumbnailsGiveNoImage) {
  const std::string jpeg = MakeTinyJpeg(40, 30);
  // Markers in place, but no valid image between them.
  std::string garbage = jpeg;
  const size_t sos = garbage.find("\xFF\xDA");
  for (size_t i = garbage.find("\xFF\xC4") + 4; i < sos; ++i) garbage[i] = '\x7F';
  struct {
    const char* Name;
    std::string Bytes;
    bool ErrorLine;
  } cases[] = {
      {"truncated", jpeg.substr(0, jpeg.size() / 2), false},
      {"huge declared size", WithFrameSize(jpeg, 65000, 65000), true},
      {"over the pixel budget", WithFrameSize(jpeg, 20000, 20000), true},
      {"zero height", WithFrameSize(jpeg, 40, 0), true},
      {"broken tables", garbage, true},
  };
  Read(MinimalExifJpeg(false));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    img->sErrorText = "<none>";
    SetPreview(c.Bytes, 1, static_cast<int32_t>(c.Bytes.size()));
    EXPECT_FALSE(img->ThumbnailImage(3));
    EXPECT_EQ(img->sErrorText.find("Error: Extract Thumbnail failure: ") != std::string::npos,
              c.ErrorLine)
        << img->sErrorText;
  }
}

TEST(LoadJpegImage, MutatedStreamsNeverCrash) {
  const std::string jpeg = MakeTinyJpeg(48, 32);
  std::mt19937 rng(12345);
  int loaded = 0;
  for (int round = 0; round < 400; ++round) {
    std::string s = jpeg;
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) s[rng() % s.size()] = static_cast<char>(rng() & 0xFF);
    if (rng() % 4 == 0) s.resize(rng() % s.size());
    std::string error;
    std::unique_ptr<tJpegImage> image = LoadJpegImage(s, &error);
    if (image) {
      ++loaded;
      EXPECT_GT(image->Width, 0);
      EXPECT_LE(int64_t{image->Width} * image->Height, kJpegMaxPixels);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
  EXPECT_GT(loaded, 0);
}

TEST_F(ThumbTest, SectionPreviewRepairsItsStartMarker) {
  Read(MinimalExifJpeg(false));
  const std::string jpeg = MakeTinyJpeg(40, 30);
  struct {
    const char* Name;
    std::string Bytes;
    bool Image;
  } cases[] = {
      {"whole, with surrounding bytes", "abc" + jpeg + std::string(16, '\0'), true},
      {"FF of the start marker lost", std::string(1, '\0') + jpeg.substr(1), true},
      {"begins D8 FF, its first byte lost", jpeg.substr(1), true},
      {"no start marker", jpeg.substr(2), false},
      {"no end marker", jpeg.substr(0, jpeg.size() - 2), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    img->sErrorText = "<none>";
    img->SectionThumbPending = 1;
    img->sSectionThumb = c.Bytes;
    std::unique_ptr<tJpegImage> preview = img->ExtractSectionThumb();
    EXPECT_EQ(preview != nullptr, c.Image);
    if (preview) {
      EXPECT_EQ(preview->Width, 40);
    }
    EXPECT_EQ(img->sSectionThumb, c.Bytes);  // repaired on a copy
  }
  img->SectionThumbPending = 0;
  img->sSectionThumb = jpeg;
  EXPECT_FALSE(img->ExtractSectionThumb());
}

TEST(ScaleToThumbnail, LongerSideBecomes160) {
  struct {
    int32_t W, H, OutW, OutH;
  } cases[] = {
      {160, 120, 160, 120}, {120, 160, 120, 160}, {1000, 333, 160, 53}, {40, 40, 160, 160},
      {320, 5, 160, 2},  // 2.5 goes to the even 2
      {320, 7, 160, 4},  // 3.5 goes to the even 4
      {1000, 1, 160, 1}, {1, 1000, 1, 160},  // never below one pixel
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
    int32_t w, h;
    TFormMain::ThumbnailSize(c.W, c.H, 160, w, h);
    EXPECT_EQ(w, c.OutW);
    EXPECT_EQ(h, c.OutH);
  }
  for (const auto& c : {cases[0], cases[1], cases[2]}) {
    std::unique_ptr<tJpegImage> source = LoadJpegImage(MakeTinyJpeg(c.W, c.H));
    ASSERT_TRUE(source);
    std::unique_ptr<tJpegImage> copy = TFormMain::ScaleToThumbnail(source.get(), 160);
    ASSERT_TRUE(copy);
    tBitmap decoded;
    std::string error;
    ASSERT_TRUE(JpegDecode(copy->Data, decoded, error));
    EXPECT_EQ(decoded.Width, c.OutW);
    EXPECT_EQ(decoded.Height, c.OutH);
    EXPECT_EQ(copy->Width, c.OutW);
  }
  EXPECT_FALSE(TFormMain::ScaleToThumbnail(nullptr, 160));
}

TEST(StretchBitmap, AveragesAndRepeats) {
  tBitmap src;
  src.Width = 2;
  src.Height = 1;
  src.Pixels = {0, 0, 0, 200, 100, 50};
  const tBitmap one = StretchBitmap(src, 1, 1);
  EXPECT_EQ(one.Pixels, (std::vector<uint8_t>{100, 50, 25}));
  const tBitmap four = StretchBitmap(src, 4, 1);
  EXPECT_EQ(four.Pixels, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 200, 100, 50, 200, 100, 50}));
  EXPECT_TRUE(StretchBitmap(src, 0, 1).Empty());
  EXPECT_TRUE(StretchBitmap(tBitmap(), 4, 4).Empty());
}

TEST(ProcessFileThumbnails, HintsAndScaledCopies) {
  ResetOptionsToDefaults();
  tTempDir dir;
  {
    TFormMain form;
    form.ProcessFile(dir.Write("t.jpg", MinimalExifJpeg(false)), false);
    ASSERT_TRUE(ImgData->ExifThumbImage);
    EXPECT_EQ(form.ImageReport1.Hint, "Click thumb\r8 x 16");
    // Nothing has drawn the thumbnail yet, so it is not scaled yet.
    EXPECT_FALSE(form.ImageReport1.Picture.IsMade());
    EXPECT_FALSE(form.ImageExifView1.Picture.IsMade());
    const TPicture first = form.ImageReport1.Picture;
    const TPicture firstView = form.ImageExifView1.Picture;
    EXPECT_EQ(form.ImageExifView1.Hint, form.ImageReport1.Hint);
    EXPECT_EQ(form.ImageReport2.Hint, "No 2nd thumb");
    EXPECT_TRUE(form.ImageReport2.Picture.Empty());
    EXPECT_EQ(form.ImageReport3.Hint, "No 3rd thumb");

    // An APP6 segment carrying a preview stream (its start marker replaced by 00 02).
    std::string stream = MakeTinyJpeg(40, 30);
    stream.erase(2, 18);  // its JFIF header, so that the tables follow the start marker
    std::string withApp6 = MinimalExifJpeg(false);
    withApp6.insert(2, Segment(0xE6, std::string("\x00\x02", 2) + stream.substr(2)));
    form.ProcessFile(dir.Write("a6.jpg", withApp6), false);
    ASSERT_TRUE(ImgData->PreviewThumbImage);
    EXPECT_EQ(ImgData->PreviewThumbImage->Width, 40);
    // The APP6 decoder names no label.
    EXPECT_EQ(form.ImageReport2.Hint, "Click Thumb (" + ImgData->sPreviewThumbLabel + ")\r30 x 40");
    EXPECT_EQ(form.ImageReport2.Picture.Width(), 160);
    EXPECT_EQ(form.ImageReport2.Picture.Height(), 120);

    // A picture first drawn after the next file was read shows the thumbnail it
    // was given, scaled once for both controls.
    EXPECT_EQ(first.Width(), 160);
    EXPECT_EQ(first.Height(), 80);
    EXPECT_TRUE(firstView.IsMade());
    EXPECT_EQ(firstView.Jpeg(), first.Jpeg());

    // A file without EXIF: no thumbnails and the empty hints.
    std::string plain = MakeTinyJpeg(8, 8);
    plain.insert(2, Segment(0xFE, "note"));
    form.ProcessFile(dir.Write("p.jpg", plain), false);
    EXPECT_EQ(form.ImageReport1.Hint, "No 1st thumb");
    EXPECT_TRUE(form.ImageReport1.Picture.Empty());
    EXPECT_FALSE(ImgData->ExifThumbImage);
  }
  delete ImgData;
  ImgData = nullptr;
  FormMain = nullptr;
}

TEST_F(ThumbTest, MakernotePreviewMapIsDumpedInDebugMode) {
  Read(MinimalExifJpeg(false));
  const std::string jpeg = MakeTinyJpeg(40, 30);
  SetPreview(jpeg, 0, static_cast<int32_t>(jpeg.size()));
  const std::string dump = ChangeFileExt(img->sFileName, ".rMnThumb1");
  ASSERT_TRUE(img->ThumbnailImage(3));
  EXPECT_FALSE(std::filesystem::exists(dump));  // not outside debug mode
  DebugMode = FileOutputApp01Maker = true;
  ASSERT_TRUE(img->ThumbnailImage(3));
  const std::string text = tTempDir::ReadFile(dump);
  EXPECT_NE(text.find("Start of Image"), std::string::npos);
  EXPECT_NE(text.find("End of Image"), std::string::npos);
  ResetOptionsToDefaults();
}

namespace {
// A 160 x 120 colour picture encoded by libjpeg: baseline, progressive (ten
// scans), or baseline with a restart marker after every MCU row.
enum class tCoding { Baseline, Progressive, Restarts };
std::string EncodedPicture(tCoding aCoding) {
  constexpr int kWidth = 160, kHeight = 120;
  std::string pixels(size_t{kWidth} * kHeight * 3, '\0');
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<char>((i * 37) ^ (i / 480));
  return EncodeJpeg(pixels, kWidth, kHeight, 3, 90,
                    {.Progressive = aCoding == tCoding::Progressive,
                     .RestartRows = aCoding == tCoding::Restarts ? 1 : 0});
}

// LoadJpegImage against a full-size decode of the same bytes: the same
// outcome, the same message, the frame's size, the bytes kept.
void ExpectLoadsAsAFullDecode(const std::string& aBytes) {
  tBitmap full;
  std::string fullError;
  const bool fullOk = JpegDecode(aBytes, full, fullError);
  std::string loadError;
  const std::unique_ptr<tJpegImage> image = LoadJpegImage(aBytes, &loadError);
  ASSERT_EQ(image != nullptr, fullOk) << (fullOk ? loadError : fullError);
  if (image) {
    EXPECT_EQ(image->Width, full.Width);
    EXPECT_EQ(image->Height, full.Height);
    EXPECT_EQ(image->Data, aBytes);
  } else {
    EXPECT_EQ(loadError, fullError);
    EXPECT_FALSE(loadError.empty());
  }
}
}  // namespace

// A thumbnail is checked without decoding its coded data: libjpeg reads its
// markers and sets up every pass at an eighth of the size, so a stream gives
// the outcome and the error text that a full-size decode gives, and the image
// keeps the size from its header. Truncated and damaged colour thumbnails,
// baseline, progressive and with restart markers, built here.
TEST(LoadJpegImage, GivesTheOutcomeAndErrorOfAFullSizeDecode) {
  for (const tCoding coding : {tCoding::Baseline, tCoding::Progressive, tCoding::Restarts}) {
    SCOPED_TRACE(static_cast<int>(coding));
    const std::string jpeg = EncodedPicture(coding);
    const size_t sos = jpeg.find("\xFF\xDA");
    const size_t eoi = jpeg.rfind("\xFF\xD9");
    ASSERT_NE(sos, std::string::npos);
    const size_t scan = sos + 2 + (uint8_t(jpeg[sos + 2]) << 8 | uint8_t(jpeg[sos + 3]));
    const size_t middle = (scan + eoi) / 2;
    auto with = [&](size_t aAt, const std::string& aBytes) {
      std::string s = jpeg;
      s.insert(aAt, aBytes);
      return s;
    };
    auto garbled = [&](size_t aFrom, size_t aTo) {
      std::string s = jpeg;
      for (size_t i = aFrom; i < aTo; ++i) s[i] = static_cast<char>(i * 91 % 255);
      return s;
    };
    const std::string sosSegment = jpeg.substr(sos, scan - sos);
    const size_t sof = std::min(jpeg.find("\xFF\xC0"), jpeg.find("\xFF\xC2"));
    struct Case {
      const char* Name;
      std::string Bytes;
      bool Loads;  // as a baseline stream
    };
    const Case cases[] = {
        {"intact", jpeg, true},
        {"cut in the tables", jpeg.substr(0, sos / 2), false},
        {"cut after the scan header", jpeg.substr(0, scan), true},
        {"cut in the scan", jpeg.substr(0, middle), true},
        {"cut after an FF", jpeg.substr(0, jpeg.find('\xFF', middle) + 1), true},
        {"no end marker", jpeg.substr(0, eoi), true},
        {"unknown marker in the scan", with(middle, std::string("\xFF\x02", 2)), false},
        {"restart marker out of turn", with(middle, std::string("\xFF\xD5", 2)), true},
        {"stuffed and fill bytes", with(middle, std::string("\xFF\x00\xFF\xFF\xFF\x00", 6)), true},
        {"comment in the scan", with(middle, Segment(0xFE, "note")), true},
        {"table segment cut short", with(middle, std::string("\xFF\xC4\x00\x40\x00", 5)), false},
        {"second scan of a one-scan image", with(eoi, sosSegment + "\x55\x55"), false},
        {"second frame after the scan", with(eoi, jpeg.substr(sof, 19)), false},
        {"garbled coded data", garbled(scan, eoi), true},
        {"garbled tables", garbled(20, sos), false},
        {"stray bytes after the end", jpeg + "trailing", true},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.Name);
      if (coding == tCoding::Baseline) {
        tBitmap full;
        std::string error;
        EXPECT_EQ(JpegDecode(c.Bytes, full, error), c.Loads) << error;
      }
      ExpectLoadsAsAFullDecode(c.Bytes);
    }
  }
}

// Random damage, anywhere in the stream: the check and a full decode agree.
TEST(LoadJpegImage, MutatedStreamsLoadAsAFullDecodeDoes) {
  std::mt19937 rng(4848);
  for (const tCoding coding : {tCoding::Baseline, tCoding::Progressive, tCoding::Restarts}) {
    const std::string jpeg = EncodedPicture(coding);
    for (int round = 0; round < 300; ++round) {
      std::string s = jpeg;
      const int edits = 1 + static_cast<int>(rng() % 6);
      for (int e = 0; e < edits; ++e) {
        const size_t at = rng() % s.size();
        // Mostly an FF and a byte after it, the bytes that make or break a marker.
        if (rng() % 2 == 0 && at + 1 < s.size()) s[at] = '\xFF';
        s[at + (at + 1 < s.size())] = static_cast<char>(rng() & 0xFF);
      }
      if (rng() % 4 == 0) s.resize(rng() % s.size());
      SCOPED_TRACE(std::to_string(static_cast<int>(coding)) + "/" + std::to_string(round));
      ExpectLoadsAsAFullDecode(s);
    }
  }
}

// A damaged IFD1 thumbnail keeps its error line in the report's summaries
// and gives no thumbnail; an intact one gives its size.
TEST(ProcessFileThumbnails, ADamagedThumbnailHasItsErrorLineInTheReport) {
  ResetOptionsToDefaults();
  tTempDir dir;
  const std::string thumb = MakeTinyJpeg(48, 32);
  const size_t scan = thumb.find("\xFF\xDA") + 12;
  std::string damaged = thumb;
  damaged.insert((scan + thumb.rfind("\xFF\xD9")) / 2, std::string("\xFF\x02", 2));
  auto fileWith = [](const std::string& aThumb) {
    tTiffBuilder b(false);
    b.AddAscii(0, 0x010F, "Quarz");
    const int ifd1 = b.AddIfd();
    b.SetNext(0, ifd1);
    b.AddShort(ifd1, 0x0103, 6);
    b.SetThumbnail(ifd1, aThumb);
    return MakeExifJpeg(b.Build());
  };
  const std::string kLine = "Error: Extract Thumbnail failure: Unsupported marker type 0x02";
  {
    TFormMain form;
    form.ProcessFile(dir.Write("intact.jpg", fileWith(thumb)), false);
    ASSERT_TRUE(ImgData->ExifThumbImage);
    EXPECT_EQ(form.ImageReport1.Hint, "Click thumb\r32 x 48");
    EXPECT_EQ(form.MemoReport.Lines.Text().find("Extract Thumbnail failure"), std::string::npos);

    form.ProcessFile(dir.Write("damaged.jpg", fileWith(damaged)), false);
    EXPECT_FALSE(ImgData->ExifThumbImage);
    EXPECT_EQ(form.ImageReport1.Hint, "No 1st thumb");
    const std::string& report = form.MemoReport.Lines.Text();
    const size_t summary = report.find("-- EXIF Summary -(short) -");
    ASSERT_NE(summary, std::string::npos);
    EXPECT_NE(report.find(kLine + "\r\nError Count: 1 errors", summary), std::string::npos)
        << report;
  }
  delete ImgData;
  ImgData = nullptr;
  FormMain = nullptr;
}
