#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/e_chunked_array.h"

namespace {
// Small chunks, so a few elements cross the doubling chunks and the full-size
// ones: 2, 4, 8, then 8 each.
using tSmall = tChunkedArray<std::string, 2, 8>;

std::string Text(size_t i) { return "element " + std::to_string(i) + std::string(20, 'x'); }
}  // namespace

TEST(ChunkedArray, GrowingPastChunksKeepsEveryElementInPlaceAndInOrder) {
  tSmall a;
  std::vector<const std::string*> where;
  for (size_t i = 0; i < 60; ++i) {
    const std::string& added = a.emplace_back(Text(i));
    EXPECT_EQ(&added, &a.back());
    where.push_back(&added);
  }
  ASSERT_EQ(a.size(), 60u);
  for (size_t i = 0; i < 60; ++i) {
    EXPECT_EQ(&a[i], where[i]) << i;  // nothing moved while the rest was added
    EXPECT_EQ(a[i], Text(i)) << i;
  }
  size_t n = 0;
  for (const std::string& e : a) EXPECT_EQ(e, Text(n++));
  EXPECT_EQ(n, 60u);
  EXPECT_EQ(a.end() - a.begin(), 60);
  const std::vector<std::string> tail(a.begin() + 57, a.end());
  EXPECT_EQ(tail, (std::vector<std::string>{Text(57), Text(58), Text(59)}));
  auto it = a.begin() + 13;  // the last element of the third chunk
  EXPECT_EQ(&*it, where[13]);
  EXPECT_EQ(&*++it, where[14]);  // into the next chunk
  EXPECT_EQ(&*--it, where[13]);  // and back
  it += 30;
  EXPECT_EQ(it->size(), Text(43).size());
  EXPECT_EQ(&it[-42], where[1]);
  EXPECT_EQ(&a.front(), where[0]);
  EXPECT_THROW(a.at(60), std::out_of_range);
}

TEST(ChunkedArray, ClearThenReuseAndCopies) {
  tSmall a;
  for (size_t i = 0; i < 20; ++i) a.push_back(Text(i));
  const std::string* first = &a[0];
  a.clear();
  EXPECT_TRUE(a.empty());
  EXPECT_TRUE(a.begin() == a.end());
  for (size_t i = 0; i < 25; ++i) a.push_back(Text(100 + i));
  EXPECT_EQ(&a[0], first);  // the chunks are kept for the next fill
  EXPECT_EQ(a[24], Text(124));

  tSmall copy = a;
  ASSERT_EQ(copy.size(), 25u);
  EXPECT_EQ(copy[13], Text(113));
  EXPECT_NE(&copy[13], &a[13]);
  tSmall moved = std::move(copy);
  EXPECT_EQ(moved.size(), 25u);
  EXPECT_TRUE(copy.empty());
  copy.push_back("again");  // a moved-from array is usable
  EXPECT_EQ(copy.back(), "again");
  moved = a;
  EXPECT_EQ(moved[24], Text(124));
}

TEST(ChunkedArray, EraseAndResize) {
  tSmall a;
  for (size_t i = 0; i < 12; ++i) a.push_back(Text(i));
  auto next = a.erase(a.begin() + 5);  // across a chunk border: 6..11 move up by one
  EXPECT_EQ(*next, Text(6));
  ASSERT_EQ(a.size(), 11u);
  EXPECT_EQ(a[4], Text(4));
  EXPECT_EQ(a[5], Text(6));
  EXPECT_EQ(a.back(), Text(11));
  a.erase(a.end() - 1);
  EXPECT_EQ(a.back(), Text(10));
  a.resize(3);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a.back(), Text(2));
  a.resize(5);
  EXPECT_EQ(a.size(), 5u);
  EXPECT_EQ(a.back(), "");
}

namespace {
// Counts its copies and moves, so a test sees whether an element was built in
// its slot or moved there.
struct tCounted {
  static inline int Moves = 0;
  static inline int Copies = 0;
  std::string Text;
  explicit tCounted(std::string aText) : Text(std::move(aText)) {}
  tCounted(const tCounted& aOther) : Text(aOther.Text) { ++Copies; }
  tCounted(tCounted&& aOther) noexcept : Text(std::move(aOther.Text)) { ++Moves; }
  tCounted& operator=(const tCounted&) = default;
  tCounted& operator=(tCounted&&) = default;
};
tCounted MakeCounted(size_t i) {
  tCounted c(Text(i));
  c.Text += '!';
  return c;
}
}  // namespace

// emplace_back_from builds what a function returns by value in the slot
// itself, across chunk borders too, and the element stays where it was built.
TEST(ChunkedArray, EmplaceFromBuildsInTheSlotWithNoMove) {
  tChunkedArray<tCounted, 2, 8> a;
  tCounted::Moves = tCounted::Copies = 0;
  std::vector<const tCounted*> where;
  for (size_t i = 0; i < 30; ++i)
    where.push_back(&a.emplace_back_from([i] { return MakeCounted(i); }));
  EXPECT_EQ(tCounted::Moves, 0);
  EXPECT_EQ(tCounted::Copies, 0);
  ASSERT_EQ(a.size(), 30u);
  for (size_t i = 0; i < 30; ++i) {
    EXPECT_EQ(&a[i], where[i]) << i;
    EXPECT_EQ(a[i].Text, Text(i) + "!") << i;
  }
  a.pop_back();
  EXPECT_EQ(&a.emplace_back_from([] { return MakeCounted(99); }), where[29]);
  EXPECT_EQ(a.back().Text, Text(99) + "!");
}
