// The Directory command: a two-pass walk over a folder tree, first counting the
// image files, then reading each, with progress, an elapsed time and a Stop
// that takes effect between files.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "app/e_command_frame.h"
#include "app/e_main.h"
#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_trace.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {
// Deeper trees than this are not walked (a guard for the recursion).
constexpr int kMaxWalkDepth = 1000;

bool IsWalkedImage(std::string_view aName) {
  const std::string ext = UpperCase(ExtractFileExt(aName));
  return ext == ".JPG" || ext == ".NEF" || ext == ".TIF" || ext == ".THM";
}

// Restores the report's repainting when a folder's walk ends.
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
      ~tWalkEnd() {
        Form.Running = false;
        Form.fWalkFolders.clear();
      }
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
    tBusyCursor cursor;
    StatusBar.Panels[0].Text = "Scanning Directory Structure";
    ScanDirectory(folder, true);
    PBar.Max = FileCount;
    StartTicks = GetTickStamp();
    fWalkFolders.clear();
    ScanDirectory(folder, false);
    StatusBar.Panels[0].Text =
        Format("Elapsed time (%d jpegs): %0.2f sec",
               {int64_t{FileCount}, static_cast<double>(GetTickStamp() - StartTicks) / 1000});
  });
}

void TFormMain::ScanDirectory(const std::string& aFolder, bool aCountOnly) {
  Platform().Repaint(*this);
  if (aFolder.empty()) return;
  // Each folder once per pass, and never deeper than the guard: a folder
  // reached again (a bind mount of a folder into itself) is not walked again.
  struct stat st {};
  if (stat(aFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  if (!fWalkFolders.insert({st.st_dev, st.st_ino}).second) return;
  if (++fWalkDepth > kMaxWalkDepth) {
    --fWalkDepth;
    return;
  }
  struct tDepth {
    int32_t& Depth;
    ~tDepth() { --Depth; }
  } depth{fWalkDepth};

  tReportUpdate update(MemoReport.Lines);
  const std::string prefix = aFolder.back() == '/' ? aFolder : aFolder + "/";
  for (const std::string& name : SortedFolderNames(aFolder)) {
    if (!Running) return;
    const std::string path = prefix + name;
    struct stat entry {};
    if (lstat(path.c_str(), &entry) != 0) continue;
    // A link to a folder is not followed (it may lead back up the tree); a
    // link to an image file is read like the file.
    if (S_ISLNK(entry.st_mode)) {
      if (stat(path.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode)) continue;
    } else if (S_ISDIR(entry.st_mode)) {
      ScanDirectory(path, aCountOnly);
      continue;
    }
    if (!S_ISREG(entry.st_mode) || !IsWalkedImage(name)) continue;
    if (aCountOnly) {
      ++FileCount;
      continue;
    }
    WalkFile(path, name);
  }
}

void TFormMain::WalkFile(const std::string& aPath, const std::string& aName) {
  if (FullTrace) {
    ProcessFile(aPath, DoneCount + 1 == FileCount);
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
