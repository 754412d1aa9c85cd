// How a Canon record that only binds a table is decoded. Canon records pass
// their parent tag's text to the decoder (so dump labels read "0x0001") and
// mostly take the item type the row or entry hands over, which the general
// record spec cannot say; this spec can, and one declaration per record
// still names its routine:
//
//   inline constexpr tCanonRecordSpec kCanonFocalLength{.Table =
//   &TagTable_Canon_0x0002}; inline constexpr tSubDecodeProc
//   DecodeCanonFocalLength = DecodeCanonRecordAs<kCanonFocalLength>;
#pragma once
#include <string>

#include "core/e_tags.h"

enum class tCanonDecoder : uint8_t {
  ValueArray,      // items at item numbers or byte offsets
  TagValueWords,   // words carrying their tag in the high byte
  SectionedRecords // length, section count and tagged sections
};

struct tCanonRecordSpec {
  const char *Label = "Canon";
  const tTagTable *Table = nullptr;
  // ftUnknown: the type the walker hands over (the row's TypeCode, else the
  // entry's field type).
  FieldTypeCode ItemType = ftUnknown;
  bool ItemKeys = true; // rows keyed by item number (false: byte offset)
  bool AlwaysBigEndian =
      false; // layouts written big-endian whatever the image order
  tCanonDecoder Decoder = tCanonDecoder::ValueArray;
};

// Decodes aCall's raw bytes as aSpec says; empty without an EXIF object.
std::string DecodeCanonRecord(const tCanonRecordSpec &aSpec,
                              const tSubRecordCall &aCall);

template <const tCanonRecordSpec &Spec>
void DecodeCanonRecordAs(const tSubRecordCall &aCall, std::string &aResult) {
  aResult = DecodeCanonRecord(Spec, aCall);
}
