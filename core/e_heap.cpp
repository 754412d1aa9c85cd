#include "e_heap.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace {
// Enough for the largest image's results (chunks and thumbnails) to be reused
// by the next one without going back to the system.
constexpr int kKeptHeapBytes = 8 << 20;
}  // namespace

void KeepFreedHeapForNextFile() {
#if defined(M_TRIM_THRESHOLD) && defined(M_MMAP_THRESHOLD)
  // Setting either threshold also stops the C library from moving them on its
  // own, which keeps the figures the same from one run to the next.
  mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
  mallopt(M_MMAP_THRESHOLD, kKeptHeapBytes);
#endif
}
