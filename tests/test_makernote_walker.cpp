/*
 * Tests ProcessMakernoteDir, the walk over a makernote's main directory, with a made-up table
 * whose routines record how they were called. A test lays its bytes into the image with Place,
 * calls Walk, and then checks the entries in Info->Tags, the report text and the error text. The
 * routines are plain functions and report back through file-scope variables; SetUp zeroes the two
 * call counts but not gSubPos and gSubBase, so check gSubCalls before reading those.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/e_errors.h"
#include "core/e_options.h"
#include "makernote_fixture.h"
#include "makernotes/m_common.h"

using namespace mntest;

namespace {

int gSubCalls = 0;
std::string gSubName;
int32_t gSubPos = 0;
int32_t gSubBase = 0;
int gValueCalls = 0;

// Stands in for a record decoder. The text it sets holds the size of the bytes it got, which lets
// a test tell the record by its length.
void RecordSub(const tSubRecordCall& aCall, std::string& aResult) {
  ++gSubCalls;
  gSubName = aCall.Name;
  gSubPos = aCall.Pos;
  gSubBase = aCall.Base;
  aResult = "sub of " + std::to_string(aCall.Raw.size()) + " bytes";
}
void MarkValue(tRoutineContext&, const std::string& aValue, const std::string&, int32_t, uint16_t,
               uint8_t, std::string& aResult) {
  ++gValueCalls;
  aResult = "V=" + aValue;
}
void ThrowValue(tRoutineContext&, const std::string&, const std::string&, int32_t, uint16_t,
                uint8_t, std::string&) {
  throw EConvertError("bad value text");
}

// Tags ascend up to the closing row, since lookups stop at the first larger tag. 0x0077 and 0x0099
// have no row and serve the tests as unknown tags.
tTagRow gRows[] = {
    {.Tag = 0x0001, .sName = "Short", .sKey = "Short One"},
    {.Tag = 0x0002, .sName = "Hidden", .sKey = "NOPRINT", .SubDecodeProc = RecordSub},
    {.Tag = 0x0003, .sName = "Text", .sKey = "Text Value", .TransProc = MarkValue},
    {.Tag = 0x0004, .sName = "Record", .sKey = "Record", .SubDecodeProc = RecordSub},
    {.Tag = 0x0005, .sName = "Throws", .sKey = "Throws", .TransProc = ThrowValue},
    {.Tag = 0x0088, .sName = "PreviewStart", .sKey = "Preview Start"},
    {.Tag = 0x0089, .sName = "PreviewLength", .sKey = "Preview Length"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
tTagTable gTable = MakeTagTable("Test-1", gRows);

class MakernoteWalker : public MakernoteFixture {
 protected:
  void SetUp() override {
    MakernoteFixture::SetUp();
    gSubCalls = gValueCalls = 0;
    gSubName.clear();
  }
  // aBase moves only the origin of stored offsets; the makernote itself is at kMnOffset in each
  // call, and the directory starts aHeader bytes into it.
  void Walk(int32_t aHeader = 0, int64_t aBase = kMnOffset, const std::string& aType = "Test-1") {
    Info->ProcessMakernoteDir({.Label = aType,
                               .Data = Info->sMakernote,
                               .Table = &gTable,
                               .BaseOffset = kMnOffset,
                               .HeaderLength = aHeader,
                               .OffsetBase = aBase});
  }
};

// Offsets counted from the makernote start (base = makernote offset).
std::string ThreeEntries() {
  // 2 count bytes, 36 bytes of entries and the 4-byte next link put the text at byte 42.
  const uint32_t textAt = 2 + 3 * 12 + 4;
  return Ifd({{0x0001, 3, 1, Le16(42)}, {0x0077, 3, 1, Le16(7)}, {0x0003, 2, 6, Le32(textAt)}}, 0,
             std::string("Hello\0", 6));
}

TEST_F(MakernoteWalker, ListsEntriesUnderTheTypeGroupWithTheHeaderLine) {
  Place(ThreeEntries());
  Walk();
  const std::string& report = Info->sMakernoteReport;
  const std::string header = "-- Maker Specific Data: Test-1 -";
  // The opening text is 32 characters long here, so 8 dashes fill the line up to 40.
  EXPECT_EQ(report.substr(0, 40), header + std::string(40 - header.size(), '-'));
  EXPECT_EQ(Info->sMakernoteType, "Test-1");

  const tTagEntry* known = Find("Short One");
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(known->sRaw, Le16(42));
  EXPECT_EQ(known->Start, kMnOffset + 2 + 8);  // TIFF-relative position of the value field
  EXPECT_EQ(known->sGroup, "Test-1 Makernote");
  EXPECT_EQ(known->SectionCode, scMakernote);

  const tTagEntry* unknown = Find("Test-1-0x0077");
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->sName, "Unknown");
  // The second entry starts at makernote byte 14, after the count and one 12-byte entry; an
  // unknown tag leaves a question mark in the section's marker string.
  EXPECT_EQ(Info->SectionMarker->sMarkX[static_cast<size_t>(8 + kMnOffset + 14 + 1)], '?');

  const tTagEntry* text = Find("Text Value");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->sRaw, std::string("Hello\0", 6));
  EXPECT_EQ(text->Start, 42);  // out-of-line values keep the stored offset as Start
  EXPECT_EQ(gValueCalls, 1);
  EXPECT_EQ(text->Decoded().substr(0, 2), "V=");
  EXPECT_EQ(CountOf(report, "\r\n"), 3);  // no debug rows outside debug mode
  EXPECT_EQ(Info->sSectionData.size(), 8 + kMnOffset + Info->sMakernote.size() + 64);
}

TEST_F(MakernoteWalker, DebugModeAddsHeaderDirectoryAndNextIfdRows) {
  DebugMode = true;
  Place(std::string("HDR\0", 4) + ThreeEntries());
  // The directory now starts at byte 4, so the base moves by 4 as well: the stored offset 42
  // reaches makernote byte 46.
  Walk(4, kMnOffset + 4);
  const tTagEntry* header = Find("Header/Offset");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->sRaw, std::string("HDR\0", 4));
  const tTagEntry* dir = Find("Test-1 Directory");
  ASSERT_NE(dir, nullptr);
  EXPECT_EQ(dir->Decoded(), "Directory 3 entries");
  EXPECT_EQ(dir->Start, kMnOffset + 4);
  const tTagEntry* next = Find("Next IFD");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Tag, TagNextIfd);
  EXPECT_EQ(next->Decoded(), "no next");
  EXPECT_EQ(next->Start, kMnOffset + 4 + 2 + 36);
  EXPECT_EQ(Find("Text Value")->sRaw, std::string("Hello\0", 6));  // base shifted by the header
}

TEST_F(MakernoteWalker, NonZeroNextLinkAddsNoRow) {
  DebugMode = true;
  Place(Ifd({{0x0001, 3, 1, Le16(1)}}, 0x1234));
  Walk();
  EXPECT_EQ(Find("Next IFD"), nullptr);
}

TEST_F(MakernoteWalker, CountAbove255FlipsTheByteOrderForThisWalkOnly) {
  // A big-endian directory in an image read as Intel: the count 00 02 reads 0x0200.
  Place(Ifd({{0x0001, 3, 1, Be16(42)}, {0x0003, 2, 4, "Abc\0"}}, 0, {}, true));
  Walk();
  EXPECT_NE(Errors().find("Error: Problems with makernote data, changing byte order"),
            std::string::npos);
  ASSERT_NE(Find("Short One"), nullptr);
  EXPECT_EQ(Find("Short One")->sRaw, Be16(42));
  EXPECT_EQ(Find("Text Value")->sRaw, "Abc" + std::string(1, '\0'));
  EXPECT_EQ(Info->BigEndian, 0);  // restored after the walk
}

TEST_F(MakernoteWalker, PointerZeroReadsTheValueField) {
  Camera("Test", "Cam");
  // Twenty characters do not fit the 4-byte value field, so the field ought to be an offset; 0 is
  // refused and the field's own four bytes become the value.
  Place(Ifd({{0x0003, 2, 20, Le32(0)}}, 0));
  Walk();
  EXPECT_EQ(Find("Text Value")->sRaw.size(), 4u);
  EXPECT_NE(Errors().find("Makernote corruption, (ByteCount>4) and (Pointer=0), Tag= 3"),
            std::string::npos);
}

TEST_F(MakernoteWalker, CanonTagZeroWithPointerZeroIsNoError) {
  Camera("Canon", "Canon EOS 40D");
  // Six shorts are 12 bytes, so this has the same shape that the test before reports as corrupt;
  // with this make, label and tag no such error is logged.
  Place(Ifd({{0x0000, 3, 6, Le32(0)}}, 0));
  Walk(0, 0, "Canon");
  EXPECT_EQ(Errors().find("Pointer=0"), std::string::npos);
}

TEST_F(MakernoteWalker, NoPrintRowRunsItsRoutineButIsShownNowhere) {
  Place(Ifd({{0x0002, 7, 4, "abcd"}, {0x0001, 3, 1, Le16(5)}}, 0));
  Walk();
  EXPECT_EQ(gSubCalls, 1);
  // The name handed over is made from the label and the tag, as the row's key is only the NOPRINT
  // mark.
  EXPECT_EQ(gSubName, "Test-1-0x0002");
  EXPECT_EQ(Find("NOPRINT"), nullptr);
  EXPECT_EQ(Info->sMakernoteReport.find("NOPRINT"), std::string::npos);
  EXPECT_NE(Find("Short One"), nullptr);
}

TEST_F(MakernoteWalker, DecodeOffSkipsValueRoutinesButNotSubRecords) {
  Decode = false;
  const uint32_t at = 2 + 2 * 12 + 4;
  Place(Ifd({{0x0003, 2, 4, "Abc"}, {0x0004, 7, 8, Le32(at)}}, 0, "12345678"));
  Walk();
  EXPECT_EQ(gValueCalls, 0);
  EXPECT_EQ(gSubCalls, 1);
  EXPECT_EQ(gSubPos, kMnOffset + at);  // TIFF-relative position of the record
  EXPECT_EQ(gSubBase, kMnOffset);      // the walk's offset base
  EXPECT_EQ(Find("Record")->sRaw, "12345678");
}

TEST_F(MakernoteWalker, SubRecordTextGoesToTheReportLineNotToTheListedCopy) {
  const uint32_t at = 2 + 12 + 4;
  Place(Ifd({{0x0004, 7, 8, Le32(at)}}, 0, "12345678"));
  Walk();
  EXPECT_NE(Info->sMakernoteReport.find("=sub of 8 bytes"), std::string::npos);
  EXPECT_EQ(Find("Record")->Decoded().find("sub of"), std::string::npos);
}

TEST_F(MakernoteWalker, ValueRoutineExceptionKeepsThePlainValueAndTheWalkGoesOn) {
  Place(Ifd({{0x0005, 3, 1, Le16(9)}, {0x0001, 3, 1, Le16(5)}}, 0));
  Walk();
  const tTagEntry* e = Find("Throws");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->sRaw, Le16(9));
  EXPECT_NE(Errors().find("Error Detected = bad value text"), std::string::npos);
  EXPECT_NE(Find("Short One"), nullptr);
}

TEST_F(MakernoteWalker, FewerBytesThanEntriesWalksNoEntry) {
  // 40 entries need 480 bytes and 10 are there. 40 also stays below the 255 above which the walk
  // would change the byte order first.
  Place(Le16(40) + std::string(10, '\0'));
  Walk();
  EXPECT_NE(Errors().find("Error: Not enough datawords in MakerNote"), std::string::npos);
  EXPECT_EQ(Info->Count(), 0);
}

TEST_F(MakernoteWalker, HugeCountsAndOffsetsStayBounded) {
  Camera("Test", "Cam");
  // 0x7FFFFFFF longs would be more than 8,000,000,000 bytes, a size that does not fit in 32 bits.
  Place(Ifd({{0x0099, 4, 0x7FFFFFFF, Le32(0x10)},   // unknown, corrupt count
             {0x0003, 2, 0x7FFFFFFF, Le32(0x30)},   // known, count far beyond the data
             {0x0004, 7, 40, Le32(0x7FFFFFF0)}},     // offset far beyond segment and file
            0));
  Walk();
  EXPECT_NE(Errors().find("Error: Makernote-tag Test-1-0x0099 : Corrupt makernote tag"),
            std::string::npos);
  EXPECT_EQ(Find("Test-1-0x0099")->sRaw.size(), 4u);
  EXPECT_EQ(Find("Text Value")->sRaw.size(), 4u);  // 10,000,000 or more components: 4 bytes
  EXPECT_TRUE(Find("Record")->sRaw.empty());
}

TEST_F(MakernoteWalker, EntryPastTheCopyIsReadFromTheSegmentAndANegativeCountGivesFourBytes) {
  // The makernote copy ends inside the second entry; the segment holds the rest.
  const std::string full = Ifd({{0x0001, 3, 1, Le16(1)}, {0x0001, 3, 0xFFFFFFFF, "wxyz"}}, 0);
  // 20 bytes take in the count, the first entry and half of the second: its tag, its type and two
  // bytes of its component count. The value field is found only in the segment.
  Place(full.substr(0, 20), full.substr(20) + std::string(32, '\0'));
  Walk();
  ASSERT_EQ(Info->Count(), 2);
  const tTagEntry& second = Info->Tags[1];
  EXPECT_EQ(second.Count, -1);
  EXPECT_EQ(second.sRaw, "wxyz");
  EXPECT_NE(Errors().find("Error: Makernote-tag Test-1-0x0001 number of components <= 0"),
            std::string::npos);
}

// The road a value past the copy took is a note for the developer, shown in
// debug mode only: the value is read right, so it is no error of the file.
TEST_F(MakernoteWalker, ValuePastTheCopyIsReadAtItsTiffPositionInSegmentsAndTiffFiles) {
  for (const auto& [tiffOffset, debug] : {std::pair{8, false}, {0, false}, {8, true}}) {
    SCOPED_TRACE(tiffOffset);
    DebugMode = debug;
    // The three passes share one fixture, so the error text and entries of the pass before are
    // cleared; otherwise Find could return an old entry.
    Img->sErrorText = "<none>";
    Info->ClearTags();
    // The value lies 40 bytes into the makernote, beyond the 20-byte copy;
    // offsets count from the TIFF header (base 0).
    const std::string mn = Ifd({{0x0003, 2, 6, Le32(static_cast<uint32_t>(kMnOffset + 40))}}, 0);
    // The padding fills up to makernote byte 40, where the text must begin for the stored offset
    // to hit it.
    const std::string after = std::string(40 - mn.size(), '\0') + std::string("Hello\0", 6) +
                              std::string(16, '\0');
    // 0 puts the TIFF header at the very start of the data, as in a TIFF file; 8 leaves room for
    // the head of a segment before it.
    Place(mn, after, 0, tiffOffset);
    Walk(0, 0);
    ASSERT_NE(Find("Text Value"), nullptr);
    EXPECT_EQ(Find("Text Value")->sRaw, std::string("Hello\0", 6));
    EXPECT_EQ(Errors().find("Needed for debugging, solve problem #10014-3") != std::string::npos,
              debug);
  }
}

TEST_F(MakernoteWalker, PreviewValueThatIsNoNumberSkipsOnlyThatUpdate) {
  Camera("MINOLTA CO.,LTD", "DiMAGE 7");
  // 0x0088 holds letters where an offset is expected, so SectionThumbOffset keeps 0; 0x0089 is
  // still taken as 1234.
  Place(Ifd({{0x0088, 2, 4, "ab\0"}, {0x0089, 4, 1, Le32(1234)}, {0x0001, 3, 1, Le16(5)}}, 0));
  Walk();
  EXPECT_EQ(Img->SectionThumbPending, 1);
  EXPECT_EQ(Img->SectionThumbOffset, 0);
  EXPECT_EQ(Img->SectionThumbLength, 1234);
  EXPECT_NE(Find("Short One"), nullptr);
  EXPECT_EQ(Errors().find("Error Detected"), std::string::npos);
}

TEST_F(MakernoteWalker, SonySixTakesItsByteOrderFromTheMakernoteAndRestoresIt) {
  // The header is 14 bytes long and ends in MM, the TIFF mark for big-endian data; the directory
  // behind it is big-endian while the image is not.
  std::string mn = std::string("SONY DSC \0\0\0MM", 14) + Ifd({{0x0001, 3, 1, Be16(77)}}, 0, {}, true);
  Place(mn);
  Walk(14, kMnOffset, "Sony-6");
  ASSERT_NE(Find("Short One"), nullptr);
  EXPECT_EQ(Find("Short One")->sRaw, Be16(77));
  EXPECT_EQ(Info->BigEndian, 0);
}

TEST_F(MakernoteWalker, LongTypeNamesAreNotCutInTheHeaderLine) {
  Place(Ifd({}, 0));
  Walk(0, kMnOffset, "AVeryLongMakernoteTypeNameThatGoesOn-1");
  EXPECT_EQ(Info->sMakernoteReport,
            "-- Maker Specific Data: AVeryLongMakernoteTypeNameThatGoesOn-1 -");
}

}  // namespace
