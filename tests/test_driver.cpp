// The command-line driver run as a user runs it: exit status, the lines on
// standard error and the report on standard output.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/e_options.h"
#include "core/e_strings.h"
#include "devtools/e_html_db_items.h"
#include "fixtures/driver_run.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/jpeg_fixtures.h"
#include "fixtures/temp_home.h"
#include "fixtures/tiff_builder.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {
const std::string kAsciiHead("ASCII\0\0\0", 8);

// A JPEG whose Exif directory holds a UserComment value of aValue.
std::string JpegWithUserComment(const std::string& aValue) {
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  b.AddAscii(0, 0x010F, "Maker");
  b.AddPointer(0, 0x8769, exif);
  b.AddUndefined(exif, 0x9286, aValue);
  return MakeExifJpeg(b.Build());
}

// A 64-bit FNV-1a checksum of a file's bytes; 0 for no readable file.
uint64_t Checksum(const std::string& aPath) {
  const std::optional<std::string> bytes = ReadFileBytes(aPath);
  if (!bytes) return 0;
  uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : *bytes) h = (h ^ static_cast<uint8_t>(c)) * 0x100000001b3ULL;
  return h;
}

}  // namespace

TEST(DriverComment, TheReportShowsWhatWasStored) {
  const std::string noRoom = "Comment not set: the UserComment value has no room for text";
  struct {
    const char* Name;
    std::string Value;    // the stored UserComment value
    std::string Text;     // the --comment argument
    std::string Line;     // the report line
    int Status;
  } cases[] = {
      {"fits", kAsciiHead + std::string(20, ' '), "hello", "Comment set to: hello", 0},
      {"cut to the room", kAsciiHead + std::string(256, 'x'), std::string(100000, 'L'),
       "Comment set to: " + std::string(255, 'L'), 0},
      {"room for three", kAsciiHead + "abcd", "Hi there", "Comment set to: Hi ", 0},
      {"count 0", "", "hi", noRoom, 1},
      {"count 1", "x", "hi", noRoom, 1},
      {"header and NUL only", kAsciiHead + std::string(1, '\0'), "hi", noRoom, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const tTempHome home;
    const std::string image = home.Dir.Write("c.jpg", JpegWithUserComment(c.Value));
    const tDriverRun run = RunDriver({"--raw", "--comment", c.Text, image}, home.Dir.Path());
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_TRUE(HasLine(run.Out, c.Line)) << run.Out.substr(0, 2000);
    if (c.Status != 0) {
      EXPECT_EQ(run.Out.find("Comment set to"), std::string::npos);
      EXPECT_EQ(run.Err, "quarzlens: " + image + ": " + noRoom + "\n");
    } else {
      EXPECT_EQ(run.Err, "");
    }
  }
}

// A comment beyond ASCII, given as UTF-8, goes into the copy as UNICODE and
// is read from it as given; a value too small for it takes what fits.
TEST(DriverComment, TextBeyondAsciiReadsBackFromTheCopy) {
  struct {
    const char* Name;
    size_t Room;  // bytes after the value's character code
    std::string Set, Read;
  } const cases[] = {
      {"fits", 24, "G\u00e4nsehaut \u20ac", "G\u00e4nsehaut \u20ac"},
      {"beyond the code page", 24, "\u65e5\u672c \U0001F600", "\u65e5\u672c \U0001F600"},
      {"cut after its last whole character", 9, "G\u00e4nsehaut", "G\u00e4ns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const tTempHome home;
    tTiffBuilder b(true);
    const int exif = b.AddIfd();
    b.AddPointer(0, 0x8769, exif);
    b.AddUndefined(exif, 0x9286, kAsciiHead + std::string(c.Room, 'x'));
    home.Dir.Write("in.jpg", MakeDecodableExifJpeg(b.Build(), 16, 16));
    const tDriverRun set = RunDriver({"--comment", c.Set, "--write-small", "out.jpg", "in.jpg"}, home.Dir.Path());
    EXPECT_EQ(set.Status, 0) << set.Err;
    EXPECT_TRUE(HasLine(set.Out, "Comment set to: " + c.Read));
    const tDriverRun back = RunDriver({"out.jpg"}, home.Dir.Path());
    EXPECT_NE(back.Out.find("=UNICODE.:" + c.Read + "\n"), std::string::npos) << back.Out.substr(0, 3000);
  }
}

namespace {
// The UserComment entries of an image file as our reader reads them: where
// each value lies and its bytes, and which one stands.
struct tCommentEntries {
  std::vector<std::pair<int32_t, std::string>> Values;  // value position, bytes
  int32_t StandingPos = 0;
  std::string Standing;  // the standing entry's text, as the report shows it
};

tCommentEntries CommentEntriesOf(const std::string& aPath) {
  ResetOptionsToDefaults();
  tImgData img;
  tCommentEntries out;
  if (!img.ReadImageFile(aPath) || !img.ExifObj) return out;
  for (const tTagEntry& e : img.ExifObj->Tags)
    if (e.Tag == 0x9286) out.Values.emplace_back(e.Start, e.sRaw);
  out.StandingPos = img.ExifObj->UserCommentPos;
  out.Standing = std::string(TrimView(img.ExifObj->sUserComment));
  return out;
}
}  // namespace

// With two UserComment entries the edit writes the one that stands, the one
// the report shows, and no other; when that one has no room, none changes.
TEST(DriverComment, WritesTheEntryThatStandsAndNoOther) {
  const std::string noRoom = "Comment not set: the UserComment value has no room for text";
  const std::string ascii("ASCII\0\0\0", 8);
  struct {
    const char* Name;
    tTwoComments File;
    std::string Text;      // the --comment argument
    std::string Line;      // the report line
    int Status;
    std::string Standing;  // the standing value's bytes in the copy
  } const cases[] = {
      {"IFD0's and the Exif IFD's, the one that stands without room", tTwoComments::Ifd0AndExif,
       "Hello world", noRoom, 1, ascii + "t"},
      {"two in the Exif IFD", tTwoComments::BothInExif, "NEWTEXT", "Comment set to: NEWTEXT", 0,
       ascii + "NEWTEXT" + std::string(25, '\0')},
      {"the first outside the data", tTwoComments::FirstOutside, "NEWTEXT",
       "Comment set to: NEWTEXT", 0, ascii + "NEWTEXT" + std::string(25, '\0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const tTempHome home;
    const std::string in = home.Dir.Write("in.jpg", MakeDecodableExifJpeg(TwoUserCommentsTiff(c.File), 16, 16));
    const tCommentEntries before = CommentEntriesOf(in);
    ASSERT_EQ(before.Values.size(), 2u);
    ASSERT_EQ(before.StandingPos, before.Values[1].first);

    const tDriverRun run =
        RunDriver({"--comment", c.Text, "--write-small", "out.jpg", "in.jpg"}, home.Dir.Path());
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    EXPECT_TRUE(HasLine(run.Out, c.Line)) << run.Out.substr(0, 2000);
    EXPECT_EQ(run.Err.find(noRoom) != std::string::npos, c.Status != 0) << run.Err;

    // The copy, read back: the standing entry holds the new value, which the
    // report reads; the other entry's bytes are as they were.
    const tCommentEntries after = CommentEntriesOf(home.Dir.Path() + "/out.jpg");
    ASSERT_EQ(after.Values.size(), 2u);
    EXPECT_EQ(after.StandingPos, before.StandingPos);
    EXPECT_EQ(after.Values[0], before.Values[0]);
    EXPECT_EQ(after.Values[1].first, before.Values[1].first);
    EXPECT_EQ(after.Values[1].second, c.Standing);
    EXPECT_EQ(after.Standing, c.Status == 0 ? c.Text : before.Standing);
  }
}

// Runs of the driver with argument lists that name an output as an input,
// paths that are no image, outputs that cannot be written and an image
// without metadata: the exit status, every line on standard error, and the
// inputs unchanged.
TEST(DriverRuns, StatusErrorLinesAndInputsKept) {
  const std::string photo = MakeDecodableExifJpeg(MinimalExifTiff(false), 16, 16);
  const std::string other = MakeDecodableExifJpeg(MinimalExifTiff(true), 24, 8);
  const std::string wide = MakeDecodableExifJpeg(MinimalExifTiff(false), 64, 48);
  const std::string cut = wide.substr(0, wide.size() - 40);  // in its image data
  auto repeated = [](uint8_t aMarker, int aCount) {
    std::string s;
    for (int i = 0; i < aCount; ++i) s += Segment(aMarker, "segment " + std::to_string(i));
    return s;
  };
  const std::string scan = Segment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)) + "\x12\xFF\xD9";
  // 9 tables and 4 more of the image's before its data: the walk stops at the sixth table.
  const std::string earlyStop = "\xFF\xD8" + repeated(0xDB, 9) + Segment(0xDB, "q") +
                                Segment(0xC0, "f") + Segment(0xC4, "h") + scan;
  // The EXIF segment and 22 more before the scan: 4 of them and the scan past record 20.
  const std::string manySegments = MakeExifJpeg(MinimalExifTiff(false), repeated(0xE9, 22));
  // A colour profile of 19 chunks behind the EXIF segment: the walk reads 18.
  std::string profileCut = photo;
  std::string chunks;
  for (int i = 1; i <= 19; ++i) chunks += IccChunkSegment(i, 19);
  profileCut.insert(4 + static_cast<uint8_t>(photo[4]) * 256 + static_cast<uint8_t>(photo[5]), chunks);
  // An extended XMP of 19 chunks behind the EXIF segment and the main packet: the walk reads 17.
  std::string xmpCut = photo;
  std::string xmp = Segment(0xE1, std::string("http://ns.adobe.com/xap/1.0/\0<x/>", 33));
  for (uint32_t i = 0; i < 19; ++i) xmp += XmpExtensionChunk(std::string(32, 'C'), 190, 10 * i, "0123456789");
  xmpCut.insert(4 + static_cast<uint8_t>(photo[4]) * 256 + static_cast<uint8_t>(photo[5]), xmp);
  using tSetup = std::function<void(const tTempDir&)>;
  auto files = [](std::map<std::string, std::string> aFiles) -> tSetup {
    return [aFiles](const tTempDir& aDir) {
      for (const auto& [name, bytes] : aFiles) aDir.Write(name, bytes);
    };
  };
  struct {
    const char* Name;
    tSetup Setup;
    std::vector<std::string> Args;
    int Status;
    std::vector<std::string> Err;       // every line, in order; "@" stands for the folder
    std::vector<std::string> Reported;  // the files whose report is printed
  } cases[] = {
      {"a thumbnail that is an input", files({{"photo.jpg", photo}, {"photo_thumb1.jpg", other}}),
       {"--thumbs", ".", "photo.jpg", "photo_thumb1.jpg"}, 1,
       {"quarzlens: Not written: ./photo_thumb1.jpg is an input file of this run (an output of photo.jpg)",
        "quarzlens: thumbnail 1 (16 x 8) saved to ./photo_thumb1_thumb1.jpg"},
       {"photo.jpg", "photo_thumb1.jpg"}},
      // No output of a run replaces another of its outputs: a name taken
      // gets a number, and the line says so.
      {"two files of one name",
       [&](const tTempDir& aDir) {
         mkdir((aDir / "a").c_str(), 0755);
         mkdir((aDir / "b").c_str(), 0755);
         aDir.Write("a/x.jpg", photo);
         aDir.Write("b/x.jpg", photo);
       },
       {"--thumbs", "t", "a/x.jpg", "b/x.jpg"}, 0,
       {"quarzlens: thumbnail 1 (16 x 8) saved to t/x_thumb1.jpg",
        "quarzlens: thumbnail 1 (16 x 8) saved to t/x_thumb1-2.jpg (t/x_thumb1.jpg is another "
        "file's of this run)"},
       {"a/x.jpg", "b/x.jpg"}},
      {"two names that are made one", files({{"..jpg", photo}, {"...jpg", photo}}),
       {"--thumbs", "t", "..jpg", "...jpg"}, 0,
       {"quarzlens: thumbnail 1 (16 x 8) saved to t/Unknown_thumb1.jpg",
        "quarzlens: thumbnail 1 (16 x 8) saved to t/Unknown_thumb1-2.jpg (t/Unknown_thumb1.jpg is "
        "another file's of this run)"},
       {"..jpg", "...jpg"}},
      {"the same input spelt otherwise",
       [&](const tTempDir& aDir) {
         aDir.Write("photo.jpg", photo);
         aDir.Write("photo_thumb1.jpg", other);
         mkdir((aDir / "sub").c_str(), 0755);
       },
       {"--thumbs", "sub/..", "photo.jpg", "./photo_thumb1.jpg"}, 1,
       {"quarzlens: Not written: sub/../photo_thumb1.jpg is an input file of this run (an output of "
        "photo.jpg)",
        "quarzlens: thumbnail 1 (16 x 8) saved to sub/../photo_thumb1_thumb1.jpg"},
       {"photo.jpg", "./photo_thumb1.jpg"}},
      {"a report that is an input", files({{"b.jpg", photo}, {"b.rpt", "my notes"}}),
       {"--rpt", "b.jpg", "b.rpt"}, 1,
       {"quarzlens: Not written: b.rpt is an input file of this run (an output of b.jpg)",
        "quarzlens: Not written: b.rpt is an input file of this run (an output of b.rpt)",
        "quarzlens: b.rpt: Not a JPEG or TIFF image"},
       {"b.jpg"}},
      // Another name of an input's file is no name of an input: the report
      // takes a number where it is written, and the input stays.
      {"a report that is another input by a link",
       [&](const tTempDir& aDir) {
         aDir.Write("a.jpg", photo);
         aDir.Write("c.jpg", other);
         link((aDir / "a.jpg").c_str(), (aDir / "c.rpt").c_str());
       },
       {"--rpt", "a.jpg", "c.jpg"}, 0, {"quarzlens: report saved to c-2.rpt (c.rpt is another file's of this run)"},
       {"a.jpg", "c.jpg"}},
      {"a dump that is an input", files({{"d.jpg", photo}, {"d.rApp01", "my dump"}}),
       {"--debug", "--dumps", "d.jpg", "d.rApp01"}, 1,
       {"quarzlens: Not written: d.rApp01 is an input file of this run (an output of d.jpg)",
        "quarzlens: d.rApp01: Not a JPEG or TIFF image"},
       {"d.jpg"}},
      {"the trace file as an input",
       files({{"_Quarzlens.rpt", "last trace"}, {"_Quarzlens.rpt2", "older"}}), {"_Quarzlens.rpt"}, 1,
       {"quarzlens: No trace in this run: a trace file (@/_Quarzlens.rpt, @/_Quarzlens.rpt2) is an "
        "input file of this run",
        "quarzlens: _Quarzlens.rpt: Not a JPEG or TIFF image"},
       {}},
      {"a missing file", files({{"photo.jpg", photo}}), {"photo.jpg", "nothere.jpg"}, 1,
       {"quarzlens: nothere.jpg: No such file or directory"}, {"photo.jpg"}},
      {"a folder without images", [](const tTempDir& aDir) { mkdir((aDir / "sub").c_str(), 0755); },
       {"sub"}, 1,
       {"quarzlens: sub: no image file (.jpg, .jpeg, .jpe, .thm, .tif, .tiff, .nef, .orf) in this "
        "folder"},
       {}},
      {"a folder of every kind the open dialog shows",
       [&](const tTempDir& aDir) {
         mkdir((aDir / "sub").c_str(), 0755);
         const std::string tiff = MinimalExifTiff(false);
         const std::pair<const char*, const std::string*> names[] = {
             {"a.jpeg", &photo}, {"b.JPE", &photo}, {"c.tiff", &tiff}, {"d.ORF", &tiff},
             {"e.Thm", &photo}, {"f.png", &photo}, {"g.jpg.txt", &photo}};
         for (const auto& [name, bytes] : names) aDir.Write(std::string("sub/") + name, *bytes);
       },
       {"sub"}, 0, {}, {"sub/a.jpeg", "sub/b.JPE", "sub/c.tiff", "sub/d.ORF", "sub/e.Thm"}},
      {"a FIFO", [](const tTempDir& aDir) { mkfifo((aDir / "pipe.jpg").c_str(), 0600); },
       {"pipe.jpg"}, 1, {"quarzlens: pipe.jpg: Not a regular file"}, {}},
      {"a device", files({}), {"/dev/zero"}, 1, {"quarzlens: /dev/zero: Not a regular file"}, {}},
      // The bytes tell the kind when the extension names the other one.
      {"a JPEG named as a raw file and a TIFF named as a JPEG",
       files({{"copy.nef", photo}, {"scan.jpg", MinimalExifTiff(true)}}), {"copy.nef", "scan.jpg"}, 0,
       {}, {"copy.nef", "scan.jpg"}},
      {"not an image", files({{"text.jpg", "plain words"}}), {"text.jpg"}, 1,
       {"quarzlens: text.jpg: Not a JPEG or TIFF image"}, {}},
      {"an image without metadata", files({{"plain.jpg", MakeTinyJpeg(8, 8)}}), {"plain.jpg"}, 0,
       {}, {"plain.jpg"}},
      // A walk that stops before the image data is said on standard error
      // too; the file was read all the same.
      {"an image whose walk stops before its frame", files({{"early.jpg", earlyStop}}), {"early.jpg"}, 0,
       {"quarzlens: early.jpg: No Metadata found in first 7 sections: 8 segments before the image "
        "data left unread"},
       {"early.jpg"}},
      {"an image with more segments than records", files({{"many.jpg", manySegments}}), {"many.jpg"}, 0,
       {"quarzlens: many.jpg: Segment limit of 20 reached: 5 segments before the image data left "
        "unread"},
       {"many.jpg"}},
      {"a report that cannot be written",
       [&](const tTempDir& aDir) {
         aDir.Write("photo.jpg", photo);
         mkdir((aDir / "photo.rpt").c_str(), 0755);  // a folder holds the name, also for root
       },
       {"--rpt", "photo.jpg"}, 1, {"quarzlens: Not written: photo.rpt: Is a directory"},
       {"photo.jpg"}},
      // The thumbnails' folder is made with the folders above it; one that
      // cannot be made is said with why, and no file is read then.
      {"a thumbnail folder below missing ones", files({{"photo.jpg", photo}}),
       {"--thumbs", "a/b/c", "photo.jpg"}, 0,
       {"quarzlens: thumbnail 1 (16 x 8) saved to a/b/c/photo_thumb1.jpg"}, {"photo.jpg"}},
      {"a thumbnail folder that cannot be made", files({{"photo.jpg", photo}}),
       {"--thumbs", "photo.jpg/thumbs", "photo.jpg"}, 1,
       {"quarzlens: Cannot create directory photo.jpg/thumbs: Not a directory; no file was read"}, {}},
      {"a thumbnail that cannot be written",
       [&](const tTempDir& aDir) {
         aDir.Write("photo.jpg", photo);
         mkdir((aDir / "photo_thumb1.jpg").c_str(), 0755);
       },
       {"--thumbs", ".", "photo.jpg"}, 1, {"quarzlens: Not written: ./photo_thumb1.jpg: Is a directory"},
       {"photo.jpg"}},
      {"a copy that cannot be written", files({{"photo.jpg", photo}}),
       {"--write-small", "photo.jpg/small.jpg", "photo.jpg"}, 1,
       {"quarzlens: Not written: photo.jpg/small.jpg: Not a directory"}, {"photo.jpg"}},
      {"an empty name", files({}), {""}, 1, {"quarzlens: \"\": an empty name names no file"}, {}},
      // A copy written whole without the profile is no failure.
      {"a copy without its colour profile", files({{"profile.jpg", profileCut}}),
       {"--write-small", "small.jpg", "profile.jpg"}, 0,
       {"quarzlens: half-size copy written to small.jpg",
        "quarzlens: the colour profile was left out of the copy: of its 19 chunks only 18 were read "
        "(Segment limit of 20 reached: 7 segments before the image data left unread)",
        "quarzlens: profile.jpg: Segment limit of 20 reached: 7 segments before the image data left "
        "unread"},
       {"profile.jpg"}},
      {"a copy without its extended XMP", files({{"xmp.jpg", xmpCut}}), {"--write-small", "small.jpg", "xmp.jpg"}, 0,
       {"quarzlens: half-size copy written to small.jpg",
        "quarzlens: the extended XMP was left out of the copy: of the 190 bytes of GUID " + std::string(32, 'C') +
            " only 170 were read, in 17 chunks (Segment limit of 20 reached: 8 segments before the image data left "
            "unread)",
        "quarzlens: xmp.jpg: Segment limit of 20 reached: 8 segments before the image data left unread"},
       {"xmp.jpg"}},
      {"a copy of a file cut short", files({{"cut.jpg", cut}}), {"--write-small", "small.jpg", "cut.jpg"},
       1, {"quarzlens: No copy written: the image data of cut.jpg ends early (the file is cut short)"},
       {"cut.jpg"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const tTempHome home;
    c.Setup(home.Dir);
    // The inputs: every argument that names a regular file, and the files made.
    std::map<std::string, uint64_t> before;
    for (const auto& entry : std::filesystem::directory_iterator(home.Dir.Path()))
      if (entry.is_regular_file()) before[entry.path().string()] = Checksum(entry.path().string());
    const tDriverRun run = RunDriver(c.Args, home.Dir.Path(), 20);
    EXPECT_EQ(run.Status, c.Status);
    std::vector<std::string> err = c.Err;
    for (std::string& line : err)
      for (size_t at; (at = line.find('@')) != std::string::npos;) line.replace(at, 1, home.Dir.Path());
    EXPECT_EQ(SplitTextLines(run.Err), err) << run.Err;
    for (const auto& [path, sum] : before) EXPECT_EQ(Checksum(path), sum) << path;
    // Every file named is still read and reported, under the name given.
    std::vector<std::string> reported;
    for (const std::string& line : SplitTextLines(run.Out))
      if (line.rfind("File = ", 0) == 0) reported.push_back(line.substr(7));
    EXPECT_EQ(reported, c.Reported);
  }
}

// The dumps of two images of one run with one name less the extension are
// numbered as their reports: each image's set of outputs is the set a run of
// that image alone writes, the later one under the numbered name, and one
// line says so.
TEST(DriverReports, TheDumpsOfImagesWithOneNameAreNumberedAsTheirReports) {
  const std::string jpeg = MakeDecodableExifJpeg(MinimalExifTiff(false), 16, 16);
  const std::map<std::string, std::string> images = {
      {"x.jpg", jpeg}, {"x.nef", MinimalExifTiff(true)},
      // Named only by an extension: the stem is empty, for every output.
      {".JPG", jpeg}, {".jpg", MakeDecodableExifJpeg(MinimalExifTiff(true), 24, 8)},
      {".tif", MinimalExifTiff(true)}};
  // The outputs a run leaves in folder a (name and bytes), the images left
  // out; aWalk: the folder is given, not the images.
  auto runInFolder = [&](const std::vector<std::string>& aImages, std::vector<std::string>* aErr,
                         bool aWalk = false) {
    const tTempHome home;
    mkdir((home.Dir / "a").c_str(), 0755);
    std::vector<std::string> args = {"--rpt", "--debug", "--dumps"};
    for (const std::string& name : aImages) {
      home.Dir.Write("a/" + name, images.at(name));
      if (!aWalk) args.push_back("a/" + name);
    }
    if (aWalk) args.push_back("a");
    const tDriverRun run = RunDriver(args, home.Dir.Path());
    EXPECT_EQ(run.Status, 0) << run.Err;
    if (aErr != nullptr) *aErr = SplitTextLines(run.Err);
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(home.Dir / "a"))
      if (!images.count(entry.path().filename().string()))
        out[entry.path().filename().string()] = ReadFileBytes(entry.path().string()).value_or("");
    return out;
  };
  std::vector<std::string> err;
  const std::map<std::string, std::string> together = runInFolder({"x.jpg", "x.nef"}, &err);
  EXPECT_EQ(err, (std::vector<std::string>{
                     "quarzlens: report and dumps saved as a/x-2.* (a/x.* are another file's of this run)"}));
  std::map<std::string, std::string> want = runInFolder({"x.jpg"}, nullptr);
  const std::map<std::string, std::string> raw = runInFolder({"x.nef"}, nullptr);
  ASSERT_TRUE(raw.count("x.rpas") && want.count("x.rpas") && want.count("x.rApp01"));
  for (const auto& [name, bytes] : raw) want["x-2" + name.substr(1)] = bytes;
  EXPECT_EQ(together, want);

  // A walk of a folder with three images named only by their extensions
  // (".JPG", ".jpg", ".tif", in that order): three whole sets, none mixed.
  const std::map<std::string, std::string> walked = runInFolder({".JPG", ".jpg", ".tif"}, &err, true);
  EXPECT_EQ(err, (std::vector<std::string>{
                     "quarzlens: report and dumps saved as a/-2.* (a/.* are another file's of this run)",
                     "quarzlens: report and dumps saved as a/-3.* (a/.* are another file's of this run)"}));
  want = runInFolder({".JPG"}, nullptr);
  ASSERT_TRUE(want.count(".rpt") && want.count(".rpas") && want.count(".rApp01"));
  for (const auto& [image, number] : {std::pair<std::string, std::string>{".jpg", "-2"}, {".tif", "-3"}}) {
    const std::map<std::string, std::string> alone = runInFolder({image}, nullptr);
    ASSERT_TRUE(alone.count(".rpt") && alone.count(".rpas")) << image;
    for (const auto& [name, bytes] : alone) want[number + name] = bytes;
  }
  EXPECT_EQ(walked, want);
}

// Outputs of one run whose names meet (a JPEG and its raw file side by side,
// an input or the half-size copy under a name the run would give an output)
// each get a file of their own, whole: a name the run wrote or the copy took
// gets a number and a line; names are compared by the file they name, however
// spelt; a rerun replaces the outputs of the run before; no input changes.
TEST(DriverReports, AReportNameTheRunWroteGetsANumber) {
  const std::string jpeg = MakeDecodableExifJpeg(MinimalExifTiff(false), 16, 16);
  const std::string raw = MinimalExifTiff(true);
  auto taken = [](const std::string& aOut, const std::string& aPlain) {
    return "quarzlens: report saved to " + aOut + " (" + aPlain + " is another file's of this run)";
  };
  auto copyTook = [](const std::string& aWhat, const std::string& aCopy) {
    return "quarzlens: " + aWhat + " (" + aCopy + " is the name given to the half-size copy)";
  };
  auto copyWritten = [](const std::string& aCopy) { return "quarzlens: half-size copy written to " + aCopy; };
  // An output of the run under a numbered name: the file that a run of the
  // image alone (AloneImages; the row's images when empty), with AloneArgs
  // before it, writes as AloneName.
  struct tMoved {
    std::string Name;
    std::vector<std::string> AloneArgs;
    std::string AloneName;
    std::vector<std::string> AloneImages = {};
  };
  // A link of the row, named in the run's folder, to a folder or a file
  // there: a folder is made when missing, unless the link is to lead to
  // nothing when the run starts.
  enum class tLinkKind { Folder, FolderNotMade, Symbolic, Hard };
  struct tLink {
    std::string Name, To;
    tLinkKind Kind = tLinkKind::Folder;
  };
  // Two images whose dumps include one numbered per segment (.rApp02-1, of
  // an ICC chunk).
  auto withIcc = [](const std::string& aJpeg) { return aJpeg.substr(0, 2) + IccChunkSegment(1, 1) + aJpeg.substr(2); };
  const std::string x = withIcc(jpeg), y = withIcc(MakeDecodableExifJpeg(MinimalExifTiff(true), 24, 8));
  // In names and lines "@" stands for the run's folder.
  struct tCase {
    const char* Name;
    std::map<std::string, std::string> Files;
    std::vector<std::string> Images;          // in the order given
    std::vector<std::string> Reports;         // the report file of each image ("" none)
    std::vector<std::string> Err;
    int Status = 0;
    std::vector<std::string> Options = {};    // besides --rpt, before the images
    std::string Copy = {};                    // the half-size copy's name, when one is written
    std::vector<tMoved> Moved = {};           // outputs other than reports
    std::vector<std::string> ReportArgs = {}; // the options of the report's run alone
    // The links, and the working folder below the run's folder, which every
    // relative name of the row is in ("" the run's own; $PWD holds it as
    // spelt, also when it is reached through a link).
    std::vector<tLink> Links = {};
    std::string Cwd = {};
  };
  // The dumps of each image under the stem given: each the file a run of
  // that image alone writes under its plain name.
  auto dumpsUnder = [](const std::vector<std::pair<std::string, std::string>>& aImageStems) {
    std::vector<tMoved> moved;
    for (const auto& [image, stem] : aImageStems)
      for (const char* ext : {".rpas", ".rApp00", ".rApp01", ".rApp02-1"})
        moved.push_back({stem + ext, {"--debug", "--dumps"}, image.substr(0, image.rfind('.')) + ext, {image}});
    return moved;
  };
  // a/x.jpg and a/y.jpg read in turn with --debug --dumps, where aLinks make
  // a/x.jpg's whole set, its report and every dump, stand under aStem.
  auto setMovedBy = [&](const char* aName, const std::string& aStem, std::vector<tLink> aLinks) {
    return tCase{aName, {{"a/x.jpg", x}, {"a/y.jpg", y}}, {"a/x.jpg", "a/y.jpg"}, {aStem + ".rpt", "a/y.rpt"},
                 {"quarzlens: report and dumps saved as " + aStem + ".* (a/x.* are another file's of this run)"},
                 0, {"--debug", "--dumps"}, {}, dumpsUnder({{"a/x.jpg", aStem}, {"a/y.jpg", "a/y"}}), {"--debug"},
                 std::move(aLinks)};
  };
  const tCase cases[] = {
      {"a JPEG and its raw file", {{"a/x.jpg", jpeg}, {"a/x.nef", raw}}, {"a/x.jpg", "a/x.nef"},
       {"a/x.rpt", "a/x-2.rpt"}, {taken("a/x-2.rpt", "a/x.rpt")}},
      // The number passes over another image's name, which keeps its own.
      {"a numbered name that is another image's", {{"a/x.jpg", jpeg}, {"a/x.nef", raw}, {"a/x-2.jpg", jpeg}},
       {"a/x.jpg", "a/x.nef", "a/x-2.jpg"}, {"a/x.rpt", "a/x-3.rpt", "a/x-2.rpt"},
       {taken("a/x-3.rpt", "a/x.rpt")}},
      {"one image named twice", {{"a/x.jpg", jpeg}}, {"a/x.jpg", "./a/x.jpg"}, {"a/x.rpt", "./a/x-2.rpt"},
       {taken("./a/x-2.rpt", "./a/x.rpt")}},
      {"one image named by its absolute path too", {{"a/x.jpg", jpeg}}, {"a/x.jpg", "@/a/x.jpg"},
       {"a/x.rpt", "@/a/x-2.rpt"}, {taken("@/a/x-2.rpt", "@/a/x.rpt")}},
      {"names that do not meet", {{"a/x.jpg", jpeg}, {"b/x.nef", raw}}, {"a/x.jpg", "b/x.nef"},
       {"a/x.rpt", "b/x.rpt"}, {}},
      // The number passes over an input's name, however it is spelt; the
      // input's own report is its name and is refused.
      {"a numbered name that is an input", {{"a/x.jpg", jpeg}, {"a/x.nef", raw}, {"a/x-2.rpt", jpeg}},
       {"a/x.jpg", "a/x.nef", "a/x-2.rpt"}, {"a/x.rpt", "a/x-3.rpt", ""},
       {taken("a/x-3.rpt", "a/x.rpt"),
        "quarzlens: Not written: a/x-2.rpt is an input file of this run (an output of a/x-2.rpt)"},
       1},
      {"a numbered name that is an input by its absolute path",
       {{"a/x.jpg", jpeg}, {"a/x.nef", raw}, {"a/x-2.rpt", jpeg}}, {"a/x.jpg", "a/x.nef", "@/a/x-2.rpt"},
       {"a/x.rpt", "a/x-3.rpt", ""},
       {taken("a/x-3.rpt", "a/x.rpt"),
        "quarzlens: Not written: @/a/x-2.rpt is an input file of this run (an output of @/a/x-2.rpt)"},
       1},
      {"a numbered name that is an input spelt another way",
       {{"a/x.jpg", jpeg}, {"a/x.nef", raw}, {"a/x-2.rpt", jpeg}}, {"a/x.jpg", "a/x.nef", "b/../a//x-2.rpt"},
       {"a/x.rpt", "a/x-3.rpt", ""},
       {taken("a/x-3.rpt", "a/x.rpt"),
        "quarzlens: Not written: b/../a//x-2.rpt is an input file of this run (an output of b/../a//x-2.rpt)"},
       1},
      // The copy keeps the name the user gave it; the output that would have
      // been written there first is numbered.
      {"the copy named as the report", {{"a/x.jpg", jpeg}}, {"a/x.jpg"}, {"a/x-2.rpt"},
       {copyTook("report saved to a/x-2.rpt", "a/x.rpt"), copyWritten("a/x.rpt")}, 0,
       {"--write-small", "a/x.rpt"}, "a/x.rpt"},
      {"the copy named as the report by its absolute path", {{"a/x.jpg", jpeg}}, {"a/x.jpg"}, {"a/x-2.rpt"},
       {copyTook("report saved to a/x-2.rpt", "@/a/x.rpt"), copyWritten("@/a/x.rpt")}, 0,
       {"--write-small", "@/a/x.rpt"}, "a/x.rpt"},
      {"the copy named as a thumbnail", {{"a/x.jpg", jpeg}}, {"a/x.jpg"}, {"a/x.rpt"},
       {copyTook("thumbnail 1 (16 x 8) saved to T/x_thumb1-2.jpg", "T/x_thumb1.jpg"), copyWritten("T/x_thumb1.jpg")},
       0, {"--thumbs", "T", "--write-small", "T/x_thumb1.jpg"}, "T/x_thumb1.jpg",
       {{"T/x_thumb1-2.jpg", {"--thumbs", "T"}, "T/x_thumb1.jpg"}}},
      // The image's outputs are one set: all of them take the number.
      {"the copy named as a dump", {{"a/x.jpg", jpeg}}, {"a/x.jpg"}, {"a/x-2.rpt"},
       {copyTook("report and dumps saved as a/x-2.*", "a/x.rpas"), copyWritten("a/x.rpas")}, 0,
       {"--debug", "--dumps", "--write-small", "a/x.rpas"}, "a/x.rpas",
       {{"a/x-2.rpas", {"--debug", "--dumps"}, "a/x.rpas"},
        {"a/x-2.rApp00", {"--debug", "--dumps"}, "a/x.rApp00"},
        {"a/x-2.rApp01", {"--debug", "--dumps"}, "a/x.rApp01"}},
       {"--debug"}},
      // A name that only an image could have is no output's: nothing moves.
      {"the copy named as the image with another image extension", {{"a/x.jpg", jpeg}}, {"a/x.jpg"},
       {"a/x.rpt"}, {copyWritten("a/x.jpeg")}, 0, {"--write-small", "a/x.jpeg"}, "a/x.jpeg"},
      // Nor does it follow the image's outputs where they moved.
      {"the copy named as the image with another image extension, the report's name a link to the image",
       {{"a/x.jpg", jpeg}}, {"a/x.jpg"}, {"a/x-2.rpt"}, {taken("a/x-2.rpt", "a/x.rpt"), copyWritten("a/x.jpeg")}, 0,
       {"--write-small", "a/x.jpeg"}, "a/x.jpeg", {}, {}, {{"a/x.rpt", "a/x.jpg", tLinkKind::Hard}}},
      // Names are compared by the folder they are in as the file system
      // reaches it: two names that reach one file are one name, two that
      // reach two files are two.
      {"an image of a folder and one through a link to it", {{"a/x.jpg", jpeg}, {"a/x.tif", raw}},
       {"a/x.jpg", "L/x.tif"}, {"a/x.rpt", "L/x-2.rpt"}, {taken("L/x-2.rpt", "L/x.rpt")}, 0, {}, {}, {}, {},
       {{"L", "a"}}},
      {"the copy named as a thumbnail through a link to its folder", {{"a/x.jpg", jpeg}}, {"a/x.jpg"},
       {"a/x.rpt"},
       {copyTook("thumbnail 1 (16 x 8) saved to T/x_thumb1-2.jpg", "L2/x_thumb1.jpg"),
        copyWritten("L2/x_thumb1.jpg")},
       0, {"--thumbs", "T", "--write-small", "L2/x_thumb1.jpg"}, "T/x_thumb1.jpg",
       {{"T/x_thumb1-2.jpg", {"--thumbs", "T"}, "T/x_thumb1.jpg"}}, {}, {{"L2", "T"}}},
      {"the copy named as the report through the working folder's link", {{"a/x.jpg", jpeg}}, {"a/x.jpg"},
       {"a/x-2.rpt"},
       {copyTook("report saved to a/x-2.rpt", "@/W/a/x.rpt"), copyWritten("@/W/a/x.rpt")}, 0,
       {"--write-small", "@/W/a/x.rpt"}, "a/x.rpt", {}, {}, {{"W", "."}}, "W"},
      {"the copy named as the report by the working folder's real path", {{"a/x.jpg", jpeg}}, {"a/x.jpg"},
       {"a/x-2.rpt"},
       {copyTook("report saved to a/x-2.rpt", "@/a/x.rpt"), copyWritten("@/a/x.rpt")}, 0,
       {"--write-small", "@/a/x.rpt"}, "a/x.rpt", {}, {}, {{"W", "."}}, "W"},
      // L3/.. is the folder above where L3 leads (a), not the one L3 is in:
      // the copy goes to a/x.jpg, which is no input.
      {"the copy named past a link as another folder's image", {{"b/x.jpg", jpeg}}, {"x.jpg"}, {"x.rpt"},
       {copyWritten("L3/../x.jpg")}, 0, {"--write-small", "L3/../x.jpg"}, "a/x.jpg", {}, {},
       {{"b/L3", "a/sub"}}, "b"},
      // An image named only by its extension has an empty stem, for every
      // output: two such images keep their sets, the later one numbered.
      {"two images named only by their extensions", {{"a/.jpg", jpeg}, {"a/.tif", raw}},
       {"a/.jpg", "a/.tif"}, {"a/.rpt", "a/-2.rpt"},
       {"quarzlens: report and dumps saved as a/-2.* (a/.* are another file's of this run)"}, 0,
       {"--debug", "--dumps"}, {},
       {{"a/.rpas", {"--debug", "--dumps"}, "a/.rpas", {"a/.jpg"}},
        {"a/.rApp00", {"--debug", "--dumps"}, "a/.rApp00", {"a/.jpg"}},
        {"a/.rApp01", {"--debug", "--dumps"}, "a/.rApp01", {"a/.jpg"}},
        {"a/-2.rpas", {"--debug", "--dumps"}, "a/.rpas", {"a/.tif"}},
        {"a/-2.rApp01", {"--debug", "--dumps"}, "a/.rApp01", {"a/.tif"}}},
       {"--debug"}},
      {"the copy named as the object dump of an image named only by its extension", {{"a/.jpg", jpeg}},
       {"a/.jpg"}, {"a/-2.rpt"},
       {copyTook("report and dumps saved as a/-2.*", "a/.rpas"), copyWritten("a/.rpas")}, 0,
       {"--debug", "--dumps", "--write-small", "a/.rpas"}, "a/.rpas",
       {{"a/-2.rpas", {"--debug", "--dumps"}, "a/.rpas"},
        {"a/-2.rApp00", {"--debug", "--dumps"}, "a/.rApp00"},
        {"a/-2.rApp01", {"--debug", "--dumps"}, "a/.rApp01"}},
       {"--debug"}},
      // The file system has the last word when an output is written: a
      // target that is an output the run wrote, or an input's file, takes the
      // next free number, whatever the names said beforehand. DL leads
      // nowhere until the thumbnails' folder is made: DL/../x.jpg is then
      // deep/x.jpg, named twice.
      {"a link to nothing that the run's own folder makes live", {{"deep/x.jpg", jpeg}},
       {"DL/../x.jpg", "deep/x.jpg"}, {"deep/x.rpt", "deep/x-2.rpt"},
       {"quarzlens: thumbnail 1 (16 x 8) saved to deep/T/x_thumb1.jpg", taken("deep/x-2.rpt", "deep/x.rpt"),
        "quarzlens: thumbnail 1 (16 x 8) saved to deep/T/x_thumb1-2.jpg (deep/T/x_thumb1.jpg is another "
        "file's of this run)"},
       0, {"--thumbs", "deep/T"}, {},
       {{"deep/T/x_thumb1.jpg", {"--thumbs", "deep/T"}, "deep/T/x_thumb1.jpg", {"deep/x.jpg"}},
        {"deep/T/x_thumb1-2.jpg", {"--thumbs", "deep/T"}, "deep/T/x_thumb1.jpg", {"deep/x.jpg"}}},
       {}, {{"DL", "deep/T", tLinkKind::FolderNotMade}}},
      {"a numbered name that is an input by a hard link",
       {{"a/x.jpg", jpeg}, {"a/x.tif", raw}, {"a/sub/y.jpg", jpeg}}, {"a/x.jpg", "a/x.tif", "a/sub/y.jpg"},
       {"a/x.rpt", "a/x-3.rpt", "a/sub/y.rpt"}, {taken("a/x-3.rpt", "a/x.rpt")}, 0, {}, {}, {}, {},
       {{"a/x-2.rpt", "a/sub/y.jpg", tLinkKind::Hard}}},
      {"a numbered name that is an input by a symbolic link",
       {{"a/x.jpg", jpeg}, {"a/x.tif", raw}, {"a/sub/y.jpg", jpeg}}, {"a/x.jpg", "a/x.tif", "a/sub/y.jpg"},
       {"a/x.rpt", "a/x-3.rpt", "a/sub/y.rpt"}, {taken("a/x-3.rpt", "a/x.rpt")}, 0, {}, {}, {}, {},
       {{"a/x-2.rpt", "a/sub/y.jpg", tLinkKind::Symbolic}}},
      // An image's outputs stand under one stem: a name of its set whose
      // target is a file of the run's moves the whole set before any of it
      // is written, the dumps written before that name included.
      setMovedBy("the report's name a hard link to a later input", "a/x-2",
                 {{"a/x.rpt", "a/y.jpg", tLinkKind::Hard}}),
      setMovedBy("the report's name a symbolic link to a later input", "a/x-2",
                 {{"a/x.rpt", "a/y.jpg", tLinkKind::Symbolic}}),
      setMovedBy("a dump's name a link to a later input", "a/x-2", {{"a/x.rApp01", "a/y.jpg", tLinkKind::Hard}}),
      // The numbered stem's set is asked about as a whole too.
      setMovedBy("a dump's name and a numbered one links to a later input", "a/x-3",
                 {{"a/x.rApp00", "a/y.jpg", tLinkKind::Hard}, {"a/x-2.rApp01", "a/y.jpg", tLinkKind::Symbolic}}),
      // A name that leads to another output of the image is a file of the
      // run's only once that output is written: the stem stays where the
      // outputs written stand, and the one of that name is not written.
      {"the report's name a link to the image's own dump", {{"a/x.jpg", x}}, {"a/x.jpg"}, {""},
       {"quarzlens: Not written: a/x.rpt is another output of this run (an output of a/x.jpg)"}, 1,
       {"--debug", "--dumps"}, {}, dumpsUnder({{"a/x.jpg", "a/x"}}), {"--debug"},
       {{"a/x.rpt", "a/x.rApp01", tLinkKind::Symbolic}}},
  };
  auto placed = [](std::string aText, const std::string& aFolder) {
    for (size_t at; (at = aText.find('@')) != std::string::npos;) aText.replace(at, 1, aFolder);
    return aText;
  };
  namespace fs = std::filesystem;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const tTempHome home;
    const std::string here = home.Dir.Path();
    // Files, links, the copy and the outputs other than reports are named in
    // the run's folder; the images, reports, options and lines as given in
    // the working folder.
    auto makeFiles = [&](const tTempHome& aHome) {
      mkdir((aHome.Dir / "a").c_str(), 0755);
      mkdir((aHome.Dir / "b").c_str(), 0755);
      for (const auto& [name, bytes] : c.Files) {
        fs::create_directories(fs::path(aHome.Dir / name).parent_path());
        aHome.Dir.Write(name, bytes);
      }
      for (const tLink& link : c.Links) {
        const fs::path to = fs::path(aHome.Dir.Path()) / link.To;
        if (link.Kind == tLinkKind::Folder) fs::create_directories(to);
        if (link.Kind == tLinkKind::Hard) fs::create_hard_link(to, aHome.Dir / link.Name);
        else if (link.Kind == tLinkKind::Symbolic) fs::create_symlink(to, aHome.Dir / link.Name);
        else fs::create_directory_symlink(to, aHome.Dir / link.Name);
      }
      return c.Cwd.empty() ? aHome.Dir.Path() : aHome.Dir / c.Cwd;
    };
    const std::string cwd = makeFiles(home);
    // A child in a working folder reached through a link finds it in $PWD
    // as spelt, as a shell would leave it.
    const tScopedEnv pwd("PWD", cwd);
    std::vector<std::string> args = {"--rpt"};
    for (const std::string& option : c.Options) args.push_back(placed(option, here));
    for (const std::string& image : c.Images) args.push_back(placed(image, here));
    std::vector<std::string> err = c.Err;
    for (std::string& line : err) line = placed(line, here);
    // A rerun numbers as the first run did and replaces its files.
    for (int pass = 0; pass < 2; ++pass) {
      const tDriverRun run = RunDriver(args, cwd);
      EXPECT_EQ(run.Status, c.Status);
      EXPECT_EQ(SplitTextLines(run.Err), err) << run.Err;
    }
    // A name in the run's folder, as the file system reaches it.
    const fs::path real = fs::canonical(here);
    auto inRun = [&](const std::string& aGiven) {
      const fs::path path(aGiven);
      return fs::weakly_canonical(path.is_absolute() ? path : fs::path(cwd) / path).lexically_relative(real).string();
    };
    // Each report file is that image's report, whole: the report of a run of
    // the image alone.
    std::set<std::string> written;
    for (size_t i = 0; i < c.Images.size(); ++i) {
      if (c.Reports[i].empty()) continue;
      const std::string report = inRun(placed(c.Reports[i], here));
      written.insert(report);
      std::vector<std::string> alone = {"--raw"};
      alone.insert(alone.end(), c.ReportArgs.begin(), c.ReportArgs.end());
      alone.push_back(placed(c.Images[i], here));
      EXPECT_EQ(ReadFileBytes(home.Dir / report).value_or("(none)"), RunDriver(alone, cwd).Out) << report;
    }
    // Each other output under its number is the one a run of the image
    // alone writes under the plain name.
    std::set<std::string> others;
    for (const tMoved& moved : c.Moved) {
      others.insert(moved.Name);
      const tTempHome other;
      const std::string otherCwd = makeFiles(other);
      std::vector<std::string> alone = moved.AloneArgs;
      const std::vector<std::string>& images = moved.AloneImages.empty() ? c.Images : moved.AloneImages;
      alone.insert(alone.end(), images.begin(), images.end());
      ASSERT_EQ(RunDriver(alone, otherCwd).Status, 0);
      const std::optional<std::string> want = ReadFileBytes(other.Dir / moved.AloneName);
      ASSERT_TRUE(want.has_value()) << moved.AloneName;
      EXPECT_EQ(ReadFileBytes(home.Dir / moved.Name), want) << moved.Name;
    }
    // The copy is the half-size copy, whole.
    if (!c.Copy.empty()) {
      const tTempHome other;
      const std::string otherCwd = makeFiles(other);
      ASSERT_EQ(RunDriver({"--write-small", "copy.jpg", c.Images[0]}, otherCwd).Status, 0);
      EXPECT_EQ(ReadFileBytes(home.Dir / c.Copy), ReadFileBytes(fs::path(otherCwd) / "copy.jpg"));
    }
    // The inputs are untouched, also through another name of theirs.
    std::set<std::string> links;
    for (const auto& [name, bytes] : c.Files) EXPECT_EQ(ReadFileBytes(home.Dir / name), bytes) << name;
    for (const tLink& link : c.Links) {
      links.insert(link.Name);
      if (c.Files.count(link.To)) {
        EXPECT_EQ(ReadFileBytes(home.Dir / link.Name), c.Files.at(link.To)) << link.Name;
      }
    }
    // No other report: the rerun replaced the first run's reports. A row
    // that names outputs besides the reports names every one of them.
    std::set<std::string> reports, rest;
    for (const char* folder : {"a", "a/sub", "b", "T", "deep", "deep/T"}) {
      if (!fs::is_directory(home.Dir / folder)) continue;
      for (const auto& entry : fs::directory_iterator(home.Dir / folder)) {
        const std::string name = std::string(folder) + "/" + entry.path().filename().string();
        if (c.Files.count(name) || name == c.Copy || links.count(name) || entry.is_symlink() ||
            entry.is_directory())
          continue;
        (name.ends_with(".rpt") ? reports : rest).insert(name);
      }
    }
    EXPECT_EQ(reports, written);
    if (!c.Moved.empty()) {
      EXPECT_EQ(rest, others);
    }
  }
}

TEST(DriverOptions, TheWindowsOptionsFileHoldsAndTheSwitchesOverrideIt) {
  const tTempHome home;
  const std::string image = home.Dir.Write("o.jpg", JpegWithUserComment(kAsciiHead + "abc"));
  WriteFileBytes(home.Dir / "Quarzlens.ini", "[FileOutput]\r\nFileOutputRPT=1\r\n[StandardOption]\r\nShortSummery=0\r\n");
  const tDriverRun plain = RunDriver({"--raw", image}, home.Dir.Path());
  EXPECT_EQ(plain.Status, 0);
  EXPECT_EQ(plain.Err, "");
  EXPECT_EQ(ReadFileBytes(home.Dir / "o.rpt"), plain.Out);  // the report file of the options
  // The driver only reads the file.
  EXPECT_EQ(ReadFileBytes(home.Dir / "Quarzlens.ini"),
            "[FileOutput]\r\nFileOutputRPT=1\r\n[StandardOption]\r\nShortSummery=0\r\n");

  const tDriverRun debug = RunDriver({"--raw", "--section-info", image}, home.Dir.Path());
  EXPECT_NE(debug.Out, plain.Out);  // a switch adds to what the file says

  // A damaged file is told on standard error, and kept.
  WriteFileBytes(home.Dir / "Quarzlens.ini", std::string("[FileOutput]\r\n\0\0", 16));
  const tDriverRun damaged = RunDriver({"--raw", image}, home.Dir.Path());
  EXPECT_EQ(damaged.Status, 0);
  EXPECT_EQ(damaged.Err.rfind("quarzlens: Options file \"" + (home.Dir / "Quarzlens.ini") + "\" has 1 line(s)", 0), 0u)
      << damaged.Err;
  EXPECT_EQ(ReadFileBytes(home.Dir / "Quarzlens.ini.damaged"), std::string("[FileOutput]\r\n\0\0", 16));
}

TEST(DriverOptions, EachOptionTheFileSetsHasASwitchThatUndoesIt) {
  const tTempHome home;
  const std::string image = home.Dir.Write("s.jpg", MakeDecodableExifJpeg(MinimalExifTiff(false), 16, 16));
  const std::string second = home.Dir.Write("t.jpg", MakeDecodableExifJpeg(MinimalExifTiff(true), 8, 8));
  const std::string ini = home.Dir / "Quarzlens.ini";
  const tDriverRun defaults = RunDriver({"--raw", image}, home.Dir.Path());
  ASSERT_EQ(defaults.Status, 0) << defaults.Err;
  const tDriverRun defaultsOfTwo = RunDriver({"--raw", image, second}, home.Dir.Path());

  struct {
    const char* Section;
    const char* Line;    // the option as the window saves it, away from its default
    const char* Switch;  // the switch that gives the default back
  } cases[] = {
      {"StandardOption", "SectionInformation=1", "--no-section-info"},
      {"StandardOption", "FullTrace=0", "--fulltrace"},
      {"StandardOption", "Decode=0", "--decode"},
      {"StandardOption", "ShortSummery=0", "--short-summary"},
      {"StandardOption", "LongSummery=0", "--long-summary"},
      {"FileOutput", "FileOutputRPT=1", "--no-rpt"},
      {"AdvancedOption", "DebugMode=1", "--no-debug"},
      {"AdvancedOption", "DebugFullTrace=1", "--no-debug-fulltrace"},
  };
  std::string all;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    const std::string file = std::string("[") + c.Section + "]\r\n" + c.Line + "\r\n";
    all += file;
    WriteFileBytes(ini, file);
    const tDriverRun held = RunDriver({"--raw", image}, home.Dir.Path());
    EXPECT_EQ(held.Status, 0) << held.Err;
    const bool reportFile = std::remove((home.Dir / "s.rpt").c_str()) == 0;
    // The file's option holds (debug mode shows in the report only with
    // the debug tabs of the window)...
    if (std::string(c.Line) != "DebugMode=1") {
      EXPECT_TRUE(held.Out != defaults.Out || reportFile);
    }
    // ...and the switch undoes it, as the last of its pair.
    const std::string undo = c.Switch;
    const std::string opposite =
        undo.starts_with("--no-") ? "--" + undo.substr(5) : "--no-" + undo.substr(2);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--raw", undo, image},
                                                 {"--raw", opposite, undo, image}}) {
      const tDriverRun undone = RunDriver(args, home.Dir.Path());
      EXPECT_EQ(undone.Status, 0) << undone.Err;
      EXPECT_EQ(undone.Out, defaults.Out) << args[1];
      EXPECT_FALSE(ReadFileBytes(home.Dir / "s.rpt")) << args[1];
    }
  }
  // Every option at once: --no-options, or an empty program folder, gives the defaults.
  WriteFileBytes(ini, all + "[StandardOption]\r\nClearOnLoad=0\r\n");
  EXPECT_NE(RunDriver({"--raw", image}, home.Dir.Path()).Out, defaults.Out);
  EXPECT_EQ(std::remove((home.Dir / "s.rpt").c_str()), 0);
  const tDriverRun none = RunDriver({"--raw", "--no-options", image}, home.Dir.Path());
  EXPECT_EQ(none.Out, defaults.Out);
  EXPECT_EQ(none.Err, "");
  EXPECT_FALSE(ReadFileBytes(home.Dir / "s.rpt"));
  {
    const tTempHome empty;
    EXPECT_EQ(RunDriver({"--raw", image}, home.Dir.Path()).Out, defaults.Out);
    EXPECT_FALSE(ReadFileBytes(home.Dir / "s.rpt"));
  }
  // A report printed is its file's own, also where the window keeps the
  // reports of earlier files in its memo.
  WriteFileBytes(ini, "[StandardOption]\r\nClearOnLoad=0\r\n");
  EXPECT_EQ(RunDriver({"--raw", image, second}, home.Dir.Path()).Out, defaultsOfTwo.Out);

  // The help names the options file it reads, and each switch's default.
  const tDriverRun help = RunDriver({"-h"}, home.Dir.Path());
  EXPECT_EQ(help.Status, 0);
  EXPECT_NE(help.Out.find("Options file: " + ini + "\n"), std::string::npos) << help.Out;
  EXPECT_NE(help.Out.find("  --decode"), std::string::npos);
  std::remove(ini.c_str());
  EXPECT_NE(RunDriver({"-h"}, home.Dir.Path()).Out.find("Options file: " + ini + " (not there"),
            std::string::npos);
}
