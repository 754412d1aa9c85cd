#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "clean_options_fixture.h"
#include "fixtures/makernote_seeds.h"
#include "makernotes/e_makernote_id.h"
#include "makernotes/e_makernote_job.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {

class MakernoteSeedFiles : public CleanOptionsTest {};

int MakernoteEntries(const tImageInfo& aInfo) {
  int n = 0;
  for (const tTagEntry& e : aInfo.Tags)
    if (e.SectionCode == scMakernote) ++n;
  return n;
}

// Each seed file is read as the fuzz target reads it, is identified as its row
// says, and its body is decoded: a walk finds every entry of its directory
// (six), the other decoders at least one value.
TEST_F(MakernoteSeedFiles, EachSeedReachesItsFamilysDecoder) {
  for (const tMakernoteSeed& seed : MakernoteSeeds()) {
    SCOPED_TRACE(std::string(seed.Type));
    tImgData img;
    ErrorCount = 0;
    const std::string file = MakernoteSeedJpeg(seed);
    img.ReadJpegSections(file);
    ASSERT_NE(img.ExifObj, nullptr);
    const tImageInfo& exif = *img.ExifObj;
    const tMakernoteId id = IdentifyMakernote(MakernoteIdInputOf(exif, false));
    EXPECT_EQ(id.Block, seed.Block);
    EXPECT_EQ(id.TypeName, seed.Type);
    if (id.Kind == tMnDecoderKind::IfdWalk)
      EXPECT_GE(MakernoteEntries(exif), 6);
    else
      EXPECT_GE(MakernoteEntries(exif), 1);
    EXPECT_EQ(ErrorCount, 0) << img.sErrorText;
  }
}

// A family added to the identification gets a seed too.
TEST_F(MakernoteSeedFiles, EveryFamilyHasASeed) {
  std::set<std::string_view> seeded;
  for (const tMakernoteSeed& seed : MakernoteSeeds()) seeded.insert(seed.Block);
  for (const tMnBlock& block : MakernoteBlocks()) EXPECT_TRUE(seeded.count(block.Name)) << block.Name;
}

}  // namespace
