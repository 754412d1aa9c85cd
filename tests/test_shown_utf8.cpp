// The bytes the program shows (standard output, the window): UTF-8 runs pass
// as they are, every other high byte is read as Windows-1252.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "core/e_encoding.h"

// Checks the functions that turn raw bytes into showable text, first on fixed pairs and then on
// random input. ModelShown is a slow second implementation: it takes one character at a time
// through DecodeUtf8At, falls back to Cp1252Code where no valid sequence starts, and writes
// through PutUtf8. Its two flags select which shown form it imitates. The expected results
// therefore come from code that calls none of the tested functions.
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

namespace {
// Bytes 0x80 to 0x9F go through the table, the rest are their own code point: 0x93 is entry 19,
// U+201C, while 0xB0 stays U+00B0. The holes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to themselves.
uint32_t Cp1252Code(uint8_t aByte) {
  static const uint16_t kHigh[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  return aByte >= 0x80 && aByte < 0xA0 ? kHigh[aByte - 0x80] : aByte;
}

// Appends the shortest UTF-8 form and checks nothing. U+00B0 gives 0xC0 | 2 and 0x80 | 0x30, the
// bytes C2 B0.
void PutUtf8(std::string& aOut, uint32_t aCode) {
  if (aCode < 0x80) {
    aOut += static_cast<char>(aCode);
  } else if (aCode < 0x800) {
    aOut += static_cast<char>(0xC0 | aCode >> 6);
    aOut += static_cast<char>(0x80 | (aCode & 0x3F));
  } else if (aCode < 0x10000) {
    aOut += static_cast<char>(0xE0 | aCode >> 12);
    aOut += static_cast<char>(0x80 | (aCode >> 6 & 0x3F));
    aOut += static_cast<char>(0x80 | (aCode & 0x3F));
  } else {
    aOut += static_cast<char>(0xF0 | aCode >> 18);
    aOut += static_cast<char>(0x80 | (aCode >> 12 & 0x3F));
    aOut += static_cast<char>(0x80 | (aCode >> 6 & 0x3F));
    aOut += static_cast<char>(0x80 | (aCode & 0x3F));
  }
}

// The code point of the valid multi-byte UTF-8 sequence at aAt and its
// length, decoded the long way: the shortest form only, no surrogate,
// nothing past U+10FFFF. Length 0 for none.
size_t DecodeUtf8At(std::string_view aText, size_t aAt, uint32_t& aCode) {
  const auto lead = static_cast<uint8_t>(aText[aAt]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // aAt must lie inside the text, or the unsigned subtraction would wrap and let the loop read
  // past the end.
  if (length == 0 || lead > 0xF7 || aText.size() - aAt < length) return 0;
  // The mask keeps the lead byte's payload: five bits for length 2, four for 3, three for 4. E2 82
  // AC gives 2, 2 and 0x2C, which join to 0x20AC.
  uint32_t code = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto c = static_cast<uint8_t>(aText[aAt + k]);
    if ((c & 0xC0) != 0x80) return 0;
    code = code << 6 | (c & 0x3F);
  }
  const uint32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  // The smallest code for each length rejects overlong forms: C0 AF decodes to 0x2F, below 0x80.
  // aCode is written only after this test, so a failure leaves the caller's value alone.
  if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  aCode = code;
  return length;
}

// What a text shows as, built one character at a time: the model the fast
// forms must match byte for byte on any input.
std::string ModelShown(std::string_view aText, bool aTerminal, bool aKeepLineBreaks) {
  std::string out;
  for (size_t i = 0; i < aText.size();) {
    const auto b = static_cast<uint8_t>(aText[i]);
    uint32_t code = b;
    size_t length = 1;
    if (b >= 0x80 && (length = DecodeUtf8At(aText, i, code)) == 0) {
      // The failed decode left length at 0. Without this reset the loop would never advance.
      length = 1;
      code = Cp1252Code(b);
    }
    // Advancing here makes aText[i] below the byte after the current character, which the
    // line-break test needs.
    i += length;
    const bool control = (code < 0x20 && code != '\t') || code == 0x7F;
    char hex[8];
    // Only a CR LF pair counts as a line break and becomes one LF. A lone LF is still spelled out,
    // so "a\r\nb\n" keeps its first break and ends in a backslash and n.
    if (aTerminal && control && code == '\r' && aKeepLineBreaks && i < aText.size() &&
        aText[i] == '\n') {
      out += '\n';
      ++i;
    } else if (aTerminal && (code == '\r' || code == '\n')) {
      out += code == '\r' ? "\\r" : "\\n";
    } else if (aTerminal && control) {
      std::snprintf(hex, sizeof hex, "\\x%02x", code);
      // These codes come from a code-page hole or from valid UTF-8 such as C2 9B. A lone byte 9B
      // has already become U+203A and is printed as a character.
      out += hex;
    } else if (aTerminal && code >= 0x80 && code <= 0x9F) {
      std::snprintf(hex, sizeof hex, "\\u%04x", code);
      out += hex;
    } else {
      PutUtf8(out, code);
    }
  }
  return out;
}
}  // namespace

// Random texts, mostly of the bytes that need care (control bytes, the
// line break, lead and continuation bytes at their limits, the holes of the
// code page), some long enough for runs of plain text between them.
TEST(ShownAsUtf8, EveryFormMatchesTheCharacterByCharacterModel) {
  const uint8_t kBytes[] = {'a', ' ', '\t', '\r', '\n', 0x00, 0x07, 0x1B, 0x1F, 0x20, 0x7E,
                            0x7F, 0x80, 0x81, 0x8D, 0x9B, 0x9F, 0xA0, 0xA9, 0xB0, 0xBF, 0xC0,
                            0xC1, 0xC2, 0xC3, 0xDF, 0xE0, 0xE2, 0xED, 0xEF, 0xF0, 0xF4, 0xF5,
                            0xFF, 0x90, 0x8F};
  // The fixed seed repeats the same texts on each run, so a failing round can be reproduced.
  std::mt19937 rng(48);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    // Every tenth round allows up to 199 bytes, the others up to 23; zero is possible in both.
    const size_t length = rng() % (round % 10 == 0 ? 200 : 24);
    for (size_t k = 0; k < length; ++k)
      text += static_cast<char>(rng() % 3 == 0 ? 'a' + rng() % 26 : kBytes[rng() % sizeof kBytes]);
    SCOPED_TRACE(testing::PrintToString(text));
    ASSERT_EQ(ShownAsUtf8(text), ModelShown(text, false, false));
    ASSERT_EQ(ShownOnTerminal(text), ModelShown(text, true, true));
    ASSERT_EQ(ShownOnOneLine(text), ModelShown(text, true, false));
    std::string cp1252;
    // No UTF-8 is recognised here: C3 A9 becomes two characters, not one.
    for (const char c : text) PutUtf8(cp1252, Cp1252Code(static_cast<uint8_t>(c)));
    ASSERT_EQ(Cp1252ToUtf8(text), cp1252);
    std::string appended = "kept ";
    AppendShownOnTerminal(appended, text);
    ASSERT_EQ(appended, "kept " + ShownOnTerminal(text));
  }
}

// Unlike the terminal form, a CR before LF is spelled out too and the LF stays.
TEST(CarriageReturnsAsText, EachCrBecomesItsTwoCharacters) {
  EXPECT_EQ(CarriageReturnsAsText("a\r\nb\rc\r"), "a\\r\nb\\rc\\r");
  EXPECT_EQ(CarriageReturnsAsText(""), "");
  EXPECT_EQ(CarriageReturnsAsText("plain"), "plain");
}
