#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/e_block_cache.h"

using BlockCache::ClassSize;
using BlockCache::Give;
using BlockCache::GiveRequested;
using BlockCache::KeptBytes;
using BlockCache::Take;

namespace {
// On a thread of its own, so that the cache starts empty whatever ran before.
template <class F>
void OnFreshThread(F aWork) {
  std::thread(aWork).join();
}
}  // namespace

// A kept block is handed out for a request only when it has room for it,
// whatever size it was asked for: the blocks given are of every size around
// the class steps, the requests too, and each block handed out must hold its
// request.
TEST(BlockCacheTest, AHandedBlockHoldsItsRequest) {
  OnFreshThread([] {
    std::vector<size_t> sizes;
    for (size_t n = 0; n <= BlockCache::kLargest + 40; n += 7) sizes.push_back(n);
    for (size_t n : sizes) Give(std::malloc(n == 0 ? 1 : n));
    for (size_t n : sizes) Give(std::malloc(ClassSize(n)));
    std::vector<void*> taken;
    for (size_t n : sizes) {
      void* block = Take(n);
      if (n > BlockCache::kLargest) {
        EXPECT_EQ(block, nullptr) << n;
        continue;
      }
      if (block == nullptr) continue;
      EXPECT_GE(malloc_usable_size(block), n) << n;
      taken.push_back(block);
    }
    EXPECT_FALSE(taken.empty());
    for (void* block : taken) Give(block);
  });
}

// The size asked of malloc covers the request and the whole class, so a block
// of a class, given back by its room or by the request it was made for,
// serves every later request of the class; the last block given is the first
// taken.
TEST(BlockCacheTest, ABlockOfAClassServesEveryRequestOfIt) {
  struct tCase {
    size_t request, sameClass;
  };
  const tCase cases[] = {{0, 24}, {1, 24}, {25, 40}, {100, 104}, {105, 120}, {500, 504}};
  OnFreshThread([&cases] {
    for (const tCase &c : cases) {
      SCOPED_TRACE(c.request);
      EXPECT_GE(ClassSize(c.request), c.request);
      EXPECT_EQ(ClassSize(c.request), ClassSize(c.sameClass));
      void* first = std::malloc(ClassSize(c.request));
      void* second = std::malloc(ClassSize(c.request));
      Give(first);
      GiveRequested(second, c.request);
      void* takenSecond = Take(c.sameClass);
      void* takenFirst = Take(c.request);
      EXPECT_EQ(takenSecond, second);
      EXPECT_EQ(takenFirst, first);
      std::free(takenFirst);
      std::free(takenSecond);
    }
  });
  EXPECT_EQ(ClassSize(BlockCache::kLargest + 1), BlockCache::kLargest + 1);
}

// Large blocks are not kept, and a thread keeps at most kMaxBytes however
// many blocks it frees.
TEST(BlockCacheTest, WhatAThreadKeepsIsBounded) {
  const size_t before = KeptBytes();
  Give(std::malloc(BlockCache::kLargest * 4));
  GiveRequested(std::malloc(BlockCache::kLargest + 1), BlockCache::kLargest + 1);
  EXPECT_EQ(KeptBytes(), before);
  Give(nullptr);
  EXPECT_EQ(KeptBytes(), before);

  std::thread worker([] {
    const size_t count = BlockCache::kMaxBytes / 24 + 1000;
    for (size_t i = 0; i < count; ++i) Give(std::malloc(ClassSize(24)));
    EXPECT_LE(KeptBytes(), BlockCache::kMaxBytes);
    EXPECT_GT(KeptBytes(), BlockCache::kMaxBytes - 64);
  });
  worker.join();  // the thread's end frees what it kept (the leak check sees it)
}

// Blocks made on one thread and freed on another, through the programs'
// operator new and delete, while both threads keep blocks of their own.
TEST(BlockCacheTest, BlocksMayChangeThreads) {
  std::vector<std::string *> made(2000);
  std::thread maker([&made] {
    for (size_t i = 0; i < made.size(); ++i)
      made[i] = new std::string(20 + i % 200, static_cast<char>('a' + i % 26));
  });
  maker.join();
  std::thread user([&made] {
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_EQ(made[i]->size(), 20 + i % 200);
      delete made[i];
    }
    std::vector<std::string> again(made.size(), std::string(120, 'x'));
    for (const std::string &s : again) EXPECT_EQ(s, std::string(120, 'x'));
  });
  user.join();
}
