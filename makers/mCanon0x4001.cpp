#include "makers/mCanon0x4001.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end
// row: makernotes are identified and walked, and their entries show as unknown
// tags until the tag rows are added.

namespace {

// Canon-0x4001-1: opening and closing rows only.
constinit tTagRow Rows_Canon_0x4001_1[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4001-1-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x4001-2: opening and closing rows only.
constinit tTagRow Rows_Canon_0x4001_2[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4001-2-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x4001-3: opening and closing rows only.
constinit tTagRow Rows_Canon_0x4001_3[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4001-3-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x4001-4: opening and closing rows only.
constinit tTagRow Rows_Canon_0x4001_4[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4001-4-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Canon-0x4001-x: opening and closing rows only.
constinit tTagRow Rows_Canon_0x4001_x[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4001-x-Directory"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

} // namespace

constinit tTagTable TagTable_Canon_0x4001_1 =
    MakeTagTable("Canon-0x4001-1", Rows_Canon_0x4001_1);
constinit tTagTable TagTable_Canon_0x4001_2 =
    MakeTagTable("Canon-0x4001-2", Rows_Canon_0x4001_2);
constinit tTagTable TagTable_Canon_0x4001_3 =
    MakeTagTable("Canon-0x4001-3", Rows_Canon_0x4001_3);
constinit tTagTable TagTable_Canon_0x4001_4 =
    MakeTagTable("Canon-0x4001-4", Rows_Canon_0x4001_4);
constinit tTagTable TagTable_Canon_0x4001_x =
    MakeTagTable("Canon-0x4001-x", Rows_Canon_0x4001_x);

namespace {
constexpr tCanonRecordSpec kCanonColorBalanceX{
    .Label = "Canon-x", .Table = &TagTable_Canon_0x4001_x, .ItemKeys = false};
} // namespace

void DecodeCanonColorBalanceAuto(const tSubRecordCall &aCall,
                                 std::string &aResult) {
  // The layout follows the record's length in 16-bit words; an odd last byte
  // does not count.
  const tCanonRecordSpec *spec = &kCanonColorBalanceX;
  switch (aCall.Raw.size() / 2) {
  case 582:
    spec = &kCanonColorBalance1;
    break;
  case 653:
    spec = &kCanonColorBalance2;
    break;
  case 796:
    spec = &kCanonColorBalance3;
    break;
  case 674:
  case 692:
  case 702:
    spec = &kCanonColorBalance4;
    break;
  default:
    break;
  }
  aResult = DecodeCanonRecord(*spec, aCall);
}
