// The programs' global operator new and delete, through the per-thread cache
// of small blocks (core/e_block_cache.h). The array, sized and nothrow forms
// of the C++ library call these two. The aligned forms keep the library's own
// allocation, which never meets these.
//
// Left out under the sanitizers: they bring their own operator new, which
// must see every allocation and free to report a use after free.
#include <cstdlib>
#include <new>

#include "core/e_block_cache.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QL_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QL_SANITIZED_HEAP 1
#endif

#ifndef QL_SANITIZED_HEAP
void* operator new(std::size_t aSize) {
  if (void* block = BlockCache::Take(aSize)) return block;
  const std::size_t size = BlockCache::ClassSize(aSize);
  for (;;) {
    if (void* block = std::malloc(size)) return block;
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void operator delete(void* aBlock) noexcept { BlockCache::Give(aBlock); }

// The size is the one the block was made for: the language requires it.
void operator delete(void* aBlock, std::size_t aSize) noexcept {
  BlockCache::GiveRequested(aBlock, aSize);
}
#endif
