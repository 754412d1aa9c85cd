// Shared helpers of the tag-table integrity tests.
#pragma once
#include <cstdint>

#include "core/e_tags.h"

inline bool IsOpeningTag(int32_t aTag) { return aTag == TagHeader || aTag == TagDirectory; }
inline bool IsClosingTag(int32_t aTag) { return aTag == TagEndOfTable || aTag == TagNextIfd; }

// True when the table holds nothing but its header/directory rows and its end
// row, as a table does before its tag rows are added.
inline bool HoldsOnlyOpeningAndClosingRows(const tTagTable& aTable) {
  for (int32_t i = 0; i <= aTable.LastIndex; ++i) {
    const int32_t tag = aTable.Rows[i].Tag;
    if (!IsOpeningTag(tag) && !IsClosingTag(tag)) return false;
  }
  return true;
}

// True when the table is shorter than its registry entry says: its tag rows are
// still to come.
inline bool AwaitsItsTagRows(const tTagTable& aTable, int32_t aRegistryLastIndex) {
  return aTable.LastIndex < aRegistryLastIndex;
}
