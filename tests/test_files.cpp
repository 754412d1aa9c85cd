#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <filesystem>
#include <string>

#include "core/e_errors.h"
#include "core/e_fileio.h"
#include "core/e_files.h"
#include "core/e_run_files.h"
#include "fixtures/scripted_gui.h"
#include "fixtures/temp_home.h"

namespace {

// Names of the entries of a folder, to see that no temporary file stays behind.
std::vector<std::string> Entries(const std::string& aDir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(aDir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(SafePathComponent, Cases) {
  struct tCase {
    std::string In, Want;
  };
  const tCase cases[] = {
      {"Canon", "Canon"},
      {"NIKON CORPORATION", "NIKON CORPORATION"},
      {"", "Unknown"},
      {".", "Unknown"},
      {"..", "Unknown"},
      {"...", "___"},  // a name never begins with a dot: it would hide its file
      {"../../etc/passwd", "___.._etc_passwd"},
      {".hidden", "_hidden"},
      {"a.b.", "a.b."},
      {"/", "_"},
      {"a\\b", "a_b"},
      {std::string("Cam\0era", 7), "Cam_era"},
      {"tab\there\r\n", "tab_here__"},
      {"del\x7F", "del_"},
      {"caf\xE9 \xB0", "caf\xE9 \xB0"},  // Western bytes are kept
      {std::string(300, 'x'), std::string(200, 'x')},
      {std::string(199, 'x') + "/y", std::string(199, 'x') + "_"},
  };
  for (const tCase& c : cases) EXPECT_EQ(SafePathComponent(c.In), c.Want) << c.In;
}

TEST(PathParts, NameExtensionAndReplacement) {
  struct Case { const char* path; const char* name; const char* ext; const char* rpt; };
  const Case cases[] = {
      {"/a/b/photo.JPG", "photo.JPG", ".JPG", "/a/b/photo.rpt"},
      {"photo.tar.jpg", "photo.tar.jpg", ".jpg", "photo.tar.rpt"},
      {"/a.dir/photo", "photo", "", "/a.dir/photo.rpt"},  // a dot in a folder is no extension
      {"/a/.hidden", ".hidden", ".hidden", "/a/.rpt"},
      {"", "", "", ".rpt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
    EXPECT_EQ(ChangeFileExt(c.path, ".rpt"), c.rpt) << c.path;
  }
}

// One rule says where an image's stem ends: at the last "." of its name
// part. A name that is all extension (".jpg") has an empty stem, as the
// reader and the walk take it for a JPEG; the numbering, the names beside the
// image and the thumbnails' stem all read it so.
TEST(PathParts, OneRuleForTheStemAndTheExtension) {
  struct Case { const char* path; size_t extStart; const char* stem; const char* ext; const char* rpt; };
  const Case cases[] = {
      {"a/x.jpg", 3, "x", ".jpg", "a/x.rpt"},
      {"a/.jpg", 2, "", ".jpg", "a/.rpt"},
      {".JPG", 0, "", ".JPG", ".rpt"},
      {"a/..jpg", 3, ".", ".jpg", "a/..rpt"},
      {"a.b/c", 5, "c", "", "a.b/c.rpt"},
      {"x.", 1, "x", ".", "x.rpt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileExtStart(c.path), c.extStart) << c.path;
    EXPECT_EQ(ExtractFileStem(c.path), c.stem) << c.path;
    EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
    EXPECT_EQ(ChangeFileExt(c.path, ".rpt"), c.rpt) << c.path;
  }
  // Two images named only by their extension in one folder: the later one's
  // outputs are numbered, and every name made from its base is its own.
  tOutputNames names;
  EXPECT_EQ(names.ClaimImageBase("a/.jpg"), "a/.jpg");
  const std::string second = names.ClaimImageBase("a/.tif");
  EXPECT_EQ(second, "a/-2.tif");
  EXPECT_EQ(ChangeFileExt(second, ".rpas"), "a/-2.rpas");
  // A name given like an image's outputs ("a/.rpas") numbers the image it shares a stem with.
  tOutputNames given;
  given.ClaimGiven("a/.rpas", true);
  EXPECT_EQ(given.ClaimImageBase("a/.jpg"), "a/-2.jpg");
  EXPECT_EQ(given.GivenNameTaking("a/.rpt"), "a/.rpas");
}

// Names are compared by the folder they are in as the file system resolves
// it, and their last component: a link to a folder is that folder, a ".."
// after a link goes up from where it leads, and a folder not made yet is its
// nearest existing parent and the rest as text.
TEST(OutputNames, AFolderIsTheOneTheFileSystemReaches) {
  const tTempDir dir;
  const std::filesystem::path root = std::filesystem::canonical(dir.Path());
  std::filesystem::create_directories(root / "a/sub");
  std::filesystem::create_directory_symlink(root / "a", root / "L");
  std::filesystem::create_directory_symlink(root / "a/sub", root / "L3");
  const tOutputNames names;
  auto key = [&](const std::string& aPath) { return names.Key((root / aPath).string()); };
  EXPECT_EQ(key("L/x.rpt"), (root / "a/x.rpt").string());
  EXPECT_EQ(key("L/x.rpt"), key("a/./x.rpt"));
  EXPECT_EQ(key("L3/../x.jpg"), (root / "a/x.jpg").string());
  EXPECT_NE(key("L3/../x.jpg"), key("x.jpg"));
  EXPECT_EQ(key("L/new/deeper/../y.rpt"), (root / "a/new/y.rpt").string());
  EXPECT_EQ(key("L3/gone/../../z.rpt"), (root / "a/z.rpt").string());  // lexically, past the link
  // The last component is a name of its own, also when it is a link.
  EXPECT_EQ(key("L"), (root / "L").string());
  EXPECT_EQ(key("a/sub/"), (root / "a/sub").string());
}

TEST(ProgramFolder, HomeOverrideAndDeveloperFolder) {
  tTempDir dir;
  {
    tScopedEnv env("QUARZLENS_HOME", dir.Path());
    EXPECT_EQ(ProgramFolder(), dir.Path() + "/");
    EXPECT_EQ(DeveloperFolder(), dir.Path() + "/_Quarzlens/");
  }
  {
    tScopedEnv env("QUARZLENS_HOME", "");
    tScopedEnv home("HOME", dir.Path());
    EXPECT_EQ(DeveloperFolder(), dir.Path() + "/_Quarzlens/");
  }
}

TEST(OutputFile, TextFileIsWrittenWholeWithCrLf) {
  tTempHome home;
  tScriptedGui gui;
  tZqs_File_Obj f(home.Dir / "out/page.html");
  EXPECT_EQ(f.sFolder, home.Dir / "out/");
  EXPECT_EQ(f.sFileName, "page.html");
  EXPECT_FALSE(f.IsOpen);

  ASSERT_EQ(mkdir((home.Dir / "out").c_str(), 0755), 0);
  ASSERT_TRUE(f.OpenWrite(false));
  f.OutFile.WriteLn("<html>");
  f.OutFile.Write("\xB0 degree");
  f.OutFile.WriteLn("");
  // Nothing of the new file is visible before it is closed.
  EXPECT_FALSE(ReadFileBytes(home.Dir / "out/page.html"));
  f.CloseFile();
  EXPECT_FALSE(f.IsOpen);
  EXPECT_EQ(ReadFileBytes(home.Dir / "out/page.html"), "<html>\r\n\xB0 degree\r\n");
  EXPECT_EQ(Entries(home.Dir / "out"), std::vector<std::string>{"page.html"});
  // The file has the permissions of any new file, not those of a private temporary.
  const mode_t mask = umask(022);
  umask(mask);
  struct stat st;
  ASSERT_EQ(stat((home.Dir / "out/page.html").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);

  // Opening again replaces the file (the earlier output of this name).
  ASSERT_TRUE(f.OpenWrite(false));
  ASSERT_TRUE(f.OpenWrite(false));  // twice: the first one is closed first
  f.OutFile.WriteLn("second");
  f.CloseFile();
  EXPECT_EQ(ReadFileBytes(home.Dir / "out/page.html"), "second\r\n");
  EXPECT_TRUE(gui.Errors.empty());

  // A bare name lies in the program folder.
  tZqs_File_Obj bare("report.txt");
  EXPECT_EQ(bare.sFolder, home.Dir.Path() + "/");
}

TEST(OutputFile, LargeOutputArrivesWhole) {
  tTempDir dir;
  tOutputFile out;
  ASSERT_TRUE(out.Open(dir / "big.txt"));
  std::string want;
  for (int i = 0; i < 20000; ++i) {
    const std::string line = "line " + std::to_string(i);
    out.WriteLn(line);
    want += line + "\r\n";
  }
  ASSERT_TRUE(out.Commit());
  EXPECT_EQ(ReadFileBytes(dir / "big.txt"), want);
}

TEST(OutputFile, FailuresLeaveNoHalfFile) {
  tTempDir dir;
  tScriptedGui gui;
  WriteFileBytes(dir / "old.txt", "old content");
  {
    tOutputFile out;
    ASSERT_TRUE(out.Open(dir / "old.txt"));
    out.WriteLn("new half");
    out.Discard();  // e.g. the writer failed
  }
  {
    tOutputFile out;
    ASSERT_TRUE(out.Open(dir / "old.txt"));
    out.WriteLn("never committed");
  }  // destroyed without Commit
  EXPECT_EQ(ReadFileBytes(dir / "old.txt"), "old content");
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"old.txt"});

  tOutputFile out;
  EXPECT_THROW(out.Write("not open"), EInOutError);
  EXPECT_FALSE(out.Open(dir / "missing/x.txt"));
  EXPECT_NE(out.LastError(), 0);
  EXPECT_FALSE(out.Open(dir.Path()));  // a folder is no output file
}

// Whether the file system of aDir gives files without a name (O_TMPFILE).
bool TakesUnnamedFiles(const std::string& aDir) {
  const int fd = open(aDir.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (fd < 0) return false;
  close(fd);
  return true;
}

// A program killed while it writes leaves nothing beside the output where
// the file system can hold a file without a name; the earlier file stays.
TEST(OutputFile, AWriteKilledMidwayLeavesNoFile) {
  tTempDir dir;
  if (!TakesUnnamedFiles(dir.Path())) GTEST_SKIP() << "no O_TMPFILE on " << dir.Path();
  WriteFileBytes(dir / "x.rpt", "the report before");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    tOutputFile out;
    if (!out.Open(dir / "x.rpt")) _exit(2);
    out.Write(std::string(300 * 1024, 'x'));  // past the buffer: on disk already
    raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"x.rpt"});
  EXPECT_EQ(ReadFileBytes(dir / "x.rpt"), "the report before");
}

// Two runs that write the same output at once: every write succeeds, and the
// file is always the whole of one of them (the last to finish).
TEST(OutputFile, TwoRunsWritingOneNameEachPutTheirFileInPlace) {
  tTempDir dir;
  const std::string path = dir / "x.rpt";
  auto writer = [&](char aFill) {
    for (int i = 0; i < 300; ++i) {
      tOutputFile out;
      if (!out.Open(path)) return false;
      out.Write(std::string(4000, aFill));
      if (!out.Commit()) {
        ADD_FAILURE() << aFill << " " << i << ": " << std::strerror(out.LastError());
        return false;
      }
    }
    return true;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(writer('b') ? 0 : 1);
  const bool mine = writer('a');
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(mine);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::optional<std::string> last = ReadFileBytes(path);
  ASSERT_TRUE(last.has_value());
  EXPECT_TRUE(*last == std::string(4000, 'a') || *last == std::string(4000, 'b'));
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"x.rpt"});
}

// The names a run's outputs take: a name used before gets a number before
// its extension, the first free one.
TEST(OutputNames, ANameTheRunUsedGetsANumber) {
  tOutputNames names;
  struct tCase {
    const char* In;
    const char* Want;
  };
  const tCase cases[] = {
      {"d/x_thumb1.jpg", "d/x_thumb1.jpg"},
      {"d/x_thumb1.jpg", "d/x_thumb1-2.jpg"},  // b/x.jpg after a/x.jpg
      {"./d/x_thumb1.jpg", "./d/x_thumb1-3.jpg"},  // another spelling of the name
      {"d/x_thumb1-2.jpg", "d/x_thumb1-2-2.jpg"},  // a name that was a number's
      {"d/Unknown.html", "d/Unknown.html"},
      {"d/Unknown.html", "d/Unknown-2.html"},
      {"d.v/.hidden", "d.v/.hidden"},
      {"d.v/.hidden", "d.v/-2.hidden"},  // all extension: the number before it (FileExtStart)
      {"d.v/noext", "d.v/noext"},
      {"d.v/noext", "d.v/noext-2"},  // no extension: the number at the end
      {"d/x_MakerNote_error.a2", "d/x_MakerNote_error.a2"},
  };
  for (const tCase& c : cases) EXPECT_EQ(names.Claim(c.In), c.Want) << c.In;
}

// The one form in which names are compared: absolute, each "." and ".."
// applied, no repeated or final "/"; the text alone decides it.
TEST(OutputNames, OneFormOfEachPath) {
  struct tCase {
    const char* Path;
    const char* Folder;
    const char* Want;
  };
  const tCase cases[] = {
      {"a/x-2.rpt", "/w", "/w/a/x-2.rpt"},
      {"./a/x-2.rpt", "/w", "/w/a/x-2.rpt"},
      {"/w/a/x-2.rpt", "/elsewhere", "/w/a/x-2.rpt"},
      {"a//./b/../x.rpt", "/w", "/w/a/x.rpt"},
      {"../x.rpt", "/w/sub", "/w/x.rpt"},
      {"../../../x.rpt", "/w", "/x.rpt"},  // above the root is the root
      {"/..", "/w", "/"},
      {"a/", "/w", "/w/a"},
      {".", "/w", "/w"},
      {"x.rpt", "/", "/x.rpt"},
      {"a/.hidden/..x", "/w", "/w/a/.hidden/..x"},  // dots inside a name are its own
      // Without a working folder a relative path stays relative.
      {"./a/../../x.rpt", "", "../x.rpt"},
      {"a/..", "", "."},
      {"", "/w", ""},
  };
  for (const tCase& c : cases) EXPECT_EQ(AbsoluteNormalPath(c.Path, c.Folder), c.Want) << c.Path;
}

// A number never lands on an input of the run, however the input was spelt:
// the writer would refuse it. The name as given stays, for the writer to
// refuse as it stands.
TEST(OutputNames, ANumberedNameIsNoInputOfTheRun) {
  const std::string here = std::filesystem::current_path().string();
  tOutputNames names;
  names.NoteInput("d/x_thumb1-2.jpg");
  names.NoteInput(here + "/a/x-2.rpt");
  names.NoteInput("e/../b/y-2.jpg");
  EXPECT_EQ(names.Claim("d/x_thumb1.jpg"), "d/x_thumb1.jpg");
  EXPECT_EQ(names.Claim(here + "/d/x_thumb1.jpg"), here + "/d/x_thumb1-3.jpg");
  EXPECT_EQ(names.Claim("d/x_thumb1-2.jpg"), "d/x_thumb1-2.jpg");
  EXPECT_EQ(names.ClaimImageBase("a/x.jpg"), "a/x.jpg");
  EXPECT_EQ(names.ClaimImageBase("./a/x.nef"), "./a/x-3.nef");  // a/x-2 is an input's stem
  EXPECT_EQ(names.ClaimImageBase("a/x-2.rpt"), "a/x-2.rpt");
  EXPECT_EQ(names.ClaimImageBase("b/y.jpg"), "b/y.jpg");
  EXPECT_EQ(names.ClaimImageBase("b/y.nef"), "b/y-3.nef");
  EXPECT_EQ(names.ClaimImageBase("b/y.tif"), "b/y-4.tif");
  // A number whose target turns out to be a file of the run's when it is
  // written (Renumber: here b/y-5.rpt's) moves the image's set past it: its
  // later outputs follow, the next image's do not.
  auto fileOfTheRun = [](const std::string& aName) { return aName == "b/y-5.rpt"; };
  EXPECT_EQ(names.Renumber("b/y-4.rpt", fileOfTheRun), "b/y-6.rpt");
  EXPECT_EQ(names.NameNow("b/y-4.rpas"), "b/y-6.rpas");
  EXPECT_EQ(names.NameNow("b/y.rpas"), "b/y.rpas");
  EXPECT_EQ(names.ClaimImageBase("b/y.orf"), "b/y-7.orf");
  EXPECT_EQ(names.NameNow("b/y-4.rpas"), "b/y-4.rpas");
  // Any other output goes on from the name it was numbered after.
  EXPECT_EQ(names.Claim("d/x_thumb1.jpg"), "d/x_thumb1-4.jpg");
  EXPECT_EQ(names.Renumber("d/x_thumb1-4.jpg", fileOfTheRun), "d/x_thumb1-5.jpg");
}

// A name the user gave an output is claimed first: a later output of that
// name is numbered, and the outputs of an image whose path it shares less
// the extension are numbered as a set, unless the name could only be an
// image's. The name given is what the line about a numbered output names.
TEST(OutputNames, ANameGivenFirstIsNoOtherOutputs) {
  tOutputNames names;
  names.ClaimGiven("t/x_thumb1.jpg", false);
  names.ClaimGiven("./a/x.rpas", true);
  names.ClaimGiven("a/y.jpeg", false);
  EXPECT_EQ(names.Claim("t/./x_thumb1.jpg"), "t/./x_thumb1-2.jpg");
  EXPECT_EQ(names.ClaimImageBase("a/x.jpg"), "a/x-2.jpg");
  EXPECT_EQ(names.ClaimImageBase("a/y.jpg"), "a/y.jpg");
  EXPECT_EQ(names.GivenNameTaking("t/x_thumb1.jpg"), "t/x_thumb1.jpg");
  EXPECT_EQ(names.GivenNameTaking("a/x.rpt"), "./a/x.rpas");  // by the shared stem
  EXPECT_EQ(names.GivenNameTaking("a/y.jpeg"), "a/y.jpeg");
  EXPECT_EQ(names.GivenNameTaking("a/y.rpt"), "");
  EXPECT_EQ(names.GivenNameTaking("t/x_thumb1.rpt"), "");
}

TEST(OutputFile, ReadOnlyFileAndMissingFolder) {
  tTempDir dir;
  tScriptedGui gui;
  WriteFileBytes(dir / "ro.txt", "keep");
  ASSERT_EQ(chmod((dir / "ro.txt").c_str(), 0444), 0);
  tZqs_File_Obj ro(dir / "ro.txt");
  EXPECT_FALSE(ro.OpenWrite(true));
  EXPECT_FALSE(ro.IsOpen);
  EXPECT_TRUE(gui.Errors.empty());
  EXPECT_FALSE(ro.OpenWrite(false));
  ASSERT_EQ(gui.Errors.size(), 1u);
  EXPECT_EQ(gui.Errors[0], "Unable to open (write): " + dir.Path() + "/ro.txt: Permission denied");
  EXPECT_EQ(ReadFileBytes(dir / "ro.txt"), "keep");

  tZqs_File_Obj missing(dir / "no/such/folder/x.txt");
  EXPECT_FALSE(missing.OpenWrite(true));
  missing.CloseFile();  // closing a file that never opened does nothing
  EXPECT_EQ(gui.Errors.size(), 1u);
}

// An output that names an input of the run, by any spelling, is skipped:
// said once, counted, the input untouched, and the writer goes on as if it
// had been written. One whose target the file system shows to be an input's
// file (a link to it, another hard link) or an output's the run wrote before
// (its folder reached through a link) takes the next free number, also past
// a numbered name so taken; the half-size copy, which keeps the name given,
// is skipped there instead.
TEST(OutputFile, InputsOfTheRunAreNeverReplaced) {
  tTempDir dir;
  tScriptedGui gui;
  WriteFileBytes(dir / "in.jpg", "image");
  ASSERT_EQ(mkdir((dir / "sub").c_str(), 0755), 0);
  ASSERT_EQ(symlink((dir / "in.jpg").c_str(), (dir / "sym.rpt").c_str()), 0);
  ASSERT_EQ(link((dir / "in.jpg").c_str(), (dir / "hard.rpt").c_str()), 0);
  ASSERT_EQ(link((dir / "in.jpg").c_str(), (dir / "x-2.rpt").c_str()), 0);
  ASSERT_EQ(symlink((dir / "sub").c_str(), (dir / "L").c_str()), 0);
  tRunFiles run;
  run.AddInput(dir / "in.jpg");
  run.AddInput(dir / "not-yet.jpg");  // named, though no file has that name
  const tRunFilesScope scope(run);
  const std::string refused[] = {dir / "in.jpg", dir / "sub/../in.jpg", dir.Path() + "//in.jpg",
                                 dir / "not-yet.jpg"};
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    gui.Errors.clear();
    const int32_t counted = run.OutputsNotWritten();
    tOutputFile out;
    ASSERT_TRUE(out.Open(path));
    EXPECT_TRUE(out.Skipped());
    out.WriteLn("report");
    EXPECT_TRUE(out.Commit());
    EXPECT_EQ(gui.Errors, std::vector<std::string>{"Not written: " + path + " is an input file of this run"});
    EXPECT_EQ(run.OutputsNotWritten(), counted + 1);
  }
  EXPECT_EQ(ReadFileBytes(dir / "in.jpg"), "image");
  EXPECT_FALSE(ReadFileBytes(dir / "not-yet.jpg"));

  // Numbered where it is written; each output's bytes under the name it took.
  WriteFileBytes(dir / "sub/old.rpt", "an earlier run's report");
  ASSERT_TRUE(WriteWholeFile(dir / "sub/out.rpt", "first"));
  EXPECT_EQ(run.OutputNames().Claim(dir / "x.rpt"), dir / "x.rpt");
  struct {
    std::string Asked, Written;
  } const numbered[] = {
      {dir / "sym.rpt", dir / "sym-2.rpt"},
      {dir / "hard.rpt", dir / "hard-2.rpt"},
      {run.OutputNames().Claim(dir / "x.rpt"), dir / "x-3.rpt"},  // x-2.rpt is the input
      {dir / "L/out.rpt", dir / "L/out-2.rpt"},
      {dir / "L/out.rpt", dir / "L/out-3.rpt"},  // past the number it gave last
      {dir / "L/old.rpt", dir / "L/old.rpt"},    // no file of this run's: replaced
  };
  gui.Errors.clear();
  for (const auto& c : numbered) {
    SCOPED_TRACE(c.Asked);
    std::string written;
    EXPECT_EQ(WriteWholeFileError(c.Asked, "numbered " + c.Written, &written), 0);
    EXPECT_EQ(written, c.Written);
    EXPECT_EQ(ReadFileBytes(c.Written), "numbered " + c.Written);
  }
  EXPECT_TRUE(gui.Errors.empty());
  EXPECT_EQ(ReadFileBytes(dir / "in.jpg"), "image");
  EXPECT_EQ(ReadFileBytes(dir / "sub/out.rpt"), "first");
  for (const char* link : {"sym.rpt", "hard.rpt", "x-2.rpt"}) EXPECT_EQ(ReadFileBytes(dir / link), "image") << link;
  // The copy keeps its name: skipped, said and counted.
  for (const auto& [path, line] : {std::pair<std::string, std::string>{dir / "hard.rpt", " is an input file of this run"},
                                   {dir / "L/out.rpt", " is another output of this run"}}) {
    SCOPED_TRACE(path);
    gui.Errors.clear();
    const int32_t counted = run.OutputsNotWritten();
    tOutputFile copy;
    copy.KeepsItsName();
    ASSERT_TRUE(copy.Open(path));
    EXPECT_TRUE(copy.Skipped());
    EXPECT_TRUE(copy.Commit());
    EXPECT_EQ(gui.Errors, std::vector<std::string>{"Not written: " + path + line});
    EXPECT_EQ(run.OutputsNotWritten(), counted + 1);
  }
  EXPECT_EQ(ReadFileBytes(dir / "sub/out.rpt"), "first");

  // Other outputs are written; those that fail count once each.
  gui.Errors.clear();
  const int32_t counted = run.OutputsNotWritten();
  EXPECT_TRUE(WriteWholeFile(dir / "in.rpt", "report"));
  EXPECT_FALSE(WriteWholeFile(dir / "sub", "a folder"));
  EXPECT_FALSE(WriteWholeFile(dir / "in.jpg/x.rpt", "below a file"));
  EXPECT_EQ(run.OutputsNotWritten(), counted + 2);
  EXPECT_TRUE(gui.Errors.empty());
  EXPECT_EQ(ReadFileBytes(dir / "in.rpt"), "report");
}

// Relative inputs are read against the working folder of the run: another
// spelling, relative or absolute, names the same input, also for a file that
// does not exist yet (only its path can tell).
TEST(OutputFile, RelativeInputsAreReadAgainstTheWorkingFolder) {
  tTempDir dir;
  ASSERT_EQ(mkdir((dir / "sub").c_str(), 0755), 0);
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  const std::string here = std::filesystem::current_path().string();
  tRunFiles run;
  run.AddInput("a.jpg");
  run.AddInput("sub/../b.jpg");
  const bool inputs[] = {run.IsInput("a.jpg"),     run.IsInput("./a.jpg"),
                         run.IsInput(here + "/a.jpg"), run.IsInput("sub/../a.jpg"),
                         run.IsInput("b.jpg"),     run.IsInput(here + "/sub/../b.jpg")};
  const bool others[] = {run.IsInput("sub/a.jpg"), run.IsInput(here + "/sub/b.jpg"),
                         run.IsInput("c.jpg")};
  std::filesystem::current_path(old);
  for (const bool b : inputs) EXPECT_TRUE(b);
  for (const bool b : others) EXPECT_FALSE(b);
}

TEST(RenameNoReplace, NeverReplaces) {
  tTempDir dir;
  WriteFileBytes(dir / "a", "A");
  WriteFileBytes(dir / "b", "B");
  EXPECT_EQ(RenameNoReplace(dir / "a", dir / "b"), EEXIST);
  EXPECT_EQ(ReadFileBytes(dir / "a"), "A");
  EXPECT_EQ(ReadFileBytes(dir / "b"), "B");
  EXPECT_EQ(RenameNoReplace(dir / "a", dir / "c"), 0);
  EXPECT_FALSE(ReadFileBytes(dir / "a"));
  EXPECT_EQ(ReadFileBytes(dir / "c"), "A");
}

TEST(Folders, FindExistingFolder) {
  tTempDir dir;
  ASSERT_EQ(mkdir((dir / "Photos").c_str(), 0755), 0);
  WriteFileBytes(dir / "Photos/file", "x");
  EXPECT_EQ(FindExistingFolder(dir / "Photos", "dflt"), dir / "Photos");
  EXPECT_EQ(FindExistingFolder(dir / "Photos/2014/May", "dflt"), dir / "Photos");
  EXPECT_EQ(FindExistingFolder(dir / "Photos/2014/May/", "dflt"), dir / "Photos");
  EXPECT_EQ(FindExistingFolder(dir / "Photos/file/sub", "dflt"), dir / "Photos");
  // The root is never tried unless it is the path itself.
  EXPECT_EQ(FindExistingFolder("/no_such_folder_ql/x", "dflt"), "dflt");
  EXPECT_EQ(FindExistingFolder("/", "dflt"), "/");
  EXPECT_EQ(FindExistingFolder("relative_missing", "dflt"), "dflt");
  EXPECT_EQ(FindExistingFolder("", "dflt"), "dflt");
  EXPECT_TRUE(FolderExists(dir / "Photos"));
  EXPECT_FALSE(FolderExists(dir / "Photos/file"));
}

TEST(Folders, MakeFolderPathMakesEveryMissingLevel) {
  tTempDir dir;
  tScriptedGui gui;
  EXPECT_EQ(MakeFolderPath(dir / "new"), 0);
  EXPECT_TRUE(FolderExists(dir / "new"));
  EXPECT_EQ(MakeFolderPath(dir / "new"), 0);  // exists already
  EXPECT_EQ(MakeFolderPath(dir / "gone/deeper/deepest/"), 0);
  EXPECT_TRUE(FolderExists(dir / "gone/deeper/deepest"));

  // A file in the way, at the end or above it, is said as such.
  WriteFileBytes(dir / "plain", "x");
  EXPECT_EQ(MakeFolderPath(dir / "plain"), ENOTDIR);
  EXPECT_EQ(MakeFolderPath(dir / "plain/below"), ENOTDIR);
  EXPECT_FALSE(FolderExists(dir / "plain/below"));
  EXPECT_EQ(MakeFolderPath(""), ENOENT);
  EXPECT_TRUE(gui.Warnings.empty());  // the caller says it

  EXPECT_EQ(TestChangeDir(dir / "plain"), ENOTDIR);
  EXPECT_EQ(TestChangeDir(dir / "none"), ENOENT);
  EXPECT_EQ(TestChangeDir(dir / "new"), 0);
}

TEST(Folders, SelectFolderDialogStartsAtNearestFolder) {
  tTempDir dir;
  tScriptedGui gui;
  gui.FolderAnswer = "";  // the user cancels
  EXPECT_EQ(SelectFolderDialog(dir / "gone/deeper/"), "");
  EXPECT_EQ(gui.FolderTitle, "Select Directory");
  EXPECT_EQ(gui.FolderStart, dir.Path());

  gui.FolderAnswer = dir / "chosen";
  EXPECT_EQ(SelectFolderDialog("/no_such_folder_ql/deeper"), dir / "chosen");
  EXPECT_EQ(gui.FolderStart, "/");
  SelectFolderDialog("relative_missing");
  EXPECT_EQ(gui.FolderStart, "");
}
