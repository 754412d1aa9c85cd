// The generic record decoders: value arrays (also run by a section object on
// itself), value words, bit fields, sectioned records, data dumps, text lines
// and the block of named items.
#include <algorithm>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "clean_options_fixture.h"
#include "core/e_errors.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "core/e_result.h"
#include "core/e_revazezo.h"
#include "core/e_tags.h"
#include "fixtures/temp_home.h"
#include "makernotes/m_common.h"
#include "makernotes/m_section_objects.h"
#include "makernotes/m_valuearray.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

using namespace std::string_literals;
using namespace std::string_view_literals;

namespace {

// What a row's routine saw when it ran.
struct Call {
  int32_t Pos;
  uint16_t Tag;
  std::string Map;    // label of the running value-array map
  std::string Names;  // names of the items marked at position 0 of that map
};
// Filled by RecordCall and InnerArray in the order the decoder runs them, so an index into it is a
// place in the walk. It outlives a single test, hence the clear in SetUp.
std::vector<Call> gCalls;

class MnRecords : public CleanOptionsTest {
 protected:
  // The base class goes first. The counters and lists touched here live outside info, so a fresh
  // fixture object alone would not reset them.
  void SetUp() override {
    CleanOptionsTest::SetUp();
    ASSERT_EQ(ImgData, nullptr);
    ExifViewList.Clear();
    ImageState().AFInfoPointCount = 1;
    ImageState().AFInfo2PointCount = 1;
    gCalls.clear();
    // A known text to compare with afterwards: several tests expect to find "segment" again once a
    // decoder has returned, including when it stopped on an error.
    info.sSectionData = "segment";
  }
  void TearDown() override {
    ExifViewList.Clear();
    CleanOptionsTest::TearDown();
  }

  // The entries the decoder listed, from the first one after aFrom.
  std::vector<tTagEntry> Listed(size_t aFrom = 0) const {
    // Returns copies, so the result stays usable after info.Tags is cleared. aFrom is the number
    // of entries to skip and must not exceed Tags.size(), or the start would pass the end.
    return {info.Tags.begin() + static_cast<std::ptrdiff_t>(aFrom), info.Tags.end()};
  }
  // Gives the first entry with that key, or null. The pointer leads into info.Tags, so it goes
  // stale as soon as the list is cleared or grows; look entries up again after each decode.
  const tTagEntry* ByKey(std::string_view aKey) const {
    for (const tTagEntry& e : info.Tags)
      if (e.sKey == aKey) return &e;
    return nullptr;
  }

  // Declared before info, so it is built first and destroyed last.
  tTempHome home;  // traces of unknown rows land here
  tImageInfo info{nullptr};
};

void RecordCall(tRoutineContext& aCtx, const std::string&, const std::string&, int32_t aPos,
                uint16_t aTag, uint8_t, std::string& aResult) {
  const tBufferMarker* map = aCtx.Section->ArrayMarker;
  gCalls.push_back({aPos, aTag, map ? map->sLabel : "<none>",
                               map ? map->NamesAt(0) : std::string()});
  aResult = "seen";
}

// Writes a result before it throws, so a test can tell whether such a half-made text is thrown
// away or ends up in the entry.
void ThrowInRoutine(tRoutineContext&, const std::string&, const std::string&, int32_t, uint16_t,
                    uint8_t, std::string& aResult) {
  aResult = "never";
  throw EConvertError("broken value");
}

// ---- Value arrays ---------------------------------------------------------

tTagRow gKeyRows[] = {
    {.Tag = 0, .sName = "First", .sKey = "First", .TransProc = RecordCall},
    {.Tag = 1, .sName = "Second", .sKey = "Second", .TransProc = RecordCall},
    {.Tag = 2, .sName = "Third", .sKey = "Third", .TransProc = RecordCall},
    {.Tag = 4, .sName = "AtFour", .sKey = "At Four", .TransProc = RecordCall},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
// Number 3 has no row on purpose, and rows 1 and 4 tell the two ways of keying apart: three shorts
// are items 0, 1, 2 but byte offsets 0, 2, 4, so "Second" shows up only by number and "At Four"
// only by offset.
tTagTable gKeyTable = MakeTagTable("Test-Keys", gKeyRows);

TEST_F(MnRecords, ItemKeysByNumberOrByByteOffset) {
  struct Case {
    bool itemKeys;
    std::vector<std::string> keys;
    std::vector<int32_t> subTags;
  } cases[] = {
      {true, {"First", "Second", "Third"}, {0, 1, 2}},
      {false, {"First", "Third", "At Four"}, {0, 2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemKeys);
    // The second pass indexes gCalls from 0 again, so the calls of the first must go. SetUp does
    // not touch info's entries or its map, which is why the next two lines drop them by hand.
    SetUp();
    info.Tags.clear();
    info.MakernoteMarker.reset();
    // The six bytes are the little-endian shorts 1, 2 and 3. With a base of 0 the start of item i
    // is simply 2 * i.
    const std::string report = DecodeValueArray(
        info, {.Label = "Test", .Data = "\x01\x00\x02\x00\x03\x00"s, .ParentTag = 0x0012,
               .TagText = "any", .Table = &gKeyTable, .BaseOffset = 0, .ItemType = ftShort,
               .ItemKeys = c.itemKeys});
    ASSERT_EQ(info.Tags.size(), 4u);  // directory row and three items
    EXPECT_EQ(info.Tags[0].Decoded(), "Directory 3 entries");
    for (size_t i = 0; i < 3; ++i) {
      const tTagEntry& e = info.Tags[i + 1];
      EXPECT_EQ(e.sKey, c.keys[i]);
      EXPECT_EQ(e.Tag, 0x0012);
      EXPECT_EQ(e.SubTag, c.subTags[i]);
      EXPECT_EQ(e.Start, static_cast<int32_t>(2 * i));
      EXPECT_EQ(e.Value(), std::to_string(i + 1));
      // Value routines get the byte offset as their tag either way.
      EXPECT_EQ(gCalls[i].Tag, 2 * i);
      EXPECT_EQ(gCalls[i].Pos, static_cast<int32_t>(2 * i));
      EXPECT_EQ(gCalls[i].Map, "sub-Dump-0x0012");
    }
    // Marks carry the row key; the tag text given is the parent tag in hex.
    EXPECT_EQ(info.MakernoteMarker->NamesAt(2), "Tag-0x0012-" + std::string(c.itemKeys ? "0x0001 Second" : "0x0002 Third"));
    // The report names the items by the same keys as the entries, so the second key must turn up
    // in it in both modes.
    EXPECT_NE(report.find(c.keys[1]), std::string::npos);
    EXPECT_EQ(info.sMakernoteType, "Test");
    // The running map exists only during the walk. After the call the section text reads as before
    // and no map is left behind for a later routine to mark.
    EXPECT_EQ(info.sSectionData, "segment");
    EXPECT_EQ(info.ArrayMarker, nullptr);
  }
}

// No table is passed, so every item is unknown and gets a key made from the label, the parent if
// there is one, and the item number: "Lbl-0x0000" without a parent, "Lbl-0x0034-0x0000" with
// parent 0x0034.
TEST_F(MnRecords, ValueArrayWithoutParentOrTagText) {
  // No parent: rows keyed by the item, unknown keys from the label, "Sub-Header".
  DecodeValueArray(info, {.Label = "Lbl", .Data = "HHab"s, .ParentTag = -1,
                          .HeaderLength = 2, .ItemType = ftByte, .ItemKeys = true});
  ASSERT_EQ(info.Tags.size(), 4u);  // directory, header, two items
  EXPECT_EQ(info.Tags[1].sKey, "Header/Offset");
  EXPECT_EQ(info.Tags[2].sKey, "Lbl-0x0000");
  EXPECT_EQ(info.Tags[2].Tag, 0);
  // Without a parent the item number moves up into Tag, and -1 says that there is no sub tag. With
  // a parent, Tag holds the parent and SubTag the item.
  EXPECT_EQ(info.Tags[2].SubTag, -1);
  EXPECT_EQ(info.MakernoteMarker->NamesAt(0), "Sub-Header");
  // The two header bytes take positions 0 and 1, so the first item is marked at 2 although its
  // number is 0.
  EXPECT_EQ(info.MakernoteMarker->NamesAt(2), "Tag-0x0000 ???");

  // A parent but an empty tag text: the text stays empty.
  info.Tags.clear();
  info.MakernoteMarker.reset();
  DecodeValueArray(info, {.Label = "Lbl", .Data = "a"s, .ParentTag = 0x0034,
                          .ItemType = ftByte, .ItemKeys = true});
  EXPECT_EQ(info.Tags[1].sKey, "Lbl-0x0034-0x0000");
  EXPECT_EQ(info.MakernoteMarker->NamesAt(0), "Tag--0x0000 ???");
}

// Outer row 0 decodes its bytes as a value array of its own; outer row 1
// looks at the running map afterwards.
void InnerArray(const tSubRecordCall& aCall, std::string& aResult) {
  tImageInfo& info = *aCall.Ctx.Info;
  // The label must be noted before the nested call below, because that call puts its own map in
  // place while it runs.
  gCalls.push_back({aCall.Pos, 0, info.ArrayMarker->sLabel, ""});
  // Passing aCall.Pos as the base keeps the inner positions on the same scale as the outer ones.
  // The inner report becomes the text of the outer entry.
  aResult = DecodeValueArray(info, {.Label = "Test", .Data = aCall.Raw, .ParentTag = 0x0002,
                                    .TagText = "x", .Table = &gKeyTable,
                                    .BaseOffset = aCall.Pos, .ItemType = ftByte,
                                    .ItemKeys = true});
}

tTagRow gOuterRows[] = {
    {.Tag = 0, .sName = "Nested", .sKey = "Nested", .ByteSize = 4, .SubDecodeProc = InnerArray},
    {.Tag = 1, .sName = "After", .sKey = "After", .ByteSize = 2, .TransProc = RecordCall},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
// Row 0 takes four bytes where a short has two, so "After" is item 1 but begins at byte 4. Its
// routine therefore receives tag 4, not 1 or 2.
tTagTable gOuterTable = MakeTagTable("Test-Outer", gOuterRows);

// The first four bytes, 1 to 4, go to the inner decoder as byte items 0 to 3; the last two are
// left for "After". Its routine runs when the inner walk is over and so shows which map is current
// then.
TEST_F(MnRecords, NestedValueArraysKeepTheOuterMap) {
  const std::string report = DecodeValueArray(
      info, {.Label = "Test", .Data = "\x01\x02\x03\x04\x05\x00"s, .ParentTag = 0x0001,
             .TagText = "x", .Table = &gOuterTable, .BaseOffset = 100, .ItemType = ftShort,
             .ItemKeys = true});
  // Calls: the nested routine, the inner items' value routines, the outer "After".
  ASSERT_GE(gCalls.size(), 2u);
  EXPECT_EQ(gCalls.front().Map, "sub-Dump-0x0001");
  EXPECT_EQ(gCalls.front().Pos, 100);
  // The first call is the nested routine and the last is "After"; everything between them comes
  // from the inner walk and must see the inner map.
  for (size_t i = 1; i + 1 < gCalls.size(); ++i) EXPECT_EQ(gCalls[i].Map, "sub-Dump-0x0002");
  const Call& after = gCalls.back();
  EXPECT_EQ(after.Map, "sub-Dump-0x0001");
  EXPECT_EQ(after.Names, "Tag-0x0001-0x0000 Nested");  // the outer map, with its own marks
  EXPECT_EQ(after.Tag, 4);
  EXPECT_EQ(info.ArrayMarker, nullptr);
  EXPECT_EQ(info.sSectionData, "segment");
  // The inner record's text is the nested entry's decoded text.
  EXPECT_NE(report.find("Test-0x0002"), std::string::npos);
  EXPECT_NE(ByKey("After"), nullptr);
}

tTagRow gAfRows[] = {
    {.Tag = 0, .sName = "NumAFPoints", .sKey = "Num AF Points"},
    {.Tag = 1, .sName = "AFAreaXPositions", .sKey = "AF Area X Positions"},
    {.Tag = 2, .sName = "Next", .sKey = "Next"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
// The rows give no sizes. The positions item has to take its length from the point count read just
// before it, two bytes for each point.
tTagTable gAfTable = MakeTagTable("Test-AF", gAfRows);

TEST_F(MnRecords, AfItemSizesFollowThePointCountAndAZeroCountStillAdvances) {
  struct Case {
    uint8_t points;
    int32_t positionsSize;
  } cases[] = {{3, 6}, {0, 2}};  // 0 points: the count is taken as one point
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.points});
    info.Tags.clear();
    // The count word plus eight filler bytes make ten. With 3 points the positions fill bytes 2 to
    // 7 and "Next" still fits exactly at 8; with 0 points it begins at 4.
    std::string data = std::string(1, static_cast<char>(c.points)) + "\0"s;
    data += std::string(8, '\x07');
    DecodeValueArray(info, {.Label = "Canon", .Data = data, .ParentTag = 0x0012, .TagText = "x",
                            .Table = &gAfTable, .ItemType = ftShort, .ItemKeys = true});
    // The case of 0 points runs after the one with 3, so a count left over from the first pass
    // would give a size of 6 here instead of 2.
    EXPECT_EQ(ImageState().AFInfoPointCount, std::max<int32_t>(c.points, 1));
    const tTagEntry* positions = ByKey("AF Area X Positions");
    const tTagEntry* next = ByKey("Next");
    ASSERT_NE(positions, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(positions->ByteSize, c.positionsSize);
    // A size of zero would put "Next" on top of the positions item; taking the count as one moves
    // it on by 2 bytes.
    EXPECT_EQ(next->Start, 2 + c.positionsSize);
  }
}

std::string BigText(size_t aSize) { return std::string(aSize, 'z'); }
// Two of these texts make 400000 characters. The first has to stay under the report limit and the
// second has to cross it, so this size depends on kMakernoteReportLimit and needs a new look if
// that changes.
void LongRecord(const tSubRecordCall&, std::string& aResult) {
  aResult = BigText(200000);
}

tTagRow gLongRows[] = {
    {.Tag = 0, .sName = "One", .sKey = "One", .SubDecodeProc = LongRecord},
    {.Tag = 1, .sName = "Two", .sKey = "Two", .SubDecodeProc = LongRecord},
    {.Tag = 2, .sName = "Three", .sKey = "Three"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
tTagTable gLongTable = MakeTagTable("Test-Long", gLongRows);

// The data has a byte for each of the three rows, so the limit alone explains why "Three" is not
// listed.
TEST_F(MnRecords, ReportLimitEndsTheWalkAfterTheLineThatCrossesIt) {
  const std::string report =
      DecodeValueArray(info, {.Label = "Test", .Data = "abc"s, .ParentTag = -1,
                              .Table = &gLongTable, .ItemType = ftByte, .ItemKeys = true});
  const std::string limit = "\r\nLimit reached rest of tags skipped";
  // Guards the subtraction on the next line: with a report shorter than the limit text the
  // unsigned difference would wrap round and substr would throw.
  ASSERT_GT(report.size(), limit.size());
  EXPECT_EQ(report.substr(report.size() - limit.size()), limit);
  EXPECT_GT(report.size(), kMakernoteReportLimit);
  // 400000 characters come from the two long texts, which leaves less than 20000 for all the other
  // lines. Together with the check above it shows that the crossing line is kept whole and the
  // walk stops right after it.
  EXPECT_LT(report.size(), 420000u);
  EXPECT_NE(ByKey("Two"), nullptr);
  EXPECT_EQ(ByKey("Three"), nullptr);
}

tTagRow gThrowRows[] = {
    {.Tag = 0, .sName = "Bad", .sKey = "Bad", .TransProc = ThrowInRoutine},
    {.Tag = 1, .sName = "Good", .sKey = "Good"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
tTagTable gThrowTable = MakeTagTable("Test-Throw", gThrowRows);

// An error in one routine costs only that item its decoded text: the exception is caught inside
// the decoder, reported, and the next row is read as usual.
TEST_F(MnRecords, RoutineErrorKeepsThePlainValueAndTheWalkGoesOn) {
  DecodeValueArray(info, {.Label = "Test", .Data = "\x05\x06"s, .ParentTag = -1,
                          .Table = &gThrowTable, .ItemType = ftByte, .ItemKeys = true});
  ASSERT_NE(ByKey("Bad"), nullptr);
  // The byte 5 as a plain number, not the "never" that the routine had already written when it
  // threw.
  EXPECT_EQ(ByKey("Bad")->Data(), "5");
  EXPECT_NE(ByKey("Good"), nullptr);
  EXPECT_NE(FallbackErrorText.find("Error Detected = broken value"), std::string::npos);
}

TEST_F(MnRecords, PositionsOutsideTheRangeEndTheDecoderWithAnErrorLine) {
  // Entry positions are 32-bit, and this base is far beyond them. Half of the 64-bit maximum still
  // leaves room to add an item offset, so it is the range that is tested and not an overflow in
  // the sum.
  const std::string report = DecodeValueArray(
      info, {.Label = "Test", .Data = "ab"s, .ParentTag = -1,
             .BaseOffset = std::numeric_limits<int64_t>::max() / 2, .ItemType = ftByte});
  EXPECT_TRUE(report.empty());
  EXPECT_NE(FallbackErrorText.find("Error Detected = "), std::string::npos);
  EXPECT_EQ(info.sSectionData, "segment");
}

// Unlike DecodeValueArray, which is checked through info.MakernoteMarker, this variant writes its
// marks to a map that the caller owns and passes in, so the test can read them from its own object
// afterwards.
TEST_F(MnRecords, InBufferVariantMarksTheCallersMap) {
  tProcessBuffer buffer(4, "sub-Dump-0x0034");
  DecodeValueArrayInBuffer(info, {.Label = "Pentax", .Data = "\x01\x02"s, .ParentTag = 0x0034,
                                  .ItemType = ftByte, .ItemKeys = true, .Buffer = &buffer});
  // An empty tag text becomes the parent in hex; unknown rows carry it as id.
  EXPECT_EQ(buffer.NamesAt(1), "Tag-0x0034-0x0001 ???");
  // The directory row and one entry for each of the two bytes; index 2 is therefore the second
  // byte, item 1.
  ASSERT_EQ(info.Tags.size(), 3u);
  EXPECT_EQ(info.Tags[2].sKey, "Pentax-0x0034-0x0001");
  EXPECT_EQ(info.Tags[2].sTagId, "0x0034");
}

// ---- Value words and bit fields ------------------------------------------

tTagRow gWordRows[] = {
    {.Tag = TagDirectory, .sName = "Length", .sKey = "Length"},
    {.Tag = 1, .sName = "FuncOne", .sKey = "Func One"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
// The TagDirectory row stands for the first word, which holds the length of the record and is not
// split into tag and value.
tTagTable gWordTable = MakeTagTable("Test-Words", gWordRows);

// In the words after the first, the high byte is the tag and the low byte the value: 0x0103 is tag
// 1 with value 3.
TEST_F(MnRecords, TagValueWordsSplitTagAndValue) {
  // Little-endian words: 0x0006 (the length), 0x0103, 0x0207.
  DecodeTagValueWords(info, {.Label = "Canon", .Data = "\x06\x00\x03\x01\x07\x02"s,
                             .ParentTag = 0x000F, .Table = &gWordTable, .ItemType = ftShort});
  ASSERT_EQ(info.Tags.size(), 4u);
  EXPECT_EQ(info.Tags[0].Decoded(), "Directory 6 bytes");
  // The decoded text counts bytes and the value counts words: 6 bytes are 3 words.
  EXPECT_EQ(info.Tags[0].Value(), "3");
  const tTagEntry& length = info.Tags[1];  // the first word, shown whole
  EXPECT_EQ(length.sKey, "Length");
  EXPECT_EQ(length.ByteSize, 2);
  EXPECT_EQ(length.Value(), "6");
  const tTagEntry& one = info.Tags[2];
  EXPECT_EQ(one.sKey, "Func One");
  EXPECT_EQ(one.SubTag, 1);
  // Only the low byte of the word belongs to the value, although the walk moves on by the whole
  // two bytes.
  EXPECT_EQ(one.ByteSize, 1);
  EXPECT_EQ(one.Value(), "3");
  // In the data the bytes stand as 03 01; the entry holds them high byte first.
  EXPECT_EQ(one.sRaw, "\x01\x03"s);  // listed as the word reads
  EXPECT_EQ(info.Tags[3].sKey, "Canon-0x000f-0x0002");
  // 0x0207 is 2 * 256 + 7 = 519. The tag number 2 is still taken from the high byte for the key,
  // but with no row for it the value is not cut down to 7.
  EXPECT_EQ(info.Tags[3].Value(), "519");  // an unknown word is shown whole
  EXPECT_EQ(info.MakernoteMarker->NamesAt(2), "Tag-0x000f- -0x0001 Func One");
  EXPECT_EQ(info.MakernoteMarker->NamesAt(4), "Tag-0x000f--0x0002 ???");
}

tTagRow gBitRows[] = {
    {.Tag = 0, .sName = "High", .sKey = "High", .BitMask = 0x30},
    {.Tag = 1, .sName = "Low", .sKey = "Low", .BitMask = 0x0F},
    {.Tag = 2, .sName = "Top", .sKey = "Top", .BitMask = 0x80},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
// The rows go by mask and not by bit order, and their masks need not cover the byte: bit 0x40
// belongs to none of them.
tTagTable gBitTable = MakeTagTable("Test-Bits", gBitRows);

TEST_F(MnRecords, BitFieldsMaskTheByteInPlace) {
  struct Case {
    std::string data;
    // A zero byte has to be written with the s suffix; a plain "\x00" would convert to an empty
    // string and the comparison would expect no byte at all.
    std::string values[3];
  } cases[] = {
      {"\x3F", {"\x30", "\x0F", "\x00"s}},
      {"", {"\x00"s, "\x00"s, "\x00"s}},  // no byte reads as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.size());
    info.Tags.clear();
    DecodeByteBitFields(info, {.Label = "Pentax", .Data = c.data, .ParentTag = 0x0205,
                               .SubTag = 7, .Table = &gBitTable, .BaseOffset = 10,
                               .ItemType = ftByte, .ByteIndex = 3});
    // This decoder lists no directory row, so the first entry is already the first field.
    ASSERT_EQ(info.Tags.size(), 3u);  // the end row is not visited
    for (size_t i = 0; i < 3; ++i) {
      // The field keeps its place in the byte and is not shifted down: 0x3F under mask 0x30 gives
      // 0x30, not 3.
      EXPECT_EQ(info.Tags[i].sRaw, c.values[i]);
      EXPECT_EQ(info.Tags[i].Tag, 0x0205);
      EXPECT_EQ(info.Tags[i].SubTag, 7);
      // The base 10 plus the byte index 3. All fields of a byte share this start.
      EXPECT_EQ(info.Tags[i].Start, 13);
      EXPECT_EQ(info.Tags[i].sTagId, "0x0205");
    }
  }
}

// ---- Sectioned records -----------------------------------------------------

std::string Longs(std::initializer_list<uint32_t> aValues) {
  // Builds the bytes lowest first by shifting, so the data is little-endian whatever the byte
  // order of the host: 0x0101 becomes 01 01 00 00.
  std::string s;
  for (uint32_t v : aValues)
    for (int b = 0; b < 4; ++b) s += static_cast<char>((v >> (8 * b)) & 0xFF);
  return s;
}

TEST_F(MnRecords, SectionedRecordRowsAndWhatDecodeShows) {
  // The total length (18 longs, 72 bytes) and the number of sections, then for each section its
  // number, the byte length of its records and their count. A record is a tag, a word count and
  // that many words: 5 longs, the 20 bytes given.
  const std::string data = Longs({72, 2, 1, 20, 1, 0x0101, 3, 10, 11, 12,
                                  2, 20, 1, 0x0102, 3, 20, 21, 22});
  struct Case {
    bool decode;
    // With Decode on there are 19 rows: the directory, the two leading longs, and for each section
    // 3 header and 5 record rows. With it off the directory and the section headers drop out,
    // which leaves 12.
    size_t rows;
  } cases[] = {{true, 1 + 2 + 2 * (3 + 5)}, {false, 2 + 2 * 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decode);
    Decode = c.decode;
    info.Tags.clear();
    DecodeSectionedRecords(info, {.Label = "Canon", .Data = data, .ParentTag = 0x0099,
                                  .ItemType = ftLong});
    EXPECT_EQ(info.Tags.size(), c.rows);
    ASSERT_NE(ByKey("Info Length"), nullptr);
    EXPECT_EQ(ByKey("Section Count")->Value(), "2");
    EXPECT_NE(ByKey("0x0099-0x0101 Word Count"), nullptr);
    EXPECT_NE(ByKey("0x0099-0x0101 Tag"), nullptr);
    ASSERT_NE(ByKey("0x0099-0x0102 d3"), nullptr);
    EXPECT_EQ(ByKey("0x0099-0x0102 d3")->Value(), "22");
    // The parent stays 0x0099 in the key, and the number of the inner record goes into SubTag.
    EXPECT_EQ(ByKey("0x0099-0x0102 d3")->SubTag, 0x0102);
    EXPECT_EQ(ByKey("Section-1") != nullptr, c.decode);
  }
}

// In each case one of the stored counts or numbers is out of proportion to the few bytes that
// follow. The decoder has to stop at the end of the data, still give a report and put the section
// text back.
TEST_F(MnRecords, SectionedRecordsSurviveHostileCounts) {
  struct Case {
    const char* what;
    std::string data;
    uint16_t type;
  } cases[] = {
      {"negative section count", "\x04\x00\xFF\xFF\x01\x00"s, ftSShort},
      {"huge section count", Longs({0, 0x7FFFFFFF, 1, 4, 0x7FFFFFFF}), ftLong},
      {"huge word count", Longs({0, 1, 1, 4, 1, 5, 0x7FFFFFFF, 1}), ftLong},
      {"negative word count", Longs({0, 1, 1, 4, 1, 5, 0xFFFFFFFF, 1}), ftLong},
      {"tag number too large", Longs({0, 1, 1, 4, 2, 5, 0, 0x7FFFFFFF, 0}), ftLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    info.Tags.clear();
    const std::string report = DecodeSectionedRecords(
        info, {.Label = "Canon", .Data = c.data, .ParentTag = 0x0099, .ItemType = c.type});
    EXPECT_FALSE(report.empty());
    // Ties the number of rows to the size of the data and not to the count it claims: the longest
    // case has 36 bytes and so may list 44 rows at most, against a stored count of 0x7FFFFFFF
    // elsewhere.
    EXPECT_LE(info.Tags.size(), 8 + c.data.size());
    EXPECT_EQ(info.sSectionData, "segment");
  }
  // The message shows the bytes as stored, so 0x7FFFFFFF from the last case appears as ffffff7f.
  EXPECT_NE(FallbackErrorText.find("number > $0fffff: Data (ffffff7f)"), std::string::npos);
}

// ---- Data dumps and text lines ----------------------------------------------

TEST_F(MnRecords, DataDumpBlocksAndJpegPreview) {
  // Without a zero byte there is nothing to split at, and the whole text has to land in the second
  // block.
  const std::string plain(100, 'x');
  DecodeDataDump(info, {.Label = "Dump", .Data = plain, .ParentTag = -1, .ItemType = ftByte,
                        .ItemKeys = true});
  ASSERT_EQ(info.Tags.size(), 3u);
  EXPECT_EQ(info.Tags[0].Decoded(), "Data dump 100 bytes");
  EXPECT_EQ(info.Tags[1].ByteSize, 0);  // no run of zeros: an empty first block
  EXPECT_EQ(info.Tags[2].ByteSize, 100);
  EXPECT_EQ(info.Tags[2].sKey, "Dump-0x0001");

  info.Tags.clear();
  // 19 bytes: a JPEG start marker, eleven zeros and a tail. The run of zeros separates the blocks;
  // apart from its first byte it belongs to neither of them.
  const std::string jpeg = "\xFF\xD8\xFF\xDB" + std::string(11, '\0') + "tail";
  DecodeDataDump(info, {.Label = "Dump", .Data = jpeg, .ParentTag = -1, .BaseOffset = 40,
                        .ItemType = ftByte, .ItemKeys = true});
  ASSERT_EQ(info.Tags.size(), 3u);
  EXPECT_EQ(info.Tags[1].ByteSize, 5);  // up to the first zero of the run
  EXPECT_EQ(info.Tags[2].sRaw, "tail");
  EXPECT_EQ(info.sMakernoteThumb, jpeg.substr(0, 5));
  // The start counts inside the data that was passed, the offset adds the base: 0 and 40 + 0.
  EXPECT_EQ(info.MakernoteThumbStart, 0);
  EXPECT_EQ(info.MakernoteThumbOffset, 40);
}

TEST_F(MnRecords, TextLinesPadTabsAndShowOnlyInDebugMode) {
  const std::string text = "AB\tC\r\nD";
  DebugMode = true;
  const std::string report = DecodeTextLines(
      info, {.Label = "Txt", .Data = text, .ParentTag = -1, .ItemType = ftAscii});
  ASSERT_EQ(info.Tags.size(), 3u);
  EXPECT_EQ(info.Tags[0].Decoded(), "Directory 7 bytes");
  EXPECT_EQ(info.Tags[1].ByteSize, 6);
  // Five spaces replace the tab here, and the two at the end stand for the carriage return and the
  // line feed. The byte size above still counts the stored 6 bytes, not the 10 shown.
  EXPECT_EQ(info.Tags[1].Value(), "AB     C  ");
  EXPECT_EQ(info.Tags[1].sKey, "Txt-0x0000");
  EXPECT_EQ(info.Tags[2].ByteSize, 1);
  EXPECT_EQ(info.Tags[2].Value(), "D");
  EXPECT_EQ(info.Tags[2].sKey, "Txt-0x0001");
  EXPECT_NE(report.find("AB     C"), std::string::npos);

  DebugMode = false;
  info.Tags.clear();
  const std::string quiet = DecodeTextLines(
      info, {.Label = "Txt", .Data = text, .ParentTag = -1, .ItemType = ftAscii});
  EXPECT_EQ(info.Tags.size(), 1u);
  // The search begins at 2 to step over the line break that opens the report; a second one would
  // mean that a text line was printed too.
  EXPECT_EQ(quiet.find("\r\n", 2), std::string::npos);  // the directory line only
}

// Zero bytes in a line are dropped once: the text keeps every other character.
TEST_F(MnRecords, TextLinesKeepTheCharactersAroundZeroBytes) {
  DebugMode = true;
  // The literals are split after "\x00" where a letter from A to F follows. A hex escape takes all
  // the hex digits it meets, so "\x00CD" in one piece would be a single escape and not a zero
  // followed by two letters.
  const struct {
    std::string Data;
    const char* Shown;
  } cases[] = {
      {"\x00\x00" "ABCDEF"s, "ABCDEF"},
      {"AB\x00" "CD"s, "ABCD"},
      {"\x00" "A\x00\x00" "B\r\n"s, "AB  "},
      {"ABC"s, "ABC"},
  };
  for (const auto& c : cases) {
    info.Tags.clear();
    DecodeTextLines(info, {.Label = "Txt", .Data = c.Data, .ParentTag = -1, .ItemType = ftAscii});
    ASSERT_EQ(info.Tags.size(), 2u) << c.Shown;
    EXPECT_EQ(info.Tags[1].Value(), c.Shown);
  }
}

// The lines are all 3 bytes long, so the last of the 5000 has to begin at 14997. An error of even
// one byte in a line would add up and show in that start.
TEST_F(MnRecords, TextLinesOfManyShortLinesStayLinear) {
  DebugMode = true;
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "ab\n";
  DecodeTextLines(info, {.Label = "Txt", .Data = text, .ParentTag = -1, .ItemType = ftAscii});
  ASSERT_EQ(info.Tags.size(), 1u + 5000u);
  EXPECT_EQ(info.Tags.back().Start, 3 * 4999);
}

// ---- Canon file numbers ------------------------------------------------------

TEST(CanonFileNumber, FormsByModelAndHalvesBySplitting) {
  // 0x0001FFFF: the low half has its top bit set (rounding the halves would
  // take one off the high half and give a negative low half).
  struct Case {
    const char* model;
    const char* value;
    // Puts the two 16-bit halves in the other order: 0x0001FFFF is then read as 0xFFFF0001, which
    // is the 4294901761 in the second case.
    bool bigEndian;
    std::string want;  // the line up to the file name
  } cases[] = {
      {"Canon EOS-1D", "131071", false,
       "0x0093-0x0002-3 ffff0100 0000000000000001-1111111111111111 nu= 00000000 d= 1111111111 "
       "filenum= 131071 "},
      {"Canon EOS-1D", "131071", true,
       "0x0093-0x0002-3 ffff0100 1111111111111111-0000000000000001 nu= 11111111 d= 0000000000 "
       "filenum= 4294901761 "},
      {"Canon EOS 20D", "1048577", false,
       "0x0093-0x0002-2 ffff0100 0000000000010000-0000000000000001 nu= 00000000 d= 0000000000 "
       "filenum= 000-0272 "},
      {"Canon EOS 30D", "1049600", false,
       "0x0093-0x0002-1 ffff0100 0000000000010000-0000010000000000 nu= 00000000 d= 0000000001 "
       "filenum= 001-0001 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    // The third argument is the same raw hex text in all cases. It is printed with its bytes
    // reversed, which is why each line shows ffff0100 whatever the value is.
    EXPECT_EQ(CanonFileNumberLine(c.model, c.value, "0001ffff", "img.jpg", c.bigEndian),
              c.want + "img.jpg");
  }
  // A model without a known form, and in the next check a value that is not a number, both give an
  // empty line and raise nothing.
  EXPECT_EQ(CanonFileNumberLine("Canon EOS 5D", "131071", "0001ffff", "img.jpg", false), "");
  EXPECT_EQ(CanonFileNumberLine("Canon EOS-1D", "x", "0001ffff", "img.jpg", false), "");
}

// ---- Section objects -----------------------------------------------------------

tTagRow gNamedRows[] = {
    {.Tag = TagHeader, .sName = "Block-Header", .sKey = "Block Header"},
    {.Tag = 0x0002, .sName = "WDTH\0\0\0\0"sv, .sKey = "Width", .ByteSize = 4, .HeaderSize = 8,
     .TypeCode = ftSLong},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
// The row is found by its name, eight bytes with the zeros included, so the name needs the sv
// suffix to keep them. Eight name bytes and a four-byte value make an item of 12.
tTagTable gNamedTable = MakeTagTable("Test-Named", gNamedRows);

// Here the object under test decodes into itself. The inherited info takes no part and serves to
// show that nothing is written to it.
class SectionObjects : public MnRecords {
 protected:
  tSelfDecodingSection obj;
};

TEST_F(SectionObjects, NamedItemsAreReadFromTheFirstThousandBytesOnly) {
  // An 18-byte header and then equal items of 12 bytes: the padded name and the big-endian long
  // 42. The loop runs past 1500, to 1506, and the resize cuts the last item in half.
  std::string block = std::string(18, 'h');
  while (block.size() < 1500) block += "WDTH\0\0\0\0\0\0\0\x2A"s;
  block.resize(1500);
  obj.sSectionData = "own";
  // The opposite of the order passed in the call. The values must be read by the argument
  // (0000002A is 42, not 704643072), and the object's own setting has to be back at 0 afterwards.
  obj.BigEndian = 0;
  const std::string report = obj.ProcessDataDump(
      {.Label = "Block1", .Data = block, .ParentTag = -1, .Table = &gNamedTable,
       .BaseOffset = 500, .HeaderLength = 18, .ItemType = ftSLong, .BigEndian = true});
  // Directory, header and the items at 18, 30 ... 990.
  ASSERT_EQ(obj.Tags.size(), 2u + 82u);
  EXPECT_EQ(obj.Tags[0].Decoded(), "Directory 1500 entries");
  EXPECT_EQ(obj.Tags[1].sKey, "Block Header");
  // The header row starts two bytes into the block: 500 + 2.
  EXPECT_EQ(obj.Tags[1].Start, 502);
  const tTagEntry& last = obj.Tags.back();
  EXPECT_EQ(last.Start, 500 + 990);
  EXPECT_EQ(last.sKey, "Width");
  EXPECT_EQ(last.Value(), "42");
  EXPECT_EQ(last.Tag, 0x0002);
  EXPECT_EQ(obj.sSectionData, "own");
  EXPECT_EQ(obj.BigEndian, 0);
  EXPECT_NE(report.find("Width"), std::string::npos);
}

TEST_F(SectionObjects, UnknownNamedItemsAreListedOrSkipped) {
  // After the two header bytes come three items of 12 bytes each: a readable name with no row, a
  // name that is not readable text, and a known one. The middle item gives no entry, yet the walk
  // has to find the third at 26.
  const std::string block = "hh" + "ABCD\0\0\0\0\0\0\0\x01"s + "\x01\x80zzzzzzzzzz"s +
                            "WDTH\0\0\0\0\0\0\0\x02"s;
  obj.ProcessDataDump({.Label = "Block1", .Data = block, .ParentTag = -1, .Table = &gNamedTable,
                       .HeaderLength = 2, .ItemType = ftSLong, .BigEndian = true});
  ASSERT_EQ(obj.Tags.size(), 4u);  // directory, header, ABCD, WDTH
  // An unknown name is its own key, with a dot for each zero byte of the padding.
  EXPECT_EQ(obj.Tags[2].sKey, "ABCD....");
  EXPECT_EQ(obj.Tags[2].Value(), "1");
  EXPECT_EQ(obj.Tags[3].Value(), "2");
  EXPECT_EQ(obj.Tags[3].Start, 2 + 24);
}

TEST_F(SectionObjects, ValueArrayOnTheObjectMarksOnlyItsOwnMapInMarkMode4) {
  // In this mode the marks are looked for in SectionMarker, which the object owns and which has to
  // be set before the call.
  obj.MarkMode = 4;
  obj.sSectionData = "own";
  obj.SectionMarker = std::make_unique<tBufferMarker>(8, "App04Obj");
  const std::string report = obj.DecodeValueArray(
      {.Label = "App04-Scalado-Heading", .Data = "\x00\x10SCALADO"s, .ParentTag = -1,
       .Table = &gKeyTable, .SectionCode = scApp04, .BaseOffset = 200, .ItemType = ftByte,
       .ItemKeys = true});
  // A search limited to position 0, so it checks that the report begins with a line break.
  EXPECT_EQ(report.rfind("\r\n", 0), 0u);
  ASSERT_EQ(obj.Tags.size(), 1u + 9u);
  EXPECT_EQ(obj.Tags[1].sKey, "First");
  EXPECT_EQ(obj.Tags[1].Start, 200);
  // The directory row comes first, so item 4 is at index 5. Item 3, checked next, has no row in
  // the table and is keyed by the label and its number.
  EXPECT_EQ(obj.Tags[5].sKey, "At Four");
  EXPECT_EQ(obj.Tags[4].sKey, "App04-Scalado-Heading-0x0003");
  // Marks count from the start of the data: the second byte is at 1 in the map, while its entry
  // starts at 201.
  EXPECT_EQ(obj.SectionMarker->NamesAt(1), "Tag-0x0001 Second");
  // The base offset stays in the object after the call; the running map, in contrast, is taken
  // away again.
  EXPECT_EQ(obj.ArrayOffset, 200);
  EXPECT_EQ(obj.ArrayMarker, nullptr);
  EXPECT_EQ(obj.sSectionData, "own");
  EXPECT_TRUE(info.Tags.empty());  // nothing reaches an EXIF object
}

}  // namespace
