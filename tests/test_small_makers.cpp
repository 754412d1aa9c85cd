// The value routines of the smaller makers' tables: Leica, KDDI and Syntek.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "makernote_fixture.h"
#include "makers/mKddi.h"
#include "makers/mLeica.h"
#include "makers/mSyntek.h"

using namespace mntest;
using namespace std::string_literals;

namespace {

// Calls the makers' value routines directly with hand-made bytes and compares the text and the
// thumbnail fields they leave behind. The Leica cases need only an empty context; the thumbnail
// tests use the fixture's image and info objects. KDDI and Syntek share one thumbnail slot in
// Info, so the order of calls decides whose preview is kept.
TEST(LeicaValues, Tag0x000bShowsItsNumberAndText) {
  // The s suffix keeps the NUL bytes in the strings. The literals are split before "AB" because A
  // and B are hex digits and would otherwise join the \x00 escape.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\x01\x02\x03\x04"s, "n/a"},
      {"\x01\x02\x03\x04\x00\x00\x00\x00"s, "n/a"},
      {"\x01\x00\x00\x00" "ABCDEFGHIJ\x00\x00"s, "1 - ABCDEFGH"},  // at most 8 characters
      {"\x01\x00\x00\x00" "AB\x00\x00"s, "1 - AB.."},              // clamped to the value
      {"\x01\x00\x00\x00\x80\x81"s, "0x010000008081"},
  };
  for (const auto& [raw, expected] : cases) {
    SCOPED_TRACE(expected);
    tRoutineContext ctx;
    // The value text of an undefined entry is the stored bytes; here the formatted numbers.
    const std::string value = raw.size() > 4 ? "1, 0, 0, 0" : "1";
    std::string result;
    TranslateLeicaTag0x000b(ctx, value, raw, 0, 0x000b, 0, result);
    EXPECT_EQ(result, expected);
  }
}

class SmallMakerPreviews : public MakernoteFixture {};

TEST_F(SmallMakerPreviews, TheFirstThumbnailStays) {
  Place(std::string(64, '\0'));
  tRoutineContext ctx{Img.get(), Info.get(), nullptr};
  const std::string first = "\xFF\xD8" + std::string(20, 'a');
  std::string result;
  TranslateKddiThumbnail(ctx, first, first, 0, 0, 0, result);
  EXPECT_EQ(result, "..aaaaaaaaaaaaaa");
  EXPECT_EQ(Info->sMakernoteThumb, first);
  EXPECT_EQ(Info->MakernoteThumbStart, 0);
  EXPECT_EQ(Info->MakernoteThumbLength, 22);
  // Neither later call may replace the held preview, even though the Syntek one comes with another
  // position. The earlier result text has to be cleared as well.
  TranslateKddiThumbnail(ctx, "second one", "", 0, 0, 0, result);
  TranslateSyntekThumbnail(ctx, "third one", "", 5, 0, 0, result);
  EXPECT_EQ(Info->sMakernoteThumb, first);
  EXPECT_TRUE(result.empty());
}

TEST_F(SmallMakerPreviews, SyntekThumbnailKeepsItsPosition) {
  Place(std::string(64, '\0'));
  tRoutineContext ctx{Img.get(), Info.get(), nullptr};
  std::string result;
  TranslateKddiThumbnail(ctx, "abcd", "", 0, 0, 0, result);  // 4 bytes are no preview
  // A negative start means no preview is held yet, which lets the Syntek call below fill the slot.
  EXPECT_LT(Info->MakernoteThumbStart, 0);
  TranslateSyntekThumbnail(ctx, "preview bytes", "", 12, 0, 0, result);
  EXPECT_EQ(Info->sMakernoteThumb, "preview bytes");
  // The start counts within the stored preview, hence 0; the offset adds the entry's position 12
  // to the makernote's own.
  EXPECT_EQ(Info->MakernoteThumbStart, 0);
  EXPECT_EQ(Info->MakernoteThumbOffset, kMnOffset + 12);
}

}  // namespace
