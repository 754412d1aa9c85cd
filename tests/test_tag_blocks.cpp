// The shared row blocks and value lists of the tag tables: a table that takes
// blocks in holds the rows it would hold written out, in order, and its own copy.
#include <gtest/gtest.h>

#include <string_view>

#include "core/e_tag_blocks.h"

namespace {
constexpr tTagRow kSharedRows[] = {
    {.Tag = 0x0010, .sName = "Shared-1", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x0011, .sName = "Shared-2", .ByteSize = 4},
};

constinit auto Rows_Joined = JoinRows({
    {.Tag = TagDirectory, .sName = "Joined-Directory"},
}, kUnknownRows<0x0000, 0x0003>, kSharedRows, kUnknownRows<0x0020, 0x0026, 2>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});
constinit tTagTable TagTable_Joined = MakeTagTable("Joined", Rows_Joined);

constexpr char kModes[] = "1:Normal|2:Portrait|";
constexpr auto kModesWithOff = JoinLists("0:Off|", kModes);
}  // namespace

TEST(TagBlocks, AJoinedTableHoldsItsPartsInOrder) {
  struct tExpected {
    int32_t Tag;
    std::string_view Name;
  };
  const tExpected expected[] = {
      {TagDirectory, "Joined-Directory"}, {0x0000, "Unknown"}, {0x0001, "Unknown"},
      {0x0002, "Unknown"}, {0x0003, "Unknown"}, {0x0010, "Shared-1"}, {0x0011, "Shared-2"},
      {0x0020, "Unknown"}, {0x0022, "Unknown"}, {0x0024, "Unknown"}, {0x0026, "Unknown"},
      {TagEndOfTable, "EndOfTable"}};
  ASSERT_EQ(TagTable_Joined.LastIndex, static_cast<int32_t>(std::size(expected)) - 1);
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const tTagRow& row = TagTable_Joined.Row(static_cast<int64_t>(i));
    EXPECT_EQ(row.Tag, expected[i].Tag);
    EXPECT_EQ(row.sName, expected[i].Name);
  }
  // A block's rows come with every field, and an unknown item names only its tag.
  EXPECT_STREQ(TagTable_Joined.Row(5).sTrans, "0:Off|1:On|");
  EXPECT_EQ(TagTable_Joined.Row(6).ByteSize, 4);
  EXPECT_STREQ(TagTable_Joined.Row(1).sTrans, "");
  EXPECT_EQ(TagTable_Joined.Row(1).ByteSize, 0);
}

TEST(TagBlocks, ATableWritesItsOwnCopyOfABlock) {
  // The display-name fill writes into a table's rows: the block stays as written.
  TagTable_Joined.MutableRow(5).sKey = "Filled";
  EXPECT_STREQ(kSharedRows[0].sKey, "");
  EXPECT_NE(&TagTable_Joined.Row(5), &kSharedRows[0]);
}

TEST(TagBlocks, AJoinedListIsTheItemsAndThenTheList) {
  EXPECT_STREQ(kModesWithOff.data(), "0:Off|1:Normal|2:Portrait|");
  EXPECT_EQ(kModesWithOff.size(), sizeof "0:Off|1:Normal|2:Portrait|");
}
