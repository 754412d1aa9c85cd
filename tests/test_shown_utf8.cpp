// The bytes the program shows (standard output, the window): UTF-8 runs pass
// as they are, every other high byte is read as Windows-1252.
#include <gtest/gtest.h>

#include "core/e_encoding.h"

TEST(ShownAsUtf8, ValidUtf8PassesAndOtherHighBytesAreWindows1252) {
  struct tCase {
    const char* Name;
    std::string Bytes, Shown;
  } cases[] = {
      {"plain ASCII", "File = a.jpg", "File = a.jpg"},
      {"a UTF-8 name", "\xC3\x96lympus \xE6\x97\xA5\xE6\x9C\xAC \xD1\x84\xD0\xBE\xD1\x82\xD0\xBE.jpg",
       "\xC3\x96lympus \xE6\x97\xA5\xE6\x9C\xAC \xD1\x84\xD0\xBE\xD1\x82\xD0\xBE.jpg"},
      {"a lone degree sign", "45\xB0", "45\xC2\xB0"},
      {"a 4-byte emoji", "\xF0\x9F\x93\xB7 camera", "\xF0\x9F\x93\xB7 camera"},
      {"Windows-1252 and UTF-8 in one text", "\x80 5\xB0 \xC3\xA9t\xC3\xA9 \x96 x",
       "\xE2\x82\xAC 5\xC2\xB0 \xC3\xA9t\xC3\xA9 \xE2\x80\x93 x"},
      {"a lead byte at the end", "x\xC3", "x\xC3\x83"},
      {"a lead byte before ASCII", "\xC3(a", "\xC3\x83(a"},
      {"a cut 3-byte sequence", "\xE6\x97z", "\xC3\xA6\xE2\x80\x94z"},
      {"a cut 4-byte sequence at the end", "\xF0\x9F\x93", "\xC3\xB0\xC5\xB8\xE2\x80\x9C"},
      {"a lone continuation byte", "\xA9", "\xC2\xA9"},
      {"an overlong slash", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"an overlong 3-byte form", "\xE0\x80\xAF", "\xC3\xA0\xE2\x82\xAC\xC2\xAF"},
      {"a surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
      {"a code-page hole", "\x81", "\xC2\x81"},
      {"NUL and control bytes stay", std::string("a\0\r\n", 4), std::string("a\0\r\n", 4)},
  };
  for (const tCase& c : cases) EXPECT_EQ(ShownAsUtf8(c.Bytes), c.Shown) << c.Name;
}
