// The window's start and stop, its commands (Last File, New File, Write Small,
// Comment, About, the developer tools), the status line, and the image window
// and about box.
#include <sys/stat.h>

#include <filesystem>

#include "core/e_jpeg.h"
#include "core/e_options.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/jpeg_fixtures.h"
#include "fixtures/tiff_builder.h"
#include "fixtures/tiff_patch.h"
#include "app/e_program.h"
#include "reader/e_imageinfo.h"
#include "window_fixture.h"

namespace {
std::string BE16(uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
std::string BE32(uint32_t v) { return BE16(v >> 16) + BE16(v & 0xFFFF); }

// An APP13 segment with one IPTC thumbnail resource holding aJpeg.
std::string IptcThumbnailSegment(const std::string& aJpeg) {
  const std::string data = std::string(28, '\x01') + aJpeg;
  std::string res = "8BIM" + BE16(0x040C) + std::string(2, '\0') + BE32(static_cast<uint32_t>(data.size())) + data;
  if (data.size() % 2 == 1) res += '\0';
  return Segment(0xED, std::string("Photoshop 3.0\0", 14) + res);
}

// An EXIF file whose UserComment value has room for aRoom text bytes.
std::string CommentJpeg(int aRoom) {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Quarz");
  const int exif = b.AddIfd();
  b.AddPointer(0, 0x8769, exif);
  b.AddUndefined(exif, 0x9286, std::string("ASCII\0\0\0", 8) + std::string(static_cast<size_t>(aRoom) + 1, '\0'));
  return MakeExifJpeg(b.Build());
}

// CommentJpeg(10) with its UserComment entry's count or value offset changed:
// aCount, or aOffsetAtExif for the Exif directory's own position.
std::string BrokenCommentJpeg(uint32_t aCount, bool aOffsetAtExif) {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Quarz");
  const int exif = b.AddIfd();
  b.AddPointer(0, 0x8769, exif);
  b.AddUndefined(exif, 0x9286, std::string("ASCII\0\0\0", 8) + std::string(11, '\0'));
  tTiffPatch t(b.Build(), false);
  const int64_t dir = t.SubDir(t.Ifd0(), 0x8769);
  const int64_t entry = t.Entry(dir, 0x9286);
  t.Put32(entry + 4, aCount);
  if (aOffsetAtExif) t.Put32(entry + 8, static_cast<uint32_t>(dir));
  return MakeExifJpeg(t.Tiff);
}

// A UserComment tag in the GPS directory only, which holds no such tag.
std::string GpsCommentJpeg() {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Quarz");
  const int gps = b.AddIfd();
  b.AddPointer(0, 0x8825, gps);
  b.AddUndefined(gps, 0x9286, std::string("ASCII\0\0\0", 8) + std::string(11, 'x'));
  return MakeExifJpeg(b.Build());
}
}  // namespace

TEST_F(WindowTest, StartTracesAndShowsTheReportAndStopTracesAgain) {
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer ? "developer mode" : "plain");
    if (developer) mkdir((Home.Dir / "_Quarzlens").c_str(), 0755);
    WriteFileBytes(Home.Dir / "_Quarzlens.rpt", "last run\r\n");
    Form.PageControlMain.SetActivePage(Form.TabSheetOptions);
    Form.FormCreate({});
    EXPECT_EQ(DeveloperMode, developer);
    EXPECT_EQ(Form.ButtonCreateHtmlPage.Visible, developer);
    EXPECT_EQ(Form.PageControlMain.ActivePage, &Form.TabSheetReport);
    EXPECT_TRUE(Form.MemoReport.Lines.Lines().empty());
    ASSERT_NE(ImgData, nullptr);
    // The last run's trace is kept; this run's starts with the start line.
    EXPECT_EQ(ReadFileBytes(Home.Dir / "_Quarzlens.rpt2"), "last run\r\n");
    const std::string trace = Trace();
    EXPECT_EQ(trace.rfind("===== Program started: ", 0), 0u);
    EXPECT_NE(trace.find(" Quarzlens version 2012.06.04.94\r\n"), std::string::npos);
    size_t lines = 0;
    for (char c : trace) lines += c == '\n';
    EXPECT_EQ(lines, developer ? 84u : 1u);
    if (developer) {
      EXPECT_NE(trace.find("\r\n===== ZqMain          1.07 2015-05-05  1728\r\n"),
                std::string::npos);
    }

    Form.MemoReport.Lines.Add("something");
    Form.Close();
    EXPECT_NE(Trace().find("===== Program stopped: "), std::string::npos);
    EXPECT_TRUE(Form.MemoReport.Lines.Lines().empty());
    EXPECT_TRUE(Form.Closed);
    Form.FormDestroy();
    EXPECT_EQ(ImgData, nullptr);
  }
}

TEST_F(WindowTest, StatusLineSetsTheTitleAndLetsMessagesRun) {
  Form.ShowStatus(1, "Directory running");
  Form.ShowStatus(0, "50.0% of (1/2) files.");
  EXPECT_EQ(Application().Title, "Quarzlens: Directory running");
  EXPECT_EQ(Form.StatusBar.Panels[1].Text, "Directory running");
  EXPECT_EQ(Form.StatusBar.Panels[0].Text, "50.0% of (1/2) files.");
  EXPECT_EQ(Gui.Pumps, 2);
  // A front end that fails while messages run does not stop the work.
  Gui.OnPump = [](int) { throw std::runtime_error("no window"); };
  EXPECT_NO_THROW(Form.ShowStatus(0, "x"));
}

TEST_F(WindowTest, LastAndNewFileFrameTheCommandInDebugMode) {
  DebugMode = true;
  ClearOnLoad = true;
  tTempDir dir;
  LastFile = dir.Write("last.jpg", MinimalExifJpeg(false));
  Form.MemoReport.Lines.Add("old report");
  Form.PBar.Position = 7;
  Form.MenuItemLastFile.Click();
  EXPECT_EQ(Form.Caption, "Quarzlens - [last.jpg]");
  EXPECT_NE(Form.MemoReport.Lines[0], "old report");
  EXPECT_EQ(Form.PBar.Position, 0);
  EXPECT_TRUE(Form.btnWrite.Enabled);
  EXPECT_TRUE(Form.btnCmt.Enabled);
  EXPECT_GT(Form.StringGridExifView.RowCount(), 2);  // shown with the display flag

  // New File starts in the last folder; a cancelled dialog reads nothing.
  LastDirName = dir.Path() + "/";
  Form.Caption.clear();
  Form.MenuItemNewFile.Click();
  EXPECT_EQ(Gui.OpenStart, dir.Path() + "/");
  EXPECT_EQ(Form.Caption, "");
}

TEST_F(WindowTest, WriteSmallProposesANameAndNeverWritesOverTheImage) {
  tTempDir dir;
  const std::string image = dir.Write("pic.jpg", MakeDecodableExifJpeg(MinimalExifTiff(false), 32, 16));
  Form.ProcessFile(image, true);
  const std::string refused = "A copy is never written over its image file: " + image;
  const std::string noFolder = dir / "gone/small.jpg";
  // One after the other, each on the status the one before left: a copy not
  // written says so in the status bar, before its box, whatever was written
  // before it; a cancelled dialog leaves the status as it was.
  struct tCase {
    const char* Name;
    std::string Answer;
    std::string Status;  // empty: as it was
    std::string Box;     // empty: none
  } const cases[] = {
      {"cancelled", "", "", ""},
      {"the name proposed", dir / "pic_smaller.jpg", "Half-size copy written to " + (dir / "pic_smaller.jpg"), ""},
      {"the image itself after a copy", image, "Half-size copy not written: " + refused, refused},
      {"a new file", dir / "small.jpg", "Half-size copy written to " + (dir / "small.jpg"), ""},
      {"a folder that is not there after a copy", noFolder,
       "Half-size copy not written: " + noFolder + ": No such file or directory",
       "Not written: " + noFolder + ": No such file or directory"},
      {"cancelled after a copy not written", "", "", ""},
  };
  const std::string before = ReadFileBytes(image).value_or("");
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Gui.Errors.clear();
    Gui.BoxCaption.clear();
    Gui.SaveAnswer = c.Answer;
    const std::string statusBefore = Form.StatusBar.Panels[1].Text;
    Application().Dispatch([&] { Form.btnWrite.Enabled = true; Form.btnWrite.Click(); });
    EXPECT_EQ(Gui.SaveProposal, dir / "pic_smaller.jpg");
    EXPECT_EQ(ReadFileBytes(image), before);
    EXPECT_EQ(Form.StatusBar.Panels[1].Text, c.Status.empty() ? statusBefore : c.Status);
    if (c.Box.empty()) {
      EXPECT_TRUE(Gui.Errors.empty());
    } else {
      // One box, titled as the program's other error boxes, not by the status.
      EXPECT_EQ(Gui.Errors, std::vector<std::string>{c.Box});
      EXPECT_EQ(Gui.BoxCaption, "Quarzlens");
    }
    if (c.Status.starts_with("Half-size copy written")) {
      tBitmap copy;
      std::string error;
      ASSERT_TRUE(JpegDecode(ReadFileBytes(c.Answer).value_or(""), copy, error)) << error;
      EXPECT_EQ(copy.Width, 16);
    }
    EXPECT_FALSE(Form.Busy());
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
  // A file without EXIF data is copied without the date shift.
  const std::string plain = dir.Write("plain.jpg", MakeTinyJpeg(8, 8));
  Form.ProcessFile(plain, true);
  Gui.SaveAnswer = dir / "plain_small.jpg";
  Gui.Errors.clear();
  Application().Dispatch([&] { Form.btnWrite.Click(); });
  EXPECT_TRUE(Gui.Errors.empty());
  EXPECT_TRUE(ReadFileBytes(dir / "plain_small.jpg").has_value());
  // A copy written without the file's colour profile (its chunk 2 of 2 is
  // missing) says so after the news of the copy.
  std::string profiled = MakeDecodableExifJpeg(MinimalExifTiff(false), 32, 16);
  profiled.insert(4 + static_cast<uint8_t>(profiled[4]) * 256 + static_cast<uint8_t>(profiled[5]),
                  IccChunkSegment(1, 2));
  Form.ProcessFile(dir.Write("profiled.jpg", profiled), true);
  Gui.SaveAnswer = dir / "profiled_small.jpg";
  Gui.Errors.clear();
  Application().Dispatch([&] { Form.btnWrite.Enabled = true; Form.btnWrite.Click(); });
  EXPECT_TRUE(Gui.Errors.empty());
  EXPECT_EQ(Form.StatusBar.Panels[1].Text,
            "Half-size copy written to " + (dir / "profiled_small.jpg") +
                "; the colour profile was left out of the copy: of its 2 chunks only 1 is before the "
                "image data");
  // With an extended XMP left out as well, each reason follows in turn.
  profiled.insert(4 + static_cast<uint8_t>(profiled[4]) * 256 + static_cast<uint8_t>(profiled[5]),
                  XmpExtensionChunk(std::string(32, 'A'), 20, 0, "0123456789"));
  Form.ProcessFile(dir.Write("extended.jpg", profiled), true);
  Gui.SaveAnswer = dir / "extended_small.jpg";
  Application().Dispatch([&] { Form.btnWrite.Enabled = true; Form.btnWrite.Click(); });
  EXPECT_TRUE(Gui.Errors.empty());
  EXPECT_EQ(Form.StatusBar.Panels[1].Text,
            "Half-size copy written to " + (dir / "extended_small.jpg") +
                "; the colour profile was left out of the copy: of its 2 chunks only 1 is before the "
                "image data; the extended XMP was left out of the copy: of the 20 bytes of GUID " +
                std::string(32, 'A') + " only 10 are in its 1 chunk before the image data");
  // A date the copy leaves as it is, its value not its entry's own, is said
  // after the news of the copy too.
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  b.AddPointer(0, 0x8769, exif);
  b.AddAscii(exif, 0x9003, "2010:03:01 12:00:00");
  b.AddUndefined(exif, 0x927C, std::string(20, 'M'));
  tTiffPatch t(b.Build(), false);
  const int64_t exifDir = t.SubDir(t.Ifd0(), 0x8769);
  t.Put32(t.Entry(exifDir, 0x927C) + 8, t.U32(t.Entry(exifDir, 0x9003) + 8));
  Form.ProcessFile(dir.Write("dated.jpg", MakeDecodableExifJpeg(t.Tiff, 32, 16)), true);
  Gui.SaveAnswer = dir / "dated_small.jpg";
  Application().Dispatch([&] { Form.btnWrite.Enabled = true; Form.btnWrite.Click(); });
  EXPECT_TRUE(Gui.Errors.empty());
  EXPECT_EQ(Form.StatusBar.Panels[1].Text,
            "Half-size copy written to " + (dir / "dated_small.jpg") +
                "; the date DateTimeOriginal was left as it is: its value lies over the value of another entry "
                "(MakerNote)");
}

TEST_F(WindowTest, CommentStoresWhatFitsAndReportsWhatWasStored) {
  tTempDir dir;
  const std::string noField = "No EXIF comment field detected";
  const std::string noRoom = "Comment not set: the UserComment value has no room for text";
  struct tCase {
    const char* Name;
    std::string File;
    std::string Answer;
    std::string ReportLine;  // empty: no line
    std::string Message = "";  // the box shown; empty: none
    std::string Stored = "";  // the value's code and text bytes; empty: ASCII and the text
  } cases[] = {
      {"no EXIF data", MakeTinyJpeg(8, 8), "hi", "", noField},
      {"no room for one byte", CommentJpeg(0), "hi", "", noRoom},
      {"fits", CommentJpeg(10), "hello", "Comment set to: hello"},
      {"cut to the room", CommentJpeg(3), "hello", "Comment set to: hel"},
      {"the same text", CommentJpeg(4), "", ""},
      // The window's text is the program's (Windows-1252) text; beyond ASCII
      // it is stored as UCS-2 in the file's byte order (here little-endian).
      {"beyond ASCII", CommentJpeg(10), "\xE4 \x80", "Comment set to: \xE4 \x80", "",
       std::string("UNICODE\0\xE4\0 \0\xAC\x20", 14)},
      {"beyond ASCII, room for no character", CommentJpeg(1), "\xE4", "", noRoom},
      // With two UserComment entries the one that stands takes the text (the
      // one the prompt counts), or none when it has no room.
      {"IFD0's and the Exif IFD's", MakeExifJpeg(TwoUserCommentsTiff(tTwoComments::Ifd0AndExif)),
       "Hello world", "", noRoom},
      {"two in the Exif IFD", MakeExifJpeg(TwoUserCommentsTiff(tTwoComments::BothInExif)),
       "NEWTEXT", "Comment set to: NEWTEXT"},
      {"the first outside the data", MakeExifJpeg(TwoUserCommentsTiff(tTwoComments::FirstOutside)),
       "NEWTEXT", "Comment set to: NEWTEXT"},
      // A value that is not its entry's own takes nothing, and the box says why.
      {"a count past the data", BrokenCommentJpeg(0x7FFFFFFF, false), "NEWTEXT", "",
       "Comment not set: the UserComment value does not lie wholly inside the EXIF data"},
      {"a value over its own directory", BrokenCommentJpeg(19, true), "NEWTEXT", "",
       "Comment not set: the UserComment value lies over a directory's entries or its link to the next"},
      {"only in the GPS directory", GpsCommentJpeg(), "NEWTEXT", "", noField},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Form.ProcessFile(dir.Write("c.jpg", c.File), false);
    Gui.Messages.clear();
    Gui.InputPrompt.clear();
    Form.MemoReport.Lines.Clear();
    const tImageInfo* exif = ImgData->ExifObj.get();
    const std::string before = exif ? exif->sUserComment : "";
    const std::string answer = c.Answer.empty() ? before : c.Answer;
    Gui.InputAnswer = &answer;
    Form.btnCmt.Enabled = true;
    Form.btnCmt.Click();
    Gui.InputAnswer = nullptr;
    EXPECT_EQ(Gui.Messages, c.Message.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{c.Message});
    if (exif == nullptr) continue;
    // Every UserComment entry other than the one that stands keeps its bytes,
    // and so does that one when nothing was set.
    const int32_t standing = exif->UserCommentPos;
    for (const tTagEntry& e : exif->Tags) {
      if (e.Tag == 0x9286 && (e.Start != standing || c.ReportLine.empty())) {
        EXPECT_EQ(exif->GetBytes(exif->TiffOffset + e.Start, e.ByteSize), e.sRaw) << e.Start;
      }
    }
    if (c.Message.empty()) {
      EXPECT_EQ(Gui.InputPrompt, "Enter a new comment (limited to " +
                                     std::to_string(exif->UserCommentLength) + " characters )");
    }
    const std::vector<std::string> lines = Form.MemoReport.Lines.Lines();
    if (c.ReportLine.empty()) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    EXPECT_EQ(Gui.InputCaption, "Enter EXIF comment:");
    EXPECT_EQ(lines, std::vector<std::string>{c.ReportLine});
    EXPECT_EQ(exif->sUserComment, c.ReportLine.substr(16));
    // The loaded data holds the code and the text in the entry that stands.
    const std::string stored =
        c.Stored.empty() ? std::string("ASCII\0\0\0", 8) + c.ReportLine.substr(16) : c.Stored;
    EXPECT_EQ(exif->GetBytes(exif->TiffOffset + standing, static_cast<int64_t>(stored.size())), stored);
  }
}

TEST_F(WindowTest, ThumbnailClicksShowTheFullImageWithItsSize) {
  tTempDir dir;
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Quarz");
  const int ifd1 = b.AddIfd();
  b.SetNext(0, ifd1);
  b.AddShort(ifd1, 0x0103, 6);  // JPEG compression
  b.SetThumbnail(ifd1, MakeTinyJpeg(160, 120));
  const std::string file =
      MakeExifJpeg(b.Build(), IptcThumbnailSegment(MakeTinyJpeg(300, 225)));
  Form.ProcessFile(dir.Write("t.jpg", file), true);
  ASSERT_FALSE(Form.ImageReport3.Picture.Empty());

  Form.ImageExifView1.Click();
  EXPECT_EQ(ImageWindow.Caption, "Quarzlens image: 160 x 120");
  EXPECT_TRUE(ImageWindow.Visible);
  EXPECT_EQ(ImageWindow.ImageShowImage.Left, (640 - 160) / 2);
  EXPECT_EQ(ImageWindow.ImageShowImage.Top, (480 - 120) / 2);
  ImageWindow.ImageShowImage.Click();  // a click on the image hides the window
  EXPECT_FALSE(ImageWindow.Visible);

  // The third thumbnail shows the full image; its caption gives the size of
  // the 160-pixel copy on the Report tab.
  Form.ImageReport3.Click();
  EXPECT_EQ(ImageWindow.Caption, "Quarzlens image: 160 x 120");
  EXPECT_EQ(ImageWindow.ImageShowImage.Picture.Width(), 300);
  EXPECT_TRUE(ImageWindow.Visible);
  ImageWindow.ClientWidth = 200;  // larger than the window: at the left edge
  ImageWindow.FormResize();
  EXPECT_EQ(ImageWindow.ImageShowImage.Left, 0);

  // No preview: the picture is cleared and the window hidden.
  Form.ImageReport2.Click();
  EXPECT_TRUE(ImageWindow.ImageShowImage.Picture.Empty());
  EXPECT_FALSE(ImageWindow.Visible);
}

TEST_F(WindowTest, AboutBoxNamesTheVersionAndOpensOnlyRealLinks) {
  ProgramVersion = "2012.06.04.94";
  Gui.OnModal = [this](TForm&) { EXPECT_EQ(Form.StatusBar.Panels[1].Text, "About"); };
  Form.MenuItemAbout.Click();
  Gui.OnModal = nullptr;
  EXPECT_EQ(Form.StatusBar.Panels[1].Text, "");
  EXPECT_EQ(About.ProductName.Caption, "Product:  Quarzlens");
  EXPECT_EQ(About.Version.Caption, "Version:  2012.06.04.94");
  // Links without a text are not shown, nor their captions.
  for (const TLabel* l : {&About.WebPageCaption, &About.Label3, &About.EMailCaption, &About.Label4})
    EXPECT_FALSE(l->Visible);
  About.Label3Click();
  About.Label4Click();
  EXPECT_TRUE(Gui.Urls.empty());  // both links are empty
  About.Label3.Caption = "example.invalid/q";
  About.Label4.Caption = "  someone@example.invalid ";
  About.Label3Click();
  About.Label4Click();
  EXPECT_EQ(Gui.Urls, (std::vector<std::string>{"http://example.invalid/q",
                                                "mailto:someone@example.invalid"}));
}

TEST_F(WindowTest, DownLoadDirWithACancelledDialogStartsNothing) {
  Gui.Messages.clear();
  Form.ButtonDownLoadDir.Click();  // a cancelled folder dialog starts nothing
  EXPECT_TRUE(Gui.Messages.empty());
}

// The run: the windows in their order, the file of the command line read
// before the loop, the loop, and the windows released last-made first.
TEST(Program, WindowsComeAndGoInTheirOrder) {
  ResetOptionsToDefaults();
  tTempHome home;
  tScriptedGui gui;
  tTempDir dir;
  const std::string file = dir.Write("arg.jpg", MinimalExifJpeg(false));
  std::string captionInLoop;
  gui.OnLoop = [&](TForm& aMain) {
    captionInLoop = aMain.Caption;
    aMain.Close();
  };
  EXPECT_EQ(RunProgram({file}), 0);
  std::vector<std::string> windows;
  for (const std::string& e : gui.Events)
    if (e.rfind("pump", 0) != 0) windows.push_back(e);
  const std::vector<std::string> want = {
      "created Quarzlens", "created About", "created Quarzlens Options", "created Quarzlens image",
      "show Quarzlens image", "created FormMessage", "loop Quarzlens - [arg.jpg]",
      "destroying FormMessage", "destroying Quarzlens image", "destroying Quarzlens Options",
      "destroying About", "destroying Quarzlens - [arg.jpg]"};
  EXPECT_EQ(windows, want);
  EXPECT_EQ(captionInLoop, "Quarzlens - [arg.jpg]");
  EXPECT_EQ(Application().Title, "Quarzlens: File: arg.jpg");
  EXPECT_EQ(ImgData, nullptr);
  EXPECT_EQ(FormMain, nullptr);
  EXPECT_EQ(AboutBox, nullptr);
  const std::string trace = ReadFileBytes(home.Dir / "_Quarzlens.rpt").value_or("");
  EXPECT_EQ(trace.rfind("===== Program started: ", 0), 0u);
  EXPECT_NE(trace.find("===== Program stopped: "), std::string::npos);
  ResetOptionsToDefaults();
}
