// The result display: the reset before each file, the segment hex views, the
// tag grids with their export file, and the Reva Zezo grid and its colours.
#include <numeric>

#include "app/e_main.h"
#include "app/e_outputs.h"
#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_tags.h"
#include "core/e_trace.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "segments/App00_JFIF.h"
#include "segments/App01_XMP.h"
#include "segments/App03_Kodak.h"
#include "segments/App14.h"
#include "segments/App15.h"
#include "segments/IPTC.h"

// Sets up the display once its controls exist: the reset gives the state with no file loaded, then
// the loop writes the header row of the tag grids.
void TFormMain::InitResultDisplay() {
  ButtonCreateHtmlPage.Visible = DeveloperMode;
  // Also writes the headers of StringGridApp00JFIFtable and StringGridApp03, which is why the list
  // below leaves those two out.
  ResetResultDisplay();
  // The titles are written whatever the mode: the grids are only seen in
  // debug mode, and that can be switched on at any time of the run.
  for (TStringGrid* g : {&StringGridApp01ExifIFD0, &StringGridApp01ExifSubIFD,
                           &StringGridApp01ExifMakerNote, &StringGridApp01ExifInterop,
                           &StringGridApp01ExifIFD1, &StringGridApp01ExifGPS,
                           &StringGridApp01ExifIptc, &StringGridApp01XMP_table,
                           &StringGridApp13IPTCtable, &StringGridApp14table,
                           &StringGridAPP15GraphTable})
      InitTagGridHeader(*g);
}

// Returns the display to its state between files. It has to run before a file's segments and tags
// are shown, because ShowSegment and ShowTagGrids only turn tabs on and never hide one left over
// from the file before.
void TFormMain::ResetResultDisplay() {
  // A walk keeps its own maximum (the file count) and position on the bar.
  if (!Running) {
    PBar.Position = 0;
    PBar.Max = 20;
  }
  TabSheetJPEGsegments.Visible = DebugMode;
  // The Options tab stays as it is: its Stop Directory ends a walk that is
  // loading files, and a load must not take it away.
  ButtonSave.Visible = DebugMode;
  for (tSegmentTab* t : SegmentTabs()) {
    t->Sheet.Visible = false;
    t->View.Lines.Clear();
    t->LengthLabel.Caption = "-";
    t->DescLabel.Caption = "-";
  }
  // Hidden without looking at their contents; ShowTagGrids brings back those whose grid received
  // rows.
  for (TTabSheet* s : {&TabSheetApp00, &TabSheetApp01EXIF, &TabSheetApp01XMP, &TabSheetApp02,
                       &TabSheetApp03, &TabSheetApp10UnicodeComment, &TabSheetApp12,
                       &TabSheetApp13IPTC,
                       &TabSheetApp14, &TabSheetApp15Graph, &TabSheetApp15Comment, &TabSheetIFD0,
                       &TabSheetSubIFD, &TabSheetMakerNotes, &TabSheetInterop, &TabSheetIFD1,
                       &TabSheetGPS, &TabSheetIptc, &TabSheetTR6})
    s->Visible = false;
  for (TRichEdit* r : {&RichEditApp00JFIFdebug, &RichEditApp00JFIFtext, &RichEditApp02info,
                       &RichEditApp10UnicodeComment, &RichEditAPP15GraphText,
                       &RichEditApp15GraphDebug, &RichEditApp15CommentText})
    r->Lines.Clear();
  InitTagGridHeader(StringGridApp00JFIFtable);
  InitTagGridHeader(StringGridApp03);
  // Empties the list only. StringGridExifView keeps its old rows until PutExifViewListOnGrid runs.
  ExifViewList.Clear();
}

// Builds the hex view of one segment, 16 file bytes to a line. The lines are aligned to file
// offsets that are multiples of 16, not to the segment's start, so the first and last lines may be
// partly filled.
std::vector<std::string> TFormMain::SegmentHexLines(const tSegmentView& aSegment) {
  // The 0xFF and the marker byte are put back in front of the data, so the view starts where the
  // segment starts in the file.
  std::string bytes = "\xFF";
  bytes += static_cast<char>(aSegment.Marker & 0xFF);
  bytes += aSegment.Data;
  // FilePos is taken as the position just after the two marker bytes, so with FilePos 22 the 0xFF
  // is at 20 and the marker byte at 21. A FilePos below 2 is held at 0, so no position is
  // negative.
  const int64_t base = std::max<int64_t>(0, aSegment.FilePos - 2);
  const int64_t markerPos = base + 1;  // relative offset 0
  std::vector<std::string> lines;
  std::string line;
  // No line can start at -1, so the first byte always opens a line.
  int64_t lineStart = -1;
  for (size_t k = 0; k < bytes.size(); ++k) {
    const int64_t pos = base + static_cast<int64_t>(k);
    // Rounds pos down to a multiple of 16: position 20 belongs to the line starting at 16, in
    // column 4.
    const int64_t start = pos - ((pos % 16) + 16) % 16;
    if (start != lineStart) {
      if (!line.empty()) lines.push_back(std::move(line));
      lineStart = start;
      // The second number is the line start relative to the marker byte. It is negative on a first
      // line that begins before the segment: with the marker at 21, the line at 16 gets -5.
      line = FormatHexViewPrefix(start, start - markerPos);
    }
    const size_t c = static_cast<size_t>(pos - start);
    const auto b = static_cast<unsigned char>(bytes[k]);
    static constexpr char kHex[] = "0123456789abcdef";
    // The digits overwrite characters of the prefix in place, so FormatHexViewPrefix must return
    // at least 85 characters: column 15 puts its text character at index 84. Column 4 writes its
    // digits at 33 and 34 and its character at 73.
    line[21 + 3 * c] = kHex[b >> 4];
    line[22 + 3 * c] = kHex[b & 15];
    line[69 + c] = b >= 0x20 && b <= 0x7E ? static_cast<char>(b) : '.';
  }
  // The last line is still pending when the loop ends, as a line is stored only when the next one
  // begins.
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Picks the tab by the marker byte and fills it. Several segments can map to the same tab; the
// captions are assigned, not appended, so they describe the segment shown last.
void TFormMain::ShowSegment(const tSegmentView& aSegment) {
  tSegmentTab* tab = nullptr;
  const int32_t m = aSegment.Marker;
  switch (m) {
    case 0xE0: tab = &SegmentApp00; break;
    case 0xE1:
      // Marker 0xE1 is shared by two kinds of segment, told apart by the text at position 3.
      // Whatever does not read "Exif" there goes to the XMP tab.
      tab = PCopy(aSegment.Data, 3, 4) == "Exif" ? &SegmentApp01Exif : &SegmentApp01XMP;
      break;
    case 0xDB: tab = &SegmentDQT; break;
    case 0xDD: tab = &SegmentDRI; break;
    case 0xC0: tab = &SegmentSOF0; break;
    case 0xDA: tab = &SegmentSOS; break;
    case 0xE2: tab = &SegmentApp02; break;
    case 0xE3: tab = &SegmentApp03; break;
    case 0xEA: tab = &SegmentApp10; break;
    case 0xEC: tab = &SegmentApp12; break;
    case 0xED: tab = &SegmentApp13; break;
    case 0xEE: tab = &SegmentApp14; break;
    case 0xEF: tab = &SegmentApp15; break;
    case 0xFE: tab = &SegmentCOM; break;
    default:
      if (m >= 0xC1 && m <= 0xCF) tab = &SegmentSOFx;
      break;
  }
  // A marker without a tab, such as 0xD8, leaves the display untouched.
  if (tab == nullptr) return;
  tab->Sheet.Visible = true;
  tab->DescLabel.Caption = aSegment.Description;
  tab->LengthLabel.Caption = IntToStr(aSegment.Length);
  std::string text;
  for (const std::string& l : SegmentHexLines(aSegment)) text.append(l).append("\r\n");
  tab->View.Lines.SetText(text);
}

namespace {
// The column order is shared: AddTagGridRow fills its cells in this order and WriteTagGridRows
// exports them in it. A change to one needs the same change in the others, including the count of
// 10 in their loops.
constexpr const char* kTagGridTitles[10] = {"TagType", "Entry",  "Tag",    "Value",  "Translated",
                                            "Format",  "Count",  "Offset", "Data",   "Nr"};
constexpr int32_t kTagGridWidths[10] = {50, 100, 70, 140, 100, 100, 40, 42, 80, 20};
}  // namespace

// Leaves the header and one row below it, the smallest size the tag grids use. Only row 0 is
// written here; blanking row 1 is the work of ClearTagGrid.
void TFormMain::InitTagGridHeader(TStringGrid& aGrid) {
  aGrid.SetColCount(10);
  aGrid.SetRowCount(2);
  for (int32_t c = 0; c < 10; ++c) aGrid.SetCell(c, 0, kTagGridTitles[c]);
  aGrid.ColWidths.assign(std::begin(kTagGridWidths), std::end(kTagGridWidths));
}

// Row 1 stays but is blanked, which is what TagGridHasRows recognises as an empty grid.
void TFormMain::ClearTagGrid(TStringGrid& aGrid) {
  aGrid.SetRowCount(2);
  for (int32_t c = 0; c < aGrid.ColCount(); ++c) aGrid.SetCell(c, 1, "");
}

// The row count cannot tell an empty grid from one with a single entry, as both have two rows, so
// the group cell of row 1 decides. This relies on the first entry having a non-empty sGroup;
// otherwise the next entry would overwrite it.
bool TFormMain::TagGridHasRows(const TStringGrid& aGrid) { return !aGrid.Cell(0, 1).empty(); }

void TFormMain::AddTagGridRow(TStringGrid& aGrid, const tTagEntry& aEntry) {
  // The first entry takes the blank row 1 and the grid stays at two rows; the second makes it
  // three and goes to row 2.
  if (TagGridHasRows(aGrid)) aGrid.SetRowCount(aGrid.RowCount() + 1);
  const int32_t r = aGrid.RowCount() - 1;
  std::string tag;
  // The pseudo tags (header, directory, end of table) have no number to show.
  if (aEntry.Tag >= 0x10000 || aEntry.Tag < 0) tag = "-";
  else if (aEntry.SubTag < 0) tag = Format("0x%.4x", {int64_t{aEntry.Tag}});
  else tag = Format("0x%.4x-0x%.2x", {int64_t{aEntry.Tag}, int64_t{aEntry.SubTag}});
  // A type code beyond the name table gives an empty Format cell instead of a read past the
  // table's end. Before that, tag 0x0112 is shown as "0x0112", or as "0x0112-0x05" when its SubTag
  // is 5.
  const std::string format =
      aEntry.TypeCode < kFieldTypeCount ? TypeLongNames[aEntry.TypeCode] : std::string();
  const std::string cells[10] = {std::string(aEntry.sGroup),
                                 aEntry.sKey,
                                 tag,
                                 aEntry.Value().empty() ? " " : aEntry.Value(),
                                 aEntry.Decoded().empty() ? " " : aEntry.Decoded(),
                                 format,
                                 IntToStr(aEntry.Count),
                                 Format("0x%.4x", {int64_t{aEntry.Start}}),
                                 "0x" + aEntry.sRawHex.Text(),
                                 IntToStr(aEntry.Index)};
  for (int32_t c = 0; c < 10; ++c) aGrid.SetCell(c, r, cells[c]);
}

// Sends an entry to the grid of its section. Computed entries share the grid of the Exif section,
// and entries of a section not listed here are dropped.
void TFormMain::AddTagToGridByType(const tTagEntry& aEntry) {
  TStringGrid* grid = nullptr;
  switch (aEntry.SectionCode) {
    case scIfd0: grid = &StringGridApp01ExifIFD0; break;
    case scExif:
    case scComputed: grid = &StringGridApp01ExifSubIFD; break;
    case scInterop: grid = &StringGridApp01ExifInterop; break;
    case scGps: grid = &StringGridApp01ExifGPS; break;
    case scMakernote: grid = &StringGridApp01ExifMakerNote; break;
    case scIfd1: grid = &StringGridApp01ExifIFD1; break;
    case scApp00: grid = &StringGridApp00JFIFtable; break;
    case scApp01Xmp: grid = &StringGridApp01XMP_table; break;
    case scApp03: grid = &StringGridApp03; break;
    case scIptcNaa: grid = &StringGridApp01ExifIptc; break;
    case scApp13: grid = &StringGridApp13IPTCtable; break;
    default: break;
  }
  if (grid != nullptr) AddTagGridRow(*grid, aEntry);
}

// Appends the grid's entries to the export, one tab-separated line each. An empty grid writes
// nothing, so its blank row 1 never reaches the file.
void TFormMain::WriteTagGridRows(const TStringGrid& aGrid, std::string_view aPrefix,
                                 tZqs_File_Obj& aFile) {
  if (!TagGridHasRows(aGrid)) return;
  const std::string name = ImgData != nullptr ? ExtractFileName(ImgData->sFileName) : "";
  for (int32_t r = 1; r < aGrid.RowCount(); ++r) {
    std::string text;
    for (int32_t c = 0; c < 10; ++c) {
      // One line per row and one field per cell: a value's own line breaks
      // and tabs become blanks here.
      std::string cell = aGrid.Cell(c, r);
      for (char& ch : cell)
        if (ch == '\r' || ch == '\n' || ch == '\t') ch = ' ';
      text.append(cell).append("\t");
    }
    // Shortens a group such as "X Makernote" to "X". The 10 characters erased are the blank and
    // the word; the tab found with them stays, so the columns do not shift. With the prefix
    // "Maker-" the line then begins "Maker-X".
    const size_t at = text.find(" Makernote\t");
    if (at != std::string::npos) text.erase(at, 10);
    // The text already ends with a tab, so the added one leaves an empty field after the ten
    // cells, and the file name is the twelfth field.
    aFile.OutFile.WriteLn(std::string(aPrefix) + text + "\t" + name);
  }
}

// Fills the tag grids from the loaded image, in debug mode only, then shows the tabs that have
// rows and exports the grids if asked. The Exif view grid is refreshed in every mode, even with no
// image.
void TFormMain::ShowTagGrids() {
  tImgData* img = ImgData;
  if (DebugMode && img != nullptr) {
    // Must come before any row is added: AddTagGridRow appends to what it finds, and leftover rows
    // would also make the tab visible and enter the export.
    for (TStringGrid* g : TagGrids()) ClearTagGrid(*g);
    tImageInfo* exif = img->ExifObj.get();
    if (exif != nullptr && exif->Count() > 0) {
      TabSheetMakerNotes.Caption = "Makernotes (" + exif->sMake + ")";
      for (const tTagEntry& e : exif->Tags) AddTagToGridByType(e);
    }
    // Adds all entries of one segment object, if the file has it. With a null grid each entry is
    // placed by its own section instead.
    auto all = [](const tResultTagArray* aObj, TStringGrid* aGrid, TFormMain* aForm) {
      if (aObj == nullptr) return;
      for (const tTagEntry& e : aObj->Tags) {
        if (aGrid != nullptr) AddTagGridRow(*aGrid, e);
        else aForm->AddTagToGridByType(e);
      }
    };
    all(img->IPTCobj.get(), &StringGridApp13IPTCtable, this);
    all(img->App01_XMP_obj.get(), &StringGridApp01XMP_table, this);
    all(img->App00obj.get(), &StringGridApp00JFIFtable, this);
    all(img->App03obj.get(), nullptr, this);
    all(img->App14obj.get(), &StringGridApp14table, this);
    if (img->App15obj)
      for (const auto& item : img->App15obj->Items) all(item.get(), &StringGridAPP15GraphTable, this);

    const std::pair<TStringGrid*, TTabSheet*> shown[] = {
        {&StringGridApp01ExifIFD0, &TabSheetIFD0},
        {&StringGridApp01ExifSubIFD, &TabSheetSubIFD},
        {&StringGridApp01ExifMakerNote, &TabSheetMakerNotes},
        {&StringGridApp01ExifInterop, &TabSheetInterop},
        {&StringGridApp01ExifIFD1, &TabSheetIFD1},
        {&StringGridApp01ExifGPS, &TabSheetGPS},
        {&StringGridApp01ExifIptc, &TabSheetIptc},
        {&StringGridApp00JFIFtable, &TabSheetApp00},
        {&StringGridApp01XMP_table, &TabSheetApp01XMP},
        {&StringGridApp13IPTCtable, &TabSheetApp13IPTC},
        {&StringGridApp14table, &TabSheetApp14},
        {&StringGridAPP15GraphTable, &TabSheetApp15Graph}};
    for (const auto& [grid, sheet] : shown)
      if (TagGridHasRows(*grid)) sheet->Visible = true;

    if (DebugRmtx > 0 && DumpFilesAllowed) {
      // The export reads the grids, not the tag objects, so it has to follow the filling above.
      const std::string path = img->OutputName(".rmtx");
      tZqs_File_Obj file(path);
      file.OutFile.ChargeAsDump();
      // The empty path is tested first, so OpenWrite is not called without a name; both failures
      // end in the same message.
      if (path.empty() || !file.OpenWrite(true)) {
        ShowMessageBox("Unable to open (Append) : " + path,
                       "Quarzlens", TMsgDlgType::mtError);
      } else {
        file.WriteWhole(path, [&] { WriteTagMatrix(*img, file); });
      }
    }
  }
  PutExifViewListOnGrid();
}

// Writes the file name as a heading line, then the grids in a fixed order. Only the maker note
// rows carry a prefix.
void TFormMain::WriteTagMatrix(const tImgData& aImage, tZqs_File_Obj& aFile) {
  aFile.OutFile.WriteLn(ExtractFileName(aImage.sFileName));
  const std::pair<TStringGrid*, const char*> order[] = {
      {&StringGridApp01ExifIFD0, ""},  {&StringGridApp01ExifSubIFD, ""},
      {&StringGridApp01ExifMakerNote, "Maker-"}, {&StringGridApp01ExifInterop, ""},
      {&StringGridApp01ExifIFD1, ""},  {&StringGridApp01ExifGPS, ""},
      {&StringGridApp01ExifIptc, ""},  {&StringGridApp03, ""},
      {&StringGridApp00JFIFtable, ""}, {&StringGridApp01XMP_table, ""},
      {&StringGridApp13IPTCtable, ""}, {&StringGridApp14table, ""},
      {&StringGridAPP15GraphTable, ""}};
  for (const auto& [grid, prefix] : order) WriteTagGridRows(*grid, prefix, aFile);
}

// Copies ExifViewList to its grid, item i to row i + 1 below the header. The grid keeps at least
// two rows, so an empty list still has row 1, which is blanked.
void TFormMain::PutExifViewListOnGrid() {
  TStringGrid& g = StringGridExifView;
  const int32_t n = ExifViewList.Count();
  g.SetRowCount(std::max(2, n + 1));
  // Columns 1 to 3 are set by index below, so the widths must exist first. The last width is left
  // to StringGridExifViewDrawCell, which fits it to the grid.
  if (g.ColWidths.size() < 5) g.ColWidths.resize(5, g.DefaultColWidth);
  g.ColWidths[1] = ExifViewList.NameWidth + 5;
  g.ColWidths[2] = ExifViewList.ValueWidth + 5;
  g.ColWidths[3] = ExifViewList.SectionWidth + 5;
  // An empty list leaves no row of the previous file behind.
  if (n == 0)
    for (int32_t c = 0; c < g.ColCount(); ++c) g.SetCell(c, 1, "");
  for (int32_t i = 0; i < n; ++i) {
    const std::vector<std::string> cells = ExifViewList.CellsOf(i);
    for (int32_t c = 0; c < g.ColCount(); ++c)
      g.SetCell(c, i + 1, c < static_cast<int32_t>(cells.size()) ? cells[static_cast<size_t>(c)] : "");
  }
  ShowDateAndComment();
}

namespace {
// The comment as the memo shows it: the NUL bytes that pad the field are left
// out (a UNICODE comment arrives as text already).
std::string ShownComment(std::string_view aComment) {
  std::string shown;
  shown.reserve(aComment.size());
  // Drops every NUL, also one between other characters, not just those at the end.
  for (const char c : aComment)
    if (c != '\0') shown += c;
  return shown;
}
}  // namespace

// Shows the photo date and user comment of the current image. The memo is cleared before the test,
// so it stays empty when there is no image or no EXIF data.
void TFormMain::ShowDateAndComment() {
  MemoComment.Lines.Clear();
  const tImageInfo* exif = ImgData != nullptr ? ImgData->ExifObj.get() : nullptr;
  // A file without EXIF data has no date; the last file's date does not stay.
  EditOriginalDate.Text = exif != nullptr ? exif->sPhotoDate : std::string();
  if (exif != nullptr) MemoComment.Lines.Add(ShownComment(exif->sUserComment));
}

// Chooses the colours of one cell. The selected row comes before the fixed cells, and these before
// the colour by kind, so a selected row is highlighted across all its columns.
TCellPaint TFormMain::StringGridExifViewDrawCell(int32_t aCol, int32_t aRow, const TRect&,
                                                 TGridDrawState aState) {
  TStringGrid& g = StringGridExifView;
  std::vector<int32_t>& w = g.ColWidths;
  if (!w.empty()) {
    const int32_t sum = std::accumulate(w.begin(), w.end(), 0);
    // Each cell drawn also moves the last column towards a total of Width - 5. Slack is given at
    // once: with Width 600 and a sum of 500 it gains 95. An excess goes 3 at a time, stopping once
    // the column is 10 or less; a step that overshoots is made up by the next call.
    if (sum < g.Width - 5) w.back() += g.Width - sum - 5;
    else if (g.Width - 5 < sum && w.back() > 10) w.back() -= 3;
  }
  TCellPaint p;
  if (aRow == g.SelectionTop) {
    p.Background = clHighlight;
    p.TextColor = clHighlightText;
    return p;
  }
  if (aState.Fixed || aCol < g.FixedCols || aRow < g.FixedRows) {
    p.Background = clBtnFace;
    p.TextColor = clWindowText;
    return p;
  }
  // The first character of column 0 is the kind of the row and colours all its cells. An empty
  // cell counts as a blank and gives white.
  const std::string& kindCell = g.Cell(0, aRow);
  const char k = kindCell.empty() ? ' ' : kindCell[0];
  switch (k) {
    case '0': p.Background = 0x80B0FF; break;
    case '1': p.Background = 0xBBDD80; break;
    case '2': p.Background = 0xFFFFA0; break;
    case '3': p.Background = 0xE0FFA0; break;
    case '4': p.Background = 0xB0FFB0; break;
    case '5':
      p.Background = 0xDFDFFF;
      p.TextColor = clGray;
      break;
    default:
      p.Background = k >= '6' && k <= '9' ? 0xFFC0FF : clWhite;
      break;
  }
  return p;
}
