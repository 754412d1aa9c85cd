// The Canon, Agfa, Apple and Olympus camera lists against their stated
// figures: row counts, type mix, duplicate keys, pinned look-ups and tables.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "cameradb/e_camera_list.h"
#include "core/e_strings.h"

namespace {

using tHistogram = std::map<std::string, int>;

// Type numbers are turned into text so that this count can share the map type used for the text
// fields.
tHistogram TypeMix(const tCameraList& aList) {
  tHistogram h;
  for (const tCameraRecord& r : aList.Records()) ++h[IntToStr(r.TypeNr)];
  return h;
}

// Counts rows by the trimmed text of one field, chosen by a pointer to member. Blank-filled
// columns and empty ones thus fall together under "", and the counts of a field add up to the
// list's row count.
template <class Field>
tHistogram ValueMix(const tCameraList& aList, Field aField) {
  tHistogram h;
  for (const tCameraRecord& r : aList.Records()) ++h[Trim(r.*aField)];
  return h;
}

std::set<std::string> KeysStandingTwice(const tCameraList& aList) {
  tHistogram h;
  for (const tCameraRecord& r : aList.Records()) ++h[r.sCameraKey];
  std::set<std::string> twice;
  for (const auto& [key, n] : h) {
    // No key in these lists may have more than two rows. A third row is reported here and its key
    // is then left out of the result, so the comparison in the calling test can fail as well.
    EXPECT_LE(n, 2) << key;
    if (n == 2) twice.insert(key);
  }
  return twice;
}

// Returns a set, so two rows of one key count once. The field is trimmed before comparing, which
// lets "" find blank-filled columns.
std::set<std::string> KeysWith(const tCameraList& aList, std::string tCameraRecord::*aField,
                               const std::string& aValue) {
  std::set<std::string> keys;
  for (const tCameraRecord& r : aList.Records())
    if (Trim(r.*aField) == aValue) keys.insert(r.sCameraKey);
  return keys;
}

int TableRows(const std::string& aHtml) {
  int n = 0;
  // Steps over the 7 characters of each row end. The header row is counted too, which is why the
  // tests write 1 + n.
  for (size_t at = 0; (at = aHtml.find("</tr>\r\n", at)) != std::string::npos; at += 7) ++n;
  return n;
}

// The blank after the key keeps a key from matching a longer one that begins with it, such as
// Canon-PowerShot-A5 and Canon-PowerShot-A5-Zoom. It relies on the full shape, which puts a blank
// before the closing tag even when the key overflows its column.
bool HasKeyRow(const std::string& aHtml, const std::string& aKey) {
  return aHtml.find("<tr><td class=TopNam>" + aKey + " ") != std::string::npos;
}

struct tLookup {
  const char* model;
  const char* key;
  const char* folder;  // as stored, nullptr: not checked
};

void CheckLookups(const tCameraList& aList, const char* aPrefix,
                  std::initializer_list<tLookup> aCases) {
  for (const tLookup& c : aCases) {
    // The look-up overwrites its model argument with the key, so each case works on a fresh copy.
    std::string model = c.model, folder;
    aList.LookupCameraKey(model, folder, aPrefix);
    EXPECT_EQ(model, c.key) << "[" << c.model << "]";
    if (c.folder) {
      EXPECT_EQ(folder, c.folder) << "[" << c.model << "]";
    }
  }
}

// Each test starts from empty slots, so it sees a fill of its own.
class CameraListsA : public ::testing::Test {
 protected:
  void SetUp() override { FreeCameraLists(); }
  void TearDown() override { FreeCameraLists(); }
};

}  // namespace

TEST_F(CameraListsA, FillBuildsOnceAndFreeEmptiesTheSlot) {
  // The table holds the address of each slot and not of a list, because the lists do not exist
  // until the fill functions run.
  struct Maker { void (*fill)(); std::unique_ptr<tCameraList>* slot; int rows; const char* name; };
  const Maker makers[] = {{FillCanonCameraList, &CanonCameraList, 602, "Canon"},
                          {FillAgfaCameraList, &AgfaCameraList, 47, "Agfa"},
                          {FillAppleCameraList, &AppleCameraList, 8, "Apple"},
                          {FillOlympusCameraList, &OlympusCameraList, 196, "Olympus"}};
  for (const Maker& m : makers) {
    ASSERT_FALSE(*m.slot) << m.name;
    m.fill();
    ASSERT_TRUE(*m.slot) << m.name;
    // The address is kept so that the second fill can be checked for leaving the same list in
    // place. It must not be used after FreeCameraLists below.
    const tCameraList* first = m.slot->get();
    m.fill();  // a second fill adds nothing
    EXPECT_EQ(m.slot->get(), first) << m.name;
    EXPECT_EQ((*m.slot)->Count(), m.rows) << m.name;
    EXPECT_EQ((*m.slot)->Layout, kCameraLayoutFull) << m.name;
    EXPECT_EQ((*m.slot)->sMakerName, m.name);
    for (const tCameraRecord& r : (*m.slot)->Records()) {
      // Staying at or below 99 keeps the type numbers clear of 255, the filter value that selects
      // every row.
      EXPECT_TRUE(r.TypeNr >= 0 && r.TypeNr <= 99) << r.sCameraKey;
      EXPECT_FALSE(r.sCameraKey.empty()) << m.name;
    }
  }
  FreeCameraLists();
  for (const Maker& m : makers) EXPECT_FALSE(*m.slot) << m.name;
  std::string html;
  MakeAgfaCameraTableHtml(255, html);  // a table after the release fills anew
  EXPECT_EQ(TableRows(html), 1 + 47);
}

TEST_F(CameraListsA, Canon) {
  FillCanonCameraList();
  const tCameraList& l = *CanonCameraList;
  // The three counts add up to the 602 rows. Makes and labels below are counted over the same
  // rows, so adding or moving a camera usually changes several of these figures.
  EXPECT_EQ(TypeMix(l), (tHistogram{{"0", 137}, {"1", 462}, {"99", 3}}));
  EXPECT_EQ(KeysStandingTwice(l),
            (std::set<std::string>{
                "Canon-CanoScan-4200F", "Canon-CanoScan-5600F", "Canon-CanoScan-8600F",
                "Canon-CanoScan-8800F", "Canon-CanoScan-9000F", "Canon-EOS-350D-DIGITAL",
                "Canon-EOS-Kiss-Digital-X", "Canon-IXUS-220-HS", "Canon-MP240-series",
                "Canon-MP470-series", "Canon-MP480-series", "Canon-MP980-series",
                "Canon-MX300-series", "Canon-MX310-series", "Canon-MX850-series",
                "Canon-MX860-series", "Canon-PowerShot-ELPH-300-HS"}));
  EXPECT_EQ(l.Records()[0].sCameraKey, "Canon-C200Z-D510Z");
  EXPECT_EQ(l.Records()[601].sCameraKey, "Kodak-DCS-520C");
  EXPECT_EQ(ValueMix(l, &tCameraRecord::sMake),
            (tHistogram{{"Canon", 585}, {"Canon Inc.", 13}, {"Kodak", 2}, {"", 2}}));
  EXPECT_EQ(ValueMix(l, &tCameraRecord::sMakernoteType), (tHistogram{{"Canon", 445}, {"", 157}}));
  for (const tCameraRecord& r : l.Records())
    if (Trim(r.sMakernoteType) == "Canon") {
      // The rule runs one way only. A labelled row must be of type 1, but 462 rows have that type
      // and just 445 carry the label, so 17 of them have none.
      EXPECT_EQ(r.TypeNr, 1) << r.sCameraKey;
    }
  // Only the ZR60 row and the short row have no model text.
  EXPECT_EQ(KeysWith(l, &tCameraRecord::sModel, ""),
            (std::set<std::string>{"Canon-ZR60",
                                   "Canon-ZR500" + std::string(23, ' ') + std::string(15, 'x')}));
  // A key of two rows carries two ways of writing the camera's model.
  for (size_t i = 1; i < l.Records().size(); ++i)
    if (l.Records()[i - 1].sCameraKey == l.Records()[i].sCameraKey) {
      // Only neighbouring rows are compared, so the rows of a key must stand next to each other to
      // be checked. Different models are what make the second row reachable by a look-up.
      EXPECT_NE(l.Records()[i - 1].sModel, l.Records()[i].sModel) << l.Records()[i].sCameraKey;
    }
  // Indexing the map yields 0 for a text that does not occur, so a lost value shows up as a wrong
  // count.
  EXPECT_EQ(ValueMix(l, &tCameraRecord::sExifVersion)["????"], 13);

  // Row 599 is the short row; its key keeps 23 inner blanks.
  const tCameraRecord& zr500 = l.Records()[598];
  EXPECT_EQ(zr500.sCameraKey, "Canon-ZR500" + std::string(23, ' ') + std::string(15, 'x'));
  EXPECT_EQ(zr500.sMake, "");
  EXPECT_EQ(zr500.sHeaderHex, "");
  // A short row has a header text column, which is filled with blanks to 49, but no header hex at
  // all, which is why the field above is empty and not blank.
  EXPECT_EQ(zr500.sHeaderText, std::string(49, ' '));
  EXPECT_EQ(l.Records()[36].sSortFolder, "Genoeg-Canon");
  EXPECT_EQ(l.Records()[1].sSortFolder, std::string(12, ' '));  // no folder: blanks of its width

  // Comparing addresses shows which row was found. Its position in the list matters here: moving
  // it behind another row with the same model would change the key that the look-up returns.
  EXPECT_EQ(l.FindByModel("Kodak DCS520C"), &l.Records()[150]);  // not the last row
  EXPECT_EQ(l.FindByModel(""), nullptr);
  // A key is not derived from its model: "CanoScan 3200/3200F" is stored under a key with a hyphen
  // for the slash. "canon dc20" differs in letter case only, so it is a miss and gets the prefix
  // before its own text.
  CheckLookups(l, "Canon-",
               {{"4200F", "Canon-CanoScan-4200F", nullptr},
                {"  CanoScan 4200F", "Canon-CanoScan-4200F", nullptr},
                {"Canon DC20", "Canon-DC20", "Genoeg-Canon"},
                {"canon dc20", "Canon-canon dc20", "Canon-canon dc20"},
                {"CanoScan 3200/3200F", "Canon-CanoScan-3200-3200F", "            "},
                {"Canon EOS 5D Mark III", "Canon-EOS-5D-Mark-III", nullptr}});

  std::string html;
  MakeCanonCameraTableHtml(0, html);
  EXPECT_EQ(TableRows(html), 1 + 137);
  EXPECT_TRUE(HasKeyRow(html, zr500.sCameraKey));
  // The short row renders in the full shape, its unset cells blank.
  EXPECT_NE(html.find(zr500.sCameraKey + " </td><td class=TopNam>&nbsp;"), std::string::npos);
  MakeCanonCameraTableHtml(1, html);
  EXPECT_EQ(TableRows(html), 1 + 462);
  // The list has types 0, 1 and 99 only, so a key shown under neither 0 nor 1 cannot be selected
  // by these two filters.
  for (uint8_t type : {uint8_t{0}, uint8_t{1}}) {
    MakeCanonCameraTableHtml(type, html);
    EXPECT_FALSE(HasKeyRow(html, "Canon-PowerShot-A5"));
    EXPECT_FALSE(HasKeyRow(html, "Canon-PowerShot-Pro70"));
  }
  MakeCanonCameraTableHtml(255, html);
  EXPECT_EQ(TableRows(html), 1 + 602);
  EXPECT_TRUE(HasKeyRow(html, "Canon-PowerShot-A5-Zoom"));
}

TEST_F(CameraListsA, Agfa) {
  FillAgfaCameraList();
  const tCameraList& l = *AgfaCameraList;
  EXPECT_EQ(TypeMix(l), (tHistogram{{"0", 12}, {"1", 3}, {"2", 1}, {"5", 1}, {"10", 20},
                                    {"20", 1}, {"22", 1}, {"23", 1}, {"24", 2}, {"30", 1},
                                    {"40", 1}, {"99", 3}}));
  // Labels are counted apart from the type numbers because the two need not agree: the list has
  // two rows labelled Agfa-2 but only one of type 2.
  EXPECT_EQ(ValueMix(l, &tCameraRecord::sMakernoteType),
            (tHistogram{{"", 12}, {"Agfa-1", 3}, {"Agfa-2", 2}, {"Agfa-3", 1}, {"Agfa-4", 2},
                        {"Agfa-5", 1}, {"Agfa-10", 20}, {"Agfa-20", 1}, {"Agfa-30", 1},
                        {"Agfa-40", 1}, {"Agfa-99", 3}}));
  EXPECT_EQ(KeysStandingTwice(l), std::set<std::string>{"Agfa-compact-102"});
  EXPECT_EQ(ValueMix(l, &tCameraRecord::sMake),
            (tHistogram{{"AgfaPhoto", 16}, {"AGFAPHOTO", 14}, {"", 7}, {"Agfa", 5},
                        {"Agfa Gevaert", 2}, {"AGFA PHOTO", 1}, {"AGFA", 1},
                        {"AgfaPhoto GmbH", 1}}));
  EXPECT_EQ(KeysWith(l, &tCameraRecord::sModel, ""),
            (std::set<std::string>{"Agfa-ePhoto-307", "Agfa-ePhoto-780", "Agfa-ePhoto-CL18",
                                   "Agfa-SR44", "Agfa-SR54"}));
  EXPECT_EQ(KeysWith(l, &tCameraRecord::sSortFolder, "Genoeg-Agfa"),
            (std::set<std::string>{"Agfa-d-lab.2-3", "Agfa-DC-833m", "Agfa-Selecta-14"}));
  // The model a camera writes can differ entirely from its key, as "12M DSC" does from
  // Agfa-compact-100. An unset folder comes back as 11 blanks, the length of "Genoeg-Agfa", and
  // not as an empty text.
  CheckLookups(l, "Agfa-",
               {{"12M DSC", "Agfa-compact-100", nullptr},
                {"Compact 102", "Agfa-compact-102", nullptr},
                {"SR841", "Agfa-ePhoto-CL50", nullptr},
                {"d-lab.2/3", "Agfa-d-lab.2-3", "Genoeg-Agfa"},
                {"7M DSC", "Agfa-7M-DSC", "           "},
                {"7m dsc", "Agfa-7m dsc", "Agfa-7m dsc"}});

  std::string html;
  // The filter compares type numbers and not label texts, so only the header row remains.
  MakeAgfaCameraTableHtml(4, html);  // the two "Agfa-4" rows are of type 24
  EXPECT_EQ(TableRows(html), 1);
  MakeAgfaCameraTableHtml(10, html);
  EXPECT_EQ(TableRows(html), 1 + 20);
  MakeAgfaCameraTableHtml(255, html);
  EXPECT_EQ(TableRows(html), 1 + 47);
  EXPECT_TRUE(HasKeyRow(html, "Agfa-Optima-2338mT"));
  EXPECT_NE(html.find("<td class=TopNam>&lt;?xml version=\"1.0\" "), std::string::npos);
  // Two keys that differ only in one letter's case are separate cameras here, so neither appears
  // among the keys standing twice.
  EXPECT_TRUE(HasKeyRow(html, "Agfa-compact-100"));
  EXPECT_TRUE(HasKeyRow(html, "Agfa-Compact-100"));
}

TEST_F(CameraListsA, Apple) {
  FillAppleCameraList();
  const tCameraList& l = *AppleCameraList;
  EXPECT_EQ(TypeMix(l), (tHistogram{{"0", 8}}));
  EXPECT_EQ(ValueMix(l, &tCameraRecord::sMakernoteType), (tHistogram{{"", 8}}));
  EXPECT_EQ(ValueMix(l, &tCameraRecord::sMake), (tHistogram{{"Apple", 8}}));
  EXPECT_EQ(ValueMix(l, &tCameraRecord::sExifVersion),
            (tHistogram{{"0221", 5}, {"", 2}, {"0100", 1}}));
  EXPECT_EQ(ValueMix(l, &tCameraRecord::sByteOrder), (tHistogram{{"MM", 5}, {"", 2}, {"II", 1}}));
  EXPECT_TRUE(KeysStandingTwice(l).empty());
  EXPECT_EQ(KeysWith(l, &tCameraRecord::sSortFolder, "Genoeg-Apple"),
            (std::set<std::string>{"Apple-iPhone", "Apple-iPhone-3G", "Apple-iPhone-3GS"}));
  CheckLookups(l, "Apple-",
               {{"QT-200", "Apple-QT-100", "            "},
                {"iPhone", "Apple-iPhone", "Genoeg-Apple"},
                {"iPhone 5", "Apple-iPhone 5", "Apple-iPhone 5"}});

  std::string html;
  // Every Apple row is of type 0, so filter 1 leaves just the header.
  MakeAppleCameraTableHtml(1, html);
  EXPECT_EQ(TableRows(html), 1);
  MakeAppleCameraTableHtml(0, html);
  EXPECT_EQ(TableRows(html), 1 + 8);
}

TEST_F(CameraListsA, Olympus) {
  FillOlympusCameraList();
  const tCameraList& l = *OlympusCameraList;
  EXPECT_EQ(TypeMix(l), (tHistogram{{"0", 9}, {"1", 146}, {"2", 41}}));
  EXPECT_EQ(ValueMix(l, &tCameraRecord::sMakernoteType),
            (tHistogram{{"", 9}, {"Olympus-1", 146}, {"Olympus-2", 41}}));
  EXPECT_EQ(ValueMix(l, &tCameraRecord::sMake),
            (tHistogram{{"OLYMPUS IMAGING CORP.", 114}, {"OLYMPUS OPTICAL CO.,LTD", 47},
                        {"OLYMPUS CORPORATION", 24}, {"", 9}, {"OLYMPUS OPTICAL CO,.LTD.", 1},
                        {"OLYMPUS_IMAGING_CORP.", 1}}));
  // Every camera of a makernote type writes its model; the headers begin with
  // the bytes that tell the two types apart.
  for (const tCameraRecord& r : l.Records()) {
    // Comparing the two truth values checks both directions at once: a row of type 0 has no model,
    // and a row of another type must have one.
    EXPECT_EQ(r.sModel.empty(), r.TypeNr == 0) << r.sCameraKey;
    if (r.TypeNr == 1) {
      // The two prefixes exclude each other at the sixth character, a dot here and a U in
      // "OLYMPUS.II", so a row filed under the wrong type fails.
      EXPECT_TRUE(StartsWith(r.sHeaderText, "OLYMP.")) << r.sCameraKey;
    }
    if (r.TypeNr == 2) {
      EXPECT_TRUE(StartsWith(r.sHeaderText, "OLYMPUS.II")) << r.sCameraKey;
    }
  }
  EXPECT_EQ(KeysStandingTwice(l),
            (std::set<std::string>{"Olympus-IR-300", "Olympus-SP565UZ",
                                   "Olympus-X300-D565Z-C450Z"}));
  for (size_t i = 1; i < l.Records().size(); ++i) {  // each pair shares its model
    const tCameraRecord& a = l.Records()[i - 1];
    const tCameraRecord& b = l.Records()[i];
    if (a.sCameraKey == b.sCameraKey) {
      // Because both rows of a pair carry the same model, a look-up by model reaches only the
      // first. Their order therefore decides which folder is returned.
      EXPECT_EQ(a.sModel, b.sModel) << a.sCameraKey;
    }
  }
  // The type label is stored as written, behind its 15 blanks.
  EXPECT_EQ(l.Records()[0].sMakernoteType, std::string(15, ' ') + "Olympus-1   ");
  CheckLookups(l, "Olympus-",
               {{"IR-300", "Olympus-IR-300", "Genoeg-Olympus"},
                {"       E-P1", "Olympus-E-P1", "Genoeg-Olympus"},
                {"FE5010,X915", "Olympus-FE5010-X915", nullptr},
                {"SP565UZ", "Olympus-SP565UZ", nullptr},
                {"X300,D565Z,C450Z", "Olympus-X300-D565Z-C450Z", nullptr},
                {"e-10", "Olympus-e-10", "Olympus-e-10"}});
  EXPECT_EQ(l.FindByModel("  "), nullptr);

  std::string html;
  MakeOlympusCameraTableHtml(2, html);
  EXPECT_EQ(TableRows(html), 1 + 41);
  EXPECT_TRUE(HasKeyRow(html, "Olympus-SP565UZ"));
  MakeOlympusCameraTableHtml(1, html);
  EXPECT_EQ(TableRows(html), 1 + 146);
  // This key has two rows, one of type 1 and one of type 2, so it shows in both tables.
  EXPECT_TRUE(HasKeyRow(html, "Olympus-SP565UZ"));
  EXPECT_NE(html.find("<td class=TopNam>OLYMP....&gt;.........."), std::string::npos);

  // Type 0: blank in every cell from make to header hex.
  MakeOlympusCameraTableHtml(0, html);
  EXPECT_EQ(TableRows(html), 1 + 9);
  // Builds the eight blank cells as one run, so a single search proves that they stand side by
  // side. Each width counts the 17 characters of the tag and the 6 of the entity, hence 23 is
  // taken off: width 27 leaves 4 blanks and width 23 none.
  const std::string blanks = [] {
    std::string s;
    const int widths[] = {57, 57, 27, 27, 23, 23, 37, 80};
    for (int w : widths) s += "<td class=TopNam>&nbsp;" + std::string(w - 23, ' ') + " </td>";
    return s;
  }();
  // Starts behind the header row; 7 is the length of the row end with its line break.
  size_t at = html.find("</tr>\r\n") + 7;
  for (int row = 0; row < 9; ++row) {
    const size_t end = html.find("</tr>\r\n", at);
    EXPECT_NE(html.substr(at, end - at).find(blanks), std::string::npos) << row;
    at = end + 7;
  }
  // Type 0 rows may still state a resolution, which is why the run of blank cells stops at the
  // header hex.
  EXPECT_NE(html.find("<td class=TopNam>0,8Mpix"), std::string::npos);
}
