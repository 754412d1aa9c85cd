// The parts of a file that a walker has already walked, by position, so that
// a second pointer to one of them (a sibling sharing its child, entries
// sharing one value, a child pointing back at its parent) leads to one line
// that says so instead of a second walk. A walker keeps one for each file it
// reads and clears it when it starts the file again.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

// The repeat line's text, worded as the EXIF walker's for a directory: aWhat
// names the structure ("directory", "heap", "record", "element").
inline std::string ReferencedAgainText(std::string_view aWhat) {
  return "Warning : pointer references an already processed " + std::string(aWhat);
}

class tWalkedParts {
 public:
  // True the first time a part at aStart of aLength bytes is met; false for
  // every later time.
  bool FirstVisit(int64_t aStart, int64_t aLength) {
    return fParts.emplace(aStart, aLength).second;
  }
  void clear() { fParts.clear(); }

 private:
  std::set<std::pair<int64_t, int64_t>> fParts;
};
