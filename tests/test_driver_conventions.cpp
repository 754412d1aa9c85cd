// The command line as a newcomer meets it: help and version, debug mode and
// dump files (from the switches and from the window's options file), a folder
// walked like the window's Directory command, a missing file, and the report
// on standard output as UTF-8 with LF line ends.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fixtures/driver_run.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/jpeg_fixtures.h"
#include "fixtures/temp_home.h"

namespace {

// A photo with EXIF data and a COM segment: in debug mode its reading would
// write segment dumps, the comment's hex view and the section objects dump.
std::string PhotoWithComment() {
  const std::string jpeg = MakeDecodableExifJpeg(MinimalExifTiff(false), 16, 16);
  const std::string text = "a comment";
  std::string com = "\xFF\xFE";
  com += static_cast<char>((text.size() + 2) >> 8);
  com += static_cast<char>((text.size() + 2) & 0xFF);
  com += text;
  return jpeg.substr(0, 2) + com + jpeg.substr(2);
}

// Every file below aDir but the program's own (options file, trace files).
std::set<std::string> FilesBelow(const std::string& aDir) {
  std::set<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(aDir)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || name.rfind("_Quarzlens.rpt", 0) == 0 || name.rfind("Quarzlens.ini", 0) == 0)
      continue;
    files.insert(std::filesystem::relative(e.path(), aDir).string());
  }
  return files;
}

// The "File = " lines of a report, in order.
std::vector<std::string> ReportedFiles(const std::string& aOut) {
  std::vector<std::string> files;
  size_t at = 0;
  while ((at = aOut.find("File = ", at)) != std::string::npos) {
    if (at == 0 || aOut[at - 1] == '\n') {
      const size_t end = aOut.find('\n', at);
      files.push_back(aOut.substr(at + 7, end - at - 7));
    }
    at += 7;
  }
  return files;
}

const char* const kDebugOptions =
    "[FileOutput]\r\nFileOutputApp00=1\r\nFileOutputApp01=1\r\nFileOutputApp01Maker=1\r\n"
    "FileOutputApp15=1\r\n[StandardOption]\r\nSectionInformation=1\r\n"
    "[AdvancedOption]\r\nDebugMode=1\r\n";
const std::string kName = "\xC3\x96lympus \xE6\x97\xA5\xE6\x9C\xAC \xD1\x84\xD0\xBE\xD1\x82\xD0\xBE.jpg";

}  // namespace

TEST(DriverConventions, ArgumentsOutputStatusAndFilesLeftBesideTheInput) {
  const std::string photo = PhotoWithComment();
  // The APP0 and EXIF maps, the comment's hex view, the section objects dump.
  const std::set<std::string> dumps = {"p.jpg", "p.rApp00", "p.rApp01", "p.rApp15COM", "p.rpas"};
  std::set<std::string> dumpsAndHexFile = dumps;
  dumpsAndHexFile.insert("p.rHex");  // the options file lists the sections
  struct {
    const char* Name;
    const char* Options;  // the options file, or null
    std::function<void(const tTempDir&)> Setup;
    std::vector<std::string> Args;
    std::vector<std::string> OutHolds;
    std::string ErrHolds;  // "" for an empty standard error
    int Status;
    std::set<std::string> Files;  // every file in the folder afterwards
    std::vector<std::string> Reported = {};  // the "File = " lines, when given
  } cases[] = {
      {"debug mode writes no file", nullptr, nullptr, {"--debug", "p.jpg"},
       {"-- APP15: Comment Segment Data -"}, "", 0, {"p.jpg"}, {"p.jpg"}},
      {"--dumps with --debug writes the dumps and the section objects dump", nullptr, nullptr,
       {"--debug", "--dumps", "p.jpg"}, {"File = p.jpg"}, "", 0, dumps},
      {"an options file in debug mode writes no file", kDebugOptions, nullptr, {"p.jpg"},
       {"File = p.jpg"}, "", 0, {"p.jpg"}},
      {"--dumps with the options file's debug mode", kDebugOptions, nullptr, {"--dumps", "p.jpg"},
       {"File = p.jpg"}, "", 0, dumpsAndHexFile},
      {"--no-debug overrides the options file", kDebugOptions, nullptr,
       {"--no-debug", "--dumps", "p.jpg"}, {"File = p.jpg"}, "", 0, {"p.jpg"}},
      {"a folder is walked in name order, sub-folders included", nullptr,
       [&](const tTempDir& aDir) {
         mkdir((aDir / "tree").c_str(), 0755);
         mkdir((aDir / "tree/sub").c_str(), 0755);
         aDir.Write("tree/z.jpg", photo);
         aDir.Write("tree/a.jpg", photo);
         aDir.Write("tree/sub/b.JPG", photo);
         aDir.Write("tree/notes.txt", "words");
       },
       {"tree"}, {}, "", 0, {"p.jpg", "tree/a.jpg", "tree/notes.txt", "tree/sub/b.JPG", "tree/z.jpg"},
       {"tree/a.jpg", "tree/sub/b.JPG", "tree/z.jpg"}},
      {"a missing file: a line on standard error and no report", nullptr, nullptr,
       {"nothere.jpg", "p.jpg"}, {"File = p.jpg"}, "quarzlens: nothere.jpg: No such file or directory\n",
       1, {"p.jpg"}, {"p.jpg"}},
      {"a non-image: no report", nullptr, [](const tTempDir& aDir) { aDir.Write("t.jpg", "text"); },
       {"t.jpg"}, {}, "quarzlens: t.jpg: Not a JPEG or TIFF image\n", 1, {"p.jpg", "t.jpg"}, {}},
      {"-h", nullptr, nullptr, {"-h"}, {"Usage: quarzlens", "its --no- form", "--debug ", "--version"}, "", 0, {"p.jpg"}, {}},
      {"--help", nullptr, nullptr, {"--help"}, {"Usage: quarzlens"}, "", 0, {"p.jpg"}, {}},
      {"--version", nullptr, nullptr, {"--version"}, {"quarzlens 2012.06.04.94\n"}, "", 0, {"p.jpg"}, {}},
      {"a UTF-8 file name is shown as it is", nullptr,
       [&](const tTempDir& aDir) { aDir.Write(kName, photo); }, {kName}, {"File = " + kName + "\n"}, "",
       0, {"p.jpg", kName}, {kName}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const tTempHome home;
    home.Dir.Write("p.jpg", photo);
    if (c.Options != nullptr) WriteFileBytes(home.Dir / "Quarzlens.ini", c.Options);
    if (c.Setup) c.Setup(home.Dir);
    const tDriverRun run = RunDriver(c.Args, home.Dir.Path());
    EXPECT_EQ(run.Status, c.Status);
    for (const std::string& part : c.OutHolds) EXPECT_NE(run.Out.find(part), std::string::npos) << part;
    if (c.ErrHolds.empty()) EXPECT_EQ(run.Err, "");
    else EXPECT_NE(run.Err.find(c.ErrHolds), std::string::npos) << run.Err;
    EXPECT_EQ(FilesBelow(home.Dir.Path()), c.Files);
    EXPECT_EQ(run.Out.find('\r'), std::string::npos);  // LF line ends on standard output
    if (!c.Reported.empty() || c.Status != 0) {
      EXPECT_EQ(ReportedFiles(run.Out), c.Reported);
    }
  }
}

// A usage error is one line on standard error that names the fault and
// where the usage is, with status 2; nothing runs, nothing is written.
TEST(DriverConventions, UsageErrorsAreOneLineWithStatus2) {
  const std::string photo = PhotoWithComment();
  const struct {
    std::vector<std::string> Args;
    std::string Line;  // the whole of standard error, without its line end
  } cases[] = {
      {{"--bogus", "p.jpg"}, "quarzlens: unknown option --bogus; see quarzlens -h"},
      {{"-x"}, "quarzlens: unknown option -x; see quarzlens -h"},
      {{"p.jpg", "--thumbs"}, "quarzlens: --thumbs needs a value; see quarzlens -h"},
      {{"--thumbs", "", "p.jpg"}, "quarzlens: --thumbs needs a value; see quarzlens -h"},
      {{"--comment"}, "quarzlens: --comment needs a value; see quarzlens -h"},
      {{"--write-small"}, "quarzlens: --write-small needs a value; see quarzlens -h"},
      {{"--write-small", "o.jpg", "p.jpg", "p.jpg"},
       "quarzlens: --write-small takes exactly one FILE; see quarzlens -h"},
      {{"--html-pages"}, "quarzlens: --html-pages needs a value; see quarzlens -h"},
      {{"--html-pages", "pages", "p.jpg"},
       "quarzlens: --html-pages runs alone, without files; see quarzlens -h"},
      {{"p.jpg", "--html-db", "db"}, "quarzlens: --html-db runs alone, without files; see quarzlens -h"},
      {{"--sort-test", ".", "--", "p.jpg"},
       "quarzlens: --sort-test runs alone, without files; see quarzlens -h"},
      {{"--html-pages", "pages", "--sort-test", "."},
       "quarzlens: --html-pages and --sort-test cannot be given together; see quarzlens -h"},
      {{"--bad\x1b[2J"}, "quarzlens: unknown option --bad\\x1b[2J; see quarzlens -h"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    const tTempHome home;
    home.Dir.Write("p.jpg", photo);
    const tDriverRun run = RunDriver(c.Args, home.Dir.Path());
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err, c.Line + "\n");
    EXPECT_EQ(run.Out, "");
    // Neither a trace, nor pages, nor a moved file.
    EXPECT_EQ(FilesBelow(home.Dir.Path()), std::set<std::string>{"p.jpg"});
  }
}

// A name without a folder means the current folder, also for the section
// objects dump and the hex file, which the program folder must not take.
TEST(DriverConventions, DumpsOfARelativeNameLieBesideTheImage) {
  const tTempHome home;
  mkdir((home.Dir / "photos").c_str(), 0755);
  home.Dir.Write("photos/p.jpg", PhotoWithComment());
  const tDriverRun run =
      RunDriver({"--debug", "--dumps", "--section-info", "p.jpg"}, home.Dir / "photos");
  EXPECT_EQ(run.Status, 0);
  const std::set<std::string> files = FilesBelow(home.Dir.Path());
  EXPECT_EQ(files.count("photos/p.rpas"), 1u);
  EXPECT_EQ(files.count("photos/p.rHex"), 1u);
  EXPECT_EQ(files.count("p.rpas") + files.count("p.rHex"), 0u);
}
