#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <tuple>

#include "core/e_errors.h"
#include "core/e_jpeg.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "fixtures/corpus.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/jpeg_fixtures.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "fixtures/tiff_patch.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_writer.h"

namespace {
const std::string kAsciiHead("ASCII\0\0\0", 8);

std::string ShiftedText(const std::string& aDate, int aDays, int aHours, int aMinutes, int aSeconds) {
  int64_t t;
  if (!ExifDateToDateTime(aDate, t)) return "unreadable";
  return DateTimeToExifDate(t + int64_t{aDays} * 86400 + aHours * 3600 + aMinutes * 60 + aSeconds);
}

// Names and values of the decoded entries, the dates left out.
std::vector<std::tuple<std::string, std::string, std::string>> TagsWithoutDates(const tImageInfo& aX) {
  std::vector<std::tuple<std::string, std::string, std::string>> out;
  for (const tTagEntry& e : aX.Tags)
    if (e.sName.find("DateTime") == std::string::npos)
      out.emplace_back(e.sGroup, e.sName, e.Data());
  return out;
}

std::vector<std::string> FolderEntries(const std::string& aDir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(aDir))
    out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::string DropApp0(std::string aJpeg) {
  if (static_cast<uint8_t>(aJpeg[3]) == 0xE0) aJpeg.erase(2, 2 + static_cast<uint8_t>(aJpeg[5]));
  return aJpeg;
}

// The stored text of IFD1's entry aTag ("96"), or "none".
std::string Ifd1Value(const tImageInfo& aX, int32_t aTag) {
  for (const tTagEntry& e : aX.Tags)
    if (e.SectionCode == scIfd1 && e.Tag == aTag) return std::string(TrimView(e.Data()));
  return "none";
}

class WriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptionsToDefaults();
    Fresh();
  }
  // A new image object; it takes over the error sink that a second, destroyed
  // image object left empty.
  void Fresh() {
    img.reset();
    img = std::make_unique<tImgData>();
  }
  tImageInfo& Read(const std::string& aBytes, const std::string& aName = "in.jpg") {
    EXPECT_TRUE(img->ReadImageFile(dir.Write(aName, aBytes)));
    return *img->ExifObj;
  }
  // The value bytes at TIFF-relative aPos in the segment record and in the
  // EXIF object's copy; both must agree.
  std::string ValueAt(int64_t aPos, size_t aCount) {
    tImageInfo& x = *img->ExifObj;
    const std::string a = x.sSectionData.substr(static_cast<size_t>(x.TiffOffset + aPos), aCount);
    const std::string b = x.pSection->sData.substr(static_cast<size_t>(x.TiffOffset + aPos), aCount);
    EXPECT_EQ(a, b);
    return a;
  }
  tTempDir dir;
  std::unique_ptr<tImgData> img;
};
}  // namespace

TEST(ExifDates, ConversionAndShift) {
  struct {
    const char* Date;
    const char* Shifted;  // by -1 day, +1 h 10 min 10 s
  } cases[] = {
      {"2010:01:01 00:00:00", "2009:12:31 01:10:10"},
      {"2024:03:01 00:00:00", "2024:02:29 01:10:10"},
      {"2023:03:01 23:55:00", "2023:03:01 01:05:10"},
      {"1899:12:30 00:00:00", "1899:12:29 01:10:10"},  // the base date itself
      {"0001:01:01 00:00:00", ""},                     // the shift leaves the years 1 to 9999
      {"2010:13:01 00:00:00", "unreadable"},
      {"2010:02:29 00:00:00", "unreadable"},
      {"2010:01:01 24:00:00", "unreadable"},
      {"0000:00:00 00:00:00", "unreadable"},
      {"    :  :     :  :  ", "unreadable"},
      {"2010:01:01 00:00", "unreadable"},
      {"2010:0x:01 00:00:00", "unreadable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Date);
    EXPECT_EQ(ShiftedText(c.Date, -1, 1, 10, 10), c.Shifted);
  }
  int64_t t;
  ASSERT_TRUE(ExifDateToDateTime("2008:05:30 15:56:01", t));
  EXPECT_EQ(DateTimeToExifDate(t), "2008:05:30 15:56:01");
  ASSERT_TRUE(ExifDateToDateTime("1899:12:30 00:00:00", t));
  EXPECT_EQ(t, 0);
}

TEST(SmallCopyName, LastFourCharactersReplaced) {
  EXPECT_EQ(SmallCopyName("/a/b/photo.jpg"), "/a/b/photo_smaller.jpg");
  EXPECT_EQ(SmallCopyName("/a/b/photo.jpeg"), "/a/b/photo._smaller.jpg");
}

TEST_F(WriterTest, UserCommentOverwrite) {
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  b.AddPointer(0, 0x8769, exif);
  b.AddUndefined(exif, 0x9286, kAsciiHead + std::string(256, 'x'));  // 264 bytes
  tImageInfo& x = Read(MakeExifJpeg(b.Build()));
  ASSERT_GT(x.UserCommentPos, 0);
  const std::string rawBefore = x.GetEntryByName("UserComment").sRaw;

  EXPECT_EQ(x.SetUserComment("Hi"), "Hi");
  EXPECT_EQ(ValueAt(x.UserCommentPos, 264), kAsciiHead + "Hi" + std::string(254, '\0'));
  // The decoded results keep the old value.
  EXPECT_EQ(x.GetEntryByName("UserComment").sRaw, rawBefore);

  // cut to the value's size less one
  EXPECT_EQ(x.SetUserComment(std::string(300, 'L')), std::string(255, 'L'));
  EXPECT_EQ(ValueAt(x.UserCommentPos, 264), kAsciiHead + std::string(255, 'L') + '\0');
}

TEST_F(WriterTest, UserCommentWithoutRoomIsLeftAlone) {
  for (const std::string& value : {std::string(), std::string("x"), std::string("ASCII"),
                                   kAsciiHead + std::string(1, '\0')}) {
    SCOPED_TRACE(value.size());
    Fresh();
    tTiffBuilder b(false);
    const int exif = b.AddIfd();
    b.AddPointer(0, 0x8769, exif);
    b.AddUndefined(exif, 0x9286, value);
    tImageInfo& x = Read(MakeExifJpeg(b.Build()));
    const std::string before = x.sSectionData;
    EXPECT_EQ(x.SetUserComment("hi"), std::nullopt);
    EXPECT_EQ(x.sSectionData, before);
    EXPECT_EQ(x.pSection->sData, before);
  }
}

namespace {
const std::string kUnicodeHead("UNICODE\0", 8);

// The UCS-2 units of 16-bit code values in either byte order.
std::string Units(std::initializer_list<uint16_t> aCodes, bool aBig) {
  std::string out;
  for (const uint16_t c : aCodes) {
    const char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
    out += aBig ? high : low;
    out += aBig ? low : high;
  }
  return out;
}

// An EXIF JPEG whose UserComment value is aValue.
std::string JpegWithComment(const std::string& aValue, bool aBig) {
  tTiffBuilder b(aBig);
  const int exif = b.AddIfd();
  b.AddPointer(0, 0x8769, exif);
  b.AddUndefined(exif, 0x9286, aValue);
  return MakeExifJpeg(b.Build());
}
}  // namespace

// Text beyond ASCII goes in as UCS-2 in the file's byte order, and the EXIF
// reader shows it again as it was given.
TEST_F(WriterTest, UserCommentBeyondAsciiIsStoredAsUnicodeAndReadBack) {
  const std::string text = "G\xE4nsehaut \x80";  // the program's Windows-1252 bytes
  const std::initializer_list<uint16_t> codes = {'G', 0xE4, 'n', 's', 'e', 'h', 'a', 'u', 't', ' ', 0x20AC};
  for (const bool big : {false, true}) {
    SCOPED_TRACE(big ? "MM" : "II");
    Fresh();
    tImageInfo& x = Read(JpegWithComment(kAsciiHead + std::string(24, 'x'), big));  // 32 bytes
    EXPECT_EQ(x.SetUserComment(text), text);
    EXPECT_EQ(ValueAt(x.UserCommentPos, 32), kUnicodeHead + Units(codes, big) + std::string(2, '\0'));

    const std::string tiff = x.sSectionData.substr(static_cast<size_t>(x.TiffOffset));
    Fresh();
    const tImageInfo& back = Read(MakeExifJpeg(tiff), "back.jpg");
    EXPECT_EQ(back.sUserComment, text);
    EXPECT_NE(back.sExifReport.find("=UNICODE.:" + text + "\r\n"), std::string::npos) << back.sExifReport;
  }
}

// Two bytes a character: a text beyond ASCII holds half as many characters,
// is cut after its last whole one (a surrogate pair is never split), and
// a value with room for no unit is left alone.
TEST_F(WriterTest, UserCommentBeyondAsciiCutToItsRoom) {
  const std::string euro(1, '\x80'), grin = "\xF0\x9F\x98\x80";  // U+1F600 carried as UTF-8
  struct Case {
    const char* Name;
    size_t TextRoom;  // bytes after the code, the closing NUL among them
    std::string Text;
    std::optional<std::string> Stored;
    std::initializer_list<uint16_t> Codes;
  } const cases[] = {
      {"cut to 11 of 20", 24, std::string(20, '\x80'), std::string(11, '\x80'),
       {0x20AC, 0x20AC, 0x20AC, 0x20AC, 0x20AC, 0x20AC, 0x20AC, 0x20AC, 0x20AC, 0x20AC, 0x20AC}},
      {"a pair that fits", 7, euro + grin, euro + grin, {0x20AC, 0xD83D, 0xDE00}},
      {"a pair that does not", 6, euro + grin, euro, {0x20AC}},
      {"no room for one unit", 2, "\xE4", std::nullopt, {}},
  };
  for (const bool big : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (big ? " MM" : " II"));
      Fresh();
      const std::string value = kAsciiHead + std::string(c.TextRoom, 'x');
      tImageInfo& x = Read(JpegWithComment(value, big));
      EXPECT_EQ(x.SetUserComment(c.Text), c.Stored);
      const std::string units = Units(c.Codes, big);
      EXPECT_EQ(ValueAt(x.UserCommentPos, value.size()),
                c.Stored ? kUnicodeHead + units + std::string(c.TextRoom - units.size(), '\0') : value);
    }
  }
  // Plain ASCII in the same value keeps its one byte a character.
  Fresh();
  tImageInfo& x = Read(JpegWithComment(kAsciiHead + "xy", false));
  EXPECT_EQ(x.SetUserComment("hi"), "h");
  EXPECT_EQ(ValueAt(x.UserCommentPos, 10), kAsciiHead + "h" + '\0');
}

TEST_F(WriterTest, WriteTagBytesWritesNothingOutsideItsValue) {
  tImageInfo& x = Read(MinimalExifJpeg(false));
  const std::string before = x.sSectionData;
  EXPECT_FALSE(x.WriteTagBytes("NoSuchTag", "abc"));
  const int32_t i = x.IndexOfName("UserComment");
  ASSERT_GE(i, 0);
  tTagEntry& e = x.Tags[static_cast<size_t>(i)];
  const tTagEntry saved = e;
  e.ByteSize = 0;
  EXPECT_FALSE(x.WriteTagBytes("UserComment", "abc"));
  e = saved;
  e.Start = static_cast<int32_t>(x.sSectionData.size());  // past the segment
  EXPECT_FALSE(x.WriteTagBytes("UserComment", "abc"));
  e.Start = -4;
  EXPECT_FALSE(x.WriteTagBytes("UserComment", "abc"));
  EXPECT_EQ(x.sSectionData, before);
  EXPECT_EQ(x.pSection->sData, before);
  e = saved;
  EXPECT_TRUE(x.WriteTagBytes("UserComment", "abc"));
}

TEST_F(WriterTest, DateShiftOfTheThreeDates) {
  tTiffBuilder b(true);
  const int exif = b.AddIfd();
  b.AddAscii(0, 0x0132, "2010:01:01 00:00:00");
  b.AddPointer(0, 0x8769, exif);
  b.AddAscii(exif, 0x9003, "2010:03:01 12:00:00");
  b.AddAscii(exif, 0x9004, "2010:06:15 23:59:59");
  tImageInfo& x = Read(MakeExifJpeg(b.Build()));
  x.ShiftDates(-1, 1, 10, 10);
  EXPECT_EQ(ValueAt(x.DateTimePos, 20), std::string("2009:12:31 01:10:10\0", 20));
  EXPECT_EQ(ValueAt(x.DateTimeOriginalPos, 19), "2010:02:28 13:10:10");
  EXPECT_EQ(ValueAt(x.DateTimeDigitizedPos, 19), "2010:06:15 01:10:09");
  x.ShiftDates(-1, 1, 10, 10);  // every use shifts the kept dates again
  EXPECT_EQ(ValueAt(x.DateTimePos, 19), "2009:12:30 02:20:20");
  // The results and the report keep the dates as read.
  EXPECT_EQ(x.sPhotoDate.substr(0, 19), "2010:03:01 12:00:00");
}

TEST_F(WriterTest, DateShiftLeavesOtherValuesAlone) {
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  b.AddAscii(0, 0x0132, "not a date at all!!");                                // 19 bytes, no date
  b.AddPointer(0, 0x8769, exif);
  b.AddAscii(exif, 0x9003, "2010:03:01");                                      // too short
  b.AddUndefined(exif, 0x9004, std::string("2010:06:15 23:59:59\0", 20));      // not ASCII
  tImageInfo& x = Read(MakeExifJpeg(b.Build()));
  ASSERT_GT(x.DateTimePos, 0);
  ASSERT_GT(x.DateTimeOriginalPos, 0);
  ASSERT_GT(x.DateTimeDigitizedPos, 0);
  const std::string before = x.sSectionData;
  x.ShiftDates(-1, 1, 10, 10);
  EXPECT_EQ(x.sSectionData, before);
  EXPECT_EQ(x.pSection->sData, before);
}

TEST_F(WriterTest, DateShiftWithoutDigitizedDate) {
  tImageInfo& x = Read(MinimalExifJpeg(false));
  EXPECT_EQ(x.DateTimeDigitizedPos, 0);
  x.ShiftDates(-1, 1, 10, 10);
  EXPECT_EQ(ValueAt(x.DateTimePos, 19), "2024:05:05 08:18:19");
  EXPECT_EQ(ValueAt(x.DateTimeOriginalPos, 19), "2024:04:30 11:21:22");
}

// A date moves only where its value is its entry's own: one whose offset
// names another entry's text is left alone, while two dates stored once for
// both move once.
TEST_F(WriterTest, DateShiftWritesOnlyItsEntrysOwnValue) {
  for (const bool big : {false, true}) {
    SCOPED_TRACE(big ? "MM" : "II");
    struct {
      const char* Name;
      uint16_t Target;  // the IFD0 entry whose value DateTimeOriginal is made to name
      std::string Description, DateTime;  // those values afterwards
    } const cases[] = {
        {"another entry's text", 0x010E, "2011:11:11 11:11:11", "2010:12:31 01:10:10"},
        {"the DateTime value", 0x0132, "2011:11:11 11:11:11", "2010:12:31 01:10:10"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.Name);
      Fresh();
      tTiffBuilder b(big);
      const int exif = b.AddIfd();
      b.AddAscii(0, 0x010E, "2011:11:11 11:11:11");  // a description that reads as a date
      b.AddAscii(0, 0x0132, "2011:01:01 00:00:00");
      b.AddPointer(0, 0x8769, exif);
      b.AddAscii(exif, 0x9003, "2010:03:01 12:00:00");
      tTiffPatch t(b.Build(), big);
      const int64_t target = t.U32(t.Entry(t.Ifd0(), c.Target) + 8);
      t.Put32(t.Entry(t.SubDir(t.Ifd0(), 0x8769), 0x9003) + 8, static_cast<uint32_t>(target));
      tImageInfo& x = Read(MakeExifJpeg(t.Tiff));
      ASSERT_EQ(x.DateTimeOriginalPos, target);
      x.ShiftDates(-1, 1, 10, 10);
      const int64_t description = t.U32(t.Entry(t.Ifd0(), 0x010E) + 8);
      EXPECT_EQ(ValueAt(description, 19), c.Description);
      EXPECT_EQ(ValueAt(x.DateTimePos, 19), c.DateTime);
    }
  }
}

TEST_F(WriterTest, SizePatchKeepsTypeAndByteOrder) {
  for (const bool big : {false, true}) {
    SCOPED_TRACE(big ? "MM" : "II");
    Fresh();
    tTiffBuilder b(big);
    const int exif = b.AddIfd();
    b.AddPointer(0, 0x8769, exif);
    b.AddShort(exif, 0xA002, 640);
    b.AddLong(exif, 0xA003, 480);
    tImageInfo& x = Read(MakeExifJpeg(b.Build()));
    ASSERT_EQ(x.ImageWidth, 640);
    ASSERT_EQ(x.ImageHeight, 480);
    const std::string before = x.sSectionData;
    x.PatchDimensions(480, 640);  // already equal
    EXPECT_EQ(x.sSectionData, before);

    x.PatchDimensions(240, 320);
    EXPECT_EQ(ValueAt(x.WidthValuePos, 4), b.U16(320) + std::string(2, '\0'));
    EXPECT_EQ(ValueAt(x.HeightValuePos, 4), b.U32(240));
    std::string copy;
    img->WriteSegments(copy);
    tImgData back;
    ASSERT_TRUE(back.ReadImageFile(dir.Write("back.jpg", copy + "\xFF\xD9")));
    EXPECT_EQ(back.ExifObj->ImageWidth, 320);
    EXPECT_EQ(back.ExifObj->ImageHeight, 240);
  }
}

// The size patch writes only a size the image's directories hold: one in
// the GPS or the Interop directory (where the walk takes it for want of
// another) is that directory's own and stays as it is.
TEST_F(WriterTest, SizePatchWritesOnlyASizeOfADirectoryThatHoldsOne) {
  enum tWhere { kExifIfd, kGpsIfd, kInteropIfd };
  for (const tWhere where : {kExifIfd, kGpsIfd, kInteropIfd}) {
    SCOPED_TRACE(where == kExifIfd ? "Exif" : where == kGpsIfd ? "GPS" : "Interop");
    Fresh();
    tTiffBuilder b(false);
    const int exif = b.AddIfd(), gps = b.AddIfd(), interop = b.AddIfd();
    b.AddPointer(0, 0x8769, exif);
    b.AddPointer(0, 0x8825, gps);
    b.AddPointer(exif, 0xA005, interop);
    const int sizes = where == kExifIfd ? exif : where == kGpsIfd ? gps : interop;
    b.AddLong(sizes, where == kExifIfd ? 0xA002 : 0x0100, 640);
    b.AddLong(sizes, where == kExifIfd ? 0xA003 : 0x0101, 480);
    tImageInfo& x = Read(MakeExifJpeg(b.Build()));
    ASSERT_EQ(x.ImageWidth, 640);
    const std::string before = x.sSectionData;
    x.PatchDimensions(240, 320);
    if (where == kExifIfd) {
      EXPECT_EQ(ValueAt(x.WidthValuePos, 4), b.U32(320));
    } else {
      EXPECT_EQ(x.sSectionData, before);
    }
  }
}

// The sizes IFD1 stores are the thumbnail's: the patch writes the image's
// own fields only, and leaves everything alone when the image has none.
TEST_F(WriterTest, SizePatchLeavesTheThumbnailsSizes) {
  for (const bool ownSizes : {true, false}) {
    SCOPED_TRACE(ownSizes ? "own sizes in IFD0" : "sizes in IFD1 only");
    Fresh();
    tTiffBuilder b(false);
    const int ifd1 = b.AddIfd();
    if (ownSizes) {
      b.AddShort(0, 0x0100, 64);
      b.AddShort(0, 0x0101, 48);
    }
    b.SetNext(0, ifd1);
    b.AddShort(ifd1, 0x0100, 96);
    b.AddShort(ifd1, 0x0101, 72);
    b.AddShort(ifd1, 0x0103, 6);
    b.SetThumbnail(ifd1, MakeTinyJpeg(16, 8));
    tImageInfo& x = Read(MakeDecodableExifJpeg(b.Build(), 64, 48));
    ASSERT_EQ(x.ImageWidth, 64);
    ASSERT_EQ(x.ImageHeight, 48);
    const std::string before = x.sSectionData;
    x.PatchDimensions(24, 32);
    if (!ownSizes) {
      EXPECT_EQ(x.sSectionData, before);
    }
    std::string copy;
    img->WriteSegments(copy);
    tImgData back;
    ASSERT_TRUE(back.ReadImageFile(dir.Write("back.jpg", copy + "\xFF\xD9")));
    EXPECT_EQ(Ifd1Value(*back.ExifObj, 0x0100), "96");
    EXPECT_EQ(Ifd1Value(*back.ExifObj, 0x0101), "72");
    // Without a frame the copy's size is what its EXIF data says.
    EXPECT_EQ(back.ExifObj->ImageWidth, ownSizes ? 32 : 0);
    EXPECT_EQ(back.ExifObj->ImageHeight, ownSizes ? 24 : 0);
  }
}

TEST_F(WriterTest, SmallCopyOfACorpusFileKeepsItsThumbnailSizes) {
  const std::string file = "camera/exif-org_kodak-dc210.jpg";
  QL_SKIP_WITHOUT_CORPUS(file);
  tImageInfo& x = Read(tTempDir::ReadFile(qlcorpus::Path(file)), "dc210.jpg");
  ASSERT_EQ(Ifd1Value(x, 0x0100), "96");
  ASSERT_EQ(Ifd1Value(x, 0x0101), "72");
  // Its EXIF data hold no size of the image itself: the patch has nothing to write.
  const std::string before = x.sSectionData;
  x.PatchDimensions(240, 320);
  EXPECT_EQ(x.sSectionData, before);

  const std::string outName = dir.Path() + "/dc210_smaller.jpg";
  WriteSmallCopy(*img, outName);
  tImgData back;
  ASSERT_TRUE(back.ReadImageFile(outName));
  ASSERT_TRUE(back.ExifObj);
  EXPECT_EQ(Ifd1Value(*back.ExifObj, 0x0100), "96");
  EXPECT_EQ(Ifd1Value(*back.ExifObj, 0x0101), "72");
  EXPECT_EQ(back.ExifObj->ImageWidth, 320);
  EXPECT_EQ(back.ExifObj->ImageHeight, 240);
}

// The header segments (every APP0, the EXIF segment and every XMP packet)
// keep their order in the file; the other kinds follow in a fixed order.
TEST_F(WriterTest, SegmentsInTheirWrittenOrder) {
  std::string jpeg = MakeTinyJpeg(8, 8);  // begins with its own APP0, JFIF
  const std::string heap = Segment(0xE0, std::string("II\x1A\0\0\0HEAPCCDR", 14));
  const std::string jfxx = Segment(0xE0, std::string("JFXX\0\x13", 6));
  const std::string xmp = Segment(0xE1, std::string("http://ns.adobe.com/xap/1.0/\0<x/>", 33));
  const std::string extension = XmpExtensionChunk(std::string(32, 'A'), 4, 0, "<y/>");
  std::string more = heap + jfxx + Segment(0xE1, std::string("Exif\0\0", 6) + MinimalExifTiff(false)) +
                     xmp + Segment(0xE2, "ICC_PROFILE one") + Segment(0xE2, "ICC_PROFILE two") +
                     Segment(0xE4, "four") + Segment(0xEA, "UNICODE") +
                     Segment(0xED, std::string("Photoshop 3.0\0", 14)) + Segment(0xEE, "Adobe") +
                     Segment(0xFE, "comment") + extension;
  jpeg.insert(20, more);
  Read(jpeg);
  std::string out = "prefix";
  const int64_t n = img->WriteSegments(out);
  ASSERT_EQ(out.substr(0, 8), "prefix\xFF\xD8");
  EXPECT_EQ(n, static_cast<int64_t>(out.size()) - 8);
  std::vector<uint8_t> markers;
  for (const tSegmentInfo& s : ListSegments(out.substr(6))) markers.push_back(s.Marker);
  EXPECT_EQ(markers, (std::vector<uint8_t>{0xE0, 0xE0, 0xE0, 0xE1, 0xE1, 0xE1, 0xED, 0xFE, 0xE2,
                                           0xE2, 0xE4, 0xEA}));
  EXPECT_EQ(out.substr(8, 18), jpeg.substr(2, 18));
  EXPECT_EQ(out.substr(26, heap.size() + jfxx.size()), heap + jfxx);
  EXPECT_NE(out.find(xmp + extension), std::string::npos);
  // The colour transform of the old coding is the new encoder's to write.
  EXPECT_EQ(out.find("Adobe"), std::string::npos);
}

TEST_F(WriterTest, HeaderSegmentWithoutExif) {
  const std::string tiny = MakeTinyJpeg(8, 8);
  std::string withApp0 = tiny;
  withApp0.insert(20, Segment(0xFE, "note"));  // after the 18-byte APP0
  img->ReadImageFile(dir.Write("a.jpg", withApp0));
  std::string out;
  img->WriteSegments(out);
  EXPECT_EQ(out, "\xFF\xD8" + tiny.substr(2, 18) + Segment(0xFE, "note"));

  std::string bare = DropApp0(tiny);
  bare.insert(2, Segment(0xFE, "note"));
  img->ReadImageFile(dir.Write("b.jpg", bare));
  out.clear();
  img->WriteSegments(out);
  const std::string defaultJfif("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x02\x01\x01\x2C\x01\x2C\x00\x00", 20);
  EXPECT_EQ(out, defaultJfif + Segment(0xFE, "note"));

  // An XMP packet follows the default header, which stays the first segment.
  const std::string xmp = Segment(0xE1, std::string("http://ns.adobe.com/xap/1.0/\0<x/>", 33));
  bare.insert(2, xmp);
  img->ReadImageFile(dir.Write("c.jpg", bare));
  out.clear();
  img->WriteSegments(out);
  EXPECT_EQ(out, defaultJfif + xmp + Segment(0xFE, "note"));
}

TEST_F(WriterTest, WriteJpegSkipsTheEncodersHeaderSegments) {
  Read(MinimalExifJpeg(false));
  const std::string tiny = MakeTinyJpeg(8, 8);
  tJpegImage image;
  image.Data = tiny.substr(0, 20) + Segment(0xE1, "encoder exif") + Segment(0xFE, "encoder note") +
               tiny.substr(20);
  image.Width = image.Height = 8;
  std::string segments;
  img->WriteSegments(segments);
  const std::string outName = dir.Path() + "/copy.jpg";
  img->WriteJpeg(image, outName, false);
  const std::string out = tTempDir::ReadFile(outName);
  EXPECT_EQ(out, segments + tiny.substr(20));
  EXPECT_EQ(out.substr(segments.size(), 2), "\xFF\xDB");
}

TEST_F(WriterTest, WriteJpegNeverWritesOverTheInput) {
  Read(MinimalExifJpeg(false));
  const std::string original = tTempDir::ReadFile(img->sFileName);
  std::unique_ptr<tJpegImage> image = LoadJpegImage(MakeTinyJpeg(8, 8));
  ASSERT_TRUE(image);
  EXPECT_THROW(img->WriteJpeg(*image, img->sFileName, false), EQlError);
  const std::string linked = dir.Path() + "/linked.jpg";
  ASSERT_EQ(link(img->sFileName.c_str(), linked.c_str()), 0);
  EXPECT_THROW(img->WriteJpeg(*image, linked, false), EQlError);
  EXPECT_THROW(WriteSmallCopy(*img, linked), EQlError);
  EXPECT_EQ(tTempDir::ReadFile(img->sFileName), original);

  // A folder that does not exist: an error and no file anywhere.
  EXPECT_THROW(img->WriteJpeg(*image, dir.Path() + "/missing/copy.jpg", false), EQlError);
  // An earlier output is replaced whole, and no temporary file is left.
  const std::string out = dir.Write("out.jpg", "old");
  img->WriteJpeg(*image, out, false);
  EXPECT_NE(tTempDir::ReadFile(out), "old");
  EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"in.jpg", "linked.jpg", "out.jpg"}));
}

TEST_F(WriterTest, HalfSizeCopyReadsBackWithShiftedDates) {
  for (const bool big : {false, true}) {
    SCOPED_TRACE(big ? "MM" : "II");
    for (const auto& [w, h, ow, oh] : {std::tuple{64, 48, 32, 24}, std::tuple{65, 49, 32, 24},
                                       std::tuple{1, 1, 1, 1}}) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
      Fresh();
      tImageInfo& x = Read(MakeDecodableExifJpeg(MinimalExifTiff(big), w, h));
      ASSERT_EQ(img->sErrorText, "<none>");
      const auto tagsBefore = TagsWithoutDates(x);
      const std::string outName = dir.Path() + "/small.jpg";
      WriteSmallCopy(*img, outName);

      const std::string copy = tTempDir::ReadFile(outName);
      tBitmap decoded;
      std::string error;
      ASSERT_TRUE(JpegDecode(copy, decoded, error)) << error;
      EXPECT_EQ(decoded.Width, ow);
      EXPECT_EQ(decoded.Height, oh);

      tImgData back;
      ASSERT_TRUE(back.ReadImageFile(outName));
      ASSERT_TRUE(back.ExifObj);
      EXPECT_EQ(back.sErrorText, "<none>");
      EXPECT_EQ(back.ExifObj->GetTextByName("DateTime").substr(0, 19), "2024:05:05 08:18:19");
      EXPECT_EQ(back.ExifObj->GetTextByName("DateTimeOriginal").substr(0, 19), "2024:04:30 11:21:22");
      EXPECT_EQ(TagsWithoutDates(*back.ExifObj), tagsBefore);
      // The IFD1 thumbnail went along untouched.
      std::unique_ptr<tJpegImage> thumb = back.ThumbnailImage(1);
      ASSERT_TRUE(thumb);
      EXPECT_EQ(thumb->Data, MakeTinyJpeg(16, 8));
    }
  }
}

// Each copy is moved from the image's own dates once: neither a copy written
// before nor one that could not be written moves the next one's again, and
// the loaded data keeps its dates (and a comment set before the copies).
TEST_F(WriterTest, EveryCopyMovesTheImagesOwnDatesOnce) {
  tImageInfo& x = Read(MakeDecodableExifJpeg(MinimalExifTiff(false), 64, 48));
  ASSERT_EQ(img->sErrorText, "<none>");
  ASSERT_TRUE(x.SetUserComment("kept"));
  const std::string loaded = x.sSectionData;
  const std::string missingFolder = dir.Path() + "/missing/small.jpg";
  EXPECT_THROW(WriteSmallCopy(*img, missingFolder), EQlError);
  EXPECT_EQ(x.sSectionData, loaded);
  for (const char* name : {"/first.jpg", "/second.jpg"}) {
    SCOPED_TRACE(name);
    const std::string outName = dir.Path() + name;
    WriteSmallCopy(*img, outName);
    EXPECT_EQ(x.sSectionData, loaded);
    EXPECT_EQ(x.pSection->sData, loaded);
    tImgData back;
    ASSERT_TRUE(back.ReadImageFile(outName));
    ASSERT_TRUE(back.ExifObj);
    EXPECT_EQ(back.ExifObj->GetTextByName("DateTime").substr(0, 19), "2024:05:05 08:18:19");
    EXPECT_EQ(back.ExifObj->GetTextByName("DateTimeOriginal").substr(0, 19), "2024:04:30 11:21:22");
    EXPECT_EQ(back.ExifObj->sUserComment.substr(0, 4), "kept");
  }
}

// EXIF data read behind other segments (a JFIF header and three ICC chunks
// make it the sixth record) go into the copy as data read first do.
TEST_F(WriterTest, SmallCopyKeepsExifThatStoodBehindOtherSegments) {
  std::string jpeg = MakeTinyJpeg(32, 24);  // begins with its own APP0, JFIF
  std::string before;
  for (char i = 1; i <= 3; ++i) before += Segment(0xE2, std::string("ICC_PROFILE\0", 12) + i + '\3' + "data");
  before += Segment(0xE1, std::string("Exif\0\0", 6) + MinimalExifTiff(false));
  jpeg.insert(4 + static_cast<uint8_t>(jpeg[4]) * 256 + static_cast<uint8_t>(jpeg[5]), before);
  tImageInfo& x = Read(jpeg);
  ASSERT_EQ(img->sErrorText, "<none>");
  ASSERT_EQ(x.sMake, "Quarz");
  const auto tagsBefore = TagsWithoutDates(x);
  const std::string outName = dir.Path() + "/small.jpg";
  WriteSmallCopy(*img, outName);
  tImgData back;
  ASSERT_TRUE(back.ReadImageFile(outName));
  ASSERT_TRUE(back.ExifObj);
  EXPECT_EQ(TagsWithoutDates(*back.ExifObj), tagsBefore);
  EXPECT_EQ(back.ExifObj->GetTextByName("DateTimeOriginal").substr(0, 19), "2024:04:30 11:21:22");
  EXPECT_EQ(back.App02Count, 3);
  std::unique_ptr<tJpegImage> thumb = back.ThumbnailImage(1);
  ASSERT_TRUE(thumb);
  EXPECT_EQ(thumb->Data, MakeTinyJpeg(16, 8));
}

TEST_F(WriterTest, UndecodableImageWritesNothing) {
  tImageInfo& x = Read(MinimalExifJpeg(false));  // its scan is no real image
  const std::string dates = ValueAt(x.DateTimePos, 19);
  EXPECT_THROW(WriteSmallCopy(*img, dir.Path() + "/small.jpg"), EQlError);
  EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"in.jpg"}));
  EXPECT_EQ(ValueAt(x.DateTimePos, 19), dates);
}

TEST_F(WriterTest, SegmentCutShortByTheFileIsNotCopied) {
  std::string jpeg = MinimalExifJpeg(false);
  jpeg = jpeg.substr(0, jpeg.rfind("\xFF\xDA")) + Segment(0xFE, std::string(100, 'c')).substr(0, 30);
  Read(jpeg);
  ASSERT_NE(img->ComSection, nullptr);
  std::string out;
  img->WriteSegments(out);
  std::vector<uint8_t> markers;
  for (const tSegmentInfo& s : ListSegments(out)) markers.push_back(s.Marker);
  EXPECT_EQ(markers, (std::vector<uint8_t>{0xE1}));
}

// The decoder fills what a cut file lacks with grey: a copy of such a file is
// refused, with why, rather than passed off as the picture. A stream that
// lacks only its end marker holds its whole picture and is copied.
TEST_F(WriterTest, CopyOfAFileCutInItsImageDataIsRefused) {
  const std::string whole = MakeDecodableExifJpeg(MinimalExifTiff(false), 64, 48);
  const size_t scanData = whole.rfind("\xFF\xDA") + 2 + 12;  // past the one-component scan header
  ASSERT_LT(scanData + 20, whole.size());
  struct tCase {
    const char* Name;
    std::string Bytes;
    bool Copied;
  };
  const tCase cases[] = {
      {"whole", whole, true},
      {"without its end marker", whole.substr(0, whole.size() - 2), true},
      {"cut in its image data", whole.substr(0, scanData + (whole.size() - scanData) / 2), false},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Fresh();
    tImageInfo& x = Read(c.Bytes);
    const std::string dates = ValueAt(x.DateTimePos, 19);
    const std::string outName = dir.Path() + "/small.jpg";
    if (c.Copied) {
      WriteSmallCopy(*img, outName);
      EXPECT_TRUE(std::filesystem::remove(outName));
      continue;
    }
    try {
      WriteSmallCopy(*img, outName);
      ADD_FAILURE() << "copied";
    } catch (const EQlError& e) {
      EXPECT_EQ(std::string(e.what()), "No copy written: the image data of " + img->sFileName +
                                           " ends early (the file is cut short)");
    }
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"in.jpg"}));
    EXPECT_EQ(ValueAt(x.DateTimePos, 19), dates);
  }
}

namespace {
// An EXIF block of the camera aMake: its make and model, DateTimeOriginal, a
// UserComment with room for 40 characters and the IFD1 thumbnail aThumb. An
// ImageDescription of aPad bytes in front moves every other value, so that
// two blocks hold theirs at different offsets.
std::string CameraTiff(const std::string& aMake, size_t aPad, const std::string& aThumb) {
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  const int ifd1 = b.AddIfd();
  b.AddAscii(0, 0x010E, std::string(aPad, 'p'));
  b.AddAscii(0, 0x010F, aMake);
  b.AddAscii(0, 0x0110, aMake + " One");
  b.AddPointer(0, 0x8769, exif);
  b.AddAscii(exif, 0x9003, "2010:01:01 00:00:00");
  b.AddUndefined(exif, 0x9286, kAsciiHead + std::string(40, ' '));
  b.SetNext(0, ifd1);
  b.AddShort(ifd1, 0x0103, 6);
  b.SetThumbnail(ifd1, aThumb);
  return b.Build();
}

std::vector<std::tuple<std::string, std::string, std::string>> AllTags(const tImageInfo& aX) {
  std::vector<std::tuple<std::string, std::string, std::string>> out;
  for (const tTagEntry& e : aX.Tags) out.emplace_back(e.sGroup, e.sName, e.Data());
  return out;
}

// The data of the image's EXIF segments in the order of the file.
std::vector<std::string> ExifSegmentData(const std::string& aJpeg) {
  std::vector<std::string> out;
  for (const tSegmentInfo& s : ListSegments(aJpeg))
    if (s.Marker == 0xE1 && s.Data.compare(2, 4, "Exif") == 0) out.push_back(s.Data);
  return out;
}

// APP1 EXIF segments that do not decode, each with a little-endian make
// "Brk" where its bytes hold an entry at all, so that a walk of one shows.
struct tBrokenExif {
  const char* Name;
  std::string Segment;
  std::string Error;  // the line the report keeps for it
};

std::vector<tBrokenExif> BrokenExifSegments() {
  const std::string makeEntry("\x0F\x01\x02\x00\x04\x00\x00\x00" "Brk\0", 12);
  const std::string noNext(4, '\0');
  const auto exif = [](const std::string& aTiff) { return Segment(0xE1, std::string("Exif\0\0", 6) + aTiff); };
  // An IFD0 offset inside the TIFF header: its count would be read from the
  // header's own bytes (42, the offset); the segment's data of aSize bytes.
  const auto insideHeader = [&](char aOffset, size_t aSize) {
    std::string tiff = std::string("II\x2A\0", 4) + aOffset + std::string(3, '\0') + "\x01\0" + makeEntry + noNext;
    tiff.resize(aSize - 8, '\0');
    return exif(tiff);
  };
  const auto insideHeaderError = [](int aOffset) {
    return "Error: Illegally placed directory \"Exif\": its offset " + std::to_string(aOffset) +
           " lies inside the TIFF header";
  };
  return {
      {"the identifier without its NULs", Segment(0xE1, "Exif"), "Invalid Exif alignment marker"},
      {"the identifier and nothing after", exif(""), "Invalid Exif alignment marker"},
      {"a byte-order mark XX", exif(std::string("XX\x2A\0\x08\0\0\0\x01\0", 10) + makeEntry + noNext),
       "Invalid Exif alignment marker"},
      {"an IFD0 offset outside the segment",
       exif(std::string("II\x2A\0\x00\x10\0\0\x01\0", 10) + makeEntry + noNext),
       "Error: Illegally sized directory: DirStart>DataBuff"},
      {"an IFD0 of no entries", exif(std::string("II\x2A\0\x08\0\0\0\0\0", 10) + noNext),
       "Error: Exif IFD0 holds no entries"},
      {"an IFD0 whose entries pass the segment's end",
       exif(std::string("II\x2A\0\x08\0\0\0\x03\0", 10) + makeEntry + noNext),
       "Error: Illegally sized directory \"Exif\""},
      // 42 entries from byte 2 on, which the segment would hold.
      {"an IFD0 offset of 2", insideHeader(2, 600), insideHeaderError(2)},
      // 0x0300 entries, read as 3 in the other byte order.
      {"an IFD0 offset of 3", insideHeader(3, 600), insideHeaderError(3)},
      // 4 entries, which the segment holds counted from the directory but not
      // from the TIFF header's start.
      {"an IFD0 offset of 4", insideHeader(4, 62), insideHeaderError(4)},
  };
}
}  // namespace

// The image's EXIF data are its first EXIF segment that decodes: a second
// one, wherever it stands, or a first one that does not decode changes none
// of the values, the thumbnail, the edits or the copy, keeps its own bytes
// and is left out of the copy; a broken one keeps its error line.
TEST_F(WriterTest, TheOtherExifSegmentsLeaveTheDecodedOnesValuesEditsAndCopy) {
  const std::string firstThumb = MakeTinyJpeg(16, 8), secondThumb = MakeTinyJpeg(24, 16);
  const std::string alone = MakeDecodableExifJpeg(CameraTiff("First", 2, firstThumb), 32, 24);
  const std::string second =
      Segment(0xE1, std::string("Exif\0\0", 6) + CameraTiff("Second", 300, secondThumb));
  const size_t afterFirst = 4 + static_cast<uint8_t>(alone[4]) * 256 + static_cast<uint8_t>(alone[5]);
  const size_t scan = alone.rfind("\xFF\xDA");
  struct tCase {
    std::string Name;
    std::string File;
    std::string Errors;
    std::string Other;  // the segment not decoded
    size_t Decoded;     // the decoded segment's record
    // Whether the other segment is kept as one of the image's other EXIF
    // segments; one behind the image data is not the image's at all.
    bool Kept = true;
  };
  std::vector<tCase> cases = {
      {"right after the first", std::string(alone).insert(afterFirst, second), "2 App01 EXIF sections found",
       second, 2},
      {"just before the image data", std::string(alone).insert(scan, second), "2 App01 EXIF sections found",
       second, 2},
      // (The walk skips a third of what follows the scan's start.)
      {"behind the image data", alone + std::string(3000, '\0') + "\xFF\xD8" + second + "\xFF\xD9",
       "<none>", second, 2, false},
  };
  for (const tBrokenExif& broken : BrokenExifSegments())
    cases.push_back({std::string("first ") + broken.Name, std::string(alone).insert(2, broken.Segment),
                     broken.Error + "\r\n2 App01 EXIF sections found", broken.Segment, 3});
  const std::string decodedData = ExifSegmentData(alone).at(0);
  const auto valuesAlone = AllTags(Read(alone, "alone.jpg"));
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Fresh();
    tImageInfo& x = Read(c.File);
    EXPECT_EQ(img->sErrorText, c.Errors);
    EXPECT_EQ(x.sMake, "First");
    EXPECT_EQ(AllTags(x), valuesAlone);
    EXPECT_EQ(x.pSection, &img->Sections[c.Decoded]);
    ASSERT_EQ(img->ExifOthers.size(), c.Kept ? 1u : 0u);
    if (c.Kept) {
      EXPECT_EQ(img->ExifOthers[0]->KindNumber, 2);
    }
    std::unique_ptr<tJpegImage> thumb = img->ThumbnailImage(1);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->Data, firstThumb);

    EXPECT_EQ(x.SetUserComment("hello there"), "hello there");
    const std::string outName = dir.Path() + "/small.jpg";
    WriteSmallCopy(*img, outName);
    // The other segment kept its bytes; the edits went into the decoded one's,
    // the only one copied.
    if (c.Kept) {
      EXPECT_EQ(img->ExifOthers[0]->pSection->sData, c.Other.substr(2));
    }
    const std::vector<std::string> copied = ExifSegmentData(tTempDir::ReadFile(outName));
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0].size(), decodedData.size());
    tImgData back;
    ASSERT_TRUE(back.ReadImageFile(outName));
    ASSERT_TRUE(back.ExifObj);
    EXPECT_EQ(back.sErrorText, "<none>");
    EXPECT_EQ(back.ExifObj->sMake, "First");
    EXPECT_EQ(TrimView(back.ExifObj->sUserComment), "hello there");
    EXPECT_EQ(back.ExifObj->GetTextByName("DateTimeOriginal").substr(0, 19), "2009:12:31 01:10:10");
    std::unique_ptr<tJpegImage> backThumb = back.ThumbnailImage(1);
    ASSERT_TRUE(backThumb);
    EXPECT_EQ(backThumb->Data, firstThumb);
    std::filesystem::remove(outName);
  }
}

namespace {
// The chunks aNumbers of a profile of aCount chunks, in that order.
std::string IccChunks(std::initializer_list<int> aNumbers, int aCount) {
  std::string s;
  for (const int n : aNumbers) s += IccChunkSegment(n, aCount);
  return s;
}

// The APP2 segments of a copy's head, each as its chunk number (an ICC
// chunk) or its identifier.
std::vector<std::string> App2Segments(const std::string& aCopy) {
  std::vector<std::string> out;
  for (const tSegmentInfo& s : ListSegments(aCopy)) {
    if (s.Marker != 0xE2) continue;
    if (s.Data.compare(2, 12, std::string("ICC_PROFILE\0", 12)) == 0)
      out.push_back(std::to_string(static_cast<uint8_t>(s.Data[14])));
    else
      out.push_back(s.Data.substr(2, s.Data.find('\0', 2) - 2));
  }
  return out;
}
}  // namespace

// A colour profile goes into the copy with every chunk, in their numbered
// order, or not at all, and then the copy says why; the other APP2 segments
// before the image data go in as well.
TEST_F(WriterTest, ACopyKeepsAColourProfileWholeOrLeavesItOut) {
  const std::string exif = Segment(0xE1, std::string("Exif\0\0", 6) + MinimalExifTiff(false));
  const std::string flashPix = Segment(0xE2, std::string("FPXR\0\0contents", 14));
  const std::string lastCut = IccChunkSegment(2, 2);
  const std::string leftOut = "the colour profile was left out of the copy: ";
  const std::vector<std::string> eleven = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
  std::vector<std::string> profileThenFlashPix = eleven;
  profileThenFlashPix.insert(profileThenFlashPix.end(), "FPXR");

  const struct {
    const char* Name;
    std::string File;
    std::vector<std::string> App2;
    std::string LeftOut;
  } cases[] = {
      {"one chunk", MakeExifJpeg(MinimalExifTiff(false), IccChunks({1}, 1)), {"1"}, ""},
      {"eleven chunks", MakeExifJpeg(MinimalExifTiff(false), IccChunks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11)),
       eleven, ""},
      {"eleven chunks in another order",
       MakeExifJpeg(MinimalExifTiff(false), IccChunks({11, 2, 1, 4, 3, 6, 5, 8, 7, 10, 9}, 11)), eleven, ""},
      // The profile first, then the other kinds of the first ten APP2 segments.
      {"FlashPix before eleven chunks",
       MakeExifJpeg(MinimalExifTiff(false), flashPix + IccChunks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11)),
       profileThenFlashPix, ""},
      {"FlashPix after eleven chunks",
       MakeExifJpeg(MinimalExifTiff(false), IccChunks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11) + flashPix),
       profileThenFlashPix, ""},
      {"FlashPix behind the image data",
       MakeExifJpeg(MinimalExifTiff(false), IccChunks({1}, 1)) + "\xFF\xD8" + flashPix + "\xFF\xD9", {"1"}, ""},
      {"FlashPix and a profile cut by the segment limit",
       MakeExifJpeg(MinimalExifTiff(false),
                    flashPix + IccChunks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 18)),
       {"FPXR"},
       leftOut + "of its 18 chunks only 17 were read (Segment limit of 20 reached: 2 segments before the "
                 "image data left unread)"},
      {"a chunk missing", MakeExifJpeg(MinimalExifTiff(false), IccChunks({1, 2, 4}, 4)), {},
       leftOut + "of its 4 chunks only 3 are before the image data"},
      {"a number twice", MakeExifJpeg(MinimalExifTiff(false), IccChunks({1, 1}, 2)), {},
       leftOut + "its chunks are not numbered 1 to 2 once each"},
      {"counts that differ", MakeExifJpeg(MinimalExifTiff(false), IccChunkSegment(1, 2) + IccChunkSegment(2, 3)),
       {}, leftOut + "its chunks are not numbered 1 to 2 once each"},
      {"a count of 0", MakeExifJpeg(MinimalExifTiff(false), IccChunks({1}, 0)), {},
       leftOut + "its first chunk gives a count of 0"},
      {"a chunk too short for its number",
       MakeExifJpeg(MinimalExifTiff(false), IccChunks({1}, 2) + Segment(0xE2, std::string("ICC_PROFILE\0\2", 13))),
       {}, leftOut + "a chunk too short to hold its number"},
      {"the last chunk cut by the end of the file",
       "\xFF\xD8" + exif + IccChunkSegment(1, 2) + lastCut.substr(0, lastCut.size() - 3), {},
       leftOut + "chunk 2 is cut short by the end of the file"},
      // A profile behind the image data belongs to an image stored after it.
      {"chunks behind the image data",
       MakeExifJpeg(MinimalExifTiff(false), IccChunks({1}, 2)) + "\xFF\xD8" + IccChunks({2}, 2) + "\xFF\xD9",
       {}, leftOut + "of its 2 chunks only 1 is before the image data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Fresh();
    Read(c.File);
    std::string copy;
    img->WriteSegments(copy);
    EXPECT_EQ(App2Segments(copy), c.App2);
    EXPECT_EQ(img->CopyLeftOutLines(),
              c.LeftOut.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.LeftOut});
  }
}

// The line reaches the caller of the copy, which is written whole without
// the profile.
TEST_F(WriterTest, SmallCopyWithoutItsProfileSaysWhy) {
  std::string jpeg = MakeDecodableExifJpeg(MinimalExifTiff(false), 32, 24);
  const size_t afterExif = 4 + static_cast<uint8_t>(jpeg[4]) * 256 + static_cast<uint8_t>(jpeg[5]);
  jpeg.insert(afterExif, IccChunks({1, 2, 4}, 4));
  Read(jpeg);
  const std::string outName = dir.Path() + "/small.jpg";
  EXPECT_EQ(WriteSmallCopy(*img, outName),
            std::vector<std::string>{"the colour profile was left out of the copy: of its 4 chunks only 3 are "
                                     "before the image data"});
  EXPECT_EQ(App2Segments(tTempDir::ReadFile(outName)), std::vector<std::string>{});
  tImgData back;
  ASSERT_TRUE(back.ReadImageFile(outName));
  EXPECT_EQ(back.sErrorText, "<none>");
}

namespace {
const std::string kMainXmp = Segment(0xE1, std::string("http://ns.adobe.com/xap/1.0/\0<x/>", 33));

// Chunks of an extension of GUID aGuid, the letter repeated 32 times, of
// aFull bytes: each pair an offset and a chunk size, its bytes the letter.
std::string XmpChunks(char aGuid, uint32_t aFull, std::initializer_list<std::pair<uint32_t, int>> aChunks) {
  std::string s;
  for (const auto& [offset, size] : aChunks)
    s += XmpExtensionChunk(std::string(32, aGuid), aFull, offset, std::string(static_cast<size_t>(size), aGuid));
  return s;
}

// The XMP segments of a copy's head: "main" for a main packet, the GUID's
// letter and the offset for an extension chunk ("A@0").
std::vector<std::string> XmpSegments(const std::string& aCopy) {
  std::vector<std::string> out;
  for (const tSegmentInfo& s : ListSegments(aCopy)) {
    if (s.Marker != 0xE1 || s.Data.compare(2, 4, "http") != 0) continue;
    if (s.Data.compare(2, 35, std::string("http://ns.adobe.com/xmp/extension/\0", 35)) != 0) {
      out.push_back("main");
      continue;
    }
    uint32_t offset = 0;
    for (size_t i = 73; i < 77 && i < s.Data.size(); ++i) offset = offset << 8 | static_cast<uint8_t>(s.Data[i]);
    out.push_back(std::string(1, s.Data.size() > 37 ? s.Data[37] : '?') + "@" + std::to_string(offset));
  }
  return out;
}
}  // namespace

// Each extended XMP (the chunks of one GUID) goes into the copy with every
// chunk, in file order, when they cover it from 0 to its full length with no
// gap and no overlap, or not at all, one line saying why; the main packet
// always goes in. A chunk too short for its header is left out on its own.
TEST_F(WriterTest, ACopyKeepsAnExtendedXmpWholeOrLeavesItOut) {
  const std::string leftOut = "the extended XMP was left out of the copy: ";
  const std::string shortChunk = Segment(0xE1, std::string("http://ns.adobe.com/xmp/extension/\0", 35) +
                                                   std::string(32, 'B') + std::string(3, '\0'));
  const std::string guidA = "GUID " + std::string(32, 'A');
  const std::string lastCut = XmpChunks('A', 20, {{10, 10}});
  std::string eighteen;
  for (uint32_t i = 0; i < 18; ++i) eighteen += XmpChunks('A', 18 * 4, {{4 * i, 4}});
  const struct {
    const char* Name;
    std::string Segments;  // behind the EXIF segment, before the image data
    std::vector<std::string> Xmp;
    std::vector<std::string> LeftOut;
  } cases[] = {
      {"one chunk", kMainXmp + XmpChunks('A', 5, {{0, 5}}), {"main", "A@0"}, {}},
      {"three chunks in another order, before the main packet",
       XmpChunks('A', 30, {{20, 10}, {0, 10}}) + kMainXmp + XmpChunks('A', 30, {{10, 10}}),
       {"A@20", "A@0", "main", "A@10"}, {}},
      {"a chunk repeated byte for byte", kMainXmp + XmpChunks('A', 20, {{0, 10}, {0, 10}, {10, 10}}),
       {"main", "A@0", "A@0", "A@10"}, {}},
      {"a whole one between the chunks of one with a gap",
       kMainXmp + XmpChunks('B', 30, {{0, 10}}) + XmpChunks('A', 10, {{0, 10}}) + XmpChunks('B', 30, {{20, 10}}),
       {"main", "A@0"},
       {leftOut + "of the 30 bytes of GUID " + std::string(32, 'B') + " only 20 are in its 2 chunks before the image "
                  "data"}},
      {"the last bytes missing", kMainXmp + XmpChunks('A', 30, {{0, 10}, {10, 10}}), {"main"},
       {leftOut + "of the 30 bytes of " + guidA + " only 20 are in its 2 chunks before the image data"}},
      {"chunks that overlap", kMainXmp + XmpChunks('A', 20, {{0, 10}, {5, 10}, {10, 10}}), {"main"},
       {leftOut + "the chunks of " + guidA + " overlap"}},
      // Their sizes add up to the full length: the overlap is measured
      // against the end reached.
      {"a gap and an overlap", kMainXmp + XmpChunks('A', 3325, {{0, 1000}, {1500, 1000}, {2000, 1325}}), {"main"},
       {leftOut + "the chunks of " + guidA + " overlap"}},
      {"a gap and a repeated chunk, the sizes adding up to the full length",
       kMainXmp + XmpChunks('A', 30, {{0, 10}, {20, 10}, {20, 10}}), {"main"},
       {leftOut + "of the 30 bytes of " + guidA + " only 20 are in its 3 chunks before the image data"}},
      {"an empty chunk inside a whole one", kMainXmp + XmpChunks('A', 20, {{0, 10}, {5, 0}, {10, 0}, {10, 10}}),
       {"main", "A@0", "A@5", "A@10", "A@10"}, {}},
      {"an empty chunk alone", kMainXmp + XmpChunks('A', 0, {{0, 0}}), {"main", "A@0"}, {}},
      {"two chunks at one offset with other bytes",
       kMainXmp + XmpChunks('A', 20, {{0, 10}, {10, 10}}) + XmpExtensionChunk(std::string(32, 'A'), 20, 0,
                                                                              std::string(10, 'x')),
       {"main"}, {leftOut + "the chunks of " + guidA + " overlap"}},
      {"a chunk past the full length", kMainXmp + XmpChunks('A', 20, {{0, 10}, {15, 10}}), {"main"},
       {leftOut + "a chunk of " + guidA + " reaches past its full length of 20 bytes"}},
      {"an offset whose end passes 32 bits", kMainXmp + XmpChunks('A', 0xFFFFFFFF, {{0xFFFFFFF8, 16}}), {"main"},
       {leftOut + "a chunk of " + guidA + " reaches past its full length of 4294967295 bytes"}},
      {"full lengths that differ", kMainXmp + XmpChunks('A', 20, {{0, 10}}) + XmpChunks('A', 21, {{10, 11}}),
       {"main"}, {leftOut + "the chunks of " + guidA + " give different full lengths"}},
      {"a chunk too short for its header beside a whole one",
       kMainXmp + XmpChunks('A', 5, {{0, 5}}) + shortChunk, {"main", "A@0"},
       {"a chunk of extended XMP too short to hold its GUID, full length and offset was left out of the copy"}},
      {"two chunks too short for their header inside a whole one",
       kMainXmp + XmpChunks('A', 10, {{0, 5}}) + shortChunk + shortChunk + XmpChunks('A', 10, {{5, 5}}),
       {"main", "A@0", "A@5"},
       {"2 chunks of extended XMP too short to hold their GUID, full length and offset were left out of the "
        "copy"}},
  };
  const std::string image = MakeDecodableExifJpeg(MinimalExifTiff(false), 32, 24);
  const size_t afterExif = 4 + static_cast<uint8_t>(image[4]) * 256 + static_cast<uint8_t>(image[5]);
  const std::string outName = dir.Path() + "/small.jpg";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Fresh();
    Read(std::string(image).insert(afterExif, c.Segments));
    EXPECT_EQ(WriteSmallCopy(*img, outName), c.LeftOut);
    EXPECT_EQ(XmpSegments(tTempDir::ReadFile(outName)), c.Xmp);
    std::filesystem::remove(outName);
  }
  // Cut by the end of the file, and chunks behind the image data, which
  // belong to an image stored after it.
  const std::string exif = Segment(0xE1, std::string("Exif\0\0", 6) + MinimalExifTiff(false));
  const struct {
    const char* Name;
    std::string File;
    std::string LeftOut;
  } ends[] = {
      {"cut by the segment limit", MakeExifJpeg(MinimalExifTiff(false), kMainXmp + eighteen),
       leftOut + "of the 72 bytes of " + guidA + " only 68 were read, in 17 chunks (Segment limit of 20 reached: "
                 "2 segments before the image data left unread)"},
      {"the last chunk cut by the end of the file",
       "\xFF\xD8" + exif + kMainXmp + XmpChunks('A', 20, {{0, 10}}) + lastCut.substr(0, lastCut.size() - 3),
       leftOut + "a chunk of " + guidA + " is cut short by the end of the file"},
      {"chunks behind the image data",
       MakeExifJpeg(MinimalExifTiff(false), kMainXmp + XmpChunks('A', 20, {{0, 10}})) + "\xFF\xD8" +
           XmpChunks('A', 20, {{10, 10}}) + XmpChunks('B', 5, {{0, 5}}) + "\xFF\xD9",
       leftOut + "of the 20 bytes of " + guidA + " only 10 are in its 1 chunk before the image data"},
  };
  for (const auto& c : ends) {
    SCOPED_TRACE(c.Name);
    Fresh();
    Read(c.File);
    std::string copy;
    img->WriteSegments(copy);
    EXPECT_EQ(XmpSegments(copy), std::vector<std::string>{"main"});
    EXPECT_EQ(img->CopyLeftOutLines(), std::vector<std::string>{c.LeftOut});
  }
}

// Through the whole copy: a whole extension goes in byte for byte beside the
// main packet; one cut by the segment limit is left out, said in one line,
// while the colour profile before it stays whole, and the copy reads back
// with the main packet and without a word of error.
TEST_F(WriterTest, SmallCopyKeepsAWholeExtendedXmpAndSaysWhyItLeftOneOut) {
  std::string jpeg = MakeDecodableExifJpeg(MinimalExifTiff(false), 32, 24);
  const size_t afterExif = 4 + static_cast<uint8_t>(jpeg[4]) * 256 + static_cast<uint8_t>(jpeg[5]);
  const std::string whole = kMainXmp + XmpChunks('A', 300, {{0, 100}, {100, 100}, {200, 100}});
  std::string wholeFile = jpeg;
  wholeFile.insert(afterExif, whole);
  Read(wholeFile);
  const std::string outName = dir.Path() + "/small.jpg";
  EXPECT_EQ(WriteSmallCopy(*img, outName), std::vector<std::string>{});
  EXPECT_NE(tTempDir::ReadFile(outName).find(whole), std::string::npos);

  std::string cutFile = jpeg;
  std::string chunks = IccChunks({1, 2}, 2);
  for (uint32_t i = 0; i < 16; ++i) chunks += XmpChunks('A', 1600, {{100 * i, 100}});
  cutFile.insert(afterExif, kMainXmp + chunks);
  Fresh();
  Read(cutFile);
  const std::string stop = "Segment limit of 20 reached: ";
  ASSERT_TRUE(img->sWalkStopText.starts_with(stop)) << img->sWalkStopText;
  const std::vector<std::string> lines = WriteSmallCopy(*img, outName);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "the extended XMP was left out of the copy: of the 1600 bytes of GUID " + std::string(32, 'A') +
                          " only 1500 were read, in 15 chunks (" + img->sWalkStopText + ")");
  const std::string copy = tTempDir::ReadFile(outName);
  EXPECT_EQ(XmpSegments(copy), std::vector<std::string>{"main"});
  EXPECT_EQ(App2Segments(copy), (std::vector<std::string>{"1", "2"}));
  tImgData back;
  ASSERT_TRUE(back.ReadImageFile(outName));
  EXPECT_EQ(back.sErrorText, "<none>");
}

// When no EXIF segment that the walk reads before the image data decodes,
// the first is the image's, with the errors its walk finds, and the copy
// keeps it: a good segment behind the image data, or past the walk's
// record limit, does not count.
TEST_F(WriterTest, WithoutADecodableExifSegmentTheFirstIsTheImages) {
  const std::string good = Segment(0xE1, std::string("Exif\0\0", 6) + CameraTiff("Good", 2, MakeTinyJpeg(16, 8)));
  const std::vector<tBrokenExif> kinds = BrokenExifSegments();
  const std::string bare = kinds[1].Segment, noEntries = kinds[4].Segment;
  const std::string image = MakeTinyJpeg(32, 24);
  // Records: the start marker, the broken segment, aFill APP7 segments, the
  // good one.
  const auto withFill = [&](int aFill) {
    std::string fill;
    for (int i = 0; i < aFill; ++i) fill += Segment(0xE7, "fill");
    return std::string(image).insert(2, bare + fill + good);
  };
  const struct {
    const char* Name;
    std::string File;
    std::string Errors;  // the segment limit's line after them, when it is reached
    const char* Make;
    size_t Decoded = 2;  // the decoded segment's record
  } cases[] = {
      {"two broken ones", std::string(image).insert(2, bare + kinds[2].Segment),
       "Invalid Exif alignment marker\r\n2 App01 EXIF sections found", ""},
      {"a broken one alone", std::string(image).insert(2, noEntries), "<none>", ""},
      {"the good one behind the image data",
       std::string(image).insert(2, bare) + std::string(3000, '\0') + "\xFF\xD8" + good + "\xFF\xD9",
       "Invalid Exif alignment marker", ""},
      {"the good one past the record limit", withFill(18), "Invalid Exif alignment marker\r\nSegment limit", ""},
      {"the good one the last record read", withFill(17),
       "Invalid Exif alignment marker\r\n2 App01 EXIF sections found\r\nSegment limit", "Good", 20},
      // The walk reads on past an end marker before the image data, and so
      // does its look for a good segment ahead.
      {"an end marker between them", std::string(image).insert(2, bare + "\xFF\xD9" + good),
       "Invalid Exif alignment marker\r\n2 App01 EXIF sections found", "Good", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Fresh();
    tImageInfo& x = Read(c.File);
    if (c.Errors.ends_with("Segment limit")) EXPECT_EQ(img->sErrorText.rfind(c.Errors, 0), 0u) << img->sErrorText;
    else EXPECT_EQ(img->sErrorText, c.Errors);
    EXPECT_EQ(x.sMake, c.Make);
    EXPECT_EQ(x.pSection, &img->Sections[c.Decoded]);
    if (c.Decoded != 2) continue;
    const std::string outName = dir.Path() + "/small.jpg";
    WriteSmallCopy(*img, outName);
    const std::vector<std::string> copied = ExifSegmentData(tTempDir::ReadFile(outName));
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0], img->Sections[2].sData);
    std::filesystem::remove(outName);
  }
}

// The copy carries the image's own segments only, those before its image
// data: neither those of an image stored behind its end marker nor bytes of
// its image data that read as a segment go in, while the walk still lists
// them.
TEST_F(WriterTest, ACopyKeepsOnlyTheSegmentsBeforeTheImageData) {
  const auto segments = [](const std::string& aWhose) {
    return Segment(0xE0, "JFXX\0" + aWhose) + Segment(0xE1, "http://ns.adobe.com/xap/1.0/\0<" + aWhose + "/>") +
           Segment(0xE2, "FPXR\0" + aWhose) + Segment(0xE3, "META\0\0" + aWhose) +
           Segment(0xE4, aWhose) + Segment(0xE5, aWhose) + Segment(0xE6, aWhose) + Segment(0xEA, "UNICODE\0" + aWhose) +
           Segment(0xED, "Photoshop 3.0\0" + aWhose) + Segment(0xFE, aWhose);
  };
  std::string image = MakeDecodableExifJpeg(MinimalExifTiff(false), 32, 24);
  const size_t afterExif = 4 + static_cast<uint8_t>(image[4]) * 256 + static_cast<uint8_t>(image[5]);
  image.insert(afterExif, segments("own"));
  // (The walk skips a third of what follows the scan's start.)
  const struct {
    const char* Name;
    std::string File;
  } cases[] = {
      {"an image behind the end marker", image + std::string(3000, '\0') + "\xFF\xD8" + segments("other") + "\xFF\xD9"},
      {"markers inside the image data",
       std::string(image).insert(image.size() - 2, std::string(3000, '\0') + Segment(0xE3, "other bytes") +
                                                       Segment(0xFE, "other note"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Fresh();
    Read(c.File);
    bool listed = false;
    for (int32_t i = 1; i <= img->SectionCount; ++i)
      listed = listed || img->Sections[static_cast<size_t>(i)].sData.find("other") != std::string::npos;
    EXPECT_TRUE(listed);
    const std::string outName = dir.Path() + "/small.jpg";
    WriteSmallCopy(*img, outName);
    const std::string copy = tTempDir::ReadFile(outName);
    std::vector<uint8_t> kinds;
    for (const tSegmentInfo& s : ListSegments(copy)) {
      EXPECT_EQ(s.Data.find("other"), std::string::npos) << std::hex << int{s.Marker};
      if (s.Data.find("own") != std::string::npos) kinds.push_back(s.Marker);
    }
    EXPECT_EQ(kinds, (std::vector<uint8_t>{0xE0, 0xE1, 0xED, 0xFE, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xEA}));
    std::filesystem::remove(outName);
  }
}
