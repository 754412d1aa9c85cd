// The character set an IIM block declares for its texts. An envelope record
// (record 1) may name it in dataset 1:90 with an ISO 2022 escape sequence;
// programs that write UTF-8 say so there, and every text after it is UTF-8.
// The report carries Windows-1252 bytes and turns them into UTF-8 only where
// it is shown, so a UTF-8 text is taken into that encoding where it can be;
// a character it has no byte for keeps its UTF-8 bytes, which the places
// that show the report pass as they are.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/e_tags.h"

// Whether the data of dataset 1:90 names UTF-8 (ESC % G, or ESC % / G, H or I).
bool NamesUtf8(std::string_view aData);

// Follows one block's datasets in their stored order.
class tIimCharset {
 public:
  // aEntry is the dataset aRecord:aDataset with its texts set. The 1:90
  // dataset that names UTF-8 gets "UTF8" as its explanation; a text dataset
  // after it gets its Data, Value and Decoded in the report's encoding.
  void Take(uint16_t aRecord, int32_t aDataset, tTagEntry& aEntry);

 private:
  bool fUtf8 = false;
};
