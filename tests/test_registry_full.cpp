#include <gtest/gtest.h>

#include <set>
#include <string>

#include "makernotes/e_makernote_id.h"
#include "makernotes/e_registry.h"
#include "makers/mAgfa.h"
#include "makers/mRicoh.h"
#include "makers/mSharp.h"
#include "makers/mVodafone.h"
#include "reader/e_markers.h"
#include "segments/App02_ICC_tables.h"
#include "table_checks.h"

TEST(RegistryFull, TwoHundredFiftyTablesEachOnceUnderItsOwnName) {
  const auto registry = RegisteredTables();
  ASSERT_EQ(registry.size(), 250u);
  EXPECT_STREQ(registry.front().Name, "Exif");
  EXPECT_STREQ(registry.back().Name, "Unknown-1");
  std::set<std::string> names;
  std::set<const tTagTable*> tables;
  for (const tRegisteredTable& e : registry) {
    SCOPED_TRACE(e.Name);
    EXPECT_TRUE(names.insert(e.Name).second) << "name listed twice";
    EXPECT_TRUE(tables.insert(e.Table).second) << "table listed twice";
    EXPECT_STREQ(e.Table->Name, e.Name);
    // The lookup finds this very entry, not an earlier one of the same name.
    EXPECT_EQ(FindRegisteredTable(e.Name), e.Table);
    EXPECT_EQ(FindMakernoteTable(e.Name), e.Table);
    EXPECT_GE(e.LastIndex, 0);
    EXPECT_LE(e.Table->LastIndex, e.LastIndex);
  }
}

TEST(RegistryFull, TablesOutsideTheRegistryKeepTheirStoredNames) {
  const tTagTable* const unregistered[] = {
      &TagTable_Agfa_40,  &TagTable_Ricoh_10, &TagTable_Ricoh_11, &TagTable_Sharp,
      &TagTable_Vodafone, &NoKnownTagsTable,  &JpegMarkerTable,   &IccTagTable};
  for (const tTagTable* t : unregistered) {
    SCOPED_TRACE(t->Name);
    for (const tRegisteredTable& e : RegisteredTables()) EXPECT_NE(e.Table, t);
  }
  InitTagTableNames(true);
  // End rows of these tables store no display name, and none is given to them.
  for (const tTagTable* t : {&TagTable_Agfa_40, &TagTable_Ricoh_11, &TagTable_Sharp,
                             &TagTable_Vodafone, &NoKnownTagsTable})
    EXPECT_STREQ(t->Rows[t->LastIndex].sKey, "") << t->Name;
  EXPECT_STREQ(TagTable_Ricoh_10.Rows[1].sKey, "Ricoh-10 Directory");
}

TEST(RegistryFull, EveryTableARuleNamesIsFound) {
  std::set<std::string_view> named;
  for (const tMnBlock& block : MakernoteBlocks()) {
    for (const tMnRule& rule : block.Rules) {
      if (rule.Call.Kind == tMnDecoderKind::None) continue;
      SCOPED_TRACE(std::string(block.Name) + " " + std::string(rule.TypeName));
      const tTagTable* table = rule.Call.Table;
      ASSERT_NE(table, nullptr);
      named.insert(table->Name);
      // The decoder reads up to the table's own last row, which never passes
      // the complete table's.
      int32_t completeLast = table->LastIndex;
      for (const tRegisteredTable& e : RegisteredTables())
        if (e.Table == table) completeLast = e.LastIndex;
      EXPECT_LE(table->LastIndex, completeLast) << table->Name;
    }
  }
  // The two tables the rules use from outside the registry.
  EXPECT_EQ(named.count(NoKnownTagsTable.Name), 1u);
  EXPECT_EQ(named.count("Ricoh-10"), 1u);
  EXPECT_EQ(FindMakernoteTable("NoKnownTagsTable"), &NoKnownTagsTable);
  EXPECT_EQ(FindMakernoteTable("Ricoh-10"), &TagTable_Ricoh_10);
  EXPECT_EQ(FindRegisteredTable("Ricoh-10"), nullptr);
  EXPECT_EQ(FindMakernoteTable("Ricoh-11"), nullptr);
  EXPECT_EQ(FindMakernoteTable("olympus-1"), nullptr);
  EXPECT_EQ(FindMakernoteTable(""), nullptr);
}

TEST(RegistryFull, RowFiguresOnceEveryTableIsComplete) {
  int waiting = 0;
  int64_t rows = 0, unknown = 0;
  for (const tRegisteredTable& e : RegisteredTables()) {
    if (AwaitsItsTagRows(*e.Table, e.LastIndex)) ++waiting;
    for (int32_t i = 0; i <= e.Table->LastIndex; ++i) {
      ++rows;
      const tTagRow& row = e.Table->Rows[i];
      // Counted whether or not the fill has run: its name for such a row is
      // the registry name, "-" and the tag.
      const std::string_view key = row.sKey;
      if (row.sName == "Unknown" && (key.empty() || key.starts_with(std::string(e.Name) + "-0x")))
        ++unknown;
    }
  }
  if (waiting > 0) GTEST_SKIP() << waiting << " registered tables still await their tag rows";
  EXPECT_EQ(rows, 8110);
  // The sum of the tables' own row lists, table by table; a total of 4,074
  // once given for them does not match those lists (the row total does).
  EXPECT_EQ(unknown, 4063);
}
