// The result display of the window: the segment hex views, the reset and fill
// of the tabs, the Reva Zezo grid with its colours, and the debug files the
// window writes beside an image (.rHex, .rmtx, .rpas), never over an input.
#include <sstream>

#include "core/e_files.h"
#include "core/e_strings.h"
#include "core/e_options.h"
#include "core/e_trace.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/jpeg_fixtures.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "reader/e_imageinfo.h"
#include "window_fixture.h"

namespace {
std::vector<std::string> Split(const std::string& aText, char aSep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(aText);
  while (std::getline(in, part, aSep)) parts.push_back(part);
  return parts;
}

std::vector<std::string> FileLines(const std::string& aPath) {
  std::vector<std::string> lines;
  for (std::string l : Split(ReadFileBytes(aPath).value_or(""), '\n')) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

// A corpus file copied into a temporary folder, so that its dumps land there.
class CorpusCopyTest : public WindowTest {
 protected:
  std::string Copy(const std::string& aName) {
    return Dir.Write(aName, ReadFileBytes(CorpusFile(aName)).value_or(""));
  }
  tTempDir Dir;
};
}  // namespace

// The hex view: 16-byte aligned lines from the FF before the marker, offsets
// in the first 20 columns, hex pairs from column 22, characters from 70.
TEST(SegmentHexLines, AlignmentOffsetsAndCharacters) {
  struct tCase {
    const char* Name;
    int64_t FilePos;
    std::string Data;
    size_t Lines;
    size_t FirstColumn;  // byte column of the FF in the first line
  } cases[] = {
      {"length bytes at 22", 22, std::string("\x00\x06" "Exif", 6), 1, 4},
      {"35 bytes at a 16 boundary", 34, std::string(35, 'a'), 3, 0},
      {"start marker", 2, "", 1, 0},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const tSegmentView seg{.Marker = 0xE1, .Data = c.Data, .FilePos = c.FilePos};
    const std::vector<std::string> lines = TFormMain::SegmentHexLines(seg);
    ASSERT_EQ(lines.size(), c.Lines);
    const int64_t base = c.FilePos - 2;
    const int64_t lineStart = base - base % 16;
    EXPECT_EQ(lines[0].substr(0, 20), FormatHexViewPrefix(lineStart, lineStart - base - 1).substr(0, 20));
    for (const std::string& l : lines) EXPECT_EQ(l.size(), 104u);
    EXPECT_EQ(lines[0].substr(0, 21 + 3 * c.FirstColumn).substr(21), std::string(3 * c.FirstColumn, ' '));
    EXPECT_EQ(lines[0].substr(21 + 3 * c.FirstColumn, 5), "ff e1");
    EXPECT_EQ(lines[0].substr(69 + c.FirstColumn, 2), "..");
  }
  // 37 bytes shown: 16, 16 and 5 on the last line; the second line's relative
  // offset counts from the marker byte.
  const std::string data(35, 'a');  // the view's bytes must outlive it
  const tSegmentView seg{.Marker = 0xFE, .Data = data, .FilePos = 34};
  const std::vector<std::string> lines = TFormMain::SegmentHexLines(seg);
  EXPECT_EQ(lines[1].substr(0, 20), FormatHexViewPrefix(48, 15).substr(0, 20));
  EXPECT_EQ(lines[2].substr(69, 16), "aaaaa" + std::string(11, ' '));
  // Control bytes and DEL show as ".", a blank as itself.
  const std::string oddData("\x1F\x7F ", 3);
  const tSegmentView odd{.Marker = 0xFE, .Data = oddData, .FilePos = 2};
  EXPECT_EQ(TFormMain::SegmentHexLines(odd)[0].substr(69, 5), ".... ");
}

TEST_F(CorpusCopyTest, DebugModeShowsTheSegmentsAndTablesAndTheResetHidesThem) {
  QL_SKIP_WITHOUT_CORPUS("camera/exif-org_canon-ixus.jpg");
  const std::string path = Copy("exif-org_canon-ixus.jpg");
  DebugMode = true;
  Form.InitResultDisplay();
  Form.ProcessFile(path, true);
  EXPECT_TRUE(Form.TabSheetJPEGsegments.Visible);
  EXPECT_TRUE(Form.TabSheetOptions.Visible);
  const tSegmentTab& exifTab = Form.SegmentApp01Exif;
  EXPECT_TRUE(exifTab.Sheet.Visible);
  EXPECT_NE(exifTab.DescLabel.Caption, "-");
  EXPECT_EQ(exifTab.LengthLabel.Caption, IntToStr(ImgData->ExifObj->pSection->Length));
  EXPECT_GT(exifTab.View.Lines.Count(), 100);
  EXPECT_TRUE(Form.SegmentSOS.Sheet.Visible);
  EXPECT_FALSE(Form.SegmentApp12.Sheet.Visible);

  EXPECT_TRUE(Form.TabSheetApp01EXIF.Visible);
  EXPECT_TRUE(Form.TabSheetIFD0.Visible);
  EXPECT_TRUE(Form.TabSheetMakerNotes.Visible);
  EXPECT_EQ(Form.TabSheetMakerNotes.Caption, "Makernotes (Canon)");
  EXPECT_EQ(Form.StringGridApp01ExifIFD0.Cell(1, 0), "Entry");
  EXPECT_EQ(Form.StringGridApp01ExifIFD0.Cell(1, 2), "Make");
  EXPECT_EQ(Form.StringGridApp01ExifIFD0.Cell(3, 2), "Canon");
  // The directory row has no tag number: its Tag cell is "-".
  EXPECT_EQ(Form.StringGridApp01ExifIFD0.Cell(2, 1), "-");
  EXPECT_FALSE(Form.RichEditApp01EXIFtext.Lines.Lines().empty());

  Form.ResetResultDisplay();
  for (tSegmentTab* t : Form.SegmentTabs()) {
    EXPECT_FALSE(t->Sheet.Visible) << t->Sheet.Caption;
    EXPECT_EQ(t->View.Lines.Count(), 0);
    EXPECT_EQ(t->LengthLabel.Caption, "-");
  }
  for (TTabSheet* s : {&Form.TabSheetApp01EXIF, &Form.TabSheetIFD0, &Form.TabSheetTR6})
    EXPECT_FALSE(s->Visible) << s->Caption;
  EXPECT_EQ(ExifViewList.Count(), 0);

  // Outside debug and developer mode the reset hides the debug pages too,
  // but not the Options tab, whose Stop Directory ends a walk.
  DebugMode = false;
  Form.ProcessFile(path, true);
  EXPECT_FALSE(Form.TabSheetJPEGsegments.Visible);
  EXPECT_TRUE(Form.TabSheetOptions.Visible);
  EXPECT_FALSE(Form.TabSheetApp01EXIF.Visible);
  EXPECT_FALSE(Form.ButtonSave.Visible);
}

// Of several EXIF segments the segment tab shows the one decoded, whose
// values the result tabs show: the first, or the first that decodes.
TEST_F(CorpusCopyTest, TheExifSegmentTabShowsTheDecodedSegment) {
  const auto exif = [](const std::string& aMake) {
    tTiffBuilder b(false);
    b.AddAscii(0, 0x010F, aMake);
    return b.Build();
  };
  const std::string image = MakeDecodableExifJpeg(exif("First"), 16, 8);
  const std::string second = Segment(0xE1, std::string("Exif\0\0", 6) + exif("Second maker"));
  const std::string third = Segment(0xE1, std::string("Exif\0\0", 6) + exif("The third maker"));
  // A broken segment first, the image's own, a third before the image data.
  std::string brokenFirst = std::string(image).insert(2, Segment(0xE1, "Exif"));
  brokenFirst.insert(brokenFirst.rfind("\xFF\xDA"), third);
  const struct {
    const char* Name;
    std::string File;
    const char* Make;
  } cases[] = {
      {"three segments", std::string(image).insert(ListSegments(image)[0].Data.size() + 4, second + third),
       "First"},
      {"a broken one first", brokenFirst, "First"},
  };
  DebugMode = true;
  Form.InitResultDisplay();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Form.ProcessFile(Dir.Write("three.jpg", c.File), true);
    ASSERT_TRUE(ImgData->ExifObj);
    EXPECT_EQ(ImgData->ExifObj->sMake, c.Make);
    const rSection& decoded = *ImgData->ExifObj->pSection;
    const tSegmentTab& tab = Form.SegmentApp01Exif;
    EXPECT_TRUE(tab.Sheet.Visible);
    EXPECT_EQ(tab.LengthLabel.Caption, IntToStr(decoded.Length));
    const tSegmentView view{.Marker = decoded.Marker, .Data = decoded.sData, .FilePos = decoded.FilePos};
    EXPECT_EQ(tab.View.Lines.Lines(), TFormMain::SegmentHexLines(view));
    EXPECT_EQ(Form.StringGridApp01ExifIFD0.Cell(3, 2), c.Make);
  }
}

TEST_F(CorpusCopyTest, TheRevaZezoGridHoldsTheListAndItsRowsTheirColours) {
  QL_SKIP_WITHOUT_CORPUS("camera/exif-org_canon-ixus.jpg");
  const std::string path = Copy("exif-org_canon-ixus.jpg");
  Form.ProcessFile(path, true);
  const TStringGrid& g = Form.StringGridExifView;
  ASSERT_GT(ExifViewList.Count(), 50);
  ASSERT_EQ(g.RowCount(), ExifViewList.Count() + 1);
  bool makernote = false;
  for (int32_t i = 0; i < ExifViewList.Count(); ++i) {
    const std::vector<std::string> cells = ExifViewList.CellsOf(i);
    for (size_t c = 0; c < cells.size(); ++c) ASSERT_EQ(g.Cell(static_cast<int32_t>(c), i + 1), cells[c]);
    makernote |= g.Cell(1, i + 1).find("Canon") != std::string::npos ||
                 g.Cell(3, i + 1).find("Canon") != std::string::npos;
  }
  EXPECT_TRUE(makernote);
  EXPECT_EQ(g.Cell(0, 1), "0");  // the first row is a section
  EXPECT_EQ(g.ColWidths[1], ExifViewList.NameWidth + 5);

  // Without the display flag the grid keeps the rows it had.
  const uint64_t before = g.Changes();
  Form.ProcessFile(path, false);
  EXPECT_EQ(g.Changes(), before);
}

// A file read without the display keeps no Reva Zezo rows (nothing would
// read them) but widens the kept widths as a shown file does; the next shown
// file gets its rows as before.
TEST_F(CorpusCopyTest, AFileReadWithoutTheDisplayKeepsNoRevaZezoRowsButItsWidths) {
  QL_SKIP_WITHOUT_CORPUS("camera/exif-org_canon-ixus.jpg");
  const std::string path = Copy("exif-org_canon-ixus.jpg");
  const tZQexifViewList saved = ExifViewList;
  const auto startWidths = [] {
    ExifViewList.NameWidth = 100;
    ExifViewList.ValueWidth = 100;
    ExifViewList.SectionWidth = 50;
  };
  const auto widths = [] {
    return std::vector<int32_t>{ExifViewList.NameWidth, ExifViewList.ValueWidth,
                                ExifViewList.SectionWidth};
  };
  startWidths();
  Form.ProcessFile(path, true);
  const std::vector<std::string> shown = ExifViewList.Items;
  const std::vector<int32_t> shownWidths = widths();
  ASSERT_GT(shown.size(), 50u);

  startWidths();
  Form.ProcessFile(path, false);
  EXPECT_EQ(ExifViewList.Count(), 0);
  EXPECT_EQ(widths(), shownWidths);
  EXPECT_TRUE(ExifViewList.KeepRows);  // restored after the read

  Form.ProcessFile(path, true);
  EXPECT_EQ(ExifViewList.Items, shown);
  EXPECT_EQ(Form.StringGridExifView.RowCount(), ExifViewList.Count() + 1);
  ExifViewList = saved;
}

TEST_F(WindowTest, TheGridPainterColoursRowsByKind) {
  TStringGrid& g = Form.StringGridExifView;
  struct tCase {
    const char* Kind;
    TColor Background, Text;
  } cases[] = {
      {"0", 0x80B0FF, clBlack}, {"1", 0xBBDD80, clBlack}, {"2", 0xFFFFA0, clBlack},
      {"3", 0xE0FFA0, clBlack}, {"4", 0xB0FFB0, clBlack}, {"5", 0xDFDFFF, clGray},
      {"65535", 0xFFC0FF, clBlack}, {"9", 0xFFC0FF, clBlack}, {"", clWhite, clBlack},
      {"x", clWhite, clBlack},
  };
  g.SetRowCount(static_cast<int32_t>(std::size(cases)) + 2);
  g.SelectionTop = static_cast<int32_t>(std::size(cases)) + 1;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int32_t row = static_cast<int32_t>(i) + 1;
    g.SetCell(0, row, cases[i].Kind);
    const TCellPaint p = Form.StringGridExifViewDrawCell(2, row, {}, {});
    EXPECT_EQ(p.Background, cases[i].Background) << "kind " << cases[i].Kind;
    EXPECT_EQ(p.TextColor, cases[i].Text) << "kind " << cases[i].Kind;
    EXPECT_EQ(p.TextLeft, 2);
    EXPECT_EQ(p.TextTop, 2);
    // The kind column and the title row keep the grid's own colours.
    EXPECT_EQ(Form.StringGridExifViewDrawCell(0, row, {}, {.Fixed = true}).Background, clBtnFace);
  }
  const TCellPaint selected = Form.StringGridExifViewDrawCell(0, g.SelectionTop, {}, {});
  EXPECT_EQ(selected.Background, clHighlight);
  EXPECT_EQ(selected.TextColor, clHighlightText);

  // The last column takes the rest of the width, and shrinks by 3 pixels per
  // painting while the columns are wider than the grid.
  g.ColWidths = {10, 100, 100, 50, 20};
  g.Width = 600;
  Form.StringGridExifViewDrawCell(1, 1, {}, {});
  EXPECT_EQ(g.ColWidths[4], 600 - 5 - 260);
  g.Width = 300;
  Form.StringGridExifViewDrawCell(1, 1, {}, {});
  EXPECT_EQ(g.ColWidths[4], 335 - 3);
  for (int i = 0; i < 200; ++i) Form.StringGridExifViewDrawCell(1, 1, {}, {});
  EXPECT_EQ(g.ColWidths[4], 35);  // the columns fill the grid again
  // Fixed columns wider than the grid: the last one stops at 10 pixels or less.
  g.Width = 200;
  for (int i = 0; i < 200; ++i) Form.StringGridExifViewDrawCell(1, 1, {}, {});
  EXPECT_LE(g.ColWidths[4], 10);
  EXPECT_GT(g.ColWidths[4], 7);
}

TEST_F(CorpusCopyTest, HexFileTagMatrixAndObjectDumpBesideTheImage) {
  QL_SKIP_WITHOUT_CORPUS("camera/exif-org_canon-ixus.jpg");
  const std::string path = Copy("exif-org_canon-ixus.jpg");
  DebugMode = true;
  DeveloperMode = true;
  SectionInformation = true;
  DebugRmtx = 1;
  Form.InitResultDisplay();
  Form.ProcessFile(path, true);
  EXPECT_TRUE(Gui.Errors.empty());

  const std::vector<std::string> hex = FileLines(ChangeFileExt(path, ".rHex"));
  ASSERT_GT(hex.size(), 10u);
  EXPECT_EQ(hex[0], "File = " + path);
  EXPECT_EQ(hex[1], "");
  EXPECT_EQ(hex[2].substr(0, 30), "Section[ 1] - 0xD8       SOI  ");
  EXPECT_EQ(hex[3], "              0x00000002 Offset :        2");
  EXPECT_EQ(hex[5].substr(0, 26), FormatHexViewPrefix(0, -1).substr(0, 20) + " ff d8");
  int sections = 0;
  for (const std::string& l : hex) sections += l.rfind("Section[", 0) == 0;
  EXPECT_EQ(sections, ImgData->SectionCount);

  const std::vector<std::string> matrix = FileLines(ChangeFileExt(path, ".rmtx"));
  ASSERT_GT(matrix.size(), 20u);
  EXPECT_EQ(matrix[0], "exif-org_canon-ixus.jpg");
  bool makerRow = false;
  for (size_t i = 1; i < matrix.size(); ++i) {
    if (matrix[i].empty()) continue;
    const std::vector<std::string> f = Split(matrix[i], '\t');
    ASSERT_EQ(f.size(), 12u) << matrix[i];
    EXPECT_EQ(f[10], "");
    EXPECT_EQ(f[11], "exif-org_canon-ixus.jpg");
    if (f[0].rfind("Maker-", 0) == 0) {
      makerRow = true;
      EXPECT_EQ(f[0].find(" Makernote"), std::string::npos) << f[0];
    }
  }
  EXPECT_TRUE(makerRow);

  const std::vector<std::string> objects = FileLines(ChangeFileExt(path, ".rpas"));
  ASSERT_GT(objects.size(), 10u);
  EXPECT_EQ(objects[0], "exif-org_canon-ixus.jpg");
  EXPECT_EQ(objects[1], "");
  EXPECT_EQ(objects[2], "ExifObj");
}

// An image whose name already ends in an output's extension is never
// replaced by that output; the window says it could not write it.
TEST_F(WindowTest, NoOutputReplacesTheImage) {
  DebugMode = true;
  DeveloperMode = true;
  SectionInformation = true;
  FileOutputRPT = true;
  DebugRmtx = 1;
  tTempDir dir;
  const std::string bytes = MinimalExifJpeg(false);
  for (const char* ext : {".rpt", ".rHex", ".rmtx", ".rpas"}) {
    SCOPED_TRACE(ext);
    Gui.Errors.clear();
    const std::string path = dir.Write(std::string("photo") + ext, bytes);
    Form.ProcessFile(path, true);
    EXPECT_EQ(ReadFileBytes(path), bytes);
    ASSERT_FALSE(Gui.Errors.empty());
  }
}
