// Olympus makernotes of later cameras (the TG-830 among them) store their
// sub-directories as entries of type 13: a 4-byte offset from the makernote
// start to the directory, instead of the directory's bytes as type 7.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "makernote_fixture.h"
#include "makernotes/m_common.h"
#include "makers/mOlympus.h"

using namespace mntest;

namespace {

const std::string kOlympusHeader("OLYMPUS\0II\x03\0", 12);
constexpr uint32_t kIfd = 13;

class OlympusIfdOffsets : public MakernoteFixture {
 protected:
  void Walk(const std::string& aMakernote) {
    Place(aMakernote);
    Camera("OLYMPUS IMAGING CORP.", "TG-830");
    Info->ProcessMakernoteDir({.Label = "Olympus-2",
                               .Data = Info->sMakernote,
                               .Table = &TagTable_Olympus_1,
                               .BaseOffset = kMnOffset,
                               .HeaderLength = 12,
                               .OffsetBase = kMnOffset});
  }
  // What every entry shown under aKey reads, in walk order.
  std::vector<std::string> DecodedOf(const std::string& aKey) const {
    std::vector<std::string> out;
    for (const tTagEntry& e : Info->Tags)
      if (e.sKey == aKey) out.push_back(e.Decoded());
    return out;
  }
};

// Header, a main directory of aMain, then the directories and texts of
// aRest at makernote offset 12 + the main directory's size.
std::string Makernote(const std::vector<tIfdField>& aMain, const std::string& aRest) {
  return kOlympusHeader + Ifd(aMain, 0) + aRest;
}

// An equipment directory at makernote offset aAt naming the camera aName.
std::string Equipment(uint32_t aAt, const std::string& aName) {
  const std::string text = aName + std::string(1, '\0');
  const uint32_t textAt = aAt + 2 + 12 + 4;
  return Ifd({{0x0100, 2, static_cast<uint32_t>(text.size()), Le32(textAt)}}, 0) + text;
}

TEST_F(OlympusIfdOffsets, SubDirectoriesTypedIfdAreWalked) {
  // Main directory of two entries (30 bytes, from 12 to 42): Equipment and
  // the main-like directory 0x4000, which holds one more Equipment pointer.
  const uint32_t equipment = 42;
  const std::string first = Equipment(equipment, "D4040");
  const uint32_t inner = equipment + static_cast<uint32_t>(first.size());
  const uint32_t nested = inner + 18;
  const std::string rest =
      first + Ifd({{0x2010, kIfd, 1, Le32(nested)}}, 0) + Equipment(nested, "D4205");
  Walk(Makernote({{0x2010, kIfd, 1, Le32(equipment)}, {0x4000, kIfd, 1, Le32(inner)}}, rest));

  EXPECT_EQ(DecodedOf("Camera Type 2"),
            (std::vector<std::string>{"Olympus E-1                ",
                                      "Vivitar DVR-510, DVR310    "}));
  EXPECT_EQ(DecodedOf("Olympus-0x2010 Dump"),
            (std::vector<std::string>{"Directory 1 entries", "Directory 1 entries"}));
  EXPECT_EQ(Errors(), "<none>");
  // The entry's value is the directory's bytes, as for an entry of type 7.
  const tTagEntry* entry = Find("Equipment");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->sRaw, first.substr(0, 18));
  EXPECT_EQ(entry->Start, static_cast<int32_t>(equipment));
}

TEST_F(OlympusIfdOffsets, OffsetsThatNameNoDirectoryAreShownAndNotWalked) {
  struct tCase {
    const char* What;
    uint32_t Offset;
  } cases[] = {
      {"no directory", 0},
      {"inside the main directory", 14},
      {"past the makernote", 0xFFFFFFF0u},
      {"on the last byte", 42 + 18 + 6},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.What);
    SetUp();
    Walk(Makernote({{0x2010, kIfd, 1, Le32(c.Offset)}, {0x2020, 3, 1, Le16(7)}},
                   Equipment(42, "D4040").substr(0, 18 + 6 + 1)));
    EXPECT_TRUE(DecodedOf("Camera Type 2").empty());
    const tTagEntry* entry = Find("Equipment");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->sRaw, Le32(c.Offset));
    EXPECT_NE(Errors().find("Olympus-2-0x2010 : sub-directory offset outside the makernote"),
              std::string::npos);
    TearDown();
  }
}

// A directory count near the makernote's end reads no further than the data
// the segment holds.
TEST_F(OlympusIfdOffsets, ADirectoryCutByTheMakernoteEndStaysBounded) {
  // One entry: the main directory ends at 30, where the count stands.
  const std::string mn = Makernote({{0x2010, kIfd, 1, Le32(30)}}, Le16(0xFFFF));
  Walk(mn);
  EXPECT_NE(Errors().find("not enough datawords"), std::string::npos);
  EXPECT_LT(Info->Tags.size(), 20u);
}

TEST(FieldTypes, AnIfdOffsetHasFourBytes) {
  EXPECT_EQ(TypeSizes[ftIfd], 4);
  EXPECT_EQ(TypeSizes[ftLong], TypeSizes[ftIfd]);
}

}  // namespace
