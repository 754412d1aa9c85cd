/*
 * Pins down the exact text and numbers that the formatting, byte-reading and tag-display functions
 * produce, mostly by running tables of input and expected output. The first tests call the small
 * helpers directly: Format, the readers of raw bytes, the hex and text converters and the string
 * utilities. The later ones build a tTagEntry from raw bytes, let FormatTagValue turn it into text
 * and fill its value, type and decoded text, and then let FormatTraceLine lay those out as a
 * report line. These tag tests also read or set shared globals such as Decode, DebugFullTrace,
 * FallbackErrorText and ImageState(), so what one test leaves there matters to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clean_options_fixture.h"
#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "core/e_tagvalue.h"

namespace {
// One table row: the case owns its arguments, so the view that FormatOf makes of them stays valid
// for the whole call.
struct FormatCase {
  const char* format;
  std::vector<tFmtArg> args;
  const char* want;
};
// Wraps the row's vector in a span, so a row with no arguments reaches Format as an empty list.
std::string FormatOf(const FormatCase& c) { return Format(c.format, std::span<const tFmtArg>(c.args)); }
}  // namespace

// The rows fix where Format departs from printf. Halves round away from zero, so 2.5 gives "3" and
// 0.125 gives "0.13", but 2.675 gives "2.67" because the stored double lies just below the half. A
// result that rounds to zero loses its sign, so -0.04 with one decimal is "0.0". An integer
// precision counts digits without the sign: -5 with "%.4d" is "-0005".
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
  // The format text is added to each failure because a table row has no other label in the test
  // output.
  for (const FormatCase& c : cases) EXPECT_EQ(FormatOf(c), c.want) << c.format;
}

// Two rows show the cut to 18 digits. 0.1 is stored as 0.10000000000000000555..., which becomes
// 0.100000000000000006 and is then filled with zeros to 20 decimals. 123456789012345678 has no
// exact double; its nearest one is 123456789012345680, and that is what gets printed. The carry
// can lengthen the whole part, as when 9.9996 becomes "10.000".
TEST(Format, RealsAtTheEdgesOfTheDigitRules) {
  // Whole numbers below 1e17 take a shortcut; above it and for fractions the
  // value is first cut to 18 significant digits, and carries and signs follow.
  const FormatCase cases[] = {
      {"%.2f", {4503599627370497.0}, "4503599627370497.00"},
      {"%.3f", {99999999999999984.0}, "99999999999999984.000"},
      {"%.0f", {1e17}, "100000000000000000"},
      {"%.2f", {123456789012345678.0}, "123456789012345680.00"},
      {"%.20f", {0.1}, "0.10000000000000000600"},
      {"%.0f", {0.5}, "1"},
      {"%.0f", {-0.5}, "-1"},
      {"%.0f", {-0.4}, "0"},
      {"%.1f", {-0.0}, "0.0"},
      {"%.1f", {0.05}, "0.1"},
      {"%.3f", {9.9996}, "10.000"},
      {"%-8.1f|", {-2.25}, "-2.3    |"},
      {"%8.3f", {1e-5}, "   0.000"},
      {"%.2f", {-1e-300}, "0.00"},
      {"%6f|%-6f|", {1.0 / 0.0, -1.0 / 0.0}, "   INF|-INF  |"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(FormatOf(c), c.want) << c.format;
}

TEST(Format, BinaryTextArgumentKeepsItsBytes) {
  // The length is given explicitly, since building the string from the literal alone would stop at
  // the NUL and keep just "a".
  const std::string bin("a\0b", 3);
  EXPECT_EQ(Format("[%s]", {bin}), std::string("[a\0b]", 5));
}

// The rows cover an argument of the wrong kind, a missing argument, an unfinished or unknown
// conversion and an excessive width. Integers are not converted to reals: "%f" with 3 raises.
// "%h0" belongs to the row formats that FormatTagValue handles, so Format itself rejects it. The
// empty expected texts are not compared.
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
      // Reached when Format returned normally. It records the failure without ending the test, so
      // the remaining rows still run.
      ADD_FAILURE() << c.format << " did not raise";
    } catch (const EConvertError& e) {
      // The message has to quote the format, which is how a user finds the faulty one among many.
      EXPECT_NE(std::string(e.what()).find(c.format), std::string::npos) << e.what();
    }
  }
}

// BytesToUInt gives the 32-bit pattern as a signed number, so four 0xFF bytes read as -1, the same
// result as for input longer than four bytes. A caller that needs the full unsigned value uses
// BytesToCardinal, which returns a double and gives 4294967295 for those bytes.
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
  // The bytes form 0xFF7F, which is 65407, and with the top bit as sign 65407 - 65536 = -129. Read
  // in the other order they form 0x7FFF, whose sign bit is clear.
  EXPECT_EQ(BytesToInt("\xFF\x7F", true), -129);  // big-endian: the first byte carries the sign
  EXPECT_EQ(BytesToInt("\xFF\x7F", false), 0x7FFF);
  // The sign comes from the top bit of the bytes present, not from bit 31: three bytes form
  // 0x800000, and bit 23 makes it negative.
  EXPECT_EQ(BytesToInt(std::string("\x00\x00\x80", 3), false), -0x800000);
  EXPECT_DOUBLE_EQ(BytesToCardinal(ff4, true), 4294967295.0);
  // BytesToCardinal differs from BytesToUInt on long input: it reads the first four bytes and
  // ignores the fifth.
  EXPECT_DOUBLE_EQ(BytesToCardinal(std::string("\x01\x00\x00\x00\x09", 5), false), 1.0);
  EXPECT_FLOAT_EQ(BytesToSingle(std::string("\x00\x00\x80\x3F", 4)), 1.0f);
  EXPECT_FLOAT_EQ(BytesToSingle(std::string("\x3F\x80\x00\x00", 4), true), 1.0f);
  EXPECT_DOUBLE_EQ(BytesToDouble(std::string("\x40\x09\x21\xFB\x54\x44\x2D\x18", 8), true),
                   3.141592653589793);
}

// The converters report bad text in different ways. HexToInt returns a negative number, StrToInt
// and StrToIntAuto throw EConvertError, and StrToInt16 returns 0, which a caller cannot tell from
// a real zero.
TEST(NumberTexts, HexAndAutoConversions) {
  EXPECT_EQ(HexToInt("ff"), 255);
  EXPECT_EQ(HexToInt("FFFF"), 65535);
  EXPECT_EQ(HexToInt("00012926"), 1);  // four digits at most
  EXPECT_LT(HexToInt("12g4"), 0);
  // Accepts either 0 or a negative result, so the exact answer for empty text is left open.
  EXPECT_LT(HexToInt(""), 1);
  EXPECT_EQ(StrToIntAuto("0x1f"), 31);
  EXPECT_EQ(StrToIntAuto("-200"), -200);
  EXPECT_THROW(StrToIntAuto("abc"), EConvertError);
  EXPECT_THROW(StrToInt("1.5"), EConvertError);
  // 65535 is taken as a 16-bit pattern, 0xFFFF, and so wraps to -1 instead of being refused.
  EXPECT_EQ(StrToInt16("65535"), -1);
  EXPECT_EQ(StrToInt16("32767"), 32767);
  EXPECT_EQ(StrToInt16("x"), 0);
}

// HexStr writes at least four digits, so 1 with two digits still gives "0x0001". A value that does
// not fit 16 bits gets its high half in front even when four digits are asked for: 70000 is
// 0x11170 and prints as 0x00011170. A small negative is shown by its 16-bit pattern, so -1 with
// eight digits is 0x0000ffff and not 0xffffffff.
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

// The limit counts bytes, not characters. When bytes are left out, ".." follows the last
// separator; when the limit equals the length, nothing is added. A negative limit shows no bytes,
// yet still marks that there were some.
TEST(HexTexts, BytesToHexSeparatorsAndLimit) {
  EXPECT_EQ(BytesToHex("\x01\xAB\x03", " ", 2), "01 ab ..");
  EXPECT_EQ(BytesToHex("\x01\xAB\x03", " ", 3), "01 ab 03");
  EXPECT_EQ(BytesToHex("\x01\xAB", "", 8), "01ab");
  EXPECT_EQ(BytesToHex("", " ", 8), "");
  EXPECT_EQ(BytesToHex("\x01", " ", -3), "..");
  const std::string big(300, '\x11');
  // The limit of 1000 is lowered to 100, so 100 bytes at two digits each plus the two dots make
  // 202 characters.
  EXPECT_EQ(BytesToHex(big, "", 1000).size(), 202u);  // 100 bytes at most, then ".."
}

TEST(ReadableText, CharacterSets) {
  // Holds each byte value at the index equal to that value, so the converted text can be looked up
  // by byte.
  const std::string all = [] {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
  }();
  const std::string text = BytesToText(all, 1000);
  const std::string line = BytesToTextLine(all, 1000);
  // Conversion replaces bytes one for one, so the length must stay 256. The test stops here if it
  // does not, because the lookups below index up to 255.
  ASSERT_EQ(text.size(), 256u);
  // The cast matters where char is signed: byte 0xFF is then -1 as a char and would not equal the
  // int 255.
  auto kept = [](const std::string& s, int c) { return s[c] == static_cast<char>(c); };
  for (int c : {0x0A, 0x0D, 0x20, 0x7C, 0x7E, 0x91, 0x92, 0xA0, 0xA4, 0xA6, 0xBD, 0xBF, 0xC8})
    EXPECT_TRUE(kept(text, c)) << c;
  for (int c : {0x00, 0x09, 0x1F, 0x7D, 0x7F, 0x90, 0x93, 0xA5, 0xBE, 0xC9, 0xFF})
    EXPECT_FALSE(kept(text, c)) << c;
  // The line variant differs in that line breaks become dots too, so the result fits on one row of
  // a report.
  EXPECT_FALSE(kept(line, 0x0A));
  EXPECT_FALSE(kept(line, 0x0D));
  EXPECT_TRUE(kept(line, 0x41));
  EXPECT_EQ(BytesToText("abcdef", 3), "abc");
  EXPECT_EQ(BytesToText("abc", -1), "");
  // A text keeps every character the code page prints; only control bytes,
  // DEL and the five undefined bytes become dots.
  const std::string letters = LettersToText(all, 1000);
  const std::string lettersLine = LettersToTextLine(all, 1000);
  // Covers all 256 values, unlike the samples above. The two letter variants are expected to
  // differ at just two bytes, 0x0A and 0x0D.
  for (int c = 0; c < 256; ++c) {
    const bool printable = (c >= 0x20 && c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F &&
                            c != 0x90 && c != 0x9D);
    EXPECT_EQ(kept(letters, c), printable || c == 0x0A || c == 0x0D) << c;
    EXPECT_EQ(kept(lettersLine, c), printable) << c;
  }
}

TEST(ReadableText, AByteAmongPlainTextIsShownAsOnItsOwn) {
  // Long texts are checked a word at a time; every byte at every place of a
  // word must come out as it does alone.
  for (int c = 0; c < 256; ++c) {
    // The single-byte result is the reference: a string this short has no full word, so it shows
    // the plain byte rule.
    const char alone = BytesToTextLine(std::string(1, static_cast<char>(c)), 1)[0];
    for (size_t at = 0; at < 16; ++at) {
      // Nineteen characters leave a rest behind the full words, and the moving byte visits
      // positions 0 to 15, which is two words of eight bytes. The neighbours are plain letters, so
      // a wrong result for one byte that spills into another place shows up as well.
      std::string s(19, 'a');
      s[at] = static_cast<char>(c);
      std::string want(19, 'a');
      want[at] = alone;
      EXPECT_EQ(BytesToTextLine(s, 100), want) << c << " at " << at;
    }
  }
}

// ReplaceAll takes the old text, the new text and then the subject, and searches its own output
// again. That is why it needs a limit: turning "a" into "aa" would otherwise go on forever, and
// 255 steps that each add one letter to the first give 256. With "ab" to "a", "aabbb" shrinks to
// "aabb", "aab" and "aa".
TEST(TextHelpers, ReplaceAllStopsAfter255Replacements) {
  EXPECT_EQ(ReplaceAll("8, ", "", "1, 8, 2, 8, 3"), "1, 2, 3");
  EXPECT_EQ(ReplaceAll("a", "aa", "a"), std::string(256, 'a'));  // replaced again in place
  EXPECT_EQ(ReplaceAll("ab", "a", "aabbb"), "aa");  // an occurrence formed across the seam
  // An empty search text would match everywhere, so the subject comes back unchanged.
  EXPECT_EQ(ReplaceAll("", "x", "abc"), "abc");
  const std::string many(1000, 'x');
  EXPECT_EQ(ReplaceAll("x", "y", many), std::string(255, 'y') + std::string(745, 'x'));
  EXPECT_EQ(ReplaceEvery(", ", "-", "1, 0, 2"), "1-0-2");
}

TEST(TextHelpers, FieldsPaddingAndPositions) {
  EXPECT_EQ(PadRight("ab", 4, '-'), "ab--");
  EXPECT_EQ(PadRight("abcdef", 4, '-'), "abcdef");
  // Positions count from 1 here, so 2 names the "b". The replacement may be longer than one
  // character, and a position past the end appends it.
  EXPECT_EQ(ReplaceCharAt("abc", "XY", 2), "aXYc");
  EXPECT_EQ(ReplaceCharAt("abc", "X", 9), "abcX");
  EXPECT_EQ(TextBefore("a|b|c", "|"), "a");
  EXPECT_EQ(TextBefore("abc", "|"), "abc");
  EXPECT_EQ(TextAfter("a|b|c", "|"), "b|c");
  // Without the separator, TextBefore returns the whole text and TextAfter returns nothing, so the
  // two together still give back the input. An empty separator makes TextAfter return everything.
  EXPECT_EQ(TextAfter("abc", "|"), "");
  EXPECT_EQ(TextAfter("abc", ""), "abc");
  // An empty text has no fields, but a trailing separator opens one more, so "a," counts as two.
  EXPECT_EQ(CountFields("", ","), 0);
  EXPECT_EQ(CountFields("a,b", ","), 2);
  EXPECT_EQ(CountFields("a,", ","), 2);
  EXPECT_EQ(CountFields("a, b, c", ", "), 3);
  // Fields are numbered from 0, unlike the positions of ReplaceCharAt. Blanks around a field are
  // trimmed, and an index past the last field gives an empty text.
  EXPECT_EQ(GetField(" a , b ,c", ",", 1), "b");
  EXPECT_EQ(GetField("a,b", ",", 0), "a");
  EXPECT_EQ(GetField("a,b", ",", 5), "");
  EXPECT_EQ(CollapseBlanks("a   b  c "), "a b c ");
}

// In these rows a blank goes before a capital that follows a small letter or digit, or that is
// itself followed by something other than a capital. So "AFPoint" splits before the "P", and
// "PF25" becomes "P F25". Underscores are dropped without leaving a blank of their own: "XML_Data"
// gets its blank from the "D", while "WB_RGGB" joins up as "WBRGGB".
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

// ---------------------------------------------------------------------------
// FormatTagValue, RawToFloat, FormatTraceLine, CheckValueRange
// ---------------------------------------------------------------------------

namespace {
// Builds raw field bytes from ints, so values such as 0xFF need no cast in the tables. Zero bytes
// survive because each byte is appended singly.
std::string B(std::initializer_list<int> aBytes) {
  std::string s;
  for (int b : aBytes) s += static_cast<char>(b);
  return s;
}

// Builds the entries for the tag tests. The test bodies change Decode and DebugFullTrace without
// putting them back, so the starting state of each test has to come from the base class.
class TagValue : public CleanOptionsTest {
 protected:
  // aRow gives the row texts (lists, range) where a case needs them at run time.
  static tTagEntry Entry(uint8_t aCode, const std::string& aRaw, bool aBigEndian = false,
                         const tTagRow& aRow = {}) {
    tTagEntry e(aRow);
    e.sKey = "Key";
    e.sName = "Name";
    // TypeCode is left alone here because FormatTagValue fills it from FieldType. A test that
    // calls FormatTraceLine directly sets TypeCode itself where the type affects the line.
    e.FieldType = aCode;
    e.sRaw = aRaw;
    e.BigEndian = aBigEndian;
    // A marker: if it is still there after FormatTagValue, the function did not write a value.
    e.SetValue("untouched");
    return e;
  }
};
}  // namespace

TEST_F(TagValue, EveryFieldTypeInBothByteOrders) {
  struct Case {
    uint8_t code;
    std::string little, big;  // the same value in both byte orders
    std::string text;         // returned text
    std::string value;        // Value afterwards
  };
  // For the multi-byte numbers the two byte strings are mirrored within each component, not as a
  // whole: the shorts 1 and 2 are 01 00 02 00 or 00 01 00 02. Codes 0 and 18 have no reader, so
  // they return a placeholder text and leave the marker in Value. Code 16 prints two decimals
  // where codes 11 and 12 print ten.
  const Case cases[] = {
      {0, B({1, 2}), B({1, 2}), "0", "untouched"},
      {1, B({5, 0xFF}), B({5, 0xFF}), "5, 255", "5, 255"},
      {2, std::string("AB\0C\0\0", 6), std::string("AB\0C\0\0", 6), "AB", "AB"},
      {3, B({1, 0, 2, 0}), B({0, 1, 0, 2}), "1, 2", "1, 2"},
      {4, B({0x10, 0x27, 0, 0}), B({0, 0, 0x27, 0x10}), "10000", "10000"},
      {4, B({0xFF, 0xFF, 0xFF, 0xFF}), B({0xFF, 0xFF, 0xFF, 0xFF}), "4294967295", "4294967295"},
      {5, B({1, 0, 0, 0, 2, 0, 0, 0}), B({0, 0, 0, 1, 0, 0, 0, 2}), "1/2", "1/2"},
      {6, B({0xFF, 5}), B({0xFF, 5}), "-1, 5", "-1, 5"},
      {8, B({0xFE, 0xFF}), B({0xFF, 0xFE}), "-2", "-2"},
      {9, B({0xFE, 0xFF, 0xFF, 0xFF}), B({0xFF, 0xFF, 0xFF, 0xFE}), "-2", "-2"},
      {10, B({0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0}), B({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 3}),
       "-1/3", "-1/3"},
      {11, B({0, 0, 0xC0, 0x3F}), B({0x3F, 0xC0, 0, 0}), "1.5000000000", "1.5000000000"},
      {12, B({0, 0, 0, 0, 0, 0, 0xD0, 0x3F}), B({0x3F, 0xD0, 0, 0, 0, 0, 0, 0}), "0.2500000000",
       "0.2500000000"},
      {14, B({3, 0, 4, 0}), B({0, 3, 0, 4}), "3/4", "3/4"},
      {15, B({0xFF, 0xFF, 4, 0}), B({0xFF, 0xFF, 0, 4}), "-1/4", "-1/4"},
      {16, B({0, 0, 0x20, 0x40}), B({0x40, 0x20, 0, 0}), "2.50", "2.50"},
      {17, std::string("A\0B\0", 4), std::string("A\0B\0", 4), "AB", "AB"},
      {18, B({1, 2}), B({1, 2}), "?, ?", "untouched"},
  };
  for (const Case& c : cases) {
    for (const bool big : {false, true}) {
      tTagEntry e = Entry(c.code, big ? c.big : c.little, big);
      EXPECT_EQ(FormatTagValue(e), c.text) << int(c.code) << (big ? " big" : " little");
      EXPECT_EQ(e.Value(), c.value) << int(c.code) << (big ? " big" : " little");
      // TypeCode takes over the field's code for these types; code 7 is left out because it can
      // become 1, as the next test shows.
      EXPECT_EQ(e.TypeCode, c.code);
    }
  }
}

// An undefined field yields three forms at once: the returned text is the raw bytes, Value lists
// them as numbers, and Decoded shows them as readable text with dots, cut to 50 characters.
TEST_F(TagValue, UndefinedValuesShowTheirBytes) {
  tTagEntry e = Entry(7, B({0x41, 0x00, 0x42}));
  EXPECT_EQ(FormatTagValue(e), B({0x41, 0x00, 0x42}));  // the raw bytes themselves
  EXPECT_EQ(e.Value(), "65, 0, 66");
  EXPECT_EQ(e.Decoded(), "A.B");
  EXPECT_EQ(e.TypeCode, 1);  // it stays a byte value
  tTagEntry longOne = Entry(7, std::string(80, 'x'));
  FormatTagValue(longOne);
  EXPECT_EQ(longOne.Decoded(), std::string(50, 'x'));
}

// An IFD offset reads as the 32-bit number it is, one per component.
TEST_F(TagValue, IfdValuesReadAsOffsets) {
  // In little-endian order 86 05 00 00 is 0x0586, which is 5 * 256 + 134 = 1414.
  tTagEntry e = Entry(13, B({0x86, 0x05, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00}));
  EXPECT_EQ(FormatTagValue(e), "1414, 16");
  EXPECT_EQ(e.Value(), "1414, 16");
  EXPECT_EQ(e.TypeCode, 13);
}

// A list changes how code 7 is read: the first byte alone is the value, so the 9 is ignored, and
// TypeCode stays 7 instead of becoming 1. A field without bytes reads as 0 and is still looked up.
TEST_F(TagValue, UndefinedWithAListReadsTheFirstByte) {
  tTagEntry e = Entry(7, B({5, 9}));
  e.sTrans = "4:Four|5:Five|";
  EXPECT_EQ(FormatTagValue(e), "Five");
  EXPECT_EQ(e.Value(), "5");
  EXPECT_EQ(e.TypeCode, 7);
  tTagEntry empty = Entry(7, "");
  empty.sTrans = "0:Zero|";
  EXPECT_EQ(FormatTagValue(empty), "Zero");
}

TEST_F(TagValue, TextRulesForNulsAndUnicode) {
  using namespace std::string_literals;
  struct Case { uint8_t code; std::string raw, want; };
  // The s suffix keeps the NULs inside the literals. "A\x01" and "B" are written as two pieces
  // because a hex escape takes every hex digit after it, and "\x01B" would be the single byte
  // 0x1B.
  const Case cases[] = {
      {2, "\0\0"s, ""},
      {2, "\0A"s, "A"},
      // A fixed-size field: its text, a NUL, then padding or what the camera left there.
      {2, "unknown\0\0\0\0\0\0\0\0(\0\x01\x02\x03\0"s, "unknown"},
      {2, "OLYMPUS DIGITAL CAMERA\0\0\0\0\0\0\0\0\0\0"s, "OLYMPUS DIGITAL CAMERA"},
      {2, "ION230\0F"s, "ION230"},
      {2, "\0\0S010604030293\0"s, "S010604030293"},  // NULs in front are skipped
      {2, "Plain text without a NUL"s, "Plain text without a NUL"},
      // A text after the EXIF standard's character code keeps the code's NULs as dots.
      {2, "ASCII\0\0\0comment\0\0"s, "ASCII...comment"},
      {2, "UNICODE\0\0A\0B"s, "UNICODE..A.B"},
      {2, "\0\0\0\0\0\0\0\0comment"s, "........comment"},
      {17, "A\x01" "B\0"s, "A\x01" "B"},  // not narrowed: a high byte is set
      {17, "A\0B"s, "AB"},                   // a last, lone byte is kept
      {17, "A\0\0\0B\0"s, "A.B"},         // UTF-16 keeps the old NUL rule
      {17, "A"s, "A"},
  };
  for (const Case& c : cases) {
    tTagEntry e = Entry(c.code, c.raw);
    EXPECT_EQ(FormatTagValue(e), c.want) << c.raw;
    EXPECT_EQ(e.Value(), c.want) << c.raw;
  }
}

// The EXIF copyright of IFD0 holds the photographer's text and the editor's,
// each closed by a NUL; a single blank stands for a missing photographer's.
TEST_F(TagValue, ExifCopyrightKeepsPhotographerAndEditor) {
  using namespace std::string_literals;
  // The split into photographer and editor depends on both the tag number and the section. Blanks
  // at the ends are trimmed when an editor is present, but with a single text they stay, as the
  // row with two NULs in the middle shows.
  struct Case { TagSectionCode section; std::string raw, want; };
  const Case cases[] = {
      {scIfd0, "John Smith\0Edit Corp\0"s, "John Smith (Photographer) - Edit Corp (Editor)"},
      {scIfd0, "John Smith  \0Edit Corp \0"s, "John Smith (Photographer) - Edit Corp (Editor)"},
      {scIfd0, " \0Edit Corp\0"s, "Edit Corp (Editor)"},
      {scIfd0, "John Smith\0"s, "John Smith"},
      {scIfd0, "John Smith \0\0junk\0"s, "John Smith "},  // no editor: one text
      {scIfd0, "\0\0John Smith\0"s, "John Smith"},
      {scIfd0, "Copyright, John Smith, 2004. All rights reserved."s,
       "Copyright, John Smith, 2004. All rights reserved."},
      {scExif, "John Smith\0Edit Corp\0"s, "John Smith"},  // the same tag elsewhere is one text
  };
  for (const Case& c : cases) {
    tTagEntry e = Entry(2, c.raw);
    e.Tag = 0x8298;
    e.SectionCode = c.section;
    EXPECT_EQ(FormatTagValue(e), c.want) << c.raw;
    // Works on the entry that FormatTagValue has just filled, so it also checks that the joined
    // text went into the value, with no separate decoded part after "=".
    EXPECT_EQ(FormatTraceLine(e), "Key                          : " + c.want) << c.raw;
  }
}

TEST_F(TagValue, LargeTextsStayLinear) {
  // A coded text keeps its NULs as dots: 256 KB with a NUL every 2nd byte.
  std::string raw("ASCII\0\0\0", 8);
  // The explicit count of 1 is what appends the NUL; as a plain C string, "\0" would add nothing.
  for (int i = 0; i < 128000; ++i) raw.append("A", 1).append("\0", 1);
  tTagEntry e = Entry(2, raw);
  const std::string t = FormatTagValue(e);
  // The closing NUL is dropped instead of becoming a dot, hence one character less than the 256008
  // raw bytes.
  ASSERT_EQ(t.size(), raw.size() - 1);
  EXPECT_EQ(t.substr(0, 13), "ASCII...A.A.A");
  EXPECT_EQ(t.back(), 'A');
  // A text of 1000001 bytes is not formatted at all but replaced by "...".
  tTagEntry huge = Entry(2, std::string(1000001, 'x'));
  EXPECT_EQ(FormatTagValue(huge), "...");
}

// 200 bytes would give 200 numbers; the list ends after 128. With no components, the function
// returns an empty text and leaves Value as it was.
TEST_F(TagValue, ComponentsStopAt128AndEmptyValuesKeepTheirText) {
  tTagEntry many = Entry(1, std::string(200, '\x07'));
  const std::string t = FormatTagValue(many);
  EXPECT_EQ(CountFields(t, ", "), 128);
  tTagEntry empty = Entry(3, "");
  EXPECT_EQ(FormatTagValue(empty), "");
  EXPECT_EQ(empty.Value(), "untouched");
}

TEST_F(TagValue, ListsPerComponentAndOnTheWholeValue) {
  tTagEntry perComponent = Entry(3, B({1, 0, 2, 0}));
  // An empty text in a list still counts as a known value: the 1 adds nothing to the output and
  // raises no error, which the error count of 1 after the next case confirms.
  perComponent.sTrans = "1:|2:Two|";
  EXPECT_EQ(FormatTagValue(perComponent), "Two");  // an empty first text leaves no separator
  EXPECT_EQ(perComponent.Value(), "1, 2");

  tTagEntry unknown = Entry(3, B({1, 0, 3, 0}));
  unknown.sTrans = "1:One|";
  // An unknown component does not stop the others. It is shown as its number, padded to five
  // characters, with question marks, and it is also logged under the entry's key.
  EXPECT_EQ(FormatTagValue(unknown), "One,     3 ???");
  EXPECT_EQ(FallbackErrorText, "Error: Key: Unknown (3)\r\n");
  EXPECT_EQ(ImageState().ErrorCount, 1);

  // sTrans2 is matched against the whole value, whose components are joined with "-" in place of
  // ", ". Value keeps that joined form, and the trailing blank in the list's text is preserved.
  tTagEntry composite = Entry(3, B({1, 0, 0, 0}));
  composite.sTrans2 = "0-0:Off|1-0:On |";
  EXPECT_EQ(FormatTagValue(composite), "On ");
  EXPECT_EQ(composite.Value(), "1-0");

  // Lists may also separate their items with commas and omit the last separator. The rational is
  // looked up as written, 100/100, and is not reduced to 1.
  tTagEntry rational = Entry(5, B({100, 0, 0, 0, 100, 0, 0, 0}));
  rational.sTrans = "10/10:No digital zoom,100/100:No digital zoom";
  EXPECT_EQ(FormatTagValue(rational), "No digital zoom");
  EXPECT_EQ(rational.Value(), "100/100");

  tTagEntry text = Entry(2, "abc");
  text.sTrans = "abc:Alphabet|";
  EXPECT_EQ(FormatTagValue(text), "Alphabet");
  EXPECT_EQ(text.Value(), "abc");
}

TEST_F(TagValue, ListsRestWithDecodeOff) {
  // With Decode off neither list is consulted, so the components keep the ", " separator and no
  // unknown value is reported, although both lists are set.
  Decode = false;
  tTagEntry e = Entry(3, B({1, 0, 0, 0}));
  e.sTrans = "1:One|";
  e.sTrans2 = "1-0:On|";
  EXPECT_EQ(FormatTagValue(e), "1, 0");
  EXPECT_EQ(e.Value(), "1, 0");
  EXPECT_EQ(ImageState().ErrorCount, 0);
}

TEST_F(TagValue, RowFormats) {
  struct Case { uint8_t code; std::string raw; const char* format; const char* want; };
  // A rational under "%s" stays a fraction, while a real format divides it: 28/10 prints as 2.8.
  // "%h0" and "%h1" pick 16-bit halves: 70000 is 0x00011170, so the first is 0x1170 = 4464 and the
  // second is 1. "R|8, ||" removes every "8, " from "8, 1, 8, 2". What follows "|" in "%s|#0.2f
  // EV" passes through unchanged.
  const Case cases[] = {
      {5, B({53, 0, 0, 0, 10, 0, 0, 0}), "%s|#0.2f EV", "53/10|#0.2f EV"},
      {3, B({0x70, 0x11, 1, 0}), "Offset: %s", "Offset: 4464, 1"},
      {4, B({0x70, 0x11, 1, 0}), "%h0/100|#0.1f mm", "4464/100|#0.1f mm"},  // 70000
      {4, B({0x70, 0x11, 1, 0}), "%h0 and %h1", "4464 and 1"},
      {1, B({8, 1, 8, 2}), "R|8, ||", "1, 2"},
      {5, B({28, 0, 0, 0, 10, 0, 0, 0}), "F%2.1f", "F2.8"},
      {5, B({7, 0, 0, 0, 0, 0, 0, 0}), "%1.0f", "0"},  // denominator 0
      {3, B({5, 0}), "Directory %.0f entries", "Directory 5 entries"},
      {11, B({0, 0, 0xC0, 0x3F}), "%.1f", "1.5"},
  };
  for (const Case& c : cases) {
    tTagEntry e = Entry(c.code, c.raw);
    e.sFormat = c.format;
    EXPECT_EQ(FormatTagValue(e), c.want) << c.format;
    EXPECT_EQ(e.Decoded(), c.want) << c.format;
  }
  // A denominator of 0 is harmless without a format, because the fraction is printed and not
  // divided; with "%1.0f" above it gives 0.
  tTagEntry denominator0 = Entry(5, B({7, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(FormatTagValue(denominator0), "7/0");
}

// The error from a format that does not suit its value reaches the caller instead of being turned
// into some text, so code that formats tags has to expect EConvertError.
TEST_F(TagValue, RowFormatsThatDoNotFitRaise) {
  tTagEntry notANumber = Entry(2, "abc");
  notANumber.sFormat = "%h0/100";
  EXPECT_THROW(FormatTagValue(notANumber), EConvertError);
  tTagEntry integerFormat = Entry(3, B({1, 0}));
  integerFormat.sFormat = "%d items";  // the value arrives as a real
  EXPECT_THROW(FormatTagValue(integerFormat), EConvertError);
}

TEST(RawToFloat, EveryCodeInBothByteOrders) {
  struct Case { uint8_t code; std::string little, big; double want; };
  // RawToFloat gives a number in every row and does not raise. A zero denominator, a negative one
  // (3 / -4) and an infinite float all give 0, as do the codes 2, 7 and 16, which it does not
  // convert. So 0 can mean "no usable value" as well as zero.
  const Case cases[] = {
      {3, B({1, 0, 2, 0}), B({0, 2, 0, 1}), 0x00020001},  // two shorts read as one number
      {4, B({1, 0, 0, 0, 0}), B({0, 0, 0, 0, 1}), -1},    // longer than 4 bytes
      {8, B({0xFE, 0xFF}), B({0xFF, 0xFE}), -2},
      {5, B({3, 0, 0, 0, 4, 0, 0, 0}), B({0, 0, 0, 3, 0, 0, 0, 4}), 0.75},
      {5, B({3, 0, 0, 0, 0, 0, 0, 0}), B({0, 0, 0, 3, 0, 0, 0, 0}), 0},
      {10, B({0xFD, 0xFF, 0xFF, 0xFF, 4, 0, 0, 0}), B({0xFF, 0xFF, 0xFF, 0xFD, 0, 0, 0, 4}), -0.75},
      {10, B({3, 0, 0, 0, 0xFC, 0xFF, 0xFF, 0xFF}), B({0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFC}), 0},
      {14, B({3, 0, 4, 0}), B({0, 3, 0, 4}), 0.75},
      {15, B({0xFD, 0xFF, 4, 0}), B({0xFF, 0xFD, 0, 4}), -0.75},
      {15, B({3, 0, 0, 0}), B({0, 3, 0, 0}), 0},
      {11, B({0, 0, 0xC0, 0x3F}), B({0x3F, 0xC0, 0, 0}), 1.5},
      {11, B({0, 0, 0x80, 0x7F}), B({0x7F, 0x80, 0, 0}), 0},  // infinity
      {12, B({0, 0, 0, 0, 0, 0, 0xD0, 0x3F}), B({0x3F, 0xD0, 0, 0, 0, 0, 0, 0}), 0.25},
      {2, "12", "12", 0}, {7, B({5}), B({5}), 0}, {16, B({0, 0, 0x20, 0x40}), B({0x40, 0x20, 0, 0}), 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(RawToFloat(c.little, c.code, false), c.want) << int(c.code);
    EXPECT_DOUBLE_EQ(RawToFloat(c.big, c.code, true), c.want) << int(c.code) << " big";
  }
}

TEST_F(TagValue, TraceLineShortForm) {
  tTagEntry e = Entry(3, B({1, 0}));
  e.sKey = "ExposureProgramWithAVeryLongDisplayName";
  e.SetValue("1");
  e.SetDecoded("Manual");
  EXPECT_EQ(FormatTraceLine(e), "ExposureProgramWithAVeryLongD:        1=Manual");
  // A decoded text equal to the value is left out, so the line does not read "1=1".
  e.SetDecoded("1");
  EXPECT_EQ(FormatTraceLine(e), "ExposureProgramWithAVeryLongD:        1");
  e.sKey = "Key";
  e.SetValue("a\r\nb");
  e.SetDecoded("x\r\ny");
  EXPECT_EQ(FormatTraceLine(e), "Key                          :     a..b=x..y");
  // Text that begins with a line break follows the value without "=". Setting SubDecodeProc marks
  // the entry as a sub-record, whose line breaks are kept; for an ordinary entry, as in the
  // assertion before, they turn into dots.
  e.SetDecoded("\r\nsub line");
  e.SubDecodeProc = [](const tSubRecordCall&, std::string&) {};
  EXPECT_EQ(FormatTraceLine(e), "Key                          :     a..b\r\nsub line");
  Decode = false;
  EXPECT_EQ(FormatTraceLine(e), "Key                          :     a..b");
}

// A text (an image description, a caption, an XMP line) is shown whole; a
// number list and a byte dump, also one held as text, are cut at 256 bytes.
TEST_F(TagValue, TraceLineShowsTextsWholeAndCutsListsAndDumps) {
  std::string words;
  while (words.size() < 454) words += "Soldiers walk to the ramp of the helicopter. ";
  // Cuts the text to 454 characters, well above the limit of 256, so a cut would be noticed.
  words.resize(454);
  std::string numbers;
  for (int i = 0; numbers.size() < 400; ++i) numbers += std::to_string(i) + ", ";
  // Starts with letters but holds NULs and 0x01 bytes, which makes it a dump although its type is
  // text. Line breaks and tabs do not have that effect, as the row with "\r\n\t" shows at 2 * 454
  // + 3 = 911 characters.
  std::string curve = "curv" + std::string(4, '\0');
  while (curve.size() < 400) curve += "\x01#(-27;";
  struct Case { uint8_t code; std::string value, decoded; size_t valueShown, decodedShown; };
  const Case cases[] = {
      {ftAscii, words, "", words.size(), 0},
      {ftUnicode, words, "", words.size(), 0},
      {ftAscii, words + "\r\n\t" + words, "", 2 * words.size() + 3, 0},  // line ends are text
      {ftAscii, "The owner", words, 9, words.size()},
      {ftAscii, curve, "curv : a curve", 256, 14},
      {ftShort, numbers, "", 256, 0},
      {ftByte, numbers, words, 256, 256},
  };
  for (const Case& c : cases) {
    tTagEntry e = Entry(c.code, "");
    // FormatTagValue is not called in this test, so the type that decides about cutting must be
    // set by hand.
    e.TypeCode = static_cast<FieldTypeCode>(c.code);
    e.SetValue(c.value);
    e.SetDecoded(c.decoded);
    std::string want = "Key                          : " + BytesToTextLine(c.value, c.valueShown);
    // A decodedShown of 0 stands for "no decoded part", so the "=" is not expected either.
    if (c.decodedShown > 0) want += "=" + BytesToTextLine(c.decoded, c.decodedShown);
    EXPECT_EQ(FormatTraceLine(e), want) << int(c.code) << " " << c.value.size();
  }
}

TEST_F(TagValue, TraceLineLongFormTagColumns) {
  DebugFullTrace = true;
  struct Case { int32_t tag, subTag; const char* tagId; const char* column; };
  // Special tag and subtag numbers print as words instead of hex, and a subtag of -1 means there
  // is none. A tagId replaces the tag number in front of the subtag; the longer text then pushes
  // the rest of the line to the right instead of being cut.
  const Case cases[] = {
      {0x10000, -1, "", "  -            "},      {0x10003, -1, "", "Next IFD       "},
      {-5, -1, "", " Count         "},          {-4, -1, "", " Offset        "},
      {-3, -1, "", "  Header       "},          {-2, -1, "", " Directory     "},
      {0x0112, -1, "", "0x0112         "},      {0x0112, 5, "", "0x0112-0005    "},
      {0x0112, -2, "", "0x0112- Dir    "},      {0x0112, -3, "", "0x0112-  ID    "},
      {0x0112, -4, "", "0x0112- Off    "},      {0x0112, -5, "", "0x0112- Cnt    "},
      {0x0112, 0x10003, "", "0x0112-Next    "}, {0x0112, 7, "Canon-0x0004", "Canon-0x0004-0007 "},
  };
  for (const Case& c : cases) {
    tTagEntry e = Entry(3, B({1, 0, 2, 0}));
    e.sGroup = "Exif IFD-0 and more text";
    e.Tag = c.tag;
    e.SubTag = c.subTag;
    e.sTagId = c.tagId;
    e.Count = 2;
    e.Start = 1234;
    e.TypeCode = ftShort;
    e.SetValue("1, 2");
    // The group is cut to 16 characters and followed by a blank. Size is 4 because two shorts of
    // two bytes each are counted, and the raw bytes appear as hex before the value.
    const std::string want = std::string("[Exif IFD-0 and m ") + c.column +
                             "Size:     4 Start:   1234] Key                          : "
                             "0x01000200          =    1, 2";
    EXPECT_EQ(FormatTraceLine(e), want) << c.tag << " " << c.subTag;
  }
  tTagEntry sized = Entry(3, "");
  sized.Tag = 1;
  sized.SubTag = -1;
  // With no raw bytes, the size column comes from ByteSize, and the hex column shows "-".
  sized.ByteSize = 12;
  sized.ClearValue();
  EXPECT_EQ(FormatTraceLine(sized),
            "[                 0x0001         Size:    12 Start:      0] "
            "Key                          : -                   =        ");
  // An entry of no bytes (the empty first block of a data dump) is no byte of
  // its type: its count says one item, its bytes say none.
  tTagEntry empty = Entry(1, "");
  empty.Tag = 1;
  empty.SubTag = -1;
  empty.Count = 1;
  empty.ClearValue();
  // Compares 45 characters: the bracket, 17 for the group, 15 for the tag and 12 for the size.
  // Whatever follows the size is left open.
  EXPECT_EQ(FormatTraceLine(empty).substr(0, 45), "[                 0x0001         Size:     0 ");
}

// A range is a comma-separated list of single values and "low->high" intervals, with both ends
// included. "-32768,-200->999" therefore accepts -32768 alone, refuses -201 and accepts -200
// again. Bounds may be in hex: 0x10->0x20 is 16 to 32, so 33 fails. An empty range skips the check
// before the value is read as a number.
TEST_F(TagValue, RangeCheck) {
  struct Case { const char* range; const char* value; bool inRange; };
  const Case cases[] = {
      {"-32768,-200->999", "-32768", true}, {"-32768,-200->999", "-200", true},
      {"-32768,-200->999", "999", true},    {"-32768,-200->999", "-201", false},
      {"-32768,-200->999", "1000", false},  {"0x10->0x20", "24", true},
      {"0x10->0x20", "33", false},          {"", "not even a number", true},
  };
  for (const Case& c : cases) {
    FallbackErrorText.clear();
    tTagEntry e = Entry(3, "", false, {.sRange = c.range});
    e.SetValue(c.value);
    // The returned line is ignored; the call matters because laying out a line runs the range
    // check, which logs to FallbackErrorText.
    FormatTraceLine(e);
    EXPECT_EQ(FallbackErrorText.empty(), c.inRange) << c.range << " " << c.value;
  }
  tTagEntry out = Entry(3, "");
  out.sRange = "1->5";
  out.SetValue("7");
  FallbackErrorText.clear();
  CheckValueRange(out);
  EXPECT_EQ(FallbackErrorText, "Error: Name (7) is not in range (1->5)\r\n");
  // A value out of range is logged, but a value or bound that is not a number raises. Value is set
  // back to 3 before the second case, so there the bound "x" is the cause.
  out.SetValue("1, 2");
  EXPECT_THROW(CheckValueRange(out), EConvertError);
  out.SetValue("3");
  out.sRange = "1->x";
  EXPECT_THROW(CheckValueRange(out), EConvertError);
}

// A report grows line by line in place; a line whose range check raises must
// leave no part of itself (nor its line break) in the report.
TEST_F(TagValue, AppendedTraceLineIsWholeOrNothing) {
  tTagEntry e = Entry(3, B({1, 0}));
  e.sKey = "Mode";
  e.SetValue("1");
  e.SetDecoded("On");
  std::string report = "head";
  AppendTraceLine(report, "\r\n", e);
  EXPECT_EQ(report, "head\r\n" + FormatTraceLine(e));
  // Makes the same entry fail in its range check, so the second call differs from the successful
  // one in nothing else.
  e.sRange = "1->x";
  const std::string before = report;
  EXPECT_THROW(AppendTraceLine(report, "\r\n", e), EConvertError);
  EXPECT_EQ(report, before);
}

// A line is laid out in one piece: the name cut or padded to 29, the value cut
// to 256 and padded in front to 8, the decoded text cut to 256 (whole for a
// sub-record). Every length at those edges, at the steps of the name copy (4,
// 8, 16) and of a value's short rest (4, 2, 1), with a byte that must show as
// "." both in a full word and in the rest, gives what the column rules give.
TEST_F(TagValue, TraceLineColumnsAtTheirEdges) {
  // Makes a text of the given length from cycling letters, with a control byte as its last
  // character and, from length 4 on, a line feed as its third. Both must show as dots, wherever
  // the copy steps happen to end.
  auto text = [](size_t aLength, char aFirst) {
    std::string s;
    for (size_t i = 0; i < aLength; ++i) s += static_cast<char>(aFirst + i % 26);
    if (aLength > 0) s[aLength - 1] = '\x01';
    if (aLength > 3) s[2] = '\n';
    return s;
  };
  auto pad = [](std::string s, size_t aWidth, bool aFront) {
    if (s.size() < aWidth) s.insert(aFront ? 0 : s.size(), aWidth - s.size(), ' ');
    return s;
  };
  // The loops give 13 * 14 * 4 * 3 = 2184 entries, and each is also appended with three different
  // leads.
  for (const size_t keyLength : {0, 1, 2, 3, 4, 7, 8, 15, 16, 17, 28, 29, 30}) {
    for (const size_t valueLength : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 255, 256, 257}) {
      for (const size_t decodedLength : {0, 5, 256, 300}) {
        for (const int kind : {0, 1, 2}) {  // after "=", after a line break, a sub-record
          const bool sub = kind == 2;
          tTagEntry e = Entry(3, B({1, 0}));
          e.sKey.clear();
          for (size_t i = 0; i < keyLength; ++i) e.sKey += static_cast<char>('A' + i % 26);
          e.SetValue(text(valueLength, 'a'));
          // The decoded text uses capitals and the value small letters, so they never match and
          // the decoded part is not dropped as a repeat. For kind 1 the leading line break is
          // itself shown as two dots and counts towards the 256.
          if (decodedLength > 0) e.SetDecoded((kind == 0 ? "" : "\r\n") + text(decodedLength, 'A'));
          if (sub) e.SubDecodeProc = [](const tSubRecordCall&, std::string&) {};
          // Builds the expected line from the column rules with plain string operations and
          // BytesToTextLine, so it does not depend on how the line is copied together.
          std::string want = pad(e.sKey.substr(0, 29), 29, false) + ": " +
                             pad(BytesToTextLine(e.Value(), 256), 8, true);
          if (decodedLength > 0)
            want += (kind == 0 ? "=" : "") +
                    (sub ? e.Decoded() : BytesToTextLine(e.Decoded(), 256));
          EXPECT_EQ(FormatTraceLine(e), want) << keyLength << " " << valueLength << " "
                                              << decodedLength << " " << kind;
          // The leads are empty, shorter than a word and longer than one, so the line starts at
          // different offsets in the report; the text already there must stay as it is.
          for (const std::string_view lead : {"", "\r\n", "a lead longer than a word"}) {
            std::string report = "head";
            AppendTraceLine(report, lead, e);
            EXPECT_EQ(report, "head" + std::string(lead) + want) << lead.size();
          }
        }
      }
    }
  }
}
