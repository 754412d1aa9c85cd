// The parts of a file that a walker has already walked, by position, so that
// a second pointer to one of them (a sibling sharing its child, entries
// sharing one value, a child pointing back at its parent) leads to one line
// that says so instead of a second walk.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

// The repeat line's text, worded as the EXIF walker's for a directory: aWhat
// names the structure ("directory", "heap", "record", "element").
inline std::string ReferencedAgainText(std::string_view aWhat) {
  return "Warning : pointer references an already processed " + std::string(aWhat);
}

class tWalkedParts {
 public:
  // True the first time a part at aStart of aLength bytes is met; false for
  // every later time. aKind tells apart parts that one position may hold for
  // different readers of it.
  bool FirstVisit(int64_t aStart, int64_t aLength, uint64_t aKind = 0) {
    return fParts.emplace(aStart, aLength, aKind).second;
  }
  void clear() { fParts.clear(); }

 private:
  std::set<std::tuple<int64_t, int64_t, uint64_t>> fParts;
};

// The sub-records that one walk of a file has decoded (core/e_routines.h): the
// makernote walk, the EXIF walk with its jobs, or one record and what it
// nests. The outermost scope owns the set and the nested ones share it; a new
// walk of the same file (a second report) starts from an empty one.
class tRecordWalkScope {
 public:
  tRecordWalkScope();
  ~tRecordWalkScope();
  tRecordWalkScope(const tRecordWalkScope&) = delete;
  tRecordWalkScope& operator=(const tRecordWalkScope&) = delete;

  // The set of the walk running now.
  static tWalkedParts& Records();

 private:
  tWalkedParts fOwn;
  struct tImageState& fState;  // the image whose walk it is
  bool fOuter;
};
