#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/e_tags.h"

namespace {
tTagRow gFilterRows[] = {
    {.Tag = TagDirectory, .sName = "Directory"},
    {.Tag = 1, .sName = "AgfaOnly", .sMakerList = "AgfaPhoto|"},
    {.Tag = 1, .sName = "AnyMaker"},
    {.Tag = 2, .sName = "Pentax", .sMakerList = "PENTAX|"},
    {.Tag = 2, .sName = "OtherMaker"},
    {.Tag = 3, .sName = "Optio", .sModelList = "Optio 30#|Optio 33WR|"},
    {.Tag = 3, .sName = "OtherModel"},
    {.Tag = 4, .sName = "LongOnly", .RequiredType = ftLong},
    {.Tag = 4, .sName = "AnyType"},
    {.Tag = 6, .sName = "Six", .TypeCode = ftSingle},
    {.Tag = 5, .sName = "OutOfOrder"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
const tTagTable gFilterTable = MakeTagTable("Test-Filters", gFilterRows);

std::string FoundName(int32_t aIndex) {
  return aIndex < 0 ? std::string("-") : std::string(gFilterTable.Row(aIndex).sName);
}

class Lookups : public ::testing::Test {
 protected:
  void TearDown() override { SetCurrentCamera("", ""); }
};
}  // namespace

TEST_F(Lookups, FilteredRowsWinOverTheUnfilteredRow) {
  struct Case { const char* make; const char* model; int32_t tag; const char* want; };
  const Case cases[] = {
      {"AgfaPhoto", "", 1, "AgfaOnly"},
      {"AgfaPhoto GmbH", "DC-600", 1, "AgfaOnly"},
      {"Canon", "", 1, "AnyMaker"},
      {"PENTAX Corporation", "", 2, "Pentax"},
      {"PENTAX", "", 2, "Pentax"},
      {"ASAHI PENTAX", "", 2, "Pentax"},
      {"PENTAXX", "", 2, "OtherMaker"},
      {"pentax", "", 2, "OtherMaker"},  // case matters
      {"", "", 2, "OtherMaker"},        // the empty piece after the last "|" never matches
      {"PENTAX", "Optio 30", 3, "Optio"},
      {"PENTAX", "Optio 300", 3, "OtherModel"},
      {"PENTAX", "Optio 33WR", 3, "Optio"},
      {"PENTAX", "Optio 33", 3, "OtherModel"},
      {"PENTAX", "", 3, "OtherModel"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoundName(FindTagIndex(c.tag, gFilterTable, c.make, c.model)), c.want)
        << c.make << " / " << c.model;
    SetCurrentCamera(c.make, c.model);
    EXPECT_EQ(FoundName(FindTagIndex(c.tag, gFilterTable)), c.want) << c.make << " / " << c.model;
  }
}

TEST_F(Lookups, RequiredTypeAndOrdering) {
  EXPECT_EQ(FoundName(FindTagIndexByType(4, 3, gFilterTable)), "AnyType");
  EXPECT_EQ(FoundName(FindTagIndexByType(4, 4, gFilterTable)), "LongOnly");
  EXPECT_EQ(FoundName(FindTagIndex(4, gFilterTable)), "LongOnly");  // no type filter
  // The scan stops at the first larger tag, so a row out of order is not found.
  EXPECT_EQ(FoundName(FindTagIndex(5, gFilterTable)), "-");
  EXPECT_EQ(FoundName(FindTagIndex(7, gFilterTable)), "-");
  EXPECT_EQ(FoundName(FindTagIndex(TagEndOfTable, gFilterTable)), "EndOfTable");
}

// A table whose rows leave the ascending order: a search finds what reading the
// rows one by one from the first finds, up to the first larger tag. The rows
// past the ascending start are still reached, filters and all.
TEST_F(Lookups, TablesOutOfOrderFindWhatTheRowByRowSearchFinds) {
  static tTagRow rows[] = {
      {.Tag = 2, .sName = "Two"},
      {.Tag = 9, .sName = "Nine"},
      {.Tag = 4, .sName = "FourAfterNine"},
      {.Tag = 5, .sName = "FiveAfterNine"},
      {.Tag = 12, .sName = "TwelveForOptio", .sModelList = "Optio 30#|"},
      {.Tag = 12, .sName = "Twelve"},
      {.Tag = 0x181101, .sName = "Large"},
      {.Tag = TagEndOfTable, .sName = "EndOfTable"},
  };
  const tTagTable table = MakeTagTable("Test-Unordered", rows);
  struct Case { int32_t tag; const char* model; const char* want; };
  const Case cases[] = {
      {9, "", "Nine"},          {2, "", "Two"},
      {4, "", "-"},             {5, "", "-"},
      {1, "", "-"},
      {10, "", "-"},            {12, "", "Twelve"},
      {12, "Optio 30", "TwelveForOptio"}, {0x181101, "", "Large"},
      {TagEndOfTable, "", "-"},
  };
  for (const Case& c : cases) {
    const int32_t i = FindTagIndex(c.tag, table, "", c.model);
    EXPECT_EQ(i < 0 ? std::string("-") : std::string(table.Row(i).sName), c.want) << c.tag;
  }
}

// A walk searches with a cursor: whatever order its tags come in, and when
// it changes tables, it finds what a search of its own finds.
TEST_F(Lookups, ACursorFindsWhatAFreshSearchFinds) {
  static tTagRow rows[] = {
      {.Tag = 0, .sName = "Zero"},
      {.Tag = 2, .sName = "Two"},
      {.Tag = 2, .sName = "TwoForOptio", .sModelList = "Optio 30#|"},
      {.Tag = 3, .sName = "Three"},
      {.Tag = 20, .sName = "Twenty"},
      {.Tag = 21, .sName = "TwentyOne"},
      {.Tag = 22, .sName = "TwentyTwo"},
      {.Tag = 23, .sName = "TwentyThree"},
      {.Tag = 24, .sName = "TwentyFour"},
      {.Tag = 25, .sName = "TwentyFive"},
      {.Tag = 26, .sName = "TwentySix"},
      {.Tag = 27, .sName = "TwentySeven"},
      {.Tag = 28, .sName = "TwentyEight"},
      {.Tag = 29, .sName = "TwentyNine"},
      {.Tag = 300, .sName = "ThreeHundred"},
      {.Tag = 7, .sName = "SevenOutOfOrder"},
      {.Tag = TagEndOfTable, .sName = "EndOfTable"},
  };
  const tTagTable table = MakeTagTable("Test-Cursor", rows);
  // Ascending in steps, repeated, a long jump, back down, past the end, and the tables taken
  // in turns; once with a camera that a row's filter names.
  const int32_t tags[] = {TagHeader, TagDirectory, 0, 1, 2, 2, 3, 4, 19, 20, 21, 29, 30, 300,
                          1, 7, 300, 301, 5, 0, TagEndOfTable, 100000, 2};
  for (const char* model : {"", "Optio 30"}) {
    SetCurrentCamera("PENTAX", model);
    tTagCursor cursor;
    tTagCursor filterCursor;
    for (const int32_t tag : tags) {
      EXPECT_EQ(FindTagIndex(tag, table, cursor), FindTagIndex(tag, table)) << tag << model;
      EXPECT_EQ(FindTagIndex(tag, gFilterTable, filterCursor), FindTagIndex(tag, gFilterTable))
          << tag << model;
      tTagCursor shared = cursor;  // a cursor of the other table starts afresh
      EXPECT_EQ(FindTagIndex(tag, gFilterTable, shared), FindTagIndex(tag, gFilterTable)) << tag;
    }
  }
  // A copy cut short after the table was searched, as a decoder's request makes one, finds
  // only its own rows.
  tTagTable cut = table;
  cut.LastIndex = 5;
  tTagCursor cutCursor;
  for (const int32_t tag : tags) {
    const int32_t whole = FindTagIndex(tag, table);
    const int32_t want = whole >= 0 && whole <= cut.LastIndex ? whole : -1;
    EXPECT_EQ(FindTagIndex(tag, cut), want) << tag;
    EXPECT_EQ(FindTagIndex(tag, cut, cutCursor), want) << tag;
  }
}

TEST_F(Lookups, LookupTagEntryFillsKnownAndUnknownTags) {
  SetCurrentCamera("PENTAX Corporation", "Optio 30");
  const tTagEntry known = LookupTagEntry(-1, 2, "Pentax", gFilterTable, 3);
  EXPECT_EQ(known.sName, "Pentax");
  EXPECT_EQ(known.Tag, 2);
  EXPECT_EQ(known.SubTag, -1);
  EXPECT_EQ(known.sGroup, "Pentax");
  EXPECT_EQ(known.FieldType, 3);
  EXPECT_EQ(known.TypeCode, 3);

  const tTagEntry child = LookupTagEntry(0x0010, 6, "App00-CIF", gFilterTable, 25);
  EXPECT_EQ(child.sName, "Six");
  EXPECT_EQ(child.Tag, 0x0010);
  EXPECT_EQ(child.SubTag, 6);
  EXPECT_EQ(child.FieldType, 25);
  EXPECT_EQ(child.TypeCode, 11);  // the row's forced format stays

  const tTagEntry unknown = LookupTagEntry(-1, 0x0abc, "Canon", gFilterTable, 25);
  EXPECT_EQ(unknown.sName, "Unknown");
  EXPECT_EQ(unknown.sKey, "Canon-0x0abc");
  EXPECT_EQ(unknown.Tag, 0x0abc);
  EXPECT_EQ(unknown.SubTag, -1);
  EXPECT_EQ(unknown.sGroup, "Canon");
  EXPECT_EQ(unknown.Count, 1);
  EXPECT_EQ(unknown.Value(), " ");
  EXPECT_EQ(unknown.TypeCode, 18);

  const tTagEntry unknownChild = LookupTagEntry(0x1810, 0x70000, "App00-CIF", gFilterTable, 4);
  EXPECT_EQ(unknownChild.sKey, "App00-CIF-0x1810-0x00070000");
  EXPECT_EQ(unknownChild.Tag, 0x1810);
  EXPECT_EQ(unknownChild.SubTag, 0x70000);
}

TEST(UnknownTagTemplates, TraceLines) {
  const std::vector<std::string> tag = UnknownTagTemplateLines(0x0abc, "Canon-0x0abc", "Canon");
  const std::vector<std::string> wantTag = {
      "#####  UnknownTag=0x0abc UnknownSubTag=0 (0x0abc) SubTagNr=0 name=Canon-0x0abc",
      "    (Tag: $0abc; sName:     'Unknown';                     // Canon-0x0abc = 2748",
      "                 sBytes:    '.. bytes';",
      "                 sFieldType:'u...';",
      "                 sExplain:  '...';",
      "                 ),",
  };
  EXPECT_EQ(tag, wantTag);

  const std::vector<std::string> sub =
      UnknownSubTagTemplateLines(0x12, -1, std::string("Na\x01m\te", 6), "Grp", "Key");
  const std::vector<std::string> wantSub = {
      "#####  UnknownTag=0x0012 (18)  UnknownSubTag=0xffff (-1) name=Key",
      "    (Tag: $0012; sName:     'Na+#01m+#09e';                // Grp-0x0012 = 18",
      "                 sBytes:    '.. bytes';",
      "                 sFieldType:'u...';",
      "                 sExplain:  '...';",
      "                 sExplain2: '|  |  |  |';",
      "                 ),",
  };
  EXPECT_EQ(sub, wantSub);
  EXPECT_TRUE(UnknownSubTagTemplateLines(0x12, 0, "Name", "Grp", "Key").empty());
}

// Entries view their row texts in place; nothing built at run time may go in.
static_assert(!std::is_constructible_v<tRowText, std::string>);
static_assert(!std::is_constructible_v<tRowText, const std::string&>);
static_assert(!std::is_constructible_v<tRowText, std::string_view>);

TEST(RowTexts, EntriesKeepTheirRowTextsAfterTheRowAndArrayGo) {
  const tTagEntry blank;
  const tTagEntry unknown = DefaultTagEntry();
  for (const tTagEntry* e : {&blank, &unknown}) {
    EXPECT_TRUE(e->sTrans.empty());
    EXPECT_EQ(e->sRange.View(), "");
    EXPECT_EQ(std::string_view(e->sExplain2), "");
  }
  std::vector<tTagEntry> kept;
  {
    // A row of the stack: the entry must view its texts, not the row's slots.
    const tTagRow row{.Tag = 7, .sName = "Seven", .sTrans = "1:One|", .sRange = "0->9",
                      .sExplain = "A row that goes out of scope"};
    std::vector<tTagEntry> built{tTagEntry(row)};
    kept.push_back(built.front());
  }
  EXPECT_EQ(kept[0].sTrans.View(), "1:One|");
  EXPECT_EQ(kept[0].sRange.View(), "0->9");
  EXPECT_EQ(kept[0].sExplain.View(), "A row that goes out of scope");
  EXPECT_EQ(kept[0].sName, "Seven");
  kept[0].sTrans = "2:Two|";  // a literal may still be set
  EXPECT_EQ(kept[0].sTrans.View(), "2:Two|");
}
