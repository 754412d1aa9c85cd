// The command-line driver run as a user runs it: exit status, the lines on
// standard error and the report on standard output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/driver_run.h"
#include "fixtures/temp_home.h"
#include "fixtures/tiff_builder.h"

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

bool HasLine(const std::string& aText, const std::string& aLine) {
  size_t from = 0;
  for (;;) {
    const size_t end = aText.find('\n', from);
    std::string line = aText.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == aLine) return true;
    if (end == std::string::npos) return false;
    from = end + 1;
  }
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
