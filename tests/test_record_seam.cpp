// A record routine that only binds a table is one declaration: these cases
// decode the same bytes through such declarations and check what the rows
// show, for both layouts, both byte orders and a routine without an EXIF
// object.
#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

#include "makernote_fixture.h"
#include "makernotes/m_common.h"
#include "valproc_call.h"

namespace {
using namespace mntest;

tTagRow gItemRows[] = {
    {.Tag = 0, .sName = "First", .sKey = "First"},
    {.Tag = 1, .sName = "Second", .sKey = "Second"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
tTagTable gItemTable = MakeTagTable("Seam-Items", gItemRows);

tTagRow gDirRows[] = {
    {.Tag = TagDirectory, .sName = "Directory", .sKey = "Seam Directory"},
    {.Tag = 0x0007, .sName = "Seven", .sKey = "Seven"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
tTagTable gDirTable = MakeTagTable("Seam-Dir", gDirRows);

// Item n of the value array goes to the row with tag n, so the first two words show up under First
// and Second.
constexpr tRecordBinding kWords{.Label = "Seam", .Table = &gItemTable, .ItemType = ftShort};
// With the bytes FF FF 05 00 06 00 the two header bytes are passed over, so item 0 is 5. Counted
// from the start, First would show 65535.
constexpr tRecordBinding kWordsAfterHeader{
    .Label = "Seam", .Table = &gItemTable, .ItemType = ftShort, .HeaderLength = 2};
constexpr tRecordBinding kDirectory{.Table = &gDirTable, .Layout = tRecordLayout::SubDirectory};
constexpr tSubDecodeProc DecodeWords = DecodeRecordAs<kWords>;
constexpr tSubDecodeProc DecodeWordsAfterHeader = DecodeRecordAs<kWordsAfterHeader>;
constexpr tSubDecodeProc DecodeDirectory = DecodeRecordAs<kDirectory>;

class RecordSeam : public MakernoteFixture {
 protected:
  // The result starts as a marker text, so a routine that never writes it can be told from one
  // that empties it.
  std::string Run(tSubDecodeProc aProc, const std::string& aRaw) {
    tRoutineContext ctx{Img.get(), Info.get(), Info.get()};
    std::string result = "<unset>";
    CallSubRecordRoutine(aProc, ctx, {.Name = "0x0001", .Raw = aRaw, .Pos = 120, .Tag = 0x0001},
                         result);
    return result;
  }
  // Turns an absent entry into text, so a case can expect a missing row the same way it expects a
  // value.
  std::string Shown(const std::string& aKey) const {
    const tTagEntry* e = Find(aKey);
    return e == nullptr ? "<missing>" : e->Data();
  }
};

TEST_F(RecordSeam, ValueArraysFollowTheSpecAndTheImageByteOrder) {
  struct Case {
    const char* what;
    tSubDecodeProc proc;
    std::string raw;
    uint8_t bigEndian;
    const char* first;
    const char* second;
  } cases[] = {
      {"Intel words", DecodeWords, Le16(7) + Le16(300), 0, "7", "300"},
      {"Motorola words", DecodeWords, Be16(7) + Be16(300), 1, "7", "300"},
      {"header skipped", DecodeWordsAfterHeader, "\xFF\xFF"s + Le16(5) + Le16(6), 0, "5", "6"},
      {"short record", DecodeWords, Le16(9), 0, "9", "<missing>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one Info. Without this, the short record would still find Second with the 6
    // left by the case before it.
    Info->Tags.clear();
    // The image and Info must both carry the case's byte order before the routine runs: the Intel
    // bytes 07 00 read as Motorola would give 1792, not 7.
    Place(std::string(40, '\0'), std::string(64, '\0'), c.bigEndian);
    Info->BigEndian = c.bigEndian;
    Run(c.proc, c.raw);
    EXPECT_EQ(Shown("First"), c.first);
    EXPECT_EQ(Shown("Second"), c.second);
  }
}

TEST_F(RecordSeam, SubDirectoriesAreWalkedWithTheImageMakernoteType) {
  Place(std::string(40, '\0'));
  // kDirectory sets no label, so the group expected below can only get its "Seam-1" from here.
  Info->sMakernoteType = "Seam-1";
  const std::string result = Run(DecodeDirectory, Ifd({{0x0007, 3, 1, Le16(42)}}, 0));
  const tTagEntry* seven = Find("Seven");
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->Data(), "42");
  EXPECT_EQ(seven->sGroup, "Seam-1 Makernote");
  EXPECT_NE(result.find("Seven"), std::string::npos);
}

TEST_F(RecordSeam, WithoutAnExifObjectNothingIsDecoded) {
  // This context is given neither image nor Info. The routine must still replace the marker with
  // an empty text.
  tRoutineContext none;
  std::string result = "<unset>";
  CallSubRecordRoutine(DecodeWords, none, {.Raw = Le16(1)}, result);
  EXPECT_EQ(result, "");
}

}  // namespace
