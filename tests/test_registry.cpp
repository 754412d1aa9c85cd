#include <gtest/gtest.h>

#include <set>
#include <string>

#include "makernotes/e_registry.h"
#include "reader/App01_EXIF_tables.h"
#include "reader/Gps.h"
#include "reader/e_markers.h"

TEST(Registry, EntriesAgreeWithTheirTables) {
  std::set<std::string> names;
  std::set<const tTagTable*> tables;
  for (const tRegisteredTable& e : RegisteredTables()) {
    SCOPED_TRACE(e.Name);
    ASSERT_NE(e.Table, nullptr);
    EXPECT_STREQ(e.Table->Name, e.Name);
    EXPECT_EQ(e.Table->LastIndex, e.LastIndex);
    const int32_t endTag = e.Table->Row(e.LastIndex).Tag;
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
  EXPECT_EQ(FindRegisteredTable(std::string_view("Exif\0", 5)), nullptr);
  // The marker table keeps its descriptions as display names: never registered.
  for (const tRegisteredTable& e : RegisteredTables()) EXPECT_NE(e.Table, &JpegMarkerTable);
}
