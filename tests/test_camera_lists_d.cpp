// Integrity of the Minolta, Nikon, Nokia, Panasonic, Ricoh, Sharp, Noritsu,
// Phase One, RIM, Sigma, Syntek, Motorola and Vodafone camera lists and of the
// Sanyo and Toshiba camera tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cameradb/e_camera_html.h"
#include "cameradb/e_camera_list.h"
#include "cameradb/mMotorola.h"
#include "cameradb/mVodafone.h"
#include "core/e_strings.h"

namespace {

// Slot holds the address of the global pointer, not of the list, so this table can be built before
// a list exists. The list behind it is to be read after Fill has run.
struct tListUnderTest {
  const char* Name;
  void (*Fill)();
  std::unique_ptr<tCameraList>* Slot;
  void (*Table)(uint8_t, std::string&);  // nullptr: the list has no table
};

// Name is just the handle the test cases use to pick a list, spelled without blanks ("PhaseOne").
// The last two entries have a null Table, so a loop that renders must test it first.
const tListUnderTest kLists[] = {
    {"Minolta", FillMinoltaCameraList, &MinoltaCameraList, MakeMinoltaCameraTableHtml},
    {"Nikon", FillNikonCameraList, &NikonCameraList, MakeNikonCameraTableHtml},
    {"Nokia", FillNokiaCameraList, &NokiaCameraList, MakeNokiaCameraTableHtml},
    {"Panasonic", FillPanasonicCameraList, &PanasonicCameraList, MakePanasonicCameraTableHtml},
    {"Ricoh", FillRicohCameraList, &RicohCameraList, MakeRicohCameraTableHtml},
    {"Sharp", FillSharpCameraList, &SharpCameraList, MakeSharpCameraTableHtml},
    {"Noritsu", FillNoritsuCameraList, &NoritsuCameraList, MakeNoritsuCameraTableHtml},
    {"PhaseOne", FillPhaseOneCameraList, &PhaseOneCameraList, MakePhaseOneCameraTableHtml},
    {"Rim", FillRimCameraList, &RimCameraList, MakeRimCameraTableHtml},
    {"Sigma", FillSigmaCameraList, &SigmaCameraList, MakeSigmaCameraTableHtml},
    {"Syntek", FillSyntekCameraList, &SyntekCameraList, MakeSyntekCameraTableHtml},
    {"Motorola", FillMotorolaCameraList, &MotorolaCameraList, nullptr},
    {"Vodafone", FillVodafoneCameraList, &VodafoneCameraList, nullptr},
};

// The name is compared by content and case counts. The result refers into the static table, so it
// stays valid for the whole run.
const tListUnderTest& ListNamed(const std::string& aName) {
  for (const tListUnderTest& l : kLists)
    if (aName == l.Name) return l;
  // A mistyped name in a case table ends here, and googletest reports the exception as a failure
  // of that test instead of the test going on with no list.
  throw std::logic_error("no list " + aName);
}

// Fill runs again on each call, also when the list is already there. Callers keep references and
// record pointers across calls, which works because a repeated Fill neither replaces the list nor
// adds rows; SecondFillAddsNothing checks that.
const tCameraList& Filled(const std::string& aName) {
  const tListUnderTest& l = ListNamed(aName);
  l.Fill();
  return **l.Slot;
}

// The rows of one camera key, in list order.
std::vector<const tCameraRecord*> RowsOf(const tCameraList& aList, const std::string& aKey) {
  // Holds pointers into the list, not copies, so the rows must outlive the result and keep their
  // places. The key is compared exactly as stored; an unknown key gives an empty vector.
  std::vector<const tCameraRecord*> rows;
  for (const tCameraRecord& r : aList.Records())
    if (r.sCameraKey == aKey) rows.push_back(&r);
  return rows;
}

// Position of a record within its list, counted among the rows of its key.
int Occurrence(const tCameraList& aList, const tCameraRecord* aRecord) {
  // The address is tested before the key is counted, so the record itself is not included: the
  // first row of a key gives 0. For the second of the two "Sharp-VN-EZ5" rows, the first one
  // raises n to 1 and 1 is returned. Keys alone could not tell the two apart.
  int n = 0;
  for (const tCameraRecord& r : aList.Records()) {
    if (&r == aRecord) return n;
    if (r.sCameraKey == aRecord->sCameraKey) ++n;
  }
  // Reached when the record is not an element of this very list; a copy of a row ends here too, as
  // addresses are compared.
  return -1;
}

// The camera keys of the data rows of a rendered table, in order (the header
// row is left out).
std::vector<std::string> RowKeys(const std::string& aHtml) {
  // Start of the first cell of a data row. The header row opens with a th cell and so never
  // matches; if the markup of the row routines changes, this text must follow.
  const std::string first = "  <tr><td class=TopNam>";
  std::vector<std::string> keys;
  for (size_t at = aHtml.find(first); at != std::string::npos; at = aHtml.find(first, at + 1)) {
    const size_t start = at + first.size();
    // The cell text runs up to the next closing td tag. Trimming lets it be compared with the bare
    // key, and a row with a blank key still adds an entry, so the number of keys equals the number
    // of data rows.
    keys.push_back(Trim(aHtml.substr(start, aHtml.find("</td>", start) - start)));
  }
  return keys;
}

// Counts row ends, the header row included, so callers expect one more than the data rows. It does
// not look at the first cell, which makes it an independent check on RowKeys.
size_t RowCount(const std::string& aHtml) {
  size_t n = 0;
  for (size_t at = aHtml.find("</tr>\r\n"); at != std::string::npos; at = aHtml.find("</tr>\r\n", at + 1))
    ++n;
  return n;
}

}  // namespace

// ---- Stated figures per list ------------------------------------------------------

TEST(CameraListsD, RowCountsTypeMixAndDuplicateKeys) {
  struct Case {
    const char* name;
    int32_t layout;
    int count;
    // The two key figures work together with the row count. Motorola has 14 rows but 9 keys, thus
    // 5 surplus rows: "Motorola-MB525" stands in 5 rows (4 surplus) and "Motorola-MB611" in 2 (1
    // surplus). The numbers in types must likewise add up to count.
    size_t distinctKeys;
    std::map<int32_t, int> types;
    std::set<std::string> duplicateKeys;
  };
  const Case cases[] = {
      {"Minolta", kCameraLayoutShort, 71, 68,
       {{0, 21}, {1, 4}, {2, 3}, {3, 1}, {4, 1}, {5, 2}, {6, 3}, {7, 1}, {8, 35}},
       {"Minolta-DiMAGE-RD3000", "Minolta-MAXXUM-5D", "Minolta-MAXXUM-7D"}},
      {"Nikon", kCameraLayoutFull, 209, 208, {{0, 68}, {1, 4}, {2, 10}, {3, 127}}, {"Nikon-E2500"}},
      {"Nokia", kCameraLayoutFull, 138, 124, {{0, 88}, {99, 50}},
       {"Nokia-9999", "Nokia-N95", "Nokia-N73", "Nokia-N86-8MP", "Nokia-5320", "Nokia-N81"}},
      {"Panasonic", kCameraLayoutFull, 466, 466,
       {{0, 191}, {1, 255}, {2, 12}, {3, 1}, {10, 3}, {99, 4}}, {}},
      {"Ricoh", kCameraLayoutFull, 84, 82,
       {{0, 7}, {1, 6}, {3, 56}, {11, 11}, {12, 1}, {20, 1}, {30, 1}, {99, 1}},
       {"Ricoh-Caplio-RR30", "Ricoh-GXR-MOUNT-A12-VL-NOKTON"}},
      {"Sharp", kCameraLayoutFull, 105, 99, {{0, 71}, {1, 27}, {2, 3}, {3, 2}, {10, 2}},
       {"Sharp-VL-MC500", "Sharp-VL-ME100", "Sharp-VL-MG10", "Sharp-VL-Z7", "Sharp-VL-Z950",
        "Sharp-VN-EZ5"}},
      {"Noritsu", kCameraLayoutFull, 14, 14, {{0, 14}}, {}},
      {"PhaseOne", kCameraLayoutFull, 26, 26, {{0, 26}}, {}},
      {"Rim", kCameraLayoutFull, 33, 33, {{0, 32}, {1, 1}}, {}},
      {"Sigma", kCameraLayoutFull, 28, 14, {{1, 16}, {2, 8}, {3, 4}},
       {"Sigma-DP1", "Sigma-DP1-Merrill", "Sigma-DP1S", "Sigma-DP1X", "Sigma-DP2",
        "Sigma-DP2-Merrill", "Sigma-DP2S", "Sigma-DP2X", "Sigma-SD1", "Sigma-SD1-Merrill",
        "Sigma-SD10", "Sigma-SD14", "Sigma-SD15"}},
      {"Syntek", kCameraLayoutFull, 4, 4, {{1, 4}}, {}},
      {"Motorola", kCameraLayoutFull, 14, 9, {{0, 14}}, {"Motorola-MB525", "Motorola-MB611"}},
      {"Vodafone", kCameraLayoutFull, 14, 14, {{0, 14}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const tCameraList& list = Filled(c.name);
    EXPECT_EQ(list.Layout, c.layout);
    EXPECT_EQ(list.Count(), c.count);
    // Whole maps are compared below, so a type number that the case does not mention fails the
    // test as well as a wrong count does.
    std::map<int32_t, int> types;
    std::map<std::string, int> keys;
    for (const tCameraRecord& r : list.Records()) {
      ++types[r.TypeNr];
      ++keys[r.sCameraKey];
    }
    EXPECT_EQ(types, c.types);
    // An empty key counts as a key: the 99 of Sharp include the one of its empty first row.
    EXPECT_EQ(keys.size(), c.distinctKeys);
    std::set<std::string> duplicates;
    for (const auto& [key, n] : keys)
      if (n > 1) duplicates.insert(key);
    EXPECT_EQ(duplicates, c.duplicateKeys);
  }
  EXPECT_EQ(Filled("Sharp").Records().front().sCameraKey, "");  // the empty first row
  // The duplicate sets say merely that a key occurs more than once; these lines pin how often for
  // three of them.
  EXPECT_EQ(RowsOf(Filled("Nokia"), "Nokia-9999").size(), 8u);
  EXPECT_EQ(RowsOf(Filled("Motorola"), "Motorola-MB525").size(), 5u);
  EXPECT_EQ(RowsOf(Filled("Sigma"), "Sigma-DP1").size(), 3u);
}

// One type number can cover several labels, so number and label are matched together. The parts
// add up to the type totals: Ricoh type 3 has 1 + 54 + 1 = 56 rows, and Minolta type 0 has 20
// unlabelled rows and 1 labelled "Minolta-0", 21 in all.
TEST(CameraListsD, TypeLabelsPerType) {
  struct Case {
    const char* list;
    int32_t type;
    const char* label;  // trimmed
    int count;
  };
  const Case cases[] = {
      {"Minolta", 0, "", 20},           {"Minolta", 0, "Minolta-0", 1},
      {"Minolta", 8, "Minolta-8", 35},  {"Nikon", 0, "", 68},
      {"Nikon", 3, "Nikon-3", 127},     {"Nokia", 99, "Nokia-99", 50},
      {"Nokia", 0, "", 88},             {"Panasonic", 10, "Panasonic-10", 3},
      {"Panasonic", 0, "", 191},        {"Ricoh", 1, "Ricoh-1a", 1},
      {"Ricoh", 1, "Ricoh-1b", 4},      {"Ricoh", 1, "Ricoh-1c", 1},
      {"Ricoh", 3, "Ricoh-3a", 1},      {"Ricoh", 3, "Ricoh-3b", 54},
      {"Ricoh", 3, "Ricoh-3c", 1},      {"Ricoh", 11, "Ricoh-11", 11},
      {"Ricoh", 0, "", 7},              {"Sharp", 1, "Sharp-01", 27},
      {"Sharp", 10, "Sharp-10", 2},     {"Sharp", 0, "", 71},
      {"Rim", 1, "Rim-1", 1},           {"Sigma", 1, "Sigma-1a", 14},
      {"Sigma", 1, "Sigma-1b", 1},      {"Sigma", 1, "Sigma-1c", 1},
      {"Sigma", 2, "Sigma-2", 8},       {"Sigma", 3, "Sigma-3", 4},
      {"Syntek", 1, "Syntek-1", 4},     {"Motorola", 0, "", 14},
  };
  for (const Case& c : cases) {
    int n = 0;
    for (const tCameraRecord& r : Filled(c.list).Records())
      if (r.TypeNr == c.type && Trim(r.sMakernoteType) == c.label) ++n;
    EXPECT_EQ(n, c.count) << c.list << " " << c.type << " " << c.label;
  }
}

// Spelling and case count as written: the Nikon rows split into 169 "NIKON", 25 "NIKON
// CORPORATION" and 15 "Nikon", together the 209 rows of the list. Merging such variants in the
// data would break these figures. Only the filling blanks are ignored.
TEST(CameraListsD, MakeAndFolderCounts) {
  struct Case {
    const char* list;
    bool folder;        // count sort folders, else makes
    const char* value;  // trimmed
    int count;
  };
  const Case cases[] = {
      {"Nikon", false, "NIKON", 169},        {"Nikon", false, "NIKON CORPORATION", 25},
      {"Nikon", false, "Nikon", 15},         {"Nokia", false, "Nokia", 136},
      {"Nokia", false, "???", 2},            {"Noritsu", false, "NORITSU KOKI", 10},
      {"Noritsu", false, "Noritsu Koki", 2}, {"Noritsu", false, "Noritsu", 2},
      {"Rim", false, "Research In Motion", 32}, {"Rim", false, "RIM", 1},
      {"Sigma", false, "SIGMA", 27},         {"Sigma", false, "SIGMA.CO", 1},
      {"PhaseOne", false, "Phase One", 26},  {"Vodafone", false, "Vodafone", 14},
      {"Ricoh", false, "RICOH", 81},          {"Ricoh", false, "Ricoh", 2},
      {"Ricoh", false, "Caplio", 1},         {"Motorola", false, "Motorola", 10},
      {"Motorola", false, "Motorola Korea Inc", 2}, {"Motorola", false, "MOTOROLA", 2},
      {"Sharp", false, "SHARP", 104},
      {"Minolta", true, "Genoeg-Minolta", 33}, {"Nikon", true, "Genoeg-Nikon", 121},
      {"Nokia", true, "Genoeg-Nokia", 87},   {"Panasonic", true, "Genoeg-Panasonic", 212},
      {"Ricoh", true, "Genoeg-Ricoh", 41},   {"Sharp", true, "Genoeg-Sharp", 49},
      {"Sigma", true, "Genoeg-Sigma", 24},   {"Noritsu", true, "genoeg-noritsu", 1},
  };
  for (const Case& c : cases) {
    int n = 0;
    for (const tCameraRecord& r : Filled(c.list).Records())
      if (Trim(c.folder ? r.sSortFolder : r.sMake) == c.value) ++n;
    EXPECT_EQ(n, c.count) << c.list << " " << c.value;
  }
}

// Every row names the model its camera writes, but for the rows that write none.
TEST(CameraListsD, ModelsAreBlankOnlyWhereNoTextIsWritten) {
  // The values are the keys of the rows whose model is blank. An empty set demands that no row is
  // blank, whereas the entry for Sharp holds one empty string, the key of its empty first row. A
  // multiset is used so that two blank rows sharing a key would count as two.
  const std::map<std::string, std::multiset<std::string>> want = {
      {"Minolta", {"Minolta-ALPHA-SWEET-DIGITAL", "Minolta-DYNAX-5D"}},
      {"Nikon", {}},
      {"Nokia", {"Nokia-6600", "Nokia-7650"}},
      {"Panasonic",
       {"Panasonic-DMC-FH6", "Panasonic-DMC-LZ20", "Panasonic-HD-Writer-AE-2.0",
        "Panasonic-HD-Writer-AE-3.0", "Panasonic-NV-DC1000", "Panasonic-NV-DCF1",
        "Panasonic-NV-DCF2", "Panasonic-NV-DCF3", "Panasonic-NV-GS11", "Panasonic-NV-GS22",
        "Panasonic-NV-GS33", "Panasonic-PV-G150", "Panasonic-PV-GS11", "Panasonic-PV-GS22",
        "Panasonic-PV-GS23", "Panasonic-PV-VM202", "Panasonic-SDR-S300"}},
      {"Ricoh", {}},
      {"Sharp", {""}},
      {"Noritsu", {"Noritsu-Koki"}},
      {"PhaseOne", {}},
      {"Rim", {}},
      {"Sigma", {}},
      {"Syntek", {}},
      {"Vodafone", {}},
  };
  for (const auto& [name, keys] : want) {
    std::multiset<std::string> blank;
    for (const tCameraRecord& r : Filled(name).Records())
      if (Trim(r.sModel).empty()) blank.insert(r.sCameraKey);
    EXPECT_EQ(blank, keys) << name;
  }
  // Placeholder rows carry no make either; every other Panasonic row does.
  int panasonicMakes = 0;
  // The make is compared without trimming, so a cell stored with filling blanks would not be
  // counted.
  for (const tCameraRecord& r : Filled("Panasonic").Records())
    if (r.sMake == "Panasonic") ++panasonicMakes;
  // 17 is the number of Panasonic keys in the map above, which leaves 449 rows that must carry the
  // make.
  EXPECT_EQ(panasonicMakes, 466 - 17);
}

// The first bytes a makernote type is told by stand at the head of its rows.
TEST(CameraListsD, HeadersBeginWithTheBytesTheTypeIsToldBy) {
  struct Case {
    const char* list;
    const char* label;
    // Text in the form of the stored column: lower-case hex pairs with one blank between them. The
    // comparison is on characters, so another case or spacing in the data would fail.
    const char* hexStart;
  };
  const Case cases[] = {
      {"Nikon", "Nikon-1", "4e 69 6b 6f 6e 00 01 00"},
      {"Nikon", "Nikon-3", "4e 69 6b 6f 6e 00 02"},
      {"Panasonic", "Panasonic-1", "50 61 6e 61 73 6f 6e 69 63 00 00 00"},
      {"Panasonic", "Panasonic-2", "4d 4b 45"},
      {"Ricoh", "Ricoh-3b", "52 69 63 6f 68"},
      {"Sigma", "Sigma-1a", "53 49 47 4d 41 00 00 00 01 00"},
      {"Sigma", "Sigma-1b", "46 4f 56 45 4f 4e 00 00 01 00"},
      {"Sigma", "Sigma-2", "53 49 47 4d 41 00 00 00 00 02"},
      {"Sigma", "Sigma-3", "53 49 47 4d 41 00 00 00 00 03"},
      {"Sharp", "Sharp-10", "46 55 4a 49 46 49 4c 4d"},
      {"Rim", "Rim-1", "52 49 4d 30 52 44 30 30"},
  };
  for (const Case& c : cases) {
    // Counts the rows that were really tested. Without the check after the loop, a label that no
    // row carries would pass unnoticed.
    int n = 0;
    for (const tCameraRecord& r : Filled(c.list).Records())
      if (Trim(r.sMakernoteType) == c.label) {
        ++n;
        // Searching backwards from position 0 can match at the very start alone, so a result of 0
        // means "begins with"; anything else gives npos.
        EXPECT_EQ(r.sHeaderHex.rfind(c.hexStart, 0), 0u) << c.list << " " << r.sCameraKey;
      }
    EXPECT_GT(n, 0) << c.list << " " << c.label;
  }
}

// Every stored cell of a list is its padded literal: one width per column, so a
// value longer than its column (a slip in the data) shows as a deviating width.
TEST(CameraListsD, StoredCellsKeepOneWidthPerColumn) {
  for (const tListUnderTest& l : kLists) {
    SCOPED_TRACE(l.Name);
    l.Fill();
    const std::vector<tCameraRecord>& rows = (*l.Slot)->Records();
    const tCameraRecord& first = rows.front();
    for (const tCameraRecord& r : rows) {
      SCOPED_TRACE(r.sCameraKey);
      EXPECT_EQ(r.sExifVersion.size(), first.sExifVersion.size());
      EXPECT_EQ(r.sByteOrder.size(), first.sByteOrder.size());
      EXPECT_EQ(r.sMakerSize.size(), first.sMakerSize.size());
      EXPECT_EQ(r.sHeaderText.size(), first.sHeaderText.size());
      EXPECT_EQ(r.sHeaderHex.size(), first.sHeaderHex.size());
      EXPECT_EQ(r.sMakernoteType.size(), first.sMakernoteType.size());
      EXPECT_EQ(r.sMpix.size(), first.sMpix.size());
      EXPECT_EQ(r.sDate.size(), first.sDate.size());
      // Minolta passes a folder name or the empty text, never blanks.
      if (std::string(l.Name) != "Minolta") {
        EXPECT_EQ(r.sSortFolder.size(), first.sSortFolder.size());
      }
    }
  }
  // Minolta folders have two lengths, so the width test above cannot cover them; here the text
  // itself must be one of the two permitted values.
  for (const tCameraRecord& r : Filled("Minolta").Records())
    EXPECT_TRUE(r.sSortFolder == "Genoeg-Minolta" || r.sSortFolder.empty()) << r.sCameraKey;
}

TEST(CameraListsD, CellsThatRowsPinKeepTheirForm) {
  const tCameraList& nikon = Filled("Nikon");
  const tCameraRecord* d700 = nikon.FindByModel("NIKON D700");
  // Must stop the test on failure, because the lines below read through the pointer.
  ASSERT_NE(d700, nullptr);
  EXPECT_EQ(d700->sMakerSize, " 31780 ");      // right-aligned, one blank after
  EXPECT_EQ(d700->sMpix, " 12,1Mpix ");
  // StoredCellsKeepOneWidthPerColumn holds all Nikon rows to one width, so this figure applies to
  // the whole column.
  EXPECT_EQ(d700->sHeaderHex.size(), 63u);

  const tCameraList& nokia = Filled("Nokia");
  // This row is fetched by key because its model is empty, and FindByModel returns nothing for an
  // empty model.
  EXPECT_EQ(RowsOf(nokia, "Nokia-6600").front()->sMake, "???");  // written "    ???"
  EXPECT_EQ(RowsOf(nokia, "Nokia-6600").front()->sModel, "");
  EXPECT_EQ(nokia.FindByModel("N95")->sHeaderHex, "40 05 00 01 ..       ");

  const tCameraList& panasonic = Filled("Panasonic");
  // The model of this row is blank too, hence the search by key. The leading blanks belong to the
  // stored date.
  EXPECT_EQ(RowsOf(panasonic, "Panasonic-NV-DC1000").front()->sDate, "        --");

  const tCameraList& sharp = Filled("Sharp");
  EXPECT_EQ(sharp.Records().front().sDate, "----:-----");
  const auto ez5 = RowsOf(sharp, "Sharp-VN-EZ5");
  // Both rows are indexed next, so a wrong number must end the test. They share their key, and it
  // is their order in the list that tells the " 6-64 " row from the " 6-68 " one.
  ASSERT_EQ(ez5.size(), 2u);
  EXPECT_EQ(ez5[0]->sMakerSize, " 6-64 ");
  EXPECT_EQ(ez5[1]->sMakerSize, " 6-68 ");

  const tCameraList& noritsu = Filled("Noritsu");
  EXPECT_EQ(noritsu.Records().front().sByteOrder, " II       ");
  EXPECT_EQ(noritsu.Records().front().sMakerSize, "0  ");

  const tCameraList& motorola = Filled("Motorola");
  EXPECT_EQ(motorola.Records().front().sMakerSize, "   ?? ");
  EXPECT_EQ(motorola.Records().front().sHeaderHex, " .. ");
  EXPECT_EQ(motorola.Records().front().sMpix, " ?,?Mpix ");

  // Compares the characters of the C strings, not their addresses; the run of blanks before the
  // last number is part of the text.
  EXPECT_STREQ(kmMotorolaVersion, "1.02 2018-03-02    41");
  EXPECT_STREQ(kmVodafoneVersion, "1.03 2018-03-02    95");
}

// ---- Look-ups ------------------------------------------------------------------------

TEST(CameraListsD, LookupsFindTheFirstMatchingRow) {
  struct Case {
    const char* list;
    const char* model;
    const char* key;
    // Two models may share a key, so the key alone does not prove which row was hit. "DYNAX 5D"
    // and "MAXXUM 5D" both yield "Minolta-MAXXUM-5D", the former from its row 0 and the latter
    // from its row 1.
    int occurrence;  // which row of that key is found
    const char* folder;
  };
  const std::string b12(12, ' ');
  // Blanks around the model asked for are ignored, as the padded " NIKON D700  " shows. Folders
  // are given with their stored blanks, so "" and a run of blanks are different expectations.
  const Case cases[] = {
      {"Minolta", "DYNAX 5D", "Minolta-MAXXUM-5D", 0, "Genoeg-Minolta"},
      {"Minolta", "MAXXUM 5D", "Minolta-MAXXUM-5D", 1, "Genoeg-Minolta"},
      {"Minolta", "Dimage RD 3000", "Minolta-DiMAGE-RD3000", 0, "Genoeg-Minolta"},
      {"Minolta", "DiMAGE RD3000", "Minolta-DiMAGE-RD3000", 1, "Genoeg-Minolta"},
      {"Minolta", "Konica Digital Camera KD-400Z", "Konica-KD-400Z", 0, "Genoeg-Minolta"},
      {"Minolta", "KD-300Z", "Konica-KD-300Z", 0, ""},
      {"Minolta", "  ALPHA SWEET DIGITAL ", "Konica-Minolta-ALPHA-SWEET-DIGITAL", 0, ""},
      {"Nikon", "E2500", "Nikon-E2500", 0, "Genoeg-Nikon"},
      {"Nikon", " NIKON D700  ", "Nikon-D700", 0, "Genoeg-Nikon"},
      {"Nikon", "NIKON D800", "Nikon-D800", 0, "            "},
      {"Nokia", "9999", "Nokia-9999", 0, "Genoeg-Nokia"},
      {"Nokia", "5320", "Nokia-5320", 0, "Genoeg-Nokia"},
      {"Nokia", "Nokia 5320", "Nokia-5320", 1, "            "},
      {"Nokia", "N95", "Nokia-N95", 0, "Genoeg-Nokia"},
      {"Nokia", "Nokia N81", "Nokia-N81", 1, "Genoeg-Nokia"},
      {"Panasonic", "DMC-FZ50", "Panasonic-DMC-FZ50", 0, "Genoeg-Panasonic"},
      {"Panasonic", "PV-SD4090", "Panasonic-PV-SD4090", 0, "Genoeg-Panasonic"},
      {"Ricoh", "Caplio RR30", "Ricoh-Caplio-RR30", 0, "            "},
      {"Ricoh", "GR Digital", "Ricoh-GR-Digital", 0, "Genoeg-Ricoh"},
      {"Sharp", "VL-MR1", "Sharp-VL-MR1", 0, "            "},
      {"Sharp", "811SH", "Sharp-811SH", 0, "Genoeg-Sharp"},
      {"Noritsu", "QSS", "Noritsu-Koki-QSS", 0, "genoeg-noritsu"},
      {"Sigma", "SIGMA DP1", "Sigma-DP1", 0, "Genoeg-Sigma"},
      {"PhaseOne", "P 45+", "PhaseOne-P-45+", 0, ""},
      {"PhaseOne", "P45+", "PhaseOne-P45+", 0, ""},
      {"Rim", "BlackBerry 9700", "Rim-BlackBerry-9700", 0, "               "},
      {"Motorola", "MB525", "Motorola-MB525", 0, ""},
      {"Vodafone", "V903SH", "Vodafone-V903SH", 0, "            "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " \"" + c.model + "\"");
    const tCameraList& list = Filled(c.list);
    const tCameraRecord* r = list.FindByModel(c.model);
    // Ends the whole test at the first case that finds nothing, since the record is read right
    // below.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sCameraKey, c.key);
    EXPECT_EQ(Occurrence(list, r), c.occurrence);
    // The folder starts with a wrong text to prove that a hit overwrites it even when the stored
    // folder is empty, as for "KD-300Z". The model goes in as the search text and comes out as the
    // camera key; the prefix given must not appear in it.
    std::string model = c.model, folder = "stale";
    list.LookupCameraKey(model, folder, "Prefix-");
    EXPECT_EQ(model, c.key);
    EXPECT_EQ(folder, c.folder);  // exactly as stored, filling blanks included
  }
  // The type number identifies the row found: of the two "Nikon-E2500" rows just one is of type 2,
  // as the table test further down shows.
  EXPECT_EQ(Filled("Nikon").FindByModel("E2500")->TypeNr, 2);
  EXPECT_EQ(Filled("Nokia").FindByModel("9999")->TypeNr, 0);
  EXPECT_EQ(Filled("Ricoh").FindByModel("Caplio RR30")->sMakernoteType, "Ricoh-3a ");
}

TEST(CameraListsD, LookupsAreExactAndBlankModelsFindNothing) {
  struct Case {
    const char* list;
    const char* model;
  };
  // Near misses: other letter case ("n95"), a make put in front or left out ("Nokia N95", "D700"),
  // and a camera key given as a model ("Minolta-DYNAX-5D"). None may fall back to a similar row.
  const Case misses[] = {
      {"Minolta", "DIMAGE RD3000"}, {"Minolta", "Minolta-DYNAX-5D"},
      {"Nikon", "D700"},            {"Nikon", "Nikon D700"},
      {"Nokia", "n95"},             {"Nokia", "Nokia N95"},
      {"Ricoh", "caplio rr30"},     {"Vodafone", "Vodafone V903SH"},
  };
  for (const Case& c : misses) EXPECT_EQ(Filled(c.list).FindByModel(c.model), nullptr) << c.model;

  // Lists whose rows include empty models (Minolta, Nokia, Panasonic, Sharp,
  // Noritsu): a camera that names no model is none of them.
  for (const tListUnderTest& l : kLists) {
    l.Fill();
    EXPECT_EQ((*l.Slot)->FindByModel(""), nullptr) << l.Name;
    EXPECT_EQ((*l.Slot)->FindByModel(" \t "), nullptr) << l.Name;
  }

  // A miss still fills both outputs. The model is trimmed, the prefix is put in front, and the
  // folder receives the same text, so the caller never gets an empty folder name here.
  std::string model = "  NIKON D9999 ", folder;
  Filled("Nikon").LookupCameraKey(model, folder, "Nikon-");
  EXPECT_EQ(model, "Nikon-NIKON D9999");  // no test whether the prefix is there already
  EXPECT_EQ(folder, "Nikon-NIKON D9999");
}

// ---- Fill and table routines --------------------------------------------------------

TEST(CameraListsD, SecondFillAddsNothing) {
  for (const tListUnderTest& l : kLists) {
    l.Fill();
    const tCameraList* before = l.Slot->get();
    // The count is taken before the second Fill, and the old pointer is merely compared later. The
    // two checks complement each other: a new pointer would mean a rebuilt list, a higher count
    // rows appended to the same one.
    const int count = before->Count();
    l.Fill();
    // Rendering twice must leave the list alone as well. Lists without a table routine skip this
    // step.
    if (l.Table) {
      std::string html;
      l.Table(255, html);
      l.Table(255, html);
    }
    EXPECT_EQ(l.Slot->get(), before) << l.Name;
    EXPECT_EQ((*l.Slot)->Count(), count) << l.Name;
  }
}

TEST(CameraListsD, TablesShowTheRowsOfTheSelectedType) {
  struct Case {
    // The test calls no Fill of its own, so when it runs alone the table routines have to bring
    // their rows themselves.
    void (*table)(uint8_t, std::string&);
    // 255 shows the rows of all types, while 0 is a real type number and not a wildcard: for Nikon
    // it selects 68 of the 209 rows. A number no row has gives a table with the header alone.
    uint8_t filter;
    size_t rows;
    // Left empty where the order is not pinned; the check on keys is then skipped and just the
    // number of rows counts.
    std::vector<std::string> keys;  // the rows in order, where they are pinned
  };
  const Case cases[] = {
      {MakeMinoltaCameraTableHtml, 255, 71, {}},
      {MakeMinoltaCameraTableHtml, 8, 35, {}},
      {MakeMinoltaCameraTableHtml, 7, 1, {"Minolta-DiMAGE-E323"}},
      {MakeMinoltaCameraTableHtml, 0, 21, {}},
      {MakeMinoltaCameraTableHtml, 9, 0, {}},
      {MakeNikonCameraTableHtml, 1, 4, {"Nikon-E700", "Nikon-E800", "Nikon-E900", "Nikon-E950"}},
      {MakeNikonCameraTableHtml, 2, 10, {}},
      {MakeNikonCameraTableHtml, 3, 127, {}},
      {MakeNikonCameraTableHtml, 0, 68, {}},
      {MakeNikonCameraTableHtml, 4, 0, {}},
      {MakeNokiaCameraTableHtml, 99, 50, {}},
      {MakeNokiaCameraTableHtml, 0, 88, {}},
      {MakeNokiaCameraTableHtml, 1, 0, {}},
      {MakePanasonicCameraTableHtml, 255, 466, {}},
      {MakePanasonicCameraTableHtml, 2, 12, {}},
      {MakePanasonicCameraTableHtml, 0, 191, {}},
      {MakePanasonicCameraTableHtml, 4, 0, {}},
      {MakeRicohCameraTableHtml, 3, 56, {}},
      {MakeRicohCameraTableHtml, 11, 11, {}},
      {MakeRicohCameraTableHtml, 10, 0, {}},
      {MakeSharpCameraTableHtml, 0, 71, {}},
      {MakeSharpCameraTableHtml, 3, 2, {"Sharp-VN-EZ5", "Sharp-VN-EZ5"}},
      {MakeSharpCameraTableHtml, 4, 0, {}},
      {MakeNoritsuCameraTableHtml, 0, 14, {}},
      {MakePhaseOneCameraTableHtml, 0, 26, {}},
      {MakeRimCameraTableHtml, 99, 0, {}},
      {MakeRimCameraTableHtml, 1, 1, {"Rim-BlackBerry-PlayBook"}},
      {MakeSigmaCameraTableHtml, 1, 16, {}},
      {MakeSigmaCameraTableHtml, 3, 4,
       {"Sigma-DP1-Merrill", "Sigma-DP2-Merrill", "Sigma-SD1", "Sigma-SD1-Merrill"}},
      {MakeSyntekCameraTableHtml, 1, 4,
       {"Syntek-STK1200", "Syntek-STK1210", "Syntek-STK1250", "Syntek-USB-Camera"}},
      {MakeSanyoCameraTableHtml, 255, 41, {}},
      {MakeSanyoCameraTableHtml, 1, 38, {}},
      {MakeSanyoCameraTableHtml, 0, 3, {"Sanyo-S103", "Sanyo-S750", "Sanyo-V801SA"}},
      {MakeSanyoCameraTableHtml, 2, 0, {}},
      {MakeToshibaCameraTableHtml, 255, 50, {}},
      {MakeToshibaCameraTableHtml, 9, 4,
       {"Toshiba-PDR-2", "Toshiba-PDR-5", "Toshiba-PDR-T20", "Toshiba-PDR-T30"}},
      {MakeToshibaCameraTableHtml, 8, 0, {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i));
    // The routine must replace this text, not append to it; otherwise the header would not stand
    // at position 0.
    std::string html = "left over";
    c.table(c.filter, html);
    EXPECT_EQ(html.rfind("  <tr><th width=\"150\">Camera", 0), 0u);  // header first, always
    // The added 1 is the header row, which is there even when no row matches: Minolta with filter
    // 9 expects 0 + 1 = 1.
    EXPECT_EQ(RowCount(html), c.rows + 1);
    const std::vector<std::string> keys = RowKeys(html);
    EXPECT_EQ(keys.size(), c.rows);
    if (!c.keys.empty()) {
      EXPECT_EQ(keys, c.keys);
    }
  }

  // The same string is reused for several tables, which relies on each call starting it afresh.
  // The counts show that rows with equal keys are not merged: one "Nikon-E2500" row is of type 2
  // and the unfiltered table has two, while "Toshiba-PDR-M25" stands three times within type 2.
  std::string html;
  MakeNikonCameraTableHtml(2, html);
  std::vector<std::string> keys = RowKeys(html);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "Nikon-E2500"), 1);
  MakeNikonCameraTableHtml(255, html);
  keys = RowKeys(html);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "Nikon-E2500"), 2);
  MakeToshibaCameraTableHtml(2, html);
  keys = RowKeys(html);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "Toshiba-PDR-M25"), 3);
}

// The empty first Sharp row leads every table that shows type 0: blank cells
// but for the date.
TEST(CameraListsD, SharpEmptyFirstRowRendersAsBlankCells) {
  std::string html, want;
  MakeSharpCameraTableHtml(0, html);
  // The expected row comes from the row routine itself, so this test checks the place and content
  // of the row and does not depend on the exact markup.
  MakeHtmlCameraRowFull(255, 0, "", "", "", "", "", "", "", "", "", "", "----:-----", want);
  // The first row end belongs to the header. Its 7 characters (5 for the tag, 2 for the line
  // break) are skipped to reach the first data row.
  const size_t firstRow = html.find("</tr>\r\n") + 7;
  EXPECT_EQ(html.substr(firstRow, want.size()), want);
}

// ---- Sanyo and Toshiba tables --------------------------------------------------------

TEST(CameraTablesSanyoToshiba, RowShapes) {
  struct Case {
    void (*table)(uint8_t, std::string&);
    void (*header)(uint8_t, uint8_t, std::string&);
    // Closing cell tags per data row, which differ because the two tables use different row
    // layouts.
    size_t cells;
  };
  const Case cases[] = {
      {MakeSanyoCameraTableHtml, MakeHtmlCameraHeaderRowShort, 7},
      {MakeToshibaCameraTableHtml, MakeHtmlCameraHeaderRowNoMake, 10},
  };
  for (const Case& c : cases) {
    // The two strings start out different, so they can be equal afterwards only if neither call
    // keeps what it was given.
    std::string html, again = "something else", header;
    c.table(255, html);
    c.table(255, again);
    EXPECT_EQ(html, again);  // built afresh, nothing kept between calls
    c.header(255, 255, header);
    // The walk below starts right behind the header, so a header of another form must end the test
    // here.
    ASSERT_EQ(html.substr(0, header.size()), header);
    size_t start = header.size();
    // Goes from one row end to the next until the text is used up. Any text behind the last row
    // finds no further row end and fails the assertion.
    while (start < html.size()) {
      const size_t end = html.find("</tr>\r\n", start);
      // Also keeps the loop finite: without it, npos plus 7 would wrap round to 6 and the walk
      // would begin again near the start.
      ASSERT_NE(end, std::string::npos);
      const std::string row = html.substr(start, end - start);
      size_t cells = 0;
      for (size_t at = row.find("</td>"); at != std::string::npos; at = row.find("</td>", at + 1))
        ++cells;
      EXPECT_EQ(cells, c.cells) << row;
      start = end + 7;
    }
  }
}

TEST(CameraTablesSanyoToshiba, PlaceholderRowsShowTheKeyAndBlankCells) {
  for (const char* key : {"Toshiba-KPN-M SnapCam", "Toshiba-TS705"}) {
    std::string want, html;
    // Builds the whole row with nothing but the key filled in, so a value turning up in any other
    // cell makes the search below fail.
    MakeHtmlCameraRowNoMake(255, 0, key, "", "", "", "", "", "", "", "", "", want);
    // Finding the row under filter 0 as well as 255 shows that it is of type 0, and that the
    // filter has no effect on the text of a row. The braces give both values the type uint8_t.
    for (uint8_t filter : {uint8_t{0}, uint8_t{255}}) {
      MakeToshibaCameraTableHtml(filter, html);
      // The rows have no fixed place in the table, so the whole text is searched. The filter is
      // converted to int because a uint8_t would be printed as a character.
      EXPECT_NE(html.find(want), std::string::npos) << key << " " << int(filter);
    }
  }
}
