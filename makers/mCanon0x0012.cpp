/*
 * Decodes the Canon autofocus record, where the length of the per-point items depends on a point
 * count held in the record itself. The decoder first resets that count in the shared image state,
 * then lets the generic record decoder walk the items using the table defined here.
 */
#include "makers/mCanon0x0012.h"

#include "core/e_tag_blocks.h"
#include "core/e_image_state.h"
#include "makers/mCanonValues.h"
#include "reader/e_valprocs.h"

#include "makernotes/m_valuearray.h"

namespace {

// The area positions are typed as signed shorts because they can be negative: 0xFFF6 has to read
// as -10, not 65526.
constinit auto Rows_Canon_0x0012 = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x0012-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "NumAFPoints"},
    {.Tag = 0x0001, .sName = "ValidAFPoints"},
    {.Tag = 0x0002, .sName = "ImageWidth", .sFormat = "%s Pixels"},
    {.Tag = 0x0003, .sName = "ImageHeight", .sFormat = "%s Pixels"},
    {.Tag = 0x0004, .sName = "ImageWidthAsShot", .sFormat = "%s Pixels"},
    {.Tag = 0x0005, .sName = "ImageHeightAsShot", .sFormat = "%s Pixels"},
    {.Tag = 0x0006, .sName = "AFAreaWidth"},
    {.Tag = 0x0007, .sName = "AFAreaHeight"},
    {.Tag = 0x0008, .sName = "AFAreaXPositions", .TypeCode = ftSShort},
    {.Tag = 0x0009, .sName = "AFAreaYPositions", .TypeCode = ftSShort},
    {.Tag = 0x000A, .sName = "AFPointsInFocus", .TransProc = TranslateBitList},
    {.Tag = 0x000B, .sName = "PrimaryAFPoint"},
    {.Tag = 0x000C, .sName = "PrimaryAFPoint"},
}, kUnknownRows<0x000D, 0x0013>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

} // namespace

constinit tTagTable TagTable_Canon_0x0012 =
    MakeTagTable("Canon-0x0012", Rows_Canon_0x0012);
namespace {
constexpr tRecordBinding kCanonAFInfo = CanonRecord({.Table = &TagTable_Canon_0x0012});
} // namespace

void DecodeCanonAFInfo(const tSubRecordCall &aCall, std::string &aResult) {
  // Until the record's NumAFPoints item is read, the per-point items are one
  // item long.
  ImageState().AFInfoPointCount = 1;
  // Must follow the reset above. The count is shared state, so a 9 left by an earlier record would
  // otherwise still apply when this one starts.
  DecodeRecord(kCanonAFInfo, aCall, aResult);
}
