#include "core/e_block_cache.h"

#include <malloc.h>

#include <cstdlib>

namespace BlockCache {
namespace {
// Classes are 16 bytes apart, as the C library's chunks are: class k holds
// blocks with room for 16 * k - 8 bytes (the chunk minus its size field), so
// asking malloc for a class's size takes no more memory than the request.
constexpr std::size_t kStep = 16;
constexpr std::size_t kSmallestClass = 2;  // 24 bytes: malloc's smallest block

constexpr std::size_t ClassOfRequest(std::size_t aSize) {
  const std::size_t k = (aSize + 8 + kStep - 1) / kStep;
  return k < kSmallestClass ? kSmallestClass : k;
}
constexpr std::size_t kLargestClass = ClassOfRequest(kLargest);
constexpr std::size_t BytesOfClass(std::size_t aClass) { return aClass * kStep - 8; }
// The largest class whose size aUsable bytes hold.
constexpr std::size_t ClassOfRoom(std::size_t aUsable) { return (aUsable + 8) / kStep; }

struct tFreeBlock {
  tFreeBlock* Next;
};

// Trivially destructible and constant-initialised, so a thread's lists need
// no guard on each use; tFlushAtExit below empties them when the thread ends.
struct tThreadBlocks {
  tFreeBlock* Heads[kLargestClass + 1];
  std::size_t Bytes;
  bool Registered;  // the flush at thread exit is arranged
  bool Closed;      // the thread is ending: nothing more is kept
};
constinit thread_local tThreadBlocks gBlocks{};

void FreeAll(tThreadBlocks& aBlocks) noexcept {
  for (tFreeBlock*& head : aBlocks.Heads) {
    while (head != nullptr) {
      tFreeBlock* next = head->Next;
      std::free(head);
      head = next;
    }
  }
  aBlocks.Bytes = 0;
}

// Destroyed with the thread's other thread-local objects: frees what the
// thread keeps, and sends the frees that come after (from objects destroyed
// later) straight to free.
struct tFlushAtExit {
  ~tFlushAtExit() {
    gBlocks.Closed = true;
    FreeAll(gBlocks);
  }
};

void ArrangeFlush() noexcept {
  thread_local tFlushAtExit flush;
  (void)flush;
  gBlocks.Registered = true;
}
}  // namespace

std::size_t ClassSize(std::size_t aSize) noexcept {
  if (aSize > kLargest) return aSize;
  return BytesOfClass(ClassOfRequest(aSize));
}

void* Take(std::size_t aSize) noexcept {
  if (aSize > kLargest) return nullptr;
  const std::size_t k = ClassOfRequest(aSize);
  tFreeBlock* block = gBlocks.Heads[k];
  if (block == nullptr) return nullptr;
  tFreeBlock* next = block->Next;
  gBlocks.Heads[k] = next;
  gBlocks.Bytes -= BytesOfClass(k);
  // The next block of the class is read when it is taken; blocks freed a
  // whole image ago are rarely in the cache any more, so it is fetched now.
  if (next != nullptr) __builtin_prefetch(next);
  return block;
}

namespace {
void Keep(void* aBlock, std::size_t aClass) noexcept {
  if (gBlocks.Closed || aClass > kLargestClass || aClass < kSmallestClass ||
      gBlocks.Bytes + BytesOfClass(aClass) > kMaxBytes) {
    std::free(aBlock);
    return;
  }
  if (!gBlocks.Registered) ArrangeFlush();
  auto* block = static_cast<tFreeBlock*>(aBlock);
  block->Next = gBlocks.Heads[aClass];
  gBlocks.Heads[aClass] = block;
  gBlocks.Bytes += BytesOfClass(aClass);
}
}  // namespace

void Give(void* aBlock) noexcept {
  if (aBlock == nullptr) return;
  // The room malloc gave the block: it is filed only under a class whose
  // every request it holds.
  Keep(aBlock, ClassOfRoom(malloc_usable_size(aBlock)));
}

void GiveRequested(void* aBlock, std::size_t aRequest) noexcept {
  if (aBlock == nullptr) return;
  if (aRequest > kLargest) {
    std::free(aBlock);
    return;
  }
  // Made for aRequest, the block has the room of aRequest's class (see
  // ClassSize), and its own memory need not be read, which a block not used
  // for a while would have to fetch.
  Keep(aBlock, ClassOfRequest(aRequest));
}

std::size_t KeptBytes() noexcept { return gBlocks.Bytes; }
}  // namespace BlockCache
