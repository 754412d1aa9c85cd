/*
 * Pins down the string helpers by input and expected result: 1-based copying, searching and
 * editing, trimming, parsing, rounding and integer output. Positions or counts outside the text
 * are clamped or ignored, while the rounding functions throw when the result has no integer of
 * their range.
 */
#include <gtest/gtest.h>

#include "core/e_errors.h"
#include "core/e_strings.h"

TEST(PascalStrings, CopyClampsLikePascal) {
  // The count runs from index even where that lies before the text: index -5 with count 10 covers
  // positions -5 to 4, which leaves "abcd".
  struct Case { const char* s; int64_t index, count; const char* want; };
  const Case cases[] = {
      {"abcdef", 1, 3, "abc"}, {"abcdef", 4, 100, "def"}, {"abcdef", 0, 2, "a"},
      {"abcdef", -5, 10, "abcd"}, {"abcdef", 7, 1, ""},   {"abcdef", 3, 0, ""},
      {"abcdef", 3, -1, ""},   {"", 1, 1, ""},           {"abcdef", INT64_MAX, 5, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PCopy(c.s, c.index, c.count), c.want) << c.s << " " << c.index << " " << c.count;
}

TEST(PascalStrings, PosDeleteInsert) {
  EXPECT_EQ(PPos("cd", "abcdcd"), 3);
  EXPECT_EQ(PPos("x", "abc"), 0);
  EXPECT_EQ(PPos("", "abc"), 0);
  // The search starts at position 4, past the match at 3, but the result still counts from the
  // start of the text.
  EXPECT_EQ(PPosEx("cd", "abcdcd", 4), 5);
  EXPECT_EQ(PPosEx("cd", "abcdcd", 99), 0);

  std::string s = "abcdef";
  PDelete(s, 2, 2);
  EXPECT_EQ(s, "adef");
  PDelete(s, 0, 2);  // positions before the text are ignored
  EXPECT_EQ(s, "adef");
  PDelete(s, 3, 1000);
  EXPECT_EQ(s, "ad");
  PInsert("XY", s, 2);
  EXPECT_EQ(s, "aXYd");
  PInsert("!", s, 100);
  EXPECT_EQ(s, "aXYd!");
  EXPECT_EQ(PChar(s, 0), '\0');
  EXPECT_EQ(PChar(s, 1), 'a');
}

TEST(PascalStrings, BinarySafe) {
  // The explicit length keeps the zero bytes; built from the literal alone, the string would end
  // after "a".
  const std::string bin("a\0b\0c", 5);
  EXPECT_EQ(PCopy(bin, 2, 3), std::string("\0b\0", 3));
  EXPECT_EQ(Trim(std::string("\0 x \0", 5)), "x");
  EXPECT_EQ(Trim(" \t\r\n "), "");  // all blank: both ends meet
  EXPECT_EQ(TrimView("  a b\x01"), "a b");
}

TEST(PascalStrings, NumbersAndRounding) {
  EXPECT_EQ(StrToIntDef(" 42 ", 0), 42);
  EXPECT_EQ(StrToIntDef("$1F", 0), 31);
  EXPECT_EQ(StrToIntDef("0x10", 0), 16);
  // Text that is a number only in part, or lies outside 32 bits as on the next line, gives the
  // default.
  EXPECT_EQ(StrToIntDef("12a", -1), -1);
  EXPECT_EQ(StrToIntDef("99999999999", -1), -1);
  EXPECT_DOUBLE_EQ(StrToFloatDef("2.5", 0), 2.5);
  EXPECT_DOUBLE_EQ(StrToFloatDef("2,5", -1), -1);  // the locale is fixed: "." only
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_THROW(RoundHalfEven(1.0 / 0.0), ERangeError);
  EXPECT_THROW(Round32(3e9), ERangeError);
}

TEST(PascalStrings, AppendIntWritesWhatIntToStrGives) {
  // Digits go two at a time; the edges of each pair and of the range matter.
  // The length is counted first, four digits a step: its edges matter too.
  const int64_t values[] = {0,     7,         9,          10,         99,        100,
                            101,   999,       1000,       9999,       10000,     99999,
                            -1,    -10,       -100,       -9999,      12345,     65535,
                            -32768, 99999999, 100000000,  4294967295, INT32_MIN, INT64_MAX,
                            INT64_MIN};
  // The leading "x" proves that AppendInt adds to the text and doesn't replace it. WriteInt
  // returns the length, which bounds the string taken from buf.
  for (const int64_t v : values) {
    std::string out = "x";
    AppendInt(out, v);
    EXPECT_EQ(out, "x" + IntToStr(v)) << v;
    char buf[kMaxIntText];
    EXPECT_EQ(std::string(buf, WriteInt(buf, v)), IntToStr(v)) << v;
  }
}
