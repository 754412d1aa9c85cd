/*
 * Tests ProcessSubIfd, which walks a directory held inside a makernote value, with a made-up table
 * and hand-built bytes. A test builds its data with Ifd, passes it to Walk, and then looks at the
 * listed entries, the returned report and the error text. The row for 0x0002 calls WalkAgain,
 * which starts another walk from inside the running one; gNested counts those calls and
 * gNestedBaseStep decides whether the position repeats or moves on. Both live at file scope, so
 * SetUp resets them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/e_options.h"
#include "makernote_fixture.h"
#include "valproc_call.h"
#include "makernotes/m_common.h"
#include "makernotes/m_unknown_dump.h"

using namespace mntest;

namespace {

int gNested = 0;
int64_t gNestedBaseStep = 0;

// Walks its own raw bytes again as a sub-directory: at the same position as
// the first walk (gNestedBaseStep 0) or each time a little further on.
void WalkAgain(const tSubRecordCall& aCall, std::string& aResult);

tTagRow gRows[] = {
    {.Tag = TagDirectory, .sName = "Directory", .sKey = "Directory"},
    {.Tag = 0x0001, .sName = "Level", .sKey = "Level"},
    {.Tag = 0x0002, .sName = "Inner", .sKey = "Inner", .SubDecodeProc = WalkAgain},
    {.Tag = 0x0003, .sName = "Secret", .sKey = "NOPRINT"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
tTagTable gTable = MakeTagTable("Test-1-0x0020", gRows);

// A directory whose entry 0x0002 holds the directory itself (offset 0 from
// the start of the bytes).
std::string SelfPointing() {
  // The component count 30 is the size of the directory itself: 2 count bytes, two entries of 12
  // bytes and the 4-byte next link.
  return Ifd({{0x0001, 3, 1, Le16(3)}, {0x0002, 7, 30, Le32(0)}}, 0);
}

// The walk hands a data-relative position; the test places the bytes itself.
void WalkAgain(const tSubRecordCall& aCall, std::string& aResult) {
  // Counted before the walk is tried, so a refused walk is in gNested too.
  ++gNested;
  // With step 1 the bases run 101, 102 and so on. With step 0 the base stays 100, which has to
  // equal the kMnOffset of the outer walk for the repeat to be noticed.
  const int64_t base = 100 + gNested * gNestedBaseStep;
  aResult = aCall.Ctx.Info->ProcessSubIfd({.Label = "Test-1-0x0020",
                                      .Data = aCall.Raw,
                                      .ParentTag = aCall.Tag,
                                      .Table = &gTable,
                                      .BaseOffset = base,
                                      .OffsetFix = base});
}

class MakernoteSubIfd : public MakernoteFixture {
 protected:
  void SetUp() override {
    MakernoteFixture::SetUp();
    gNested = 0;
    gNestedBaseStep = 0;
    Place(std::string(40, '\0'));
  }
  std::string Walk(const std::string& aData, int64_t aBase = kMnOffset, int32_t aIfdStart = 0) {
    // One base serves as position and as offset origin, so a stored offset of 0 means the first
    // byte of aData.
    return Info->ProcessSubIfd({.Label = "Test-1-0x0020",
                                .Data = aData,
                                .ParentTag = 0x0020,
                                .Table = &gTable,
                                .BaseOffset = aBase,
                                .IfdStart = aIfdStart,
                                .OffsetFix = aBase});
  }
};

TEST_F(MakernoteSubIfd, RowsCarryTheParentTagAndTheDataComesBack) {
  const std::string before = Info->sSectionData;
  const std::string data = Ifd({{0x0001, 3, 1, Le16(9)}, {0x0007, 3, 1, Le16(1)},
                                {0x0003, 3, 1, Le16(2)}},
                               0);
  const std::string report = Walk(data);
  EXPECT_EQ(Info->sSectionData, before);
  const tTagEntry* dir = Find("Directory");
  ASSERT_NE(dir, nullptr);
  EXPECT_EQ(dir->Decoded(), "Directory 3 entries");
  const tTagEntry* level = Find("Level");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Tag, 0x0020);
  EXPECT_EQ(level->SubTag, 0x0001);
  EXPECT_EQ(level->Start, kMnOffset + 2 + 8);
  EXPECT_NE(Find("Test-1-0x0020-0x0007"), nullptr);  // unknown inner tag
  EXPECT_EQ(Find("NOPRINT"), nullptr);
  EXPECT_EQ(report.find("NOPRINT"), std::string::npos);
  const tTagEntry* next = Find("Next IFD");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->SubTag, TagNextIfd);
  // Directory, two listed entries and the next-directory row.
  EXPECT_EQ(CountOf(report, "\r\n"), 4);
}

TEST_F(MakernoteSubIfd, ADirectoryIsNotWalkedAgainInsideItself) {
  Walk(SelfPointing());
  EXPECT_EQ(gNested, 1);
  EXPECT_NE(Errors().find("points into itself"), std::string::npos);
  // The section data has its old size again: the 40 bytes placed by SetUp and what the fixture
  // puts around them.
  EXPECT_EQ(Info->sSectionData.size(), 8 + kMnOffset + 40 + 64);
}

TEST_F(MakernoteSubIfd, NestedWalksAreCappedInDepth) {
  gNestedBaseStep = 1;  // each inner walk starts at a new position
  Walk(SelfPointing());
  // The refused call counts as well: the outer walk and kMaxSubIfdDepth - 1 inner ones run, and
  // the next call gets the error.
  EXPECT_EQ(gNested, kMaxSubIfdDepth);
  EXPECT_NE(Errors().find("nested too deep"), std::string::npos);
}

TEST_F(MakernoteSubIfd, ErrorLimitEndsTheWalkButRestoresTheData) {
  // The count is over the limit before the walk begins, so the directory row is listed and the
  // walk ends ahead of its first entry.
  Img->State.ErrorCount = 51;
  const std::string before = Info->sSectionData;
  Walk(Ifd({{0x0001, 3, 1, Le16(9)}, {0x0001, 3, 1, Le16(9)}}, 0));
  EXPECT_EQ(Info->sSectionData, before);
  EXPECT_NE(Errors().find("Error: Error count 51 EXITING [ >100 ]"), std::string::npos);
  EXPECT_EQ(Img->State.ErrorCount, 51);  // the limit line does not count
  EXPECT_NE(Find("Directory"), nullptr);
  EXPECT_EQ(Find("Level"), nullptr);
  EXPECT_EQ(Find("Next IFD"), nullptr);
}

TEST_F(MakernoteSubIfd, HugeAndShortDataStayInsideTheBytes) {
  // Count claims more entries than bytes; a corrupt zero entry is hidden.
  Walk(Le16(200) + std::string(20, '\0'));
  // 200 entries would take 2400 bytes where only 20 follow the count.
  EXPECT_NE(Errors().find("has not enough datawords in datafield"), std::string::npos);
  Img->State.ErrorCount = 0;
  Img->sErrorText = "<none>";
  // 30,000,000 longs would be 120,000,000 bytes, and the offset is 15 below the largest signed
  // 32-bit value.
  Walk(Ifd({{0x0000, 0, 0, ""}, {0x0001, 4, 30000000, Le32(0x7FFFFFF0)}}, 0));
  EXPECT_NE(Errors().find("Error: Exif sub-tag-0x0000 corrupt, skipped"), std::string::npos);
  EXPECT_NE(Errors().find("number of components > 25.000.000"), std::string::npos);
  EXPECT_TRUE(Find("Level")->sRaw.empty());
}

TEST_F(MakernoteSubIfd, UnknownSubBlockListsEveryEntryAsUnknown) {
  Info->sMakernoteType = "Vivitar-1";
  std::string result;
  tRoutineContext ctx{Img.get(), Info.get(), Info.get()};
  CallSubRecordRoutine(DecodeUnknownSubBlock, ctx,
                       {.Name = "x", .Raw = Ifd({{0x0001, 3, 1, Le16(9)}}, 0), .Pos = 500,
                        .Tag = 0x2025, .Count = 1, .TypeCode = ftUndefined},
                       result);
  // The key is built from sMakernoteType and the entry's own tag, not from the 0x2025 of the
  // enclosing record.
  EXPECT_NE(Find("Vivitar-1 Makernote-0x0001"), nullptr);
  EXPECT_NE(result.find("Vivitar-1 Makernote-0x0001"), std::string::npos);
}

}  // namespace
