#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "makernotes/e_registry.h"
#include "makers/mAgfa.h"
#include "makers/mCanon.h"
#include "makers/mCanonValues.h"
#include "makers/mJvc.h"
#include "makers/mRicoh.h"
#include "makers/mSharp.h"
#include "makers/mVodafone.h"
#include "reader/e_valprocs.h"
#include "table_checks.h"

namespace {

// Every tag table the makernote side knows: the registered ones and the few
// that are kept outside the registry.
std::vector<const tTagTable*> AllTables() {
  std::vector<const tTagTable*> tables;
  for (const tRegisteredTable& e : RegisteredTables()) tables.push_back(e.Table);
  for (const tTagTable* t : {&TagTable_Agfa_40, &TagTable_Ricoh_10, &TagTable_Ricoh_11,
                             &TagTable_Sharp, &TagTable_Vodafone, &NoKnownTagsTable})
    tables.push_back(t);
  return tables;
}

// Tables searched by exact scans or by name, whose rows are not in tag order.
bool IsUnorderedTable(std::string_view aName) {
  return aName == "App03" || aName == "IPTC" || aName == "App04-Scalado";
}

// Index of the first row after the opening header/directory rows.
int32_t FirstItemRow(const tTagTable& aTable) {
  int32_t i = 0;
  while (i < aTable.LastIndex && IsOpeningTag(aTable.Rows[i].Tag)) ++i;
  return i;
}

}  // namespace

TEST(MakerTables, EveryTableHoldsItsShape) {
  for (const tTagTable* table : AllTables()) {
    SCOPED_TRACE(table->Name);
    ASSERT_NE(table->Rows, nullptr);
    ASSERT_GE(table->LastIndex, 0);
    EXPECT_NE(std::string_view(table->Name), "");

    // The last row closes the table; no row before it is a next-IFD row, and
    // an end tag earlier on marks only a named text row (it has a sub-tag).
    EXPECT_TRUE(IsClosingTag(table->Rows[table->LastIndex].Tag));
    for (int32_t i = 0; i < table->LastIndex; ++i) {
      const tTagRow& row = table->Rows[i];
      EXPECT_NE(row.Tag, TagNextIfd) << "row " << i;
      if (row.Tag == TagEndOfTable) {
        EXPECT_NE(row.SubTag, 0) << "row " << i;
      }
    }

    // Opening rows: a header row only first, a directory row only first or
    // right after the header; no other negative tag anywhere; each is named.
    for (int32_t i = 0; i <= table->LastIndex; ++i) {
      const tTagRow& row = table->Rows[i];
      if (row.Tag == TagHeader) {
        EXPECT_EQ(i, 0);
      }
      if (row.Tag == TagDirectory) {
        EXPECT_TRUE(i == 0 || (i == 1 && table->Rows[0].Tag == TagHeader)) << "row " << i;
      }
      if (row.Tag < 0) {
        EXPECT_TRUE(IsOpeningTag(row.Tag)) << "row " << i << " tag " << row.Tag;
        EXPECT_FALSE(row.sName.empty()) << "row " << i;
      }
    }

    // Lookups stop at the first larger tag, so the tag rows must not go down.
    if (!IsUnorderedTable(table->Name)) {
      for (int32_t i = FirstItemRow(*table) + 1; i < table->LastIndex; ++i)
        EXPECT_LE(table->Rows[i - 1].Tag, table->Rows[i].Tag) << "row " << i;
    }
  }
}

TEST(MakerTables, OnlyTwoMakernoteTablesEndWithTheNextIfdRow) {
  std::set<std::string> nextIfd;
  for (const tTagTable* table : AllTables())
    if (table->Rows[table->LastIndex].Tag == TagNextIfd) nextIfd.insert(table->Name);
  EXPECT_EQ(nextIfd, (std::set<std::string>{"DoCoMo-1", "Kddi-1"}));
}

TEST(MakerTables, OpeningRowsOfTheRegisteredTables) {
  // Directory tables open with their directory row, tables whose data begins
  // with a header with the header row and then the directory row; one APP4
  // table opens with a header row followed by items; record tables open with
  // their first item.
  int directoryFirst = 0, headerThenDirectory = 0, headerThenItems = 0, itemsFirst = 0;
  for (const tRegisteredTable& e : RegisteredTables()) {
    const tTagTable& t = *e.Table;
    if (t.Rows[0].Tag == TagHeader && t.LastIndex >= 1 && t.Rows[1].Tag == TagDirectory) {
      ++headerThenDirectory;
    } else if (t.Rows[0].Tag == TagHeader) {
      ++headerThenItems;
      EXPECT_STREQ(e.Name, "App04-Scalado");
    } else if (t.Rows[0].Tag == TagDirectory) {
      ++directoryFirst;
    } else {
      ++itemsFirst;
    }
  }
  EXPECT_EQ(directoryFirst, 175);
  EXPECT_EQ(headerThenDirectory, 32);
  EXPECT_EQ(headerThenItems, 1);
  EXPECT_EQ(itemsFirst, 250 - 175 - 32 - 1);
}

TEST(MakerTables, FocalLengthRecordOfCanon) {
  // The APP0 heap decoder reads its focal-length record with this table.
  const tTagTable& t = TagTable_Canon_0x0002;
  ASSERT_EQ(t.LastIndex, 5);
  EXPECT_EQ(t.Rows[0].Tag, TagDirectory);
  const char* const names[] = {"FocalTypes", "FocalLength", "FocalPlaneXSize", "FocalPlaneYSize"};
  for (int32_t item = 0; item < 4; ++item) {
    const int32_t index = FindTagIndex(item, t, "", "");
    ASSERT_EQ(index, item + 1);
    EXPECT_EQ(t.Rows[index].sName, names[item]);
  }
  EXPECT_STREQ(t.Rows[1].sTrans, "0:n/a|1:Fixed|2:Zoom|");
  for (int32_t index : {3, 4}) {
    EXPECT_STREQ(t.Rows[index].sFormat, "%s/39.37:#0.2f mm");
    EXPECT_EQ(t.Rows[index].TransProc, &TranslateCanonFocalPlaneSize);
  }
}

TEST(MakerTables, JvcTextRecordsAreFoundByKey) {
  const tTagTable& t = TagTable_Jvc_1;
  EXPECT_EQ(FindTagByName("VER:", t), 0);
  EXPECT_EQ(FindTagByName("QTY:", t), 1);
  EXPECT_EQ(FindTagByName("    ", t), 2);
  EXPECT_EQ(FindTagByName("qty:", t), -1);
  // Its display names are stored and survive the one-time fill.
  InitTagTableNames(true);
  EXPECT_STREQ(t.Rows[0].sKey, "Version");
  EXPECT_STREQ(t.Rows[1].sKey, "Quality");
  EXPECT_STREQ(t.Rows[2].sKey, "Spare");
}
