// Sigma makernote: rows told apart by the entry's field type, and the corpus file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/e_tags.h"
#include "maker_corpus.h"
#include "makers/mSigma.h"

namespace {

// Checks that looking up a row in the Sigma table depends on tag, field type and model together,
// and that a corpus file's makernote passes the shared check. The cases reuse one tag with several
// types, so a lookup by tag alone would fail.
TEST(SigmaTable, RowsAreChosenByFieldTypeAndModel) {
  struct tCase {
    int32_t Tag;
    uint8_t Type;
    std::string Model;
    std::string Name;  // "" when no row applies
  };
  const std::vector<tCase> cases = {
      {0x000c, ftAscii, "SIGMA SD14", "ExposureCompensation"},
      {0x000c, ftSRational, "SIGMA SD14", "ExposureAdjust"},
      {0x001c, ftShort, "SIGMA SD14", "PreviewImageSize"},
      {0x001c, ftLong, "SIGMA SD14", "PreviewImageStart"},
      {0x001c, ftAscii, "SIGMA SD14", ""},
      {0x001e, ftShort, "SIGMA DP2 Merrill", "ThumbnailSize"},
      {0x001e, ftShort, "SIGMA SD14", "Unknown"},
      {0x002e, ftSRational, "SIGMA SD14", "Unknown"},
      {0x002e, ftShort, "SIGMA SD14", ""},
      {0x0031, ftRational, "SIGMA SD14", "FNumber"},
      {0x0031, ftAscii, "SIGMA SD14", "Unknown"},
      // Field types past the known ones are clamped before the lookup.
      {0x000c, 200, "SIGMA SD14", "ExposureAdjust"},
  };
  for (const tCase& c : cases) {
    // The tag is printed in decimal, so 0x000c appears as 12.
    SCOPED_TRACE(c.Model + " " + std::to_string(c.Tag) + "/" + std::to_string(c.Type));
    const int32_t row = FindTagIndexByType(c.Tag, c.Type, TagTable_Sigma_1, "SIGMA", c.Model);
    if (c.Name.empty()) {
      EXPECT_EQ(row, -1);
    } else {
      // Stops the test before a row of -1 could be used as an index.
      ASSERT_GE(row, 0);
      EXPECT_EQ(TagTable_Sigma_1.Row(row).sName, c.Name);
      // Several rows share the name "Unknown", so the required type confirms that the
      // signed-rational row was the one found.
      if (c.Tag == 0x002e) {
        EXPECT_EQ(TagTable_Sigma_1.Row(row).RequiredType, ftSRational);
      }
    }
  }
}

TEST(SigmaCorpus, FileReadsWhole) {
  QL_SKIP_WITHOUT_CORPUS("camera/t_Sigma.jpg");
  makercorpus::ReadEach({"camera/t_Sigma.jpg"}, makercorpus::MakernoteReadsClean);
}

}  // namespace
