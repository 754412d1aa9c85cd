// The commands of the main menu and the Options tab, and the thumbnail clicks.
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/e_command_frame.h"
#include "app/e_main.h"
#include "app/e_options_dialog.h"
#include "app/e_small_windows.h"
#include "core/e_fileio.h"
#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_jpeg.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "devtools/e_download.h"
#include "devtools/e_html_db.h"
#include "devtools/e_make_html.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_writer.h"
#include "segments/IPTC.h"

namespace {
// Sets a flag for the scope and gives it back its value when the scope ends,
// also through an exception.
class tFlagScope {
 public:
  explicit tFlagScope(bool& aFlag, bool aValue = true) : fFlag(aFlag), fBefore(aFlag) {
    fFlag = aValue;
  }
  ~tFlagScope() { fFlag = fBefore; }
  tFlagScope(const tFlagScope&) = delete;
  tFlagScope& operator=(const tFlagScope&) = delete;

 private:
  bool& fFlag;
  bool fBefore;
};
}  // namespace

// One guard for every command that reads or changes the loaded file: while one
// runs (its messages are pumped during the read), no other starts; the Stop
// button and the Directory command only clear Running.
bool TFormMain::RunFileCommand(const TNotifyEvent& aCommand) {
  if (fBusy) return false;
  tFlagScope busy(fBusy);
  aCommand();
  return true;
}

namespace {
// The folder of a path with its trailing "/".
std::string FolderOf(const std::string& aPath) {
  const size_t slash = aPath.rfind('/');
  return slash == std::string::npos ? std::string() : aPath.substr(0, slash + 1);
}
}  // namespace

void TFormMain::MenuItemLastFileClick() {
  // Before any file was opened there is none to open again; the report stays.
  if (LastFile.empty() || LastFile == kNotFound) {
    ShowStatus(1, "No last file yet: open one with New File");
    return;
  }
  RunFileCommand([this] {
    tFileCommandFrame frame(*this);
    ProcessFile(LastFile, true);
    ShowLoadedReport();
  });
}

void TFormMain::DebugModeChanged() {
  // Both edit the data of a file read in debug mode, and say so in their hints.
  if (!DebugMode) {
    btnWrite.Enabled = false;
    btnCmt.Enabled = false;
  }
  // The debug tabs are filled while a file is read, so the file shown is read
  // again in the new mode. Nothing is read while another file command (a
  // walk) runs, nor when the file was read in this mode already.
  if (fShownFile.empty() || fShownInDebugMode == DebugMode) return;
  const std::string path = fShownFile;
  RunFileCommand([this, &path] {
    tFileCommandFrame frame(*this);
    // Read alone, the file would take the names of outputs beside it that
    // are another's (a walk's x.rpt of x.jpg for x.nef), and a box is no
    // command to write: the report and dump files are the next read's.
    const tFlagScope noReport(fWritesNoFiles);
    const tFlagScope noDumps(DumpFilesAllowed, false);
    ProcessFile(path, true);
  });
}

void TFormMain::ShowLoadedReport() {
  // The left panel tells of walks; a file read alone ends the last one's news.
  StatusBar.Panels[0].Text = kStatusIdleText;
  PageControlMain.SetActivePage(TabSheetReport);
}

void TFormMain::OpenedAtStart(const std::string& aPath) {
  ProcessFile(aPath, true);
  ShowLoadedReport();
  // The file named at start is opened as New File opens one: Last File reads
  // it again and the open dialog starts in its folder. A path that names no
  // file leaves both as they were.
  if (ImgData == nullptr || ImgData->sFileName.empty()) return;
  LastFile = aPath;
  LastDirName = FolderOf(aPath);
}

void TFormMain::MenuItemNewFileClick() {
  RunFileCommand([this] {
    tFileCommandFrame frame(*this);
    pdlg.InitialDir = FolderExists(LastDirName) ? LastDirName : StartFolder();
    try {
      if (!pdlg.Execute()) return;
      LastFile = pdlg.FileName;
      LastDirName = FolderOf(LastFile);
      ProcessFile(LastFile, true);
      ShowLoadedReport();
    } catch (const std::exception&) {
      // A file that cannot be shown ends the command quietly.
    }
  });
}

namespace {
// While a dialog is up the status names it; once it closes, the message of
// before (the file shown) is the news again.
class tDialogStatus {
 public:
  tDialogStatus(TFormMain& aForm, std::string_view aName)
      : fForm(aForm), fMessage(aForm.StatusBar.Panels[1].Text), fTitle(Application().Title) {
    fForm.ShowStatus(1, aName);
  }
  ~tDialogStatus() {
    fForm.StatusBar.Panels[1].Text = fMessage;
    Application().Title = fTitle;
  }
  tDialogStatus(const tDialogStatus&) = delete;
  tDialogStatus& operator=(const tDialogStatus&) = delete;

 private:
  TFormMain& fForm;
  std::string fMessage, fTitle;
};
}  // namespace

void TFormMain::MenuItemOptionsClick() {
  const tDialogStatus status(*this, "Options");
  if (FormOptions != nullptr) FormOptions->ShowModal();
}

void TFormMain::MenuItemAboutClick() {
  const tDialogStatus status(*this, "About");
  if (AboutBox == nullptr) return;
  AboutBox->SetProductVersion("Quarzlens", ProgramVersion);
  AboutBox->ShowModal();
}

void TFormMain::ButtonStopDirClick() {
  Running = false;
  fStopRequested = true;
}

namespace {
// The status of a copy that was not written: why, as its error box says it;
// a reason that is a not-written line already is given as that line's name
// and cause, so the status reads "... not written: NAME: CAUSE".
std::string SmallCopyNotWrittenText(std::string_view aWhy) {
  constexpr std::string_view kNotWritten = "Not written: ";
  if (aWhy.starts_with(kNotWritten)) aWhy.remove_prefix(kNotWritten.size());
  return "Half-size copy not written: " + std::string(aWhy);
}
}  // namespace

void TFormMain::btnWriteClick() {
  RunFileCommand([this] {
    tImgData* img = ImgData;
    if (img == nullptr || img->sFileName.empty()) return;
    JpegOut.FileName = SmallCopyName(img->sFileName);
    JpegOut.InitialDir = FolderOf(img->sFileName);
    if (!JpegOut.Execute()) return;
    std::vector<std::string> leftOut;
    try {
      // Raises with the reason when the image cannot be read again or
      // written; the copy is never written over the image, and a file without
      // EXIF data is copied without the date shift.
      leftOut = WriteSmallCopy(*img, JpegOut.FileName);
    } catch (const std::exception& e) {
      // The status says it before the box is up, so the box never stands
      // under the news of a copy written before; the box is titled as the
      // program's other error boxes are.
      ShowStatus(1, SmallCopyNotWrittenText(e.what()));
      ShowProblem(ProblemKind::Error, e.what());
      return;
    }
    // A copy written whole that lacks a part of the file says what it lacks.
    std::string status = "Half-size copy written to " + JpegOut.FileName;
    for (const std::string& line : leftOut) status += "; " + line;
    ShowStatus(1, status);
  });
}

void TFormMain::btnCmtClick() {
  RunFileCommand([this] {
    tImageInfo* exif = ImgData != nullptr ? ImgData->ExifObj.get() : nullptr;
    if (exif == nullptr || !exif->HasUserComment()) {
      ShowMessageBox("No EXIF comment field detected", "Quarzlens", TMsgDlgType::mtInformation);
      return;
    }
    // The comment is written over the bytes of the entry that stands, where
    // they are its own and have room for a text byte after the header and
    // before the closing NUL; no other entry takes it instead.
    const auto notSet = [](const std::string& aWhy) {
      ShowMessageBox(aWhy, "Quarzlens", TMsgDlgType::mtInformation);
    };
    if (const std::string refusal = exif->CommentRefusal(); !refusal.empty()) {
      notSet(refusal);
      return;
    }
    std::string answer = exif->sUserComment;
    if (!InputQuery("Enter EXIF comment:",
                    "Enter a new comment (limited to " + IntToStr(exif->UserCommentLength) +
                        " characters )",
                    answer))
      return;
    // What the value can take of the answer; the same text changes nothing.
    if (PCopy(answer, 1, exif->UserCommentLength) == exif->sUserComment) return;
    const std::optional<std::string> stored = exif->SetUserComment(answer);
    if (!stored) {
      notSet(exif->CommentNotSetText());
      return;
    }
    ReportAdd("Comment set to: " + *stored);
    exif->sUserComment = *stored;
  });
}

void TFormMain::ToolNotAvailable(std::string_view aTool) {
  ShowMessageBox(std::string(aTool) + " is not available in this version.", "Quarzlens",
                 TMsgDlgType::mtInformation);
}

namespace {
// Where the pages went, as the status bar says it when the run ends; a folder
// that could not be made has had its message already.
std::string HtmlPagesEndText(const tHtmlPagesResult& aResult) {
  if (!aResult.FolderReady) return "Create html finished: no pages written";
  std::string text = "Create html finished: " + IntToStr(aResult.PagesWritten) + " pages in " +
                     aResult.Folder;
  if (aResult.PagesFailed > 0) text += ", " + IntToStr(aResult.PagesFailed) + " not written";
  return text;
}
}  // namespace

void TFormMain::ButtonCreateHtmlPageClick() {
  RunFileCommand([this] {
    tBusyCursor cursor;
    ShowStatus(1, "Create html started");
    const tHtmlPagesResult result = CreateHtmlPages();
    ShowStatus(1, HtmlPagesEndText(result));
  });
}

namespace {
// The message window's lines as the Html DB tool's progress log.
class tMemoHtmlDbLog : public tHtmlDbLog {
 public:
  explicit tMemoHtmlDbLog(TStrings& aLines) : fLines(aLines) {}
  void AddLine(const std::string& aLine) override { fLines.Add(aLine); }
  int32_t Count() const override { return fLines.Count(); }
  std::string Line(int32_t aIndex) const override {
    return aIndex >= 0 && aIndex < fLines.Count() ? std::string(fLines[aIndex]) : std::string();
  }
  void SetLine(int32_t aIndex, const std::string& aLine) override { fLines.Set(aIndex, aLine); }
  void Repaint() override { Application().ProcessMessages(); }
  void Problem(const std::string& aLine) override {
    if (fFirstProblem.empty()) fFirstProblem = aLine;
    AddLine(aLine);
  }
  const std::string& FirstProblem() const { return fFirstProblem; }

 private:
  TStrings& fLines;
  std::string fFirstProblem;
};

// What the status bar says at the run's end: what failed, as the driver says
// it, or that it finished.
std::string HtmlDbEndText(const tHtmlDbResult& aResult, const std::string& aFirstProblem) {
  if (!aResult.FolderReady)
    return aFirstProblem.empty() ? "Html DB not run" : "Html DB not run: " + aFirstProblem;
  std::vector<std::string> failed;
  if (aResult.FilesMissing > 0)
    failed.push_back(IntToStr(aResult.FilesMissing) + " of " +
                     IntToStr(aResult.FilesRead + aResult.FilesMissing) + " dump files missing");
  if (aResult.WritesFailed > 0) {
    std::string written = aFirstProblem;
    if (aResult.WritesFailed > 1)
      written += " (and " + IntToStr(aResult.WritesFailed - 1) + " more)";
    failed.push_back(written);
  }
  if (failed.empty()) return "Create html finished";
  std::string text = "Html DB failed: ";
  for (size_t i = 0; i < failed.size(); ++i) text += (i > 0 ? "; " : "") + failed[i];
  return text;
}
}  // namespace

void TFormMain::ButtonHtmlDbMakernotesClick() {
  RunFileCommand([this] {
    if (FormMessage == nullptr) return;
    tBusyCursor cursor;
    TStrings& lines = FormMessage->MemoMessage.Lines;
    // The hints name the folder the run really reads and writes: "Html_DB"
    // below the current folder.
    const std::string folder = HtmlDbFolder(".");
    lines.Clear();
    lines.Add("Check logfile \"" + folder + "Read_Html_BD_Files.log\"");
    lines.Add("for missing lines in \"" + folder + "Html_DB.ini\"");
    lines.Add("and running log \"" + folder + "Html_DB_Logging.ini\"");
    FormMessage->Show();
    ShowStatus(1, "Create html makernotes started");
    tMemoHtmlDbLog log(lines);
    const tHtmlDbResult result = CreateHtmlDbMakernotes(log);
    ShowStatus(1, HtmlDbEndText(result, log.FirstProblem()));
    // The messages are kept beside the run's logs, in a folder the run could use.
    if (result.FolderReady) {
      const std::string logName = result.Folder + "Html_DB.log";
      if (const int error = WriteWholeFileError(logName, lines.Text()); error != 0)
        ShowProblem(ProblemKind::Error, NotWrittenText(logName, error));
    }
    FormMessage->Hide();
  });
}

namespace {
// The window's share of the sort test: it reads each file as the window
// does, its Running flag and pass-limit box steer the test, and the debug
// buttons, the report, the thumbnails and the progress bar follow the run.
class tWindowSortHost : public tSortTestHost {
 public:
  explicit tWindowSortHost(TFormMain& aForm) : fForm(aForm) {}
  void ReadImage(const std::string& aPath) override { fForm.ProcessFile(aPath, false); }
  bool Running() const override { return fForm.Running; }
  void SetRunning(bool aOn) override { fForm.Running = aOn; }
  std::string PassLimitText() const override { return fForm.EditDownloadCount.Text; }
  void RunStarts() override {
    if (DebugMode) {
      fForm.btnWrite.Enabled = false;
      fForm.btnCmt.Enabled = false;
      fButtonsOff = true;
      if (ClearOnLoad) fForm.MemoReport.Lines.Clear();
    }
    fForm.ClearThumbnails();
    fForm.FileCount = 0;
    fForm.DoneCount = 0;
    fForm.PBar.Position = 0;
  }
  // The report of the file just read says why it stays.
  void FileNotMoved(const std::string& aLine) override { fForm.ReportAdd(aLine); }
  void RunEnds() override {
    fForm.TabSheetOptions.Visible = true;
    fForm.PBar.Position = 0;
    // The buttons the start switched off are usable again, unless debug
    // mode was cleared meanwhile.
    if (fButtonsOff && DebugMode) {
      fForm.btnWrite.Enabled = true;
      fForm.btnCmt.Enabled = true;
    }
  }

 private:
  TFormMain& fForm;
  bool fButtonsOff = false;
};
}  // namespace

void TFormMain::ButtonDownLoadDirClick() {
  RunFileCommand([this] {
    const std::string folder = SelectFolderDialog(LastDownloadDir);
    if (folder.empty()) return;  // a cancelled dialog starts nothing
    LastDownloadDir = folder;
    EditLastDownloadDir.Text = folder;
    tWindowSortHost host(*this);
    RunDownloadSortTest(host, LastDownloadDir);
  });
}

void TFormMain::ButtonDownLoadCheckClick() {
  RunFileCommand([this] {
    tWindowSortHost host(*this);
    RunDownloadSortTest(host, LastDownloadDir);
  });
}

void TFormMain::ShowImageWindow(const tJpegImage* aImage, int32_t aCaptionWidth,
                                int32_t aCaptionHeight, bool aShow) {
  if (FormShowImage == nullptr) return;
  TFormShowImage& w = *FormShowImage;
  if (aImage == nullptr) {
    w.ImageShowImage.Picture.Clear();
    w.Hide();
  } else {
    w.ImageShowImage.Picture.Assign(aImage->Data, aImage->Width, aImage->Height);
    // Width before height, as the report gives sizes.
    w.Caption = Format("Quarzlens image: %d x %d", {int64_t{aCaptionWidth}, int64_t{aCaptionHeight}});
    if (aShow) w.Show();
    else w.Hide();
  }
  w.ImageShowImage.Top = 0;
  w.FormResize();
}

void TFormMain::ImageReport1Click() {
  const tJpegImage* image =
      ImgData != nullptr && ImgData->ExifObj ? ImgData->ExifThumbImage.get() : nullptr;
  ShowImageWindow(image, image ? image->Width : 0, image ? image->Height : 0, true);
}

void TFormMain::ImageReport2Click() {
  const tJpegImage* image =
      ImgData != nullptr && ImgData->ExifObj ? ImgData->PreviewThumbImage.get() : nullptr;
  ShowImageWindow(image, image ? image->Width : 0, image ? image->Height : 0, true);
}

void TFormMain::ImageReport3Click() {
  const tJpegImage* image =
      ImgData != nullptr && ImgData->IPTCobj ? ImgData->IPTCobj->ThumbImage.get() : nullptr;
  // The caption tells the size of the 160-pixel copy on the Report tab, and
  // a copy that could not be made keeps the window hidden.
  const TPicture& copy = ImageReport3.Picture;
  ShowImageWindow(image, copy.Width(), copy.Height(), copy.Width() > 0 && copy.Height() > 0);
}
