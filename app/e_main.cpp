/*
 * Builds the main window, runs its start and shutdown, and passes status, progress and problem
 * messages from the reading layers to its controls. The constructor captions the controls,
 * connects their handlers and then installs the window as the display; FormCreate later loads the
 * options, makes the image data and reads a file named at start. FormDestroy frees that image
 * data, and the destructor takes back the global hooks. The Running flag is shared with the
 * directory walk and decides whether the progress calls have an effect.
 */
#include "app/e_main.h"

#include "app/e_options_ini.h"
#include "app/e_units.h"
#include "app/e_walk.h"
#include "core/e_civil.h"
#include "core/e_display.h"
#include "cameradb/e_camera_list.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_trace.h"
#include "makernotes/e_registry.h"
#include "reader/e_imgdata.h"

// Set by the constructor and cleared by the destructor, so it is null while no main window exists.
TFormMain* FormMain = nullptr;
const char* const kZqMainVersion = "1.07 2015-05-05  1728";

// The sheets are added in the order Debug, Table, Text, and Debug is the one in front at first.
tResultPages::tResultPages() {
  Debug.Caption = "Segment debug";
  Table.Caption = "Segment table";
  Text.Caption = "Segment text";
  for (TTabSheet* s : {&Debug, &Table, &Text}) Pages.AddPage(*s);
  Pages.SetActivePage(Debug);
}

// The window becomes the display only after SetupControls, so a status message that arrives
// through it finds the panels in place.
TFormMain::TFormMain() {
  FormMain = this;
  SetupControls();
  // Files without EXIF data show the names of the segment tables too.
  NameTagTablesOnDemand(true);
  InstallDisplay(this);
}

// Each global is released only if it still points to this window, so destroying an older window
// does not unhook one made after it. OnActivate must go as well, because its handler holds this
// pointer and would otherwise run on a destroyed window.
TFormMain::~TFormMain() {
  if (&Display() == this) InstallDisplay(nullptr);
  if (FormMain == this) {
    FormMain = nullptr;
    Application().OnActivate = nullptr;
  }
}

void TFormMain::SetupControls() {
  Caption = "Quarzlens";

  SetupMenu();
  SetupMainPages();
  SetupButtons();
  SetupImagesAndGroups();
  SetupExifViewGrid();
  SetupSegmentPages();
  SetupExifPages();
  SetupStatusAndDialogs();
}

void TFormMain::SetupMenu() {
  const std::pair<TMenuItem*, const char*> menu[] = {
      {&MenuItemLastFile, "&Last File"}, {&MenuItemNewFile, "&New File"},
      {&MenuItemDirectory, "&Directory"}, {&MenuItemOptions, "Options"},
      {&MenuItemAbout, "&About"}};
  for (const auto& [item, caption] : menu) {
    item->Caption = caption;
    // The menu holds pointers to member items, so they must live as long as the menu does.
    MainMenu.Items.push_back(item);
  }
  MenuItemLastFile.OnClick = [this] { MenuItemLastFileClick(); };
  MenuItemNewFile.OnClick = [this] { MenuItemNewFileClick(); };
  MenuItemDirectory.OnClick = [this] { MenuItemDirectoryClick(); };
  MenuItemOptions.OnClick = [this] { MenuItemOptionsClick(); };
  MenuItemAbout.OnClick = [this] { MenuItemAboutClick(); };
}

void TFormMain::SetupMainPages() {
  // The table order is the tab order, as the pages are added one by one from it.
  const std::pair<TTabSheet*, const char*> pages[] = {
      {&TabSheetOptions, "Options"},
      {&TabSheetReport, "Report"},
      {&TabSheetZQexifView, "Reva Zezo"},
      {&TabSheetTR6, "TR-6"},
      {&TabSheetJPEGsegments, "JPEG segments"},
      {&TabSheetApp00, "APP00 JFIF"},
      {&TabSheetApp01EXIF, "APP01 EXIF"},
      {&TabSheetApp01XMP, "APP01 XMP"},
      {&TabSheetApp02, "APP02"},
      {&TabSheetApp03, "APP03"},
      {&TabSheetApp10UnicodeComment, "APP10 Unicode Comment"},
      {&TabSheetApp12, "APP12"},
      {&TabSheetApp13IPTC, "APP13 IPTC"},
      {&TabSheetApp14, "APPL14"},
      {&TabSheetApp15Graph, "APP15 GraphConv"},
      {&TabSheetApp15Comment, "APP15 Comment"}};
  for (const auto& [page, caption] : pages) {
    page->Caption = caption;
    PageControlMain.AddPage(*page);
  }
  PageControlMain.SetActivePage(TabSheetReport);
}

void TFormMain::SetupButtons() {
  const std::pair<TButton*, const char*> buttons[] = {
      {&btnCmt, "Comment..."},
      {&btnWrite, "Write Small"},
      {&ButtonCreateHtmlPage, "Create HTML pages"},
      {&ButtonHtmlDbMakernotes, "Html Db Makernotes"},
      {&ButtonStopDir, "Stop Directory"},
      {&ButtonDownLoadCheck, "Down Load Check"},
      {&ButtonDownLoadDir, "Down Load Dir"}};
  for (const auto& [button, caption] : buttons) button->Caption = caption;
  // Both commands need a file read in debug mode, and at construction none has been read.
  btnCmt.Enabled = false;
  btnWrite.Enabled = false;
  // Both stay greyed outside debug mode: the hint says so, also on a greyed button.
  btnCmt.Hint = "Changes the EXIF comment of the file shown, in the loaded data only\r"
                "(Write Small writes it). Needs Debug Mode (Options, Advanced Options)\r"
                "and a file read in it";
  btnWrite.Hint = "Writes a half-size copy of the file shown with its metadata.\r"
                  "Needs Debug Mode (Options, Advanced Options) and a file read in it";
  btnCmt.OnClick = [this] { btnCmtClick(); };
  btnWrite.OnClick = [this] { btnWriteClick(); };
  ButtonCreateHtmlPage.OnClick = [this] { ButtonCreateHtmlPageClick(); };
  ButtonHtmlDbMakernotes.OnClick = [this] { ButtonHtmlDbMakernotesClick(); };
  ButtonStopDir.OnClick = [this] { ButtonStopDirClick(); };
  ButtonDownLoadCheck.OnClick = [this] { ButtonDownLoadCheckClick(); };
  ButtonDownLoadDir.OnClick = [this] { ButtonDownLoadDirClick(); };
  EditDownloadCount.Text = "500";
}

void TFormMain::SetupImagesAndGroups() {
  // The Report and Reva Zezo tabs show the same three thumbnails, so each pair shares one handler
  // and a click on either tab opens the same image.
  ImageReport1.OnClick = ImageExifView1.OnClick = [this] { ImageReport1Click(); };
  ImageReport2.OnClick = ImageExifView2.OnClick = [this] { ImageReport2Click(); };
  ImageReport3.OnClick = ImageExifView3.OnClick = [this] { ImageReport3Click(); };
  GroupBoxOriginalDate.Caption = "Original Date";
  GroupBoxComment.Caption = "Comment";
  ButtonSave.Caption = "Save";
}

void TFormMain::SetupExifViewGrid() {
  StringGridExifView.SetColCount(5);
  StringGridExifView.FixedCols = 1;
  StringGridExifView.FixedRows = 1;
  StringGridExifView.RowSelect = true;
  StringGridExifView.GridLines = false;
  StringGridExifView.ColWidths = {10, 100, 100, 50, 64};
  // The header row: the rows below start at row 1 and never write it.
  const char* const titles[] = {"", "Name", "Value", "Section", ""};
  // The loop bound, the titles and the column widths all follow the column count of 5; a new
  // column must change all of them together.
  for (int32_t c = 0; c < 5; ++c) StringGridExifView.SetCell(c, 0, titles[c]);
  StringGridExifView.OnDrawCell = [this](int32_t c, int32_t r, const TRect& rect,
                                         TGridDrawState s) {
    return StringGridExifViewDrawCell(c, r, rect, s);
  };
}

void TFormMain::SetupSegmentPages() {
  // This order matches SegmentTabs() in the header; a segment kind added here must be added there
  // at the same place. The "-" labels stand until a segment is shown.
  const std::pair<tSegmentTab*, const char*> segments[] = {
      {&SegmentApp00, "APP00"}, {&SegmentApp01Exif, "APP01 Exif"},
      {&SegmentApp01XMP, "APP01 XMP"}, {&SegmentDQT, "DQT"}, {&SegmentDRI, "DRI"},
      {&SegmentSOF0, "SOF0"}, {&SegmentSOFx, "SOFx"}, {&SegmentSOS, "SOS"},
      {&SegmentApp02, "APP02"}, {&SegmentApp03, "APP03"}, {&SegmentApp10, "APP10"},
      {&SegmentApp12, "APP12"}, {&SegmentApp13, "APP13"}, {&SegmentApp14, "APP14"},
      {&SegmentApp15, "APP15"}, {&SegmentCOM, "COM"}};
  for (const auto& [tab, caption] : segments) {
    tab->Sheet.Caption = caption;
    tab->LengthLabel.Caption = "-";
    tab->DescLabel.Caption = "-";
    PageControlSegments.AddPage(tab->Sheet);
  }
}

void TFormMain::SetupExifPages() {
  TabSheetExifAll.Caption = "EXIF all";
  TabSheetExifMakernotes.Caption = "MakerNotes";
  TabSheetExifIptcNaa.Caption = "IPTC/Naa";
  for (TTabSheet* s : {&TabSheetExifAll, &TabSheetExifMakernotes, &TabSheetExifIptcNaa})
    PageControlExifDebug.AddPage(*s);
  const std::pair<TTabSheet*, const char*> exifSheets[] = {
      {&TabSheetIFD0, "IFD 0"}, {&TabSheetSubIFD, "Sub IFD"}, {&TabSheetMakerNotes, "MakerNotes"},
      {&TabSheetInterop, "EXIF Interoperability IFD"}, {&TabSheetIFD1, "IFD 1"},
      {&TabSheetGPS, "GPS IFD"}, {&TabSheetIptc, "IPTC"}};
  for (const auto& [sheet, caption] : exifSheets) {
    sheet->Caption = caption;
    PageControlExifTable.AddPage(*sheet);
  }
  // Two rows are one fixed header row and one row below it, so each grid has a body row even
  // before any tag is added.
  for (TStringGrid* g : TagGrids()) {
    g->SetColCount(10);
    g->SetRowCount(2);
    g->FixedCols = 0;
    g->FixedRows = 1;
  }
  // The APP12 grid is not in TagGrids(), so it gets its size here on its own, and its FixedRows is
  // left as it was.
  StringGridApp12table.SetColCount(10);
  StringGridApp12table.SetRowCount(2);
  StringGridApp12table.FixedCols = 0;
}

void TFormMain::SetupStatusAndDialogs() {
  // Two panels must exist before any status is shown: FormCreate writes to panel 1 without a range
  // check.
  StatusBar.Panels = {{kStatusIdleText, 300}, {"", 500}};
  PBar.Max = 20;

  pdlg.InitialDir = ".";
  const std::string patterns = OpenDialogExtensionsText("*", ";");
  // A filter is made of pairs, a label and its patterns, parted by "|". The patterns therefore
  // stand twice, once to be read in the label and once to select files.
  pdlg.Filter = "Image files (" + patterns + ")|" + patterns + "|All files (*)|*";
  JpegOut.Filter = "JPEG image (*.jpg)|*.jpg|Wrong Jpeg ext (*.jpe)|*.jpe";
}

// SetupExifPages gives every grid in this list the same ten columns and header row, so a grid left
// out must be set up separately.
std::vector<TStringGrid*> TFormMain::TagGrids() {
  return {&StringGridApp01ExifIFD0,  &StringGridApp01ExifSubIFD, &StringGridApp01ExifMakerNote,
          &StringGridApp01ExifInterop, &StringGridApp01ExifIFD1, &StringGridApp01ExifGPS,
          &StringGridApp01ExifIptc,  &StringGridApp00JFIFtable, &StringGridApp01XMP_table,
          &StringGridApp03,          &StringGridApp13IPTCtable, &StringGridApp14table,
          &StringGridAPP15GraphTable};
}

// The order matters: the trace is rotated before the first line goes into it, the options are
// loaded before DeveloperMode is tested, and the image data and result display are ready before
// the command line may read a file.
void TFormMain::FormCreate(const std::vector<std::string>& aArgs) {
  RotateTraceFile();
  WriteTrace("===== Program started: " + NowText() + " Quarzlens version " +
             GetFileVersionText(""));
  const tOptionsRead options = LoadOptions();
  EditLastDownloadDir.Text = LastDownloadDir;
  if (DeveloperMode) TraceUnitVersions();
  MemoReport.Lines.Clear();
  NameTagTablesOnDemand(true);
  // Image data that already exists is kept; whichever object is there, FormDestroy deletes it.
  if (ImgData == nullptr) ImgData = new tImgData();
  InitResultDisplay();
  PageControlMain.SetActivePage(TabSheetReport);
  ProcessCommandLine(aArgs);
  // A damaged options file is told where the user looks, not only in the
  // trace, and after the file named at start, whose status would hide it.
  if (!options.Problem.empty()) StatusBar.Panels[1].Text = options.Problem;
  // Last, so the clipboard is first looked at when the program is activated after start.
  Application().OnActivate = [this] { AppOnActivate(); };
}

// Closing only stops the walk, writes the trace line and empties the report; the image data stays
// until FormDestroy.
void TFormMain::FormClose() {
  // A walk that runs ends at its next check; the window closes in any case.
  Running = false;
  WriteTrace("===== Program stopped: " + NowText());
  MemoReport.Lines.Clear();
}

void TFormMain::FormDestroy() {
  Running = false;
  delete ImgData;
  // Null again, so a repeated call deletes nothing twice and FormCreate would make a new object.
  ImgData = nullptr;
  ExifViewList.Clear();
  FreeCameraLists();
}

// Panel 1 also goes into the window title. A panel number out of range, such as 2 with the two
// panels set up here, changes no text, but the messages are still pumped.
void TFormMain::ShowStatus(int32_t aPanel, std::string_view aText) {
  try {
    if (aPanel == 1) Application().Title = "Quarzlens: " + std::string(aText);
    if (aPanel >= 0 && aPanel < static_cast<int32_t>(StatusBar.Panels.size()))
      StatusBar.Panels[static_cast<size_t>(aPanel)].Text = aText;
    // Pumping lets waiting clicks, such as Stop Directory, be handled during long work, so
    // handlers can change the window's state before this call returns.
    Application().ProcessMessages();
  } catch (...) {
    // The status line is a courtesy; a front end that fails here must not stop the work.
  }
}

// A walk owns the progress bar: it counts files, not segments.
void TFormMain::SetProgressMax(int32_t aMax) {
  if (!Running) PBar.Max = aMax;
}

void TFormMain::SetProgressPosition(int32_t aPosition) {
  if (!Running) PBar.Position = aPosition;
}

void TFormMain::StepProgress() {
  if (!Running) PBar.StepIt();
}

void TFormMain::ProcessMessages() { Application().ProcessMessages(); }

// Any kind other than Error is shown as a warning.
void TFormMain::ShowProblem(ProblemKind aKind, std::string_view aText) {
  ShowMessageBox(aText, "Quarzlens",
                 aKind == ProblemKind::Error ? TMsgDlgType::mtError : TMsgDlgType::mtWarning);
}
