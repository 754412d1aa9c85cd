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
  int32_t Count() const { return static_cast<int32_t>(Items.size()); }

  // The grid cells of row i: the text split at its line breaks (CR LF, CR or
  // LF; none for a break at the very end), empty parts as one blank, at most
  // five cells.
  std::vector<std::string> CellsOf(int32_t aIndex) const;

  // The section text of a section code.
  static std::string SectionText(const tTagEntry& aEntry);

  std::vector<std::string> Items;
  // Kept column widths in pixels; they only grow.
  int32_t NameWidth = 100;
  int32_t ValueWidth = 100;
  int32_t SectionWidth = 50;

  // Pixel width of a text in the grid's font; the window layer may replace it.
  static int32_t (*TextWidth)(std::string_view aText);
};

extern tZQexifViewList ExifViewList;
