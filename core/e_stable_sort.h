#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

// Sorts aItems by aLess and keeps equal items in the order they came in, as
// std::stable_sort does, but without its temporary buffer: GCC 12's library
// obtains that buffer through std::get_temporary_buffer, which newer clang
// reports as deprecated in every caller. Sorting the positions with the
// position as the last key gives the same order.
template <class T, class Less>
void StableSort(std::vector<T>& aItems, Less aLess) {
  std::vector<size_t> order(aItems.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (aLess(aItems[a], aItems[b])) return true;
    if (aLess(aItems[b], aItems[a])) return false;
    return a < b;
  });
  std::vector<T> sorted;
  sorted.reserve(aItems.size());
  for (size_t i : order) sorted.push_back(std::move(aItems[i]));
  aItems = std::move(sorted);
}
