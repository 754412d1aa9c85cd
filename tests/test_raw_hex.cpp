// The raw hex kept as bytes gives the text the hex helper gives for the whole value.
#include <gtest/gtest.h>

#include <string>

#include "core/e_format.h"
#include "core/e_tags.h"

// Compares tRawHex with BytesToHex, spaced and unspaced, for lengths on both sides of the 16
// passed to the helper.
TEST(RawHex, GivesTheHexOfTheWholeValue) {
  std::string bytes;
  // The cast wraps at 256: F0, F7, FE, 05, so high bytes and ones needing a leading zero both
  // occur.
  for (int i = 0; i < 40; ++i) bytes.push_back(static_cast<char>(0xF0 + i * 7));
  for (const size_t length : {0, 1, 4, 15, 16, 17, 40}) {
    const std::string value = bytes.substr(0, length);
    for (const bool spaced : {false, true}) {
      tRawHex hex;
      hex.SetBytes(value, spaced);
      EXPECT_EQ(hex.Text(), BytesToHex(value, spaced ? " " : "", 16)) << length << spaced;
      EXPECT_EQ(hex.empty(), length == 0);
    }
  }
}

TEST(RawHex, ClearedAndCopiedEntriesKeepTheirOwnText) {
  tTagEntry entry;
  EXPECT_EQ(entry.sRawHex.Text(), "");
  entry.sRawHex.SetBytes(std::string_view("\x01\xAB", 2));
  // Copied before the clear, so the copy must own its bytes to still give "01ab".
  const tTagEntry copy = entry;
  entry.sRawHex.clear();
  EXPECT_EQ(copy.sRawHex.Text(), "01ab");
  EXPECT_EQ(entry.sRawHex.Text(), "");
  EXPECT_TRUE(entry.sRawHex.empty());
}
