// A growable array whose elements never move.
//
// The elements live in chunks that are allocated as the array grows and are
// never reallocated, so adding an element costs no allocation most of the
// time, moves none of the others, and a reference to an element stays valid
// while later ones are added (until that element is removed or the array is
// cleared). Chunk sizes double from kFirstChunk up to kLargestChunk elements:
// a small array costs little memory, a large one few allocations. Random
// access works the chunk out of the index. Clear keeps the chunks for the
// next fill.
#pragma once
#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T, size_t kFirstChunk = 8, size_t kLargestChunk = 256>
class tChunkedArray {
  static_assert(std::has_single_bit(kFirstChunk) && std::has_single_bit(kLargestChunk) &&
                kFirstChunk <= kLargestChunk);

  // An iterator walks a chunk with a plain pointer and works the chunk out of
  // the index only when it crosses into the next one or jumps.
  template <bool kConst>
  class tIterator {
    using tOwner = std::conditional_t<kConst, const tChunkedArray, tChunkedArray>;

   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<kConst, const T*, T*>;
    using reference = std::conditional_t<kConst, const T&, T&>;

    tIterator() = default;
    tIterator(tOwner* aOwner, size_t aIndex) : fOwner(aOwner), fIndex(aIndex) { Seek(); }
    // A mutable iterator converts to a const one.
    operator tIterator<true>() const { return tIterator<true>(fOwner, fIndex); }

    reference operator*() const { return *fAt; }
    pointer operator->() const { return fAt; }
    reference operator[](difference_type aOffset) const { return *(*this + aOffset); }

    tIterator& operator++() {
      ++fIndex;
      if (++fAt == fChunkEnd) Seek();
      return *this;
    }
    tIterator operator++(int) { tIterator old = *this; ++*this; return old; }
    tIterator& operator--() { --fIndex; Seek(); return *this; }
    tIterator operator--(int) { tIterator old = *this; --*this; return old; }
    tIterator& operator+=(difference_type aOffset) {
      fIndex = static_cast<size_t>(static_cast<difference_type>(fIndex) + aOffset);
      Seek();
      return *this;
    }
    tIterator& operator-=(difference_type aOffset) { return *this += -aOffset; }
    friend tIterator operator+(tIterator aIt, difference_type aOffset) { return aIt += aOffset; }
    friend tIterator operator+(difference_type aOffset, tIterator aIt) { return aIt += aOffset; }
    friend tIterator operator-(tIterator aIt, difference_type aOffset) { return aIt -= aOffset; }
    friend difference_type operator-(const tIterator& aA, const tIterator& aB) {
      return static_cast<difference_type>(aA.fIndex) - static_cast<difference_type>(aB.fIndex);
    }
    friend bool operator==(const tIterator& aA, const tIterator& aB) {
      return aA.fIndex == aB.fIndex;
    }
    friend auto operator<=>(const tIterator& aA, const tIterator& aB) {
      return aA.fIndex <=> aB.fIndex;
    }

   private:
    friend class tChunkedArray;
    // Points at the element of fIndex and the end of its chunk; past the last
    // element there is nothing to point at.
    void Seek() {
      if (fOwner == nullptr || fIndex >= fOwner->fSize) {
        fAt = fChunkEnd = nullptr;
        return;
      }
      const tPlace place = Place(fIndex);
      fAt = fOwner->fChunks[place.Chunk] + place.Offset;
      fChunkEnd = fOwner->fChunks[place.Chunk] + ChunkSize(place.Chunk);
    }

    tOwner* fOwner = nullptr;
    size_t fIndex = 0;
    pointer fAt = nullptr;
    pointer fChunkEnd = nullptr;
  };

 public:
  using value_type = T;
  using size_type = size_t;
  using reference = T&;
  using const_reference = const T&;
  using iterator = tIterator<false>;
  using const_iterator = tIterator<true>;

  tChunkedArray() = default;
  tChunkedArray(const tChunkedArray& aOther) {
    for (const T& e : aOther) push_back(e);
  }
  tChunkedArray(tChunkedArray&& aOther) noexcept
      : fChunks(std::move(aOther.fChunks)), fSize(std::exchange(aOther.fSize, 0)),
        fCapacity(std::exchange(aOther.fCapacity, 0)) {
    aOther.fChunks.clear();
  }
  tChunkedArray& operator=(const tChunkedArray& aOther) {
    if (this != &aOther) {
      clear();
      for (const T& e : aOther) push_back(e);
    }
    return *this;
  }
  tChunkedArray& operator=(tChunkedArray&& aOther) noexcept {
    if (this != &aOther) {
      Release();
      fChunks = std::move(aOther.fChunks);
      aOther.fChunks.clear();
      fSize = std::exchange(aOther.fSize, 0);
      fCapacity = std::exchange(aOther.fCapacity, 0);
    }
    return *this;
  }
  ~tChunkedArray() { Release(); }

  size_t size() const { return fSize; }
  bool empty() const { return fSize == 0; }

  T& operator[](size_t aIndex) { return *Slot(aIndex); }
  const T& operator[](size_t aIndex) const { return *Slot(aIndex); }
  T& at(size_t aIndex) {
    if (aIndex >= fSize) throw std::out_of_range("tChunkedArray::at");
    return *Slot(aIndex);
  }
  const T& at(size_t aIndex) const {
    if (aIndex >= fSize) throw std::out_of_range("tChunkedArray::at");
    return *Slot(aIndex);
  }
  T& front() { return *Slot(0); }
  const T& front() const { return *Slot(0); }
  T& back() { return *Slot(fSize - 1); }
  const T& back() const { return *Slot(fSize - 1); }

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, fSize); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, fSize); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  // Constructs the element in place at the end; the others stay where they are.
  template <class... A>
  T& emplace_back(A&&... aArgs) {
    if (fSize == fCapacity) Grow();
    T* slot = std::construct_at(Slot(fSize), std::forward<A>(aArgs)...);
    ++fSize;
    return *slot;
  }
  // Constructs the element at the end from what aMake returns, with no move in
  // between: a function that returns its element by value builds it in the slot.
  template <class F>
  T& emplace_back_from(F&& aMake) {
    if (fSize == fCapacity) Grow();
    T* slot = ::new (static_cast<void*>(Slot(fSize))) T(std::forward<F>(aMake)());
    ++fSize;
    return *slot;
  }
  void push_back(const T& aValue) { emplace_back(aValue); }
  void push_back(T&& aValue) { emplace_back(std::move(aValue)); }
  void pop_back() { std::destroy_at(Slot(--fSize)); }

  // Removes one element; the later ones move up by one.
  iterator erase(const_iterator aAt) {
    const size_t at = aAt.fIndex;
    for (size_t i = at; i + 1 < fSize; ++i) (*this)[i] = std::move((*this)[i + 1]);
    pop_back();
    return iterator(this, at);
  }
  // Shortens the array, or lengthens it with default elements.
  void resize(size_t aCount) {
    while (fSize > aCount) pop_back();
    while (fSize < aCount) emplace_back();
  }
  // Destroys the elements and keeps the chunks.
  void clear() {
    while (fSize > 0) pop_back();
  }

 private:
  static constexpr size_t kDoublingChunks =
      static_cast<size_t>(std::countr_zero(kLargestChunk / kFirstChunk)) + 1;
  // Elements in the chunks whose sizes double: kFirstChunk * (2^n - 1).
  static constexpr size_t kDoublingElements = 2 * kLargestChunk - kFirstChunk;

  static size_t ChunkSize(size_t aChunk) {
    return aChunk < kDoublingChunks ? kFirstChunk << aChunk : kLargestChunk;
  }

  struct tPlace {
    size_t Chunk;
    size_t Offset;
  };
  static tPlace Place(size_t aIndex) {
    if (aIndex < kDoublingElements) {
      // Chunk k starts at kFirstChunk * (2^k - 1).
      const size_t k = static_cast<size_t>(std::bit_width(aIndex / kFirstChunk + 1)) - 1;
      return {k, aIndex - kFirstChunk * ((size_t{1} << k) - 1)};
    }
    const size_t rest = aIndex - kDoublingElements;
    return {kDoublingChunks + rest / kLargestChunk, rest % kLargestChunk};
  }
  T* Slot(size_t aIndex) const {
    const tPlace place = Place(aIndex);
    return fChunks[place.Chunk] + place.Offset;
  }

  void Grow() {
    const size_t n = ChunkSize(fChunks.size());
    fChunks.reserve(fChunks.size() + 1);
    fChunks.push_back(std::allocator<T>().allocate(n));
    fCapacity += n;
  }

  void Release() {
    clear();
    for (size_t k = 0; k < fChunks.size(); ++k)
      std::allocator<T>().deallocate(fChunks[k], ChunkSize(k));
    fChunks.clear();
    fCapacity = 0;
  }

  std::vector<T*> fChunks;
  size_t fSize = 0;
  size_t fCapacity = 0;
};
