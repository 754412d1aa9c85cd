// The programs run on the C library's allocator (or the sanitizer's, which
// stands in for it): a block freed twice must end the process, not reach two
// owners. Without a cache of our own in front of it, the heap's own check of
// a second free is what every build ships.
#include <gtest/gtest.h>

#include <cstddef>

namespace {

// The block travels through a volatile slot and a call the compiler may not
// look into, so neither delete can be proven redundant and left out.
[[gnu::noinline]] void DeleteThrough(char* volatile* aSlot) { delete[] *aSlot; }

void DeleteTwice(std::size_t aSize) {
  char* volatile block = new char[aSize];
  block[0] = 1;
  DeleteThrough(&block);
  DeleteThrough(&block);
}

}  // namespace

TEST(HeapChecksDeathTest, ADoubleDeleteEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Small blocks as a report's texts have them, and one past the sizes a
  // per-thread cache of the C library keeps.
  for (const std::size_t size : {1u, 24u, 100u, 500u, 2000u}) {
    SCOPED_TRACE(size);
    // The C library says "free(): double free detected", the sanitizer
    // "attempting double-free".
    EXPECT_DEATH(DeleteTwice(size), "double.free");
  }
}
