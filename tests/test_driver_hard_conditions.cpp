// The driver where it meets the system: a full file system, standard output
// that cannot be written, and names and texts that hold control bytes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/e_encoding.h"
#include "core/e_options.h"
#include "core/e_trace.h"
#include "fixtures/scripted_gui.h"
#include "fixtures/driver_run.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/jpeg_fixtures.h"
#include "fixtures/temp_home.h"
#include "fixtures/tiff_builder.h"

namespace {
namespace fs = std::filesystem;

// An image whose section objects dump is larger than one write buffer, so
// that a full disk fails the dump while it is written, not when it is closed.
std::string ImageWithLargeDump() {
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  for (uint16_t i = 0; i < 250; ++i) b.AddAscii(0, static_cast<uint16_t>(0xC000 + i), "abc");
  b.AddPointer(0, 0x8769, exif);
  for (uint16_t i = 0; i < 250; ++i) b.AddAscii(exif, static_cast<uint16_t>(0xC000 + i), "def");
  return MakeExifJpeg(b.Build());
}

std::string SmallImage() {
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Maker");
  return MakeExifJpeg(b.Build());
}

// A small file system of its own, mounted over a temporary folder; Mounted()
// is false where the system does not let the tests mount one.
class tSmallFileSystem {
 public:
  tSmallFileSystem() {
    fMounted = mount("tmpfs", fDir.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k") == 0;
  }
  ~tSmallFileSystem() {
    if (fMounted) umount2(fDir.Path().c_str(), MNT_DETACH);
  }
  bool Mounted() const { return fMounted; }
  const tTempDir& Dir() const { return fDir; }
  // Takes every free byte, with a file of its own.
  void Fill() const {
    const int fd = open((fDir / "fill").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    close(fd);
  }

 private:
  tTempDir fDir;
  bool fMounted = false;
};

std::vector<std::string> Lines(const std::string& aText) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from < aText.size()) {
    const size_t end = aText.find('\n', from);
    lines.push_back(aText.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

// A line as the driver wrote it, a CR before its LF kept (--raw keeps it).
bool HasExactLine(const std::string& aText, const std::string& aLine) {
  for (const std::string& line : Lines(aText))
    if (line == aLine) return true;
  return false;
}

std::vector<std::string> NamesIn(const std::string& aDir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(aDir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs the driver in aCwd with standard output on aStdout ("" for closed, or a
// file of its own when aStdout is "capture"), standard error into a file, and
// as the user aUid when given. The status, or -1 when it did not exit.
struct tRawRun {
  int Status = -1;
  std::string Out, Err;
};
tRawRun RunAs(const std::vector<std::string>& aArgs, const std::string& aCwd,
              const std::string& aStdout, const passwd* aUser = nullptr, rlim_t aAddressSpace = 0) {
  const tTempDir capture;
  const std::string outPath = capture / "stdout", errPath = capture / "stderr";
  std::vector<std::string> args{QL_DRIVER_PATH};
  args.insert(args.end(), aArgs.begin(), aArgs.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string outName = aStdout == "capture" ? outPath : aStdout;
    const int out = aStdout.empty() ? -1 : open(outName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err < 0 || (out < 0 && !aStdout.empty())) _exit(127);
    dup2(err, 2);
    close(err);
    if (out < 0) {
      close(1);
    } else {
      dup2(out, 1);
      close(out);
    }
    if (aUser != nullptr && (setgroups(0, nullptr) != 0 || setgid(aUser->pw_gid) != 0 ||
                             setuid(aUser->pw_uid) != 0))
      _exit(126);
    const rlimit limit{aAddressSpace, aAddressSpace};
    if (aAddressSpace != 0 && setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    if (chdir(aCwd.c_str()) != 0) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
  }
  tRawRun run;
  int wstatus = 0;
  if (pid > 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) run.Status = WEXITSTATUS(wstatus);
  run.Out = tTempDir::ReadFile(outPath);
  run.Err = tTempDir::ReadFile(errPath);
  return run;
}

// Makes aLevels folders aName below aDir, one in the other, through
// descriptors (so that paths longer than the system takes can be made), and
// puts aFile into the deepest.
void MakeFolderChain(const std::string& aDir, const std::string& aName, int aLevels,
                     const std::string& aFile) {
  int at = open(aDir.c_str(), O_RDONLY | O_DIRECTORY);
  for (int level = 0; level < aLevels && at >= 0; ++level) {
    mkdirat(at, aName.c_str(), 0755);
    const int next = openat(at, aName.c_str(), O_RDONLY | O_DIRECTORY);
    close(at);
    at = next;
  }
  ASSERT_GE(at, 0);
  const int fd = openat(at, "x.jpg", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, aFile.data(), aFile.size()), static_cast<ssize_t>(aFile.size()));
  close(fd);
  close(at);
}
}  // namespace

// An error dump that does not fit (in its last write, or in one of many) is
// said with its name and why, and leaves no file.
TEST(FullDisk, AnErrorDumpThatDoesNotFitIsSaid) {
  const tTempHome home;
  const tScriptedGui gui;
  struct tDumpsAllowed {
    bool Before = DumpFilesAllowed;
    tDumpsAllowed() { DumpFilesAllowed = true; }
    ~tDumpsAllowed() { DumpFilesAllowed = Before; }
  } const dumps;
  for (const size_t size : {size_t{40}, size_t{64 * 1024}}) {
    SCOPED_TRACE(size);
    const tSmallFileSystem disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    disk.Fill();
    const std::vector<std::string> errorsBefore = gui.Errors;
    EXPECT_NO_THROW(HexDumpToFile("_MakerNote_error.a2", disk.Dir() / "x.jpg", std::string(size, 'm')));
    std::vector<std::string> said(gui.Errors.begin() + static_cast<long>(errorsBefore.size()),
                                  gui.Errors.end());
    EXPECT_EQ(said, (std::vector<std::string>{"Not written: " + disk.Dir() / "x_MakerNote_error.a2" +
                                              ": No space left on device"}));
    EXPECT_EQ(NamesIn(disk.Dir().Path()), (std::vector<std::string>{"fill"}));
  }
}

TEST(DriverFullDisk, EveryWriteThatFailsIsOneLineAndTheRunGoesOn) {
  const tTempHome home;  // the trace stays off the small file system
  const std::string big = ImageWithLargeDump(), small = SmallImage();
  struct Case {
    const char* Name;
    std::vector<std::string> Args;
    std::vector<std::string> Err;  // lines standard error must hold; @ is the folder
    bool Reports = true;           // whether the two reports are on standard output
    std::vector<std::string> Made;  // what is left in the folder besides the files put there
  };
  const Case cases[] = {
      {"the segment dump and the section objects dump",
       {"--debug", "--dumps", "big.jpg", "small.jpg"},
       {"quarzlens: Not written: big.rApp01: No space left on device",
        "quarzlens: Not written: big.rpas: No space left on device",
        "quarzlens: Not written: small.rpas: No space left on device"}},
      {"the section hex file", {"--debug", "--dumps", "--section-info", "big.jpg", "small.jpg"},
       {"quarzlens: Not written: big.rHex: No space left on device"}},
      {"the report", {"--rpt", "big.jpg", "small.jpg"},
       {"quarzlens: Not written: big.rpt: No space left on device",
        "quarzlens: Not written: small.rpt: No space left on device"}},
      {"the documentation pages", {"--html-pages", "."},
       {"quarzlens: Not written: @/Html_Created/camera-information.html: No space left on device; "
        "the run ends"},
       false, {"Html_Created"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const tSmallFileSystem disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    disk.Dir().Write("big.jpg", big);
    disk.Dir().Write("small.jpg", small);
    disk.Fill();
    const tDriverRun run = RunDriver(c.Args, disk.Dir().Path(), 30);
    EXPECT_EQ(run.Status, 1) << run.Err;
    for (std::string line : c.Err) {
      if (const size_t at = line.find('@'); at != std::string::npos) line.replace(at, 1, disk.Dir().Path());
      EXPECT_TRUE(HasExactLine(run.Err, line)) << line << "\n" << run.Err;
    }
    // Both reports are on standard output; nothing half-written stays behind.
    EXPECT_EQ(HasExactLine(run.Out, "File = big.jpg"), c.Reports);
    EXPECT_EQ(HasExactLine(run.Out, "File = small.jpg"), c.Reports);
    std::vector<std::string> left{"big.jpg", "fill", "small.jpg"};
    left.insert(left.end(), c.Made.begin(), c.Made.end());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(NamesIn(disk.Dir().Path()), left);
    for (const std::string& folder : c.Made) EXPECT_TRUE(NamesIn(disk.Dir() / folder).empty()) << folder;
    EXPECT_EQ(tTempDir::ReadFile(disk.Dir() / "big.jpg"), big);
  }
}

// The thumbnails and the half-size copy on a full disk are said as every
// other output is: its name and the system's reason.
TEST(DriverFullDisk, AThumbnailAndACopyThatDoNotFitAreSaidAsEveryOutput) {
  const tTempHome home;
  const std::string photo = MakeDecodableExifJpeg(MinimalExifTiff(false), 16, 16);
  struct Case {
    std::vector<std::string> Args;
    std::string Err;
  } const cases[] = {
      {{"--thumbs", ".", "photo.jpg"}, "quarzlens: Not written: ./photo_thumb1.jpg: No space left on device\n"},
      {{"--write-small", "copy.jpg", "photo.jpg"}, "quarzlens: Not written: copy.jpg: No space left on device\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Args[0]);
    const tSmallFileSystem disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    disk.Dir().Write("photo.jpg", photo);
    disk.Fill();
    const tDriverRun run = RunDriver(c.Args, disk.Dir().Path(), 30);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, c.Err);
    EXPECT_EQ(NamesIn(disk.Dir().Path()), (std::vector<std::string>{"fill", "photo.jpg"}));
  }
}

TEST(DriverStandardOutput, AReportThatCannotBeWrittenFailsTheRun) {
  const tTempHome home;
  home.Dir.Write("a.jpg", SmallImage());
  struct Case {
    const char* Name;
    std::string Stdout;  // "" closed
    std::vector<std::string> Args;
    std::string Err;
  };
  const Case cases[] = {
      {"a full device", "/dev/full", {"a.jpg"},
       "quarzlens: cannot write the standard output: No space left on device\n"},
      {"a full device, two files", "/dev/full", {"a.jpg", "a.jpg"},
       "quarzlens: cannot write the standard output: No space left on device\n"},
      {"the help text on a full device", "/dev/full", {"--help"},
       "quarzlens: cannot write the standard output: No space left on device\n"},
      {"a closed descriptor", "", {"a.jpg"},
       "quarzlens: cannot write the standard output: Bad file descriptor\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const tRawRun run = RunAs(c.Args, home.Dir.Path(), c.Stdout);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, c.Err);
    // A closed standard output never lets a report into a file of the run
    // (the trace, which lives here).
    for (const std::string& name : NamesIn(home.Dir.Path())) {
      if (name == "a.jpg") continue;
      EXPECT_EQ(name.rfind("_Quarzlens.rpt", 0), 0u) << name;
      EXPECT_EQ(tTempDir::ReadFile(home.Dir / name).find("-- EXIF-Info"), std::string::npos) << name;
    }
  }
}

TEST(TerminalText, ControlCharactersShowEscapedAndTheLineBreaksStay) {
  const struct {
    std::string In, Shown;
  } cases[] = {
      {"a = 1\r\nb = 2\r\n", "a = 1\nb = 2\n"},
      {"File = a\nFake line = 1\r\n", "File = a\\nFake line = 1\n"},
      {"lone\rCR\r\n", "lone\\rCR\n"},
      {"\x1b[2J\x07\x7f\x01", "\\x1b[2J\\x07\\x7f\\x01"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"tab\tstays", "tab\tstays"},
      {"\xB0 C", "\xC2\xB0 C"},                    // a byte of the program's own texts
      {"UTF-8 \xC3\xA9 stays", "UTF-8 \xC3\xA9 stays"},
      {"C1 \xC2\x9B" "2J", "C1 \\u009b2J"},         // CSI as UTF-8
      {"C1 \x81 byte", "C1 \\u0081 byte"},          // no Windows-1252 character
      {"\r", "\\r"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownOnTerminal(c.In), c.Shown) << c.In;
}

TEST(DriverHostileNames, NamesAndTextsCannotForgeLinesOrDriveTheTerminal) {
  const tTempHome home;
  tTiffBuilder b(false);
  b.AddAscii(0, 0x010F, "Mak\x1b[31mer");
  const std::string image = MakeExifJpeg(b.Build(), Segment(0xFE, "com\x1b]0;x\x07"));
  const std::string forged = "a\nFake line = 1.jpg";
  home.Dir.Write(forged, image);
  // A CR LF in a name or a make would read as the report's own line break.
  tTiffBuilder crlf(false);
  crlf.AddAscii(0, 0x010F, "Mak\r\nFake line = 1");
  const std::string forgedCrLf = "b\r\nFake line = 1.jpg";
  home.Dir.Write(forgedCrLf, MakeExifJpeg(crlf.Build()));
  struct Case {
    const char* Name;
    std::vector<std::string> Args;
    std::vector<std::string> Out, Err;  // lines that must be there
    bool Raw;
  };
  const Case cases[] = {
      {"a name with a newline", {forged}, {"File = a\\nFake line = 1.jpg"}, {}, false},
      {"escapes in the make and the comment", {forged},
       {"Make (Model)        : Mak\\x1b[31mer ()", "  Comment =com\\x1b]0;x\\x07"}, {}, false},
      {"a missing file's name on standard error", {"\x1b[2Jgone\r.jpg"}, {},
       {"quarzlens: \\x1b[2Jgone\\r.jpg: No such file or directory"}, false},
      {"a name and a make with a CR LF", {"--section-info", forgedCrLf},
       {"File = b\\r\\nFake line = 1.jpg", "Make (Model)        : Mak\\r\\nFake line = 1 ()"}, {}, false},
      {"a missing file's CR LF on standard error", {"gone\r\nFake line = 1.jpg"}, {},
       {"quarzlens: gone\\r\\nFake line = 1.jpg: No such file or directory"}, false},
      {"--raw keeps the bytes", {"--raw", forged}, {"File = a", "Fake line = 1.jpg\r"}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const tDriverRun run = RunDriver(c.Args, home.Dir.Path());
    for (const std::string& line : c.Out) EXPECT_TRUE(HasExactLine(run.Out, line)) << line << "\n" << run.Out;
    for (const std::string& line : c.Err) EXPECT_TRUE(HasExactLine(run.Err, line)) << line << "\n" << run.Err;
    if (c.Raw) continue;
    for (const char* fake : {"Fake line = 1.jpg", "Fake line = 1 ()", "Fake line = 1.jpg: No such file or directory"}) {
      EXPECT_FALSE(HasExactLine(run.Out, fake)) << fake;
      EXPECT_FALSE(HasExactLine(run.Err, fake)) << fake;
    }
    for (const std::string* text : {&run.Out, &run.Err}) {
      EXPECT_EQ(text->find('\x1b'), std::string::npos);
      EXPECT_EQ(text->find('\x07'), std::string::npos);
      EXPECT_EQ(text->find('\r'), std::string::npos);
    }
  }
}

TEST(DriverWalk, EachFolderOrEntryTheWalkLeavesOutIsOneLineAndFailsTheRun) {
  // Run as a user whom permissions hold; root reads every folder.
  const passwd* nobody = getuid() == 0 ? getpwnam("nobody") : nullptr;
  if (getuid() == 0 && nobody == nullptr) GTEST_SKIP() << "no user nobody to drop to";
  const std::string image = SmallImage();
  struct Case {
    const char* Name;
    std::function<void(const tTempDir&)> Setup;
    std::string Line;  // its end: the folder (below "t/") and why
  };
  const Case cases[] = {
      {"an unreadable sub-folder",
       [&](const tTempDir& aDir) {
         mkdir((aDir / "t/locked").c_str(), 0755);
         aDir.Write("t/locked/x.jpg", image);
         chmod((aDir / "t/locked").c_str(), 0);
       },
       "t/locked: folder not read: Permission denied"},
      {"a tree deeper than the walk goes",
       [&](const tTempDir& aDir) { MakeFolderChain(aDir / "t", "d", 1001, image); },
       "/d: folder not read: deeper than 1000 folder levels"},
      {"paths longer than the system takes",
       [&](const tTempDir& aDir) { MakeFolderChain(aDir / "t", std::string(200, 'L'), 22, image); },
       std::string(200, 'L') + ": folder not read: File name too long"},
      {"a link to nothing among the images",
       [&](const tTempDir& aDir) {
         ASSERT_EQ(symlink((aDir / "t/gone.jpg").c_str(), (aDir / "t/photo.jpg").c_str()), 0);
       },
       "t/photo.jpg: not read: a symbolic link to nothing"},
      {"a FIFO among the images",
       [&](const tTempDir& aDir) { ASSERT_EQ(mkfifo((aDir / "t/pipe.jpg").c_str(), 0644), 0); },
       "t/pipe.jpg: not read: not a regular file (a FIFO)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const tTempDir dir;
    chmod(dir.Path().c_str(), 0777);  // the trace and the tree, for the user run
    mkdir((dir / "t").c_str(), 0755);
    dir.Write("t/ok.jpg", image);
    c.Setup(dir);
    const tScopedEnv home("QUARZLENS_HOME", dir.Path());
    const tRawRun run = RunAs({"t"}, dir.Path(), "capture", nobody);
    EXPECT_EQ(run.Status, 1) << run.Err;
    const std::vector<std::string> err = Lines(run.Err);
    ASSERT_EQ(err.size(), 1u) << run.Err;
    EXPECT_EQ(err[0].rfind("quarzlens: t/", 0), 0u) << err[0];
    EXPECT_TRUE(err[0].ends_with(c.Line)) << err[0];
    // What could be read is still read.
    EXPECT_TRUE(HasExactLine(run.Out, "File = t/ok.jpg")) << run.Out;
    chmod((dir / "t/locked").c_str(), 0755);  // so that the folder can be removed
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define QL_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QL_TEST_UNDER_ASAN 1
#endif
#endif

TEST(DriverMemory, AFileThatNeedsMoreMemoryThanThereIsDoesNotEndTheRun) {
#ifdef QL_TEST_UNDER_ASAN
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
  const tTempHome home;
  // A Minolta makernote whose preview lies beyond the segment and claims 400 MB
  // of a sparse file: reading it asks for more memory than the run may have.
  constexpr uint32_t kPreview = 400u << 20;
  tTiffBuilder mn(false);
  mn.AddLong(0, 0x0088, 8);
  mn.AddLong(0, 0x0089, kPreview);
  const std::string note = mn.Build().substr(8);  // the directory alone, after the header
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  b.AddAscii(0, 0x010F, "Minolta Co., Ltd.");
  b.AddPointer(0, 0x8769, exif);
  b.AddUndefined(exif, 0x927C, note);
  const std::string hungry = home.Dir.Write("hungry.jpg", MakeExifJpeg(b.Build()));
  ASSERT_EQ(truncate(hungry.c_str(), kPreview + 4096), 0);
  home.Dir.Write("a.jpg", SmallImage());
  home.Dir.Write("z.jpg", SmallImage());
  const tRawRun run = RunAs({"a.jpg", "hungry.jpg", "z.jpg"}, home.Dir.Path(), "capture", nullptr,
                            rlim_t{96} << 20);
  ASSERT_NE(run.Status, 126) << "no address space limit can be set";
  EXPECT_TRUE(run.Status == 0 || run.Status == 1) << run.Status << "\n" << run.Err;
  // Every report is there, the one that ran out of memory with its error line.
  EXPECT_TRUE(HasExactLine(run.Out, "File = a.jpg"));
  EXPECT_TRUE(HasExactLine(run.Out, "File = z.jpg"));
  // The hungry file: its error line in its report, or its line on standard
  // error when the memory ran out outside the decoders.
  EXPECT_TRUE(run.Out.find("bad_alloc") != std::string::npos ||
              HasExactLine(run.Err, "quarzlens: hungry.jpg: out of memory"))
      << run.Out << run.Err;
}
