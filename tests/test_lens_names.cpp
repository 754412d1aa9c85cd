// The lens names of the Pentax lens list and the Nikon lens table: their
// shape, lookups through the value routines, and the corpus files' lens lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/e_image_state.h"
#include "fixtures/corpus.h"
#include "maker_corpus.h"
#include "makers/mNikon.h"
#include "makers/mPentaxConst.h"
#include "reader/e_imgdata.h"
#include "valproc_call.h"

using namespace std::string_literals;

namespace {

// One item as ListItems splits it: the text before the first colon, then the text up to the bar.
// The key joins a series and a lens number with a dash.
struct tListItem {
  std::string Key;  // "3-44"
  std::string Name;
};

// The items of a value list "key:name|key:name|" in their order.
std::vector<tListItem> ListItems(const std::string& aList) {
  // Both separators are searched from the item's start. In "0-0:A|1-0:B|" the first colon is at 3
  // and the bar at 5, giving key "0-0" and name "A"; the next item starts at 6. Later colons stay
  // in the name.
  std::vector<tListItem> items;
  for (size_t from = 0; from < aList.size();) {
    const size_t bar = aList.find('|', from);
    const size_t colon = aList.find(':', from);
    // A colon behind the bar belongs to the next item, so this one has none. A last item without
    // its closing bar is malformed too. The failure is non-fatal and the items read so far are
    // still returned, so the loop must stop here.
    if (bar == std::string::npos || colon == std::string::npos || colon > bar) {
      ADD_FAILURE() << "malformed item at " << from;
      break;
    }
    items.push_back({aList.substr(from, colon - from), aList.substr(colon + 1, bar - colon - 1)});
    from = bar + 1;
  }
  return items;
}

// Takes everything before the dash, so "2-0" and "21-1" stay different series. A key without a
// dash is returned whole.
std::string Series(const std::string& aKey) { return aKey.substr(0, aKey.find('-')); }

// An empty text passes, so callers check the length separately. The cast matters because isdigit
// is undefined for negative char values.
bool IsUpperHex(const std::string& aText) {
  return std::all_of(aText.begin(), aText.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'); });
}

TEST(PentaxLensList, HoldsItsItemsSeriesBySeries) {
  const std::vector<tListItem> items = ListItems(kPentaxLensList);
  // Fatal on a wrong size, because front() and back() below need a non-empty list.
  ASSERT_EQ(items.size(), 157u);
  EXPECT_EQ(items.front().Key, "0-0");
  EXPECT_EQ(items.back().Key, "21-1");
  // Each series stands in one run, in this order, with this many items.
  const std::vector<std::pair<std::string, size_t>> expected = {
      {"0", 1}, {"1", 1}, {"2", 1}, {"3", 39}, {"4", 56}, {"5", 16},
      {"6", 12}, {"7", 20}, {"8", 8}, {"13", 1}, {"21", 2}};
  // Runs are kept in a vector, not a map, so order counts: a series that turns up again after
  // another one opens a second run and the comparison fails. The expected counts add up to the 157
  // items.
  std::vector<std::pair<std::string, size_t>> runs;
  for (const tListItem& item : items) {
    EXPECT_FALSE(item.Name.empty()) << item.Key;
    if (runs.empty() || runs.back().first != Series(item.Key)) runs.push_back({Series(item.Key), 0});
    ++runs.back().second;
  }
  EXPECT_EQ(runs, expected);
}

TEST(PentaxLensList, NamesEachSeriesThroughTheLensRoutine) {
  struct tCase {
    const char* Value;
    const char* Name;
  };
  // With four values the key comes from the low four bits of the first and from the fourth: 131 is
  // 0x83, so "131, 0, 0, 44" gives 3-44. With two values the first counts whole: "21, 15" is found
  // in series 21, while "21, 48, 0, 15" lands in series 5.
  const tCase cases[] = {
      {"0, 0", "M-42 or No Lens"},  // the first item
      {"1, 0", "K or M Lens"},
      {"2, 0", "A Series Lens"},
      {"3, 0", "SIGMA"},
      {"3, 17", "Smc PENTAX-FA SOFT 85mm F2.8"},
      {"3, 44, 0", "Sigma or Tamron Lens (3 44)"},
      {"131, 0, 0, 44", "Sigma or Tamron Lens (3 44)"},  // the series in the low four bits
      {"3, 252", "smc PENTAX-DA 18-55mm F3.5-5.6 AL"},
      {"3, 255", "SIGMA 18-200mm F3.5-6.3 DC"},
      {"4, 1", "Smc PENTAX-FA SOFT 28mm F2.8"},
      {"4, 0, 0, 12", "smc PENTAX-FA 50mm F1.4"},
      {"4, 252", "smc PENTAX-DA 18-55mm F3.5-5.6 AL"},
      {"5, 1", "smc PENTAX-FA* 24mm F2 AL[IF]"},
      {"21, 48, 0, 15", "smc PENTAX-FA 28-105mm F4-5.6"},  // key 5-15
      {"6, 14", "smc PENTAX-FA* Macro 200mm F4 ED[IF]"},
      {"7, 0", "smc PENTAX-DA 21mm F3.2 AL Limited"},
      {"7, 222", "smc PENTAX-DA L 18-55mm F3.5-5.6"},
      {"8, 0", "Sigma 50-150mm F2.8 II APO EX DC HSM"},
      {"8, 255", "Sigma 70-200mm F2.8 EX DG Macro HSM II"},
      {"13, 18", "smc PENTAX-D FA 645 55mm F2.8 AL [IF] SDM AW"},
      {"21, 15", "Smc PENTAX-FA 28-105mm F4-5.6"},
      {"21, 1", "01 Standard Prime 8.5mm F1.9"},  // the last item
  };
  for (const tCase& c : cases)
    EXPECT_EQ(CallValueRoutine(TranslatePentaxLensType, c.Value), c.Name) << c.Value;
}

TEST(PentaxLensList, AnUnknownLensKeepsTheUnknownMarkAndItsErrorLines) {
  // The counter is shared state that other tests may have raised, so only its growth over this
  // call is compared.
  const int32_t before = ImageState().ErrorCount;
  // "9-0" is missing, and so is its retry "9-"; each adds an error line.
  EXPECT_EQ(CallValueRoutine(TranslatePentaxLensType, "9, 0"), "   9- ???");
  EXPECT_EQ(ImageState().ErrorCount - before, 2);
}

TEST(NikonLensTable, HoldsItsRowsWithEachIdentifierOnce) {
  const std::span<const tNikonLens> lenses = NikonLenses();
  // Fatal, since the checks of the first, second and last row index into the table.
  ASSERT_EQ(lenses.size(), 402u);
  EXPECT_STREQ(lenses.front().Id, "01585050141402");
  EXPECT_STREQ(lenses[1].Id, "0242445C2A3402");
  EXPECT_STREQ(lenses.back().Id, "00586464202000");
  EXPECT_STREQ(lenses.back().Name, "C/D Macro MC 90mm f/2.5");
  std::set<std::string> ids;
  std::map<std::string, int> perMaker;
  for (const tNikonLens& l : lenses) {
    SCOPED_TRACE(l.Id);
    // Fourteen digits spell the seven identifying bytes that the lens data is matched by, two
    // digits a byte.
    EXPECT_EQ(std::string(l.Id).size(), 14u);
    EXPECT_TRUE(IsUpperHex(l.Id));
    EXPECT_EQ(std::string(l.Code).size(), 2u);
    EXPECT_TRUE(IsUpperHex(l.Code));
    EXPECT_NE(std::string(l.Name), "");
    // A row whose identifier an earlier row holds could never be found.
    EXPECT_TRUE(ids.insert(l.Id).second);
    // A new maker starts at zero. Makers are compared exactly, trailing spaces included, and the
    // expected counts add up to the 402 rows.
    ++perMaker[l.Maker];
  }
  const std::map<std::string, int> expected = {
      {"Nikon", 184}, {"Sigma", 113}, {"Tamron", 49}, {"Tokina", 30},
      {"Carl Zeiss", 8}, {"Cosina", 6}, {"Voigtlander", 4}, {"Soligor", 4},
      {"Samyang", 1}, {"Manual Lens", 1}, {"Exakta ", 1}, {"Coastal Optical Systems ", 1}};
  EXPECT_EQ(perMaker, expected);
}

TEST(NikonLensTable, NamesTheLensOfEachLensDataVersion) {
  struct tCase {
    std::string Value;
    const char* Shown;
  };
  // Version 0100 holds the seven identifying bytes from byte 6, version 0101
  // from byte 11; the records go on past them.
  const std::string v0100 = "0100\x00\x00"s;
  // Four version characters and seven filler bytes put the identifier at byte 11. The s suffix
  // keeps the zero bytes; a plain literal would end at the first one and shift the identifier.
  const std::string v0101 = "0101\x17\x35\x0E\x00\x21\x48\x54"s;
  // Each value carries an eighth byte behind the identifier that must not affect the match. Short
  // maker names are padded to eight characters and a space, so lens names line up; "Carl Zeiss" is
  // longer and gets just the space.
  const tCase cases[] = {
      {v0100 + "\x01\x58\x50\x50\x14\x14\x02\x00"s, "Nikon    AF Nikkor 50mm f/1.8"},  // first row
      {v0101 + "\x7F\x40\x2D\x5C\x2C\x34\x84\x34"s,
       "Nikon    AF-S DX Zoom-Nikkor 18-70mm f/3.5-4.5G IF-ED"},
      {v0101 + "\x7A\x48\x2B\x5C\x24\x34\x4B\x00"s,
       "Sigma    17-70mm F2.8-4.5 DC Macro Asp. IF HSM"},
      {v0101 + "\x20\x5A\x64\x64\x20\x20\x14\x00"s, "Tamron   SP AF 90mm f/2.5 Macro (152E)"},
      {v0101 + "\x12\x3B\x98\x98\x3D\x3D\x09\x00"s, "Tokina   AT-X 400 AF SD (AF 400mm f/5.6)"},
      {v0101 + "\x00\x54\x50\x50\x0C\x0C\x00\x00"s, "Carl Zeiss Planar T* 1.4/50 ZF.2"},
      {v0100 + "\x00\x00\x00\x00\x00\x00\x00\x00"s, "Manual Lens No CPU"},
      {v0101 + "\x00\x58\x64\x64\x20\x20\x00\x00"s, "Soligor  C/D Macro MC 90mm f/2.5"},  // last row
      // A lens the table does not know: the version and the identifier digits.
      {v0101 + "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00"s, "0101 ffffffffffffff"},
  };
  for (const tCase& c : cases)
    EXPECT_EQ(CallValueRoutine(TranslateNikonLensData, c.Value), c.Shown) << c.Shown;
}

// The lens lines of the corpus files name the lens; skips without the corpus.
TEST(LensNamesCorpus, CameraFilesNameTheirLenses) {
  makercorpus::ExpectMakernoteLines(
      "t_Pentax.jpg", {"3, 44, 0=Sigma or Tamron Lens (3 44)",
                       "131, 0, 0, 44=Sigma or Tamron Lens (3 44)"});
  // The leading "=" ties the name to the decoded part of a line, behind the raw value.
  const std::string d70 = "=Nikon    AF-S DX Zoom-Nikkor 18-70mm f/3.5-4.5G IF-ED";
  makercorpus::ExpectMakernoteLines("t_NikonD70.jpg", {d70});
}

TEST(LensNamesCorpus, APentaxLensThatIsKnownAddsNoErrorLine) {
  QL_SKIP_WITHOUT_CORPUS("camera/t_Pentax.jpg");
  tImgData img;
  ASSERT_TRUE(img.ReadImageFile(qlcorpus::Path("camera/t_Pentax.jpg")));
  // A failed lookup adds error lines even where the report looks right, so the error text is
  // checked on its own.
  EXPECT_EQ(img.sErrorText.find("Pentax-Lenstype"), std::string::npos) << img.sErrorText;
}

TEST(LensNamesCorpus, OtherNikonFilesNameTheirLens) {
  for (const std::string file : {"tiff/Nikon.nef", "bad/tests_87_OSError.jpg"}) {
    SCOPED_TRACE(file);
    QL_SKIP_WITHOUT_CORPUS(file);
    // A fresh object for each file, so that nothing read from the first can satisfy the check of
    // the second.
    tImgData img;
    ASSERT_TRUE(img.ReadImageFile(qlcorpus::Path(file)));
    // Fatal, because the report is read through this pointer next.
    ASSERT_TRUE(img.ExifObj);
    EXPECT_NE(img.ExifObj->sMakernoteReport.find(
                  "=Nikon    AF-S DX Zoom-Nikkor 18-70mm f/3.5-4.5G IF-ED"),
              std::string::npos);
  }
}

}  // namespace
