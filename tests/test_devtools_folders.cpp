// The developer tools keep to the folder they are given and say what they
// could not write: a link in a folder's place, a file where
// a folder should be, a read-only folder, a missing folder, a taken name.
// Each case: its set-up, the command, what is inside and outside the folder
// afterwards, what standard error holds, and the exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "devtools/e_html_db_items.h"
#include "devtools/e_html_frame.h"
#include "fixtures/driver_run.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace {

// A dump line of the section-object layout: the key in 32 columns, the tag
// name, ": Size" at column 68, the type and camera, "|", hex and value.
std::string DumpLine(const std::string& aKey) {
  std::string line = aKey;
  line.resize(32, ' ');
  line += "Make                               : Size:     6     2=ASCII        Canon EOS";
  line.resize(150, ' ');
  return line + "|43616e6f6e00         |    Canon";
}

// A control-file item: the key in columns 7 to 35, " |", the page.
std::string ControlItem(const std::string& aKey, const std::string& aPage) {
  std::string key = aKey;
  key.resize(29, ' ');
  return ":ITEM|" + key + " |" + aPage + "\r\n";
}

constexpr const char* kMakeKey = "Exif IFD-0       0x010f";
constexpr const char* kModelKey = "Exif IFD-0       0x0110";

void WriteBytes(const fs::path& aPath, const std::string& aBytes = "keep") {
  std::FILE* f = std::fopen(aPath.c_str(), "wb");
  ASSERT_NE(f, nullptr) << aPath;
  std::fwrite(aBytes.data(), 1, aBytes.size(), f);
  std::fclose(f);
}

// D/Html_DB with a control file that sends one dump line to the page
// "exif\make" (in a page folder) and one to "top".
void HtmlDbFolder(const fs::path& aRoot) {
  fs::create_directories(aRoot / "D/Html_DB");
  WriteBytes(aRoot / "D/Html_DB/a.rpas", DumpLine(kMakeKey) + "\r\n" + DumpLine(kModelKey) + "\r\n");
  WriteBytes(aRoot / "D/Html_DB/Html_DB.ini", ":FILE|a.rpas\r\n" +
                                                  ControlItem(kMakeKey, "exif\\make") +
                                                  ControlItem(kModelKey, "top"));
}

// D with one image of an unknown camera, which goes to Unknown/FooCam_X1_x.jpg.
void SortFolder(const fs::path& aRoot) {
  fs::create_directories(aRoot / "D");
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "FooCam");
  b.AddAscii(0, 0x0110, "X1");
  WriteBytes(aRoot / "D/x.jpg", MakeExifJpeg(b.Build()));
}

struct tToolCase {
  const char* Name;
  std::function<void(const fs::path& aRoot)> SetUp;  // aRoot holds "outside/"
  std::vector<std::string> Args;
  std::vector<std::string> Inside;     // must exist afterwards, relative to aRoot
  std::vector<std::string> NotInside;  // must not exist afterwards
  std::vector<std::string> ErrHolds;   // "{root}" is aRoot's real path
  int Status;
  bool ReadOnlyCase = false;  // needs a user whom a read-only folder stops
};

// Every entry below aDir and its bytes ("@" and the target for a link).
std::map<std::string, std::string> Snapshot(const fs::path& aDir) {
  std::map<std::string, std::string> entries;
  for (const auto& e : fs::recursive_directory_iterator(aDir)) {
    const std::string name = fs::relative(e.path(), aDir).string();
    if (e.is_symlink()) entries[name] = "@" + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file()) entries[name] = tTempDir::ReadFile(e.path());
    else entries[name] = "/";
  }
  return entries;
}

// Placeholders of the cases: "{dated}" the Html DB's folder of the day.
std::string Expand(std::string aText, const std::string& aRoot) {
  const std::string dated = "Html_DB/" + HtmlPageDate() + "-1";
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"{dated}", dated},
                                 std::pair<std::string, std::string>{"{root}", aRoot}})
    for (size_t at = aText.find(from); at != std::string::npos; at = aText.find(from, at))
      aText.replace(at, from.size(), to), at += to.size();
  return aText;
}

void MakeWritable(const fs::path& aDir) {
  fs::permissions(aDir, fs::perms::owner_all, fs::perm_options::add);
  for (const auto& e : fs::recursive_directory_iterator(aDir))
    if (e.is_directory() && !e.is_symlink())
      fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
}

void RunCases(const std::vector<tToolCase>& aCases) {
  const bool root = geteuid() == 0;
  for (const tToolCase& c : aCases) {
    SCOPED_TRACE(c.Name);
    // A read-only folder does not stop root; the cases with a file in a
    // folder's place provoke the same failures for every user.
    if (c.ReadOnlyCase && root) continue;
    const tTempDir dir;
    const fs::path base = dir.Path();
    fs::create_directory(base / "outside");
    WriteBytes(base / "outside/mine.txt", "not the tool's");
    c.SetUp(base);
    const std::map<std::string, std::string> outside = Snapshot(base / "outside");
    std::vector<std::string> args;
    for (const std::string& a : c.Args) args.push_back(Expand(a, dir.Path()));
    const tDriverRun run = RunDriver(args, dir.Path());
    MakeWritable(base);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    const std::string real = fs::canonical(base).string();
    for (const std::string& part : c.ErrHolds)
      EXPECT_NE(run.Err.find(Expand(part, real)), std::string::npos) << part << "\n" << run.Err;
    for (const std::string& path : c.Inside)
      EXPECT_TRUE(fs::exists(fs::symlink_status(base / Expand(path, real)))) << path;
    for (const std::string& path : c.NotInside)
      EXPECT_FALSE(fs::exists(fs::symlink_status(base / Expand(path, real)))) << path;
    EXPECT_EQ(Snapshot(base / "outside"), outside) << "outside changed";
  }
}

}  // namespace

TEST(DevtoolFolders, HtmlDbWritesOnlyIntoItsOwnFoldersAndSaysWhatItCouldNotWrite) {
  auto db = [](std::function<void(const fs::path&)> aMore) {
    return [aMore](const fs::path& aRoot) {
      HtmlDbFolder(aRoot);
      if (aMore) aMore(aRoot);
    };
  };
  const std::string dated = "D/{dated}";
  auto at = [&](const fs::path& aRoot, const char* aPart) { return aRoot / "D" / Expand(aPart, ""); };
  const std::vector<std::string> html_db = {"--html-db", "D"};
  RunCases({
      {"all well", db(nullptr), html_db,
       {dated + "/exif/make.html", dated + "/top.html", "D/Html_DB/Html_DB_Logging.ini",
        "D/Html_DB/Read_Html_missing.log", "D/Html_DB/Read_Html_BD_Files.log"},
       {},
       {"2 lines on 2 pages in {root}/D/{dated}/"},
       0},
      {"the dated folder is a link to a folder outside",
       db([&](const fs::path& r) { fs::create_directory_symlink(r / "outside", at(r, "{dated}")); }),
       html_db,
       {"D/Html_DB/Html_DB_Logging.ini"},
       {dated + "/top.html"},
       {"Not written: 2 page(s), folder {root}/D/{dated}: a symbolic link, not followed",
        "on 0 pages"},
       1},
      {"a page folder is a link to a folder outside",
       db([&](const fs::path& r) {
         fs::create_directory(at(r, "{dated}"));
         fs::create_directory_symlink(r / "outside", at(r, "{dated}/exif"));
       }),
       html_db,
       {dated + "/top.html"},
       {},
       {"Not written: {root}/D/{dated}/exif/make.html: folder {root}/D/{dated}/exif: a symbolic "
        "link, not followed",
        "on 1 pages"},
       1},
      {"Html_DB itself is a link to a folder outside",
       [](const fs::path& r) {
         HtmlDbFolder(r / "outside");
         fs::rename(r / "outside/D/Html_DB", r / "outside/db");
         fs::remove(r / "outside/D");
         fs::create_directory(r / "D");
         fs::create_directory_symlink(r / "outside/db", r / "D/Html_DB");
       },
       html_db,
       {},
       {},
       {"Cannot use folder {root}/D/Html_DB: a symbolic link, not followed"},
       1},
      {"the dated folder's name is taken by a file",
       db([&](const fs::path& r) { WriteBytes(at(r, "{dated}")); }), html_db, {}, {},
       {"Not written: 2 page(s), folder {root}/D/{dated}: Not a directory"}, 1},
      {"a page's name is taken by a folder",
       db([&](const fs::path& r) { fs::create_directories(at(r, "{dated}/top.html")); }), html_db,
       {dated + "/exif/make.html"}, {},
       {"Not written: {root}/D/{dated}/top.html: Is a directory", "on 1 pages"}, 1},
      {"the logs' names are taken by folders",
       db([&](const fs::path& r) {
         fs::create_directory(r / "D/Html_DB/Html_DB_Logging.ini");
         fs::create_directory(r / "D/Html_DB/Read_Html_missing.log");
       }),
       html_db,
       {dated + "/top.html"},
       {},
       {"Not written: {root}/D/Html_DB/Html_DB_Logging.ini: Is a directory",
        "Not written: {root}/D/Html_DB/Read_Html_missing.log: Is a directory"},
       1},
      {"the run log is a link to a file outside",
       db([&](const fs::path& r) {
         fs::create_symlink(r / "outside/mine.txt", r / "D/Html_DB/Html_DB_Logging.ini");
       }),
       html_db,
       {dated + "/top.html"},
       {},
       {"Not written: {root}/D/Html_DB/Html_DB_Logging.ini: a symbolic link, not followed"},
       1},
      // Each is the user's link, kept as it is.
      {"the other logs and a page are links to files outside",
       db([&](const fs::path& r) {
         fs::create_directory(at(r, "{dated}"));
         for (const fs::path& link : {r / "D/Html_DB/Read_Html_missing.log",
                                      r / "D/Html_DB/Read_Html_BD_Files.log", at(r, "{dated}/top.html")})
           fs::create_symlink(r / "outside/mine.txt", link);
       }),
       html_db,
       {dated + "/exif/make.html"},
       {},
       {"Not written: {root}/D/Html_DB/Read_Html_missing.log: a symbolic link, not followed",
        "Not written: {root}/D/Html_DB/Read_Html_BD_Files.log: a symbolic link, not followed",
        "Not written: {root}/D/{dated}/top.html: a symbolic link, not followed", "on 1 pages"},
       1},
      {"Html_DB is read-only", db([&](const fs::path& r) {
         fs::permissions(r / "D/Html_DB", fs::perms::owner_write, fs::perm_options::remove);
       }),
       html_db, {}, {"D/{dated}"},
       {"Not written: {root}/D/Html_DB/Read_Html_missing.log: Permission denied",
        "Not written: 2 page(s), folder {root}/D/{dated}: Permission denied"},
       1, true},
      // Without a control file there is nothing to do, and nothing is made.
      {"a missing folder stays missing", [](const fs::path&) {}, {"--html-db", "new"},
       {}, {"new"},
       {"Control file missing: {root}/new/Html_DB/Html_DB.ini"},
       1},
  });
}

// The tool's lines read as the driver's (each after its name), the window's
// progress marks (a page folder made, a mark per pages written) are none of
// them, and the closing line names the dated folder only where pages went; a
// run without a control file ends with the line that says so.
TEST(DevtoolFolders, HtmlDbLinesAreTheDriversAndNameOnlyAFolderMade) {
  const tTempDir dir;
  HtmlDbFolder(dir.Path());
  const std::string real = fs::canonical(dir.Path()).string();
  struct tCase {
    const char* Folder;
    int Status;
    std::string Closing;
  } const cases[] = {
      {"D", 0, "quarzlens: Html DB: 1 files read, 0 missing, 2 lines on 2 pages in " + real + "/D/" +
                   Expand("{dated}", "") + "/, 0 new lines"},
      {"E", 1, "quarzlens: Control file missing: " + real + "/E/Html_DB/Html_DB.ini"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Folder);
    const tDriverRun run = RunDriver({"--html-db", c.Folder}, dir.Path());
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    const std::vector<std::string> lines = SplitTextLines(run.Err);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
      EXPECT_TRUE(line.starts_with("quarzlens: ")) << line;
      EXPECT_FALSE(line.ends_with("\\ ") || line.ends_with("-")) << line;
    }
    EXPECT_EQ(lines.back(), c.Closing);
  }
  EXPECT_FALSE(fs::exists(dir / ("E/" + Expand("{dated}", ""))));
}

TEST(DevtoolFolders, HtmlPagesMakeTheirFolderAndRefuseALinkInItsPlace) {
  const std::vector<std::string> args = {"--html-pages", "new"};
  RunCases({
      {"a missing folder is made", [](const fs::path&) {}, args,
       {"new/Html_Created/camera-information.html"}, {},
       {"362 HTML pages written to {root}/new/Html_Created in "}, 0},
      {"Html_Created is a link to a folder outside",
       [](const fs::path& r) {
         fs::create_directory(r / "new");
         fs::create_directory_symlink(r / "outside", r / "new/Html_Created");
       },
       args, {}, {},
       {"Cannot use folder {root}/new/Html_Created: a symbolic link, not followed"}, 1},
      {"the folder's parent is missing", [](const fs::path&) {}, {"--html-pages", "no/new"}, {},
       {"no"}, {"Cannot make folder {root}/no/new: No such file or directory"}, 1},
      {"the folder's name is taken by a file",
       [](const fs::path& r) { WriteBytes(r / "new"); }, args, {}, {},
       {"Cannot make folder {root}/new: Not a directory"}, 1},
      {"the folder is read-only",
       [](const fs::path& r) {
         fs::create_directory(r / "new");
         fs::permissions(r / "new", fs::perms::owner_write, fs::perm_options::remove);
       },
       args, {}, {"new/Html_Created"},
       {"Cannot use folder {root}/new/Html_Created: Permission denied"}, 1, true},
  });
}

TEST(DevtoolFolders, TheSortTestSaysWhyAFileStaysAndNeverWritesOutside) {
  const std::vector<std::string> args = {"--sort-test", "D"};
  auto sort = [](std::function<void(const fs::path&)> aMore) {
    return [aMore](const fs::path& aRoot) {
      SortFolder(aRoot);
      if (aMore) aMore(aRoot);
    };
  };
  RunCases({
      {"all well", sort(nullptr), args, {"D/Unknown/FooCam_X1_x.jpg"}, {"D/x.jpg"},
       {"1 files moved, 1 folders made, 0 files left"}, 0},
      {"the target folder's name is taken by a link to a folder outside",
       sort([](const fs::path& r) {
         fs::create_directory_symlink(r / "outside", r / "D/Unknown");
       }),
       args, {"D/x.jpg"}, {},
       {"x.jpg not moved: folder Unknown: a symbolic link, not followed", "1 files left"}, 1},
      {"the target folder's name is taken by a file",
       sort([](const fs::path& r) { WriteBytes(r / "D/Unknown"); }), args, {"D/x.jpg"}, {},
       {"x.jpg not moved: folder Unknown: Not a directory"}, 1},
      {"the target name is taken: the file stays for the next pass",
       sort([](const fs::path& r) {
         fs::create_directory(r / "D/Unknown");
         WriteBytes(r / "D/Unknown/FooCam_X1_x.jpg");
       }),
       args, {"D/x.jpg"}, {"D/Unknown/FooCam_X1_x-2.jpg"},
       {"x.jpg not moved: Unknown/FooCam_X1_x.jpg exists, left in place for the next pass"}, 1},
      {"the download folder is read-only",
       sort([](const fs::path& r) {
         fs::permissions(r / "D", fs::perms::owner_write, fs::perm_options::remove);
       }),
       args, {"D/x.jpg"}, {"D/Unknown"},
       {"x.jpg not moved: folder Unknown: Permission denied"}, 1, true},
  });
}

// The window shows the same lines: the Html DB run's among its progress lines
// (and so in the saved messages), the sort test's in the report of the file.
TEST_F(WindowTest, TheWindowShowsWhatTheToolsCouldNotWrite) {
  const tTempDir dir;
  const fs::path base = dir.Path();
  HtmlDbFolder(base);
  fs::create_directory(base / "D/Html_DB/Read_Html_missing.log");
  const fs::path old = fs::current_path();
  fs::current_path(base / "D");
  Form.ButtonHtmlDbMakernotes.Click();
  fs::current_path(old);
  const std::string folder = fs::canonical(base / "D").string() + "/Html_DB/";
  const std::string messages = Messages.MemoMessage.Lines.Text();
  EXPECT_NE(messages.find("Not written: " + folder + "Read_Html_missing.log: Is a directory"),
            std::string::npos)
      << messages;
  EXPECT_EQ(tTempDir::ReadFile(folder + "Html_DB.log"), messages);

  SortFolder(base);
  fs::create_directory(base / "D/Unknown");
  WriteBytes(base / "D/Unknown/FooCam_X1_x.jpg");
  LastDownloadDir = (base / "D").string();
  Form.EditDownloadCount.Text = "1";
  Gui.OnPump = [&](int) {  // no pause after the pass
    if (Form.StatusBar.Panels[1].Text.starts_with("Download test running loop"))
      Form.ButtonStopDir.Click();
  };
  Form.ButtonDownLoadCheck.Click();
  EXPECT_TRUE(fs::exists(base / "D/x.jpg"));
  const std::vector<std::string> report = Report();
  EXPECT_NE(std::find(report.begin(), report.end(),
                      "x.jpg not moved: Unknown/FooCam_X1_x.jpg exists, left in place for the "
                      "next pass"),
            report.end());
}
