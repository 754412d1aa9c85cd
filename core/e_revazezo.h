// The Reva Zezo list: one row per section, sub-section and decoded tag of the
// current file, in the order the decoders met them. Each row is one text of
// four parts joined by CR LF: row kind, name, value, section.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/e_tags.h"

class tZQexifViewList {
 public:
  tZQexifViewList();

  void AddTagRecord(int32_t aKind, const tTagEntry& aEntry);
  void AddSection(std::string_view aName, std::string_view aText);
  void AddSubSect(std::string_view aName, std::string_view aText);
  void AddExif(std::string_view aName, std::string_view aValue);
  void AddAny(std::string_view a1, std::string_view a2, std::string_view a3,
              std::string_view a4);
  // Plain clear of the rows; the kept widths stay.
  void Clear() { Items.clear(); }
  // Whether rows are kept. A file read that nothing will show turns this off:
  // its rows would only be built and cleared with the next file. The kept
  // widths still follow every row, so a later shown file gets the columns it
  // always got.
  bool KeepRows = true;
  int32_t Count() const { return static_cast<int32_t>(Items.size()); }

  // The grid cells of row i: the text split at its line breaks (CR LF, CR or
  // LF; none for a break at the very end), empty parts as one blank, at most
  // five cells.
  std::vector<std::string> CellsOf(int32_t aIndex) const;

  // The section text of a section code.
  static std::string SectionText(const tTagEntry& aEntry);

  std::vector<std::string> Items;
  // Kept column widths in pixels; they only grow. A program that never shows
  // the grid (the command-line driver) keeps none: MeasuresWidths false.
  bool MeasuresWidths = true;
  int32_t NameWidth = 100;
  int32_t ValueWidth = 100;
  int32_t SectionWidth = 50;

  // Pixel width of a text in the grid's font; the window layer may replace it.
  static int32_t (*TextWidth)(std::string_view aText);
  // A quick upper bound of TextWidth, or nullptr for none. Measuring is the
  // cost of a row, and a text whose bound is within a column's kept width
  // cannot widen the column, so it is not measured.
  static int32_t (*TextWidthBound)(std::string_view aText);
};

extern tZQexifViewList ExifViewList;

// Sets whether the list keeps rows for as long as it lives, then restores the
// setting it found.
class tExifViewRowsScope {
 public:
  tExifViewRowsScope(tZQexifViewList& aList, bool aKeepRows)
      : fList(aList), fSaved(aList.KeepRows) {
    fList.KeepRows = aKeepRows;
  }
  ~tExifViewRowsScope() { fList.KeepRows = fSaved; }
  tExifViewRowsScope(const tExifViewRowsScope&) = delete;
  tExifViewRowsScope& operator=(const tExifViewRowsScope&) = delete;

 private:
  tZQexifViewList& fList;
  bool fSaved;
};
