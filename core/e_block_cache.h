// A per-thread cache of freed small heap blocks, for the programs' operator
// new and delete (core/program/e_operator_new.cpp).
//
// Reading an image builds a few hundred short texts and entries and frees
// them all before the next image; the C library's own per-thread cache keeps
// only seven blocks of a size, so most of those frees and the allocations of
// the next image go the long way through its bins. This cache keeps up to
// kMaxBytes of blocks of up to kLargest bytes per thread, in one list per size
// class, so that the next image's blocks of a size are the last ones freed.
// It only holds memory: a block is handed out as raw storage, like malloc's.
#pragma once
#include <cstddef>

namespace BlockCache {
// Blocks up to this many bytes are kept; larger ones go straight to free.
inline constexpr std::size_t kLargest = 512;
// What one thread keeps at most; a block freed beyond it goes to free.
inline constexpr std::size_t kMaxBytes = 2u << 20;

// The size of the blocks of aSize's class, at least aSize (and 1 for 0): the
// size to ask malloc for, so that any later request of the class fits.
std::size_t ClassSize(std::size_t aSize) noexcept;
// A kept block of aSize's class, or nullptr when none is kept (or aSize is
// beyond kLargest).
void* Take(std::size_t aSize) noexcept;
// Keeps aBlock, which malloc gave, for later Takes, or frees it when it is
// large or the thread keeps enough. Null is ignored.
void Give(void* aBlock) noexcept;
// Give for a block that Take or malloc(ClassSize(aRequest)) made for
// aRequest bytes, as a sized operator delete knows it.
void GiveRequested(void* aBlock, std::size_t aRequest) noexcept;
// The bytes the calling thread keeps now.
std::size_t KeptBytes() noexcept;
}  // namespace BlockCache
