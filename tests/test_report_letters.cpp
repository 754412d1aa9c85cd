// The letters of a text value (an EXIF text, an IPTC caption declared UTF-8)
// stay in the report, which is Windows-1252 bytes, and come out as UTF-8 on
// the driver's standard output; a byte dump held as text keeps showing its
// unreadable bytes as dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/driver_run.h"
#include "fixtures/temp_home.h"
#include "fixtures/tiff_builder.h"
#include "window_fixture.h"

using namespace std::string_literals;

namespace {

// aText's length in aBytes big-endian bytes, then aText.
std::string Sized(const std::string& aText, int aBytes) {
  std::string s;
  for (int i = aBytes - 1; i >= 0; --i) s += static_cast<char>(aText.size() >> (8 * i));
  return s + aText;
}

const std::string kCaptionUtf8 = "Zo\xC3\xAB \xC3\xA9 \xC3\x9F \xC5\x92uvre";

// An APP13 segment whose IPTC block declares UTF-8 and holds aCaption.
std::string IptcUtf8Caption(const std::string& aCaption) {
  const std::string datasets =
      "\x1C\x01\x5A"s + Sized("\x1B%G", 2) + "\x1C\x02\x78"s + Sized(aCaption, 2);
  std::string resource = "8BIM\x04\x04\0\0"s + Sized(datasets, 4);
  if (datasets.size() % 2 == 1) resource += '\0';
  return Segment(0xED, "Photoshop 3.0\0"s + resource);
}

// The lines of aKey in aText, whose lines end in aEnd.
std::vector<std::string> LinesOf(const std::string& aText, const std::string& aKey,
                                 const std::string& aEnd) {
  std::string head = aKey;
  head.resize(29, ' ');
  head += ": ";
  std::vector<std::string> lines;
  for (size_t at = 0; at < aText.size();) {
    size_t end = aText.find(aEnd, at);
    if (end == std::string::npos) end = aText.size();
    if (aText.compare(at, head.size(), head) == 0)
      lines.push_back(aText.substr(at + head.size(), end - at - head.size()));
    at = end + aEnd.size();
  }
  return lines;
}

// True when one of aKey's lines in aText shows aValue.
::testing::AssertionResult HasValue(const std::string& aText, const std::string& aKey,
                                    const std::string& aEnd, const std::string& aValue) {
  const std::vector<std::string> lines = LinesOf(aText, aKey, aEnd);
  for (const std::string& line : lines)
    if (line == aValue) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "no \"" << aValue << "\" among:";
  for (const std::string& line : lines) failure << " \"" << line << "\"";
  return failure;
}

// A JPEG with EXIF texts in Windows-1252, a byte dump held as text and an
// IPTC caption declared UTF-8.
std::string LettersJpeg() {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Canon");
  b.AddAscii(0, 0x013B, "Jos\xE9 M\xFCller \xDF");
  // Every byte the narrow set turns into a dot, the code page's holes and DEL,
  // which no text shows, and the closing brace.
  b.AddAscii(0, 0x010E, "\x8Cuvre \x80 5 \x96 {x} \xA5\xBE\xC9\xFF \x81\x8D\x8F\x90\x9D\x7F");
  // A text field holding a control byte is a byte dump: 0xC9 and above stay dots.
  b.AddAscii(0, 0x0131, "a\x01\xC8\xC9\xE9\xFF dump");
  return MakeExifJpeg(b.Build(), IptcUtf8Caption(kCaptionUtf8));
}

struct tLettersCase {
  std::string Key;
  std::string Report;  // the value as the report's Windows-1252 bytes
  std::string Shown;   // the value as standard output's UTF-8
};

const std::vector<tLettersCase>& LettersCases() {
  static const std::vector<tLettersCase> cases = {
      {"Artist", "Jos\xE9 M\xFCller \xDF", "Jos\xC3\xA9 M\xC3\xBCller \xC3\x9F"},
      {"Image Description", "\x8Cuvre \x80 5 \x96 {x} \xA5\xBE\xC9\xFF ......",
       "\xC5\x92uvre \xE2\x82\xAC 5 \xE2\x80\x93 {x} \xC2\xA5\xC2\xBE\xC3\x89\xC3\xBF ......"},
      {"Software", "a.\xC8... dump", "a.\xC3\x88... dump"},
      {"Caption", "Zo\xEB \xE9 \xDF \x8Cuvre", kCaptionUtf8},
  };
  return cases;
}

}  // namespace

TEST(ReportLetters, TextsKeepTheirLettersAndByteDumpsTheirDots) {
  const tTempHome home;
  const std::string image = home.Dir.Write("letters.jpg", LettersJpeg());
  const tDriverRun raw = RunDriver({"--raw", "--rpt", image}, home.Dir.Path());
  const tDriverRun shown = RunDriver({image}, home.Dir.Path());
  ASSERT_EQ(raw.Status, 0) << raw.Err;
  ASSERT_EQ(shown.Status, 0) << shown.Err;
  const std::string rpt = tTempDir::ReadFile(home.Dir / "letters.rpt");

  for (const tLettersCase& c : LettersCases()) {
    SCOPED_TRACE(c.Key);
    EXPECT_TRUE(HasValue(raw.Out, c.Key, "\r\n", c.Report));
    EXPECT_TRUE(HasValue(rpt, c.Key, "\r\n", c.Report));
    EXPECT_TRUE(HasValue(shown.Out, c.Key, "\n", c.Shown));
  }
}

class ReportLettersWindow : public WindowTest {};

// The Reva Zezo grid's value cell shows the report's bytes.
TEST_F(ReportLettersWindow, TheGridsTextsKeepTheirLetters) {
  tTempDir dir;
  Form.ProcessFile(dir.Write("letters.jpg", LettersJpeg()), true);
  for (const tLettersCase& c : LettersCases()) {
    SCOPED_TRACE(c.Key);
    std::vector<std::string> values;
    for (int32_t i = 0; i < ExifViewList.Count(); ++i) {
      const std::vector<std::string> cells = ExifViewList.CellsOf(i);
      if (cells.size() > 2 && cells[1] == c.Key) values.push_back(cells[2]);
    }
    EXPECT_NE(std::find(values.begin(), values.end(), c.Report), values.end())
        << ::testing::PrintToString(values);
  }
}
