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

// The seed's out-of-line text was read from where its offset points.
bool ReadsSeedText(const tImageInfo& aInfo) {
  for (const tTagEntry& e : aInfo.Tags)
    if (e.SectionCode == scMakernote && e.sRaw.find("QUARZ SEED") != std::string::npos) return true;
  return false;
}

// Each seed file is read as the fuzz target reads it, is identified as its row
// says, and its body is decoded: a walk finds every entry of its directory
// (six) and reads its out-of-line values at their offsets, the other decoders
// find at least one value. (Values the makers' lists do not name may be
// reported; the seeds' values are not meant to be real ones.)
TEST_F(MakernoteSeedFiles, EachSeedReachesItsFamilysDecoder) {
  for (const tMakernoteSeed& seed : MakernoteSeeds()) {
    SCOPED_TRACE(std::string(seed.Type));
    tImgData img;
    const std::string file = MakernoteSeedJpeg(seed);
    img.ReadJpegSections(file);
    ASSERT_NE(img.ExifObj, nullptr);
    const tImageInfo& exif = *img.ExifObj;
    const tMakernoteId id = IdentifyMakernote(MakernoteIdInputOf(exif, false));
    EXPECT_EQ(id.Block, seed.Block);
    EXPECT_EQ(id.TypeName, seed.Type);
    if (id.Kind == tMnDecoderKind::IfdWalk) {
      EXPECT_GE(MakernoteEntries(exif), 6);
      EXPECT_TRUE(ReadsSeedText(exif));
      EXPECT_EQ(img.sErrorText.find("Makernote corruption"), std::string::npos) << img.sErrorText;
    } else {
      EXPECT_GE(MakernoteEntries(exif), 1);
    }
  }
}

// A family added to the identification gets a seed too.
TEST_F(MakernoteSeedFiles, EveryFamilyHasASeed) {
  std::set<std::string_view> seeded;
  for (const tMakernoteSeed& seed : MakernoteSeeds()) seeded.insert(seed.Block);
  for (const tMnBlock& block : MakernoteBlocks()) EXPECT_TRUE(seeded.count(block.Name)) << block.Name;
}

}  // namespace
