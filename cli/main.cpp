// The command-line driver: prints the report of each file to standard output.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <algorithm>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/e_main.h"
#include "app/e_options_ini.h"
#include "app/e_outputs.h"
#include "app/e_walk.h"
#include "core/e_trace.h"
#include "cameradb/e_camera_list.h"
#include "core/e_encoding.h"
#include "core/e_display.h"
#include "core/e_files.h"
#include "core/e_heap.h"
#include "core/e_image_state.h"
#include "core/e_fileio.h"
#include "core/e_jpeg.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_run_files.h"
#include "devtools/e_download.h"
#include "devtools/e_html_db.h"
#include "devtools/e_make_html.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_writer.h"
#include "segments/IPTC.h"

namespace {
// The options of the options file the driver uses: "--NAME" switches one on,
// "--no-NAME" off, over what the file says.
struct tFlagSwitch {
  const char* Name;
  bool* Flag;
  const char* Help;
};
constexpr tFlagSwitch kFlagSwitches[] = {
    {"rpt", &FileOutputRPT, "save each report beside its image (NAME.rpt)"},
    {"decode", &Decode, "translate stored values; off: show them as stored"},
    {"fulltrace", &FullTrace, "the report's File = line and each directory's row"},
    {"section-info", &SectionInformation, "list the file's segments (needs --fulltrace)"},
    {"short-summary", &ShortSummery, "the short EXIF summary"},
    {"long-summary", &LongSummery, "the long EXIF summary"},
    {"debug", &DebugMode, "debug mode (needed for the dump files)"},
    {"debug-fulltrace", &DebugFullTrace, "each entry with its group, size, start, bytes"},
};

const char* const kUsageHead =
    "Usage: quarzlens [options] [FILE|FOLDER...]\n"
    "Prints the metadata report of each file; with no FILE, of the built-in sample.\n"
    "A FOLDER is walked in name order with its sub-folders; the files taken are those\n"
    "the window's open dialog shows (%s).\n"
    "Each of these options has its --no- form, which switches it off [default]:\n";
const char* const kUsageTail =
    "  --no-options     the default options, whatever the options file says\n"
    "  --dumps          with debug mode: write every segment dump file and the\n"
    "                   section objects dump (.rpas) beside the image; without\n"
    "                   --dumps no dump file is written\n"
    "  --raw            write the report bytes unconverted (Windows-1252, control\n"
    "                   characters unescaped), and take the --comment text as bytes\n"
    "  --thumbs DIR     save the thumbnails of each file into DIR as NAME_thumb1.jpg\n"
    "                   (IFD1), NAME_thumb2.jpg (preview), NAME_thumb3.jpg (IPTC)\n"
    "  --comment TEXT   overwrite the EXIF UserComment of the loaded data (the file\n"
    "                   itself is not changed; --write-small writes the change)\n"
    "  --write-small OUT  write a half-size copy of the one JPEG file to OUT, with its\n"
    "                   metadata segments and the EXIF dates moved one day back and\n"
    "                   1 h 10 min 10 s forward; another output named OUT gets a number\n"
    "  --html-pages DIR write the HTML documentation pages into DIR/Html_Created\n"
    "  --html-db DIR    the found-values pages of DIR/Html_DB/Html_DB.ini and the dumps\n"
    "                   it names (made with --debug --dumps), into DIR/Html_DB/<date>-1\n"
    "  --sort-test DIR  one pass of the download sort test over the folder DIR: each\n"
    "                   image moves into a folder per camera below DIR\n"
    "  -h, --help       this text\n"
    "  --version        the program's version\n"
    "Exit status: 0 every file was read and every output written; 1 a file was missing\n"
    "or not an image, an output was not written, the comment not set, a folder not\n"
    "read or without an image file, or standard output not written; 2 usage.\n";

// The usage, with the options file this run reads (the window's, which it
// writes at its end) and whether it is there.
std::string UsageText() {
  std::string text(kUsageHead);
  text.replace(text.find("%s"), 2, OpenDialogExtensionsText("", ", "));
  for (const tFlagSwitch& s : kFlagSwitches) {
    std::string line = std::string("  --") + s.Name;
    line.resize(std::max<size_t>(line.size() + 1, 21), ' ');
    text += line + s.Help + (*s.Flag ? " [on]\n" : " [off]\n");
  }
  text += kUsageTail;
  // Asking for the usage creates nothing: the folder's name, not the folder.
  const std::string options = ProgramFolderName() + std::string(kOptionsFileName);
  text += "Options file: " + options + (FileExists(options) ? "" : " (not there: the defaults)") +
          "\nIts options hold unless --no-options is given; the switches override them.\n";
  return text;
}

void PrintUsage(FILE* aTo) { std::fputs(UsageText().c_str(), aTo); }

// A text for standard output or standard error: shown as UTF-8 with LF line
// ends and the control characters of files and names escaped
// (ShownOnTerminal); with --raw the bytes as they are.
bool gRaw = false;  // --raw
std::string Shown(std::string_view aText, bool aRaw = gRaw) {
  return aRaw ? std::string(aText) : ShownOnTerminal(aText);
}

// Standard output that could not take a report (a full disk, a closed
// descriptor) is said once on standard error and fails the run.
class tStandardOutput {
 public:
  void Write(std::string_view aText) {
    if (std::fwrite(aText.data(), 1, aText.size(), stdout) != aText.size()) Failed(errno);
  }
  // A whole report, after what is buffered: straight from its own buffer to
  // the system, in as few writes as the system takes, without a copy into
  // the stream's buffer.
  void WriteWhole(std::string_view aText) {
    Flush();
    while (!aText.empty()) {
      const ssize_t written = ::write(STDOUT_FILENO, aText.data(), aText.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return Failed(written < 0 ? errno : EIO);
      aText.remove_prefix(static_cast<size_t>(written));
    }
  }
  // Hands what is buffered to the system: a file's report is not lost when a
  // later file ends the run.
  void Flush() {
    if (std::fflush(stdout) != 0) Failed(errno);
  }
  // Flushes and closes standard output; false when anything written was lost.
  bool Close() {
    Flush();
    if (std::fclose(stdout) != 0) Failed(errno);
    return !fFailed;
  }
  bool Ok() const { return !fFailed; }

 private:
  void Failed(int aCode) {
    if (fFailed) return;
    fFailed = true;
    std::fprintf(stderr, "quarzlens: cannot write the standard output: %s\n",
                 std::strerror(aCode != 0 ? aCode : EIO));
  }
  bool fFailed = false;
};
tStandardOutput gOut;

// Standard output shows the program's bytes as UTF-8 with LF line ends (the
// files it writes keep their CR LF); --raw writes the bytes as they are. The
// shown text goes through one buffer kept for the whole run.
std::string_view ShownOut(std::string_view aText, bool aRaw) {
  if (aRaw) return aText;
  static std::string shown;
  shown.clear();
  AppendShownOnTerminal(shown, aText);
  return shown;
}
void WriteOut(std::string_view aText, bool aRaw) { gOut.Write(ShownOut(aText, aRaw)); }
// A file's report, written whole.
void WriteReportOut(std::string_view aText, bool aRaw) { gOut.WriteWhole(ShownOut(aText, aRaw)); }
// One line of the driver's own on standard output: its line end is the
// program's, never escaped.
void WriteLineOut(std::string_view aText, bool aRaw) {
  WriteOut(aText, aRaw);
  gOut.Write("\n");
}

// A line on standard error that names a file: the name shown as standard
// output shows it.
void SayAbout(const std::string& aName, const std::string& aWhat) {
  // An empty name is shown as one, not as nothing.
  const std::string name = aName.empty() ? "\"\"" : gRaw ? aName : ShownOnOneLine(aName);
  std::fprintf(stderr, "quarzlens: %s: %s\n", name.c_str(), Shown(aWhat).c_str());
}

// The boxes and problems of the reading without a window: one line each on
// standard error, shown as standard output shows text.
class tDriverPlatform : public tPlatform, public tDisplay {
 public:
  void MessageBox(std::string_view aText, std::string_view, TMsgDlgType) override { Say(aText); }
  void ShowProblem(ProblemKind, std::string_view aText) override { Say(aText); }

 private:
  // Each line as every line of the driver reads: after its name.
  void Say(std::string_view aText) { std::fprintf(stderr, "quarzlens: %s\n", Shown(aText).c_str()); }
};

// The names given, with each folder replaced by the image files of its tree
// (those the window's open dialog shows, in the order of the Directory
// command's walk), each an input of aRun. A folder without one is said on standard error; false then.
bool ExpandFolders(std::vector<std::string>& aFiles, tRunFiles& aRun) {
  bool ok = true;
  std::vector<std::string> expanded;
  for (const std::string& f : aFiles) {
    struct stat st {};
    const bool found = stat(f.c_str(), &st) == 0;
    if (!found || !S_ISDIR(st.st_mode)) {
      aRun.AddInput(f, found ? &st : nullptr);  // the answer is not asked for twice
      expanded.push_back(f);
      continue;
    }
    const size_t before = expanded.size();
    tImageTreeWalk walk;
    walk.Takes = IsOpenDialogImage;
    walk.Image = [&](const std::string& aPath, const std::string&) {
      aRun.AddInput(aPath, &walk.Entry());
      expanded.push_back(aPath);
      return true;
    };
    walk.Skipped = [&](const std::string& aFolder, const std::string& aWhy) {
      SayAbout(aFolder, "folder not read: " + aWhy);
      ok = false;
    };
    walk.SkippedEntry = [&](const std::string& aPath, const std::string& aWhy) {
      SayAbout(aPath, "not read: " + aWhy);
      ok = false;
    };
    walk.Walk(f);
    if (expanded.size() == before) {
      SayAbout(f, "no image file (" + OpenDialogExtensionsText("", ", ") + ") in this folder");
      ok = false;
    }
  }
  aFiles = std::move(expanded);
  return ok;
}

// The image's stem as every output named after it takes it (FileExtStart),
// made one safe path component: "Unknown" for ".jpg", whose stem is empty.
std::string StemOf(const std::string& aPath) { return SafePathComponent(ExtractFileStem(aPath)); }

// The documentation pages without a window: how many were written, and how long it took.
int RunHtmlPages(const std::string& aDir) {
  const auto start = std::chrono::steady_clock::now();
  const tHtmlPagesResult r = CreateHtmlPagesIn(aDir);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  FreeCameraLists();
  if (!r.FolderReady) return 1;
  const std::string folder = Shown(std::string_view(r.Folder).substr(0, r.Folder.size() - 1));
  std::fprintf(stderr, "quarzlens: %d HTML pages written to %s in %.2f s", r.PagesWritten,
               folder.c_str(), seconds);
  if (r.PagesFailed > 0) std::fprintf(stderr, ", %d not written", r.PagesFailed);
  std::fputc('\n', stderr);
  return r.PagesFailed > 0 ? 1 : 0;
}

// The Html DB tool's lines without a window: its messages (the progress of
// each dump file, a missing control or dump file) on standard error with the
// driver's prefix once the run is done, each file it could not write at once.
class tDriverHtmlDbLog : public tHtmlDbLines {
 public:
  explicit tDriverHtmlDbLog(bool aRaw) : fRaw(aRaw) {}
  void Problem(const std::string& aLine) override {
    std::fprintf(stderr, "quarzlens: %s\n", Shown(aLine, fRaw).c_str());
  }
  // The marks that show the window's user the pages being written are no
  // lines of their own here.
  bool ShowsPageProgress() const override { return false; }

 private:
  bool fRaw;
};

int RunHtmlDb(const std::string& aDir, bool aRaw) {
  tDriverHtmlDbLog log(aRaw);
  const tHtmlDbResult r = CreateHtmlDbMakernotesIn(aDir, log);
  for (const std::string& line : log.Lines)
    std::fprintf(stderr, "quarzlens: %s\n", Shown(line, aRaw).c_str());
  if (!r.FolderReady) return 1;
  // The dated folder is named only where pages went: a run without any makes none.
  const std::string where = r.PagesWritten > 0 ? " in " + Shown(r.OutputFolder) : "";
  std::fprintf(stderr,
               "quarzlens: Html DB: %d files read, %d missing, %d lines on %d pages%s, %d new "
               "lines\n",
               r.FilesRead, r.FilesMissing, r.LinesSorted, r.PagesWritten, where.c_str(), r.NewLines);
  return r.ControlFileFound && r.FilesMissing == 0 && r.WritesFailed == 0 ? 0 : 1;
}

// The sort test without a window: one pass, no pause, each move on standard
// output, each file not moved and the counts on standard error.
class tDriverSortHost : public tSortTestHost {
 public:
  tDriverSortHost(TFormMain& aForm, bool aRaw) : fForm(aForm), fRaw(aRaw) {}
  void ReadImage(const std::string& aPath) override { fForm.ProcessFile(aPath, false); }
  bool Running() const override { return fRunning; }
  void SetRunning(bool aOn) override { fRunning = aOn; }
  std::string PassLimitText() const override { return "1"; }
  void Sleep100ms() override {}
  void FileNotMoved(const std::string& aLine) override {
    std::fprintf(stderr, "quarzlens: %s\n", Shown(aLine, fRaw).c_str());
  }

 private:
  TFormMain& fForm;
  bool fRaw;
  bool fRunning = false;
};

int RunSortTest(const std::string& aDir, bool aRaw) {
  if (!FolderExists(aDir)) {
    std::fprintf(stderr, "quarzlens: %s is not a folder\n", Shown(aDir).c_str());
    return 1;
  }
  RotateTraceFile();
  TFormMain form;
  tDriverSortHost host(form, aRaw);
  const tSortTestResult r = RunDownloadSortTest(host, aDir);
  for (const auto& [from, to] : r.Moves) WriteLineOut(from + " -> " + to, aRaw);
  std::fprintf(stderr,
               "quarzlens: sort test of %s: %d files moved, %d folders made, %d files left\n",
               Shown(aDir).c_str(), r.FilesMoved, r.FoldersMade, r.FilesLeft);
  delete ImgData;
  ImgData = nullptr;
  FreeCameraLists();
  return r.MovesFailed > 0 ? 1 : 0;
}

// Why an output went under a numbered name instead of aPlain: the name given
// to the half-size copy (a/x.rpt, or a/x.rpas for all of a/x.jpg's outputs),
// else aPlain (aPlural: those names) being another file's of the run.
std::string TakenText(const tRunFiles& aRun, const std::string& aPlain, const std::string& aShownPlain,
                      bool aPlural) {
  const std::string given = aRun.OutputNames().GivenNameTaking(aPlain);
  if (!given.empty()) return "(" + Shown(given) + " is the name given to the half-size copy)";
  return "(" + Shown(aShownPlain) + (aPlural ? " are" : " is") + " another file's of this run)";
}

// Saves the thumbnails the report found. A thumbnail that could not be
// written, or would have replaced an input, counts in the run's outputs not
// written; the writer has said why. A name that an earlier file of the run
// took (a/x.jpg and b/x.jpg), or that was given to the copy, or whose target
// the writer found to be a file of the run's, gets a number, and the line
// says so.
void SaveThumbnails(tRunFiles& aRun, const std::string& aDir, const std::string& aImagePath) {
  const tImgData& img = *ImgData;
  const tJpegImage* images[3] = {img.ExifThumbImage.get(), img.PreviewThumbImage.get(),
                                 img.IPTCobj ? img.IPTCobj->ThumbImage.get() : nullptr};
  for (int k = 0; k < 3; ++k) {
    if (images[k] == nullptr) continue;
    const std::string named = aDir + "/" + StemOf(aImagePath) + "_thumb" + std::to_string(k + 1) + ".jpg";
    std::string out = aRun.OutputNames().Claim(named);
    const int32_t notWritten = aRun.OutputsNotWritten();
    const int error = WriteWholeFileError(out, images[k]->Data, &out);
    const std::string taken = out == named ? std::string() : " " + TakenText(aRun, named, named, false);
    if (error != 0) {
      std::fprintf(stderr, "quarzlens: %s\n", Shown(NotWrittenText(out, error)).c_str());
    } else if (aRun.OutputsNotWritten() == notWritten) {
      std::fprintf(stderr, "quarzlens: thumbnail %d (%d x %d) saved to %s%s\n", k + 1,
                   images[k]->Width, images[k]->Height, Shown(out).c_str(), taken.c_str());
    }
  }
}

// The Comment command: only a located UserComment value can take the text,
// cut to the room it has. The report shows what was stored.
bool SetComment(TFormMain& aForm, const std::string& aPath, const std::string& aText) {
  tImageInfo* exif = ImgData->ExifObj.get();
  if (exif == nullptr || !exif->HasUserComment()) {
    SayAbout(aPath, "No EXIF comment field detected");
    return false;
  }
  // A value that is not its entry's own is refused even for the text it holds.
  if (aText == exif->sUserComment && exif->CommentRefusal().empty()) return true;
  const std::optional<std::string> stored = exif->SetUserComment(aText);
  if (!stored) {
    const std::string notSet = exif->CommentNotSetText();
    aForm.ReportAdd(notSet);
    SayAbout(aPath, notSet);
    return false;
  }
  aForm.ReportAdd("Comment set to: " + *stored);
  exif->sUserComment = *stored;
  return true;
}

// What the command line asks for.
struct tCliArgs {
  bool Raw = false;
  bool HaveComment = false;
  bool Dumps = false;
  bool NoOptions = false;
  std::string ThumbsDir, Comment, SmallOut;
  // A tool that runs alone (--html-pages, --html-db, --sort-test) and its folder.
  std::string Tool, ToolDir;
  std::vector<std::string> Files;
  // The switches are applied over the options file once the arguments are
  // known good, in their order: the last of "--x" and "--no-x" holds.
  std::vector<std::pair<bool*, bool>> Switches;
};

// The option a "--NAME" or "--no-NAME" argument switches, and how; null for
// another argument.
const tFlagSwitch* FlagSwitchOf(std::string_view aArg, bool& aOn) {
  if (!aArg.starts_with("--")) return nullptr;
  aArg.remove_prefix(2);
  aOn = !aArg.starts_with("no-");
  if (!aOn) aArg.remove_prefix(3);
  for (const tFlagSwitch& s : kFlagSwitches)
    if (aArg == s.Name) return &s;
  return nullptr;
}

// A usage error: one line that names the fault and where the usage is.
int UsageError(const std::string& aFault) {
  std::fprintf(stderr, "quarzlens: %s; see quarzlens -h\n", Shown(aFault).c_str());
  return 2;
}

bool IsTool(std::string_view aArg) {
  return aArg == "--html-pages" || aArg == "--sort-test" || aArg == "--html-db";
}

// Reads the arguments into aArgs; an exit status when the run ends here
// (help, version, a bad argument).
std::optional<int> ParseArguments(int argc, char** argv, tCliArgs& aArgs) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    bool on = false;
    if (IsTool(a) || a == "--thumbs" || a == "--comment" || a == "--write-small") {
      // Only a comment may be empty.
      if (i + 1 >= argc || (a != "--comment" && argv[i + 1][0] == '\0'))
        return UsageError(a + " needs a value");
      const std::string value = argv[++i];
      if (IsTool(a)) {
        if (!aArgs.Tool.empty() && aArgs.Tool != a)
          return UsageError(aArgs.Tool + " and " + a + " cannot be given together");
        aArgs.Tool = a;
        aArgs.ToolDir = value;
      } else if (a == "--thumbs") {
        aArgs.ThumbsDir = value;
      } else if (a == "--write-small") {
        aArgs.SmallOut = value;
      } else {
        aArgs.Comment = value;
        aArgs.HaveComment = true;
      }
    } else if (const tFlagSwitch* flag = FlagSwitchOf(a, on)) {
      aArgs.Switches.push_back({flag->Flag, on});
    } else if (a == "--no-options") aArgs.NoOptions = true;
    else if (a == "--dumps") {
      aArgs.Dumps = true;
    } else if (a == "--raw") aArgs.Raw = gRaw = true;
    else if (a == "-h" || a == "--help") {
      PrintUsage(stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("quarzlens %s\n", GetFileVersionText("").c_str());
      return 0;
    } else if (a == "--") {
      for (++i; i < argc; ++i) aArgs.Files.emplace_back(argv[i]);
    } else if (a.size() > 1 && a[0] == '-') {
      return UsageError("unknown option " + a);
    } else {
      aArgs.Files.push_back(a);
    }
  }
  // A tool reads no file given: the files would be left unread unsaid.
  if (!aArgs.Tool.empty() && !aArgs.Files.empty())
    return UsageError(aArgs.Tool + " runs alone, without files");
  if (!aArgs.SmallOut.empty() && aArgs.Files.size() > 1)
    return UsageError("--write-small takes exactly one FILE");
  return std::nullopt;
}

// The tool that runs alone.
int RunTool(const tCliArgs& aArgs) {
  if (aArgs.Tool == "--html-db") return RunHtmlDb(aArgs.ToolDir, aArgs.Raw);
  if (aArgs.Tool == "--html-pages") return RunHtmlPages(aArgs.ToolDir);
  return RunSortTest(aArgs.ToolDir, aArgs.Raw);
}

// The options file with the switches over it, and the output buffering.
void ApplyOptions(const tCliArgs& aArgs) {
  RotateTraceFile();  // the trace holds this run and the one before
  if (!aArgs.NoOptions) {
    const tOptionsRead options = ReadOptionsFile(OptionsFilePath());
    if (!options.Problem.empty()) std::fprintf(stderr, "quarzlens: %s\n", Shown(options.Problem).c_str());
  }
  // Each report printed is its file's own, whatever the window keeps in its memo.
  ClearOnLoad = true;
  for (const auto& [flag, on] : aArgs.Switches) *flag = on;
  // Dump files only when asked for here: debug mode from the options file
  // alone writes none beside the user's photos.
  DumpFilesAllowed = aArgs.Dumps;
  if (aArgs.Dumps) SetEveryDumpOutput();
  // Each report is written whole (WriteReportOut); the driver's own lines
  // (the sort test's moves, the Html DB's progress) go into a file or a pipe
  // in large writes. A terminal keeps its usual buffering, so that the lines
  // on standard error stay in their place between them.
  static char outBuffer[1 << 16];
  if (isatty(STDOUT_FILENO) == 0) std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
}

// What is asked for besides the report of a file that was read: thumbnails,
// the comment, the half-size copy. False when one of them failed.
bool ActOnReadFile(TFormMain& aForm, tRunFiles& aRun, const tCliArgs& aArgs,
                   const std::string& aFile) {
  bool ok = true;
  if (!aArgs.ThumbsDir.empty()) SaveThumbnails(aRun, aArgs.ThumbsDir, aFile);
  if (aArgs.HaveComment && !SetComment(aForm, aFile, aArgs.Comment)) ok = false;
  if (!aArgs.SmallOut.empty()) {
    try {
      const int32_t before = aRun.OutputsNotWritten();
      const std::vector<std::string> leftOut = WriteSmallCopy(*ImgData, aArgs.SmallOut);
      if (aRun.OutputsNotWritten() == before) {
        std::fprintf(stderr, "quarzlens: half-size copy written to %s\n", Shown(aArgs.SmallOut).c_str());
        // A copy written whole without a part of the file is no failure; the
        // user is told what it lacks.
        for (const std::string& line : leftOut)
          std::fprintf(stderr, "quarzlens: %s\n", Shown(line).c_str());
      }
    } catch (const std::exception& e) {
      std::fprintf(stderr, "quarzlens: %s\n", Shown(e.what()).c_str());
      ok = false;
    }
  }
  return ok;
}

// The outputs of a file whose plain names an earlier file of the run took
// (a/x.jpg and a/x.nef), or the copy's name (a/x.rpt), or whose targets were
// files of the run's when they were written, went under numbered names: one
// line says which.
void SayNumberedOutputs(const TFormMain& aForm, const tRunFiles& aRun, const tCliArgs& aArgs,
                        const std::string& aFile) {
  const std::string plain = OutputBesideImage(aFile, ".rpt");
  const bool reportNumbered = !aForm.ReportFileWritten.empty() && aForm.ReportFileWritten != plain;
  if (aArgs.Dumps && DebugMode && ImgData->OutputsNumbered()) {
    std::fprintf(stderr, "quarzlens: %s saved as %s.* %s\n", reportNumbered ? "report and dumps" : "dumps",
                 Shown(ImgData->OutputName("")).c_str(),
                 TakenText(aRun, plain, ChangeFileExt(aFile, ".*"), true).c_str());
  } else if (reportNumbered) {
    std::fprintf(stderr, "quarzlens: report saved to %s %s\n", Shown(aForm.ReportFileWritten).c_str(),
                 TakenText(aRun, plain, plain, false).c_str());
  }
}

// Reads one file, acts on it and writes its report; false when it failed.
bool ReadAndReport(TFormMain& aForm, tRunFiles& aRun, const tCliArgs& aArgs, const std::string& aFile) {
  const int32_t notWritten = aRun.OutputsNotWritten();
  aForm.ProcessFile(aFile, false);
  SayNumberedOutputs(aForm, aRun, aArgs, aFile);
  // The dumps past the file's bound count as outputs not written, said in one line.
  if (ImgData->State.DumpsNotWritten > 0) SayAbout(aFile, DumpsNotWrittenText(ImgData->State));
  // A file that was read is a success whatever metadata it holds; one that
  // was not gets one line that says why, and nothing more is done with it.
  bool ok = ImgData->ImageRead;
  if (!ok)
    SayAbout(aFile, aFile.empty() ? "an empty name names no file" : ImgData->sNotReadReason);
  else
    ok = ActOnReadFile(aForm, aRun, aArgs, aFile);
  // A walk that stopped before the image data says so here too: the file
  // was read, but its report lacks the segments left unread.
  if (ImgData->ImageRead && !ImgData->sWalkStopText.empty())
    SayAbout(aFile, ImgData->sWalkStopText);
  // Every output of the file that could not be written fails it.
  if (aRun.OutputsNotWritten() != notWritten) ok = false;
  // A file that was not read has its line on standard error and no report.
  if (ImgData->ImageRead) WriteReportOut(aForm.MemoReport.Lines.Text(), aArgs.Raw);
  return ok;
}

// ReadAndReport, with the file's report handed on when the file is done. A
// file whose reading runs out of memory gets its line (and no report) and the
// run goes on with the next; what it had built is freed with the next file.
bool RunFile(TFormMain& aForm, tRunFiles& aRun, const tCliArgs& aArgs, const std::string& aFile) {
  bool ok = false;
  try {
    ok = ReadAndReport(aForm, aRun, aArgs, aFile);
  } catch (const std::bad_alloc&) {
    SayAbout(aFile, "out of memory");
  }
  gOut.Flush();
  return ok && gOut.Ok();
}

int Run(int argc, char** argv) {
  tCliArgs args;
  if (const std::optional<int> exitStatus = ParseArguments(argc, argv, args)) return *exitStatus;
  if (!args.Tool.empty()) return RunTool(args);
  std::vector<std::string>& files = args.Files;
  if (files.empty()) files.emplace_back(QL_SAMPLE_IMAGE);
  // Every file named is an input of this run: no output replaces one of them.
  tRunFiles run;
  int status = ExpandFolders(files, run) ? 0 : 1;
  // A folder given to --write-small is one name for many files.
  if (!args.SmallOut.empty() && files.size() != 1)
    return UsageError("--write-small takes exactly one FILE");
  if (args.HaveComment && !args.Raw) args.Comment = Utf8ToCp1252(args.Comment);

  InstallRunFiles(&run);
  if (!args.ThumbsDir.empty()) {
    if (const int error = MakeFolderPath(args.ThumbsDir); error != 0) {
      std::fprintf(stderr, "quarzlens: Cannot create directory %s: %s; no file was read\n",
                   Shown(args.ThumbsDir).c_str(), FileErrorText(error).c_str());
      return 1;
    }
  }
  // The copy is written last, under the name the user gave it: that name is
  // claimed before any output is named (and once the thumbnails' folder is
  // there, so that a name through a link to it is known as that folder's),
  // and an output that would take it gets a number instead of being
  // replaced. A name with an image's extension is none that the outputs
  // beside an image take.
  if (!args.SmallOut.empty()) run.OutputNames().ClaimGiven(args.SmallOut, !IsOpenDialogImage(args.SmallOut));

  ApplyOptions(args);
  TFormMain form;
  // The window writes the section objects dump in developer mode; here
  // --dumps asks for it, the input of the found-values pages.
  form.WritesSectionObjectsDump = args.Dumps;
  ExifViewList.MeasuresWidths = false;  // no grid is ever shown here
  for (const std::string& f : files)
    if (!RunFile(form, run, args, f)) status = 1;
  InstallRunFiles(nullptr);
  delete ImgData;
  ImgData = nullptr;
  FreeCameraLists();
  return status;
}

// A standard descriptor that was closed would be the next file the program
// opens (a trace, a temporary output), and the reports would go into it. It
// is held by /dev/null instead: read-only for standard output, so that every
// report written there fails and says so; standard error discards its lines.
void HoldClosedStandardDescriptors() {
  const int modes[3] = {O_RDONLY, O_RDONLY, O_WRONLY};
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = open("/dev/null", modes[fd]);
    if (held >= 0 && held != fd) {
      dup2(held, fd);
      close(held);
    }
  }
}
}  // namespace

int main(int argc, char** argv) {
  HoldClosedStandardDescriptors();
  KeepFreedHeapForNextFile();
  int status = 1;
  {
    // Before the window exists and after it, boxes and problems are lines on
    // standard error shown as the reports are.
    tDriverPlatform platform;
    InstallPlatform(&platform);
    InstallDisplay(&platform);
    try {
      status = Run(argc, argv);
    } catch (const std::bad_alloc&) {
      std::fprintf(stderr, "quarzlens: out of memory\n");
    }
    InstallDisplay(nullptr);
    InstallPlatform(nullptr);
  }
  if (!gOut.Close() && status == 0) status = 1;
  return status;
}
