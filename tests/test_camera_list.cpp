/*
 * Checks how camera records become HTML table rows, how a record list stores, finds and renders
 * them, and how row literals and the per-maker slots fill such a list. The row tests call the
 * builders with literal arguments and compare against text composed by Pad, so cell widths are
 * pinned to the character. Several list tests share the records of SampleList and use the same
 * builders to state what MakeHtmlRows must give. The last tests work on slots that outlive a test,
 * so they set and empty those slots themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cameradb/e_camera_html.h"
#include "cameradb/e_camera_list.h"
#include "core/e_errors.h"

namespace {

// Fills with blanks on the right and returns a text that is already too long unchanged. The widths
// passed in count the opening tag as well: kOther is 17 characters, so a width of 57 leaves 40 for
// the cell's text.
std::string Pad(std::string s, size_t aWidth) {
  if (s.size() < aWidth) s.append(aWidth - s.size(), ' ');
  return s;
}

// Splits a data row into its cells, each with its closing text.
std::vector<std::string> Cells(const std::string& aRow, const std::string& aClose) {
  std::vector<std::string> cells;
  size_t start = 0, at;
  // Each piece keeps its closing text and the fill before it, so the comparisons see every blank.
  // Whatever follows the last close must be the bare row end. That check does not stop the test,
  // so tests that index further in assert the cell count first.
  while ((at = aRow.find(aClose, start)) != std::string::npos) {
    cells.push_back(aRow.substr(start, at + aClose.size() - start));
    start = at + aClose.size();
  }
  EXPECT_EQ(aRow.substr(start), "</tr>\r\n");
  return cells;
}

// The first cell also opens the row: 2 blanks, 4 characters of row tag and 17 of cell tag make 23.
// With 30 characters for the key this gives 53, the width of the first header cell.
const std::string kFirst = "  <tr><td class=TopNam>";
const std::string kOther = "<td class=TopNam>";

}  // namespace

// ---- HTML row shapes ----------------------------------------------------------

TEST(CameraHtmlRows, FullShapeCells) {
  std::string row;
  MakeHtmlCameraRowFull(255, 10, "  Agfa-7M-DSC   ", "A&B", "<VLUU L730  / Samsung L730>", "   ",
                        "", "II", "2560", "OLYMP....>..", "4f 4c ..", "0,3Mpix", "2007:07", row);
  const std::vector<std::string> cells = Cells(row, " </td>");
  ASSERT_EQ(cells.size(), 11u);
  struct Case { size_t index; std::string want; };
  // Fill is counted after escaping. The model grows from 27 to 33 characters when its two angle
  // brackets are replaced, so with the 17 of the tag it needs 7 blanks to reach 57. A blank cell's
  // entity counts as 6 characters, which leaves 4 blanks before 27.
  const Case cases[] = {
      {0, kFirst + "Agfa-7M-DSC" + std::string(19, ' ') + " </td>"},
      {1, Pad(kOther + "A&B", 57) + " </td>"},  // "&" is not escaped
      {2, Pad(kOther + "&lt;VLUU L730  / Samsung L730&gt;", 57) + " </td>"},
      {3, Pad(kOther + "&nbsp;", 27) + " </td>"},  // blanks only
      {4, Pad(kOther + "&nbsp;", 27) + " </td>"},  // empty
      {7, Pad(kOther + "OLYMP....&gt;..", 37) + " </td>"},
      {10, Pad(kOther + "2007:07", 26) + " </td>"},
  };
  for (const Case& c : cases) EXPECT_EQ(cells[c.index], c.want) << c.index;
}

TEST(CameraHtmlRows, ShortAndNoMakeShapesPassAnglesAndCloseWithoutBlank) {
  std::string row;
  // This shape takes no make, byte order, size or header hex, which leaves seven cells. The model
  // keeps its angle brackets here, unlike in the full shape, while outer blanks are still trimmed:
  // " 1.9 " becomes "1.9".
  MakeHtmlCameraRowShort(255, 1, "Agfa-7M-DSC", "<M&L>", "0220", "#20+20+..", "", " 1.9 ",
                         "2001:06", row);
  std::vector<std::string> cells = Cells(row, "</td>");
  ASSERT_EQ(cells.size(), 7u);
  EXPECT_EQ(cells[0], kFirst + "Agfa-7M-DSC" + std::string(19, ' ') + "</td>");
  EXPECT_EQ(cells[1], Pad(kOther + "<M&L>", 57) + "</td>");
  EXPECT_EQ(cells[3], Pad(kOther + "#20+20+..", 54) + "</td>");
  EXPECT_EQ(cells[4], Pad(kOther + "&nbsp;", 27) + "</td>");
  EXPECT_EQ(cells[5], Pad(kOther + "1.9", 26) + "</td>");

  // The same string is passed again without clearing it. The builder has to replace its contents:
  // if it appended, the split below would find 17 cells and not 10.
  MakeHtmlCameraRowNoMake(255, 2, "Toshiba-PDR-M70", "<x>", "", "0210", "MM", "12", "ab", "61 62 ..",
                          "", "2001", row);
  cells = Cells(row, "</td>");
  ASSERT_EQ(cells.size(), 10u);
  EXPECT_EQ(cells[1], Pad(kOther + "<x>", 57) + "</td>");
  EXPECT_EQ(cells[2], Pad(kOther + "&nbsp;", 27) + "</td>");
  EXPECT_EQ(cells[7], Pad(kOther + "61 62 ..", 80) + "</td>");
  EXPECT_EQ(cells[9], Pad(kOther + "2001", 26) + "</td>");
}

TEST(CameraHtmlRows, LongValueIsNeverCut) {
  const std::string key = "Canon-ZR500                       xxxxxxxxxxxxxxx";  // 49 > 30
  std::string row;
  MakeHtmlCameraRowShort(255, 0, key, "", "", "", "", "", "", row);
  EXPECT_EQ(Cells(row, "</td>")[0], kFirst + key + "</td>");
  MakeHtmlCameraRowFull(255, 0, key, "", "", "", "", "", "", "", "", "", "", row);
  EXPECT_EQ(Cells(row, " </td>")[0], kFirst + key + " </td>");
}

TEST(CameraHtmlRows, HeaderRows) {
  std::string html;
  MakeHtmlCameraHeaderRowShort(255, 255, html);
  // Header cells have the widths of the data cells beneath them, such as 53, 57 and 27, so the
  // columns line up in the HTML source. The header closes a cell without a blank before the tag in
  // every shape.
  EXPECT_EQ(html, Pad("  <tr><th width=\"150\">Camera", 53) + "</th>" + Pad("<th>Model", 57) +
                      "</th>" + Pad("<th>Exif<br>Version", 27) + "</th>" +
                      Pad("<th>Makernote identifier", 54) + "</th>" +
                      Pad("<th>Makernote<br>type", 27) + "</th>" +
                      Pad("<th>Mega<br>Pixels", 26) + "</th>" + Pad("<th>Date", 26) +
                      "</th></tr>\r\n");

  MakeHtmlCameraHeaderRowFull(255, 255, html);
  EXPECT_EQ(html.substr(0, 53 + 5 + 57 + 5),
            Pad("  <tr><th width=\"150\">Camera", 53) + "</th>" + Pad("<th>Make", 57) + "</th>");
  EXPECT_NE(html.find(Pad("<th>Exif<br>version", 27) + "</th>"), std::string::npos);
  EXPECT_NE(html.find(Pad("<th width=\"70\">Date", 26) + "</th></tr>\r\n"), std::string::npos);
  // The total pins the columns not compared one by one: the eleven widths add up to 436, the
  // closing tags take 5 each, and the row end with its line break takes 7, which gives 498.
  EXPECT_EQ(html.size(), 53u + 57 + 57 + 27 + 27 + 23 + 23 + 37 + 80 + 26 + 26 + 11 * 5 + 7);

  MakeHtmlCameraHeaderRowNoMake(255, 255, html);
  EXPECT_EQ(html.find("<th>Make<"), std::string::npos);
  // Dropping the make column takes away 57 characters and one closing tag of 5, so 498 becomes
  // 436.
  EXPECT_EQ(html.size(), 53u + 57 + 27 + 27 + 23 + 23 + 37 + 80 + 26 + 26 + 10 * 5 + 7);
}

TEST(CameraHtmlRows, SelectorPicksRowsByType) {
  struct Case { uint8_t filter, type; bool produced; };
  // A filter of 255 lets each type through; otherwise filter and type must be equal. The wildcard
  // works on the filter side only: filter 3 with type 255 gives nothing.
  const Case cases[] = {{255, 0, true}, {255, 99, true}, {255, 255, true}, {3, 3, true},
                        {3, 4, false},  {0, 0, true},    {3, 255, false}};
  for (const Case& c : cases) {
    // Starting from "old" shows that a rejected row empties the output string. A builder that
    // merely returned early would leave the old text behind and fail the comparison.
    std::string full = "old", shortRow = "old", noMake = "old", header = "old";
    MakeHtmlCameraRowFull(c.filter, c.type, "k", "", "", "", "", "", "", "", "", "", "", full);
    MakeHtmlCameraRowShort(c.filter, c.type, "k", "", "", "", "", "", "", shortRow);
    MakeHtmlCameraRowNoMake(c.filter, c.type, "k", "", "", "", "", "", "", "", "", "", noMake);
    MakeHtmlCameraHeaderRowFull(c.filter, c.type, header);
    for (const std::string* s : {&full, &shortRow, &noMake, &header}) {
      // The casts make the message show numbers, since a uint8_t would be streamed as a character.
      EXPECT_EQ(!s->empty(), c.produced) << int(c.filter) << "/" << int(c.type);
      if (c.produced) {
        EXPECT_TRUE(s->ends_with("</tr>\r\n"));
      }
    }
  }
}

// Outer blanks and tabs go and the two angle brackets are replaced, but quotes, ampersands and
// bytes above 127 pass unchanged. A text of blanks comes back empty, without the entity that blank
// table cells show.
TEST(CameraHtmlRows, EscapeHtmlAngles) {
  EXPECT_EQ(EscapeHtmlAngles("  <?xml version=\"1.0\" >> "), "&lt;?xml version=\"1.0\" &gt;&gt;");
  EXPECT_EQ(EscapeHtmlAngles("a&b \xB0"), "a&b \xB0");
  EXPECT_EQ(EscapeHtmlAngles(" \t "), "");
}

// ---- Records and look-ups -------------------------------------------------------

namespace {

// Seven records chosen for the look-ups: one key with two models, one model under two keys
// (Canon-EOS-D2000 comes first), two records without a model, and one short record at index 5.
// Tests refer to them by position and count, so new records belong at the end and change the
// counts.
tCameraList SampleList() {
  tCameraList l;
  l.AddRecord(1, "  Canon-DC20  ", " Canon ", "  Canon DC20  ", "Canon ", "0220    ", "II ",
              "326     ", "....", "07 00 ..", "2,0Mpix  ", "2005:07:--", "Genoeg-Canon");
  l.AddRecord(0, "Canon-CanoScan-4200F", "Canon", "4200F", "", "", "", "", "", "", "", "",
              "            ");
  l.AddRecord(0, "Canon-CanoScan-4200F", "Canon", "CanoScan 4200F", "", "", "", "", "", "", "",
              "", "");
  l.AddRecord(0, "Canon-EOS-D2000", "Kodak", "Kodak DCS520C", "", "", "", "", "", "", "", "",
              "weinig-canon");
  l.AddRecord(0, "Canon-ZR60", "", "", "", "", "", "", "", "", "", "", "");
  l.AddShortRecord(0, "Canon-ZR500                       xxxxxxxxxxxxxxx  ", "   ", "", "", "",
                   "", "", "");
  l.AddRecord(0, "Kodak-DCS-520C", "Kodak", "Kodak DCS520C", "", "", "", "", "", "", "", "", "");
  return l;
}

}  // namespace

TEST(CameraList, AddStoresKeyMakeModelTrimmedAndTheRestAsGiven) {
  const tCameraList l = SampleList();
  ASSERT_EQ(l.Count(), 7);
  const tCameraRecord& r = l.Records()[0];
  EXPECT_EQ(r.TypeNr, 1);
  EXPECT_EQ(r.sCameraKey, "Canon-DC20");
  EXPECT_EQ(r.sMake, "Canon");
  EXPECT_EQ(r.sModel, "Canon DC20");
  EXPECT_EQ(r.sMakernoteType, "Canon ");  // the label argument lands in the type field
  EXPECT_EQ(r.sExifVersion, "0220    ");
  EXPECT_EQ(r.sMakerSize, "326     ");
  EXPECT_EQ(r.sMpix, "2,0Mpix  ");
  const tCameraRecord& s = l.Records()[5];
  EXPECT_EQ(s.sCameraKey, "Canon-ZR500                       xxxxxxxxxxxxxxx");  // inner blanks kept
  EXPECT_EQ(s.sMake, "");
  // AddShortRecord has no argument for make, byte order, maker size or header hex, so those fields
  // stay empty.
  EXPECT_EQ(s.sByteOrder, "");
  EXPECT_EQ(s.sMakerSize, "");
  EXPECT_EQ(s.sHeaderHex, "");
}

TEST(CameraList, FindByModel) {
  const tCameraList l = SampleList();
  struct Case { const char* model; const char* key; };  // key nullptr: not found
  const Case cases[] = {
      {"Canon DC20", "Canon-DC20"},
      {"   Canon DC20\t ", "Canon-DC20"},       // the given model is trimmed
      {"canon dc20", nullptr},                  // letter case counts
      {"Canon  DC20", nullptr},                 // inner blanks count
      {"Kodak DCS520C", "Canon-EOS-D2000"},     // first of two equal models
      {"CanoScan 4200F", "Canon-CanoScan-4200F"},
      {"", nullptr},                            // a blank model is no camera
      {"    ", nullptr},
      {"DC20", nullptr},
  };
  for (const Case& c : cases) {
    // The result points into the list's own records, or is null when no model matches. The test
    // checks for null before it reads the key, so a miss is reported and does not crash.
    const tCameraRecord* r = l.FindByModel(c.model);
    if (c.key == nullptr)
      EXPECT_EQ(r, nullptr) << "[" << c.model << "]";
    else
      EXPECT_TRUE(r != nullptr && r->sCameraKey == c.key) << "[" << c.model << "]";
  }
}

TEST(CameraList, LookupCameraKey) {
  const tCameraList l = SampleList();
  struct Case { const char* model; const char* key; const char* folder; };
  const Case cases[] = {
      {" Canon DC20 ", "Canon-DC20", "Genoeg-Canon"},
      {"4200F", "Canon-CanoScan-4200F", "            "},  // folder as stored, blanks and all
      {"Kodak DCS520C", "Canon-EOS-D2000", "weinig-canon"},
      {" PowerShot X9 ", "Canon-PowerShot X9", "Canon-PowerShot X9"},
      {"Canon DC99", "Canon-Canon DC99", "Canon-Canon DC99"},  // no test for the prefix
      {"  ", "Canon-", "Canon-"},                              // blank: the maker alone
  };
  for (const Case& c : cases) {
    // Both strings are outputs as well: the model goes in and comes back as the key. On a miss
    // both receive the prefix plus the trimmed model, so " PowerShot X9 " gives "Canon-PowerShot
    // X9" twice. "old" shows that the folder is overwritten in either case.
    std::string model = c.model, folder = "old";
    l.LookupCameraKey(model, folder, "Canon-");
    EXPECT_EQ(model, c.key) << "[" << c.model << "]";
    EXPECT_EQ(folder, c.folder) << "[" << c.model << "]";
  }
}

TEST(CameraList, TypeNumberOutsideAByteIsRefused) {
  tCameraList l;
  // The range check has to come before the record is stored, which is why the count is still 0
  // after both throws.
  EXPECT_THROW(l.AddRecord(256, "X-1", "", "", "", "", "", "", "", "", "", "", ""), ERangeError);
  EXPECT_THROW(l.AddShortRecord(-1, "X-2", "", "", "", "", "", "", ""), ERangeError);
  EXPECT_EQ(l.Count(), 0);
  // A try block is used because the message is compared too. It quotes the trimmed key, " X-3 "
  // showing as "X-3", and ADD_FAILURE reports the case where nothing was thrown.
  try {
    l.AddRecord(300, " X-3 ", "", "", "", "", "", "", "", "", "", "", "");
    ADD_FAILURE() << "300 was accepted";
  } catch (const ERangeError& e) {
    EXPECT_STREQ(e.what(), "Camera type number 300 of \"X-3\" is outside 0 to 255");
  }
  // 255 is the highest number accepted, although as a table filter it selects every type.
  l.AddRecord(255, "X-4", "", "", "", "", "", "", "", "", "", "", "");
  EXPECT_EQ(l.Count(), 1);
}

TEST(CameraList, MakeHtmlRows) {
  tCameraList l = SampleList();
  std::string header, html = "previous text";
  MakeHtmlCameraHeaderRowFull(255, 255, header);

  // The output is replaced, and the header is written even when no record matches, so an empty
  // selection gives a table of one row.
  l.MakeHtmlRows(7, html);  // no record of type 7
  EXPECT_EQ(html, header);

  l.MakeHtmlRows(1, html);
  std::string row;
  // The expected row is built from trimmed texts while the record holds "0220    " and "Canon ".
  // The two match because cells are trimmed when rendered.
  MakeHtmlCameraRowFull(255, 1, "Canon-DC20", "Canon", "Canon DC20", "Canon", "0220", "II", "326",
                        "....", "07 00 ..", "2,0Mpix", "2005:07:--", row);
  EXPECT_EQ(html, header + row);

  l.MakeHtmlRows(255, html);
  size_t rows = 0;
  for (size_t at = 0; (at = html.find("</tr>\r\n", at)) != std::string::npos; at += 7) ++rows;
  EXPECT_EQ(rows, 1u + 7);
  // The short record of a full list renders in the full shape, unset cells blank.
  MakeHtmlCameraRowFull(255, 0, "Canon-ZR500                       xxxxxxxxxxxxxxx", "", "", "",
                        "", "", "", "", "", "", "", row);
  EXPECT_NE(html.find(row), std::string::npos);

  // The layout is read at rendering time, so changing it on a filled list switches header and rows
  // together without adding the records again.
  l.Layout = kCameraLayoutShort;
  l.MakeHtmlRows(1, html);
  MakeHtmlCameraHeaderRowShort(255, 255, header);
  MakeHtmlCameraRowShort(255, 1, "Canon-DC20", "Canon DC20", "0220", "....", "Canon", "2,0Mpix",
                         "2005:07:--", row);
  EXPECT_EQ(html, header + row);
}

// ---- Row data, fill pattern and slots ----------------------------------------------

TEST(CameraRows, LiteralsAreFilledToTheirColumns) {
  static constexpr tCameraRow kRows[] = {
      {2, "Ol-E-P1", "OLYMPUS", "E-P1", "Ol-2", "0221", "II", "", "", "", "12,2Mpix", "", ""},
      {1, "Ol-VeryLongKeyOfMoreThanWidth", "", "", "", "", "", "", "", "", "", "", "Genoeg-Ol"},
  };
  // Each column gives a width and optionally a lead of blanks counted within it. "Ol-2" in the
  // type label's {12, 5} gets 5 blanks before it and 3 behind. A text wider than its column is
  // kept whole, as the second row's key shows.
  constexpr tCameraColumns kColumns{.Key{8}, .Make{9}, .Model{10, 3}, .TypeLabel{12, 5},
                                    .ExifVersion{8}, .ByteOrder{3}, .MakerSize{6},
                                    .HeaderText{}, .HeaderHex{}, .Mpix{9}, .Date{4},
                                    .Folder{11}};
  tCameraList l;
  AddCameraRows(l, kRows, kColumns);
  ASSERT_EQ(l.Count(), 2);
  const tCameraRecord& a = l.Records()[0];
  EXPECT_EQ(a.sModel, "E-P1");                      // the lead is trimmed away on the way in
  EXPECT_EQ(a.sMakernoteType, "     Ol-2   ");      // 5 lead + 4 + 3 fill
  EXPECT_EQ(a.sExifVersion, "0221    ");
  EXPECT_EQ(a.sMakerSize, "      ");
  EXPECT_EQ(a.sHeaderText, "");                     // width 0: no filling
  EXPECT_EQ(a.sMpix, "12,2Mpix ");
  EXPECT_EQ(a.sSortFolder, "           ");
  const tCameraRecord& b = l.Records()[1];
  EXPECT_EQ(b.sCameraKey, "Ol-VeryLongKeyOfMoreThanWidth");
  EXPECT_EQ(b.sSortFolder, "Genoeg-Ol  ");

  static constexpr tCameraShortRow kShort[] = {{1, "Ep-1", "PC", "0220", "EPSON", "Ep-1", "1.9",
                                                "", ""}};
  AddCameraShortRows(l, kShort, {.Key{6}, .Model{4}, .ExifVersion{6}, .HeaderText{7},
                                 .TypeLabel{8}, .Mpix{5}, .Date{2}, .Folder{3}});
  const tCameraRecord& c = l.Records()[2];
  EXPECT_EQ(c.sHeaderText, "EPSON  ");
  EXPECT_EQ(c.sMakernoteType, "Ep-1    ");
  EXPECT_EQ(c.sSortFolder, "   ");
  EXPECT_EQ(c.sMake, "");
}

namespace {
std::unique_ptr<tCameraList> gTestSlot;
int gTestFills = 0;
void FillTestList() {
  // Counting before the early return means that each call is counted, even one that finds the slot
  // filled. A count of 1 therefore proves that the table routine did not call again.
  ++gTestFills;
  if (gTestSlot) return;
  // The list is built in a local pointer and moved into the slot last, so the slot holds either
  // nothing or a complete list.
  auto list = NewCameraList("Test", kCameraLayoutShort);
  list->AddShortRecord(1, "T-1", "One", "", "", "", "", "", "");
  gTestSlot = std::move(list);
}
}  // namespace

TEST(CameraRows, TableRoutineFillsOnceOnFirstUse) {
  // Slot and counter outlive the test, so both are reset first; a repeated run in the same process
  // would otherwise start with a filled slot.
  gTestSlot.reset();
  gTestFills = 0;
  std::string html;
  MakeCameraTableHtml(gTestSlot, FillTestList, 255, html);
  MakeCameraTableHtml(gTestSlot, FillTestList, 1, html);
  EXPECT_EQ(gTestFills, 1);
  ASSERT_TRUE(gTestSlot);
  EXPECT_EQ(gTestSlot->sMakerName, "Test");
  EXPECT_EQ(gTestSlot->Count(), 1);
  EXPECT_NE(html.find("Makernote identifier"), std::string::npos);  // short shape
  gTestSlot.reset();
}

TEST(CameraRows, FreeCameraListsEmptiesEverySlot) {
  AgfaCameraList = NewCameraList("Agfa", kCameraLayoutFull);
  VodafoneCameraList = NewCameraList("Vodafone", kCameraLayoutFull);
  SonyCameraList = NewCameraList("Sony", kCameraLayoutFull);
  FreeCameraLists();
  EXPECT_FALSE(AgfaCameraList);
  EXPECT_FALSE(VodafoneCameraList);
  EXPECT_FALSE(SonyCameraList);
  FreeCameraLists();  // nothing left to release: no effect
  EXPECT_FALSE(AgfaCameraList);
}
