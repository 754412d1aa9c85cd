// The sample image the driver shows when it is given no file is made here, so
// the shipped file is always what this code builds.
// QUARZLENS_WRITE_SAMPLE=1 writes it anew.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fixtures/exif_fixtures.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"

TEST(SampleImage, ShippedFileIsTheBuiltOne) {
  const std::string built = MinimalExifJpeg(false);
  const std::string path = std::string(QL_SOURCE_DIR) + "/samples/sample.jpg";
  if (std::getenv("QUARZLENS_WRITE_SAMPLE") != nullptr) {
    tTempDir tmp;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(built.data(), 1, built.size(), f);
    std::fclose(f);
  }
  EXPECT_EQ(tTempDir::ReadFile(path), built);
}
