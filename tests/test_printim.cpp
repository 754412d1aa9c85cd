#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "valproc_call.h"
#include "clean_options_fixture.h"
#include "core/e_format.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "makernotes/e_registry.h"
#include "reader/App01_EXIF_tables.h"
#include "reader/e_imageinfo.h"
#include "segments/PrintIM.h"

namespace {
using std::string;

string Le16(uint32_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
string Be16(uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }

const string kHeading("PrintIM\0" "0300\0\0", 14);

// The 40-byte block of a little-endian file: four entries, one with a tag no row knows.
string LittleEndianBlock() {
  return kHeading + Le16(4) + Le16(0x0001) + string("\x01\0\x02\0", 4) + Le16(0x0002) +
         string("\x78\x56\x34\x12", 4) + Le16(0x0005) + "abcd" + Le16(0x0100) +
         string("\x10\0\0\0", 4);
}

// The EXIF object of an APP1 segment, with its coverage map.
class PrintImTest : public CleanOptionsTest {
 protected:
  tImageInfo Info{nullptr};
  tRoutineContext Ctx{nullptr, &Info, &Info};
  static constexpr int32_t kPos = 50;  // the block's position from the TIFF header

  void SetUp() override {
    CleanOptionsTest::SetUp();
    ExifViewList.Clear();
    Info.TiffOffset = 8;
    Info.sModel = "Camera";
    Info.SectionMarker = std::make_unique<tBufferMarker>(300, "ExifObj");
  }
  void TearDown() override {
    ExifViewList.Clear();
    CleanOptionsTest::TearDown();
  }
  string DecodeIfd0(const string& aBlock) {
    string r;
    CallSubRecordRoutine(DecodePrintImInIfd0, Ctx,
                         {.Name = "0xc4a5", .Raw = aBlock, .Pos = kPos, .Tag = 0xC4A5,
                          .Count = 40, .TypeCode = ftByte},
                         r);
    return r;
  }
  const tTagEntry& At(int i) const { return Info.Tags.at(static_cast<size_t>(i)); }
  const tBufferMarker& Map() const { return *Info.SectionMarker; }
  int TagIndexAt(int32_t aPos) const { return static_cast<uint8_t>(Map().sMarkTag[aPos]); }
};
}  // namespace

TEST_F(PrintImTest, ListsHeadingCountAndEveryEntry) {
  const string report = DecodeIfd0(LittleEndianBlock());
  ASSERT_EQ(Info.Count(), 6);
  EXPECT_EQ(At(0).sKey, "PrintIM Heading");
  EXPECT_EQ(At(0).Data(), "PrintIM");
  EXPECT_EQ(At(0).Decoded(), "PrintIM, 0300");  // the identifier and the version
  EXPECT_EQ(At(1).sKey, "PrintIM Directory");
  EXPECT_EQ(At(1).Value(), "4");
  EXPECT_EQ(At(2).sKey, "PrintIM-0x0001");
  EXPECT_EQ(At(2).Data(), "1, 2");  // two 16-bit values
  EXPECT_EQ(At(3).sKey, "PrintIM-0x0002");
  EXPECT_EQ(At(3).Data(), "305419896");  // one 32-bit value
  EXPECT_EQ(At(4).sName, "PrintIM-0x0005");
  EXPECT_EQ(At(4).sKey, "PrintIM-0xc4a5-0x0005");
  EXPECT_EQ(At(4).Data(), "97, 98, 99, 100");  // the parent's type: bytes
  EXPECT_EQ(At(5).sKey, "PrintIM-0x0100");
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(At(i).Tag, 0xC4A5);
    EXPECT_EQ(At(i).sGroup, "Exif IFD-0");
    EXPECT_EQ(At(i).SectionCode, scIfd0);
    EXPECT_EQ(At(i).BigEndian, 0);
  }
  EXPECT_EQ(At(0).SubTag, TagHeader);
  EXPECT_EQ(At(1).SubTag, TagDirectory);
  EXPECT_EQ(At(2).SubTag, 0x0001);
  EXPECT_EQ(At(2).Start, kPos + 18);
  EXPECT_EQ(At(5).Start, kPos + 36);

  // Each entry is a sub-record row of the grid and one report line.
  ASSERT_EQ(ExifViewList.Count(), 6);
  EXPECT_TRUE(StartsWith(ExifViewList.Items[2], "3\r\nPrintIM-0x0001"));
  EXPECT_TRUE(StartsWith(report, "\r\nPrintIM Heading"));
  EXPECT_EQ(CountFields(report, "\r\n"), 7);

  // Marks lie at the block's place in the segment: TIFF header position + block position.
  EXPECT_EQ(Map().NamesAt(8 + kPos), "PIM-Heading");
  EXPECT_EQ(Map().NamesAt(8 + kPos + 14), "PIM-Count");
  EXPECT_EQ(Map().NamesAt(8 + kPos + 16), "PrintIM-0x0001");
  EXPECT_EQ(TagIndexAt(8 + kPos + 16), 0);
  EXPECT_EQ(TagIndexAt(8 + kPos + 18), 0);
  EXPECT_EQ(TagIndexAt(8 + kPos + 34), 3);
}

TEST_F(PrintImTest, PositionsFollowTheTiffHeaderOfTiffFiles) {
  Info.TiffOffset = 0;
  DecodeIfd0(LittleEndianBlock());
  EXPECT_EQ(Map().NamesAt(kPos), "PIM-Heading");
  EXPECT_EQ(Map().NamesAt(kPos + 14), "PIM-Count");
  EXPECT_EQ(Map().NamesAt(8 + kPos), "");
}

TEST_F(PrintImTest, ByteOrderOfTheModelAndTheFlipForACountTooLarge) {
  // Read big-endian for this model, the count is 1024: too large, so read again little-endian.
  Info.sModel = "PENTAX Optio S5n ";
  DecodeIfd0(LittleEndianBlock());
  ASSERT_EQ(Info.Count(), 6);
  EXPECT_EQ(At(2).Data(), "1, 2");
  EXPECT_EQ(At(2).BigEndian, 0);

  // A block that really is big-endian in a little-endian file.
  Info.ClearTags();
  DecodeIfd0(kHeading + Be16(1) + Be16(0x0002) + string("\x12\x34\x56\x78", 4));
  ASSERT_EQ(Info.Count(), 3);
  EXPECT_EQ(At(2).sKey, "PrintIM-0x0002");
  EXPECT_EQ(At(2).Data(), "305419896");
  EXPECT_EQ(At(2).BigEndian, 1);
}

TEST_F(PrintImTest, OversizedCountsAreClampedToTheBlock) {
  // 0x0500 entries little-endian, 5 big-endian; the block holds two and a half.
  const string block = kHeading + string("\0\x05", 2) + Be16(0x0001) + string("\0\x01\0\x02", 4) +
                       Be16(0x0007) + string(4, '\x01') + Be16(0x0008) + "x";
  const string report = DecodeIfd0(block);
  ASSERT_EQ(Info.Count(), 4);
  EXPECT_EQ(At(1).Value(), "5");
  EXPECT_EQ(At(3).sKey, "PrintIM-0x0007");
  EXPECT_EQ(CountFields(report, "\r\n"), 5);

  // 257 in either order: heading and count only.
  Info.ClearTags();
  DecodeIfd0(kHeading + string("\x01\x01", 2) + string(60, '\0'));
  EXPECT_EQ(Info.Count(), 2);
}

TEST_F(PrintImTest, ShortAndForeignBlocks) {
  DecodeIfd0("NotPrint" + string(40, '\0'));  // no heading: the heading alone
  EXPECT_EQ(Info.Count(), 1);
  Info.ClearTags();
  DecodeIfd0(kHeading + "\x01");  // no count to read
  EXPECT_EQ(Info.Count(), 1);
  Info.ClearTags();
  const string empty = DecodeIfd0("");
  EXPECT_TRUE(StartsWith(empty, "\r\nPrintIM Heading")) << empty;
  EXPECT_EQ(CountFields(empty, "\r\n"), 2);
  EXPECT_EQ(Info.Count(), 1);
  // Without an EXIF object there is nothing to add to.
  tRoutineContext none;
  string r = "x";
  CallSubRecordRoutine(DecodePrintImInIfd0, none,
                       {.Raw = LittleEndianBlock(), .Tag = 0xC4A5, .Count = 40, .TypeCode = ftByte},
                       r);
  EXPECT_EQ(r, "");
}

TEST_F(PrintImTest, MakernoteBlocksBelongToTheMakernote) {
  Info.sMakernoteType = "Olympus-1";
  string r;
  CallSubRecordRoutine(DecodePrintImInMakernote, Ctx,
                       {.Name = "0x0e00", .Raw = LittleEndianBlock(), .Pos = kPos, .Tag = 0x0E00,
                        .Count = 40, .TypeCode = ftUndefined},
                       r);
  ASSERT_EQ(Info.Count(), 6);
  EXPECT_EQ(At(4).sGroup, "Olympus-1 Mn PrintIM");
  EXPECT_EQ(At(4).SectionCode, scMakernote);
  EXPECT_EQ(At(4).sKey, "PrintIM-0x0e00-0x0005");
}

TEST(PrintImTables, IntegrityAndRegistry) {
  for (const tTagTable* t : {&PimInfoTable, &PimTable}) {
    SCOPED_TRACE(t->Name);
    EXPECT_EQ(t->Row(t->LastIndex).Tag, TagEndOfTable);
    for (int32_t i = 1; i < t->LastIndex; ++i) EXPECT_LT(t->Row(i - 1).Tag, t->Row(i).Tag);
  }
  EXPECT_EQ(PimInfoTable.LastIndex, 39);
  EXPECT_EQ(PimTable.LastIndex, 1);
  EXPECT_STREQ(PimInfoTable.Row(8).sKey, "PrintIM-0x000a");
  EXPECT_EQ(PimTable.Row(0).SubDecodeProc, &DecodePrintImInMakernote);
  EXPECT_EQ(FindRegisteredTable("Pim"), &PimTable);
  EXPECT_EQ(FindRegisteredTable("Pim-Info"), &PimInfoTable);
  // Registered after GPS, in the registry's unit order.
  const auto reg = RegisteredTables();
  int gps = -1, pim = -1;
  for (size_t i = 0; i < reg.size(); ++i) {
    if (string(reg[i].Name) == "GPS") gps = static_cast<int>(i);
    if (string(reg[i].Name) == "Pim") pim = static_cast<int>(i);
  }
  EXPECT_LT(gps, pim);
  EXPECT_EQ(string(reg[static_cast<size_t>(pim) + 1].Name), "Pim-Info");
  // The EXIF IFD0 row hands its value to the decoder.
  const int32_t row = FindTagIndex(0xC4A5, ExifTable);
  ASSERT_GE(row, 0);
  EXPECT_EQ(ExifTable.Row(row).SubDecodeProc, &DecodePrintImInIfd0);
}
