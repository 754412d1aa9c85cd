// Sanyo makernote: the value routines of the Sanyo-1 table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maker_corpus.h"
#include "makers/mSanyo.h"

using namespace std::string_literals;

namespace {

// One row of the table: the routine to call, the string it gets and the text it must append to an
// empty result.
struct tCase {
  tTransProc Proc;
  std::string Value;
  std::string Expected;
};

// In the zoom rows the bytes 14 00 and 0A 00 are 20 and 10 in little-endian order, so the quotient
// prints as 2.00x.
TEST(SanyoValues, TranslateAsTheirRowsSay) {
  const std::vector<tCase> cases = {
      {TranslateSanyoSpecialMode, "0, 1, 0", "Normal,1st in a Sequnce,Undefined"},
      {TranslateSanyoSpecialMode, "0, 0, 0", "Normal,No Sequence Number,Undefined"},
      {TranslateSanyoSpecialMode, "2, 4, 0", "    2 ???,4th in Sequence,Undefined"},
      {TranslateSanyoSpecialMode, "0", "Normal,...,      ???"},
      {TranslateSanyoVersion, "\xCE"s, "1"},
      {TranslateSanyoVersion, "1.01", "1.01"},
      {TranslateSanyoThumbnail, std::string(1234, 'x'), "1234 bytes"},
      {TranslateSanyoThumbnail, "ab", "   2 bytes"},
      // Two 16-bit numbers (no EXIF object: Intel order).
      {TranslateSanyoDigitalZoom, "\x14\x00\x0A\x00"s, "2.00x"},
      {TranslateSanyoDigitalZoom, "\x14\x00\x00\x00"s, "n/a"},  // zero divisor from the file
      {TranslateSanyoDigitalZoom, "\x14\x00"s, "n/a"},          // too short for two numbers
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Expected);
    // The context is left at its defaults and made anew for each row, so no image or camera data
    // carries over.
    tRoutineContext ctx;
    std::string result;
    // The same string goes in as both text arguments, so a row need not say which of them its
    // routine reads.
    c.Proc(ctx, c.Value, c.Value, 0, 0, 0, result);
    EXPECT_EQ(result, c.Expected);
  }
}

TEST(SanyoCorpus, FilesReadWhole) {
  QL_SKIP_WITHOUT_CORPUS("camera/t_Sanyo.jpg");
  makercorpus::ReadEach({"camera/t_Sanyo.jpg", "camera/exif-org_sanyo-vpcg250.jpg", "camera/exif-org_sanyo-vpcsx550.jpg"}, makercorpus::MakernoteReadsClean);
}

}  // namespace
