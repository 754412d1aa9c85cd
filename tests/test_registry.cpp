/*
 * Checks that the registry lists its tables consistently, finds them by exact name and gives their
 * rows the right display names. Names arrive by two paths: a full fill writes them into the rows'
 * sKey, while naming on demand leaves the rows alone and shows the name in a tTagEntry built from
 * a row. The last test holds the two paths against each other. The registered tables are shared by
 * the whole process and a fill is not undone, so that test depends on what ran before it; the
 * tests with local rows do not.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "makernotes/e_registry.h"
#include "reader/App01_EXIF_tables.h"
#include "reader/Gps.h"
#include "reader/e_markers.h"
#include "table_checks.h"

TEST(Registry, EntriesAgreeWithTheirTables) {
  std::set<std::string> names;
  std::set<const tTagTable*> tables;
  for (const tRegisteredTable& e : RegisteredTables()) {
    SCOPED_TRACE(e.Name);
    // Stops the test here on null, because the following checks dereference the table.
    ASSERT_NE(e.Table, nullptr);
    EXPECT_STREQ(e.Table->Name, e.Name);
    // For a table still waiting for its rows, the registered last index is not compared with the
    // table's own; it may hold just its opening and closing rows.
    if (AwaitsItsTagRows(*e.Table, e.LastIndex)) {
      EXPECT_TRUE(HoldsOnlyOpeningAndClosingRows(*e.Table));
    } else {
      EXPECT_EQ(e.Table->LastIndex, e.LastIndex);
    }
    const int32_t endTag = e.Table->Row(e.Table->LastIndex).Tag;
    EXPECT_TRUE(endTag == TagEndOfTable || endTag == TagNextIfd) << endTag;
    EXPECT_TRUE(names.insert(e.Name).second) << "name listed twice";
    EXPECT_TRUE(tables.insert(e.Table).second) << "table listed twice";
  }
}

TEST(Registry, LookupByExactName) {
  EXPECT_EQ(FindRegisteredTable("Exif"), &ExifTable);
  EXPECT_EQ(FindRegisteredTable("GPS"), &GpsTable);
  EXPECT_EQ(FindRegisteredTable("exif"), nullptr);
  EXPECT_EQ(FindRegisteredTable("Gps"), nullptr);
  EXPECT_EQ(FindRegisteredTable(""), nullptr);
  // The view is five characters long and includes the NUL, so a lookup that stopped at the NUL
  // would wrongly match Exif.
  EXPECT_EQ(FindRegisteredTable(std::string_view("Exif\0", 5)), nullptr);
  // The marker table keeps its descriptions as display names: never registered.
  for (const tRegisteredTable& e : RegisteredTables()) EXPECT_NE(e.Table, &JpegMarkerTable);
}

namespace {
// The index goes to Row unchecked, so pass a tag that the table lists.
const char* KeyOf(const tTagTable& aTable, int32_t aTag) {
  return aTable.Row(FindTagIndex(aTag, aTable, "", "")).sKey;
}
}  // namespace

// A key already stored wins. Otherwise the name is split into words, and Unknown becomes table
// name plus tag, padded to four hex digits or to eight for a larger tag: 0x0019 gives Hp-7-0x0019,
// 0x110302 gives Hp-7-0x00110302.
TEST(DisplayNames, FillOneTable) {
  tTagRow rows[] = {
      {.Tag = TagDirectory, .sName = "Canon-0x0001-Directory"},
      {.Tag = 0x0001, .sName = "Unknown"},
      {.Tag = 0x0002, .sName = "FocalLength"},
      {.Tag = 0x0003, .sName = "JPEGTables"},
      {.Tag = 0x0004, .sName = "ISO_Speed"},
      {.Tag = 0x0005, .sName = "Unknown", .sKey = "Unknown"},
      {.Tag = 0x0006, .sName = ""},
      {.Tag = 0x0019, .sName = "Unknown"},
      {.Tag = 0x110302, .sName = "Unknown"},
      {.Tag = 0x0020, .sName = "Preset", .sKey = "Kept as stored"},
      {.Tag = TagEndOfTable, .sName = "EndOfTable"},
  };
  const tTagTable table = MakeTagTable("Hp-7", rows);
  FillTagDisplayNames(true, "Hp-7", table, table.LastIndex);
  const char* const want[] = {"Canon-0x0001-Directory", "Hp-7-0x0001", "Focal Length", "JPEG Tables",
                              "ISO Speed", "Unknown", "", "Hp-7-0x0019", "Hp-7-0x00110302",
                              "Kept as stored", "End Of Table"};
  for (size_t i = 0; i < std::size(rows); ++i) EXPECT_STREQ(rows[i].sKey, want[i]) << i;

  // A second fill leaves every slot as it is, also without word splitting.
  const char* before[std::size(rows)];
  // Keeps the pointers, not the text, so the comparison below also catches a key replaced by an
  // equal string at another address.
  for (size_t i = 0; i < std::size(rows); ++i) before[i] = rows[i].sKey;
  // The different name and flag would show if a slot were filled again, as Other-0x0001 or
  // FocalLength.
  FillTagDisplayNames(false, "Other", table, table.LastIndex);
  for (size_t i = 0; i < std::size(rows); ++i) {
    if (*before[i] == '\0') continue;  // an empty name stays empty and may be filled again
    EXPECT_EQ(rows[i].sKey, before[i]) << i;
  }
  EXPECT_STREQ(rows[6].sKey, "");
}

TEST(DisplayNames, WithoutSplittingAndPastTheTable) {
  tTagRow rows[] = {
      {.Tag = 0x0001, .sName = "FocalLength"},
      {.Tag = 0x0002, .sName = "Unknown"},
      {.Tag = TagEndOfTable, .sName = "EndOfTable"},
  };
  const tTagTable table = MakeTagTable("Nokia-99", rows);
  // A last index beyond the table's own never reaches past its rows.
  FillTagDisplayNames(false, "Nokia-99", table, 1000);
  // Splitting is off, so the name stays in one piece, but an Unknown row still gets its table name
  // and tag.
  EXPECT_STREQ(rows[0].sKey, "FocalLength");
  EXPECT_STREQ(rows[1].sKey, "Nokia-99-0x0002");
  EXPECT_STREQ(rows[2].sKey, "EndOfTable");
}

TEST(DisplayNames, RegisteredTablesFilledOncePerRun) {
  InitTagTableNames(true);
  EXPECT_STREQ(KeyOf(ExifTable, 0xA40D), "Exif-0xa40d");
  EXPECT_STREQ(KeyOf(ExifTable, 0xCF60), "Exif-0xcf60");
  EXPECT_STREQ(KeyOf(ExifTable, 0xCF62), "Exif-0xcf62");
  EXPECT_STREQ(KeyOf(ExifTable, 0x015B), "JPEG Tables");
  EXPECT_STREQ(KeyOf(ExifTable, 0x8827), "ISO Speed");
  EXPECT_STREQ(KeyOf(ExifTable, 0x920A), "Focal Length");
  EXPECT_STREQ(KeyOf(ExifTable, 0x83BB), "IPTC/NAA");
  EXPECT_STREQ(KeyOf(ExifTable, 0xA405), "Focal Length in 35mm Film");
  EXPECT_STREQ(GpsTable.Row(0).sKey, "GPS-Directory");
  EXPECT_STREQ(KeyOf(GpsTable, 0x0002), "GPS Latitude");
  // Tables outside the registry keep what they store.
  EXPECT_STREQ(JpegMarkerRows[0].sKey, "Baseline");

  std::vector<const char*> before;
  for (const tRegisteredTable& e : RegisteredTables())
    for (int32_t i = 0; i <= e.Table->LastIndex; ++i) before.push_back(e.Table->Row(i).sKey);
  // The opposite flag makes a repeated fill visible, since Focal Length would turn into
  // FocalLength. Both loops visit tables and rows in the same order, so n pairs each key with its
  // earlier pointer.
  InitTagTableNames(false);
  size_t n = 0;
  for (const tRegisteredTable& e : RegisteredTables())
    for (int32_t i = 0; i <= e.Table->LastIndex; ++i)
      EXPECT_EQ(e.Table->Row(i).sKey, before[n++]);
}

TEST(DisplayNames, TablesNamedOnDemandGetTheNamesOfTheFullFill) {
  const int32_t focal = FindTagIndex(0x920A, ExifTable, "", "");
  // A filled key here means a full fill already ran in this process, for instance from the test
  // above, and the two paths could no longer be told apart.
  if (*ExifTable.Row(focal).sKey != '\0') GTEST_SKIP() << "needs a process where no table is named yet";
  NameTagTablesOnDemand(true);
  EXPECT_EQ(tTagEntry(ExifTable.Row(focal)).sKey, "Focal Length");
  EXPECT_EQ(tTagEntry(ExifTable.Row(FindTagIndex(0xA40D, ExifTable, "", ""))).sKey, "Exif-0xa40d");
  EXPECT_EQ(tTagEntry(GpsTable.Row(0)).sKey, "GPS-Directory");
  // The names are kept beside the tables: the rows stay as stored.
  EXPECT_STREQ(ExifTable.Row(focal).sKey, "");
  EXPECT_STREQ(GpsTable.Row(0).sKey, "");

  // Collect these before the full fill below. Afterwards the rows hold keys of their own, and the
  // comparison would no longer test the names made on demand.
  std::vector<std::string> onDemand;
  for (const tRegisteredTable& e : RegisteredTables())
    for (int32_t i = 0; i <= e.Table->LastIndex; ++i) onDemand.push_back(tTagEntry(e.Table->Row(i)).sKey);
  InitTagTableNames(true);
  size_t n = 0;
  for (const tRegisteredTable& e : RegisteredTables())
    for (int32_t i = 0; i <= e.Table->LastIndex; ++i) {
      SCOPED_TRACE(std::string(e.Name) + " row " + std::to_string(i));
      EXPECT_EQ(tTagEntry(e.Table->Row(i)).sKey, onDemand[n++]);
    }
}
