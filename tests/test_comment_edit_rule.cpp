// The in-place edits write only a value that is its entry's own, with the
// whole structure of the file known: the comment and the copy's dates. Files
// changed byte by byte from a good one, each run through the driver, the
// copies compared and read back.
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

enum tDir { kIfd0, kExif, kGps, kInterop, kIfd1, kSub1, kSub2, kIfd2, kIfd1Interop };

constexpr uint16_t kStripTag = 0x0111, kTileTag = 0x0144;
const std::string kImageBytes(16, '\x55');  // a strip's or a tile's data

// A camera file's layout: IFD0, the Exif directory (its UserComment value
// last of its data, right in front of the GPS directory), GPS, Interop and
// IFD1 with a thumbnail. Then what the report does not decode: the second of
// IFD0's two SubIFDs (the first with a strip, the second with a tile and a
// description that reads as a date), IFD2 behind IFD1 (a date as its
// description too) and an Interop directory that IFD1 names; the strip's and
// the tile's data stand last. aCommentDirs: the directories with a UserComment.
std::string CameraTiff(bool aBig, const std::vector<tDir>& aCommentDirs) {
  const auto has = [&](tDir d) { return std::find(aCommentDirs.begin(), aCommentDirs.end(), d) != aCommentDirs.end(); };
  tTiffBuilder b(aBig);
  const int exif = b.AddIfd(), gps = b.AddIfd(), interop = b.AddIfd(), ifd1 = b.AddIfd();
  const int sub1 = b.AddIfd(), sub2 = b.AddIfd(), ifd2 = b.AddIfd(), ifd1Interop = b.AddIfd();
  b.AddAscii(0, 0x010F, "Maker Corp.");
  b.AddAscii(0, 0x0131, "Quarz Writer, version 1.0 beta");  // 32 bytes, behind the make
  b.AddAscii(0, 0x0132, "2010:01:01 00:00:00");
  b.AddPointers(0, 0x014A, {sub1, sub2});
  b.AddPointer(0, 0x8769, exif);
  b.AddPointer(0, 0x8825, gps);
  if (has(kIfd0)) b.AddUndefined(0, 0x9286, kOldValue);
  b.SetNext(0, ifd1);
  b.AddAscii(exif, 0x9003, "2010:03:01 12:00:00");
  b.AddAscii(exif, 0x9004, "2010:03:01 12:00:00");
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
  b.AddPointer(ifd1, 0xA005, ifd1Interop);
  b.SetNext(ifd1, ifd2);
  b.AddLong(sub1, kStripTag, 0);  // set below
  b.AddLong(sub1, 0x0117, static_cast<uint32_t>(kImageBytes.size()));
  b.AddAscii(sub2, 0x010E, "2009:05:05 10:10:10");
  b.AddLong(sub2, kTileTag, 0);  // set below
  b.AddLong(sub2, 0x0145, static_cast<uint32_t>(kImageBytes.size()));
  b.AddAscii(ifd2, 0x010E, "2009:06:06 10:10:10");
  b.AddAscii(ifd2, 0x0131, "Quarz Writer, version 1.0 beta");  // IFD2 and its data: more than a UserComment
  b.AddAscii(ifd1Interop, 0x0001, "THM");
  tTiffPatch t(b.Build(), aBig);
  // Each with room behind it for a value that lies over it and nothing else.
  const auto appendImageData = [&](int64_t aDir, uint16_t aTag) {
    t.Put32(t.Entry(aDir, aTag) + 8, static_cast<uint32_t>(t.Tiff.size()));
    t.Tiff += kImageBytes + std::string(kOldValue.size(), '\0');
  };
  const int64_t subIfds = t.U32(t.Entry(t.Ifd0(), 0x014A) + 8);
  appendImageData(t.U32(subIfds), kStripTag);
  appendImageData(t.U32(subIfds + 4), kTileTag);
  return t.Tiff;
}

// Where directory aDir of a CameraTiff begins.
int64_t Dir(const tTiffPatch& t, tDir aDir) {
  switch (aDir) {
    case kIfd0: return t.Ifd0();
    case kExif: return t.SubDir(t.Ifd0(), 0x8769);
    case kGps: return t.SubDir(t.Ifd0(), 0x8825);
    case kInterop: return t.SubDir(Dir(t, kExif), 0xA005);
    case kIfd1: return t.NextDir(t.Ifd0());
    case kSub1: return t.U32(t.U32(t.Entry(t.Ifd0(), 0x014A) + 8));
    case kSub2: return t.U32(t.U32(t.Entry(t.Ifd0(), 0x014A) + 8) + 4);
    case kIfd2: return t.NextDir(Dir(t, kIfd1));
    case kIfd1Interop: return t.SubDir(Dir(t, kIfd1), 0xA005);
  }
  return 0;
}

// The value position of the entry of aTag in directory aDir.
int64_t ValuePos(const tTiffPatch& t, tDir aDir, uint16_t aTag) { return t.U32(t.Entry(Dir(t, aDir), aTag) + 8); }
// Points the Exif directory's entry of aTag at aPos.
void PointAt(tTiffPatch& t, uint16_t aTag, int64_t aPos) {
  t.Put32(t.Entry(Dir(t, kExif), aTag) + 8, static_cast<uint32_t>(aPos));
}

// Appends aBytes to the TIFF data; where they stand.
int64_t Append(tTiffPatch& t, const std::string& aBytes) {
  const auto at = static_cast<int64_t>(t.Tiff.size());
  t.Tiff += aBytes;
  return at;
}

// A directory of aCount entries appended to the data, its last entry
// aLast's (tag, type, count, offset) and the others SHORTs held in their
// entries; it links to none. Its position.
struct tLastEntry {
  uint16_t Tag, Type;
  uint32_t Count, Offset;
};
int64_t AppendDirectory(tTiffPatch& t, int64_t aCount, tLastEntry aLast) {
  const int64_t at = Append(t, std::string(static_cast<size_t>(2 + 12 * aCount + 4), '\0'));
  t.Put16(at, static_cast<uint16_t>(aCount));
  for (int64_t i = 0; i + 1 < aCount; ++i) {
    const int64_t e = at + 2 + 12 * i;
    t.Put16(e, static_cast<uint16_t>(0xC000 + i));
    t.Put16(e + 2, 3);
    t.Put32(e + 4, 1);
  }
  const int64_t last = at + 2 + 12 * (aCount - 1);
  t.Put16(last, aLast.Tag);
  t.Put16(last + 2, aLast.Type);
  t.Put32(last + 4, aLast.Count);
  t.Put32(last + 8, aLast.Offset);
  return at;
}
// IFD0's link made to name a directory appended as AppendDirectory makes it.
void AppendIfd1(tTiffPatch& t, int64_t aCount, tLastEntry aLast) {
  const int64_t link = t.Ifd0() + 2 + 12 * int64_t{t.U16(t.Ifd0())};
  t.Put32(link, static_cast<uint32_t>(AppendDirectory(t, aCount, aLast)));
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
  const std::string overThumbnail = "Comment not set: the UserComment value lies over the thumbnail's image data";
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
      {"at IFD0", {kExif}, [](tTiffPatch& t) { PointAt(t, 0x9286, Dir(t, kIfd0)); }, overDirectory},
      {"at its own directory", {kExif}, [](tTiffPatch& t) { PointAt(t, 0x9286, Dir(t, kExif)); }, overDirectory},
      {"at the TIFF header", {kExif}, [](tTiffPatch& t) { PointAt(t, 0x9286, 0); },
       "Comment not set: the UserComment value lies over the TIFF header"},
      {"8 bytes before another value", {kExif},
       [](tTiffPatch& t) { PointAt(t, 0x9286, ValuePos(t, kIfd0, 0x0131) - 8); },
       "Comment not set: the UserComment value lies over the value of another entry (Make)"},
      {"type 7 changed to 14, running over the GPS directory", {kExif},
       [](tTiffPatch& t) { t.Put16(t.Entry(Dir(t, kExif), 0x9286) + 2, 14); }, overDirectory},
      {"at the thumbnail", {kExif}, [](tTiffPatch& t) { PointAt(t, 0x9286, ValuePos(t, kIfd1, 0x0201)); }, overThumbnail},
      // What a pointer of the structure reaches that the report does not decode.
      {"at the second SubIFD", {kExif}, [](tTiffPatch& t) { PointAt(t, 0x9286, Dir(t, kSub2)); }, overDirectory},
      {"at IFD2", {kExif}, [](tTiffPatch& t) { PointAt(t, 0x9286, Dir(t, kIfd2)); }, overDirectory},
      {"at an Interop directory IFD1 names", {kExif},
       [](tTiffPatch& t) { PointAt(t, 0x9286, Dir(t, kIfd1Interop)); }, overDirectory},
      {"at IFD2, whose entries run past the data", {kExif},
       [](tTiffPatch& t) {
         PointAt(t, 0x9286, Dir(t, kIfd2));
         t.Put16(Dir(t, kIfd2), 0xF0F0);
       },
       overDirectory},
      {"at the thumbnail, its offset an SLONG", {kExif},
       [](tTiffPatch& t) {
         PointAt(t, 0x9286, ValuePos(t, kIfd1, 0x0201));
         t.Put16(t.Entry(Dir(t, kIfd1), 0x0201) + 2, 9);
       },
       overThumbnail},
      {"at the thumbnail, with no length entry", {kExif},
       [](tTiffPatch& t) {
         PointAt(t, 0x9286, ValuePos(t, kIfd1, 0x0201));
         t.Put16(t.Entry(Dir(t, kIfd1), 0x0202), 0xC0DE);
       },
       overThumbnail},
      {"at the first SubIFD's strip", {kExif},
       [](tTiffPatch& t) { PointAt(t, 0x9286, ValuePos(t, kSub1, kStripTag)); },
       "Comment not set: the UserComment value lies over a strip of image data"},
      {"at the second SubIFD's tile", {kExif},
       [](tTiffPatch& t) { PointAt(t, 0x9286, ValuePos(t, kSub2, kTileTag)); },
       "Comment not set: the UserComment value lies over a tile of image data"},
      {"IFD2 linking back to IFD0", {kExif},
       [](tTiffPatch& t) { t.Put32(Dir(t, kIfd2) + 2 + 12 * int64_t{t.U16(Dir(t, kIfd2))}, static_cast<uint32_t>(Dir(t, kIfd0))); },
       set},
      {"SubIFDs naming 200 directories that overlap", {kExif},
       [](tTiffPatch& t) {
         // 257 entries at every one of 200 offsets: far more than the data holds.
         const int64_t region = static_cast<int64_t>(t.Tiff.size());
         t.Tiff += std::string(4000, '\x01');
         const int64_t list = static_cast<int64_t>(t.Tiff.size());
         t.Tiff += std::string(400, '\0');
         for (int64_t k = 0; k < 200; ++k) t.Put16(list + 2 * k, static_cast<uint16_t>(region + k));
         const int64_t e = t.Entry(Dir(t, kIfd0), 0x014A);
         t.Put16(e + 2, 3);
         t.Put32(e + 4, 200);
         t.Put32(e + 8, static_cast<uint32_t>(list));
       },
       "Comment not set: the UserComment value lies in EXIF data whose directories point into one another too "
       "often to tell its bytes from theirs"},
      // A count over 255 the walk reads in the other byte order (256 as 1);
      // the directory as stored holds what lies under the comment.
      {"IFD1 of 256 entries, one at the UserComment's bytes", {kExif},
       [](tTiffPatch& t) { AppendIfd1(t, 256, {0x0010, 7, 40, static_cast<uint32_t>(ValuePos(t, kExif, 0x9286))}); },
       "Comment not set: the UserComment value lies over the value of another entry (Exif-0x0010)"},
      {"IFD1 of 511 entries, past the data in the other order, one at the UserComment's bytes", {kExif},
       [](tTiffPatch& t) { AppendIfd1(t, 511, {0x0010, 7, 40, static_cast<uint32_t>(ValuePos(t, kExif, 0x9286))}); },
       "Comment not set: the UserComment value lies over the value of another entry (Exif-0x0010)"},
      {"at the 200th entry of an IFD1 of 256 entries", {kExif},
       [](tTiffPatch& t) {
         AppendIfd1(t, 256, {0xC0FF, 3, 1, 0});
         PointAt(t, 0x9286, t.NextDir(t.Ifd0()) + 2 + 12 * 200);
       },
       overDirectory},
      {"at the thumbnail an IFD1 of 256 entries names", {kExif},
       [](tTiffPatch& t) {
         AppendIfd1(t, 256, {0x0201, 4, 1, static_cast<uint32_t>(ValuePos(t, kExif, 0x9286))});
       },
       overThumbnail},
      {"at a SubIFD an IFD1 of 256 entries names", {kExif},
       [](tTiffPatch& t) {
         const int64_t ifd2 = Dir(t, kIfd2);
         AppendIfd1(t, 256, {0x014A, 4, 1, static_cast<uint32_t>(ifd2)});
         PointAt(t, 0x9286, ifd2);
       },
       overDirectory},
      // Each of these turns on one check of the rule alone.
      {"count 40 at its own value field", {kExif},
       [](tTiffPatch& t) { PointAt(t, 0x9286, t.Entry(Dir(t, kExif), 0x9286) + 8); }, overDirectory},
      {"at IFD1's link, nothing but free bytes behind it", {kExif, kIfd1},
       [](tTiffPatch& t) {
         const int64_t ifd1 = Dir(t, kIfd1);
         t.Put32(t.Entry(ifd1, 0x9286) + 4, 4);
         PointAt(t, 0x9286, ifd1 + 2 + 12 * int64_t{t.U16(ifd1)});
       },
       overDirectory},
      {"at an ImageDescription of count 0", {kExif},
       [](tTiffPatch& t) {
         const int64_t text = Append(t, std::string("A description the walk reads.", 29) + std::string(11, '\0'));
         const int64_t e = t.Entry(Dir(t, kIfd0), 0x0131);
         t.Put16(e, 0x010E);
         t.Put32(e + 4, 0);
         t.Put32(e + 8, static_cast<uint32_t>(text));
         PointAt(t, 0x9286, text);
       },
       "Comment not set: the UserComment value lies over the value of another entry (ImageDescription)"},
      {"at the second of two strips", {kExif},
       [](tTiffPatch& t) {
         const int64_t offsets = t.Entry(Dir(t, kSub1), kStripTag), lengths = t.Entry(Dir(t, kSub1), 0x0117);
         const int64_t lists = Append(t, std::string(16, '\0'));
         const int64_t second = Append(t, kImageBytes + std::string(kOldValue.size(), '\0'));
         t.Put32(lists, t.U32(offsets + 8));
         t.Put32(lists + 4, static_cast<uint32_t>(second));
         t.Put32(lists + 8, static_cast<uint32_t>(kImageBytes.size()));
         t.Put32(lists + 12, static_cast<uint32_t>(kImageBytes.size()));
         t.Put32(offsets + 4, 2);
         t.Put32(offsets + 8, static_cast<uint32_t>(lists));
         t.Put32(lengths + 4, 2);
         t.Put32(lengths + 8, static_cast<uint32_t>(lists + 8));
         PointAt(t, 0x9286, second);
       },
       "Comment not set: the UserComment value lies over a strip of image data"},
      {"at a strip a SHORT names", {kExif},
       [](tTiffPatch& t) {
         const int64_t e = t.Entry(Dir(t, kSub1), kStripTag);
         const uint32_t strip = t.U32(e + 8);
         t.Put16(e + 2, 3);
         t.Put32(e + 8, 0);
         t.Put16(e + 8, static_cast<uint16_t>(strip));
         PointAt(t, 0x9286, strip);
       },
       "Comment not set: the UserComment value lies over a strip of image data"},
      {"at the second SubIFD, the SubIFDs entry tagged 0x8290", {kExif},
       [](tTiffPatch& t) {
         PointAt(t, 0x9286, Dir(t, kSub2));
         t.Put16(t.Entry(Dir(t, kIfd0), 0x014A), 0x8290);
       },
       overDirectory},
      {"at its own directory, the header naming IFD0 at 0", {kExif},
       [](tTiffPatch& t) {
         PointAt(t, 0x9286, Dir(t, kExif));
         t.Put32(4, 0);
       },
       overDirectory},
      {"100 bytes into the thumbnail, a ThumbnailLength 1 before its own", {kExif},
       [](tTiffPatch& t) {
         const int64_t e = t.Entry(Dir(t, kIfd1), 0x0103);
         t.Put16(e, 0x0202);
         t.Put16(e + 2, 4);
         t.Put32(e + 8, 1);
         PointAt(t, 0x9286, ValuePos(t, kIfd1, 0x0201) + 100);
       },
       overThumbnail},
      {"a GPS one at the Exif one's bytes", {kExif, kGps},
       [](tTiffPatch& t) {
         t.Put32(t.Entry(Dir(t, kGps), 0x9286) + 8, static_cast<uint32_t>(ValuePos(t, kExif, 0x9286)));
       },
       "Comment not set: the UserComment value stands in a directory that holds no such tag"},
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

namespace {
enum tDate { kDateTime, kOriginal, kDigitized };

// Where each date of a CameraTiff stands.
int64_t DatePos(const tTiffPatch& t, tDate aDate) {
  switch (aDate) {
    case kDateTime: return ValuePos(t, kIfd0, 0x0132);
    case kOriginal: return ValuePos(t, kExif, 0x9003);
    case kDigitized: return ValuePos(t, kExif, 0x9004);
  }
  return 0;
}

// The TIFF structure of a JPEG's first EXIF segment; empty without one.
std::string ExifTiffOf(const std::string& aJpeg) {
  const size_t id = aJpeg.find(std::string("Exif\0\0", 6));
  if (id == std::string::npos || id < 4) return {};
  const size_t length = static_cast<uint8_t>(aJpeg[id - 2]) * 256 + static_cast<uint8_t>(aJpeg[id - 1]);
  return aJpeg.substr(id + 6, length - 8);
}

// The Exif directory's UserComment entry made a MakerNote whose value covers
// both Exif dates (the two stand one behind the other).
void MakerNoteOverExifDates(tTiffPatch& t) {
  const int64_t e = t.Entry(Dir(t, kExif), 0x9286);
  t.Put16(e, 0x927C);
  t.Put32(e + 4, 40);
  t.Put32(e + 8, static_cast<uint32_t>(DatePos(t, kOriginal)));
}
}  // namespace

// The copy moves a date only where its value is its entry's own, as the
// comment is written, and says which it left as it is; every other byte of
// the EXIF data is the image's.
TEST(CopyDateRule, MovesOnlyADateThatIsItsEntrysOwnAndSaysWhichItLeft) {
  using tPatch = void (*)(tTiffPatch&);
  const std::string overMakerNote = "its value lies over the value of another entry (MakerNote)";
  const std::string overDescription =
      "the date DateTimeOriginal was left as it is: its value lies over the value of another entry "
      "(ImageDescription)";
  struct {
    const char* Name;
    tPatch Patch;
    std::vector<tDate> Moved;
    std::vector<std::string> Lines;  // after the copy's own
  } const cases[] = {
      {"each its own", nullptr, {kDateTime, kOriginal, kDigitized}, {}},
      {"DateTimeOriginal at the second SubIFD's description",
       [](tTiffPatch& t) { PointAt(t, 0x9003, ValuePos(t, kSub2, 0x010E)); }, {kDateTime, kDigitized},
       {overDescription}},
      {"DateTimeOriginal at IFD2's description",
       [](tTiffPatch& t) { PointAt(t, 0x9003, ValuePos(t, kIfd2, 0x010E)); }, {kDateTime, kDigitized},
       {overDescription}},
      {"a Model whose count reaches over DateTime's value behind its NUL",
       [](tTiffPatch& t) {
         // The software entry made a Model of 31 bytes: its text, a NUL and
         // then DateTime's value, as a camera stored it.
         const int64_t model = ValuePos(t, kIfd0, 0x0131);
         t.Put16(t.Entry(Dir(t, kIfd0), 0x0131), 0x0110);
         const std::string text = std::string("Gemini11\0", 9) + std::string("2010:01:01 00:00:00\0", 20);
         t.Tiff.replace(static_cast<size_t>(model), text.size(), text);
         t.Put32(t.Entry(Dir(t, kIfd0), 0x0132) + 8, static_cast<uint32_t>(model + 9));
       },
       {kDateTime, kOriginal, kDigitized},
       {}},
      {"a MakerNote whose count covers the Exif dates", MakerNoteOverExifDates, {kDateTime},
       {"the date DateTimeOriginal was left as it is: " + overMakerNote,
        "the date DateTimeDigitized was left as it is: " + overMakerNote}},
      {"the same, DateTimeOriginal no date",
       [](tTiffPatch& t) {
         MakerNoteOverExifDates(t);
         t.Tiff.replace(static_cast<size_t>(DatePos(t, kOriginal)), 19, "2001:12:00 00:00:00");
       },
       {kDateTime},
       {"the date DateTimeDigitized was left as it is: " + overMakerNote}},
      {"an Interop directory of 256 entries, one at DateTimeOriginal's bytes",
       [](tTiffPatch& t) {
         const int64_t interop = AppendDirectory(t, 256, {0x0010, 2, 20, static_cast<uint32_t>(DatePos(t, kOriginal))});
         t.Put32(t.Entry(Dir(t, kExif), 0xA005) + 8, static_cast<uint32_t>(interop));
       },
       {kDateTime, kDigitized},
       {"the date DateTimeOriginal was left as it is: its value lies over the value of another entry "
        "(Exif-0x0010)"}},
      // Turns on one check of the rule alone.
      {"DateTime of count 25 and DateTimeOriginal at its bytes",
       [](tTiffPatch& t) {
         const int64_t date = Append(t, "2010:01:01 00:00:00" + std::string(7, '\0'));
         const int64_t e = t.Entry(Dir(t, kIfd0), 0x0132);
         t.Put32(e + 4, 25);
         t.Put32(e + 8, static_cast<uint32_t>(date));
         PointAt(t, 0x9003, date);
       },
       {kDigitized},
       {"the date DateTime was left as it is: its value lies over the value of another entry (DateTimeOriginal)",
        "the date DateTimeOriginal was left as it is: its value lies over the value of another entry (DateTime)"}},
  };
  for (const bool big : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (big ? ", MM" : ", II"));
      const tTempHome home;
      tTiffPatch tiff(CameraTiff(big, {kExif}), big);
      if (c.Patch != nullptr) c.Patch(tiff);
      home.Dir.Write("in.jpg", MakeDecodableExifJpeg(tiff.Tiff, 16, 16));

      const tDriverRun run = RunDriver({"--write-small", "out.jpg", "in.jpg"}, home.Dir.Path());
      EXPECT_EQ(run.Status, 0);
      std::string err = "quarzlens: half-size copy written to out.jpg\n";
      for (const std::string& line : c.Lines) err += "quarzlens: " + line + "\n";
      EXPECT_EQ(run.Err, err);

      // The bytes that changed are those of the dates moved, each of them.
      const std::string copy = ExifTiffOf(ReadBytes(home.Dir.Path() + "/out.jpg"));
      if (copy.size() != tiff.Tiff.size()) {
        ADD_FAILURE() << "the copy's EXIF data have " << copy.size() << " bytes";
        continue;
      }
      std::string expected = tiff.Tiff;
      for (const tDate date : c.Moved) {
        const auto at = static_cast<size_t>(DatePos(tiff, date));
        EXPECT_NE(copy.substr(at, 19), tiff.Tiff.substr(at, 19)) << "date " << date;
        expected.replace(at, 19, copy, at, 19);
      }
      EXPECT_EQ(copy, expected);
    }
  }
}
