/*
 * Builds small EXIF images in memory, reads them from a temporary folder and checks the long and
 * short summaries line by line and column by column. The fixture's tests call the summaries on the
 * image record directly; the last test goes through the main form and looks at the report. Options
 * are global, so they are reset before and after use.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/e_main.h"
#include "core/e_options.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_summary.h"

namespace {
struct tSummaryFacts {
  int Flash = -1;  // -1: no Flash entry
  bool Exposure = true;
  bool Shutter = false;
};

// Exif entries go into a second directory, which the 0x8769 pointer in directory 0 links. An entry
// switched off in the facts is left out altogether, not written as zero, so tests can check what a
// missing entry does.
std::string SummaryJpeg(const tSummaryFacts& aFacts) {
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  b.AddAscii(0, 0x010F, "Quarz");
  b.AddAscii(0, 0x0110, "Lens One");
  b.AddPointer(0, 0x8769, exif);
  if (aFacts.Exposure) b.AddRational(exif, 0x829A, 1, 250);
  b.AddAscii(exif, 0x9003, "2024:05:01 10:11:12");
  if (aFacts.Shutter) b.AddRational(exif, 0x9201, 8, 1);
  if (aFacts.Flash >= 0) b.AddShort(exif, 0x9209, static_cast<uint16_t>(aFacts.Flash));
  b.AddRational(exif, 0x920A, 74, 10);
  b.AddShort(exif, 0xA002, 640);
  b.AddShort(exif, 0xA003, 480);
  return MakeExifJpeg(b.Build());
}

// Splits at CR LF and keeps a last piece that has no line end. A leading CR LF gives an empty
// first entry, but a trailing one adds nothing: "\r\na\r\n" becomes "" and "a".
std::vector<std::string> Lines(const std::string& aText) {
  std::vector<std::string> out;
  size_t i = 0;
  for (size_t j; (j = aText.find("\r\n", i)) != std::string::npos; i = j + 2)
    out.push_back(aText.substr(i, j - i));
  if (i < aText.size()) out.push_back(aText.substr(i));
  return out;
}

bool HasLine(const std::vector<std::string>& aLines, const std::string& aLine) {
  return std::find(aLines.begin(), aLines.end(), aLine) != aLines.end();
}

class SummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOptionsToDefaults();
    Decode = false;  // the stored values as formatted, whatever the value routines make of them
    img = std::make_unique<tImgData>();
  }
  // Clears the error count after reading so that the summaries start with a plain empty line. The
  // record belongs to img, so tests take a new reference after each read.
  tImageInfo& Read(const std::string& aBytes, const std::string& aName = "shot.jpg") {
    EXPECT_TRUE(img->ReadImageFile(dir.Write(aName, aBytes)));
    img->State.ErrorCount = 0;
    return *img->ExifObj;
  }
  void TearDown() override { ResetOptionsToDefaults(); }
  // Members are destroyed in reverse order, so img goes before the folder that its file lies in.
  tTempDir dir;
  std::unique_ptr<tImgData> img;
};
}  // namespace

TEST(SummaryLine, LabelFilledToTwentyAndEmptyValueLeftOut) {
  // The label is filled to 20 characters before the colon; the 19 of "Focal Length (35mm)" leave
  // one blank.
  EXPECT_EQ(SummaryLine("ISO", "100"), "ISO                 : 100\r\n");
  EXPECT_EQ(SummaryLine("Focal Length (35mm)", "50 mm"), "Focal Length (35mm) : 50 mm\r\n");
  EXPECT_EQ(SummaryLine("ISO", ""), "");
}

TEST_F(SummaryTest, LongSummaryLines) {
  tImageInfo& x = Read(SummaryJpeg({.Flash = 16}));
  const std::string text = x.LongSummary();
  ASSERT_EQ(text.substr(0, 2), "\r\n");  // no error lines, no error count: an empty line first
  const std::vector<std::string> lines = Lines(text);
  EXPECT_TRUE(HasLine(lines, "File Name           : shot.jpg"));
  EXPECT_TRUE(HasLine(lines, "Photo Date          : 2024:05:01 10:11:12"));
  EXPECT_TRUE(HasLine(lines, "Make (Model)        : Quarz (Lens One)"));
  EXPECT_TRUE(HasLine(lines, "Dimensions          : 640 x 480"));
  ASSERT_FALSE(x.GetTextByName("ExposureTime").empty());
  EXPECT_TRUE(HasLine(lines, "Exposure Time       : " + x.GetTextByName("ExposureTime")));
  EXPECT_TRUE(HasLine(lines, "Flash               : No"));  // 16: bit 0 clear
  bool fileDate = false;
  // The date depends on when the file was written, so only its shape is checked: 22 characters of
  // label and colon plus 10 of date make 32, with the hyphens of yyyy-mm-dd at 26 and 29.
  for (const std::string& l : lines)
    fileDate |= l.size() == 32 && l.rfind("File Date           : ", 0) == 0 && l[26] == '-' && l[29] == '-';
  EXPECT_TRUE(fileDate);
  for (const std::string& l : lines) EXPECT_NE(l.rfind("F Number", 0), 0u) << "no FNumber entry";
}

TEST_F(SummaryTest, ExposureTimeFallsBackToShutterSpeed) {
  tImageInfo& x = Read(SummaryJpeg({.Exposure = false, .Shutter = true}));
  const std::string shutter = x.GetTextByName("ShutterSpeedValue");
  ASSERT_FALSE(shutter.empty());
  EXPECT_TRUE(HasLine(Lines(x.LongSummary()), "Exposure Time       : " + shutter));

  // With neither entry present the line is dropped, not shown empty.
  tImageInfo& y = Read(SummaryJpeg({.Exposure = false, .Shutter = false}));
  for (const std::string& l : Lines(y.LongSummary())) EXPECT_NE(l.rfind("Exposure Time", 0), 0u);
}

TEST_F(SummaryTest, ShortSummaryColumns) {
  std::string jpeg = SummaryJpeg({.Flash = 1});
  // Makes sure that the resize below only pads; a longer image would be cut.
  ASSERT_LT(jpeg.size(), 2047u);
  jpeg.resize(2047, '\0');  // 2,047 bytes are 1k
  tImageInfo& x = Read(jpeg, "s.jpg");
  // The name fills 50 characters (5 + 45), then come one blank and the size, right-aligned in
  // seven. The two eight-character columns stay blank for this image.
  const std::string expected = "\r\n" + std::string("s.jpg") + std::string(45, ' ') + " " +
                               "     1k  " + "2024:05:01  " + "640w 480h   " +
                               std::string(8, ' ') + " " + std::string(8, ' ') + " " + " Flash";
  EXPECT_EQ(x.ShortSummary(), expected);
  EXPECT_TRUE(HasLine(Lines(x.LongSummary()), "File Size           : 1k"));
  EXPECT_TRUE(HasLine(Lines(x.LongSummary()), "Flash               : Yes"));

  tImageInfo& y = Read(SummaryJpeg({.Flash = 16}));
  EXPECT_EQ(y.ShortSummary().find("Flash"), std::string::npos);
}

TEST_F(SummaryTest, ShortSummaryColumnsLineUpByCharactersShown) {
  // The size column starts at character 52 as shown, whatever the name holds.
  const struct {
    const char* Name;
    std::string File;
    std::string Shown;  // the name as the report shows it
  } cases[] = {
      {"ASCII", "plain.jpg", "plain.jpg"},
      {"UTF-8 letters", "caf\xC3\xA9 \xE6\x97\xA5.jpg", "caf\xC3\xA9 \xE6\x97\xA5.jpg"},
      {"a Windows-1252 byte", "caf\xE9.jpg", "caf\xE9.jpg"},
      {"an escape", "a\x1b[1m.jpg", "a\x1b[1m.jpg"},
      {"a carriage return", "a\rb.jpg", "a\\rb.jpg"},
  };
  // Counted in characters, not bytes: the UTF-8 name has 13 bytes but 10 characters. The escape
  // byte counts as four, so 8 + 4 = 12, and the carriage return as the two of "\r".
  const size_t shownLengths[] = {9, 10, 8, 12, 8};
  std::string columnsAfterName;  // of the first case
  size_t i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    tImageInfo& x = Read(SummaryJpeg({}), c.File);
    // Skips the CR LF of the empty line that opens the summary.
    const std::string line = x.ShortSummary().substr(2);
    ASSERT_EQ(line.rfind(c.Shown, 0), 0u) << line;
    // Shown.size() below counts bytes to find where the name ends, while the fill counts
    // characters: the UTF-8 name is followed by 40 blanks from byte 13.
    const size_t blanks = 50 - shownLengths[i++];
    EXPECT_EQ(line.substr(c.Shown.size(), blanks), std::string(blanks, ' '));
    const std::string rest = line.substr(c.Shown.size() + blanks);
    // The images are built from the same facts, so all that follows the name must match the first
    // case exactly.
    if (columnsAfterName.empty()) columnsAfterName = rest;
    EXPECT_EQ(rest, columnsAfterName);
    // One blank, then the size column right-aligned in seven characters.
    EXPECT_EQ(rest[7], 'k') << rest;
  }
}

TEST_F(SummaryTest, HeadCarriesErrorsAndNoRecordGivesNothing) {
  tImageInfo& x = Read(SummaryJpeg({}));
  // Set after Read, which zeroes the count. The text has no final line end; the summary adds one
  // before the count.
  img->sErrorText = "first\r\nsecond";
  img->State.ErrorCount = 2;
  const std::string head = "first\r\nsecond\r\nError Count: 2 errors\r\n\r\n";
  EXPECT_EQ(x.LongSummary().substr(0, head.size()), head);
  EXPECT_EQ(x.ShortSummary().substr(0, head.size()), head);
  img->State.ErrorCount = 0;

  // This record has read no image. Its summaries stay empty even though img still holds the error
  // text.
  tImageInfo detached(img.get());
  EXPECT_EQ(detached.LongSummary(), "");
  EXPECT_EQ(detached.ShortSummary(), "");
}

TEST(ProcessFileSummaries, BlocksFollowTheOptions) {
  ResetOptionsToDefaults();
  tTempDir dir;
  {
    // The inner block ends the form's life before ImgData is deleted and the global pointers are
    // cleared.
    TFormMain form;
    auto lines = [&] { return form.MemoReport.Lines.Lines(); };
    auto indexOf = [&](const std::string& aLine) {
      const auto l = lines();
      const auto it = std::find(l.begin(), l.end(), aLine);
      return it == l.end() ? -1 : static_cast<int>(it - l.begin());
    };
    const std::string file = dir.Write("r.jpg", MinimalExifJpeg(false));
    form.ProcessFile(file, false);
    const int s = indexOf("-- EXIF Summary -(short) ---------------");
    const int l = indexOf("-- EXIF Summary -(long) ----------------");
    // Also keeps the s - 1 below from falling before the first line.
    ASSERT_GT(s, 0);
    ASSERT_GT(l, s);
    EXPECT_EQ(lines()[static_cast<size_t>(s - 1)], " ");
    EXPECT_EQ(lines()[static_cast<size_t>(l - 1)], " ");
    // The summary itself opens with an empty line, so its first entry stands two lines below the
    // title.
    EXPECT_EQ(lines()[static_cast<size_t>(l + 2)], "File Name           : r.jpg");
    EXPECT_LT(l, indexOf("-- Show specific items found in image --"));

    ShortSummery = false;
    form.ProcessFile(file, false);
    // The same form is used again, so -1 also shows that the earlier report is gone.
    EXPECT_EQ(indexOf("-- EXIF Summary -(short) ---------------"), -1);
    EXPECT_GT(indexOf("-- EXIF Summary -(long) ----------------"), 0);

    std::string plain = MakeTinyJpeg(8, 8);
    // Puts a comment segment right behind the two-byte start marker: a JPEG with metadata but no
    // EXIF gets no summary.
    plain.insert(2, Segment(0xFE, "note"));
    form.ProcessFile(dir.Write("p.jpg", plain), false);
    EXPECT_EQ(indexOf("-- EXIF Summary -(long) ----------------"), -1);
  }
  delete ImgData;
  ImgData = nullptr;
  FormMain = nullptr;
  ResetOptionsToDefaults();
}
