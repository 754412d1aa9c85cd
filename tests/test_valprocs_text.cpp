/*
 * Checks the value routines that make readable text from comments, version numbers and small
 * codes. Each case gives a routine two forms of the same tag, the value text and the raw bytes,
 * and compares the result; where a routine reads just one form, the other is often left empty. The
 * version routine that depends on byte order is called with a context of its own, since it takes
 * the order from the image object.
 */
#include <gtest/gtest.h>

#include <string>

#include "clean_options_fixture.h"
#include "core/e_errors.h"
#include "reader/e_imageinfo.h"
#include "reader/e_valprocs.h"
#include "valproc_call.h"

namespace {
class TextRoutines : public CleanOptionsTest {};

using std::string;

struct Case {
  string value;
  string raw;
  const char* want;
};

// A failure prints the size of the raw bytes rather than the bytes themselves, which may hold
// zeros and control characters.
void CheckCases(tTransProc aProc, std::initializer_list<Case> aCases) {
  for (const Case& c : aCases)
    EXPECT_EQ(CallValueRoutine(aProc, c.value, c.raw), c.want) << c.value << " / " << c.raw.size();
}
}  // namespace

TEST_F(TextRoutines, UserCommentByItsHeader) {
  // The first eight bytes name the character code. In the result their zeros become dots and a
  // colon parts them from the text; without a known header, as in Plain, no colon is added.
  const string ascii("ASCII\0\0\0Hello", 13);
  const string blank8("\0\0\0\0\0\0\0\0abc", 11);
  const string unicode("UNICODE\0H\0i\0\0\0", 14);
  const string unicodeBe("UNICODE\0\0H\0i", 12);
  CheckCases(TranslateUserComment,
             {{"ASCII...Hello", ascii, "ASCII...:Hello"},
              {"ASCII...Hello", "ASCII...Hello", "ASCII...:Hello"},
              {"........abc", blank8, "........:abc"},
              {"", string(8, '\0'), "........:"},
              {"UNICODE.H.i", unicode, "UNICODE.:Hi"},
              // Big-endian units where the file says little-endian: the
              // order that reads Latin characters wins.
              {"UNICODE..H.i", unicodeBe, "UNICODE.:Hi"},
              // A character beyond Latin-1 and one beyond the code page
              // (carried as UTF-8), a surrogate pair, and a lone one.
              {"", string("UNICODE\0\xAC\x20\xE4\0\x2C\x67\0\0", 16), "UNICODE.:\x80\xE4\xE6\x9C\xAC"},
              {"", string("UNICODE\0\x3D\xD8\x00\xDE!\0", 14), "UNICODE.:\xF0\x9F\x98\x80!"},
              {"", string("UNICODE\0\x3D\xD8!\0", 12), "UNICODE.:\xEF\xBF\xBD!"},
              {"UNICODE", string("UNICODE\0", 8), "UNICODE.:"},
              {"Plain\x01text", "Plain\x01text", "Plain.text"},
              {"ASC", "ASC", "ASC"}});
  // A body of 1000001 bytes is not decoded; dots stand in for it.
  const string big = string("UNICODE\0", 8) + string(1000001, 'x');
  EXPECT_EQ(CallValueRoutine(TranslateUserComment, "", big), "UNICODE.:...");
}

TEST_F(TextRoutines, SmallTexts) {
  // The input is a list of decimal numbers, here 72 for H and 105 for i. Zeros add nothing and do
  // not end the text, and items that are no byte, such as x or 300, are skipped.
  CheckCases(TranslateUnicodeBytes, {{"72, 0, 105, 0", "", "Hi"},
                                     {"72,0,0,0,105,0", "", "Hi"},
                                     {"72, 0, x, 0, 300, 0, 33", "", "H!"},
                                     {"", "", ""}});
  CheckCases(TranslateZeroTerminated, {{"", string("1.02\0junk", 9), "1.02"},
                                       {"", "1.02", "1.02"},
                                       {"", "", ""}});
  // Parts between zero bytes are joined with commas and empty parts are dropped. The literals are
  // split so that a digit after \0 is not taken into the escape.
  CheckCases(TranslateTextParts,
             {{"", string("CPU1 2.00\0" "0\0" "CPU2 0496\0" "0\0", 24),
               "CPU1 2.00, 0, CPU2 0496, 0"},
              {"", string("PrintIM\0" "0300\0\0", 14), "PrintIM, 0300"},
              {"", string("\0\0one\0\0\0", 8), "one"},
              {"", "no NUL", "no NUL"},
              {"", string(4, '\0'), ""}});
  // The pointer from c_str() stays valid because the temporary string lives until the whole
  // CheckCases call has ended.
  CheckCases(TranslatePrintable50, {{string(60, 'a'), "", string(50, 'a').c_str()},
                                    {"a\x7F" "b", "", "a.b"}});
  // Codes 1 to 6 stand for Y, Cb, Cr, R, G and B, as bytes or as ASCII digits; other codes add
  // nothing.
  CheckCases(TranslateComponentsConfig, {{"", string("\x01\x02\x03\0", 4), "YCbCr"},
                                         {"", "456", "RGB"},
                                         {"", "\x01\x09\x07", "Y"},
                                         {"", "", ""}});
  // The raw bytes are matched in little-endian order; the same pair in big-endian order falls back
  // to the value text.
  CheckCases(TranslateYCbCrSubSampling, {{"2, 1", string("\x02\0\x01\0", 4), "YCbCr 4:2:2"},
                                         {"2, 2", string("\x02\0\x02\0", 4), "YCbCr 4:2:0"},
                                         {"2, 1", string("\0\x02\0\x01", 4), "2, 1"},
                                         {"", "", ""}});
}

TEST_F(TextRoutines, Versions) {
  // The decimal number is read as hex digits. A leading b or a means Beta or Alpha, the next digit
  // is the major version. 4660 is 0x1234, so 1 is skipped, 2.34 follows and nothing is left for
  // the revision.
  CheckCases(TranslateVersionRev, {{"22151168", "", "1.52 rev 00.00"},    // 0x01520000
                                   {"-1320026112", "", "Beta 1.52 rev 00.00"},  // 0xb1520000
                                   {"-1588461568", "", "Alpha 1.52 rev 00.00"},  // 0xa1520000
                                   {"4660", "", "2.34 rev ."}});
  EXPECT_THROW(CallValueRoutine(TranslateVersionRev, "v1"), EConvertError);

  CheckCases(TranslateVersionDots, {{string(4, '\0'), "", "n/a"},
                                    {"", "", "n/a"},
                                    {"\x01\x02", "", "1.2"},
                                    {"0102", "", "0.1.0.2"},
                                    {"V1.2", "V1.2", "56312e32"}});

  // Binary bytes are shown as numbers, so zeros stay 0, but among ASCII digits a zero byte becomes
  // a dot: 02 and a zero give 0.2 and two more dots. Text with a letter is shown as hex.
  CheckCases(TranslateVersionDigits, {{"", string(4, '\0'), "n/a"},
                                      {"", "", "n/a"},
                                      {"", string("\x02\x02\0\0", 4), "2.2.0.0"},
                                      {"", "0220", "0.2.2.0"},
                                      {"", string("02\0", 3), "0.2.."},
                                      {"", string("\0" "1", 2), "..1"},
                                      {"", "1.01", "1.01"},
                                      {"", string("1.01\0", 5), "1.01"},
                                      {"", "V1", "5631"}});
}

TEST_F(TextRoutines, VersionHexInTheExifByteOrder) {
  tImageInfo info(nullptr);
  // The context points at info, so setting BigEndian further down changes what later calls return.
  tRoutineContext ctx{nullptr, &info, &info};
  auto call = [&](const string& aRaw) {
    string r;
    TranslateVersionHex(ctx, "", aRaw, 0, 0, 0, r);
    return r;
  };
  // Little-endian bytes are reversed to 00 00 01 04, the leading zero pair is dropped, and a dot
  // goes after the first digit of 0104.
  EXPECT_EQ(call(string("\x04\x01\0\0", 4)), "0.104");
  EXPECT_EQ(call(string("\0\0", 2)), "n/a");
  EXPECT_EQ(call(string("\x0A\xBC", 2)), "B.C0A");
  info.BigEndian = 1;
  EXPECT_EQ(call(string("\0\0\x01\x04", 4)), "0.104");
  EXPECT_EQ(call(string("\0\0\0\0\0\x01", 6)), "0.001");
  EXPECT_EQ(call(string("\x12\x34\x56", 3)), "1.23456");
  EXPECT_EQ(call(string(4, '\0')), "n/a");
  // A long raw value costs one pass, not one per leading zero pair.
  EXPECT_EQ(call(string(100000, '\0') + "\x01\x02"), "0.102");
}
