// Pentax value routines: (value or stored bytes) -> shown text, and the
// makernote preview the two thumbnail rows record.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/e_errors.h"
#include "makernote_fixture.h"
#include "makers/mPentax.h"
#include "makers/mPentaxConst.h"
#include "valproc_call.h"

using namespace std::string_literals;

namespace {

// Pairs one value routine with its input and the exact text it must give. Value carries a number
// list as text and Raw the stored bytes; a row fills the one its routine is tested on and leaves
// the other empty. What is printed on a mismatch, so a failing row can be told from its
// neighbours.
struct tValueCase {
  const char* What;
  tTransProc Proc;
  std::string Value, Raw;
  const char* Shown;
};

TEST(PentaxValueRoutines, ShowTheirValues) {
  // Lens keys come in two shapes: "3, 17" is series and number, while in "131, 48, 0, 17" the
  // series is the low bits of the first field (131 = 0x83, giving 3) and the number is the last
  // field, so both reach the same lens. Five-digit dates count as having a leading zero: 90521 is
  // 090521, hence 2009:05:21. Firmware bytes are complemented: FC FE FF FE becomes 3.1.0.1.
  const tValueCase cases[] = {
      {"no lens", TranslatePentaxLensType, "0, 0", "", "M-42 or No Lens"},
      {"series and number", TranslatePentaxLensType, "3, 17", "", "Smc PENTAX-FA SOFT 85mm F2.8"},
      {"four fields, the last two zero", TranslatePentaxLensType, "21, 15, 0, 0", "",
       "Smc PENTAX-FA 28-105mm F4-5.6"},
      {"series in the low bits of the first field", TranslatePentaxLensType, "4, 0, 0, 1", "",
       "Smc PENTAX-FA SOFT 28mm F2.8"},
      {"series 131 is 3", TranslatePentaxLensType, "131, 48, 0, 17", "",
       "Smc PENTAX-FA SOFT 85mm F2.8"},
      {"unknown four-field key retried by series and last field", TranslatePentaxLensType,
       "3, 17, 3, 17", "", "Smc PENTAX-FA SOFT 85mm F2.8"},
      {"unknown lens", TranslatePentaxLensType, "7, 239, 3, 1", "", "  7-1 ???"},
      {"blanks left out", TranslatePentaxLensType, " 13 ,18 ", "",
       "smc PENTAX-D FA 645 55mm F2.8 AL [IF] SDM AW"},
      {"no date", TranslatePentaxManufactureDate, "0", "", "n/a"},
      {"six digits", TranslatePentaxManufactureDate, "100521", "", "2010:05:21"},
      {"five digits", TranslatePentaxManufactureDate, "90521", "", "2009:05:21"},
      {"eight digits", TranslatePentaxManufactureDate, "20100521", "", "2010:05:21"},
      {"inverted firmware bytes", TranslatePentaxFirmwareVersion, "", "\xFC\xFE\xFF\xFE", "3.1.0.1"},
      {"firmware text", TranslatePentaxFirmwareVersion, "", "1.00\0"s, "1.00"},
      {"no firmware bytes", TranslatePentaxFirmwareVersion, "", "", ""},
      {"sensor size", TranslatePentaxSensorSize, "11968, 7966", "", "23.6 x 15.7 mm"},
      {"sensor size of the first two fields", TranslatePentaxSensorSize, "11968,7966, 5", "",
       "23.6 x 15.7 mm"},
  };
  for (const tValueCase& c : cases)
    EXPECT_EQ(CallValueRoutine(c.Proc, c.Value, c.Raw), c.Shown) << c.What;
}

// The routine lets both exceptions out: five fields fit no key shape, and "x" in a four-field
// value cannot be converted to a number.
TEST(PentaxValueRoutines, LensValuesThatAreNoKeyRaiseForTheWalker) {
  EXPECT_THROW(CallValueRoutine(TranslatePentaxLensType, "1, 2, 3, 4, 5"), ERangeError);
  EXPECT_THROW(CallValueRoutine(TranslatePentaxLensType, "x, 0, 0, 5"), EConvertError);
}

TEST(PentaxValueLists, LensListHasNoKeyTwice) {
  const std::string list = kPentaxLensList;
  std::vector<std::string> keys;
  for (size_t from = 0; from < list.size();) {
    const size_t bar = list.find('|', from);
    // Each entry must end in a bar. Without this stop, npos + 1 would wrap to 0 and the loop would
    // start over for ever.
    ASSERT_NE(bar, std::string::npos);
    keys.push_back(list.substr(from, list.find(':', from) - from));
    from = bar + 1;
  }
  // Sorting brings equal keys together, which adjacent_find needs; the copy leaves keys in list
  // order for the check of the first one.
  std::vector<std::string> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_EQ(keys.front(), "0-0");
}

class PentaxPreview : public mntest::MakernoteFixture {
 protected:
  // The context is built anew for each call because a test may replace Info between calls. What
  // the routine stores stays in Info, so successive calls act like successive rows of one
  // makernote.
  std::string Run(tTransProc aProc, uint16_t aTag, const std::string& aValue) {
    tRoutineContext ctx{Img.get(), Info.get(), Info.get()};
    std::string result;
    aProc(ctx, aValue, "", 0, aTag, ftLong, result);
    return result;
  }
};

TEST_F(PentaxPreview, EitherOrderGivesTheSamePreview) {
  Place(std::string(300, 'm'));
  const std::string start = std::to_string(kMnOffset + 40);
  // Length first: the copy waits for the start.
  EXPECT_EQ(Run(TranslatePentaxThumbnailPosition, 0x0003, "200"), "Binary data 200 bytes");
  EXPECT_TRUE(Info->sMakernoteThumb.empty());
  EXPECT_EQ(Run(TranslatePentaxThumbnailPosition, 0x0004, start), "");
  // Held as a copy, since the image that owns the text is replaced below.
  const std::string lengthFirst = Info->sMakernoteThumb;
  EXPECT_EQ(Info->MakernoteThumbStart, 41);  // 1-based
  EXPECT_EQ(Info->MakernoteThumbOffset, kMnOffset);

  // Start first, on a fresh image.
  Info = std::make_unique<tImageInfo>(Img.get());
  Place(std::string(300, 'm'));
  Run(TranslatePentaxThumbnailPosition, 0x0004, start);
  EXPECT_TRUE(Info->sMakernoteThumb.empty());
  Run(TranslatePentaxThumbnailPosition, 0x0003, "200");
  EXPECT_EQ(Info->MakernoteThumbStart, 41);  // 1-based
  EXPECT_EQ(Info->MakernoteThumbLength, 200);
  // The preview text is the whole makernote, not a 200-byte cut; start and length say where the
  // preview lies in it.
  EXPECT_EQ(Info->sMakernoteThumb, Info->sMakernote);
  EXPECT_EQ(Info->sMakernoteThumb, lengthFirst);
}

TEST_F(PentaxPreview, OffsetBeforeTheMakernoteGivesNoPreview) {
  Place(std::string(300, 'm'));
  Run(TranslatePentaxThumbnailPosition, 0x0003, "200");
  // One byte before the makernote. Valid starts count from 1, so a start of 0 means that none was
  // recorded.
  Run(TranslatePentaxThumbnailPosition, 0x0004, std::to_string(kMnOffset - 1));
  EXPECT_EQ(Info->MakernoteThumbStart, 0);
  EXPECT_TRUE(Info->sMakernoteThumb.empty());
}

TEST_F(PentaxPreview, OffsetFromTheMakernoteStartCountsOneMore) {
  Place(std::string(300, 'm'));
  Run(TranslatePentaxThumbnailOffset, 0x0003, "150");
  // The offset already counts from the makernote, so 40 gives 41, just as kMnOffset + 40 does with
  // the position routine.
  Run(TranslatePentaxThumbnailOffset, 0x0004, "40");
  EXPECT_EQ(Info->MakernoteThumbStart, 41);
  EXPECT_FALSE(Info->sMakernoteThumb.empty());
}

TEST_F(PentaxPreview, ANonNumberRaisesForTheWalker) {
  Place(std::string(300, 'm'));
  EXPECT_THROW(Run(TranslatePentaxThumbnailPosition, 0x0003, "abc"), EConvertError);
}

}  // namespace
