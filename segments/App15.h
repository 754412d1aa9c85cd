// APP15 segments, shown as text lines. A file may hold several, so a container
// holds up to ten item decoders, one per segment.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/e_result.h"

class tImgData;
class tZqs_File_Obj;
struct rSection;

extern const char* const kApp15_GraphVersion;

class tApp15_Graph_Item_obj : public tAppSectionBaseClass {
 public:
  // Also stores aDescription as the segment record's description.
  tApp15_Graph_Item_obj(tImgData* aOwner, int32_t aNumber, const std::string& aDescription,
                        rSection* aSection);
  // Decodes the segment (the length, then one entry per line ending in NUL or
  // LF) and returns its report text.
  std::string DecodeSegment();
  tImgData* Owner;
  int32_t Number;  // 1 to 10 in file order
  std::string sReport;
};

class tApp15_Graph_obj {
 public:
  static constexpr int kMaxItems = 10;
  explicit tApp15_Graph_obj(tImgData* aOwner) : Owner(aOwner) {}
  ~tApp15_Graph_obj();
  // Adds a segment record as the next item; false (the segment ignored) when
  // ten are held.
  bool AddItem(rSection* aSection, const std::string& aDescription);
  int ItemCount() const { return static_cast<int>(Items.size()); }
  // Decodes item aIndex (1-based) and returns its report text; empty when
  // there is no such item.
  std::string DecodeItem(int aIndex);
  // The object listing of every item: a heading line "App15obj-nn", then the
  // item's entries (WriteTagTable, reader/e_listing.h).
  void WriteTagTables(tZqs_File_Obj& aFile, uint8_t aMode) const;
  tImgData* Owner;
  std::vector<std::unique_ptr<tApp15_Graph_Item_obj>> Items;
};
