// What the window shows of the file it read: the Reva Zezo tab's date and
// comment boxes, a file named at start shown whole, a clipboard hand-off that
// leaves no row of the file before, the tag-grid titles when debug mode comes
// on during a run, and the result tabs hidden at start.
#include "app/e_options_dialog.h"
#include "core/e_options.h"
#include "fixtures/corpus.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/fake_clipboard.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "window_fixture.h"

namespace {
// A JPEG of camera aMake with an original date and a user comment (the
// 8-byte character-code header, the text and the NUL that ends it).
std::string DatedJpeg(const std::string& aMake, const std::string& aDate, const std::string& aComment,
                      const std::string& aCode = std::string("ASCII\0\0\0", 8)) {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, aMake);
  const int exif = b.AddIfd();
  b.AddPointer(0, 0x8769, exif);
  b.AddAscii(exif, 0x9003, aDate);
  b.AddUndefined(exif, 0x9286, aCode + aComment + '\0');
  return MakeExifJpeg(b.Build());
}

// Whether any row of the Reva Zezo grid holds aText in its name or value.
bool GridHolds(const TStringGrid& aGrid, const std::string& aText) {
  for (int32_t r = 1; r < aGrid.RowCount(); ++r)
    for (int32_t c = 1; c <= 2; ++c)
      if (aGrid.Cell(c, r).find(aText) != std::string::npos) return true;
  return false;
}

class WindowShownTest : public WindowTest {
 protected:
  tTempDir Dir;
  tFakeClipboard Clip;
};
}  // namespace

TEST_F(WindowShownTest, TheDateAndCommentOfTheFileFillTheirBoxes) {
  struct tCase {
    const char* Name;
    std::string File;
    std::string Date;
    std::string Comment;  // the memo's one line; none without EXIF data
    bool HasExif = true;
  } cases[] = {
      {"a date and a comment", DatedJpeg("Quarz", "2024:05:01 10:11:12", "Hello there"),
       "2024:05:01 10:11:12", "Hello there"},
      // The field's padding is no text of the comment.
      {"a comment padded with NUL bytes",
       DatedJpeg("Quarz", "2023:01:02 03:04:05", std::string("Note\0\0\0\0", 8)),
       "2023:01:02 03:04:05", "Note"},
      // UCS-2 text is shown as the text it is (here big-endian in a
      // little-endian file, as some writers store it).
      {"a UNICODE comment",
       DatedJpeg("Quarz", "2023:01:02 03:04:05", std::string("\0\xE4\0 \x20\xAC\0\0", 8),
                 std::string("UNICODE\0", 8)),
       "2023:01:02 03:04:05", "\xE4 \x80"},
      // The boxes are emptied for a file without EXIF data: no date of the
      // file before stays.
      {"no EXIF data", MakeTinyJpeg(16, 8), "", "", false},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Form.ProcessFile(Dir.Write("dated.jpg", c.File), true);
    EXPECT_EQ(Form.EditOriginalDate.Text, c.Date);
    if (c.HasExif) {
      EXPECT_EQ(Form.MemoComment.Lines.Lines(), std::vector<std::string>{c.Comment});
    } else {
      EXPECT_EQ(Form.MemoComment.Lines.Count(), 0);
    }
  }

  // A camera file with both: the date the report gives as the original one.
  QL_SKIP_WITHOUT_CORPUS("camera/t_NikonD70.jpg");
  Form.ProcessFile(qlcorpus::Path("camera/t_NikonD70.jpg"), true);
  EXPECT_EQ(Form.EditOriginalDate.Text, "2005:01:14 08:57:59");
  EXPECT_EQ(Form.MemoComment.Lines.Lines(),
            std::vector<std::string>{"curve: fotogenics point and shoot  "});  // as stored
}

TEST_F(WindowShownTest, AFileOnTheCommandLineIsShownWhole) {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Quarz");
  const int exif = b.AddIfd();
  b.AddPointer(0, 0x8769, exif);
  b.AddAscii(exif, 0x9003, "2024:05:01 10:11:12");
  const int ifd1 = b.AddIfd();
  b.SetNext(0, ifd1);
  b.AddShort(ifd1, 0x0103, 6);
  b.SetThumbnail(ifd1, MakeTinyJpeg(160, 120));
  const std::string path = Dir.Write("cmd.jpg", MakeExifJpeg(b.Build()));
  Form.FormCreate({path});
  EXPECT_EQ(Form.Caption, "Quarzlens - [cmd.jpg]");
  EXPECT_FALSE(Report().empty());
  EXPECT_EQ(Form.StringGridExifView.RowCount(), ExifViewList.Count() + 1);
  EXPECT_EQ(Form.StringGridExifView.Cell(0, 1), "0");  // the first row is a section
  EXPECT_TRUE(GridHolds(Form.StringGridExifView, "Quarz"));
  EXPECT_EQ(Form.EditOriginalDate.Text, "2024:05:01 10:11:12");
  EXPECT_FALSE(Form.ImageExifView1.Picture.Empty());
  EXPECT_FALSE(Form.Busy());
}

// The clipboard hand-off reads without the display flag (no debug tab comes
// up), but the grid is drawn for the file that was read.
TEST_F(WindowShownTest, AClipboardHandOffAfterAnotherFileLeavesNoRowOfTheFirst) {
  DebugMode = true;
  Form.FormCreate({});
  Form.ProcessFile(Dir.Write("first.jpg", DatedJpeg("Alphacam", "2001:01:01 01:01:01", "first")),
                   true);
  ASSERT_TRUE(GridHolds(Form.StringGridExifView, "Alphacam"));
  ASSERT_TRUE(Form.TabSheetApp01EXIF.Visible);

  Clip.Text = Dir.Write("second.jpg", DatedJpeg("Betacam", "2002:02:02 02:02:02", "second"));
  Form.AppOnActivate();
  EXPECT_EQ(Form.Caption, "Quarzlens - [second.jpg]");
  EXPECT_FALSE(GridHolds(Form.StringGridExifView, "Alphacam"));
  EXPECT_TRUE(GridHolds(Form.StringGridExifView, "Betacam"));
  EXPECT_EQ(Form.StringGridExifView.RowCount(), ExifViewList.Count() + 1);
  EXPECT_EQ(Form.EditOriginalDate.Text, "2002:02:02 02:02:02");
  EXPECT_EQ(Form.MemoComment.Lines.Lines(), std::vector<std::string>{"second"});
  EXPECT_FALSE(Form.TabSheetApp01EXIF.Visible);
  EXPECT_EQ(Clip.Text, Form.MemoReport.Lines.Text());

  // Any other read without the display flag (a walk's files before its
  // last) leaves the grid as it was.
  Form.ProcessFile(Dir.Write("third.jpg", DatedJpeg("Gammacam", "2003:03:03 03:03:03", "")), false);
  EXPECT_TRUE(GridHolds(Form.StringGridExifView, "Betacam"));
}

TEST_F(WindowShownTest, DebugModeSwitchedOnDuringARunKeepsTheTagGridTitles) {
  TFormOptions options;
  Form.FormCreate({});
  options.FormCreate();
  ASSERT_FALSE(DebugMode);
  options.CheckBoxDebugMode.Click();
  ASSERT_TRUE(DebugMode);
  Form.ProcessFile(Dir.Write("debug.jpg", MinimalExifJpeg(false)), true);

  ASSERT_TRUE(Form.TabSheetIFD0.Visible);
  for (const TStringGrid* g :
       {&Form.StringGridApp01ExifIFD0, &Form.StringGridApp01ExifSubIFD,
        &Form.StringGridApp01ExifMakerNote, &Form.StringGridApp01ExifInterop,
        &Form.StringGridApp01ExifIFD1, &Form.StringGridApp01ExifGPS,
        &Form.StringGridApp01ExifIptc, &Form.StringGridApp01XMP_table,
        &Form.StringGridApp13IPTCtable, &Form.StringGridApp14table,
        &Form.StringGridAPP15GraphTable}) {
    EXPECT_EQ(g->Cell(0, 0), "TagType");
    EXPECT_EQ(g->Cell(9, 0), "Nr");
    ASSERT_EQ(g->ColWidths.size(), 10u);
    EXPECT_EQ(g->ColWidths[3], 140);
  }
  bool make = false;
  for (int32_t r = 1; r < Form.StringGridApp01ExifIFD0.RowCount(); ++r)
    make |= Form.StringGridApp01ExifIFD0.Cell(1, r) == "Make";
  EXPECT_TRUE(make);
}

TEST_F(WindowShownTest, OutsideDebugModeNoResultTabShowsAtStart) {
  Form.FormCreate({});
  for (const TTabSheet* t : Form.PageControlMain.Pages) {
    // The Options tab is no result tab: its Stop Directory is always at hand.
    const bool shown = t == &Form.TabSheetReport || t == &Form.TabSheetZQexifView ||
                       t == &Form.TabSheetOptions;
    EXPECT_EQ(t->Visible, shown) << t->Caption;
  }
}
