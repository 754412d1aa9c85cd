// The Directory command: a two-pass walk over a folder tree, first counting the
// image files, then reading each, with progress, an elapsed time and a Stop
// that takes effect between files.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "app/e_command_frame.h"
#include "app/e_main.h"
#include "app/e_outputs.h"
#include "app/e_walk.h"
#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_run_files.h"
#include "core/e_strings.h"
#include "core/e_trace.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {

// What a file that is no regular file is, for the line that says so.
std::string KindOfFile(mode_t aMode) {
  if (S_ISDIR(aMode)) return "a folder";
  if (S_ISFIFO(aMode)) return "a FIFO";
  if (S_ISCHR(aMode) || S_ISBLK(aMode)) return "a device";
  if (S_ISSOCK(aMode)) return "a socket";
  return "an entry of another kind";
}

// Deeper trees than this are not walked (a guard for the recursion).
constexpr int kMaxWalkDepth = 1000;

// Restores the report's repainting when a pass of the walk ends.
class tReportUpdate {
 public:
  explicit tReportUpdate(TStrings& aLines) : fLines(aLines) { fLines.BeginUpdate(); }
  ~tReportUpdate() { fLines.EndUpdate(); }
  tReportUpdate(const tReportUpdate&) = delete;
  tReportUpdate& operator=(const tReportUpdate&) = delete;

 private:
  TStrings& fLines;
};

}  // namespace

bool IsWalkedImage(std::string_view aName) {
  const std::string ext = UpperCase(ExtractFileExt(aName));
  return ext == ".JPG" || ext == ".NEF" || ext == ".TIF" || ext == ".THM";
}

bool IsOpenDialogImage(std::string_view aName) {
  const std::string ext = LowerCase(ExtractFileExt(aName));
  return std::ranges::find(kOpenDialogExtensions, ext) != std::end(kOpenDialogExtensions);
}

std::string OpenDialogExtensionsText(std::string_view aPrefix, std::string_view aSeparator) {
  std::string text;
  for (const std::string_view ext : kOpenDialogExtensions)
    text.append(text.empty() ? "" : aSeparator).append(aPrefix).append(ext);
  return text;
}

void tImageTreeWalk::Skip(const std::string& aFolder, const std::string& aWhy) {
  ++SkippedFolders;
  if (Skipped) Skipped(aFolder, aWhy);
}

void tImageTreeWalk::SkipEntry(const std::string& aPath, const std::string& aWhy) {
  ++SkippedEntries;
  if (SkippedEntry) SkippedEntry(aPath, aWhy);
}

void tImageTreeWalk::SkipLink(const std::string& aPath, int aError) {
  struct stat st;
  if (lstat(aPath.c_str(), &st) != 0 && errno == ENOENT) return;  // the link itself is gone
  SkipEntry(aPath, aError == ENOENT ? "a symbolic link to nothing"
                                    : "a symbolic link: " + FileErrorText(aError));
}

bool tImageTreeWalk::Walk(const std::string& aFolder) {
  if (EnterFolder) EnterFolder();
  if (aFolder.empty()) return true;
  struct stat st {};
  if (stat(aFolder.c_str(), &st) != 0) {
    Skip(aFolder, FileErrorText(errno));
    return true;
  }
  if (!S_ISDIR(st.st_mode)) return true;
  if (!fFolders.insert({st.st_dev, st.st_ino}).second) return true;
  if (fDepth >= kMaxWalkDepth) {
    Skip(aFolder, "deeper than " + std::to_string(kMaxWalkDepth) + " folder levels");
    return true;
  }
  ++fDepth;
  struct tDepth {
    int32_t& Depth;
    ~tDepth() { --Depth; }
  } depth{fDepth};
  const std::string prefix = aFolder.back() == '/' ? aFolder : aFolder + "/";
  int listError = 0;
  const std::vector<std::string> names = SortedFolderNames(aFolder, &listError);
  if (listError != 0) Skip(aFolder, FileErrorText(listError));
  // An entry that cannot be looked at (a path too long, a folder that may be
  // read but not entered) is said once for its folder.
  bool entrySkipped = false;
  for (const std::string& name : names) {
    const std::string path = prefix + name;
    struct stat entry {};
    if (lstat(path.c_str(), &entry) != 0) {
      // Gone since the folder was read (another run's temporary file, say):
      // nothing is left out.
      if (errno == ENOENT) continue;
      if (!entrySkipped) Skip(aFolder, FileErrorText(errno));
      entrySkipped = true;
      continue;
    }
    // A link to a folder is not followed (it may lead back up the tree); a
    // link to an image file is read like the file.
    // Any other entry named as an image that is no regular file (a FIFO, a
    // device) is said, so that nothing the user may take for an image is
    // left out without a word.
    if (S_ISLNK(entry.st_mode)) {
      if (stat(path.c_str(), &entry) != 0) {
        if (Takes(name)) SkipLink(path, errno);
        continue;
      }
      if (!S_ISREG(entry.st_mode)) {
        if (Takes(name))
          SkipEntry(path, "a symbolic link to " + KindOfFile(entry.st_mode) +
                              (S_ISDIR(entry.st_mode) ? ", not followed" : ""));
        continue;
      }
    } else if (S_ISDIR(entry.st_mode)) {
      if (!Walk(path)) return false;
      continue;
    } else if (!S_ISREG(entry.st_mode)) {
      if (Takes(name)) SkipEntry(path, "not a regular file (" + KindOfFile(entry.st_mode) + ")");
      continue;
    }
    if (!Takes(name)) continue;
    fEntry = entry;  // a regular file's lstat is its stat; a link's stat was asked above
    if (!Image(path, name)) return false;
  }
  return true;
}

void TFormMain::MenuItemDirectoryClick() {
  // During a walk (or the sort test) the command is the second Stop button.
  if (Running) {
    ButtonStopDirClick();
    return;
  }
  RunFileCommand([this] {
    tFileCommandFrame frame(*this);
    struct tWalkEnd {
      TFormMain& Form;
      ~tWalkEnd() { Form.Running = false; }
    } end{*this};
    ClearThumbnails();
    Running = true;
    fStopRequested = false;
    FileCount = 0;
    DoneCount = 0;
    PBar.Position = 0;
    const std::string folder = SelectFolderDialog(LastDirName);
    if (folder.empty()) return;
    LastDirName = folder;
    // The walk's reads replace what the tabs showed.
    fShownFile.clear();
    fNumberedReports = 0;
    tBusyCursor cursor;
    StatusBar.Panels[0].Text = "Scanning Directory Structure";
    // The message of the file read before the walk is no longer the news.
    StatusBar.Panels[1].Text.clear();
    ScanDirectory(folder, true);
    const bool stoppedCounting = !Running;
    PBar.Max = FileCount;
    StartTicks = GetTickStamp();
    ScanDirectory(folder, false);
    // A Stop after the last file was read stopped nothing.
    const bool stopped = stoppedCounting || (!Running && DoneCount < FileCount);
    StatusBar.Panels[0].Text = WalkEndText(stopped, GetTickStamp() - StartTicks);
    if (fFoldersSkipped > 0)
      StatusBar.Panels[0].Text += ", " + IntToStr(fFoldersSkipped) + " folders not read";
    if (fNumberedReports > 0) StatusBar.Panels[1].Text = NumberedReportsText();
  });
}

std::string TFormMain::WalkEndText(bool aStopped, int64_t aTicks) const {
  const double seconds = static_cast<double>(aTicks) / 1000;
  // A walk that was stopped counts the files it read, of those it had found.
  if (aStopped)
    return Format("Elapsed time (%d of %d jpegs): %0.2f sec, walk stopped",
                  {int64_t{DoneCount}, int64_t{FileCount}, seconds});
  return Format("Elapsed time (%d jpegs): %0.2f sec", {int64_t{FileCount}, seconds});
}

std::string TFormMain::NumberedReportsText() const {
  const std::string name = "\"" + fLastNumberedReport + "\" (\"" +
                           ExtractFileName(fLastPlainReport) + "\" is another file's of this walk)";
  if (fNumberedReports == 1) return "Report saved as " + name;
  return IntToStr(fNumberedReports) + " reports saved under numbered names, the last as " + name;
}

void TFormMain::ScanDirectory(const std::string& aFolder, bool aCountOnly) {
  tReportUpdate update(MemoReport.Lines);
  tImageTreeWalk walk;
  // The window is drawn as a folder begins through the same paced pump as
  // after each file: a whole repaint at every folder would cost more than
  // reading the folder's files.
  walk.EnterFolder = [] { Application().ProcessMessages(); };
  // The walk is one run: a report whose name an earlier file of the walk
  // wrote (a/x.jpg and a/x.nef) gets a number instead of replacing it. Each
  // file joins its inputs before it is read, as a file read alone does.
  tRunFiles run;
  const tRunFilesScope runScope(run);
  // A Stop takes effect between files.
  walk.Image = [&](const std::string& aPath, const std::string& aName) {
    if (!Running) return false;
    if (aCountOnly) {
      ++FileCount;
    } else {
      if (CurrentRunFiles() == &run) run.AddInput(aPath, &walk.Entry());
      WalkFile(aPath, aName, &walk.Entry());
    }
    return Running;
  };
  walk.Walk(aFolder);
  // Both passes meet the same folders; the second one's count is shown.
  fFoldersSkipped = walk.SkippedFolders;
}

void TFormMain::WalkFile(const std::string& aPath, const std::string& aName,
                         const struct stat* aEntry) {
  if (FullTrace) {
    ProcessFile(aPath, DoneCount + 1 == FileCount, aEntry);
    NoteNumberedReport(aPath);
  } else {
    if (ImgData == nullptr) ImgData = new tImgData();
    tImgData& img = *ImgData;
    // Each file counts its own errors (the image state starts fresh with each
    // file): the summary of a good file after a bad one shows none, and the
    // makernote walk is not cut short by the last file's count. Nothing
    // shows a walked file's Reva Zezo rows.
    const tExifViewRowsScope rows(ExifViewList, false);
    img.ReadImageFile(aPath);
    std::string line;
    if (img.HasMetadata()) {
      line = img.ExifObj ? img.ExifObj->ShortSummary() : aName;
      if (img.App13Section != nullptr) line += " + IPTC";
    } else {
      line = aName + " - No metadata";
    }
    ReportAdd(line);
  }
  ++DoneCount;
  PBar.StepIt();
  const double percent = FileCount > 0 ? 100.0 * DoneCount / FileCount : 100.0;
  StatusBar.Panels[0].Text = Format("%0.1f%% of (%d/%d) files.",
                                    {percent, int64_t{DoneCount}, int64_t{FileCount}});
  Application().ProcessMessages();
}

void TFormMain::NoteNumberedReport(const std::string& aPath) {
  // A report whose plain name an earlier file of the walk wrote (a/x.jpg and
  // a/x.nef) went under a numbered one: its report says so at once, and the
  // status bar when the walk ends.
  const std::string plain = OutputBesideImage(aPath, ".rpt");
  if (ReportFileWritten.empty() || ReportFileWritten == plain) return;
  ++fNumberedReports;
  fLastNumberedReport = ReportFileWritten;
  fLastPlainReport = plain;
  ReportAdd("Report saved as \"" + ReportFileWritten + "\" (\"" + ExtractFileName(plain) +
            "\" is another file's of this walk)");
}
