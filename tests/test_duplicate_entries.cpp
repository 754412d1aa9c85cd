// Duplicate entries inside one EXIF structure, through the driver as a user
// runs it: an entry whose value lies outside the data hides none that reads,
// and the summaries never mix the values of two directories.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/e_html_db_items.h"
#include "fixtures/driver_run.h"
#include "fixtures/temp_home.h"
#include "fixtures/tiff_builder.h"

namespace {
// Far past the end of any fixture's data, and below every offset limit.
constexpr uint32_t kOutside = 0x00F00000;

enum class tDuplicate {
  None,
  MakernoteOutsideAfter,   // a second MakerNote entry after the good one, pointing outside
  MakernoteOutsideBefore,  // the same in front of the good one
  MakernoteBothRead,       // a second MakerNote that reads, with another image number
  ThumbnailOutsideAfter,   // a second thumbnail offset after the good one, pointing outside
  ThumbnailOutsideBefore,  // the same in front of the good one
  MakeOutside,             // a second IFD0 Make whose value runs past the end of the data
  SecondExifIfd,           // a second Exif pointer to another shot's Exif directory
  SecondExifIfdOutside,    // a second Exif pointer that points outside
  Ifd1Make,                // a Make in IFD1 that is not the camera's
  MakeInExifIfdOnly,       // no duplicate: IFD0 names no make, the Exif directory does
};

// A Canon makernote: its camera settings record (stored behind its directory,
// at TIFF-relative aAt + 38), the image number and the model ID of a
// PowerShot S40.
std::string CanonMakernote(uint32_t aImageNumber, uint32_t aAt) {
  tTiffBuilder le(false);
  std::string settings = le.U16(12);
  for (const uint16_t v : {2, 0, 5, 1, 0}) settings += le.U16(v);
  return le.U16(3) + le.U16(0x0001) + le.U16(3) + le.U32(6) + le.U32(aAt + 2 + 3 * 12 + 4) +
         le.U16(0x0008) + le.U16(4) + le.U32(1) + le.U32(aImageNumber) + le.U16(0x0010) +
         le.U16(4) + le.U32(1) + le.U32(0x01110000) + le.U32(0) + settings;
}

// A Canon PowerShot S40 photo of 2003:12:14 at 1/500 s without flash, with a
// 32 x 24 thumbnail in IFD1, and the duplicate aDup. The makernotes are told
// where they lie (aMakernoteAt, TIFF-relative), as their record offsets count
// from the TIFF header.
std::string CanonTiff(tDuplicate aDup, const uint32_t (&aMakernoteAt)[2]) {
  using enum tDuplicate;
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  const int ifd1 = b.AddIfd();
  const int otherExif = aDup == SecondExifIfd ? b.AddIfd() : -1;
  if (aDup != MakeInExifIfdOnly) b.AddAscii(0, 0x010F, "Canon");
  if (aDup == MakeOutside) b.Add(0, 0x010F, 2, 0x10000, b.U32(8));
  b.AddAscii(0, 0x0110, "Canon PowerShot S40");
  b.AddAscii(0, 0x0132, "2003:12:14 12:01:44");
  b.AddPointer(0, 0x8769, exif);
  if (aDup == SecondExifIfd) b.AddPointer(0, 0x8769, otherExif);
  if (aDup == SecondExifIfdOutside) b.AddLong(0, 0x8769, kOutside);
  b.SetNext(0, ifd1);

  if (aDup == MakeInExifIfdOnly) b.AddAscii(exif, 0x010F, "Canon");
  b.AddRational(exif, 0x829A, 1, 500);
  b.AddAscii(exif, 0x9003, "2003:12:14 12:01:44");
  b.AddShort(exif, 0x9209, 0x18);
  const std::string makernote = CanonMakernote(1001234, aMakernoteAt[0]);
  const auto makernoteSize = static_cast<uint32_t>(makernote.size());
  if (aDup == MakernoteOutsideBefore) b.Add(exif, 0x927C, 7, makernoteSize, b.U32(kOutside));
  b.AddUndefined(exif, 0x927C, makernote);
  if (aDup == MakernoteOutsideAfter) b.Add(exif, 0x927C, 7, makernoteSize, b.U32(kOutside));
  if (aDup == MakernoteBothRead)
    b.AddUndefined(exif, 0x927C, CanonMakernote(1005678, aMakernoteAt[1]));

  if (otherExif >= 0) {
    b.AddRational(otherExif, 0x829A, 1, 4000);
    b.AddAscii(otherExif, 0x9003, "1999:01:02 10:20:30");
    b.AddShort(otherExif, 0xA002, 640);
    b.AddShort(otherExif, 0xA003, 480);
  }
  // The first Exif directory's own size and flash, which the other one's replace.
  b.AddShort(exif, 0xA002, 2272);
  b.AddShort(exif, 0xA003, 1704);
  if (otherExif >= 0) b.AddShort(exif, 0x9209, 0x19);

  if (aDup == Ifd1Make) b.AddAscii(ifd1, 0x010F, "NIKON CORPORATION");
  b.AddShort(ifd1, 0x0103, 6);
  if (aDup == ThumbnailOutsideBefore) b.AddLong(ifd1, 0x0201, kOutside);
  b.SetThumbnail(ifd1, MakeTinyJpeg(32, 24));
  if (aDup == ThumbnailOutsideAfter) b.AddLong(ifd1, 0x0201, kOutside);
  return b.Build();
}

std::string CanonPhoto(tDuplicate aDup) {
  // Built once to find where the makernotes are stored, which their offsets
  // do not change.
  const std::string draft = CanonTiff(aDup, {0, 0});
  uint32_t at[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const size_t pos = draft.find(CanonMakernote(i == 0 ? 1001234 : 1005678, 0));
    if (pos != std::string::npos) at[i] = static_cast<uint32_t>(pos);
  }
  return MakeExifJpeg(CanonTiff(aDup, at));
}

int LinesStartingWith(const std::vector<std::string>& aLines, const std::string& aStart) {
  int n = 0;
  for (const std::string& line : aLines) n += line.starts_with(aStart) ? 1 : 0;
  return n;
}

const char* const kSaved = "quarzlens: thumbnail 1 (32 x 24) saved to t/photo_thumb1.jpg";
}  // namespace

TEST(DuplicateEntries, AnEntryOutsideTheDataHidesNothingAndTheSummariesMixNothing) {
  using enum tDuplicate;
  struct {
    const char* Name;
    tDuplicate Dup;
    const char* ImageNumber;        // the kept makernote's image number, as its line shows it
    std::vector<std::string> Long;  // lines of the long summary
    const char* ShortDate;          // the date column of the short summary
  } cases[] = {
      {"no duplicate", None, "1001234=100-1234",
       {"Photo Date          : 2003:12:14 12:01:44",
        "Make (Model)        : Canon (Canon PowerShot S40)", "Dimensions          : 2272 x 1704",
        "Flash               : No"},
       "2003:12:14"},
      {"a makernote outside after the good one", MakernoteOutsideAfter, "1001234=100-1234", {},
       "2003:12:14"},
      {"a makernote outside before the good one", MakernoteOutsideBefore, "1001234=100-1234", {},
       "2003:12:14"},
      {"two makernotes that read: the later", MakernoteBothRead, "1005678=100-5678", {},
       "2003:12:14"},
      {"a thumbnail offset outside after the good one", ThumbnailOutsideAfter, "1001234=100-1234",
       {}, "2003:12:14"},
      {"a thumbnail offset outside before the good one", ThumbnailOutsideBefore,
       "1001234=100-1234", {}, "2003:12:14"},
      {"a make outside", MakeOutside, "1001234=100-1234",
       {"Make (Model)        : Canon (Canon PowerShot S40)"}, "2003:12:14"},
      {"a second Exif directory: all of its shot", SecondExifIfd, "1001234=100-1234",
       {"Photo Date          : 1999:01:02 10:20:30", "Exposure Time       : 1/4000 sec [1/4000.00]",
        "Dimensions          : 640 x 480", "Flash               : No"},
       "1999:01:02"},
      {"a second Exif pointer outside", SecondExifIfdOutside, "1001234=100-1234",
       {"Photo Date          : 2003:12:14 12:01:44", "Exposure Time       : 1/500 sec [1/500.00]",
        "Dimensions          : 2272 x 1704"},
       "2003:12:14"},
      {"a make in IFD1", Ifd1Make, "1001234=100-1234",
       {"Make (Model)        : Canon (Canon PowerShot S40)"}, "2003:12:14"},
      {"a make in the Exif directory only", MakeInExifIfdOnly, "1001234=100-1234",
       {"Make (Model)        : Canon (Canon PowerShot S40)"}, "2003:12:14"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    tTempHome home;
    home.Dir.Write("photo.jpg", CanonPhoto(c.Dup));
    const tDriverRun run = RunDriver({"--thumbs", "t", "photo.jpg"}, home.Dir.Path());
    EXPECT_EQ(run.Status, 0) << run.Err;
    // IFD1's thumbnail is found and saved.
    EXPECT_EQ(SplitTextLines(run.Err), std::vector<std::string>{kSaved});
    EXPECT_TRUE(ReadFileBytes(home.Dir / "t/photo_thumb1.jpg").has_value());

    // The makernote is decoded once, from the one kept, as a Canon camera's.
    const std::vector<std::string> lines = SplitTextLines(run.Out);
    EXPECT_EQ(LinesStartingWith(lines, "-- Maker Specific Data: Canon -"), 1) << run.Out;
    EXPECT_EQ(LinesStartingWith(lines, "Canon Model ID               : 17891328=PowerShot S40"), 1);
    EXPECT_EQ(LinesStartingWith(lines, "Macro Mode                   :        2=Normal/Off"), 1);
    EXPECT_EQ(LinesStartingWith(lines, "Image Number "), 1);
    const std::string imageNumber = std::string("Image Number                 :  ") + c.ImageNumber;
    EXPECT_EQ(LinesStartingWith(lines, imageNumber), 1) << run.Out;
    EXPECT_EQ(run.Out.find("already processed"), std::string::npos);
    EXPECT_EQ(run.Out.find("Illegally address read"), std::string::npos);

    for (const std::string& line : c.Long) EXPECT_EQ(LinesStartingWith(lines, line), 1) << line;
    // The short summary: file name, size, then the photo date.
    EXPECT_EQ(LinesStartingWith(lines, "photo.jpg"), 1);
    for (const std::string& line : lines) {
      if (line.starts_with("photo.jpg")) {
        EXPECT_EQ(line.substr(60, 10), c.ShortDate) << line;
      }
    }
  }
}
