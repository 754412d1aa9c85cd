// Integrity of the HP, HTC, JVC, KDDI, Kyocera, Leica, LG, Medion and Sony
// camera lists: their counts, type mix, repeated keys, type labels and sort
// folders, the look-ups their odd rows exist for, and the tables they render.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cameradb/e_camera_list.h"
#include "core/e_strings.h"

namespace {

// One maker's camera list as the tests reach it, so a single loop can run over several makers.
// Slot points at the global unique_ptr and not at the list itself, because its address is fixed
// from program start while the list exists only once Fill has run.
struct tListRef {
  const char* Name;
  void (*Fill)();
  void (*Table)(uint8_t, std::string&);
  const std::unique_ptr<tCameraList>* Slot;
};

const tListRef kHP{"HP", FillHPCameraList, MakeHPCameraTableHtml, &HPCameraList};
const tListRef kHtc{"HTC", FillHtcCameraList, MakeHtcCameraTableHtml, &HtcCameraList};
const tListRef kJvc{"JVC", FillJvcCameraList, MakeJvcCameraTableHtml, &JvcCameraList};
const tListRef kKddi{"KDDI", FillKddiCameraList, MakeKddiCameraTableHtml, &KddiCameraList};
const tListRef kKyocera{"Kyocera", FillKyoceraCameraList, MakeKyoceraCameraTableHtml,
                        &KyoceraCameraList};
const tListRef kLeica{"Leica", FillLeicaCameraList, MakeLeicaCameraTableHtml, &LeicaCameraList};
const tListRef kLG{"LG", FillLGCameraList, MakeLGCameraTableHtml, &LGCameraList};
const tListRef kMedion{"Medion", FillMedionCameraList, MakeMedionCameraTableHtml,
                       &MedionCameraList};
const tListRef kSony{"Sony", FillSonyCameraList, MakeSonyCameraTableHtml, &SonyCameraList};

// Fills the list and hands back a reference to it. Fill has to come first, since the double
// dereference goes through the global pointer to the list it owns. Tests call this repeatedly,
// even within one expression, and rely on a second fill leaving the list in place, which
// SecondFillAddsNothing checks.
const tCameraList& Filled(const tListRef& aList) {
  aList.Fill();
  return **aList.Slot;
}

// Index of the aNth (0-based) record that carries aKey, or -1.
int IndexOfKey(const tCameraList& aList, const std::string& aKey, int aNth) {
  const auto& records = aList.Records();
  // The key is compared first, so aNth counts down only on rows that carry the key. With aNth = 2
  // the first match sees 2, the second 1 and the third 0, and the third row's index is returned.
  for (size_t i = 0; i < records.size(); ++i)
    if (records[i].sCameraKey == aKey && aNth-- == 0) return static_cast<int>(i);
  return -1;
}

// Turns a look-up result into a row number by pointer distance, so aRecord must point into this
// list's own record storage. Null becomes -1, the same value the look-up test uses for "none
// found", so found and missing rows go through one comparison.
int IndexOf(const tCameraList& aList, const tCameraRecord* aRecord) {
  if (!aRecord) return -1;
  return static_cast<int>(aRecord - aList.Records().data());
}

size_t CountOf(const std::string& aText, const std::string& aPart) {
  size_t n = 0;
  // The search resumes one character after each hit, so overlapping hits would count too: "aa"
  // occurs twice in "aaa". The table fragments counted below cannot overlap themselves, so each
  // occurrence counts once.
  for (size_t at = aText.find(aPart); at != std::string::npos; at = aText.find(aPart, at + 1))
    ++n;
  return n;
}

// Sort folder cells are compared untrimmed, so an empty cell must match in width as well. The
// widths used equal the length of that maker's flag text: 10 for "Genoeg-HTC", 14 for a
// "Genoeg-Kyocera".
std::string Blanks(size_t aCount) { return std::string(aCount, ' '); }

// Expected totals for one list. They are tied together: Rows equals DistinctKeys - RepeatedKeys +
// RowsOfRepeated, for HP 167 - 28 + 151 = 290, and the counts in TypeMix and in Folders each add
// up to Rows. Adding or removing a camera row therefore means changing several fields at once.
struct tFigures {
  const tListRef* List;
  const char* MakerName;
  int32_t Layout;
  int Rows;
  std::map<int32_t, int> TypeMix;
  int DistinctKeys;
  int RepeatedKeys;       // keys that stand in more than one row
  int RowsOfRepeated;     // the rows that carry them
  const char* LabelPrefix;
  // Type numbers without a blank label are left out rather than given as 0, because the whole map
  // is compared. HP has 83 -> 5 here against 51 rows of type 83, so the other 46 must read
  // "HP-83".
  std::map<int32_t, int> BlankLabels;  // per type number
  // The text is kept exactly as stored. Leica shows why: 3 rows hold twelve blanks and 3 hold an
  // empty string, and they count as two different folders.
  std::map<std::string, int> Folders;  // stored sort folder text -> rows
};

const std::vector<tFigures>& StatedFigures() {
  // Built on the first call and shared by the tests that use it. LabelPrefix follows the spelling
  // in the label column, which can differ from the keys: JVC labels begin with "Jvc-" while its
  // keys begin with "JVC-".
  static const std::vector<tFigures> figures = {
      {&kHP, "HP", kCameraLayoutShort, 290,
       {{0, 156}, {1, 1}, {2, 2}, {3, 8}, {4, 3}, {6, 3}, {7, 1}, {9, 6}, {10, 13},
        {81, 1}, {82, 1}, {83, 51}, {89, 3}, {99, 41}},
       167, 28, 151, "HP-", {{0, 156}, {83, 5}}, {{"", 290}}},
      {&kHtc, "HTC", kCameraLayoutFull, 139, {{0, 139}}, 127, 10, 22, "", {{0, 139}},
       {{"Genoeg-HTC", 22}, {Blanks(10), 117}}},
      {&kJvc, "JVC", kCameraLayoutShort, 107, {{0, 3}, {1, 21}, {2, 83}}, 107, 0, 0, "Jvc-",
       {{0, 3}, {2, 3}}, {{"Genoeg-JVC", 2}, {"", 105}}},
      {&kKddi, "KDDI", kCameraLayoutFull, 149, {{0, 128}, {1, 16}, {2, 3}, {3, 2}}, 149, 0, 0,
       "KDDI-", {{0, 128}}, {{"Genoeg-KDDI", 23}, {Blanks(11), 126}}},
      {&kKyocera, "Kyocera", kCameraLayoutShort, 25, {{0, 3}, {1, 20}, {2, 1}, {3, 1}}, 25, 0,
       0, "Kyocera-", {{0, 3}}, {{Blanks(14), 25}}},
      {&kLeica, "Leica", kCameraLayoutFull, 21, {{0, 6}, {1, 1}, {2, 2}, {3, 11}, {4, 1}}, 21,
       0, 0, "Leica-", {{0, 6}}, {{"Genoeg-Leica", 15}, {Blanks(12), 3}, {"", 3}}},
      {&kLG, "LG", kCameraLayoutFull, 293,
       {{0, 275}, {1, 1}, {10, 7}, {20, 6}, {30, 2}, {99, 2}}, 287, 6, 12, "LG-", {{0, 275}},
       {{"Genoeg-LG", 68}, {Blanks(9), 225}}},
      {&kMedion, "Medion", kCameraLayoutFull, 46,
       {{0, 5}, {2, 3}, {3, 1}, {10, 2}, {20, 15}, {24, 2}, {30, 2}, {40, 7}, {50, 2},
        {60, 1}, {70, 1}, {99, 5}},
       45, 1, 2, "Medion-", {{0, 5}}, {{"Genoeg-Medion", 9}, {Blanks(13), 37}}},
      {&kSony, "Sony", kCameraLayoutFull, 651,
       {{0, 428}, {1, 178}, {2, 8}, {3, 2}, {6, 28}, {7, 1}, {8, 4}, {9, 2}}, 646, 5, 10,
       "Sony-", {{0, 428}}, {{"Genoeg-Sony", 120}, {"Type-0-Sony", 44}, {Blanks(11), 487}}},
  };
  return figures;
}

}  // namespace

// ---- Stated figures ---------------------------------------------------------

TEST(CameraListsC, CountsTypesKeysLabelsAndFolders) {
  for (const tFigures& f : StatedFigures()) {
    SCOPED_TRACE(f.List->Name);
    const tCameraList& list = Filled(*f.List);
    EXPECT_EQ(list.sMakerName, f.MakerName);
    EXPECT_EQ(list.Layout, f.Layout);
    EXPECT_EQ(list.Count(), f.Rows);

    // Indexing a missing map entry creates it at 0, so the tallies hold exactly the values that
    // occur. Comparing whole maps then also catches a type, label or folder that the stated
    // figures do not mention.
    std::map<int32_t, int> mix, blankLabels;
    std::map<std::string, int> keys, folders;
    for (const tCameraRecord& r : list.Records()) {
      ++mix[r.TypeNr];
      ++keys[r.sCameraKey];
      ++folders[r.sSortFolder];
      // Trimmed so that a cell of padding counts as blank. HTC has an empty prefix because all of
      // its 139 labels are expected to be blank, so its rows should not reach the comparison
      // below.
      const std::string label = Trim(r.sMakernoteType);
      if (label.empty())
        ++blankLabels[r.TypeNr];
      else  // a label names its own type, never another
        EXPECT_EQ(label, f.LabelPrefix + IntToStr(r.TypeNr)) << r.sCameraKey;
    }
    EXPECT_EQ(mix, f.TypeMix);
    EXPECT_EQ(blankLabels, f.BlankLabels);
    EXPECT_EQ(folders, f.Folders);

    // A key in three rows adds 1 to repeated and 3 to rowsOfRepeated. HTC's 10 repeated keys cover
    // 22 rows, so some of them stand in more than two.
    int repeated = 0, rowsOfRepeated = 0;
    for (const auto& [key, n] : keys)
      if (n > 1) ++repeated, rowsOfRepeated += n;
    EXPECT_EQ(static_cast<int>(keys.size()), f.DistinctKeys);
    EXPECT_EQ(repeated, f.RepeatedKeys);
    EXPECT_EQ(rowsOfRepeated, f.RowsOfRepeated);
  }
}

// Make texts are compared byte for byte. Case, punctuation and inner spacing separate them, so
// "LGE" and "lge" are two entries, as are "Medion   OPTICAL CO,LTD" and "MEDION OPTICAL CO,LTD".
// The counts for a list add up to its row count, and rows without a make are counted as well, as
// with the 3 empty Sony makes.
TEST(CameraListsC, MakeTextsWhereEveryRowsMakeIsKnown) {
  struct Case {
    const tListRef* List;
    std::map<std::string, int> Makes;
  };
  const Case cases[] = {
      {&kHtc, {{"HTC", 138}, {"HTC-8900", 1}}},
      {&kKddi,
       {{"KDDI-AA", 1}, {"KDDI-CA", 19}, {"KDDI-HI", 15}, {"KDDI-KC", 19}, {"KDDI-MA", 3},
        {"KDDI-PT", 1}, {"KDDI-SA", 18}, {"KDDI-SE", 2}, {"KDDI-SH", 9}, {"KDDI-SN", 22},
        {"KDDI-ST", 10}, {"KDDI-TS", 30}}},
      {&kLeica, {{"LEICA", 14}, {"Leica Camera AG", 5}, {"LEICA CAMERA AG", 2}}},
      {&kLG,
       {{"LG Electronics", 138}, {"LG CYON", 45}, {"LGE", 30}, {"LG Electronics Inc.", 21},
        {"LG Elec.", 12}, {"LG Electronics, Inc.", 10}, {"LG Mobile", 7}, {"LG", 6},
        {"LG_Electronics", 5}, {"LG ELEC", 4}, {"LG Electronics Inc", 3}, {"LG ELECTRONICS", 2},
        {"LG\xC0\xFC\xC0\xDA", 2}, {"Sprint", 2}, {"LG electronics", 1},
        {"LG KM900 Arena Camera", 1}, {"lge", 1}, {"New_MSM", 1}, {"KU580", 1}, {"T87VZV01", 1}}},
      {&kMedion,
       {{"Medion AG", 15}, {"MEDION", 13}, {"MEDION AG", 5}, {"MEDION OPTICAL CO,LTD", 5},
        {"Medion", 4}, {"Medion   OPTICAL CO,LTD", 3}, {"MEDION 5MP DIGITCAM", 1}}},
      {&kSony,
       {{"SONY", 461}, {"Sony Ericsson", 113}, {"?", 55}, {"SONY ERICSSON", 10}, {"Sony", 2},
        {"Sony Computer Entertainment Inc.", 2}, {"Digital Still Camera", 1}, {"MINTON", 1},
        {"Sony Corporation", 1}, {"PictureVision", 1}, {"SonyEricsson", 1}, {"", 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.List->Name);
    std::map<std::string, int> makes;
    for (const tCameraRecord& r : Filled(*c.List).Records()) ++makes[r.sMake];
    EXPECT_EQ(makes, c.Makes);
  }
}

// Every row names the model its camera writes, but for the rows that write
// none and the rows whose text a list leaves open (HP firmware variants).
TEST(CameraListsC, ModelsAreBlankOnlyWhereNoTextIsWritten) {
  struct Case {
    const tListRef* List;
    // A multiset keeps one entry per row, so two blank rows under the same key would show up as
    // two and not merge into one.
    std::multiset<std::string> BlankKeys;
  };
  const Case cases[] = {
      {&kHtc, {}},
      {&kJvc, {}},
      {&kKddi, {}},
      {&kKyocera, {}},
      {&kLeica, {}},
      {&kLG, {"LG-Electronics"}},
      {&kMedion, {"Medion-AG"}},
      {&kSony, {"Sony-DPP-SV77", "Sony-MVC-FD71"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.List->Name);
    std::multiset<std::string> blank;
    for (const tCameraRecord& r : Filled(*c.List).Records())
      if (Trim(r.sModel).empty()) blank.insert(r.sCameraKey);
    EXPECT_EQ(blank, c.BlankKeys);
  }
  // Shared model texts: the first row in list order answers for all of them.
  std::map<std::string, int> sony;
  // Counts the exact model texts. A text that is missing from the list would read as 0 and fail
  // its expectation rather than being skipped.
  for (const tCameraRecord& r : Filled(kSony).Records()) ++sony[r.sModel];
  EXPECT_EQ(sony["CYBERSHOT"], 24);
  EXPECT_EQ(sony["CD MAVICA"], 6);
  EXPECT_EQ(sony["FDMAVICA"], 7);
  EXPECT_EQ(sony["DIGITALMAVICA"], 4);
  EXPECT_EQ(sony["CYBERSHOT U"], 3);
  EXPECT_EQ(sony["?"], 55);
  int hpShared = 0;
  std::map<std::string, int> hp;
  // Empty models are left out, since otherwise all rows without a text would count together as one
  // more shared model. hpShared then counts texts and not rows: the seven E327 rows add 1.
  for (const tCameraRecord& r : Filled(kHP).Records())
    if (!r.sModel.empty()) ++hp[r.sModel];
  for (const auto& [model, n] : hp)
    if (n > 1) ++hpShared;
  EXPECT_EQ(hpShared, 12);
  EXPECT_EQ(hp["HP PhotoSmart C850 (V05.37)"], 3);
  EXPECT_EQ(hp["HP Photosmart E327"], 7);
}

// The first bytes a makernote type is told by stand at the head of its rows.
TEST(CameraListsC, HeadersBeginWithTheBytesTheTypeIsToldBy) {
  struct Case {
    const tListRef* List;
    const char* Label;
    // Compared as text against the hex column, so it has to use the same form: lower-case digit
    // pairs with one space between them.
    std::string HexStart;
  };
  const Case cases[] = {
      {&kKddi, "KDDI-1", "4b 44 44 49 00 00 00 08"},
      {&kKddi, "KDDI-3", "65 79 26 47"},
      {&kLeica, "Leica-3", "4c 45 49 43 41 00 00 00"},
      {&kLeica, "Leica-2", "0f 00 01 00 01 00 01 00"},
      {&kLeica, "Leica-4", "46 55 4a 49 46 49 4c 4d 0c 00 00 00"},
      {&kLG, "LG-10", "4d 65 64 69 61 54 65 6b"},
      {&kLG, "LG-20", "01 0b 6c a0 c9 d6"},
      {&kMedion, "Medion-50", "53 4b 41 4e 48 00 01 00"},
      {&kSony, "Sony-1", "53 4f 4e 59 20"},
      {&kSony, "Sony-6", "53 45 4d 43 20 4d 53 00 00 00 00 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.List->Name) + " " + c.Label);
    // Counts the rows that carry the label. Without the check that n is above zero, a misspelt or
    // vanished label would pass, because no header would have been compared.
    int n = 0;
    for (const tCameraRecord& r : Filled(*c.List).Records())
      if (Trim(r.sMakernoteType) == c.Label) {
        ++n;
        // A reverse search limited to position 0 can only match at the very start, so this is a
        // starts-with test that does not scan the rest of the header.
        EXPECT_EQ(r.sHeaderHex.rfind(c.HexStart, 0), 0u) << r.sCameraKey;
      }
    EXPECT_GT(n, 0);
  }
}

TEST(CameraListsC, FolderFlagsFollowTheType) {
  // Every typed Leica row is flagged and no type-0 one; LG flags 60 type-0 rows;
  // "Type-0-Sony" stands on type-0 rows only; the KDDI, LG and Medion type-0
  // rows with samples record a makernote size of 0.
  int leicaTypedFlagged = 0, leicaZeroFlagged = 0;
  // The conditional picks which counter to increment. The 15 flagged typed rows are all of Leica's
  // typed rows, 21 rows less the 6 of type 0.
  for (const tCameraRecord& r : Filled(kLeica).Records())
    if (r.sSortFolder == "Genoeg-Leica") (r.TypeNr ? leicaTypedFlagged : leicaZeroFlagged)++;
  EXPECT_EQ(leicaTypedFlagged, 15);
  EXPECT_EQ(leicaZeroFlagged, 0);

  int lgZeroFlagged = 0;
  // Of the 68 flagged LG rows 60 are of type 0, which leaves 8 typed ones. The flag alone
  // therefore does not tell whether an LG row has a type.
  for (const tCameraRecord& r : Filled(kLG).Records())
    if (r.TypeNr == 0 && r.sSortFolder == "Genoeg-LG") ++lgZeroFlagged;
  EXPECT_EQ(lgZeroFlagged, 60);

  for (const tCameraRecord& r : Filled(kSony).Records())
    if (r.sSortFolder == "Type-0-Sony") {
      EXPECT_EQ(r.TypeNr, 0) << r.sCameraKey;
    }

  struct Case {
    const tListRef* List;
    // For KDDI and Medion this equals the number of type-0 rows. For LG it is 271 out of 275, so
    // four type-0 rows have something other than "0" in the size cell.
    int ZeroSizeRows;
  };
  for (const Case& c : {Case{&kKddi, 128}, Case{&kLG, 271}, Case{&kMedion, 5}}) {
    SCOPED_TRACE(c.List->Name);
    int zero = 0;
    for (const tCameraRecord& r : Filled(*c.List).Records())
      if (Trim(r.sMakerSize) == "0") {
        ++zero;
        EXPECT_EQ(r.TypeNr, 0) << r.sCameraKey;
      }
    EXPECT_EQ(zero, c.ZeroSizeRows);
  }
}

// ---- Look-ups ------------------------------------------------------------------

TEST(CameraListsC, LookupsFindTheFirstExactModel) {
  struct Case {
    const tListRef* List;
    std::string Model;      // as the camera might write it
    std::string Prefix;
    std::string WantKey;    // key handed back (prefixed model when not found)
    std::string WantFolder;
    int Nth;                // which row of WantKey must be found; -1: none found
  };
  // Each row pins one matching rule. Outer blanks are ignored (" Finecam S5 "), but case and inner
  // blanks count: "R817  (V01.00)d" is found with two spaces and not with one. A found row
  // supplies its own key whatever the prefix, so "KDDI-XX-" still gives KDDI-ST-W42SA. The Sony
  // model with \x0E is joined from two strings because a hex escape would otherwise swallow the
  // "1E" after it.
  const Case cases[] = {
      {&kHP, "hp 635 Digital Camera", "HP-", "HP-635", "", 0},
      {&kHP, "HP ScanJet 2400", "HP-", "HP-ScanJet_2400", "", 0},
      {&kHP, "HP Scanjet 2400", "HP-", "HP-ScanJet-2400", "", 0},
      {&kHP, "HP PhotoSmart R717 (V01.00)   ", "HP-", "HP-PhotoSmart-R717", "", 0},
      {&kHP, "HP PhotoSmart C850 (V05.37)", "HP-", "HP-PhotoSmart-C850", "", 0},
      {&kHP, "HP PhotoSmart R817  (V01.00)d", "HP-", "HP-PhotoSmart-R817", "", 2},
      {&kHP, "HP PhotoSmart R817 (V01.00)d", "HP-", "HP-HP PhotoSmart R817 (V01.00)d",
       "HP-HP PhotoSmart R817 (V01.00)d", -1},
      {&kHtc, "HTC_P3400", "HTC-", "HTC-P3400", "Genoeg-HTC", 2},
      {&kHtc, "HTC-P3400", "HTC-", "HTC-P3400", Blanks(10), 1},
      {&kHtc, "hTC-P3400", "HTC-", "HTC-P3400", Blanks(10), 0},
      {&kHtc, "HTC One X", "HTC-", "HTC-One-X", Blanks(10), 0},
      {&kHtc, "HTC One X+", "HTC-", "HTC-One-X", Blanks(10), 2},
      {&kHtc, "HTC ONE", "HTC-", "HTC-HTC ONE", "HTC-HTC ONE", -1},
      {&kJvc, "GR-DVP7", "JVC-", "JVC-GR-DVP7", "", 0},
      {&kJvc, "GR-DX75", "JVC-", "JVC-GR-DX75", "", 0},
      {&kJvc, "GZ-MG77", "JVC-", "JVC-GZ-MG77", "Genoeg-JVC", 0},
      {&kJvc, "GR-DV***", "JVC-", "JVC-GR-DV***", "", 0},
      {&kJvc, "GZ-HD7", "JVC-", "JVC-GZ-HD7", "JVC-GZ-HD7", -1},  // listed as "GZ_HD7"
      {&kKddi, "W52CA", "KDDI-CA-", "KDDI-CA-W52CA", "Genoeg-KDDI", 0},
      {&kKddi, "W42SA", "KDDI-XX-", "KDDI-ST-W42SA", Blanks(11), 0},
      {&kKddi, "W99CA", "KDDI-CA-", "KDDI-CA-W99CA", "KDDI-CA-W99CA", -1},
      {&kKddi, "water beat", "KDDI-SH-", "KDDI-SH-water-beat", Blanks(11), 0},
      {&kKyocera, "CONTAX SL300R T*", "Kyocera-", "Kyocera-Contax-SL300R-T*", Blanks(14), 0},
      {&kKyocera, " Finecam S5 ", "Kyocera-", "Kyocera-Finecam-S5", Blanks(14), 0},
      {&kLeica, "Leica S2", "Leica-", "Leica-S2", "", 0},
      {&kLeica, "LEICA X1", "Leica-", "Leica-X1", Blanks(12), 0},
      {&kLeica, "D-LUX 3", "Leica-", "Leica-D-LUX-3", "Genoeg-Leica", 0},
      {&kLeica, "Digilux 4.3", "Leica-", "Leica-Digilux 4.3", "Leica-Digilux 4.3", -1},
      {&kLG, "LG Innotek", "LG-", "LG-KU580", Blanks(9), 0},
      {&kLG, "Omnivision 9655 1.3 MP", "LG-", "LG-CU500", Blanks(9), 0},
      {&kLG, "KP 3800", "LG-", "LG-KP-3800", Blanks(9), 0},
      {&kLG, "LG-P990", "LG-", "LG-P990", "Genoeg-LG", 0},
      {&kLG, "KC910", "LG-", "LG-KC910", "Genoeg-LG", 0},
      {&kLG, "KC910i", "LG-", "LG-KC910i", Blanks(9), 0},
      {&kMedion, "MD511Z3", "Medion-", "Medion-MD41253", Blanks(13), 0},
      {&kMedion, "Digital CAM", "Medion-", "Medion-Digital-CAM", Blanks(13), 0},
      {&kMedion, "MD 85700", "Medion-", "Medion-MD85700", Blanks(13), 0},
      {&kMedion, "MD85700", "Medion-", "Medion-MD85700", "Medion-MD85700", -1},
      {&kSony, "CYBERSHOT", "Sony-", "Sony-CYBERSHOT", "Genoeg-Sony", 0},
      {&kSony, "CyberShot", "Sony-", "Sony-CyberShot", "Sony-CyberShot", -1},
      {&kSony, "DCR-TRV730", "Sony-", "Sony-DCR-TRV730", "Type-0-Sony", 0},
      {&kSony, "HDR-HC1", "Sony-", "Sony-HDC-HC1", Blanks(11), 0},
      {&kSony, "DCR-DVD403", "Sony-", "Sony-DCR-DVD403", "Type-0-Sony", 0},
      {&kSony, "HANDYCAM", "Sony-", "Sony-DCR-TRV900", Blanks(11), 0},
      {&kSony, "?", "Sony-", "Sony-DCR-DVD109", Blanks(11), 0},
      {&kSony, std::string("DCR-I\x0E") + "1E", "Sony-", "Sony-DCR-I-1E", Blanks(11), 0},
      {&kSony, "DCR-I-1E", "Sony-Ericsson-", "Sony-Ericsson-DCR-I-1E",
       "Sony-Ericsson-DCR-I-1E", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.List->Name) + " \"" + c.Model + "\"");
    const tCameraList& list = Filled(*c.List);
    // Nth picks among rows that share a key, which their model texts tell apart: "hTC-P3400",
    // "HTC-P3400" and "HTC_P3400" lead to rows 0, 1 and 2 of HTC-P3400.
    const int want = c.Nth < 0 ? -1 : IndexOfKey(list, c.WantKey, c.Nth);
    // Makes sure the expected row exists. Otherwise a missing key would give -1, and a failed
    // look-up, also -1, would pass as correct.
    if (c.Nth >= 0) {
      ASSERT_GE(want, 0);
    }
    EXPECT_EQ(IndexOf(list, list.FindByModel(c.Model)), want);
    // The folder starts with a value no list holds, which shows that it is overwritten in both
    // outcomes. When nothing is found, model and folder both end up as prefix plus model, for
    // example "KDDI-CA-W99CA".
    std::string model = c.Model, folder = "old";
    list.LookupCameraKey(model, folder, c.Prefix);
    EXPECT_EQ(model, c.WantKey);
    EXPECT_EQ(folder, c.WantFolder);
  }
}

TEST(CameraListsC, FoundRowsCarryTheirRecordedCells) {
  // Three HP rows share this model text, so the cells below also show that the first of them is
  // the one returned. The pointer assertions stop the test before a null record is read.
  const tCameraRecord* c850 = Filled(kHP).FindByModel("HP PhotoSmart C850 (V05.37)");
  ASSERT_NE(c850, nullptr);
  EXPECT_EQ(Trim(c850->sHeaderText), "#00+00+00+00+00+00+00+02+09+09+05+..");
  EXPECT_EQ(Trim(c850->sMpix), "1.0");
  EXPECT_EQ(Trim(c850->sDate), "2003-aug");

  const tCameraRecord* p990 = Filled(kLG).FindByModel("LG-P990");
  ASSERT_NE(p990, nullptr);
  EXPECT_EQ(p990->TypeNr, 20);

  // Medion-Digital-CAM stands in two rows, and the look-up gives the first, of type 20. The second
  // has type 24, and TableOfOneTypeKeepsListOrder reaches it by its type.
  const tCameraRecord* cam = Filled(kMedion).FindByModel("Digital CAM");
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->TypeNr, 20);

  const tCameraRecord* trv730 = Filled(kSony).FindByModel("DCR-TRV730");
  ASSERT_NE(trv730, nullptr);
  EXPECT_EQ(trv730->TypeNr, 0);
}

TEST(CameraListsC, BlankModelFindsNoRowEvenWhereARowHasNoModel) {
  // LG-Electronics, Medion-AG and Sony-DPP-SV77 write no model; a camera
  // without one must not be filed under them.
  for (const tListRef* list : {&kLG, &kMedion, &kSony}) {
    SCOPED_TRACE(list->Name);
    EXPECT_EQ(Filled(*list).FindByModel(""), nullptr);
    EXPECT_EQ(Filled(*list).FindByModel("   "), nullptr);
  }
  // Shows that the null results above mean something: LG really does hold a row with an empty
  // model, which a plain text comparison would have matched.
  EXPECT_GE(IndexOfKey(Filled(kLG), "LG-Electronics", 0), 0);
  EXPECT_TRUE(Filled(kLG).Records()[IndexOfKey(Filled(kLG), "LG-Electronics", 0)].sModel.empty());
}

// ---- Tables ------------------------------------------------------------------

TEST(CameraListsC, TablesSelectRowsByType) {
  struct Case {
    const tListRef* List;
    // 255 selects the whole list, and any other value selects the rows of exactly that type. A
    // type the list does not use is valid and gives a table with no data rows.
    uint8_t Filter;
    size_t Rows;
  };
  const Case cases[] = {
      {&kHP, 83, 51},      {&kHP, 5, 0},        {&kHP, 255, 290},    {&kHtc, 0, 139},
      {&kHtc, 1, 0},       {&kHtc, 255, 139},   {&kJvc, 0, 3},       {&kJvc, 1, 21},
      {&kJvc, 2, 83},      {&kJvc, 3, 0},       {&kKddi, 0, 128},    {&kKddi, 1, 16},
      {&kKddi, 2, 3},      {&kKddi, 3, 2},      {&kKddi, 4, 0},      {&kKyocera, 1, 20},
      {&kKyocera, 2, 1},   {&kKyocera, 3, 1},   {&kKyocera, 4, 0},   {&kLeica, 0, 6},
      {&kLeica, 3, 11},    {&kLeica, 5, 0},     {&kLG, 0, 275},      {&kLG, 10, 7},
      {&kLG, 20, 6},       {&kLG, 30, 2},       {&kLG, 99, 2},       {&kLG, 1, 1},
      {&kLG, 2, 0},        {&kMedion, 20, 15},  {&kMedion, 60, 1},   {&kMedion, 1, 0},
      {&kMedion, 255, 46}, {&kSony, 6, 28},     {&kSony, 0, 428},    {&kSony, 4, 0},
      {&kSony, 5, 0},      {&kSony, 255, 651},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.List->Name) + " filter " + IntToStr(c.Filter));
    std::string html = "left over";
    // Nothing in this test fills the list first. The slot read further down relies on the table
    // call having done so, which is why the table is made before Layout is looked up.
    c.List->Table(c.Filter, html);
    EXPECT_EQ(CountOf(html, "</tr>\r\n"), c.Rows + 1);  // the header row always stands
    EXPECT_EQ(CountOf(html, "  <tr><td class=TopNam>"), c.Rows);
    // The short layout writes 7 cells per row and the full layout 11. HP type 83 thus needs 51 * 7
    // = 357 cells and the complete HTC table 139 * 11 = 1529. The header row must not use this
    // cell markup, or the count would come out too high.
    const size_t cells = (*c.List->Slot)->Layout == kCameraLayoutShort ? 7 : 11;
    EXPECT_EQ(CountOf(html, "<td class=TopNam>"), c.Rows * cells);
  }
}

TEST(CameraListsC, TableOfOneTypeKeepsListOrder) {
  std::string html;
  MakeMedionCameraTableHtml(24, html);
  // The 7 is the length of "</tr>\r\n", so header is the offset just behind the header row. The
  // first data row runs from there up to the next row end.
  const size_t header = html.find("</tr>\r\n") + 7;
  const std::string firstRow = html.substr(header, html.find("</tr>\r\n", header) - header);
  EXPECT_NE(firstRow.find("Medion-Digital-CAM"), std::string::npos);
  EXPECT_NE(firstRow.find("3108"), std::string::npos);  // the second Digital-CAM row

  MakeSonyCameraTableHtml(6, html);
  std::vector<std::string> keys;
  for (const tCameraRecord& r : Filled(kSony).Records())
    if (r.TypeNr == 6) keys.push_back(r.sCameraKey);
  // Fixes the number of keys before the search, since an empty key list would let the loop pass
  // without looking at anything.
  ASSERT_EQ(keys.size(), 28u);
  size_t at = 0;
  for (const std::string& key : keys) {
    // Each search starts at the previous hit, so a key that stands earlier in the table than its
    // predecessor is not found. The ">" and the blank around the key tie it to the start of a cell
    // and keep it from matching a longer key that begins the same way.
    at = html.find(">" + key + " ", at);
    ASSERT_NE(at, std::string::npos) << key;
  }
}

TEST(CameraListsC, SecondFillAddsNothing) {
  for (const tFigures& f : StatedFigures()) {
    SCOPED_TRACE(f.List->Name);
    f.List->Fill();
    // The address is kept, not just the count, so a fill that built a new list of the same size
    // would be noticed too.
    const tCameraList* first = f.List->Slot->get();
    f.List->Fill();
    std::string html;
    f.List->Table(255, html);
    // The second call writes into a string that already holds a full table. The row count below
    // stays at Rows and does not double, so the table has to replace the old text instead of
    // appending to it.
    f.List->Table(255, html);
    EXPECT_EQ(f.List->Slot->get(), first);
    EXPECT_EQ(first->Count(), f.Rows);
    EXPECT_EQ(CountOf(html, "  <tr><td class=TopNam>"), static_cast<size_t>(f.Rows));
  }
}
