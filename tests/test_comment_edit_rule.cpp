// The comment edit writes only a UserComment value that is its entry's own:
// files changed byte by byte from a good one, each run through the driver with
// and without --comment, the copies compared and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/e_options.h"
#include "fixtures/driver_run.h"
#include "fixtures/jpeg_fixtures.h"
#include "fixtures/temp_home.h"
#include "fixtures/tiff_builder.h"
#include "fixtures/tiff_patch.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {
const std::string kAsciiHead("ASCII\0\0\0", 8);
const std::string kOldValue = kAsciiHead + "old text" + std::string(24, '\0');  // 40 bytes

enum tDir { kIfd0, kExif, kGps, kInterop, kIfd1 };

// A camera file's layout: IFD0, the Exif directory (its UserComment value
// last of its data, right in front of the GPS directory), GPS, Interop and
// IFD1 with a thumbnail. aCommentDirs: the directories with a UserComment.
std::string CameraTiff(bool aBig, const std::vector<tDir>& aCommentDirs) {
  const auto has = [&](tDir d) { return std::find(aCommentDirs.begin(), aCommentDirs.end(), d) != aCommentDirs.end(); };
  tTiffBuilder b(aBig);
  const int exif = b.AddIfd(), gps = b.AddIfd(), interop = b.AddIfd(), ifd1 = b.AddIfd();
  b.AddAscii(0, 0x010F, "Maker Corp.");
  b.AddAscii(0, 0x0131, "Quarz Writer, version 1.0 beta");  // 32 bytes, behind the make
  b.AddAscii(0, 0x0132, "2010:01:01 00:00:00");
  b.AddPointer(0, 0x8769, exif);
  b.AddPointer(0, 0x8825, gps);
  if (has(kIfd0)) b.AddUndefined(0, 0x9286, kOldValue);
  b.SetNext(0, ifd1);
  b.AddAscii(exif, 0x9003, "2010:03:01 12:00:00");
  if (has(kExif)) b.AddUndefined(exif, 0x9286, kOldValue);
  b.AddPointer(exif, 0xA005, interop);
  b.Add(gps, 0x0000, 1, 4, std::string("\x02\x02\x00\x00", 4));
  b.AddAscii(gps, 0x0001, "N");
  b.Add(gps, 0x0002, 5, 3, b.U32(52) + b.U32(1) + b.U32(30) + b.U32(1) + b.U32(0) + b.U32(1));
  if (has(kGps)) b.AddUndefined(gps, 0x9286, kOldValue);
  b.AddAscii(interop, 0x0001, "R98");
  if (has(kInterop)) b.AddUndefined(interop, 0x9286, kOldValue);
  b.AddShort(ifd1, 0x0103, 6);
  b.SetThumbnail(ifd1, MakeTinyJpeg(16, 8));
  if (has(kIfd1)) b.AddUndefined(ifd1, 0x9286, kOldValue);
  return b.Build();
}

// Where directory aDir of a CameraTiff begins.
int64_t Dir(const tTiffPatch& t, tDir aDir) {
  switch (aDir) {
    case kIfd0: return t.Ifd0();
    case kExif: return t.SubDir(t.Ifd0(), 0x8769);
    case kGps: return t.SubDir(t.Ifd0(), 0x8825);
    case kInterop: return t.SubDir(Dir(t, kExif), 0xA005);
    case kIfd1: return t.NextDir(t.Ifd0());
  }
  return 0;
}

std::string ReadBytes(const std::string& aPath) { return ReadFileBytes(aPath).value_or(""); }

// The Exif directory's UserComment value in a copy, as our reader reads it.
std::optional<std::string> ExifComment(const std::string& aPath) {
  ResetOptionsToDefaults();
  tImgData img;
  if (!img.ReadImageFile(aPath) || !img.ExifObj) return std::nullopt;
  for (const tTagEntry& e : img.ExifObj->Tags)
    if (e.Tag == 0x9286 && e.SectionCode == scExif) return e.sRaw;
  return std::nullopt;
}
}  // namespace

TEST(CommentEditRule, WritesOnlyAValueThatIsItsEntrysOwn) {
  const std::string set = "Comment set to: NEWTEXT";
  const std::string newValue = kAsciiHead + "NEWTEXT" + std::string(25, '\0');
  const std::string overDirectory =
      "Comment not set: the UserComment value lies over a directory's entries or its link to the next";
  const std::string outside = "Comment not set: the UserComment value does not lie wholly inside the EXIF data";
  using tPatch = void (*)(tTiffPatch&);
  struct {
    const char* Name;
    std::vector<tDir> Comments;
    tPatch Patch;     // applied to the Exif directory's UserComment, or null
    std::string Line;  // in the report and on standard error
  } const cases[] = {
      {"beside a GPS one", {kExif, kGps}, nullptr, set},
      {"beside an Interop one", {kExif, kInterop}, nullptr, set},
      {"beside an IFD1 one", {kExif, kIfd1}, nullptr, set},
      {"IFD0's and the Exif directory's", {kIfd0, kExif}, nullptr, set},
      {"only in the GPS directory", {kGps}, nullptr, "No EXIF comment field detected"},
      {"count 0x7FFFFFFF", {kExif},
       [](tTiffPatch& t) { t.Put32(t.Entry(Dir(t, kExif), 0x9286) + 4, 0x7FFFFFFF); }, outside},
      {"count 0xFFFFFFFF", {kExif},
       [](tTiffPatch& t) { t.Put32(t.Entry(Dir(t, kExif), 0x9286) + 4, 0xFFFFFFFF); }, outside},
      {"40 of its 400 bytes in the data", {kExif},
       [](tTiffPatch& t) {
         const int64_t e = t.Entry(Dir(t, kExif), 0x9286);
         t.Put32(e + 4, 400);
         t.Put32(e + 8, static_cast<uint32_t>(t.Tiff.size() - 40));
       },
       outside},
      {"at IFD0", {kExif},
       [](tTiffPatch& t) { t.Put32(t.Entry(Dir(t, kExif), 0x9286) + 8, static_cast<uint32_t>(Dir(t, kIfd0))); },
       overDirectory},
      {"at its own directory", {kExif},
       [](tTiffPatch& t) { t.Put32(t.Entry(Dir(t, kExif), 0x9286) + 8, static_cast<uint32_t>(Dir(t, kExif))); },
       overDirectory},
      {"at the TIFF header", {kExif}, [](tTiffPatch& t) { t.Put32(t.Entry(Dir(t, kExif), 0x9286) + 8, 0); },
       "Comment not set: the UserComment value lies over the TIFF header"},
      {"8 bytes before another value", {kExif},
       [](tTiffPatch& t) {
         const uint32_t software = t.U32(t.Entry(Dir(t, kIfd0), 0x0131) + 8);
         t.Put32(t.Entry(Dir(t, kExif), 0x9286) + 8, software - 8);
       },
       "Comment not set: the UserComment value lies over the value of another entry (Make)"},
      {"type 7 changed to 14, running over the GPS directory", {kExif},
       [](tTiffPatch& t) { t.Put16(t.Entry(Dir(t, kExif), 0x9286) + 2, 14); }, overDirectory},
      {"at the thumbnail", {kExif},
       [](tTiffPatch& t) {
         const uint32_t thumb = t.U32(t.Entry(Dir(t, kIfd1), 0x0201) + 8);
         t.Put32(t.Entry(Dir(t, kExif), 0x9286) + 8, thumb);
       },
       "Comment not set: the UserComment value lies over the thumbnail's image data"},
  };
  for (const bool big : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (big ? ", MM" : ", II"));
      const tTempHome home;
      tTiffPatch tiff(CameraTiff(big, c.Comments), big);
      if (c.Patch != nullptr) c.Patch(tiff);
      const std::string input = MakeDecodableExifJpeg(tiff.Tiff, 16, 16);
      const std::string in = home.Dir.Write("in.jpg", input);

      const tDriverRun plain = RunDriver({"--write-small", "plain.jpg", "in.jpg"}, home.Dir.Path());
      ASSERT_EQ(plain.Status, 0) << plain.Err;
      const tDriverRun run =
          RunDriver({"--comment", "NEWTEXT", "--write-small", "out.jpg", "in.jpg"}, home.Dir.Path());
      if (c.Line.starts_with("Comment")) {
        EXPECT_TRUE(HasLine(run.Out, c.Line)) << run.Out.substr(0, 3000);
      }
      EXPECT_EQ(ReadBytes(in), input);

      const std::string plainCopy = ReadBytes(home.Dir.Path() + "/plain.jpg");
      const std::string copy = ReadBytes(home.Dir.Path() + "/out.jpg");
      ASSERT_FALSE(copy.empty()) << run.Err;
      if (c.Line != set) {
        EXPECT_EQ(run.Status, 1);
        EXPECT_NE(run.Err.find(c.Line), std::string::npos) << run.Err;
        EXPECT_EQ(copy, plainCopy);
        continue;
      }
      EXPECT_EQ(run.Status, 0) << run.Err;
      // The Exif directory's value holds the text; every other byte is the
      // copy's without the edit.
      EXPECT_EQ(ExifComment(home.Dir.Path() + "/out.jpg"), newValue);
      ASSERT_EQ(copy.size(), plainCopy.size());
      const size_t at = plainCopy.find(kOldValue);
      ASSERT_NE(at, std::string::npos);
      const size_t exifValue = copy.find(newValue);
      ASSERT_NE(exifValue, std::string::npos);
      std::string restored = copy;
      restored.replace(exifValue, kOldValue.size(), kOldValue);
      EXPECT_EQ(restored, plainCopy);
    }
  }
}
