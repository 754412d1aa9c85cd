#include "segments/App15.h"

bool tApp15_Graph_obj::AddItem(rSection* aSection, const std::string&) {
  if (ItemCount() >= kMaxItems) return false;
  Items.push_back(std::make_unique<tApp15_Graph_Item_obj>(Owner));
  Items.back()->pSection = aSection;
  return true;
}
