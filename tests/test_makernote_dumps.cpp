/*
 * Makernotes that hold no directory are decoded here as keyed text records or as one plain dump.
 * The helpers place the bytes in the prepared image and call the decoder directly with a hand-made
 * request, so identification plays no part. The tests then read the entries, the position maps and
 * the report that the decoder left in the image. Placing must come first, since entry positions
 * and map marks refer to the placed note.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/e_options.h"
#include "makernote_fixture.h"
#include "makernotes/m_common.h"

using namespace mntest;

namespace {

// The layout of the JVC text table: rows found by their key.
tTagRow gJvcRows[] = {
    {.Tag = 0x0000, .sName = "VER:", .sKey = "Version"},
    {.Tag = 0x0001, .sName = "QTY:", .sKey = "Quality", .sTrans = "FINE:Fine|STD:Normal|STDN:Normal|"},
    {.Tag = 0x1000, .sName = "    ", .sKey = "Spare"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
tTagTable gJvcTable = MakeTagTable("Jvc-1", gJvcRows);

class MakernoteDumps : public MakernoteFixture {
 protected:
  // LastIndex 3 is the position of the end row in the small table above, so all three real rows
  // can be found. BaseOffset is what turns a record's position in the note into its Start.
  std::string Jvc(const std::string& aData) {
    Place(aData);
    return DecodeJvcTextMakernote(*Info, {.Label = "Jvc-1",
                                          .Data = aData,
                                          .Table = &gJvcTable,
                                          .LastIndex = 3,
                                          .BaseOffset = kMnOffset,
                                          .ItemType = ftAscii,
                                          .BigEndian = true});
  }
  // The header length also picks the label, so that the report title shows which of the two forms
  // ran.
  std::string Dump(const std::string& aData, int32_t aHeader, uint16_t aType) {
    Place(aData);
    return ProcessDataDump(*Info, {.Label = aHeader > 0 ? "Kyocera-3" : "Vivitar-9",
                                   .Data = aData,
                                   .BaseOffset = kMnOffset,
                                   .HeaderLength = aHeader,
                                   .ItemType = aType,
                                   .BigEndian = true});
  }
  // The directory's own entry is left out, so the figure can differ from the count that entry
  // displays.
  int Records() const {
    int n = 0;
    for (const tTagEntry& e : Info->Tags) n += e.Tag != TagDirectory ? 1 : 0;
    return n;
  }
};

TEST_F(MakernoteDumps, JvcSixteenBytesGiveVersionAndQuality) {
  const std::string out = Jvc("VER:0100QTY:FINE");
  const tTagEntry* dir = Find("Data Dump");
  ASSERT_NE(dir, nullptr);
  EXPECT_EQ(dir->Value(), "2");
  EXPECT_EQ(dir->Decoded(), "Directory 2 entries");
  const tTagEntry* version = Find("Version");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->Tag, 0x0000);
  EXPECT_EQ(version->Value(), "0100");
  EXPECT_EQ(version->Start, kMnOffset);
  const tTagEntry* quality = Find("Quality");
  ASSERT_NE(quality, nullptr);
  EXPECT_EQ(quality->Tag, 0x0001);
  EXPECT_EQ(quality->Value(), "FINE");
  // A record is eight bytes, four of key and four of value, so the second one starts at 8.
  EXPECT_EQ(quality->Start, kMnOffset + 8);
  EXPECT_EQ(quality->sGroup, "Jvc-1 Makernote");
  EXPECT_NE(out.find("Fine"), std::string::npos);
  EXPECT_EQ(Info->sMakernoteType, "Jvc-1");
  EXPECT_EQ(Info->sMakernoteReport, "-- Maker Specific Data: Jvc-1 ----------" + out);
}

TEST_F(MakernoteDumps, JvcUnknownKeyIsListedAtItsPositionAndBlanksAreSpare) {
  Jvc("VER:0100ABC:1234    5678");
  const tTagEntry* unknown = Find("ABC:");
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->Tag, 8);
  // The unknown record covers bytes 8 to 15 of the note; byte 9 lies inside it and must carry the
  // mark for unknown data.
  EXPECT_EQ(Info->SectionMarker->sMarkX[static_cast<size_t>(8 + kMnOffset + 9)], '?');
  ASSERT_NE(Find("Spare"), nullptr);
  EXPECT_EQ(Find("Spare")->Tag, 0x1000);
}

TEST_F(MakernoteDumps, JvcTwentyBytesEndWithAShortRecord) {
  Jvc("VER:0100QTY:FINEQTY:");
  EXPECT_EQ(Find("Data Dump")->Value(), "2");  // 2.5 rounds to the even 2
  // The displayed count does not bound the loop: 20 / 8 is shown as 2, yet the four bytes left
  // over still give a third record, with a key and no value.
  EXPECT_EQ(Records(), 3);
  EXPECT_TRUE(Info->Tags.back().sRaw.empty());
}

TEST_F(MakernoteDumps, JvcListsOnlyTheFirstThousandBytes) {
  std::string data;
  while (data.size() < 2000) data += "QTY:STD ";
  Jvc(data);
  EXPECT_EQ(Find("Data Dump")->Value(), "250");
  // The count is taken from the whole block, 2000 / 8 = 250, while listing stops after 1000 bytes,
  // 1000 / 8 = 125.
  EXPECT_EQ(Records(), 125);
}

TEST_F(MakernoteDumps, UnknownDumpWithoutHeaderIsOneEntryOfAllBytes) {
  const std::string data = "\x01\x02\x03\x04\x05";
  const std::string out = Dump(data, 0, ftUndefined);
  EXPECT_EQ(Find("Header/Offset"), nullptr);
  const tTagEntry* e = Find("Data Dump");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->sRaw, data);
  EXPECT_EQ(e->Start, kMnOffset);
  EXPECT_EQ(e->sGroup, "Vivitar-9 Makernote");
  EXPECT_EQ(Info->SectionMarker->NamesAt(static_cast<int32_t>(8 + kMnOffset)), "Sub-0x0000 ???");
  EXPECT_EQ(Info->sMakernoteReport, "-- Maker Specific Data: Vivitar-9 ------" + out);
}

TEST_F(MakernoteDumps, UnknownDumpWithHeaderListsTheHeaderFirst) {
  Dump("BKsome text", 2, ftAscii);
  const tTagEntry* header = Find("Header/Offset");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->sRaw, "BK");
  EXPECT_EQ(header->Value(), "BK");
  const tTagEntry* data = Find("Data Dump");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->sRaw, "some text");
  EXPECT_EQ(data->Start, kMnOffset + 2);
  EXPECT_EQ(data->TypeCode, ftAscii);
  const std::string& report = Info->sMakernoteReport;
  // The title is filled with dashes to 40 characters; with its line break that makes 42.
  EXPECT_EQ(report.substr(0, 42), "-- Maker Specific Data: Kyocera-3 ------\r\n");
  EXPECT_EQ(CountOf(report, "\r\n"), 2);
}

TEST_F(MakernoteDumps, BlockShorterThanItsHeaderGivesAShortHeaderEntry) {
  Dump("B", 2, ftAscii);
  EXPECT_EQ(Find("Header/Offset")->sRaw, "B");
  // Both entries appear even when the block ends inside the header: the header takes the one byte
  // there is and the data is empty.
  EXPECT_TRUE(Find("Data Dump")->sRaw.empty());
}

}  // namespace
