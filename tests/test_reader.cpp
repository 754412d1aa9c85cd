#include <gtest/gtest.h>

#include "app/e_main.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "fixtures/corpus.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/jpeg_fixtures.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {
class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptionsToDefaults();
    img = std::make_unique<tImgData>();
  }
  bool Read(const std::string& aName, const std::string& aBytes) {
    return img->ReadImageFile(dir.Write(aName, aBytes));
  }
  // The long summary's line of aLabel ("Dimensions          : 640 x 480").
  std::string SummaryLine(const std::string& aLabel) const {
    const std::string text = img->ExifObj->LongSummary();
    const size_t at = text.find("\r\n" + aLabel + " ");
    if (at == std::string::npos) return "no " + aLabel + " line";
    return text.substr(at + 2, text.find("\r\n", at + 2) - at - 2);
  }
  const tTagEntry* Find(const char* aName) const {
    const int32_t i = img->ExifObj->IndexOfName(aName);
    return i < 0 ? nullptr : &img->ExifObj->Tags[static_cast<size_t>(i)];
  }
  tTempDir dir;
  std::unique_ptr<tImgData> img;
};
}  // namespace

TEST_F(ReaderTest, MinimalExifJpegInBothByteOrders) {
  for (const bool big : {false, true}) {
    SCOPED_TRACE(big ? "MM" : "II");
    ASSERT_TRUE(Read("min.jpg", MinimalExifJpeg(big)));
    EXPECT_EQ(img->sErrorText, "<none>");
    ASSERT_TRUE(img->ExifObj);
    tImageInfo& x = *img->ExifObj;
    EXPECT_EQ(img->BigEndian, big ? 1 : 0);
    EXPECT_EQ(x.sMake, "Quarz");
    EXPECT_EQ(x.sModel, "Lens One");
    // DateTimeOriginal of the Exif IFD wins over IFD0's DateTime.
    EXPECT_EQ(x.sPhotoDate.substr(0, 19), "2024:05:01 10:11:12");
    EXPECT_GT(x.DateTimePos, 0);
    EXPECT_GT(x.DateTimeOriginalPos, 0);
    EXPECT_EQ(x.sUserComment, "Hello");
    EXPECT_GT(x.Ifd1ThumbOffset, 0);
    EXPECT_EQ(x.Ifd1Compression, 6);
    for (const char* name : {"Make", "ExposureTime", "FocalLength", "InteroperabilityIndex"})
      EXPECT_NE(Find(name), nullptr) << name;
    const tTagEntry* gpsRef = nullptr;
    for (const tTagEntry& e : x.Tags)
      if (e.SectionCode == scGps && e.Tag == 1) gpsRef = &e;
    ASSERT_NE(gpsRef, nullptr);
    EXPECT_EQ(gpsRef->sGroup, "Exif IFD-GPS");
    EXPECT_NE(x.sExifReport.find("-- EXIF-Data -------------------------"), std::string::npos);
    EXPECT_NE(x.sThumbnailReport.find("-- Thumbnail Data ----"), std::string::npos);
    EXPECT_TRUE(img->HasIfd1Thumbnail());
  }
}

// IFD1 dates the thumbnail: the photo's date is DateTimeOriginal, else IFD0's
// DateTime, else DateTimeDigitized, and the dates the small copy moves are
// IFD0's and the Exif directory's, never IFD1's, which is walked last.
TEST_F(ReaderTest, PhotoDatesAreIfd0sAndTheExifDirectorysNotTheThumbnails) {
  const std::string ifd0Date = "2001:01:01 01:01:01", original = "2002:02:02 02:02:02",
                    digitized = "2003:03:03 03:03:03", thumbDate = "2009:09:09 09:09:09";
  const struct {
    bool Original, Digitized;
    const std::string& Photo;
  } cases[] = {
      {true, true, original},
      {false, true, ifd0Date},
      {false, false, ifd0Date},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Photo);
    tTiffBuilder b(false);
    const int exif = b.AddIfd(), ifd1 = b.AddIfd();
    b.AddAscii(0, 0x0132, ifd0Date);
    b.AddPointer(0, 0x8769, exif);
    if (c.Original) b.AddAscii(exif, 0x9003, original);
    if (c.Digitized) b.AddAscii(exif, 0x9004, digitized);
    b.SetNext(0, ifd1);
    b.AddShort(ifd1, 0x0103, 6);
    b.AddAscii(ifd1, 0x0132, thumbDate);
    b.SetThumbnail(ifd1, MakeTinyJpeg(16, 8));
    SetUp();
    ASSERT_TRUE(Read("dates.jpg", MakeExifJpeg(b.Build())));
    tImageInfo& x = *img->ExifObj;
    EXPECT_EQ(x.sPhotoDate.substr(0, 19), c.Photo);
    const int32_t thumbPos = [&] {
      for (const tTagEntry& e : x.Tags)
        if (e.Tag == 0x0132 && e.SectionCode == scIfd1) return e.Start;
      return 0;
    }();
    ASSERT_GT(thumbPos, 0);
    x.ShiftDates(-1, 0, 0, 0);
    auto at = [&](int32_t aPos) { return x.GetBytes(int64_t{x.TiffOffset} + aPos, 19); };
    EXPECT_EQ(at(x.DateTimePos), "2000:12:31 01:01:01");
    EXPECT_EQ(at(thumbPos), thumbDate);
    if (c.Original) {
      EXPECT_EQ(at(x.DateTimeOriginalPos), "2002:02:01 02:02:02");
    }
  }
}

TEST_F(ReaderTest, TiffFileIsWalkedFromPositionEight) {
  ASSERT_TRUE(Read("min.TIF", MinimalExifTiff(true)));
  ASSERT_TRUE(img->ExifObj);
  EXPECT_EQ(img->ExifObj->TiffOffset, 0);
  EXPECT_EQ(img->ExifObj->sMake, "Quarz");
  EXPECT_NE(Find("ExposureTime"), nullptr);
  // TIFF-based files show no IFD1 thumbnail.
  EXPECT_EQ(img->ExifObj->Ifd1Compression, 0);
}

// A file is read by its bytes when its extension names the other kind: a
// JPEG copy named ".nef", a TIFF named ".jpg". What has no header of either
// kind is read as its extension says, and is no image.
TEST_F(ReaderTest, AFileWhoseExtensionNamesTheOtherKindIsReadByItsBytes) {
  struct tCase {
    const char* Name;
    std::string Bytes;
    bool Read, Tiff;
  };
  const tCase cases[] = {
      {"a.jpg", MinimalExifJpeg(false), true, false},
      {"a.nef", MinimalExifJpeg(false), true, false},
      {"a.TIF", MinimalExifJpeg(true), true, false},
      {"a.orf", MinimalExifTiff(false), true, true},
      {"b.jpg", MinimalExifTiff(false), true, true},   // II*\0
      {"b.jpeg", MinimalExifTiff(true), true, true},   // MM\0*
      {"b.thm", MinimalExifTiff(true), true, true},
      {"c.jpg", "IIRO plain bytes", false, false},     // no TIFF header: the JPEG reader's say
      {"c.nef", "plain text, not an image", false, true},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Read(c.Name, c.Bytes), c.Read) << img->sErrorText;
    if (!c.Read) continue;
    EXPECT_EQ(img->sErrorText, "<none>");
    ASSERT_TRUE(img->ExifObj);
    EXPECT_EQ(img->ExifObj->sMake, "Quarz");
    EXPECT_EQ(img->ExifObj->IsTiffFile, c.Tiff ? 1 : 0);
  }
}

TEST_F(ReaderTest, MissingAndNonImageFiles) {
  EXPECT_FALSE(img->ReadImageFile(dir.Path() + "/nothing.jpg"));
  EXPECT_EQ(img->sErrorText.rfind("File does not exist: " + dir.Path() + "/nothing.jpg (", 0), 0u);

  EXPECT_FALSE(Read("text.jpg", "plain text, not an image"));
  EXPECT_EQ(img->sErrorText, "Not an EXIF file");

  // Only APP0, DQT, SOF0, DHT, SOS: the walk stops at the seventh record.
  std::string bare = "\xFF\xD8";
  bare += Segment(0xE0, std::string("JFIF\0\x01\x02", 7)) + Segment(0xDB, "q") +
          Segment(0xC0, "s") + Segment(0xC4, "h") + Segment(0xC4, "h") + Segment(0xDA, "x");
  EXPECT_FALSE(Read("bare.jpg", bare));
  EXPECT_NE(img->sErrorText.find("No Metadata found in first 7 sections"), std::string::npos);
  EXPECT_NE(img->sErrorText.find("Not an EXIF file"), std::string::npos);
}

// The EXIF data is the image's wherever its segment stands before the image
// data: phones and editors write several segments in front of it. The walk
// reads on past its seventh record while an APP or COM segment is still to
// come; an EXIF segment behind the image data belongs to an image stored
// after it.
TEST_F(ReaderTest, ExifIsReadWhereverItStandsBeforeTheImageData) {
  auto repeated = [](uint8_t aMarker, const std::string& aPayload, int aCount) {
    std::string s;
    for (int i = 0; i < aCount; ++i) s += Segment(aMarker, aPayload + std::to_string(i));
    return s;
  };
  const std::string exif = Segment(0xE1, std::string("Exif\0\0", 6) + MinimalExifTiff(false));
  const std::string jfif = Segment(0xE0, std::string("JFIF\0\x01\x02\0\0\x01\0\x01\0\0", 14));
  std::string icc;
  for (char i = 1; i <= 3; ++i) icc += Segment(0xE2, std::string("ICC_PROFILE\0", 12) + i + '\3' + "data");
  const std::string phone = jfif + Segment(0xE7, "seven") + Segment(0xE8, "eight") + Segment(0xE9, "nine");
  const std::string scan = Segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)) + "\x12\x34\xFF\xD9";
  // The image data first, then a second image with its own EXIF segment.
  const std::string behind = "\xFF\xD8" + Segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)) +
                             std::string(2000, '\x11') + "\xFF\xD9\xFF\xD8" + exif + "\xFF\xD9";
  const std::string limitLine = "Segment limit of 20 reached: 2 segments before the image data left unread";
  struct {
    const char* Name;
    std::string File;
    bool Exif;
    std::string Errors;
  } cases[] = {
      {"the first segment", "\xFF\xD8" + exif + scan, true, "<none>"},
      {"after JFIF and three ICC chunks", "\xFF\xD8" + jfif + icc + exif + scan, true, "<none>"},
      {"after four APP12 segments", "\xFF\xD8" + repeated(0xEC, "Ducky", 4) + exif + scan, true, "<none>"},
      {"after a phone's APP0, APP7, APP8 and APP9", "\xFF\xD8" + phone + exif + scan, true, "<none>"},
      {"the seventh record, after five tables", "\xFF\xD8" + repeated(0xDB, "q", 5) + exif + scan, true,
       "<none>"},
      {"after JFIF and eight tables", "\xFF\xD8" + jfif + repeated(0xDB, "q", 8) + exif + scan, true,
       "<none>"},
      {"the twentieth record", "\xFF\xD8" + repeated(0xE9, "pad", 18) + exif + scan, true,
       "Segment limit of 20 reached: 1 segment before the image data left unread"},
      {"the twenty-first record", "\xFF\xD8" + repeated(0xE9, "pad", 19) + exif + scan, false,
       limitLine + "\r\nNot an EXIF file"},
      {"behind the image data", behind, false, "Not an EXIF file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Read("late.jpg", c.File), c.Exif);
    EXPECT_EQ(img->sErrorText, c.Errors);
    ASSERT_EQ(img->HasExif(), c.Exif);
    if (!c.Exif) continue;
    EXPECT_EQ(img->ExifObj->pSection->Marker, 0xE1);
    EXPECT_EQ(img->ExifObj->sMake, "Quarz");
    EXPECT_EQ(img->ExifObj->sUserComment, "Hello");
    EXPECT_TRUE(img->HasIfd1Thumbnail());
  }
}

TEST_F(ReaderTest, HostileSegmentsEndTheWalkCleanly) {
  const std::string exif = MinimalExifJpeg(false);
  const std::string cases[] = {
      exif.substr(0, 40),                      // APP1 cut short
      exif.substr(0, 4) + "\x00\x00" + exif.substr(6),  // segment length 0
      exif.substr(0, 4) + "\x00\x01" + exif.substr(6),  // segment length 1
      std::string("\xFF\xD8\xFF", 3),          // marker scan runs off the end
      std::string("\xFF\xD8\xFF\xE1\x7F", 5),  // length byte cut
      std::string("\xFF\xD8\xFF\xFF\xFF\x00\xFF\xFE\x00\x05" "ab", 12),  // fill bytes, stuffed 0
  };
  for (const std::string& c : cases) {
    img->ReadImageFile(dir.Write("bad.jpg", c));
    EXPECT_NE(img->sErrorText, "");  // a report or an error text, never a crash
  }
}

TEST_F(ReaderTest, DirectoryLoopIsWalkedOnce) {
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  b.AddAscii(0, 0x010F, "Loop");
  b.AddPointer(0, 0x8769, exif);
  b.AddPointer(exif, 0x8769, 0);  // back to IFD0
  b.AddPointer(exif, 0xA005, exif);  // to itself
  ASSERT_TRUE(Read("loop.jpg", MakeExifJpeg(b.Build())));
  int makes = 0;
  for (const tTagEntry& e : img->ExifObj->Tags) makes += e.sName == "Make";
  EXPECT_EQ(makes, 1);
  EXPECT_NE(img->ExifObj->sExifReport.find(
                "Warning : pointer references an already processed directory"),
            std::string::npos);
}

TEST_F(ReaderTest, CountFlipReadsTheDirectoryInTheOtherOrder) {
  // A little-endian header whose IFD0 is written big-endian: its count 12
  // reads as 0x0C00 and flips the order for this directory only.
  tTiffBuilder be(true);
  for (uint16_t t = 0x0100; t < 0x010C; ++t) be.AddShort(0, t, 7);
  std::string tiff = be.Build();
  tiff[0] = tiff[1] = 'I';
  tiff[2] = 42; tiff[3] = 0;
  tiff[4] = 8; tiff[5] = tiff[6] = tiff[7] = 0;
  ASSERT_TRUE(Read("flip.jpg", MakeExifJpeg(tiff)));
  EXPECT_EQ(img->ExifObj->ImageWidth, 7);
  EXPECT_EQ(img->ExifObj->BigEndian, 0);  // restored after the directory
}

TEST_F(ReaderTest, OversizedCountsAndOffsetsAreRefused) {
  tTiffBuilder b(false);
  b.Add(0, 0x010F, 2, 0xFFFFFFF0u, b.U32(0x7FFFFFF0u));  // huge count, far offset
  b.Add(0, 0x0110, 12, 0x40000000u, b.U32(16));          // size x count beyond 32 bits
  b.Add(0, 0x0000, 0, 0, b.U32(0));                      // tag 0, type 0, count 0
  ASSERT_TRUE(Read("huge.jpg", MakeExifJpeg(b.Build())));
  EXPECT_NE(img->sErrorText.find("Error: Exif tag-0x0000 corrupt, skipped"), std::string::npos);
  for (const tTagEntry& e : img->ExifObj->Tags) EXPECT_LE(e.sRaw.size(), 70000u);
}

TEST_F(ReaderTest, FocalLengthIn35mmIsComputed) {
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  b.AddPointer(0, 0x8769, exif);
  b.AddShort(exif, 0xA002, 3072);
  b.AddShort(exif, 0xA003, 2304);
  b.AddRational(exif, 0x920A, 74, 10);
  b.AddShort(exif, 0xA210, 2);
  // 3072 px over 7.18 mm and 2304 px over 5.32 mm, in pixels per inch.
  b.AddRational(exif, 0xA20E, 3072 * 2540, 718);
  b.AddRational(exif, 0xA20F, 2304 * 2540, 532);
  ASSERT_TRUE(Read("focal.jpg", MakeExifJpeg(b.Build())));
  const tTagEntry* e = Find("FocalLengthIn35mmFilm");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->sGroup, "Exif Calculated");
  EXPECT_EQ(e->Value(), "35.83");
  EXPECT_EQ(e->Decoded(), "35.83 mm");
}

TEST_F(ReaderTest, CommentAndUnicodeTexts) {
  std::string jpeg = MinimalExifJpeg(false);
  jpeg.insert(2, Segment(0xFE, std::string("AB\nC\r\0D", 7)) +
                     Segment(0xEA, std::string("UNICODE\0W\0o", 11)));
  ASSERT_TRUE(Read("com.jpg", jpeg));
  EXPECT_EQ(img->CommentText(), "  Comment =AB\r\nC");
  EXPECT_EQ(img->App10UnicodeText(), "UNICODE Wo");
}

// The image's own size comes from its EXIF data (IFD0 first, then the Exif
// IFD), never from IFD1, which holds the thumbnail's; without both sizes
// there, the JPEG frame gives them.
TEST_F(ReaderTest, ImageSizeIsTheImagesOwnNeverTheThumbnails) {
  struct tSizes {
    uint16_t Ifd0W = 0, Ifd0H = 0, ExifW = 0, ExifH = 0, Ifd1W = 0, Ifd1H = 0;
    bool StoreExifZeros = false;
  };
  auto tiff = [](const tSizes& aS) {
    tTiffBuilder b(false);
    const int exif = b.AddIfd();
    const int ifd1 = b.AddIfd();
    b.AddAscii(0, 0x010F, "Quarz");
    if (aS.Ifd0W) b.AddShort(0, 0x0100, aS.Ifd0W);
    if (aS.Ifd0H) b.AddShort(0, 0x0101, aS.Ifd0H);
    b.AddPointer(0, 0x8769, exif);
    b.SetNext(0, ifd1);
    if (aS.ExifW || aS.StoreExifZeros) b.AddLong(exif, 0xA002, aS.ExifW);
    if (aS.ExifH || aS.StoreExifZeros) b.AddLong(exif, 0xA003, aS.ExifH);
    b.AddShort(ifd1, 0x0103, 6);
    if (aS.Ifd1W) b.AddShort(ifd1, 0x0100, aS.Ifd1W);
    if (aS.Ifd1H) b.AddShort(ifd1, 0x0101, aS.Ifd1H);
    b.SetThumbnail(ifd1, MakeTinyJpeg(16, 8));
    return b.Build();
  };
  // A frame of 64 x 48 (the first SOFn counts, of any coding).
  auto framed = [&](const tSizes& aS) { return MakeDecodableExifJpeg(tiff(aS), 64, 48); };
  const std::string progressiveFrame =
      Segment(0xC2, std::string("\x08\x00\x30\x00\x40\x01\x01\x11\x00", 9));
  struct {
    const char* Name;
    std::string File;
    const char* Dimensions;
  } cases[] = {
      {"IFD1 sizes only", framed({.Ifd1W = 96, .Ifd1H = 72}), "64 x 48"},
      {"the Exif IFD's sizes, not IFD1's", framed({.ExifW = 640, .ExifH = 480, .Ifd1W = 96, .Ifd1H = 72}),
       "640 x 480"},
      {"IFD0's sizes before the Exif IFD's", framed({.Ifd0W = 800, .Ifd0H = 600, .ExifW = 640, .ExifH = 480}),
       "800 x 600"},
      {"sizes stored as 0", framed({.Ifd1W = 96, .Ifd1H = 72, .StoreExifZeros = true}), "64 x 48"},
      {"a width without a height", framed({.ExifW = 640}), "64 x 48"},
      {"a progressive frame", MakeExifJpeg(tiff({.Ifd1W = 96, .Ifd1H = 72}), progressiveFrame), "64 x 48"},
      {"no frame and no sizes of the image", MakeExifJpeg(tiff({.Ifd1W = 96, .Ifd1H = 72})), "0 x 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_TRUE(Read("size.jpg", c.File));
    EXPECT_EQ(SummaryLine("Dimensions"), std::string("Dimensions          : ") + c.Dimensions);
  }
}

TEST_F(ReaderTest, ImageSizeOfCorpusFiles) {
  const struct {
    const char* File;
    const char* Dimensions;
  } cases[] = {
      {"camera/exif-org_kodak-dc210.jpg", "640 x 480"},  // IFD1 holds 96 x 72
      {"camera/t_MWG.jpg", "8 x 8"},                     // no EXIF sizes at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    QL_SKIP_WITHOUT_CORPUS(c.File);
    ASSERT_TRUE(img->ReadImageFile(qlcorpus::Path(c.File)));
    EXPECT_EQ(SummaryLine("Dimensions"), std::string("Dimensions          : ") + c.Dimensions);
  }
}

// A directory pointer stored as type 13 (IFD) is a 4-byte offset, as one of
// type 4 is: the directory it names is walked and the pointer reads as the
// offset.
TEST_F(ReaderTest, PointersTypedIfdAreFourByteOffsets) {
  tTiffBuilder b(false);
  const int exif = b.AddIfd(), sub = b.AddIfd();
  b.AddAscii(0, 0x010F, "Quarz");
  b.AddPointer(0, 0x014A, sub, 13);
  b.AddPointer(0, 0x8769, exif, 13);
  b.AddShort(sub, 0x0100, 640);
  b.AddRational(exif, 0x829A, 1, 250);
  const std::string tiff = b.Build();
  ASSERT_TRUE(Read("ifd13.jpg", MakeExifJpeg(tiff)));
  const tImageInfo& x = *img->ExifObj;
  EXPECT_EQ(img->sErrorText, "<none>");
  ASSERT_NE(Find("ExposureTime"), nullptr);
  EXPECT_EQ(Find("ExposureTime")->Value(), "1/250");
  ASSERT_NE(Find("ImageWidth"), nullptr);
  EXPECT_EQ(Find("ImageWidth")->Value(), "640");
  const tTagEntry* pointer = Find("ExifOffset");
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->ByteSize, 4);
  EXPECT_EQ(pointer->Value(), std::to_string(x.Get32u(x.TiffOffset + pointer->Start)));
}
