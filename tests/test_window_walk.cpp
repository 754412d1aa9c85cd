// The directory walk of the window: two passes over a sorted tree, only the
// image extensions, no link to a folder followed, the progress and elapsed
// lines, Stop between files, and the one busy guard of the file commands.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "fixtures/exif_fixtures.h"
#include "fixtures/tiff_builder.h"
#include "window_fixture.h"

namespace {
// Whether aText is the walk's closing line "Elapsed time (COUNT): S.SS sec"
// followed by aTail, the seconds being any number with two decimals.
bool IsElapsedLine(const std::string& aText, const std::string& aCount,
                   const std::string& aTail = "") {
  const std::string head = "Elapsed time (" + aCount + "): ", tail = " sec" + aTail;
  if (aText.size() < head.size() + 4 + tail.size() || aText.compare(0, head.size(), head) != 0 ||
      aText.compare(aText.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  const std::string seconds = aText.substr(head.size(), aText.size() - head.size() - tail.size());
  const size_t dot = seconds.find('.');
  auto digits = [](std::string_view aPart) {
    return !aPart.empty() && aPart.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return dot != std::string::npos && digits(std::string_view(seconds).substr(0, dot)) &&
         seconds.size() - dot - 1 == 2 && digits(std::string_view(seconds).substr(dot + 1));
}

class WalkTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    const std::string iptc = Segment(0xED, std::string("Photoshop 3.0\0", 14) + "8BIM");
    Tree.Write("a.jpg", MinimalExifJpeg(false));
    Tree.Write("b.JPG", MakeExifJpeg(MinimalExifTiff(true), iptc));
    Tree.Write("c.thm", MakeTinyJpeg(8, 8));
    Tree.Write("d.jpeg", MinimalExifJpeg(false));
    Tree.Write("e.orf", MinimalExifTiff(false));
    Tree.Write("notes.txt", "not an image");
    mkdir((Tree / "sub").c_str(), 0755);
    Tree.Write("sub/x.nef", MinimalExifTiff(false));
    Tree.Write("sub/y.NEF", MinimalExifTiff(true));
    // A link back up the tree and a link to an image file.
    symlink("..", (Tree / "sub/loop").c_str());
    symlink((Tree / "a.jpg").c_str(), (Tree / "link.jpg").c_str());
    Gui.FolderAnswer = Tree.Path();
    // What the window shows each time the walk lets messages run after a file.
    Gui.OnPump = [this](int) {
      if (Form.DoneCount == fLastDone) return;
      fLastDone = Form.DoneCount;
      Status.push_back(Form.StatusBar.Panels[0].Text);
      Progress.emplace_back(Form.PBar.Position, Form.PBar.Max);
      GridChanges.push_back(Form.StringGridExifView.Changes());
      if (AtFile) AtFile(Form.DoneCount);
    };
  }
  tTempDir Tree;
  std::vector<std::string> Status;
  std::vector<std::pair<int32_t, int32_t>> Progress;
  std::vector<uint64_t> GridChanges;
  std::function<void(int32_t)> AtFile;

 private:
  int32_t fLastDone = 0;
};
}  // namespace

TEST_F(WalkTest, CountsThenReadsTheImageFilesInNameOrder) {
  FullTrace = false;
  Form.MenuItemDirectory.Click();
  EXPECT_EQ(Form.FileCount, 6);  // a, b, c, link, sub/x, sub/y
  EXPECT_EQ(Form.DoneCount, 6);
  EXPECT_FALSE(Form.Running);
  EXPECT_EQ(Gui.FolderTitle, "Select Directory");
  EXPECT_EQ(LastDirName, Tree.Path());

  const std::vector<std::string> want = {
      "16.7% of (1/6) files.", "33.3% of (2/6) files.", "50.0% of (3/6) files.",
      "66.7% of (4/6) files.", "83.3% of (5/6) files.", "100.0% of (6/6) files."};
  EXPECT_EQ(Status, want);
  // The reset before each file leaves the walk's bar alone: it counts files.
  for (size_t i = 0; i < Progress.size(); ++i)
    EXPECT_EQ(Progress[i], std::make_pair(static_cast<int32_t>(i + 1), 6)) << i;
  EXPECT_EQ(Form.PBar.Position, 0);
  EXPECT_TRUE(IsElapsedLine(Form.StatusBar.Panels[0].Text, "6 jpegs"))
      << Form.StatusBar.Panels[0].Text;

  // One line per file without FullTrace: the short summary (" + IPTC" with an
  // APP13 segment), or the name of a file without metadata.
  std::vector<std::string> names;
  for (const std::string& line : Report())
    if (!line.empty()) names.push_back(line.substr(0, line.find(' ')));
  EXPECT_EQ(names, (std::vector<std::string>{"a.jpg", "b.JPG", "c.thm", "link.jpg", "x.nef",
                                             "y.NEF"}));
  const std::vector<std::string> lines = Report();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "c.thm - No metadata"), lines.end());
  for (const std::string& line : lines) {
    if (line.rfind("b.JPG", 0) == 0) {
      EXPECT_TRUE(line.ends_with(" + IPTC")) << line;
    } else if (!line.empty()) {
      EXPECT_EQ(line.find("IPTC"), std::string::npos) << line;
    }
  }
}

TEST_F(WalkTest, FullTraceShowsOnlyTheLastFileInTheGrid) {
  FullTrace = true;
  Form.MenuItemDirectory.Click();
  ASSERT_EQ(GridChanges.size(), 6u);
  for (size_t i = 1; i + 1 < GridChanges.size(); ++i) EXPECT_EQ(GridChanges[i], GridChanges[0]);
  EXPECT_NE(GridChanges[5], GridChanges[4]);
  EXPECT_EQ(Form.Caption, "Quarzlens - [y.NEF]");
}

TEST_F(WalkTest, StopAndTheDirectoryCommandEndTheWalkBetweenFiles) {
  struct tCase {
    const char* Name;
    std::function<void(TFormMain&)> Press;
  };
  const tCase cases[] = {
      {"Stop Directory", [](TFormMain& f) { f.ButtonStopDir.Click(); }},
      {"Directory again", [](TFormMain& f) { f.MenuItemDirectory.Click(); }},
      {"closing the window", [](TFormMain& f) { f.Close(); }},
  };
  FullTrace = false;
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    AtFile = [&](int32_t aDone) {
      if (aDone == 2) c.Press(Form);
    };
    Form.MenuItemDirectory.Click();
    EXPECT_EQ(Form.DoneCount, 2);
    EXPECT_FALSE(Form.Running);
    EXPECT_FALSE(Form.Busy());
    // The elapsed time counts the files read of those the first pass found,
    // and says that the walk was stopped.
    EXPECT_TRUE(IsElapsedLine(Form.StatusBar.Panels[0].Text, "2 of 6 jpegs", ", walk stopped"))
        << Form.StatusBar.Panels[0].Text;
    Status.clear();
  }
  EXPECT_NE(Trace().find("===== Program stopped: "), std::string::npos);

  // A Stop after the last file stopped nothing: the walk read every file.
  AtFile = [&](int32_t aDone) {
    if (aDone == 6) Form.ButtonStopDir.Click();
  };
  Form.MenuItemDirectory.Click();
  EXPECT_TRUE(IsElapsedLine(Form.StatusBar.Panels[0].Text, "6 jpegs"))
      << Form.StatusBar.Panels[0].Text;

  // After a stopped walk the next Directory command walks again.
  AtFile = nullptr;
  Form.MenuItemDirectory.Click();
  EXPECT_EQ(Form.DoneCount, 6);
}

TEST_F(WalkTest, NoFileCommandStartsWhileAFileIsRead) {
  const std::string file = Tree / "a.jpg";
  Gui.OpenAnswer = file;
  Gui.FolderAnswer = Tree.Path();
  int tried = 0;
  Gui.OnPump = [&](int) {
    if (tried++ > 0) return;
    // Pressed while the segment walker lets messages run.
    Form.MenuItemDirectory.Click();
    Form.MenuItemLastFile.Click();
    Form.MenuItemNewFile.Click();
    Form.btnWrite.Enabled = true;
    Form.btnWrite.Click();
  };
  Form.MenuItemNewFile.Click();
  EXPECT_GT(tried, 0);
  EXPECT_EQ(Gui.FolderTitle, "");  // no walk was started
  EXPECT_EQ(Gui.SaveProposal, "");
  EXPECT_FALSE(Form.Running);
  EXPECT_EQ(LastFile, file);
  EXPECT_EQ(LastDirName, Tree.Path() + "/");
  EXPECT_EQ(Form.Caption, "Quarzlens - [a.jpg]");
  EXPECT_FALSE(Form.Busy());
}

TEST_F(WalkTest, ACancelledFolderDialogWalksNothing) {
  Gui.FolderAnswer = "";
  LastDirName = Tree / "gone/deeper";
  Form.MenuItemDirectory.Click();
  EXPECT_EQ(Gui.FolderStart, Tree.Path());
  EXPECT_EQ(Form.FileCount, 0);
  EXPECT_FALSE(Form.Running);
  EXPECT_TRUE(Report().empty());
}

TEST_F(WalkTest, TheStatusBarCountsTheFoldersTheWalkCouldNotRead) {
  // A branch deeper than the walk goes: its deepest folder is left out.
  std::string deep = Tree / "deep";
  for (int level = 0; level <= 1000; ++level, deep += "/d") ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
  FullTrace = false;
  Form.MenuItemDirectory.Click();
  EXPECT_EQ(Form.DoneCount, 6);
  EXPECT_TRUE(IsElapsedLine(Form.StatusBar.Panels[0].Text, "6 jpegs", ", 1 folders not read"))
      << Form.StatusBar.Panels[0].Text;
}

// A Full Trace walk that saves each report: a report that cannot be written
// brings up one box, and the walk ends there instead of showing one per file.
TEST_F(WalkTest, TheFirstReportThatCannotBeWrittenEndsTheWalk) {
  FullTrace = true;
  FileOutputRPT = true;
  // A folder in each report's place: no report of the tree can be written.
  for (const char* report : {"a.rpt", "b.rpt", "c.rpt", "link.rpt", "sub/x.rpt", "sub/y.rpt"})
    ASSERT_EQ(mkdir((Tree / report).c_str(), 0755), 0) << report;
  Form.MenuItemDirectory.Click();
  ASSERT_EQ(Gui.Errors.size(), 1u);
  EXPECT_EQ(Gui.Errors[0].rfind("Not written: " + Tree.Path() + "/a.rpt: ", 0), 0u)
      << Gui.Errors[0];
  EXPECT_EQ(Form.DoneCount, 1);
  EXPECT_FALSE(Form.Running);

  // With the reports writable again the next walk reads the whole tree.
  for (const char* report : {"a.rpt", "b.rpt", "c.rpt", "link.rpt", "sub/x.rpt", "sub/y.rpt"})
    rmdir((Tree / report).c_str());
  Form.MenuItemDirectory.Click();
  EXPECT_EQ(Form.DoneCount, 6);
  EXPECT_EQ(Gui.Errors.size(), 1u);
}

// A walk is one run: the raw file beside a JPEG of its name (a.jpg, a.nef)
// gets a numbered report instead of replacing the JPEG's; the next walk, a
// run of its own, replaces both.
TEST_F(WalkTest, AReportNameTheWalkWroteGetsANumber) {
  FullTrace = true;
  FileOutputRPT = true;
  Tree.Write("a.nef", MinimalExifTiff(true));
  // The last report line as the raw file (the second of the walk) is done.
  std::string saidAfterRaw;
  AtFile = [&](int32_t aDone) {
    if (aDone == 2) saidAfterRaw = Report().empty() ? std::string() : Report().back();
  };
  for (int walk = 0; walk < 2; ++walk) {
    SCOPED_TRACE(walk);
    Form.MenuItemDirectory.Click();
    EXPECT_EQ(Form.DoneCount, 7);
    EXPECT_TRUE(Gui.Errors.empty());
    const std::string jpeg = ReadFileBytes(Tree / "a.rpt").value_or("");
    const std::string raw = ReadFileBytes(Tree / "a-2.rpt").value_or("");
    EXPECT_NE(jpeg.find("File = " + Tree.Path() + "/a.jpg\r\n"), std::string::npos) << jpeg;
    EXPECT_NE(raw.find("File = " + Tree.Path() + "/a.nef\r\n"), std::string::npos) << raw;
    EXPECT_FALSE(std::filesystem::exists(Tree / "a-3.rpt"));
    // The walk says so, as the driver does: in the report and at its end.
    const std::string said =
        "Report saved as \"" + Tree.Path() + "/a-2.rpt\" (\"a.rpt\" is another file's of this walk)";
    EXPECT_EQ(Form.StatusBar.Panels[1].Text, said);
    EXPECT_EQ(saidAfterRaw, said);
  }
  // Two numbered reports: the end counts them and names the last.
  Tree.Write("sub/x.jpg", MinimalExifJpeg(false));
  Form.MenuItemDirectory.Click();
  EXPECT_EQ(Form.StatusBar.Panels[1].Text,
            "2 reports saved under numbered names, the last as \"" + Tree.Path() +
                "/sub/x-2.rpt\" (\"x.rpt\" is another file's of this walk)");
  // A walk without numbered reports leaves the status of its last file.
  std::filesystem::remove(Tree / "a.nef");
  std::filesystem::remove(Tree / "sub/x.jpg");
  Form.MenuItemDirectory.Click();
  EXPECT_EQ(Form.StatusBar.Panels[1].Text.rfind("File: ", 0), 0u) << Form.StatusBar.Panels[1].Text;
}

// The last folder used is one for both dialogs: after a walk, New File's
// dialog starts in the walked folder, and Last File still reads the file
// opened before, which the walk did not open.
TEST_F(WalkTest, AfterAWalkNewFileStartsInTheWalkedFolderAndLastFileKeepsItsFile) {
  tTempDir other;
  const std::string opened = other.Write("opened.jpg", MinimalExifJpeg(false));
  Gui.OpenAnswer = opened;
  Form.MenuItemNewFile.Click();
  ASSERT_EQ(LastFile, opened);
  Form.MenuItemDirectory.Click();
  EXPECT_EQ(Gui.FolderStart, other.Path());
  Gui.OpenAnswer.clear();
  Form.MenuItemNewFile.Click();
  EXPECT_EQ(Gui.OpenStart, Tree.Path());
  Form.MenuItemLastFile.Click();
  EXPECT_EQ(LastFile, opened);
  EXPECT_EQ(Form.Caption, "Quarzlens - [opened.jpg]");
}
