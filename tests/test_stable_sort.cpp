/*
 * Runs StableSort over small vectors and compares the whole result, once with tied keys and once
 * with items that cannot be copied. The comparator of the first test sees the number alone while
 * the check compares the letters too, so a swap among ties shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/e_stable_sort.h"

// Items that compare equal keep the order they came in; the rest are sorted.
TEST(StableSort, KeepsTheOrderOfEqualItems) {
  using tItem = std::pair<int, std::string>;
  const auto byKey = [](const tItem& a, const tItem& b) { return a.first < b.first; };
  struct tCase {
    std::vector<tItem> sIn, sOut;
  };
  const tCase cases[] = {
      {{}, {}},
      {{{1, "a"}}, {{1, "a"}}},
      {{{2, "a"}, {1, "b"}, {2, "c"}, {1, "d"}, {0, "e"}},
       {{0, "e"}, {1, "b"}, {1, "d"}, {2, "a"}, {2, "c"}}},
      {{{5, "z"}, {5, "y"}, {5, "x"}}, {{5, "z"}, {5, "y"}, {5, "x"}}},
      {{{3, "a"}, {2, "b"}, {1, "c"}}, {{1, "c"}, {2, "b"}, {3, "a"}}},
  };
  for (const tCase& c : cases) {
    std::vector<tItem> items = c.sIn;
    StableSort(items, byKey);
    EXPECT_EQ(items, c.sOut);
  }
}

// Move-only items are moved, not copied, into their places.
TEST(StableSort, MovesItems) {
  std::vector<std::unique_ptr<int>> items;
  // A unique_ptr has no copy constructor, so a copy inside StableSort would stop this test from
  // compiling.
  for (int v : {3, 1, 2}) items.push_back(std::make_unique<int>(v));
  StableSort(items, [](const auto& a, const auto& b) { return *a < *b; });
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(*items[0], 1);
  EXPECT_EQ(*items[1], 2);
  EXPECT_EQ(*items[2], 3);
}
