#include "makers/mCanon0x0012.h"

#include "makernotes/m_valuearray.h"

// Tables marked "opening and closing rows only" or "end row only" hold just
// their header and directory rows (where the layout has them) and their end
// row: makernotes are identified and walked, and their entries show as unknown
// tags until the tag rows are added.

namespace {

// Canon-0x0012: opening and closing rows only.
constinit tTagRow Rows_Canon_0x0012[] = {
    {.Tag = TagDirectory,
     .sName = "Canon-0x0012-Directory",
     .sFormat = "Directory %.0f entries"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

} // namespace

constinit tTagTable TagTable_Canon_0x0012 =
    MakeTagTable("Canon-0x0012", Rows_Canon_0x0012);
namespace {
constexpr tCanonRecordSpec kCanonAFInfo{.Table = &TagTable_Canon_0x0012};
} // namespace

void DecodeCanonAFInfo(const tSubRecordCall &aCall, std::string &aResult) {
  // Until the record's NumAFPoints item is read, the per-point items are one
  // item long.
  AFInfoPointCount = 1;
  aResult = DecodeCanonRecord(kCanonAFInfo, aCall);
}
