// The main window: its controls (as models of our own control layer), the
// processing of one file into the report, the result display, the commands
// and the directory walk. The Qt front end draws these controls and hands the
// user's clicks to the same handlers; the tests drive them directly.
#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/e_handoff.h"
#include "core/e_display.h"
#include "ui/e_application.h"
#include "ui/e_controls.h"

struct rSection;
struct tJpegImage;
class tImageInfo;
class tImgData;
struct tTagEntry;
class tZqs_File_Obj;

// A result tab's three inner sheets.
struct tResultPages {
  tResultPages();
  TPageControl Pages;
  TTabSheet Debug, Table, Text;
};

// A tab of the "JPEG segments" page: the segment's length and description and
// its hex view.
struct tSegmentTab {
  TTabSheet Sheet;
  TLabel LengthLabel, DescLabel;
  TRichEdit View;
};

// The window is the display of the file it reads (installed while it lives).
class TFormMain : public TForm, public tDisplay {
 public:
  TFormMain();
  ~TFormMain() override;

  // What the reading layers show through the display: the reset before a
  // file, the segment hex views, the status bar (panel 1 also in the title),
  // the progress bar (left alone while a walk moves it per file), the message
  // pump, a Stop request and the problem boxes.
  void ResetForFile() override { ResetResultDisplay(); }
  void ShowSegment(const tSegmentView& aSegment) override;
  void ShowStatus(int32_t aPanel, std::string_view aText) override;
  void SetProgressMax(int32_t aMax) override;
  void SetProgressPosition(int32_t aPosition) override;
  void StepProgress() override;
  bool CancelRequested() override { return fStopRequested; }
  void ProcessMessages() override;
  void ShowProblem(ProblemKind aKind, std::string_view aText) override;

  // Start: the trace, the options, the display names, the image data, the
  // result display, the file named in aArgs (the program's arguments after
  // its name) and last the activation hook.
  void FormCreate(const std::vector<std::string>& aArgs);
  // The command line at start: a path (two arguments joined by a blank), or
  // a browser's download hand-off; the file is shown whole, as New File
  // shows it.
  void ProcessCommandLine(const std::vector<std::string>& aArgs);
  // Waits for the downloaded file, reads it and renames it and its siblings.
  void BrowserHandoff(const std::string& aArg1);
  // At each activation: a clipboard text that is the path of an existing
  // file is read, and then its report replaces the text.
  void AppOnActivate();
  tHandoffWait HandoffWait;
  // End: the image data, the Reva Zezo list and the camera lists are freed.
  void FormDestroy();

  // A file opened by the user (New File, Last File, the command line, the
  // clipboard) was read: its report comes forward and the left status panel,
  // which tells of walks, returns to its idle text.
  void ShowLoadedReport();
  // Debug Mode was ticked or cleared: the file shown is read again, as Last
  // File reads it but writing no file, so that its debug tabs come or go at
  // once; Comment... and Write Small are greyed when it is cleared.
  void DebugModeChanged();
  // The file named at start: read and shown whole, and then the last file,
  // whose folder the open dialog starts in, as after New File.
  void OpenedAtStart(const std::string& aPath);
  // The left status panel's text when no walk has news.
  static constexpr const char* kStatusIdleText = "Status";
  // Reads one file and assembles its report; aDisplay fills the Reva Zezo grid
  // and shows the debug tabs.
  // aKnown: what stat() says of the file, when the caller has just asked.
  void ProcessFile(const std::string& aPath, bool aDisplay, const struct stat* aKnown = nullptr);
  // A file handed over on the clipboard: read without the display flag, so
  // no debug tab comes up, but its Reva Zezo grid and boxes are drawn, as the
  // caption and the report name it and no grid may keep the rows of the file
  // before.
  void ProcessHandedFile(const std::string& aPath);
  // The report of the image already read into ImgData (every step after the read).
  void ReportImage(bool aDisplay);
  // The report and status of a path that names no file that can be read.
  void ReportFileNotFound(const std::string& aPath);
  void ReportAdd(std::string_view aLine);
  void ReportAddValue(std::string_view aCaption, std::string_view aValue);
  void ReportSectionList();
  void ClearThumbnails();
  void ImageReportHint(int aIndex, const std::string& aHint);

  // The longer side of the thumbnails the window shows.
  static constexpr int32_t kThumbnailSize = 160;
  // The size of the aSize-pixel copy of an image: the longer side becomes
  // aSize, the other one keeps the proportion (halves to even, at least 1).
  static void ThumbnailSize(int32_t aWidth, int32_t aHeight, int32_t aSize, int32_t& aOutWidth,
                            int32_t& aOutHeight);
  // A new image of that size drawn from aImage, or none (no image, or one
  // that does not decode).
  static std::unique_ptr<tJpegImage> ScaleToThumbnail(const tJpegImage* aImage, int32_t aSize);

  // Result display.
  void InitResultDisplay();
  // Empties the segment tabs, hides the result tabs and empties the Reva Zezo
  // list before a file is read.
  void ResetResultDisplay();
  // The hex view lines of a segment: FF, the marker and the segment data
  // (from its length bytes on) in 16-byte aligned lines.
  static std::vector<std::string> SegmentHexLines(const tSegmentView& aSegment);
  void ShowTagGrids();
  // The cell painter of the Reva Zezo grid.
  TCellPaint StringGridExifViewDrawCell(int32_t aCol, int32_t aRow, const TRect& aRect,
                                        TGridDrawState aState);
  // The Reva Zezo list into its grid, then the file's date and comment into
  // their boxes.
  void PutExifViewListOnGrid();
  void ShowDateAndComment();
  static void InitTagGridHeader(TStringGrid& aGrid);
  static void ClearTagGrid(TStringGrid& aGrid);
  static bool TagGridHasRows(const TStringGrid& aGrid);
  static void AddTagGridRow(TStringGrid& aGrid, const tTagEntry& aEntry);
  void AddTagToGridByType(const tTagEntry& aEntry);
  void WriteTagGridRows(const TStringGrid& aGrid, std::string_view aPrefix, tZqs_File_Obj& aFile);
  // The tag matrix (".rmtx") of aImage from the grids: its name, then each grid's rows.
  void WriteTagMatrix(const tImgData& aImage, tZqs_File_Obj& aFile);

  // Commands of the menu and the Options tab.
  void MenuItemLastFileClick();
  void MenuItemNewFileClick();
  void MenuItemDirectoryClick();
  void MenuItemOptionsClick();
  void MenuItemAboutClick();
  void ButtonStopDirClick();
  void btnWriteClick();
  void btnCmtClick();
  void ButtonCreateHtmlPageClick();
  void ButtonHtmlDbMakernotesClick();
  void ButtonDownLoadDirClick();
  void ButtonDownLoadCheckClick();
  // The thumbnail clicks: the image window shows the full image.
  void ImageReport1Click();
  void ImageReport2Click();
  void ImageReport3Click();
  // The status of a walk that ended: its files and time; a stopped walk
  // counts the files it read of those it found.
  std::string WalkEndText(bool aStopped, int64_t aTicks) const;
  // One pass of the directory walk over the tree (app/e_walk.h); aCountOnly only counts.
  void ScanDirectory(const std::string& aFolder, bool aCountOnly);
  // The section hex file (".rHex") beside the image.
  void WriteHexFile();
  // The section objects dump beside the image.
  void WriteSectionObjectsDump(std::string_view aExt, uint8_t aMode);
  // Whether the file read now gets its section objects dump: in debug mode
  // together with developer mode, or as an image read with
  // WritesSectionObjectsDump.
  bool WantsSectionObjectsDump() const;

  // True while a file command or a walk runs; no other file command starts then.
  bool Busy() const { return fBusy; }

  // Menu.
  TMainMenu MainMenu;
  TMenuItem MenuItemLastFile, MenuItemNewFile, MenuItemDirectory, MenuItemOptions, MenuItemAbout;

  // Pages.
  TPageControl PageControlMain;
  TTabSheet TabSheetOptions, TabSheetReport, TabSheetZQexifView, TabSheetTR6, TabSheetJPEGsegments,
      TabSheetApp00, TabSheetApp01EXIF, TabSheetApp01XMP, TabSheetApp02, TabSheetApp03,
      TabSheetApp10UnicodeComment, TabSheetApp12, TabSheetApp13IPTC, TabSheetApp14,
      TabSheetApp15Graph, TabSheetApp15Comment;

  // Options tab.
  TButton btnCmt, btnWrite, ButtonCreateHtmlPage, ButtonHtmlDbMakernotes, ButtonStopDir,
      ButtonDownLoadCheck, ButtonDownLoadDir;
  TEdit EditDownloadCount, EditLastDownloadDir;

  // Report tab.
  TImage ImageReport1, ImageReport2, ImageReport3;
  TMemo MemoReport;

  // Reva Zezo tab.
  TImage ImageExifView1, ImageExifView2, ImageExifView3;
  TGroupBox GroupBoxOriginalDate, GroupBoxComment;
  TEdit EditOriginalDate;
  TMemo MemoComment;
  TButton ButtonSave;
  TStringGrid StringGridExifView;

  TRichEdit RichEditTR6;

  // "JPEG segments" tab: one tab per segment kind, in tab order.
  TPageControl PageControlSegments;
  tSegmentTab SegmentApp00, SegmentApp01Exif, SegmentApp01XMP, SegmentDQT, SegmentDRI, SegmentSOF0,
      SegmentSOFx, SegmentSOS, SegmentApp02, SegmentApp03, SegmentApp10, SegmentApp12, SegmentApp13,
      SegmentApp14, SegmentApp15, SegmentCOM;
  TRichEdit& RichEditSegmentApp15COM = SegmentCOM.View;
  std::vector<tSegmentTab*> SegmentTabs() {
    return {&SegmentApp00, &SegmentApp01Exif, &SegmentApp01XMP, &SegmentDQT, &SegmentDRI,
            &SegmentSOF0,  &SegmentSOFx,      &SegmentSOS,      &SegmentApp02, &SegmentApp03,
            &SegmentApp10, &SegmentApp12,     &SegmentApp13,    &SegmentApp14, &SegmentApp15,
            &SegmentCOM};
  }

  // Result tabs and their views.
  tResultPages PagesApp00, PagesApp01EXIF, PagesApp01XMP, PagesApp12, PagesApp13IPTC, PagesApp14,
      PagesApp15Graph;
  TTabSheet& TabSheetApp14info = PagesApp14.Text;
  // The APP01 EXIF tab's debug sheets and its table sheets.
  TPageControl PageControlExifDebug;
  TTabSheet TabSheetExifAll, TabSheetExifMakernotes, TabSheetExifIptcNaa;
  TPageControl PageControlExifTable;
  TTabSheet TabSheetIFD0, TabSheetSubIFD, TabSheetMakerNotes, TabSheetInterop, TabSheetIFD1,
      TabSheetGPS, TabSheetIptc;
  TRichEdit RichEditApp00JFIFtext, RichEditApp00JFIFdebug, RichEditApp01XMP_text,
      RichEditApp01_XMPdebug, RichEditApp02info, RichEditApp10UnicodeComment, RichEditApp12_text,
      RichEditApp12_debug, RichEditApp13IPTCtext, RichEditApp13IPTCdebug, RichEditApp14text,
      RichEditApp14debug, RichEditAPP15GraphText, RichEditApp15GraphDebug,
      RichEditApp15CommentText, RichEditApp01EXIFtext, RichEditApp01EXIFdebugAll,
      RichEditApp01EXIFdebugMakernotes, RichEditApp01EXIFdebugIptc;
  TStringGrid StringGridApp01ExifIFD0, StringGridApp01ExifSubIFD, StringGridApp01ExifMakerNote,
      StringGridApp01ExifInterop, StringGridApp01ExifIFD1, StringGridApp01ExifGPS,
      StringGridApp01ExifIptc, StringGridApp00JFIFtable, StringGridApp01XMP_table,
      StringGridApp03, StringGridApp12table, StringGridApp13IPTCtable, StringGridApp14table,
      StringGridAPP15GraphTable;

  // Status bar (panel 0 "Status", panel 1 the message) and progress bar.
  TStatusBar StatusBar;
  TProgressBar PBar;

  // Dialogs.
  TOpenDialog pdlg;
  TSaveDialog JpegOut;

  // A directory walk (or the sort test) runs; "Stop Directory" clears it.
  bool Running = false;
  int32_t FileCount = 0;  // image files counted by the first pass
  int32_t DoneCount = 0;  // image files handled so far
  int64_t StartTicks = 0;
  // The name the last report file was written under (empty when none was):
  // a numbered one when another file of the run had written the plain name.
  std::string ReportFileWritten;
  // In debug mode the section objects dump (".rpas") is written beside each
  // image read also outside developer mode (the driver's --dumps).
  bool WritesSectionObjectsDump = false;

 protected:
  void FormClose() override;

 private:
  void ReportHeader(std::string_view aTitle);
  void ReportSegmentBlock(std::string_view aTitle, const std::string& aText);
  void ShowTab(TTabSheet& aTab, bool aDisplay) const;
  void ReportStoredSegments(bool aDisplay);
  // The steps of ReportStoredSegments, in their order.
  void ReportApp00AndXmp(bool aDisplay);
  void ReportApp02AndApp03(bool aDisplay);
  void ReportApp04To06();
  void ReportApp10AndApp12(bool aDisplay);
  void ReportApp13Iptc(bool aDisplay);
  void ReportApp14(bool aDisplay);
  void ReportApp15Graph(bool aDisplay);
  void ReportComment(bool aDisplay);
  void ReportSegmentWithDump(std::string_view aTitle, const std::string& aText,
                             TRichEdit& aTextMemo, TRichEdit& aDumpMemo,
                             std::string_view aDumpExt);
  template <class T>
  void ReportLaterSegments(const std::vector<std::unique_ptr<T>>& aLater, std::string_view aTitle);
  void ReportThumbnails();
  // The closing block of the errors added since the error text was aTextBefore
  // and the count aCountBefore (those the segment decoders find); nothing when
  // none were.
  void ReportLaterErrors(const std::string& aTextBefore, int32_t aCountBefore);
  void ReportSummaries();
  // The steps of ReportImage, in their order: the EXIF block (or "No EXIF"),
  // the makernote text, the IFD1 thumbnail block, the IPTC/NAA text, the
  // stored segments with the grids, thumbnails and the errors they found;
  // with EXIF data the summaries, the edit commands, the specific items and
  // in debug mode the EXIF dump and tab and the section objects dump, the
  // dumps that were not written; then the report file.
  void ReportExifInfo(const tImageInfo* aExif);
  void ReportMakernote(const tImageInfo* aExif, bool aDisplay);
  void ReportIfd1Thumbnail(tImageInfo* aExif);
  void ReportIptcNaa(const tImageInfo* aExif);
  void ReportSegmentsAndThumbnails(bool aDisplay);
  void EnableEditCommands(const tImageInfo& aExif);
  void ReportSpecificItems(tImageInfo& aExif);
  void ShowExifDebug(tImageInfo& aExif, bool aDisplay);
  // The closing block of a file some of whose dumps were not written (they
  // would have passed its dump bound, core/e_image_state.h): one error line
  // of the image that says how many and why.
  void ReportDumpsNotWritten();
  // Saves the report beside the image (numbered as its other outputs); a
  // report that cannot be written is said in a box and ends a walk.
  void SaveReportFile();
  // Shows the scaled copy of aImage as thumbnail aIndex on both tabs.
  void ShowThumbnail(int aIndex, const tJpegImage* aImage);
  // The framing of the file commands around aCommand; false when another
  // file command runs and aCommand was not started.
  bool RunFileCommand(const TNotifyEvent& aCommand);
  // One image file of the walk's second pass.
  // aEntry: what stat() says of the file, when the caller knows it.
  void WalkFile(const std::string& aPath, const std::string& aName,
                const struct stat* aEntry = nullptr);
  // Counts and tells a report of the walk that went under a numbered name.
  void NoteNumberedReport(const std::string& aPath);
  // The status bar's line of the walk's numbered reports.
  std::string NumberedReportsText() const;
  void ShowImageWindow(const tJpegImage* aImage, int32_t aCaptionWidth, int32_t aCaptionHeight,
                       bool aShow);
  void ToolNotAvailable(std::string_view aTool);
  std::vector<TStringGrid*> TagGrids();
  void SetupControls();
  // The steps of SetupControls, in their order.
  void SetupMenu();
  void SetupMainPages();
  void SetupButtons();
  void SetupImagesAndGroups();
  void SetupExifViewGrid();
  void SetupSegmentPages();
  void SetupExifPages();
  void SetupStatusAndDialogs();

  bool fBusy = false;
  bool fStopRequested = false;
  // The folders the last Directory walk could not read (shown at its end).
  int32_t fFoldersSkipped = 0;
  // While a handed-over file is read: its grid is drawn without the display flag.
  bool fGridWithoutDisplay = false;
  // The file the tabs show (read with the display flag; empty when none is)
  // and whether it was read in debug mode.
  std::string fShownFile;
  bool fShownInDebugMode = false;
  // While the file shown is read again for its tabs: no report file is saved.
  bool fWritesNoFiles = false;
  // The reports of the walk that went under a numbered name, and the last one
  // with the name it could not take.
  int32_t fNumberedReports = 0;
  std::string fLastNumberedReport, fLastPlainReport;
};

// Version text of the main window's unit.
extern const char* const kZqMainVersion;

// The main window of the program (set before its creation handler runs).
extern TFormMain* FormMain;
