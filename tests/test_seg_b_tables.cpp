// Integrity of the APP0, APP2, APP3 and APP4 tag tables.
#include <gtest/gtest.h>

#include "makernotes/e_registry.h"
#include "segments/App00_JFIF.h"
#include "segments/App02_ICC_tables.h"
#include "segments/App03_Kodak.h"
#include "segments/App04.h"

namespace {
// Checks the static tag tables of the APP0, APP2, APP3 and APP4 decoders without decoding any
// data. The first test runs each table in kTables through the same checks: end row, row order and
// lookup in the registry by name. The second looks up single rows by name or tag and checks the
// routine or directory kind attached to them. A row added to or removed from a listed table needs
// its LastIndex changed here too.
struct tTableCase {
  const tTagTable* Table;
  // Index of the end row, which equals the number of rows before it: 10 for IccTagTable means ten
  // tags and then the end.
  int32_t LastIndex;
  bool Ascending;  // tags ascend after the opening pseudo rows
  // Whether looking up the table's name in the registry must return this very table.
  bool Registered;
};

const tTableCase kTables[] = {
    {&TagTable_App00_CIF, 38, true, true},
    {&TagTable_App00_CIF_0x1026, 4, true, true},
    {&TagTable_App00_CIF_0x1803, 3, true, true},
    {&TagTable_App00_CIF_0x180e, 4, true, true},
    {&TagTable_App00_CIF_0x1810, 8, true, true},
    {&TagTable_App00_CIF_0x1812, 11, true, true},
    {&TagTable_App00_CIF_0x1813, 3, true, true},
    {&TagTable_App00_CIF_0x1818, 4, true, true},
    {&TagTable_App00_CIF_0x1819, 17, true, true},
    {&TagTable_App00_CIF_0x3002, 1, true, false},
    {&TagTable_App00_CIF_0x3003, 1, true, false},
    {&IccTagTable, 10, false, false},
    {&TagTable_App03, 42, false, true},
    {&TagTable_APP03Spec, 3, true, true},
    {&TagTable_APP03Border, 6, true, true},
    {&TagTable_App03_0xc69b, 5, true, true},
    {&TagTable_App04_Scalado, 23, false, true},
    {&TagTable_App04_Scalado_heading, 4, true, true},
};
}  // namespace

TEST(SegBTables, EndRowsLastIndexesOrderAndRegistry) {
  for (const tTableCase& c : kTables) {
    const tTagTable& t = *c.Table;
    SCOPED_TRACE(t.Name);
    EXPECT_EQ(t.LastIndex, c.LastIndex);
    EXPECT_EQ(t.Row(t.LastIndex).Tag, TagEndOfTable);
    // An end marker before the last row would contradict LastIndex and split the table.
    for (int32_t i = 0; i < t.LastIndex; ++i) EXPECT_NE(t.Row(i).Tag, TagEndOfTable) << i;
    if (c.Ascending) {
      int32_t previous = -1000;
      // This loop includes the end row, so TagEndOfTable must be greater than the tags before it.
      // Equal neighbours fail as well. The start value -1000 leaves room for negative tags in the
      // first rows.
      for (int32_t i = 0; i <= t.LastIndex; ++i) {
        EXPECT_GT(t.Row(i).Tag, previous) << i;
        previous = t.Row(i).Tag;
      }
    }
    // Compares addresses, so another table registered under the same name does not count as this
    // one.
    EXPECT_EQ(FindRegisteredTable(t.Name) == &t, c.Registered);
  }
}

TEST(SegBTables, RowsThatTheDecodersLookFor) {
  // The Scalado items are found by their 8-byte keys, NULs included.
  const int32_t wdth = FindTagByName(std::string_view("WDTH\0\0\0\0", 8), TagTable_App04_Scalado);
  // Stops the test before a failed lookup is used as a row index.
  ASSERT_GE(wdth, 0);
  EXPECT_STREQ(TagTable_App04_Scalado.Row(wdth).sKey, "App04 Preview Image Width");
  EXPECT_EQ(FindTagIndex(TagHeader, TagTable_App04_Scalado), 0);
  EXPECT_NE(TagTable_App04_Scalado.Row(0).SubDecodeProc, nullptr);
  // Both of the rows that share tag 0x000A are there.
  EXPECT_GE(FindTagByName(std::string_view("VERS\0\0\0\0", 8), TagTable_App04_Scalado), 0);
  EXPECT_GE(FindTagByName(std::string_view("WDEC\0\0\0\0", 8), TagTable_App04_Scalado), 0);
  // Every named ICC tag has its element routine.
  for (const char* sig : {"desc", "cprt", "wtpt", "bkpt", "bXYZ", "gXYZ", "rXYZ", "bTRC", "gTRC", "rTRC"}) {
    const int32_t i = FindTagByName(sig, IccTagTable);
    ASSERT_GE(i, 0) << sig;
    EXPECT_NE(IccTagTable.Row(i).TransProc, nullptr) << sig;
  }
  EXPECT_EQ(TagTable_App03.Row(FindTagByName("SpecialEffectsIFD", TagTable_App03)).SubDirKind,
            dkApp03Spec);
  EXPECT_EQ(TagTable_App03.Row(FindTagByName("BordersIFD", TagTable_App03)).SubDirKind,
            dkApp03Border);
}
