// Pentax main makernote table: a small directory walked through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "makernote_fixture.h"
#include "makernotes/m_common.h"
#include "makers/mPentax.h"
#include "reader/e_imageinfo.h"

using namespace mntest;

namespace {

class PentaxTable : public MakernoteFixture {
 protected:
  void Walk() {
    Info->ProcessMakernoteDir({.Label = "Pentax-3",
                               .Data = Info->sMakernote,
                               .Table = &TagTable_Pentax_3,
                               .BaseOffset = kMnOffset,
                               .HeaderLength = 0,
                               .OffsetBase = kMnOffset});
  }
  const tTagEntry* ByTag(int32_t aTag) const {
    for (const tTagEntry& e : Info->Tags)
      if (e.Tag == aTag && e.SectionCode == scMakernote) return &e;
    return nullptr;
  }
};

struct tCase {
  uint32_t Tag, Type;
  uint32_t Value;
  const char* Name;
  const char* Shown;  // part of the decoded text
};

TEST_F(PentaxTable, ValueListsAndFormulasOfSeveralRows) {
  const std::vector<tCase> cases = {
      {0x0008, 3, 1, "QualityMode", "Fine"},
      {0x0013, 3, 28, "FNumber", "2.8"},
      {0x0014, 3, 6, "ISO", "100"},
      {0x0017, 3, 2, "MeteringMode", "Spot Metering"},
      {0x0037, 3, 1, "ColorSpace", "Adobe RGB"},
      {0x301b, 3, 8, "ArtMode", "Silent Movie"},  // key written "8:" (the list had "8 :")
  };
  std::vector<tIfdField> fields;
  for (const tCase& c : cases) fields.push_back({c.Tag, c.Type, 1, Le16(c.Value)});
  Place(Ifd(fields, 0));
  Camera("PENTAX", "PENTAX K-5");
  Walk();
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const tTagEntry* e = ByTag(static_cast<int32_t>(c.Tag));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->sName, c.Name);
    EXPECT_NE(e->sDecoded.find(c.Shown), std::string::npos) << e->sDecoded;
  }
}

TEST_F(PentaxTable, ModelFilteredRowStandsBeforeTheGeneralRowOfItsTag) {
  // 0x002e has a row for a few Optio models and an unfiltered row behind it.
  const tTagRow* rows = TagTable_Pentax_3.Rows;
  int seen = 0;
  for (int i = 0; i <= TagTable_Pentax_3.LastIndex; ++i) {
    if (rows[i].Tag != 0x002e) continue;
    EXPECT_EQ(std::string(rows[i].sModelList).empty(), seen == 1);
    ++seen;
  }
  EXPECT_EQ(seen, 2);
}

}  // namespace
