// APP15 segments: a container of up to ten items; decoding is still to come.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/e_result.h"

class tImgData;

class tApp15_Graph_Item_obj : public tAppSectionBaseClass {
 public:
  explicit tApp15_Graph_Item_obj(tImgData* aOwner) : Owner(aOwner) {}
  tImgData* Owner;
};

class tApp15_Graph_obj {
 public:
  static constexpr int kMaxItems = 10;
  explicit tApp15_Graph_obj(tImgData* aOwner) : Owner(aOwner) {}
  // Adds a segment record as the next item; false when ten are held.
  bool AddItem(rSection* aSection, const std::string& aDescription);
  int ItemCount() const { return static_cast<int>(Items.size()); }
  // Decodes item i (1-based) and returns its report text.
  std::string DecodeItem(int) { return std::string(); }
  tImgData* Owner;
  std::vector<std::unique_ptr<tApp15_Graph_Item_obj>> Items;
};
