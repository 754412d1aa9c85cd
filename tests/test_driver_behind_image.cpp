// What the segment walk finds in or behind an image's data (the segments of
// a second image stored after its end marker, bytes of the compressed data
// that read as markers) is listed in the section list and nowhere else: the
// driver's report, dumps and thumbnails are those of the image alone.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/e_strings.h"
#include "devtools/e_html_db_items.h"
#include "fixtures/driver_run.h"
#include "fixtures/temp_home.h"
#include "fixtures/tiff_builder.h"

using namespace std::string_literals;

namespace {
std::string BE16(size_t v) { return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)}; }
std::string BE32(size_t v) { return BE16(v >> 16) + BE16(v & 0xFFFF); }

// A Photoshop resource of id aId holding aData.
std::string Resource(uint16_t aId, const std::string& aData) {
  const std::string r = "8BIM"s + BE16(aId) + "\0\0"s + BE32(aData.size()) + aData;
  return aData.size() % 2 == 1 ? r + '\0' : r;
}

// An EXIF JPEG (make "Quarz") with no APP0, COM or APP13 segment of its own.
std::string OwnImage() {
  std::string jpeg = MakeTinyJpeg(32, 24);
  if (jpeg.compare(2, 2, "\xFF\xE0") == 0)  // its JFIF APP0
    jpeg.erase(2, 2 + static_cast<uint8_t>(jpeg[4]) * 256u + static_cast<uint8_t>(jpeg[5]));
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Quarz");
  return jpeg.insert(2, Segment(0xE1, "Exif\0\0"s + b.Build()));
}

// Segments of every kind that has a block, a tab, a dump or a thumbnail of
// its own, each holding a text that names it as not the image's.
std::string ForeignSegments() {
  const std::string caption = "Caption behind";
  const std::string iptc = "\x1C\x02\x78"s + BE16(caption.size()) + caption;
  const std::string thumb = MakeTinyJpeg(40, 20);
  return Segment(0xE0, "JFIF\0\x01\x02\0\0\x01\0\x01\0\0"s) +
         Segment(0xFE, "Comment behind") +
         Segment(0xED, "Photoshop 3.0\0"s + Resource(0x0404, iptc) +
                           Resource(0x040C, std::string(28, '\x01') + thumb)) +
         Segment(0xEE, "Adobe\0\x64\0\0\0\0\x01"s) + Segment(0xEC, "Type=Behind\n") +
         Segment(0xEF, "APP15 behind") + Segment(0xEA, "UNICODE\0b\0e\0h\0i\0n\0d\0"s);
}

struct tRunOutputs {
  tDriverRun Run;
  std::map<std::string, std::string> Beside;  // the outputs beside the image, by name
  std::vector<std::string> Thumbs;            // the thumbnails saved
};

tRunOutputs RunOn(const std::string& aJpeg) {
  const tTempHome home;
  std::filesystem::create_directory(home.Dir / "a");
  home.Dir.Write("a/x.jpg", aJpeg);
  tRunOutputs out;
  out.Run = RunDriver({"--no-options", "--rpt", "--debug", "--dumps", "--section-info", "--thumbs", "t", "a/x.jpg"},
                      home.Dir.Path());
  for (const auto& e : std::filesystem::directory_iterator(home.Dir / "a"))
    if (e.path().filename() != "x.jpg")
      out.Beside[e.path().filename().string()] = ReadFileBytes(e.path().string()).value_or("");
  if (std::filesystem::exists(home.Dir / "t"))
    for (const auto& e : std::filesystem::directory_iterator(home.Dir / "t"))
      out.Thumbs.push_back(e.path().filename().string());
  std::sort(out.Thumbs.begin(), out.Thumbs.end());
  return out;
}

// The report's lines less its section list, which lists the file as it is.
std::vector<std::string> LinesOutsideSectionList(const std::string& aReport) {
  std::vector<std::string> lines;
  bool inList = false;
  for (const std::string& line : SplitTextLines(aReport)) {
    if (line.starts_with("-- Section information")) inList = true;
    else if (inList && line == " ") inList = false;
    if (!inList) lines.push_back(line);
  }
  return lines;
}

// What the section list says of a record in or behind the image data.
const std::string kListedOnly = " - in or behind the image data, listed only";

int CountLinesEnding(const std::string& aText, const std::string& aEnd) {
  int n = 0;
  for (const std::string& line : SplitTextLines(aText)) n += line.starts_with("Section[") && line.ends_with(aEnd);
  return n;
}
}  // namespace

// The image alone and the image with the foreign segments give the same
// report (but for the section list and the file's size), the same dumps,
// byte for byte, and the same thumbnails; the section list shows every
// record and says which lie in or behind the image data.
TEST(DriverBehindImageData, NothingFoundInOrBehindTheImageDataIsTheImages) {
  const std::string own = OwnImage();
  ASSERT_EQ(own.find("\xFF\xE0"s), std::string::npos);  // no APP0 of its own
  const std::string cut = own.substr(0, own.size() - 2);  // its end marker gone
  // (The walk skips a third of what follows the scan's start.) The image
  // alone is as long, its foreign bytes zeros, which read as nothing.
  const std::string foreign = ForeignSegments();
  const struct {
    const char* Name;
    std::string Alone;
    std::string File;
  } cases[] = {
      {"a second image behind the end marker", own + std::string(3004 + foreign.size(), '\0'),
       own + std::string(3000, '\0') + "\xFF\xD8" + foreign + "\xFF\xD9"},
      {"marker-like bytes in the compressed data of a cut file", cut + std::string(3000 + foreign.size(), '\0'),
       cut + std::string(3000, '\0') + foreign},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const tRunOutputs alone = RunOn(c.Alone);
    const tRunOutputs with = RunOn(c.File);
    EXPECT_EQ(with.Run.Status, 0) << with.Run.Err;
    EXPECT_EQ(with.Run.Err, alone.Run.Err);
    const std::string& report = with.Run.Out;
    std::vector<std::string> got = LinesOutsideSectionList(report);
    for (const std::string& line : got)
      for (const char* text : {"behind", "Behind", "Comment =", "Adobe", "JFIF"})
        EXPECT_EQ(line.find(text), std::string::npos) << line;

    // The report but for the section list.
    EXPECT_EQ(got, LinesOutsideSectionList(alone.Run.Out));

    // Every dump but the report and the section hex file, which show the
    // file as it is, and every thumbnail.
    std::map<std::string, std::string> dumps = with.Beside, dumpsAlone = alone.Beside;
    for (auto* m : {&dumps, &dumpsAlone}) {
      ASSERT_TRUE(m->erase("x.rpt") && m->erase("x.rHex"));
      ASSERT_TRUE(m->count("x.rApp01") && m->count("x.rpas"));
    }
    EXPECT_EQ(dumps, dumpsAlone);
    EXPECT_EQ(with.Thumbs, alone.Thumbs);

    // The section list shows the foreign records and says where they lie.
    for (const char* kind : {"APP0  ", "COM   ", "APP13 ", "APP14 ", "APP12 ", "APP15 ", "APP10 "})
      EXPECT_TRUE(report.find(std::string(" - ") + kind + " - ") != std::string::npos) << kind;
    EXPECT_EQ(CountLinesEnding(report, kListedOnly), 7) << report;
    EXPECT_EQ(CountLinesEnding(alone.Run.Out, kListedOnly), 0) << alone.Run.Out;
  }
}
