#include <gtest/gtest.h>

#include <string>

#include "clean_options_fixture.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "core/e_trans.h"

namespace {
class Translate : public CleanOptionsTest {};

struct Case {
  const char* list;
  const char* value;
  const char* want;
  const char* error;  // the error line it adds, "" for none
};

const char* const kCompression = "1:TIFF        |3:Uncompressed|";
const char* const kFlash =
    "b-:Off|b0:On |b1:Fill-in|b2:Red-Eye|b3:Slow-sync|b4:Forced on|b5:2nd Curtain|";
const char* const kPowerSource =
    "m000f:0x0002:Body Battery          |m000f:0x0003:Grip Battery          |"
    "m00f0:0x0010:0x10 ?                |";
const char* const kAfPoints =
    "m07ff:0x07ff:All              |m0777:0x0777:Central 9 points |b0:Upper-left       |"
    "b1:Top              |";
}  // namespace

TEST_F(Translate, EveryKindOfListWithAHitAndAMiss) {
  const Case cases[] = {
      // plain lists: "|" items, trimmed codes, texts keep their padding
      {kCompression, "  3 ", "Uncompressed", ""},
      {kCompression, "1", "TIFF        ", ""},
      {kCompression, "4", "    4 ???", "Error: Name: Unknown (4)"},
      {"0:Off,1:Macro,2:Super Macro", "2", "Super Macro", ""},
      {"0:Off,1:Macro,2:Super Macro", "0", "Off", ""},
      {"0:Off,1:Macro,2:Super Macro", "12", "   12 ???", "Error: Name: Unknown (12)"},
      {"0x0001:Channel 1, Low |0x0002:Channel 2|", "1", "Channel 1, Low ", ""},  // "|" wins over ","
      {"10/10:No digital zoom,100/100:No digital zoom", "100/100", "No digital zoom", ""},
      {"1-0:On |0-0:Off|", "1-0", "On ", ""},
      {"a:Alpha|aa:Double|", "aa", "Double", ""},  // keys match whole, not as a prefix
      // hexadecimal lists
      {"0x0000:WhiteIsZero       |0x0001:BlackIsZero       |", "1", "BlackIsZero       ", ""},
      {"0x0012:Eighteen|", "18", "Eighteen", ""},
      {"0x295e:Optio A40|0x00012926:Optio 230|", "76070", "Optio 230", ""},
      {"0xffff:Minus one|", "-1", "Minus one", ""},
      {"0x0000:Zero|", "1, 2", "Zero", ""},  // not a whole number: looked up as 0
      {"0x00AB:Upper|", "171", "0x00ab ???", "Error: Name: Unknown (0x00ab)"},
      // bit lists
      {kFlash, "5", "Red-Eye, On ", ""},
      {kFlash, "0", "Off", ""},
      {"b0:One|b1:Two|", "0", "", ""},
      {"b0:One|b1:Two|", "-3", "", ""},
      {"b0:One   |b1:Two|", "65", " b6 ???, One ", "Error: Name: Unknown (b6)"},
      // mask lists
      {kPowerSource, "18", "Body Battery , 0x10 ? ", ""},
      {kPowerSource, "3", "Grip Battery ", ""},
      {kAfPoints, "2047", "All , Central 9 points ", ""},
      {kAfPoints, "2", "Top ", ""},  // no mask fits: the bit items answer
      {kPowerSource, "0", "", ""},
      {"m00f0:High|", "240", "High", ""},  // no ":0x": the wanted value is the mask
      {"m00f0:High", "240", "High", ""},   // an unclosed last item runs to the end
      // items cut short are read as far as they go
      {"m0001:0x", "1", " b0 ???", "Error: Name: Unknown (b0)"},
      {"m", "0", "", ""},
  };
  for (const Case& c : cases) {
    FallbackErrorText.clear();
    EXPECT_EQ(TranslateValue("Name", c.list, c.value), c.want) << c.list << " / " << c.value;
    const std::string error = *c.error ? std::string(c.error) + "\r\n" : std::string();
    EXPECT_EQ(FallbackErrorText, error) << c.list << " / " << c.value;
  }
}

TEST_F(Translate, UnknownCodesCountAsErrors) {
  TranslateValue("Compression", kCompression, "4");
  TranslateValue("Compression", kCompression, "5");
  EXPECT_EQ(ImageState().ErrorCount, 2);
  EXPECT_EQ(FallbackErrorText,
            "Error: Compression: Unknown (4)\r\nError: Compression: Unknown (5)\r\n");
}

TEST_F(Translate, DebugOnlyTexts) {
  const char* const list = "0:Sometimes 0x0000|65535:Sometimes 0xffff|1:Always on|2:Plain|";
  EXPECT_EQ(TranslateValue("Name", list, "0"), "");
  EXPECT_EQ(TranslateValue("Name", list, "1"), "");
  EXPECT_EQ(TranslateValue("Name", list, "2"), "Plain");
  DebugMode = true;
  EXPECT_EQ(TranslateValue("Name", list, "0"), "Sometimes 0x0000");
  EXPECT_EQ(TranslateValue("Name", list, "1"), "Always on");
  EXPECT_EQ(ImageState().ErrorCount, 0);
}

TEST_F(Translate, DebugNotesAfterBlanksAndQuestionMarks) {
  // The tables also write the note behind blanks and question marks.
  const char* const list =
      "0: ? Always 0x0000 |1:? Sometimes 0x0001|2: ??? Always|3: ? Off|4:?|";
  struct tCase {
    const char* Code;
    const char* Shown;
    const char* InDebugMode;
  };
  const tCase cases[] = {
      {"0", "", " ? Always 0x0000 "},
      {"1", "", "? Sometimes 0x0001"},
      {"2", "", " ??? Always"},
      // An uncertain value is still a value.
      {"3", " ? Off", " ? Off"},
      {"4", "?", "?"},
  };
  for (const tCase& c : cases) {
    DebugMode = false;
    EXPECT_EQ(TranslateValue("Name", list, c.Code), c.Shown) << c.Code;
    DebugMode = true;
    EXPECT_EQ(TranslateValue("Name", list, c.Code), c.InDebugMode) << c.Code;
  }
  EXPECT_EQ(ImageState().ErrorCount, 0);
}
