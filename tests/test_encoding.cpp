// The Windows-1252 text of the program and UTF-8 at the edges.
#include <gtest/gtest.h>

#include "core/e_encoding.h"

TEST(Encoding, BytesBecomeUtf8AndBack) {
  struct tCase {
    std::string Cp1252, Utf8;
  } cases[] = {
      {"plain", "plain"},
      {"\xB0", "\xC2\xB0"},          // degree sign
      {"\x80", "\xE2\x82\xAC"},      // euro sign
      {"\x81", "\xC2\x81"},          // a hole of the code page stands for itself
      {"\xFF", "\xC3\xBF"},
      {"a\x96z", "a\xE2\x80\x93z"},  // en dash
  };
  for (const tCase& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.Cp1252), c.Utf8);
    EXPECT_EQ(Utf8ToCp1252(c.Utf8), c.Cp1252);
  }
  // What has no byte, and what is no whole UTF-8 sequence, stays as it came.
  EXPECT_EQ(Utf8ToCp1252("\xE2\x86\x92"), "\xE2\x86\x92");  // an arrow
  EXPECT_EQ(Utf8ToCp1252("x\xC3"), "x\xC3");
  EXPECT_EQ(Utf8ToCp1252("\xC3(a"), "\xC3(a");
}
