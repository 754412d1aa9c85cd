#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/e_errors.h"
#include "core/e_format.h"

namespace {
struct FormatCase {
  const char* format;
  std::vector<tFmtArg> args;
  const char* want;
};
std::string FormatOf(const FormatCase& c) { return Format(c.format, std::span<const tFmtArg>(c.args)); }
}  // namespace

TEST(Format, FollowsTheProgramsRules) {
  const FormatCase cases[] = {
      // hex is upper case; a precision gives leading zeros; negatives show their 32-bit pattern
      {"%x", {255}, "FF"},
      {"0x%.4x", {10}, "0x000A"},
      {"%.8x", {0x1234}, "00001234"},
      {"%x", {-1}, "FFFFFFFF"},
      {"%4x-%.5d", {0x12, 345}, "  12-00345"},
      {"%X", {171}, "AB"},
      // a bare %f prints two decimals, whatever the width
      {"%f", {1.0 / 3}, "0.33"},
      {"%2f", {1.0 / 3}, "0.33"},
      {"%.10f", {0.1f}, "0.1000000015"},
      {"%5.2f", {3.14159}, " 3.14"},
      {"%1.0f", {49.0}, "49"},
      {"%4.1fMpix ", {6.0123}, " 6.0Mpix "},
      // decimals round half away from zero
      {"%.0f", {2.5}, "3"},
      {"%.0f", {-2.5}, "-3"},
      {"%.2f", {0.125}, "0.13"},
      {"%.2f", {2.675}, "2.67"},  // 2.67499999... in binary
      {"%.1f", {0.96}, "1.0"},
      {"%.1f", {-0.04}, "0.0"},
      {"%.0f", {0.0}, "0"},
      {"%.2f", {1e20}, "100000000000000000000.00"},
      {"%.3f", {0.0005}, "0.001"},
      {"%f", {1.0 / 0.0}, "INF"},
      // integers
      {"%d", {-5}, "-5"},
      {"%.4d", {-5}, "-0005"},
      {"%6d", {42}, "    42"},
      {"%-4d|", {7}, "7   |"},
      {"%7.d", {123}, "    123"},
      {"%u", {-1}, "4294967295"},
      {"%d", {int64_t{5000000000}}, "5000000000"},
      {"%d", {uint8_t{200}}, "200"},
      // texts
      {"%s", {"abc"}, "abc"},
      {"%-6s|", {"ab"}, "ab    |"},
      {"%8s", {"ab"}, "      ab"},
      {"%.3s", {"abcdef"}, "abc"},
      {"%2s", {"abcdef"}, "abcdef"},
      {"%s%s", {'A', "B"}, "AB"},
      // "%%" is one "%", "#" is an ordinary character, extra arguments are ignored
      {"100%%", {}, "100%"},
      {"%s|#0.2f EV", {"5.3"}, "5.3|#0.2f EV"},
      {"#####  UnknownTag=%s", {"0x0001"}, "#####  UnknownTag=0x0001"},
      {"%d", {1, 2, 3}, "1"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(FormatOf(c), c.want) << c.format;
}

TEST(Format, BinaryTextArgumentKeepsItsBytes) {
  const std::string bin("a\0b", 3);
  EXPECT_EQ(Format("[%s]", {bin}), std::string("[a\0b]", 5));
}

TEST(Format, AFormatThatDoesNotFitItsArgumentsRaisesAClearError) {
  const FormatCase cases[] = {
      {"%d", {1.5}, ""},         {"%x", {"12"}, ""},  {"%f", {3}, ""},
      {"%s", {3}, ""},           {"%d", {}, ""},      {"%d %d", {1}, ""},
      {"%h0/100", {5}, ""},      {"abc%", {}, ""},    {"%-", {1}, ""},
      {"%q", {1}, ""},           {"%99999d", {1}, ""},
  };
  for (const FormatCase& c : cases) {
    try {
      FormatOf(c);
      ADD_FAILURE() << c.format << " did not raise";
    } catch (const EConvertError& e) {
      EXPECT_NE(std::string(e.what()).find(c.format), std::string::npos) << e.what();
    }
  }
}

TEST(NumberReaders, ByteOrderPaddingAndSign) {
  const std::string ff4("\xFF\xFF\xFF\xFF", 4);
  EXPECT_EQ(BytesToUInt(ff4, false), -1);
  EXPECT_EQ(BytesToUInt(ff4, true), -1);
  EXPECT_EQ(BytesToUInt("", true), 0);
  EXPECT_EQ(BytesToUInt("\x01\x02", true), 0x0102);
  EXPECT_EQ(BytesToUInt("\x01\x02", false), 0x0201);
  EXPECT_EQ(BytesToUInt("\x01\x02\x03", true), 0x010203);
  EXPECT_EQ(BytesToUInt("\x01\x02\x03\x04\x05", true), -1);
  EXPECT_EQ(BytesToUInt("\xFF", false), 255);
  EXPECT_EQ(BytesToInt("\xFF", false), -1);
  EXPECT_EQ(BytesToInt("\xFF\x7F", true), -129);  // big-endian: the first byte carries the sign
  EXPECT_EQ(BytesToInt("\xFF\x7F", false), 0x7FFF);
  EXPECT_EQ(BytesToInt(std::string("\x00\x00\x80", 3), false), -0x800000);
  EXPECT_DOUBLE_EQ(BytesToCardinal(ff4, true), 4294967295.0);
  EXPECT_DOUBLE_EQ(BytesToCardinal(std::string("\x01\x00\x00\x00\x09", 5), false), 1.0);
  EXPECT_FLOAT_EQ(BytesToSingle(std::string("\x00\x00\x80\x3F", 4)), 1.0f);
  EXPECT_FLOAT_EQ(BytesToSingle(std::string("\x3F\x80\x00\x00", 4), true), 1.0f);
  EXPECT_DOUBLE_EQ(BytesToDouble(std::string("\x40\x09\x21\xFB\x54\x44\x2D\x18", 8), true),
                   3.141592653589793);
}

TEST(NumberTexts, HexAndAutoConversions) {
  EXPECT_EQ(HexToInt("ff"), 255);
  EXPECT_EQ(HexToInt("FFFF"), 65535);
  EXPECT_EQ(HexToInt("00012926"), 1);  // four digits at most
  EXPECT_LT(HexToInt("12g4"), 0);
  EXPECT_LT(HexToInt(""), 1);
  EXPECT_EQ(StrToIntAuto("0x1f"), 31);
  EXPECT_EQ(StrToIntAuto("-200"), -200);
  EXPECT_THROW(StrToIntAuto("abc"), EConvertError);
  EXPECT_THROW(StrToInt("1.5"), EConvertError);
  EXPECT_EQ(StrToInt16("65535"), -1);
  EXPECT_EQ(StrToInt16("32767"), 32767);
  EXPECT_EQ(StrToInt16("x"), 0);
}

TEST(HexTexts, DigitsAndHighPart) {
  struct Case { int64_t value; int32_t digits; const char* want; };
  const Case cases[] = {
      {1, 2, "0x0001"},         {-1, 4, "0xffff"},       {-5, 4, "0xfffb"},
      {70000, 4, "0x00011170"}, {-70000, 4, "0xfffeee90"}, {-1, 8, "0x0000ffff"},
      {18, 8, "0x00000012"},    {65535, 4, "0xffff"},    {-65536, 4, "0xffff0000"},
  };
  for (const Case& c : cases) EXPECT_EQ(HexStr(c.value, c.digits), c.want) << c.value;
  EXPECT_EQ(HexDigits(0xabc), "0abc");
  EXPECT_EQ(HexDigits(0x10003), "00010003");
  EXPECT_EQ(BinDigits(5, 4), "0101");
  EXPECT_EQ(BinDigits(1, 34), "0100000000000000000000000000000001");  // bit 32 is bit 0
  EXPECT_EQ(BinDigits(5, 0), "");
}

TEST(HexTexts, BytesToHexSeparatorsAndLimit) {
  EXPECT_EQ(BytesToHex("\x01\xAB\x03", " ", 2), "01 ab ..");
  EXPECT_EQ(BytesToHex("\x01\xAB\x03", " ", 3), "01 ab 03");
  EXPECT_EQ(BytesToHex("\x01\xAB", "", 8), "01ab");
  EXPECT_EQ(BytesToHex("", " ", 8), "");
  EXPECT_EQ(BytesToHex("\x01", " ", -3), "..");
  const std::string big(300, '\x11');
  EXPECT_EQ(BytesToHex(big, "", 1000).size(), 202u);  // 100 bytes at most, then ".."
}

TEST(ReadableText, CharacterSets) {
  const std::string all = [] {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
  }();
  const std::string text = BytesToText(all, 1000);
  const std::string line = BytesToTextLine(all, 1000);
  ASSERT_EQ(text.size(), 256u);
  auto kept = [](const std::string& s, int c) { return s[c] == static_cast<char>(c); };
  for (int c : {0x0A, 0x0D, 0x20, 0x7C, 0x7E, 0x91, 0x92, 0xA0, 0xA4, 0xA6, 0xBD, 0xBF, 0xC8})
    EXPECT_TRUE(kept(text, c)) << c;
  for (int c : {0x00, 0x09, 0x1F, 0x7D, 0x7F, 0x90, 0x93, 0xA5, 0xBE, 0xC9, 0xFF})
    EXPECT_FALSE(kept(text, c)) << c;
  EXPECT_FALSE(kept(line, 0x0A));
  EXPECT_FALSE(kept(line, 0x0D));
  EXPECT_TRUE(kept(line, 0x41));
  EXPECT_EQ(BytesToText("abcdef", 3), "abc");
  EXPECT_EQ(BytesToText("abc", -1), "");
}

TEST(TextHelpers, ReplaceAllStopsAfter255Replacements) {
  EXPECT_EQ(ReplaceAll("8, ", "", "1, 8, 2, 8, 3"), "1, 2, 3");
  EXPECT_EQ(ReplaceAll("a", "aa", "a"), std::string(256, 'a'));  // replaced again in place
  EXPECT_EQ(ReplaceAll("ab", "a", "aabbb"), "aa");  // an occurrence formed across the seam
  EXPECT_EQ(ReplaceAll("", "x", "abc"), "abc");
  const std::string many(1000, 'x');
  EXPECT_EQ(ReplaceAll("x", "y", many), std::string(255, 'y') + std::string(745, 'x'));
  EXPECT_EQ(ReplaceEvery(", ", "-", "1, 0, 2"), "1-0-2");
}

TEST(TextHelpers, FieldsPaddingAndPositions) {
  EXPECT_EQ(PadRight("ab", 4, '-'), "ab--");
  EXPECT_EQ(PadRight("abcdef", 4, '-'), "abcdef");
  EXPECT_EQ(ReplaceCharAt("abc", "XY", 2), "aXYc");
  EXPECT_EQ(ReplaceCharAt("abc", "X", 9), "abcX");
  EXPECT_EQ(TextBefore("a|b|c", "|"), "a");
  EXPECT_EQ(TextBefore("abc", "|"), "abc");
  EXPECT_EQ(TextAfter("a|b|c", "|"), "b|c");
  EXPECT_EQ(TextAfter("abc", "|"), "");
  EXPECT_EQ(TextAfter("abc", ""), "abc");
  EXPECT_EQ(CountFields("", ","), 0);
  EXPECT_EQ(CountFields("a,b", ","), 2);
  EXPECT_EQ(CountFields("a,", ","), 2);
  EXPECT_EQ(CountFields("a, b, c", ", "), 3);
  EXPECT_EQ(GetField(" a , b ,c", ",", 1), "b");
  EXPECT_EQ(GetField("a,b", ",", 0), "a");
  EXPECT_EQ(GetField("a,b", ",", 5), "");
  EXPECT_EQ(CollapseBlanks("a   b  c "), "a b c ");
}

TEST(TextHelpers, SplitCamelCaseMakesDisplayNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"SpotMeterLinkToAFPoint", "Spot Meter Link To AF Point"},
      {"XML_Data", "XML Data"},
      {"WB_RGGBLevelsAuto", "WBRGGB Levels Auto"},
      {"RawDev2WhiteBalance", "Raw Dev2 White Balance"},
      {"PF25ColorMatrix", "P F25 Color Matrix"},
      {"FacePosition-15", "Face Position-15"},
      {"ISO", "ISO"},
      {"A-b", "A-b"},
      {"", ""},
  };
  for (const auto& [name, want] : cases) EXPECT_EQ(SplitCamelCase(name), want) << name;
}
