// The download sort test over a temporary folder: where each file goes, that
// no move replaces a file, that only regular finished images move, Stop, the
// pass limit, the options it switches off and puts back, hostile names, and
// the window's buttons.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/e_options.h"
#include "app/e_options_ini.h"
#include "devtools/e_download.h"
#include "fixtures/driver_run.h"
#include "fixtures/temp_home.h"
#include "fixtures/tiff_builder.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string CameraJpeg(const std::string& aMake, const std::string& aModel) {
  tTiffBuilder b(false);
  if (!aMake.empty()) b.AddAscii(0, 0x010F, aMake);
  if (!aModel.empty()) b.AddAscii(0, 0x0110, aModel);
  return MakeExifJpeg(b.Build());
}

// A host that reads through the window model and lets a test act on each read.
class tTestHost : public tSortTestHost {
 public:
  explicit tTestHost(TFormMain& aForm) : fForm(aForm) {}
  void ReadImage(const std::string& aPath) override {
    OptionsDuringRead = DebugMode || FileOutputRPT;
    Reads.insert(fs::path(aPath).filename().string());
    fForm.ProcessFile(aPath, false);
    if (OnRead) OnRead(aPath);
  }
  bool Running() const override { return fRunning; }
  void SetRunning(bool aOn) override { fRunning = aOn; }
  std::string PassLimitText() const override { return Limit; }
  void RunStarts() override { ++Starts; }
  void Sleep100ms() override { ++Sleeps; }
  void FileNotMoved(const std::string& aLine) override { NotMovedLines.push_back(aLine); }

  std::string Limit = "1";
  std::function<void(const std::string&)> OnRead;
  std::set<std::string> Reads;
  std::vector<std::string> NotMovedLines;
  bool OptionsDuringRead = false;
  int Starts = 0, Sleeps = 0;

 private:
  TFormMain& fForm;
  bool fRunning = false;
};

class SortRun : public WindowTest {
 protected:
  std::string Put(const std::string& aName, const std::string& aBytes) {
    return Download.Write(aName, aBytes);
  }
  bool Exists(const std::string& aRelative) const { return fs::exists(Download / aRelative); }
  tTempDir Download;
};

}  // namespace

// An image named only by its extension (".JPG") is a JPEG with an empty
// stem, as the reader and every output take it: it moves to a name that
// keeps an image's extension, so that a pass over the folder it went to
// reads it again. So does an image whose stem holds no ASCII letter or digit
// (FileExtStart: the stem of "..jpg" is "."), or none once the camera is
// taken out of it: the stem is made safe on its own, which leaves nothing of
// it, and the extension stays.
TEST_F(SortRun, AnImageNamedOnlyByItsExtensionKeepsAnImagesExtension) {
  struct tCase {
    std::string Name, Bytes, Moved;
  };
  const tCase cases[] = {
      {".JPG", CameraJpeg("Canon", "Canon EOS 40D"), "Canon-EOS-40D/Canon-EOS-40D_.jpg"},
      {".JPE", CameraJpeg("FooCam", "X1"), "Unknown/FooCam_X1_.jpg"},
      {".tif", MakeTinyJpeg(8, 8), "_Genoeg/_No-Exif-Maker/_.tif"},  // no EXIF
      // Stems without an ASCII letter or digit: each keeps ".jpg". The first
      // is "foto" in Cyrillic (UTF-8), the second e-acute, blank, e-acute.
      {"\xD1\x84\xD0\xBE\xD1\x82\xD0\xBE.jpg", CameraJpeg("SONY", "HDR-HC3"),
       "Sony-HDR-HC3/Sony-HDR-HC3_.jpg"},
      {"\xC3\xA9 \xC3\xA9.jpg", CameraJpeg("Canon", "Canon EOS 30D"),
       "Canon-EOS-30D/Canon-EOS-30D_.jpg"},
      {"..jpg", CameraJpeg("Canon", "Canon EOS 400D DIGITAL"),
       "Canon-EOS-400D-DIGITAL/Canon-EOS-400D-DIGITAL_.jpg"},
      {"_.jpg", CameraJpeg("NIKON CORPORATION", "NIKON D200"),
       "_Genoeg/_Genoeg-Nikon/Nikon-D200_.jpg"},
      // A stem that held the camera and nothing else with a letter or digit
      // (an e-acute after the dot): the camera is taken out, ".-.jpg" is
      // left, and ".jpg" stays.
      {"NIKON D70.\xC3\xA9.JPEG", CameraJpeg("NIKON CORPORATION", "NIKON D70"),
       "_Genoeg/_Genoeg-Nikon/Nikon-D70_.jpg"},
  };
  std::vector<std::pair<std::string, std::string>> expected;
  for (const tCase& c : cases) {
    Put(c.Name, c.Bytes);
    expected.emplace_back(c.Name, c.Moved);
  }
  std::sort(expected.begin(), expected.end());  // the order the folder is read in
  tTestHost host(Form);
  const tSortTestResult r = RunDownloadSortTest(host, Download.Path());
  EXPECT_EQ(r.Moves, expected);
  // One pass over each folder that took an image (two share one) reads each.
  std::map<fs::path, std::set<std::string>> movedTo;
  for (const auto& [from, to] : r.Moves) {
    const fs::path moved = Download / to;
    ASSERT_TRUE(fs::exists(moved)) << to;
    movedTo[moved.parent_path()].insert(moved.filename().string());
  }
  for (const auto& [folder, names] : movedTo) {
    tTestHost next(Form);
    RunDownloadSortTest(next, folder.string());
    for (const std::string& name : names) EXPECT_EQ(next.Reads.count(name), 1u) << folder / name;
  }
}

TEST_F(SortRun, EachImageGoesToItsCameraFolderAndNoMoveReplacesAFile) {
  Put("IMG_0001.JPG", CameraJpeg("Apple", "iPhone"));
  Put("x.jpg", CameraJpeg("FooCam", "X1"));
  Put("x.JPG", CameraJpeg("FooCam", "X1"));  // the same new name as x.jpg
  fs::create_directories(Download / "Unknown");
  Put("Unknown/FooCam_X1_y.jpg", "keep me");  // already there
  Put("y.jpg", CameraJpeg("FooCam", "X1"));
  Put("photo 1.jpg", MakeTinyJpeg(8, 8));  // no EXIF
  fs::create_directory(Download / "folder.jpg");
  Put("picture.png", CameraJpeg("FooCam", "X1"));
  Put("part.dtapart.jpg", CameraJpeg("FooCam", "X1"));
  const std::string outside = Home.Dir.Write("outside.jpg", CameraJpeg("FooCam", "X1"));
  fs::create_symlink(outside, Download / "link.jpg");

  tTestHost host(Form);
  const tSortTestResult r = RunDownloadSortTest(host, Download.Path());
  EXPECT_TRUE(r.Started);
  EXPECT_EQ(r.Passes, 1);
  EXPECT_TRUE(Exists("_Genoeg/_Genoeg-Apple/Apple-iPhone_IMG-0001.jpg"));
  // x.JPG comes first in byte order and takes the name; x.jpg and y.jpg find
  // theirs taken and stay for the next pass.
  EXPECT_TRUE(Exists("Unknown/FooCam_X1_x.jpg"));
  EXPECT_FALSE(Exists("x.JPG"));
  EXPECT_TRUE(Exists("x.jpg"));
  EXPECT_TRUE(Exists("y.jpg"));
  EXPECT_EQ(tTempDir::ReadFile(Download / "Unknown/FooCam_X1_y.jpg"), "keep me");
  EXPECT_TRUE(Exists("_Genoeg/_No-Exif-Maker/photo-1.jpg"));
  EXPECT_EQ(r.FilesMoved, 3);
  // A folder and a link with an image's name are named too, as not moved
  // for what they are: no failure of the run.
  EXPECT_EQ(host.NotMovedLines,
            (std::vector<std::string>{
                "folder.jpg not moved: not a regular file, left where it is",
                "link.jpg not moved: a symbolic link, left where it is",
                "x.jpg not moved: Unknown/FooCam_X1_x.jpg exists, left in place for the next pass",
                "y.jpg not moved: Unknown/FooCam_X1_y.jpg exists, left in place for the next pass"}));
  EXPECT_EQ(r.MovesFailed, 2);
  // A folder, a link, another type and a part download stay, unread.
  for (const char* name : {"folder.jpg", "picture.png", "part.dtapart.jpg", "link.jpg"}) {
    EXPECT_TRUE(fs::exists(fs::symlink_status(Download / name))) << name;
    EXPECT_EQ(host.Reads.count(name), 0u) << name;
  }
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_EQ(r.FilesLeft, 2);    // the link is no regular file; the two clashes are left
  EXPECT_EQ(r.FoldersMade, 3);  // _Genoeg, _Genoeg-Apple, _No-Exif-Maker
}

TEST_F(SortRun, AFileStillGrowingIsLeftForTheNextPass) {
  Put("grow.jpg", CameraJpeg("FooCam", "X1"));
  tTestHost host(Form);
  int reads = 0;
  host.Limit = "2";
  host.OnRead = [&](const std::string& aPath) {
    if (++reads == 1) {
      std::ofstream out(aPath, std::ios::binary | std::ios::app);
      out << "more bytes";
    }
  };
  const tSortTestResult r = RunDownloadSortTest(host, Download.Path());
  EXPECT_EQ(r.Passes, 2);
  EXPECT_EQ(reads, 2);  // read again in the second pass, then moved
  EXPECT_TRUE(Exists("Unknown/FooCam_X1_grow.jpg"));
  EXPECT_EQ(r.FilesMoved, 1);
  EXPECT_EQ(host.NotMovedLines,
            std::vector<std::string>{"grow.jpg not moved: still being written, left for the next pass"});
  EXPECT_EQ(r.NotMoved, 1);
  EXPECT_EQ(r.MovesFailed, 0);  // a file still being written is no failure
}

TEST_F(SortRun, StopEndsTheRunAfterTheFileAndTheOptionsComeBack) {
  Put("a.jpg", CameraJpeg("FooCam", "Q7"));
  Put("b.jpg", CameraJpeg("FooCam", "Q8"));
  DebugMode = true;
  FileOutputRPT = true;
  tTestHost host(Form);
  host.Limit = "500";
  host.OnRead = [&](const std::string&) { host.SetRunning(false); };  // Stop during a.jpg
  const tSortTestResult r = RunDownloadSortTest(host, Download.Path());
  EXPECT_EQ(r.Passes, 1);
  EXPECT_EQ(host.Sleeps, 0);
  EXPECT_TRUE(Exists("Unknown/FooCam_Q7_a.jpg"));
  EXPECT_TRUE(Exists("b.jpg"));
  EXPECT_EQ(r.FilesLeft, 1);
  EXPECT_FALSE(host.OptionsDuringRead);
  EXPECT_TRUE(DebugMode);
  EXPECT_TRUE(FileOutputRPT);
  EXPECT_FALSE(host.Running());
}

TEST_F(SortRun, TheOptionsComeBackWhenTheRunEndsByAnError) {
  DebugMode = true;
  FileOutputRPT = false;
  struct tFailingHost : tTestHost {
    using tTestHost::tTestHost;
    int Calls = 0;
    std::string PassLimitText() const override {
      if (const_cast<tFailingHost*>(this)->Calls++ > 0) throw std::runtime_error("gone");
      return "3";
    }
  } host(Form);
  EXPECT_THROW(RunDownloadSortTest(host, Download.Path()), std::runtime_error);
  EXPECT_TRUE(DebugMode);
  EXPECT_FALSE(FileOutputRPT);
  EXPECT_FALSE(host.Running());
}

TEST_F(SortRun, ThePassLimitAndTheFolderDecideWhetherAndHowLongItRuns) {
  tTestHost host(Form);
  host.Limit = "not a number";
  EXPECT_EQ(RunDownloadSortTest(host, Download.Path()).Passes, 5);
  EXPECT_EQ(host.Sleeps, 5 * 30);
  host.Limit = "0";
  const tSortTestResult none = RunDownloadSortTest(host, Download.Path());
  EXPECT_TRUE(none.Started);
  EXPECT_EQ(none.Passes, 0);
  const int starts = host.Starts;
  for (const char* folder : {"", "Not found"}) {
    EXPECT_FALSE(RunDownloadSortTest(host, folder).Started) << folder;
  }
  EXPECT_EQ(host.Starts, starts);  // an empty folder name starts nothing
}

TEST_F(SortRun, ANameThatHeldOnlyTheCameraKeepsItsExtension) {
  struct tCase {
    const char* Name;
    const char* Make;
    const char* Model;
    const char* Moved;
  };
  const tCase cases[] = {
      {"Nikon_D70.jpg", "NIKON CORPORATION", "NIKON D70", "_Genoeg/_Genoeg-Nikon/Nikon-D70_.jpg"},
      {"PENTAX K10D.JPG", "PENTAX Corporation", "PENTAX K10D",
       "_Genoeg/_Genoeg-Pentax/Pentax-K10D_.jpg"},
      {"Nikon_D70_0001.jpg", "NIKON CORPORATION", "NIKON D70",
       "_Genoeg/_Genoeg-Nikon/Nikon-D70_0001.jpg"},
  };
  for (const tCase& c : cases) Put(c.Name, CameraJpeg(c.Make, c.Model));
  tTestHost host(Form);
  const tSortTestResult r = RunDownloadSortTest(host, Download.Path());
  EXPECT_EQ(r.FilesMoved, static_cast<int>(std::size(cases)));
  std::string moves;
  for (const auto& [from, to] : r.Moves) moves += from + " -> " + to + "\n";
  for (const tCase& c : cases) EXPECT_TRUE(Exists(c.Moved)) << c.Moved << " among\n" << moves;
}

TEST_F(SortRun, HostileMakesAndModelsGiveSafeNamesInsideTheFolder) {
  const std::pair<std::string, std::string> cameras[] = {
      {"../x", "A/B"},        {"..", ".."}, {"\x01\x02", "\x03."},
      {"NIKON", "../../etc"}, {"/", "/"},   {std::string(31, '.'), std::string(63, '/')},
      {".hidden", ""},        {"../../evil", ".x"},
  };
  int n = 0;
  for (const auto& [make, model] : cameras)
    Put("f" + std::to_string(n++) + ".jpg", CameraJpeg(make, model));
  Put(std::string(240, 'L') + ".jpg", CameraJpeg("FooCam", "Long"));
  tTestHost host(Form);
  const tSortTestResult r = RunDownloadSortTest(host, Download.Path());
  EXPECT_EQ(r.FilesMoved, n + 1);
  const fs::path root = fs::canonical(Download.Path());
  for (const auto& [from, to] : r.Moves) {
    SCOPED_TRACE(from + " -> " + to);
    const fs::path target = fs::canonical(Download / to);
    EXPECT_TRUE(target.string().starts_with(root.string() + "/"));
    for (const auto& part : fs::path(to)) {
      const std::string p = part.string();
      EXPECT_FALSE(p.empty() || p == "." || p == "..");
      EXPECT_NE(p[0], '.');  // a made name never hides its file
      EXPECT_LE(p.size(), 200u);
      for (char c : p) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
    }
  }
}

TEST_F(SortRun, TheWindowButtonsRunTheTestAndStopEndsItsPause) {
  Put("a.jpg", CameraJpeg("FooCam", "Q7"));
  LastDownloadDir = Download.Path();
  Form.EditDownloadCount.Text = "500";
  DebugMode = true;
  Form.btnWrite.Enabled = true;
  Gui.OnPump = [&](int) {
    if (Form.StatusBar.Panels[1].Text.starts_with("Download test running loop"))
      Form.ButtonStopDir.Click();
  };
  Form.ButtonDownLoadCheck.Click();
  EXPECT_TRUE(Exists("Unknown/FooCam_Q7_a.jpg"));
  EXPECT_FALSE(Form.Running);
  EXPECT_TRUE(DebugMode);
  EXPECT_TRUE(Form.btnWrite.Enabled);
  EXPECT_TRUE(Form.btnCmt.Enabled);
  EXPECT_EQ(Form.StatusBar.Panels[1].Text, "Download test finished");
  EXPECT_TRUE(Form.TabSheetOptions.Visible);

  // Down Load Dir asks for the folder first; a cancelled dialog starts nothing.
  Put("b.jpg", CameraJpeg("FooCam", "Q8"));
  Gui.FolderAnswer = "";
  Form.ButtonDownLoadDir.Click();
  EXPECT_TRUE(Exists("b.jpg"));
  Gui.FolderAnswer = Download.Path();
  Form.ButtonDownLoadDir.Click();
  EXPECT_TRUE(Exists("Unknown/FooCam_Q8_b.jpg"));
}

// Without a download folder chosen (none in the options file, or one that
// is gone) Down Load Check moves nothing, neither in the home folder nor in
// the last folder walked, and says so in the status bar.
TEST_F(SortRun, DownLoadCheckWithoutAChosenFolderMovesNothing) {
  const std::string inHome = Home.Dir.Write("home.jpg", CameraJpeg("FooCam", "Q7"));
  const std::string walked = Download.Write("walked.jpg", CameraJpeg("FooCam", "Q7"));
  struct tCase {
    const char* Name;
    std::string Ini;
    std::string Status;
  };
  const tCase cases[] = {
      {"none chosen", "[History]\r\nLastDirName=" + Download.Path() + "\r\n",
       "No download folder chosen: Down Load Dir chooses one"},
      {"one that is gone",
       "[History]\r\nLastDirName=" + Download.Path() + "\r\nLastDownloadDir=" + Home.Dir.Path() +
           "/gone/\r\n",
       "The download folder " + Home.Dir.Path() + "/gone/ is not there: Down Load Dir chooses one"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFileBytes(OptionsFilePath(), c.Ini);
    LoadOptions();
    Form.ButtonDownLoadCheck.Click();
    EXPECT_EQ(Form.StatusBar.Panels[1].Text, c.Status);
    EXPECT_TRUE(fs::exists(inHome));
    EXPECT_TRUE(fs::exists(walked));
    EXPECT_FALSE(fs::exists(Home.Dir / "Unknown"));
    EXPECT_FALSE(fs::exists(Download / "Unknown"));
  }
}

// What the test leaves for what it is, not for its content, is named once in
// a run, not once in every pass.
TEST_F(SortRun, ALinkAmongTheFilesIsNamedOnceAndStays) {
  const std::string outside = Home.Dir.Write("outside.jpg", CameraJpeg("FooCam", "X1"));
  fs::create_symlink(outside, Download / "link.jpg");
  tTestHost host(Form);
  host.Limit = "3";
  const tSortTestResult r = RunDownloadSortTest(host, Download.Path());
  EXPECT_EQ(r.Passes, 3);
  EXPECT_EQ(host.NotMovedLines,
            std::vector<std::string>{"link.jpg not moved: a symbolic link, left where it is"});
  EXPECT_EQ(r.MovesFailed, 0);
  EXPECT_TRUE(fs::is_symlink(Download / "link.jpg"));
  EXPECT_TRUE(fs::exists(outside));
}

TEST_F(SortRun, TheDriverSortsAFolderAndCountsTheMoves) {
  Put("a.jpg", CameraJpeg("FooCam", "Q7"));
  Put("note.txt", "text");
  const tDriverRun run = RunDriver({"--sort-test", Download.Path()}, Download.Path());
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "a.jpg -> Unknown/FooCam_Q7_a.jpg\n");
  EXPECT_NE(run.Err.find("1 files moved, 1 folders made, 0 files left"), std::string::npos)
      << run.Err;
}

TEST_F(SortRun, TheDriverSortsTheFolderExactlyAsNamed) {
  // Two folders whose names differ only by a closing blank: each run moves
  // the images of the folder named and leaves the other's where they are.
  struct Case {
    std::string Named, Other;
  };
  for (const Case& c : {Case{"x ", "x"}, Case{"x", "x "}, Case{" x", "x"}}) {
    SCOPED_TRACE("[" + c.Named + "]");
    const tTempDir parent;
    for (const std::string& folder : {c.Named, c.Other}) {
      ASSERT_EQ(mkdir((parent / folder).c_str(), 0755), 0);
      parent.Write(folder + "/a.jpg", CameraJpeg("FooCam", "Q7"));
    }
    const tDriverRun run = RunDriver({"--sort-test", c.Named}, parent.Path());
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "a.jpg -> Unknown/FooCam_Q7_a.jpg\n");
    EXPECT_TRUE(fs::exists(parent / (c.Named + "/Unknown/FooCam_Q7_a.jpg")));
    EXPECT_TRUE(fs::exists(parent / (c.Other + "/a.jpg")));
    EXPECT_FALSE(fs::exists(parent / (c.Other + "/Unknown")));
  }
}
