// Integrity of the Samsung, Vivitar, Polaroid, Pentax, BenQ, Casio, DoCoMo,
// Epson, FujiFilm and Kodak camera lists: their stated figures, the look-ups
// and table selections they must give, and the widths of their literals.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cameradb/e_camera_list.h"
#include "core/e_strings.h"

namespace {

// Ties a maker's name to its fill function, table function and slot. Slot is the address of the
// owning pointer, so these constants stay usable while no list exists and after a list has been
// released.
struct tListUnderTest {
  const char* Name;
  void (*Fill)();
  void (*Table)(uint8_t, std::string&);
  std::unique_ptr<tCameraList>* Slot;
};

const tListUnderTest kSamsung{"Samsung", FillSamsungCameraList, MakeSamsungCameraTableHtml,
                              &SamsungCameraList};
const tListUnderTest kVivitar{"Vivitar", FillVivitarCameraList, MakeVivitarCameraTableHtml,
                              &VivitarCameraList};
const tListUnderTest kPolaroid{"Polaroid", FillPolaroidCameraList,
                               MakePolaroidCameraTableHtml, &PolaroidCameraList};
const tListUnderTest kPentax{"Pentax", FillPentaxCameraList, MakePentaxCameraTableHtml,
                             &PentaxCameraList};
const tListUnderTest kBenQ{"BenQ", FillBenQCameraList, MakeBenQCameraTableHtml,
                           &BenQCameraList};
const tListUnderTest kCasio{"Casio", FillCasioCameraList, MakeCasioCameraTableHtml,
                            &CasioCameraList};
const tListUnderTest kDoCoMo{"DoCoMo", FillDoCoMoCameraList, MakeDoCoMoCameraTableHtml,
                             &DoCoMoCameraList};
const tListUnderTest kEpson{"Epson", FillEpsonCameraList, MakeEpsonCameraTableHtml,
                            &EpsonCameraList};
const tListUnderTest kFujiFilm{"FujiFilm", FillFujiFilmCameraList,
                               MakeFujiFilmCameraTableHtml, &FujiFilmCameraList};
const tListUnderTest kKodak{"Kodak", FillKodakCameraList, MakeKodakCameraTableHtml,
                            &KodakCameraList};

// Gives the maker's list, building it on first use; a fill on a filled slot changes nothing, so
// tests can call this freely and in any order. The reference is good only until the slot is reset
// or FreeCameraLists runs.
const tCameraList& Filled(const tListUnderTest& aList) {
  aList.Fill();
  return **aList.Slot;
}

// The n-th (0-based) record of a camera key, or nullptr.
const tCameraRecord* NthRow(const tCameraList& aList, const std::string& aKey, int aNth) {
  // The count drops only on rows whose key matches, because the second half of the condition is
  // not evaluated for the others. With aNth 1 the first match lowers it to 0 and the second match
  // is returned. The pointer refers to a record inside aList.
  for (const tCameraRecord& r : aList.Records())
    if (r.sCameraKey == aKey && aNth-- == 0) return &r;
  return nullptr;
}

// The camera keys of the data rows of a rendered table, header row skipped.
std::vector<std::string> TableKeys(const std::string& aHtml) {
  const std::string first = "  <tr><td class=TopNam>";
  std::vector<std::string> keys;
  size_t at = 0, end;
  bool header = true;
  while ((end = aHtml.find("</tr>\r\n", at)) != std::string::npos) {
    // The row end is left out of the text, and the position moves past its 7 characters before the
    // header is skipped, so the skip cannot loop on the same row.
    const std::string row = aHtml.substr(at, end - at);
    at = end + 7;
    if (header) {
      header = false;
      continue;
    }
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(row.rfind(first, 0), 0u) << row;
    const size_t close = row.find("</td>", first.size());
    // Trimming removes the fill and the blank that the full shape puts before its closing tag, so
    // the function serves both shapes.
    keys.push_back(Trim(row.substr(first.size(), close - first.size())));
  }
  // Nothing may follow the last row end, so an unfinished row or trailing text is reported.
  EXPECT_EQ(at, aHtml.size());
  return keys;
}

}  // namespace

// ---- Stated figures -------------------------------------------------------------

struct tFigures {
  const tListUnderTest* List;
  int32_t Layout;
  int Rows;
  std::map<int32_t, int> TypeMix;
  // Despite the name, a key with three or more rows counts here too. Samsung has 45 such keys with
  // 98 rows, more than the 90 that pairs would give, so some keys must have at least three.
  int KeysTwice;     // camera keys with more than one row
  int RowsOfThem;    // rows of those keys
  int FolderRows;    // rows whose sort folder is not blank
};

TEST(CameraListsB, StatedFigures) {
  // The type counts of a list add up to its row count: Casio's 5, 18, 135, 1 and 2 make 161.
  // Adding a row means changing the total, its type's count and, where they apply, the key and
  // folder figures.
  const tFigures cases[] = {
      {&kSamsung, kCameraLayoutFull, 792,
       {{0, 429}, {1, 37}, {2, 4}, {3, 6}, {4, 1}, {5, 2}, {6, 1}, {10, 2}, {11, 1}, {12, 4},
        {13, 18}, {20, 25}, {21, 28}, {23, 13}, {30, 24}, {40, 8}, {70, 2}, {71, 1}, {80, 1},
        {81, 165}, {91, 1}, {98, 1}, {99, 18}},
       45, 98, 268},
      {&kVivitar, kCameraLayoutShort, 74,
       {{0, 35}, {1, 9}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 7}, {9, 15}}, 4, 8, 0},
      {&kPolaroid, kCameraLayoutFull, 69,
       {{0, 35}, {1, 2}, {2, 1}, {3, 5}, {10, 5}, {11, 2}, {12, 1}, {20, 4}, {21, 2}, {22, 1},
        {23, 1}, {24, 7}, {25, 1}, {30, 1}, {99, 1}},
       3, 6, 15},
      {&kPentax, kCameraLayoutFull, 138,
       {{0, 9}, {1, 3}, {2, 4}, {3, 107}, {4, 2}, {10, 6}, {20, 4}, {21, 1}, {22, 2}}, 3, 6,
       104},
      {&kBenQ, kCameraLayoutFull, 135,
       {{0, 21}, {1, 9}, {2, 4}, {3, 2}, {4, 43}, {5, 1}, {7, 2}, {8, 2}, {10, 3}, {11, 2},
        {12, 7}, {13, 8}, {20, 6}, {30, 2}, {99, 23}},
       30, 62, 80},
      {&kCasio, kCameraLayoutFull, 161, {{0, 5}, {1, 18}, {2, 135}, {10, 1}, {11, 2}}, 0, 0,
       129},
      {&kDoCoMo, kCameraLayoutFull, 216, {{0, 92}, {1, 6}, {10, 15}, {20, 2}, {99, 101}}, 0,
       0, 48},
      {&kEpson, kCameraLayoutShort, 23, {{0, 7}, {1, 16}}, 0, 0, 0},
      {&kFujiFilm, kCameraLayoutFull, 232, {{0, 54}, {1, 177}, {99, 1}}, 0, 0, 103},
      {&kKodak, kCameraLayoutFull, 222,
       {{0, 45}, {1, 42}, {2, 5}, {3, 5}, {4, 12}, {5, 14}, {6, 2}, {7, 25}, {8, 31}, {9, 13},
        {11, 2}, {12, 3}, {13, 9}, {20, 3}, {21, 3}, {99, 8}},
       22, 55, 155},
  };
  for (const tFigures& c : cases) {
    SCOPED_TRACE(c.List->Name);
    const tCameraList& list = Filled(*c.List);
    EXPECT_EQ(list.sMakerName, c.List->Name);
    EXPECT_EQ(list.Layout, c.Layout);
    // A wrong row count ends the test at this list, and the lists after it are not checked. The
    // other figures are plain expectations, so their failures are reported together.
    ASSERT_EQ(list.Count(), c.Rows);
    std::map<int32_t, int> mix;
    std::map<std::string, int> perKey;
    int folders = 0;
    for (const tCameraRecord& r : list.Records()) {
      ++mix[r.TypeNr];
      ++perKey[r.sCameraKey];
      // An unset folder may be stored as blanks of the column's width, so it has to be trimmed
      // before the test for empty.
      if (!Trim(r.sSortFolder).empty()) ++folders;
      // Keys begin with the maker's name and a hyphen. "Benq-" is the one other spelling let
      // through, as in Benq-DC1300; the comparison is sensitive to case.
      EXPECT_TRUE(StartsWith(r.sCameraKey, std::string(c.List->Name) + "-") ||
                  StartsWith(r.sCameraKey, "Benq-"))
          << r.sCameraKey;
    }
    EXPECT_EQ(mix, c.TypeMix);
    int keysTwice = 0, rowsOfThem = 0;
    // Gathers the number of repeated keys and the number of their rows in one pass. A key with
    // three rows adds 1 to the first and 3 to the second.
    for (const auto& [key, n] : perKey)
      if (n > 1) ++keysTwice, rowsOfThem += n;
    EXPECT_EQ(keysTwice, c.KeysTwice);
    EXPECT_EQ(rowsOfThem, c.RowsOfThem);
    EXPECT_EQ(folders, c.FolderRows);
  }
}

// Make texts and type labels as the lists state them, and the rows that have
// no model text (every other row carries the camera's own model).
struct tTexts {
  const tListUnderTest* List;
  std::map<std::string, int> Makes;   // trimmed make text -> rows
  std::map<std::string, int> Labels;  // trimmed type label -> rows
  std::vector<std::string> NoModel;   // keys of the rows without a model, in list order
};

// Counts rows per trimmed text of the field, so a blank-filled cell and an empty one both count
// under "".
std::map<std::string, int> Mix(const tCameraList& aList, std::string tCameraRecord::*aField) {
  std::map<std::string, int> h;
  for (const tCameraRecord& r : aList.Records()) ++h[Trim(r.*aField)];
  return h;
}

TEST(CameraListsB, MakesLabelsAndModelsAsStated) {
  // The order matters, since the keys are compared as a sequence in the order of the list.
  const std::vector<std::string> fujiNoModel = {
      "FujiFilm-Axia-IX-1",
      "FujiFilm-FinePix-Viewer-Ver.1.0", "FujiFilm-FinePix-Viewer-Ver.2.0",
      "FujiFilm-FinePix-Viewer-Ver.3.0", "FujiFilm-FinePix-Viewer-Ver.3.1",
      "FujiFilm-FinePix-Viewer-Ver.3.2", "FujiFilm-FinePix-Viewer-Ver.4.0",
      "FujiFilm-FinePix-Viewer-Ver.4.2", "FujiFilm-FinePix-Viewer-Ver.5.1"};
  // Labels and type numbers do not always pair up. FujiFilm has 63 rows without a label but only
  // 54 of type 0, and BenQ has 21 rows of type 0 but only 13 without a label. Letters split a type
  // into variants: BenQ-4a, 4b, 4c and 4e have 1, 34, 7 and 1 rows, together the 43 rows of type
  // 4. Vivitar's makes are blank throughout.
  const tTexts cases[] = {
      {&kPentax,
       {{"PENTAX Corporation", 78}, {"PENTAX", 53}, {"Asahi Optical Co.,Ltd", 3},
        {"Asahi Optical Co.,Ltd.", 3}, {"Asahi Optical Co., Ltd.", 1}},
       {{"", 9}, {"Pentax-1", 3}, {"Pentax-2", 4}, {"Pentax-3", 107}, {"Pentax-4", 2},
        {"Pentax-10", 6}, {"Pentax-20", 4}, {"Pentax-21", 1}, {"Pentax-22", 2}},
       {}},
      {&kBenQ,
       {{"BenQ", 62}, {"BenQ Corporation", 49}, {"BENQ", 9}, {"BenQ-Siemens", 4}, {"", 11}},
       {{"", 13}, {"DSC-1", 3}, {"DSC-2", 3}, {"DSC-3", 2}, {"BenQ-1", 9}, {"BenQ-2", 4},
        {"BenQ-3", 2}, {"BenQ-4a", 1}, {"BenQ-4b", 34}, {"BenQ-4c", 7}, {"BenQ-4e", 1},
        {"BenQ-5", 1}, {"BenQ-7", 2}, {"BenQ-8", 2}, {"BenQ-10", 3}, {"BenQ-11", 2},
        {"BenQ-12", 7}, {"BenQ-13", 8}, {"BenQ-20", 6}, {"BenQ-30", 2}, {"BenQ-99", 21},
        {"Unknown-1", 2}},
       {"Benq-DC1300"}},
      {&kCasio,
       {{"CASIO COMPUTER CO.,LTD.", 115}, {"CASIO", 24}, {"CASIO COMPUTER CO.,LTD", 22}},
       {{"", 5}, {"Casio-1", 18}, {"Casio-2", 135}, {"Casio-10", 1}, {"Casio-11", 2}},
       {}},
      {&kDoCoMo,
       {{"DoCoMo", 213}, {"DOCOMO", 2}, {"NTT DoCoMo", 1}},
       {{"", 92}, {"DoCoMo-1", 6}, {"DoCoMo-10", 15}, {"DoCoMo-20", 2}, {"DoCoMo-99", 101}},
       {}},
      {&kFujiFilm,
       {{"FUJIFILM", 203}, {"FUJI PHOTO FILM CO., LTD.", 7}, {"FUJIFILM AXIA CO.,LTD", 1},
        {"AXIA, Inc.", 1}, {"FUJI XEROX", 1}, {"", 19}},
       {{"", 63}, {"Fuji-1", 168}, {"Fuji-99", 1}},
       fujiNoModel},
      {&kPolaroid,
       {{"Polaroid", 32}, {"WWL", 18}, {"POLAROID", 7}, {"made by Polaroid", 4},
        {"WWL Corporation", 2}, {"WWL .,LTD", 2}, {"Digital Camera", 1}, {"PLA100Z", 1},
        {"Polaroid PDC 1050", 1}, {"TCG", 1}},
       {{"", 35}, {"Polaroid-1", 2}, {"Polaroid-2", 1}, {"Polaroid-3", 5}, {"Polaroid-10", 5},
        {"Polaroid-11", 2}, {"Polaroid-12", 1}, {"Polaroid-20", 4}, {"Polaroid-21", 2},
        {"Polaroid-22", 1}, {"Polaroid-23", 1}, {"Polaroid-24", 7}, {"Polaroid-25", 1},
        {"Polaroid-30", 1}, {"Polaroid-99", 1}},
       {"Polaroid-PDC1050"}},
      {&kVivitar,
       {{"", 74}},
       {{"", 34}, {"?", 1}, {"Vivitar-1", 9}, {"Vivitar-2", 2}, {"Vivitar-3", 2}, {"Vivitar-4", 2},
        {"Vivitar-5", 2}, {"Vivitar-6", 7}, {"Vivitar-9", 15}},
       {"Vivitar-DVR-530", "Vivitar-DVR-550", "Vivitar-DVR-560g", "Vivitar-DVR-668",
        "Vivitar-ViviCam-2750", "Vivitar-ViviCam-3655", "Vivitar-ViviCam-5188",
        "Vivitar-ViviCam-5660s", "Vivitar-ViviCam-6326", "Vivitar-ViviCam-6385u",
        "Vivitar-ViviCam-7380u", "Vivitar-ViviCam-7388s", "Vivitar-ViviCam-7410",
        "Vivitar-ViviCam-8600s", "Vivitar-ViviCam-8625", "Vivitar-ViviCam-T25",
        "Vivitar-ViviCam-V5160s", "Vivitar-ViviCam-X60", "Vivitar-ViviCam-X625"}},
      {&kKodak,
       {{"EASTMAN KODAK COMPANY", 176}, {"Eastman Kodak Company", 22}, {"Kodak", 19},
        {"KODAK", 3}, {"Eastman Kodak", 1}, {"???", 1}},
       {{"", 45}, {"Kodak-1a", 3}, {"Kodak-1b", 2}, {"Kodak-1c", 4}, {"Kodak-1d", 6},
        {"Kodak-1e", 26}, {"Kodak-1f", 1}, {"Kodak-2a", 4}, {"Kodak-2b", 1}, {"Kodak-3", 5},
        {"Kodak-4", 12}, {"Kodak-5a", 14}, {"Kodak-6a", 1}, {"Kodak-6b", 1}, {"Kodak-7", 25},
        {"Kodak-8a", 9}, {"Kodak-8b", 5}, {"Kodak-8c", 17}, {"Kodak-9", 13}, {"Kodak-11", 2},
        {"Kodak-12", 3}, {"Kodak-13", 9}, {"Kodak-20", 3}, {"Kodak-21", 3}, {"Kodak-99", 8}},
       {"Kodak-DC120"}},
  };
  for (const tTexts& c : cases) {
    SCOPED_TRACE(c.List->Name);
    const tCameraList& list = Filled(*c.List);
    EXPECT_EQ(Mix(list, &tCameraRecord::sMake), c.Makes);
    EXPECT_EQ(Mix(list, &tCameraRecord::sMakernoteType), c.Labels);
    std::vector<std::string> noModel;
    // The model is trimmed when a record is added, so a plain test for empty is enough here.
    for (const tCameraRecord& r : list.Records())
      if (r.sModel.empty()) noModel.push_back(r.sCameraKey);
    EXPECT_EQ(noModel, c.NoModel);
  }
}

// A typed row's label is its maker's type name with the row's number, a
// variant letter at most after it; where the identification tells variants
// apart by their first makernote bytes, the row's header begins with them.
// The Samsung list states only some of its make counts; the others spread
// over the maker's many ways of writing its name.
TEST(CameraListsB, SamsungMakesAsStated) {
  const tCameraList& list = Filled(kSamsung);
  // A changeable copy, because indexing a map may insert. A text that is not in the list reads as
  // 0 and fails its comparison.
  auto makes = Mix(list, &tCameraRecord::sMake);
  EXPECT_EQ(makes["SAMSUNG"], 413);
  EXPECT_EQ(makes["???"], 25);
  EXPECT_EQ(makes[""], 2);
  int noModel = 0;
  for (const tCameraRecord& r : list.Records()) noModel += r.sModel.empty();
  EXPECT_EQ(noModel, 2);
  // Typed rows carry a header: where the identification fixes the first bytes,
  // those bytes.
  for (const tCameraRecord& r : list.Records()) {
    // Type 23 is checked in the header text and type 13 in the hex column, where the row must
    // begin with eight zero bytes.
    if (r.TypeNr == 23) {
      EXPECT_TRUE(StartsWith(r.sHeaderText, "STMN0102")) << r.sCameraKey;
    }
    if (r.TypeNr == 13) {
      EXPECT_TRUE(StartsWith(r.sHeaderHex, "00 00 00 00 00 00 00 00"))
          << r.sCameraKey;
    }
  }
}

TEST(CameraListsB, KodakVariantsFollowTheirHeaders) {
  const tCameraList& list = Filled(kKodak);
  // Maps a label to the text its header must begin with. Labels not listed here, such as Kodak-7,
  // are checked for their number only.
  const std::map<std::string, std::string> heads = {
      {"Kodak-1a", "KDK INFO"}, {"Kodak-1b", "KDK0001I"}, {"Kodak-1c", "KDK0002I"},
      {"Kodak-1d", "KDK0101I"}, {"Kodak-1e", "KDK0102I"}, {"Kodak-1f", "KDK0100I"},
      {"Kodak-8b", "II(....."}, {"Kodak-9", "IIII"}, {"Kodak-11", "AOC.II"},
      {"Kodak-20", "["}, {"Kodak-21", "Kodak"}};
  for (const tCameraRecord& r : list.Records()) {
    const std::string label = Trim(r.sMakernoteType);
    // Rows of type 0 must have no label, and they are skipped because the checks below need one.
    if (r.TypeNr == 0) {
      EXPECT_EQ(label, "") << r.sCameraKey;
      continue;
    }
    // Comparing the beginning only leaves room for a variant letter: a row of type 8 may be
    // labelled Kodak-8a, Kodak-8b or Kodak-8c.
    EXPECT_TRUE(StartsWith(label, "Kodak-" + IntToStr(r.TypeNr))) << r.sCameraKey;
    const auto head = heads.find(label);
    if (head != heads.end()) {
      EXPECT_TRUE(StartsWith(r.sHeaderText, head->second)) << r.sCameraKey;
    }
  }
  // The variants of type 2, 6 and 8a are told apart by the model the camera writes.
  const tCameraRecord* dc290 = NthRow(list, "Kodak-DC290-Zoom", 0);
  // Asserted because the next line reads through the pointer, and NthRow gives null when the key
  // has no such row.
  ASSERT_NE(dc290, nullptr);
  EXPECT_EQ(Trim(dc290->sMakernoteType), "Kodak-2b");
  EXPECT_EQ(Trim(NthRow(list, "Kodak-DX3700", 0)->sMakernoteType), "Kodak-6b");
  EXPECT_EQ(Trim(NthRow(list, "Kodak-Z612-Zoom", 0)->sMakernoteType), "Kodak-8a");
  EXPECT_EQ(NthRow(list, "Kodak-Z612-Zoom", 0)->sModel, "KODAK Z612 ZOOM DIGITAL CAMERA");
}

TEST(CameraListsB, SecondFillAddsNothing) {
  for (const tListUnderTest* l : {&kSamsung, &kVivitar, &kPolaroid, &kPentax, &kBenQ, &kCasio,
                                  &kDoCoMo, &kEpson, &kFujiFilm, &kKodak}) {
    SCOPED_TRACE(l->Name);
    // The list is filled before anything is measured, then filled again directly and once more
    // through the table function. Both routes must leave the same list with the same number of
    // rows.
    const tCameraList* first = &Filled(*l);
    const int32_t count = first->Count();
    l->Fill();
    std::string html;
    l->Table(255, html);
    EXPECT_EQ(l->Slot->get(), first);  // the same list, not a new one
    EXPECT_EQ((*l->Slot)->Count(), count);
  }
}

TEST(CameraListsB, SamsungRowsComeInTwoRunsThatMeetAtNV10) {
  // The slot has to be empty first, because the test puts a list of its own there to hold the
  // first run alone. AddSamsungCameraRecordsPart1 takes no argument and adds to whatever list the
  // slot holds.
  FreeCameraLists();
  SamsungCameraList = NewCameraList("Samsung", kCameraLayoutFull);
  AddSamsungCameraRecordsPart1();
  ASSERT_EQ(SamsungCameraList->Count(), 381);
  EXPECT_EQ(SamsungCameraList->Records().front().sCameraKey, "Samsung-705SC");
  EXPECT_EQ(SamsungCameraList->Records().back().sCameraKey, "Samsung-NV10");
  SamsungCameraList.reset();
  AddSamsungCameraRecordsPart1();  // no list to add to: nothing happens
  EXPECT_EQ(SamsungCameraList, nullptr);
  // The slot is empty again at this point, so this builds the complete list and leaves it in place
  // for later tests. Index 381 is the first row of the second run, which brings the remaining 411
  // of the 792 rows.
  const tCameraList& list = Filled(kSamsung);
  EXPECT_EQ(list.Records()[381].sCameraKey, "Samsung-NV100HD");
  EXPECT_EQ(list.Records().back().sCameraKey, "Samsung-Z650i");
  // Taken together the rows stand in ascending key order, letter case ignored.
  for (int32_t i = 1; i < list.Count(); ++i)
    EXPECT_LE(LowerCase(list.Records()[i - 1].sCameraKey),
              LowerCase(list.Records()[i].sCameraKey))
        << i;
}

// ---- Column widths --------------------------------------------------------------

// Widths of the texts stored unchanged, in record field order; 0 = no width
// (the text is stored as it stands).
struct tWidths {
  const tListUnderTest* List;
  int Exif, ByteOrder, MakerSize, HeaderText, HeaderHex, TypeLabel, Mpix, Date, Folder;
};

TEST(CameraListsB, EveryUnchangedTextIsFilledToItsColumnWidth) {
  // Vivitar and Epson use the short layout, whose rows have no byte order, maker size or header
  // hex, hence the zeros in those places. A folder width of 0, as for Samsung and Casio, means
  // that an unset folder is stored empty and not as blanks.
  const tWidths cases[] = {
      {&kSamsung, 8, 4, 7, 21, 62, 11, 10, 8, 0},
      {&kVivitar, 8, 0, 0, 36, 0, 10, 5, 8, 0},
      {&kPolaroid, 9, 5, 7, 21, 62, 12, 10, 7, 15},
      {&kPentax, 8, 3, 8, 21, 63, 12, 9, 10, 13},
      {&kBenQ, 8, 3, 8, 21, 39, 12, 9, 10, 11},
      {&kCasio, 8, 3, 8, 21, 62, 12, 10, 10, 0},
      {&kDoCoMo, 10, 5, 6, 21, 63, 12, 9, 8, 13},
      {&kEpson, 10, 0, 0, 15, 0, 8, 5, 8, 12},
      {&kFujiFilm, 10, 5, 6, 21, 63, 12, 9, 8, 15},
      {&kKodak, 10, 5, 11, 21, 40, 11, 11, 7, 12},
  };
  for (const tWidths& c : cases) {
    SCOPED_TRACE(c.List->Name);
    const tCameraList& list = Filled(*c.List);
    for (const tCameraRecord& r : list.Records()) {
      // Pairs each text with its width so that one loop can check all nine. Key, make and model
      // are left out because they are trimmed on the way in and keep no fill.
      const std::pair<const std::string*, int> fields[] = {
          {&r.sExifVersion, c.Exif},     {&r.sByteOrder, c.ByteOrder},
          {&r.sMakerSize, c.MakerSize},  {&r.sHeaderText, c.HeaderText},
          {&r.sHeaderHex, c.HeaderHex},  {&r.sMakernoteType, c.TypeLabel},
          {&r.sMpix, c.Mpix},            {&r.sDate, c.Date},
          {&r.sSortFolder, c.Folder}};
      // "0221" in Pentax's column of 8 must stand with 4 blanks behind it. A text shorter than its
      // width means that the fill was lost, and one longer than its width may not end in a blank.
      for (const auto& [text, width] : fields) {
        if (width == 0) {
          EXPECT_EQ(*text, TrimRight(*text)) << r.sCameraKey;  // never blank-filled
          continue;
        }
        // A text longer than its room stands longer, ending in its last character.
        EXPECT_TRUE(text->size() == static_cast<size_t>(width) ||
                    (text->size() > static_cast<size_t>(width) && text->back() != ' '))
            << r.sCameraKey << " [" << *text << "] width " << width;
      }
    }
  }
}

// Rows given in full: every field as the list writes it.
TEST(CameraListsB, RowsGivenInFullAreStoredAsWritten) {
  struct Case {
    const tListUnderTest* List;
    const char* Key;
    int Nth;
    // The fields follow the order of the record, where the makernote type stands behind the header
    // hex. AddRecord takes the same text right after the model, so arguments cannot be copied from
    // one to the other in order.
    tCameraRecord Want;
  };
  // Blanks in these texts are part of what is checked. The Pentax-K-01 row spells out the fill of
  // each unset column, and its lengths 8, 3, 8, 21, 63, 12, 9, 10 and 13 are the widths stated for
  // Pentax above. The Vivitar date is written as two adjacent literals because two question marks
  // before a hyphen form a trigraph, which a compiler that honours trigraphs would turn into a
  // tilde.
  const Case cases[] = {
      {&kPentax, "Pentax-645D", 0,
       {3, "Pentax-645D", "PENTAX", "PENTAX 645D", "0221    ", "MM ", "  53248 ",
        "AOC.MM.X............ ",
        "41 4f 43 00 4d 4d 00 58 00 00 00 01 00 00 00 04 06 00 00 00 .. ", "Pentax-3    ",
        "39,5Mpix ", "2010:10:--", "Genoeg-Pentax"}},
      {&kPentax, "Pentax-K-01", 0,
       {0, "Pentax-K-01", "PENTAX", "PENTAX K-01", std::string(8, ' '), "   ",
        std::string(8, ' '), std::string(21, ' '), std::string(63, ' '), std::string(12, ' '),
        std::string(9, ' '), std::string(10, ' '), std::string(13, ' ')}},
      {&kBenQ, "BenQ-DC5330", 0,
       {99, "BenQ-DC5330", "", "3MDSC", "0210    ", "II ", "    256 ", ".................... ",
        ".. 00 00 08 .. .. 3c 01 .. 61 40 40 .. ", "Unknown-1   ", " 3,1Mpix ", "2004/03/--",
        std::string(11, ' ')}},
      {&kCasio, "Casio-830CA", 0,
       {11, "Casio-830CA", "CASIO", "830CA", "0220    ", "II ", "      4 ",
        "CHMC" + std::string(17, ' '), "43 48 4d 43" + std::string(51, ' '), "Casio-11    ",
        "  1,2Mpix ", "2009:11:--", ""}},
      {&kDoCoMo, "DoCoMo-F01A", 0,
       {99, "DoCoMo-F01A", "DoCoMo", "F01A", "0220      ", "II MM", "  1-4 ",
        "...." + std::string(17, ' '), "00 00 00 00" + std::string(52, ' '), "DoCoMo-99   ",
        " 5,0Mpix ", "2008-jan", "Genoeg-Docomo"}},
      {&kFujiFilm, "FujiFilm-DS-10", 0,
       {0, "FujiFilm-DS-10", "FUJIFILM", "DS-10", "0100 0110 ", "II   ", "    0 ",
        std::string(21, ' '), std::string(63, ' '), std::string(12, ' '), " 0,0Mpix ",
        "----:---", std::string(15, ' ')}},
      {&kPolaroid, "Polaroid-PDC1050", 0,
       {12, "Polaroid-PDC1050", "Polaroid PDC 1050", "", "0210     ", "II   ", "     16",
        "................     ", "12 .." + std::string(57, ' '), "Polaroid-12 ", "  0,0Mpix ",
        "2002:01", std::string(15, ' ')}},
      {&kVivitar, "Vivitar-ViviCam-5355", 0,
       {0, "Vivitar-ViviCam-5355", "", "ViviCam5355", "????    ", "", "",
        "?" + std::string(35, ' '), "", "?" + std::string(9, ' '), " ?.? ", "????" "-???", ""}},
      {&kEpson, "Epson-CX4900-CX5000-DX5000", 0,
       {0, "Epson-CX4900-CX5000-DX5000", "", "EPSON CX4900/CX5000/DX5000", "?.??      ", "",
        "", "?              ", "", std::string(8, ' '), " ?.? ", "....-...",
        std::string(12, ' ')}},
      {&kKodak, "Kodak-C663-Zoom", 0,
       {1, "Kodak-C663-Zoom", "EASTMAN KODAK COMPANY", "KODAK C663 ZOOM DIGITAL CAMERA",
        "0221      ", "MM   ", "      7636 ", "KDK0102IC663    .... ",
        "4b 44 4b 30 31 30 32 49 43 36 36 33 ..  ", "Kodak-1e   ", "   6,0Mpix ", "2006:01",
        "Genoeg-Kodak"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Key);
    // The key itself is not compared below, since NthRow has already matched it exactly.
    const tCameraRecord* r = NthRow(Filled(*c.List), c.Key, c.Nth);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->TypeNr, c.Want.TypeNr);
    EXPECT_EQ(r->sMake, c.Want.sMake);
    EXPECT_EQ(r->sModel, c.Want.sModel);
    EXPECT_EQ(r->sExifVersion, c.Want.sExifVersion);
    EXPECT_EQ(r->sByteOrder, c.Want.sByteOrder);
    EXPECT_EQ(r->sMakerSize, c.Want.sMakerSize);
    EXPECT_EQ(r->sHeaderText, c.Want.sHeaderText);
    EXPECT_EQ(r->sHeaderHex, c.Want.sHeaderHex);
    EXPECT_EQ(r->sMakernoteType, c.Want.sMakernoteType);
    EXPECT_EQ(r->sMpix, c.Want.sMpix);
    EXPECT_EQ(r->sDate, c.Want.sDate);
    EXPECT_EQ(r->sSortFolder, c.Want.sSortFolder);
  }
}

// ---- Look-ups ---------------------------------------------------------------------

TEST(CameraListsB, LookupCameraKey) {
  struct Case {
    const tListUnderTest* List;
    const char* Prefix;
    std::string Model, Key, Folder;
  };
  const std::string notFound;  // marks a miss: key and folder are the prefixed model
  // An empty folder beside a key is a hit on a row without a folder; only an empty key marks a
  // miss. The folder also tells a hit from a miss when the key alone cannot: "GT-i5700" would give
  // the same key by prefixing, but "Genoeg-Samsung" can only come from a row. The FujiFilm model
  // with the byte 1F inside is found only with that byte, and the same name without it is a miss.
  const Case cases[] = {
      {&kSamsung, "Samsung-", "Unknown Sensor", "Samsung-SGH-Z500", "Genoeg-Samsung"},
      {&kSamsung, "Samsung-", "SAMSUNG", "Samsung-Corelogic", "Genoeg-Samsung"},
      {&kSamsung, "Samsung-", "A707", "Samsung-A707", ""},
      {&kSamsung, "Samsung-", "SAMSUNG SGH-T809", "Samsung-SGH-D809", ""},
      {&kSamsung, "Samsung-", " ??? ", "Samsung-A500", ""},
      {&kSamsung, "Samsung-", "GT-I5700", "Samsung-GT-I5700", "Genoeg-Samsung"},
      {&kSamsung, "Samsung-", "GT-i5700", "Samsung-GT-i5700", "Genoeg-Samsung"},
      {&kSamsung, "Samsung-", "Samsung D70", notFound, notFound},
      {&kVivitar, "Vivitar-", "DIGITAL CAMERA", "Vivitar-ViviCam-3620", ""},
      {&kVivitar, "Vivitar-", "VIVICAM-4345", "Vivitar-ViviCam-4345", ""},
      {&kVivitar, "Vivitar-", "ViviCam 3715", "Vivitar-ViviCam-3715", ""},
      {&kVivitar, "Vivitar-", "Vivicam 3715", "Vivitar-ViviCam-3715", ""},
      {&kVivitar, "Vivitar-", "Vivicam 3705", notFound, notFound},
      {&kPolaroid, "Polaroid-", "i531", "Polaroid-i531", "Genoeg-Polaroid"},
      {&kPolaroid, "Polaroid-", "PDC 3080", "Polaroid-PDC3080", std::string(15, ' ')},
      {&kPolaroid, "Polaroid-", "PDC3080", "Polaroid-PDC3080", std::string(15, ' ')},
      {&kPolaroid, "Polaroid-", "Model a500#", "Polaroid-Model-a500", std::string(15, ' ')},
      {&kPolaroid, "Polaroid-", "i1032", notFound, notFound},
      {&kPolaroid, "Polaroid-", "PDC2070", "Polaroid-PDC2070", "Genoeg-Polaroid"},
      {&kPolaroid, "Polaroid-", "PDC2050", "Polaroid-PDC2050", std::string(15, ' ')},
      {&kPentax, "Pentax-", "PENTAX K200D", "Pentax-K200D", std::string(13, ' ')},
      {&kPentax, "Pentax-", "PENTAX K20D", "Pentax-K20D", std::string(13, ' ')},
      {&kPentax, "Pentax-", "PENTAX EI-200 (V1.10)", "Pentax-EI-200", "Genoeg-Pentax"},
      {&kPentax, "Pentax-", "PENTAX EI-200 (V01.00)", "Pentax-EI-200", std::string(13, ' ')},
      {&kPentax, "Pentax-", "A", "Pentax-A", std::string(13, ' ')},
      {&kPentax, "Pentax-", "Optio E65", "Pentax-Optio-E65", "Genoeg-Pentax"},
      {&kPentax, "Pentax-", "PENTAX K-5", "Pentax-K-5", "Genoeg-Pentax"},
      {&kPentax, "Pentax-", "pentax k-5", notFound, notFound},
      {&kBenQ, "BenQ-", "DSC", "BenQ-DC-C30", std::string(11, ' ')},
      {&kBenQ, "BenQ-", "DC C103X series", "BenQ-DC-C103X-series", std::string(11, ' ')},
      {&kBenQ, "BenQ-", "BenQ DC T700", "BenQ-DC-T700", std::string(11, ' ')},
      {&kBenQ, "BenQ-", "DC T700", notFound, notFound},
      {&kCasio, "Casio-", "G'zOne", "Casio-G-zOne", ""},
      {&kCasio, "Casio-", "G-zOne", notFound, notFound},
      {&kCasio, "Casio-", "EX-Z1000", "Casio-EX-Z1000", "Genoeg-Casio"},
      {&kCasio, "Casio-", "CASIO EX-Z1000", notFound, notFound},
      {&kDoCoMo, "DoCoMo-", "SO902iWP+", "DoCoMo-SO902iWP", "Genoeg-Docomo"},
      {&kDoCoMo, "DoCoMo-", "F2102V", "DoCoMo-F2102V", std::string(13, ' ')},
      {&kEpson, "Epson-", "CP-800", "Epson-CP-800", std::string(12, ' ')},
      {&kEpson, "Epson-", "EPSON scanner", "Epson-Scanner", std::string(12, ' ')},
      {&kEpson, "Epson-", "EPSON SCANNER", notFound, notFound},
      {&kFujiFilm, "FujiFilm-", "A100", "FujiFilm-A100", "Genoeg-FujiFilm"},
      {&kFujiFilm, "FujiFilm-", "FinePix S5700 S700", "FujiFilm-FinePix-S5700",
       "Genoeg-FujiFilm"},
      {&kFujiFilm, "FujiFilm-", "FinePix F10", "FujiFilm-FinePix-F10", "Genoeg-FujiFilm"},
      {&kFujiFilm, "FujiFilm-", "FinePix1300", "FujiFilm-FinePix-1300", "Genoeg-FujiFilm"},
      {&kFujiFilm, "FujiFilm-", "FineP\x1Fix AV250", "FujiFilm-FinePix-AV250",
       std::string(15, ' ')},
      {&kFujiFilm, "FujiFilm-", "FinePix AV250", notFound, notFound},
      {&kKodak, "Kodak-", "KODAK C310 DIGITAL CAMERA", "Kodak-C310", "Genoeg-Kodak"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Model);
    // The folder starts with a text that no case expects, so a look-up that left it untouched
    // would fail.
    std::string model = c.Model, folder = "stale";
    Filled(*c.List).LookupCameraKey(model, folder, c.Prefix);
    if (c.Key.empty()) {
      // On a miss the trimmed model is placed behind the prefix even if it already names the
      // maker: "Samsung D70" becomes "Samsung-Samsung D70".
      const std::string prefixed = c.Prefix + Trim(c.Model);
      EXPECT_EQ(model, prefixed);
      EXPECT_EQ(folder, prefixed);
    } else {
      EXPECT_EQ(model, c.Key);
      EXPECT_EQ(folder, c.Folder);
    }
  }
}

// Duplicated keys and models: the look-up always takes the first row that
// carries the model, and rows of one key can be told apart by their models.
TEST(CameraListsB, FindByModelTakesTheFirstRowOfTheModel) {
  struct Case {
    const tListUnderTest* List;
    std::string Model, Key;
    int Nth;
  };
  // Nth is the row's place among the rows of its key, counted from 0. The two spellings "ViviCam
  // 3715" and "Vivicam 3715" reach rows 0 and 1 of the same key, and the Palmpix case reaches the
  // fourth row of its key.
  const Case cases[] = {
      {&kSamsung, "Unknown Sensor", "Samsung-SGH-Z500", 0},
      {&kVivitar, "ViviCam 3715", "Vivitar-ViviCam-3715", 0},
      {&kVivitar, "Vivicam 3715", "Vivitar-ViviCam-3715", 1},
      {&kVivitar, "VIVICAM 5340S", "Vivitar-ViviCam-5340s", 0},
      {&kPolaroid, "PDC 5350", "Polaroid-PDC5350", 0},
      {&kPolaroid, "Model a500#", "Polaroid-Model-a500", 1},
      {&kPentax, "PENTAX K200D", "Pentax-K200D", 0},
      {&kPentax, "PENTAX EI-200 (V1.10)", "Pentax-EI-200", 1},
      {&kBenQ, "3MDSC", "BenQ-DC5330", 0},
      {&kBenQ, "DC C1230", "BenQ-DC-C1230", 0},
      {&kFujiFilm, "FinePix S5800 S800", "FujiFilm-FinePix-S5800", 0},
      {&kKodak, "KODAK C310 DIGITAL CAMERA", "Kodak-C310", 0},
      {&kKodak, "KODAK EASYSHARE Z950 Digital Camera", "Kodak-Z950", 0},
      {&kKodak, "KODAK EASYSHARE Z950 DIGITAL CAMERA", "Kodak-Z950", 1},
      {&kKodak, "KODAK PALMPIX CAMERA V3.2.0000", "Kodak-Palmpix", 3},
      {&kKodak, "DCS Pro SLR/c", "Kodak-DCS-Pro-SLR-c", 0},
      {&kKodak, "Kodak DCS Pro SLR/c", "Kodak-DCS-Pro-SLR-c", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Model);
    const tCameraList& list = Filled(*c.List);
    // The expected row is found by key and position, independently of its model. Addresses are
    // then compared, so another row with the same contents would not pass.
    const tCameraRecord* want = NthRow(list, c.Key, c.Nth);
    ASSERT_NE(want, nullptr);
    EXPECT_EQ(list.FindByModel(c.Model), want);
  }
  // The two type numbers of one key: ViviCam 3715 stands in the type-4 and type-5 tables.
  EXPECT_EQ(Filled(kVivitar).FindByModel("ViviCam 3715")->TypeNr, 4);
  EXPECT_EQ(Filled(kVivitar).FindByModel("Vivicam 3715")->TypeNr, 5);
  // As with ViviCam 3715, the spelling of the model decides the type: the two rows of
  // Kodak-DCS-Pro-SLR-c are of type 21 and type 0.
  EXPECT_EQ(Filled(kKodak).FindByModel("DCS Pro SLR/c")->TypeNr, 21);
  EXPECT_EQ(Filled(kKodak).FindByModel("Kodak DCS Pro SLR/c")->TypeNr, 0);
}

// Lists whose rows carry blank models (Samsung, Vivitar, BenQ, FujiFilm, Kodak)
// still never file a camera without a model under one of them.
TEST(CameraListsB, BlankModelFindsNoRow) {
  for (const tListUnderTest* l : {&kSamsung, &kVivitar, &kBenQ, &kFujiFilm, &kKodak}) {
    SCOPED_TRACE(l->Name);
    // Both forms amount to a blank model, since the given text is trimmed before it is compared.
    EXPECT_EQ(Filled(*l).FindByModel(""), nullptr);
    EXPECT_EQ(Filled(*l).FindByModel("   "), nullptr);
    std::string model = "  ", folder;
    Filled(*l).LookupCameraKey(model, folder, std::string(l->Name) + "-");
    // With nothing behind the prefix, key and folder both become the maker's name and a hyphen,
    // such as "Vivitar-".
    EXPECT_EQ(model, std::string(l->Name) + "-");
    EXPECT_EQ(folder, model);
  }
}

// ---- Camera tables ----------------------------------------------------------------

TEST(CameraListsB, TableSelectsRowsByType) {
  struct Case {
    const tListUnderTest* List;
    uint8_t Filter;
    size_t Rows;
    std::vector<std::string> Keys;  // the selected keys, where the list names them
  };
  // An empty key list means that only the number of rows is checked. Filters such as 22 for
  // Samsung or 10 for Kodak name a type the list does not have, so the table must hold no data
  // rows.
  const Case cases[] = {
      {&kSamsung, 255, 792, {}},
      {&kSamsung, 81, 165, {}},
      {&kSamsung, 0, 429, {}},
      {&kSamsung, 22, 0, {}},
      {&kVivitar, 255, 74, {}},
      {&kVivitar, 9, 15, {}},
      {&kVivitar, 0, 35, {}},
      {&kVivitar, 2, 2, {"Vivitar-DVR-310", "Vivitar-DVR-510"}},
      {&kPolaroid, 255, 69, {}},
      {&kPolaroid, 24, 7, {}},
      {&kPolaroid, 0, 35, {}},
      {&kPolaroid, 22, 1, {"Polaroid-i633"}},
      {&kPentax, 255, 138, {}},
      {&kPentax, 22, 2, {"Pentax-Optio-E20", "Pentax-Optio-E25"}},
      {&kPentax, 21, 1, {"Pentax-Optio-E65"}},
      {&kPentax, 5, 0, {}},
      {&kBenQ, 255, 135, {}},
      {&kBenQ, 4, 43, {}},
      {&kBenQ, 0, 21, {}},
      {&kBenQ, 6, 0, {}},
      {&kCasio, 255, 161, {}},
      {&kCasio, 11, 2, {"Casio-830CA", "Casio-930CA"}},
      {&kCasio, 10, 1, {"Casio-QV-R200"}},
      {&kCasio, 3, 0, {}},
      {&kDoCoMo, 255, 216, {}},
      {&kDoCoMo, 20, 2, {"DoCoMo-M702iG", "DoCoMo-M702iS"}},
      {&kDoCoMo, 0, 92, {}},
      {&kDoCoMo, 2, 0, {}},
      {&kEpson, 255, 23, {}},
      {&kEpson, 1, 16, {}},
      {&kEpson, 0, 7, {}},
      {&kEpson, 2, 0, {}},
      {&kFujiFilm, 255, 232, {}},
      {&kFujiFilm, 1, 177, {}},
      {&kFujiFilm, 99, 1, {"FujiFilm-Axia-iX-100"}},
      {&kFujiFilm, 2, 0, {}},
      {&kKodak, 255, 222, {}},
      {&kKodak, 8, 31, {}},
      {&kKodak, 10, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.List->Name) + " " + IntToStr(c.Filter));
    std::string html = "old text";
    // The table function fills the slot itself when it is empty, so no call to Filled is needed
    // before it.
    c.List->Table(c.Filter, html);
    const std::vector<std::string> keys = TableKeys(html);
    EXPECT_EQ(keys.size(), c.Rows);
    if (!c.Keys.empty()) {
      EXPECT_EQ(keys, c.Keys);
    }
    if (c.Filter == 255) {  // all rows, in list order
      std::vector<std::string> all;
      // The slot can be read directly here because the table call above has filled it. Comparing
      // sequences checks that the table keeps the order of the list as well as its rows.
      for (const tCameraRecord& r : (*c.List->Slot)->Records()) all.push_back(r.sCameraKey);
      EXPECT_EQ(keys, all);
    }
  }
}

TEST(CameraListsB, TableCellsShowTheStoredTextsTrimmed) {
  struct Case {
    const tListUnderTest* List;
    uint8_t Filter;
    const char* Key;
    std::vector<std::string> Cells;  // texts the key's row must hold
  };
  const std::string nbspFull = "<td class=TopNam>&nbsp;";
  const Case cases[] = {
      // A full-shape model is escaped; the short shapes pass it as it stands.
      {&kSamsung, 21, "Samsung-D70", {"<td class=TopNam>&lt;Samsung D70 / D75 / S730 / S750&gt;"}},
      {&kPentax, 3, "Pentax-Optio-A10", {"<td class=TopNam>AOC.II&lt;............."}},
      {&kPentax, 3, "Pentax-Optio-A40", {"<td class=TopNam>AOC.II&gt;............."}},
      // Cells that summarise several files are shown as written.
      {&kDoCoMo, 99, "DoCoMo-F01A", {"<td class=TopNam>II MM ", "<td class=TopNam>1-4 "}},
      {&kFujiFilm, 0, "FujiFilm-DS-10", {"<td class=TopNam>0100 0110 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Key);
    std::string html;
    c.List->Table(c.Filter, html);
    // The blank after the key stops the search from landing on a longer key that begins with the
    // same text.
    const size_t at = html.find(std::string("  <tr><td class=TopNam>") + c.Key + " ");
    ASSERT_NE(at, std::string::npos);
    // The text is cut at the end of this row, so a cell of a later row cannot satisfy the checks.
    const std::string row = html.substr(at, html.find("</tr>", at) - at);
    // Each expected text begins with the cell's tag, so it also proves that leading blanks are
    // gone: DoCoMo-F01A stores its maker size as "  1-4 ", yet the cell begins with the 1.
    for (const std::string& cell : c.Cells) EXPECT_NE(row.find(cell), std::string::npos) << cell;
  }
  // Rows known by name only show their key and "&nbsp;" in every other cell.
  for (const auto& [list, key, cells] :
       {std::tuple{&kVivitar, "Vivitar-DVR-530", 6}, std::tuple{&kPentax, "Pentax-K-01", 8}}) {
    SCOPED_TRACE(key);
    std::string html;
    // Both rows are of type 0, so the table is limited to that type.
    list->Table(0, html);
    const size_t at = html.find(std::string("  <tr><td class=TopNam>") + key + " ");
    ASSERT_NE(at, std::string::npos);
    const std::string row = html.substr(at, html.find("</tr>", at) - at);
    // A short row has seven cells, so with the key taken off Vivitar-DVR-530 shows 6 blank ones. A
    // full row has eleven, and Pentax-K-01 states its make and model besides the key, which leaves
    // 8.
    int nbsp = 0;
    for (size_t p = row.find("&nbsp;"); p != std::string::npos; p = row.find("&nbsp;", p + 1))
      ++nbsp;
    EXPECT_EQ(nbsp, cells);
  }
}
