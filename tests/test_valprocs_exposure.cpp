#include <gtest/gtest.h>

#include <string>

#include "clean_options_fixture.h"
#include "core/e_errors.h"
#include "core/e_options.h"
#include "core/e_tags.h"
#include "core/e_valprocs.h"
#include "valproc_call.h"

namespace {
class ExposureRoutines : public CleanOptionsTest {};

struct Case {
  const char* value;
  const char* want;
  const char* error;  // the error line the call adds, "" for none
};

void CheckCases(tTransProc aProc, std::initializer_list<Case> aCases) {
  for (const Case& c : aCases) {
    FallbackErrorText.clear();
    EXPECT_EQ(CallValueRoutine(aProc, c.value), c.want) << c.value;
    const std::string error = *c.error ? std::string(c.error) + "\r\n" : "";
    EXPECT_EQ(FallbackErrorText, error) << c.value;
  }
}
}  // namespace

TEST_F(ExposureRoutines, ApexAperture) {
  CheckCases(TranslateApexAperture,
             {{"3", "2.8", ""},
              {"5/1", "5.7", ""},
              {"-1", "0.7", ""},
              {"1024", "n/a", ""},
              {"2047.96875", "n/a", ""},
              {"32", "# Erronous value", "# Erronous value: Value>31 [32]"},
              {"1/0", "# Erronous value", "# Erronous value: Value>31 [1/0]"},
              {"", "# Erronous value", "# Erronous value: Value>31 []"}});
}

TEST_F(ExposureRoutines, ExpoTimeFraction) {
  CheckCases(TranslateExpoTimeFraction,
             {{"1/250", "1/250 sec [1/250.00]", ""},
              {"1/248", "1/250 sec [1/248.00]", ""},
              {"1/64", "1/65 sec [1/64.00]", ""},
              {"1/66", "1/65 sec [1/66.00]", ""},
              {"1/800", "1/800 sec [1/800.00]", ""},
              {"1/812", "1/800 sec [1/812.00]", ""},
              {"1/813", "1/825 sec [1/813.00]", ""},
              {"1/750", "1/750 sec [1/750.00]", ""},
              {"1/8", "1/8 sec [1/8.00]", ""},
              {"1/2", "0.50 sec [0.50]", ""},
              {"13/1", "10 sec", ""},
              {"15/1", "15 sec", ""},
              {"17/1", "20 sec", ""},
              {"25/10", "2.5 sec [2.50]", ""},
              {"65535/1", "65535 sec", ""},
              {"0/1", "# Erronous data", "# Erronous value: Value<1e-10 [0/1]"},
              {"-1/60", "# Erronous data", "# Erronous value: Value<1e-10 [-1/60]"},
              {"abc", "# Erronous data", "# Erronous value: Value<1e-10 [abc]"},
              {"70000/1", "Error: Expotime > 65535", "Error: Expotime > 65535"}});
}

TEST_F(ExposureRoutines, Flash) {
  CheckCases(TranslateFlash, {{"0", "Off", ""},
                              {"16", "Off, Surpressed", ""},
                              {"25", "Fired, Auto", ""},
                              {"89", "Fired, Auto, Red-eye Reduction", ""},
                              {"7", "Fired, Strobe Return", ""},
                              {"3", "Fired, UNKNOWN", ""},
                              {"9", "Fired, Forced", ""},
                              {"32", "Off, No Flash Function", ""},
                              {"1, 0", "Unknown (1, 0)", ""}});
  EXPECT_THROW(CallValueRoutine(TranslateFlash, "x"), EConvertError);
}

TEST_F(ExposureRoutines, EvSteps) {
  CheckCases(TranslateEvSteps, {{"0", "+0 EV", ""},
                                {"12", "+ 1/3 EV", ""},
                                {"16", "+ 1/2 EV", ""},
                                {"44", "+1 1/3 EV", ""},
                                {"64", "+2 EV", ""},
                                {"-32", "-1 EV", ""},
                                {"65516", "- 2/3 EV", ""},
                                {"65512", "- 3/4 EV", ""},
                                {"2", "+0 ??? EV (2/32)", ""},
                                {"30", "+1 ??? EV (30/32)", ""},
                                {"32768", "-1024 EV", ""},
                                {"abc", "+0 EV", ""}});
}

TEST_F(ExposureRoutines, IsoAndStopCodes) {
  CheckCases(TranslateIsoCode, {{"72", "100", ""},
                                {"80", "200", ""},
                                {"0", " 0", ""},
                                {"-2147483648", " 0", ""},
                                {"301", "# Erronous value", "# Erronous value: Value>300 [301]"},
                                {"x", "# Erronous value", "# Erronous value: Value>300 [x]"}});
  CheckCases(TranslateStopCodeA, {{"8", "1.00", ""},
                                  {"56", "8.0", ""},
                                  {"104", "64", ""},
                                  {"0", "0.71", ""},
                                  {"-2147483648", "# Erronous value", ""}});
  CheckCases(TranslateStopCodeB, {{"40", "3.9", ""},
                                  {"80", "1/8.2", ""},
                                  {"56", "0.98", ""},
                                  {"0", "125", ""},
                                  {"96", "1/32.8", ""},
                                  {"112", "1/131", ""},
                                  {"-300000", "# Erronous value", ""}});
  CheckCases(TranslateStopCodeC, {{"24", "16", ""},
                                  {"40", "4.0", ""},
                                  {"56", "1.00", ""},
                                  {"72", "1/4.0", ""},
                                  {"88", "1/16", ""}});
}

TEST_F(ExposureRoutines, FixedPointNumbers) {
  CheckCases(TranslateFixed8, {{"0", "0.000", ""},
                               {"10", "0.039", ""},
                               {"128", "0.50", ""},
                               {"640 mm", "2.5 mm", ""},
                               {"6400 mm", "25 mm", ""},
                               {"25600", "100", ""},
                               {"2550", "10.0", ""},
                               {"2551", "10", ""},
                               {"-256", "-1", ""}});
  CheckCases(TranslateThousandths, {{"5", "0.005", ""},
                                    {"250", "0.25", ""},
                                    {"1500 m", "1.5 m", ""},
                                    {"12345", "12", ""},
                                    {"-1000", "-1", ""}});
  EXPECT_THROW(CallValueRoutine(TranslateFixed8, "inf"), EConvertError);
  EXPECT_THROW(CallValueRoutine(TranslateThousandths, " 12"), EConvertError);
}

TEST_F(ExposureRoutines, AfPointBitFlags) {
  using std::string;
  const struct {
    string raw;
    const char* want;
  } cases[] = {
      {string("\xFF\0\0\0\0\0\0\0", 8), "Auto ()"},
      {string("\x04\x04\0\0\0\0\0\0", 8), "A1 (A1)"},
      {string("\x40\x05\0\0\0\0\0\0", 8), "C1 (,A1)"},
      {string("\x21\0\0\x0C\0\0\0\0", 8), "B1 (B8,B9)"},
      {string("\x90\0\0\0\0\0\0\x80", 8), "E7 ()"},
      {string("\x05\0\0\0\0\0\0\0", 8), "Unknown (0x05) ()"},
      {string("\x04\0\0\0\0\0\0", 7), "Unknown"},
      {string(), "Unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(CallValueRoutine(TranslateBitFlags, "", c.raw), c.want);
}

TEST_F(ExposureRoutines, BitStringsAndBitLists) {
  const std::string one(1, '\x01'), two(2, '\x01'), nine(9, '\x01');
  EXPECT_EQ(CallValueRoutine(TranslateBitString, "165", one, ftByte), "0b1010-0101");
  EXPECT_EQ(CallValueRoutine(TranslateBitString, "1, 2", two, ftByte), "0b0000-0010-0000-0001");
  EXPECT_EQ(CallValueRoutine(TranslateBitString, "300", two, ftByte), "0b0000-0001-0010-1100");
  EXPECT_EQ(CallValueRoutine(TranslateBitString, "5", two, ftShort), "0b0000-0000-0000-0101");
  EXPECT_EQ(CallValueRoutine(TranslateBitString, "5", "", ftByte), "Unknown");
  EXPECT_EQ(CallValueRoutine(TranslateBitString, "5", nine, ftByte), "Unknown");
  EXPECT_EQ(CallValueRoutine(TranslateBitList, "9", one, ftByte), "1, 0, 0, 1, 0, 0, 0, 0");
  EXPECT_EQ(CallValueRoutine(TranslateBitList, "1, 2", two, ftByte),
            "1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0");
  EXPECT_EQ(CallValueRoutine(TranslateBitList, "1", one, 200), "1, 0, 0, 0, 0, 0, 0, 0");
  EXPECT_EQ(CallValueRoutine(TranslateBitList, "1", nine, ftByte), "Unknown");
  EXPECT_THROW(CallValueRoutine(TranslateBitList, "1, x", two, ftByte), EConvertError);
}
