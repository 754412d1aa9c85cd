/*
 * Checks the routines that calculate a number from a value text and format it by a rule carried in
 * the same text. The first tests call the helpers for fractions and exposure times directly; the
 * others go through CallValueRoutine with an expression, a separator and a rule. TranslateFormula
 * and TranslateConditional expect the rule after "|", TranslateQuotientRule after ":". The tables
 * also fix how each routine treats bad input, since some answer with a text and others throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "clean_options_fixture.h"
#include "core/e_errors.h"
#include "core/e_options.h"
#include "reader/e_valprocs.h"
#include "valproc_call.h"

namespace {
class FormulaRoutines : public CleanOptionsTest {};

struct TextCase {
  const char* value;
  const char* want;
};
}  // namespace

// The part before "*" is added to the fraction and keeps its sign to itself: -2*1/4 is -2 + 0.25 =
// -1.75. A comma is a decimal sign, so 1/2,5 is 1 / 2.5 = 0.4. Text without a slash, a zero
// denominator and an overflow all give 0.
TEST_F(FormulaRoutines, ParseMixedFraction) {
  const struct {
    const char* text;
    double want;
  } cases[] = {
      {"24/2", 12},     {"1*1/2", 1.5},  {"-1/4", -0.25},   {" 5/2 ", 2.5},
      {"1/2,5", 0.4},   {"3/0", 0},      {"-3/0", 0},       {"3/0.0", 0},
      {"abc", 0},       {"5", 0},        {"x*1/2", 0},      {"1/", 0},
      {"", 0},          {"1e308/1e-308", 0},                {"-2*1/4", -1.75},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseMixedFraction(c.text), c.want) << c.text;
}

// Times below a second become 1/x, so the reciprocal has to fit 32 bits as well: 1e-12 would need
// 1/1000000000000 and gives n/a. Zero is shown as a time here.
TEST_F(FormulaRoutines, FormatExposureSecondsShowsTheNearestValue) {
  const struct {
    double seconds;
    const char* want;
  } cases[] = {
      {0.004, "1/250 sec"},
      {1.0 / 125, "1/125 sec"},
      {0.25, "1/4 sec"},
      {2, "2.0 sec"},
      {10, "10.0 sec"},
      {15, "15 sec"},  // not 16: the nearest whole second
      {11, "11 sec"},
      {10.4, "10.4 sec"},
      {0, "0.0 sec"},
      {1e-320, "n/a"},  // 1/x is infinite
      {1e-12, "n/a"},   // 1/x beyond 32 bits
      {1e12, "n/a"},    // beyond 32 bits
      {std::numeric_limits<double>::infinity(), "n/a"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatExposureSeconds(c.seconds), c.want) << c.seconds;
}

// Unlike the routine above, this one moves to a nominal step, 1/330 to 1/320, and rejects zero.
// Whole seconds such as 20 are padded to four places.
TEST_F(FormulaRoutines, FormatExposureRoundedUsesNominalSteps) {
  const struct {
    double seconds;
    const char* want;
  } cases[] = {
      {1.0 / 251, "1/250 sec"},
      {1.0 / 124, "1/125 sec"},
      {1.0 / 330, "1/320 sec"},
      {1.0 / 8, "1/8 sec"},
      {1.0 / 12.5, "1/13 sec"},
      {1.0 / 643, "1/640 sec"},
      {1.0 / 4100, "1/4000 sec"},
      {1.0 / 7900, "1/8000 sec"},
      {1.0 / 12345, "1/12000 sec"},
      {0.37, "0.40 sec"},
      {13.2, "13.0 sec"},
      {20, "  20 sec"},
      {180, " 180 sec"},
      {2000, "n/a"},
      // values no exposure has: no formula text, no 300-digit number
      {0, "n/a"},
      {-0.01, "n/a"},
      {70000, "n/a"},
      {std::numeric_limits<double>::max(), "n/a"},
      {1e-12, "n/a"},
      {1e-300, "n/a"},
      {std::nan(""), "n/a"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatExposureRounded(c.seconds), c.want) << c.seconds;
  // Switched on after the table because debug mode appends the exact time in brackets, which the
  // plain texts above do not have.
  DebugMode = true;
  EXPECT_EQ(FormatExposureRounded(1.0 / 251), "1/250 sec [0.0040 = 1/251.00]");
  EXPECT_EQ(FormatExposureRounded(0.37), "0.40 sec [1/2.70]");
}

TEST_F(FormulaRoutines, TranslateFormulaRules) {
  // Components are split at commas and handled one by one, so "0, 2" can take both branches of an
  // if. The if compares the component with the text after it before any calculation, which is why
  // 1/0 can match. Otherwise # is replaced by the number and the result calculated: 64 gives
  // 64.00/32, and the last rule formats that as 2.00.
  const TextCase cases[] = {
      // no rule: precision by magnitude
      {"12.5", "12.5"},
      {"1.234", "1.23"},
      {"120", "120"},
      {"-5", "-5.00"},
      {"exp(2.97*(ln(2)/2))", "2.8"},
      // plain formats, per component
      {"5.3|#0.2f EV", "5.30 EV"},
      {"-2/3|#0.2f EV", "-0.67 EV"},
      {"3, 4|#0.1f", "3.0, 4.0"},
      {"1234/10|#.0f meters", "123 meters"},
      {"", ""},
      // if / then / else with and without a post-format
      {"0|if 0 then n/a else #0.2f |", "n/a"},
      {"2|if 0 then n/a else #0.2f |", "2.00"},
      {"0, 2|if 0 then n/a else #0.2f |", "n/a, 2.00"},
      {"-1|if -1 then n/a else (#0.2f/32) |#0.2f |", "n/a"},
      {"64|if -1 then n/a else (#0.2f/32) |#0.2f |", "2.00"},
      {"65535|if 65535 then infinite else (#f/100) |#0.2f |", "infinite"},
      {"250|if 65535 then infinite else (#f/100) |#0.2f |", "2.50"},
      // if with round as the second rule
      {"0|if 0 then auto (Zoombrowser changed 128->0) else exp((#f/32)*ln(2))*100/32 |round 5 |",
       "auto (Zoombrowser changed 128->0)"},
      {"160|if 0 then auto (Zoombrowser changed 128->0) else exp((#f/32)*ln(2))*100/32 |round 5 |",
       "100"},
      // round steps
      {"803.7|round 5 |", "805"},
      {"exp((160/32)*ln(2))*100|round 5 |", "3200"},
      // exposure rules
      {"exp(-5.3*ln(2)) |expotimeround |", "1/40 sec"},
      {"1/(2^(8))|expotime ", "1/256 sec"},
      // a component the calculator rejects gives n/a, unless it is the if-value
      {"1/0|#0.2f", "n/a"},
      {"1/0|expotime ", "n/a"},
      {"1/0, 3|if 1/0 then none else #0.1f |", "none, 3.0"},
      // a rule that cannot format the number shows "Invalid", the other parts go on
      {"5, 6|#s", "Invalid, Invalid"},
      {"5|round 0 |", "Invalid"},
      {"5|round x |", "Invalid"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(CallValueRoutine(TranslateFormula, c.value), c.want) << c.value;
}

// The limit holds with and without a format rule, and for negative numbers too.
TEST_F(FormulaRoutines, TranslateFormulaShowsNoNumberBeyond32Bits) {
  EXPECT_EQ(CallValueRoutine(TranslateFormula, "1e20"), "n/a");
  EXPECT_EQ(CallValueRoutine(TranslateFormula, "-1e20|#0.2f EV"), "n/a");
}

// The quotient is worked out first and then formatted: 8000/1000000 is 0.008, whose reciprocal is
// 125. The word expotime is accepted in capitals too. Without a rule the number of decimals falls
// as the value grows, from 0.005 to 12. A quotient that cannot be calculated counts as 0.
TEST_F(FormulaRoutines, TranslateQuotientRule) {
  const TextCase cases[] = {
      {"24/2:#0.0f Fields", "12 Fields"},
      {"150/10:#0.1fx", "15.0x"},
      {"254/39.37:#0.2f mm", "6.45 mm"},
      {"560/100:F#0.1f", "F5.6"},
      {"250/100000:expotime", "1/400 sec"},
      {"8000/1000000:expotime", "1/125 sec"},      // not 1/126: the nearest denominator
      {"15000000/1000000:EXPOTIME", "15 sec"},     // not 16
      {"5/1000", "0.005"},
      {"250/100", "2.5"},
      {"1000/1000", "1.0"},
      {"12345/1000", "12"},
      {"-250/100", "-2.5"}, {"25/100", "0.25"},
      {"1/0:#0.0f", "0"},
      {"abc", "0.000"},
      {"1e308/1e-300", "0.000"},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(CallValueRoutine(TranslateQuotientRule, c.value), c.want) << c.value;
  // A format that does not suit a number throws here, where TranslateFormula answers "Invalid".
  EXPECT_THROW(CallValueRoutine(TranslateQuotientRule, "1/3:#s"), EConvertError);
}

// Nothing is calculated: the whole value is compared as text, so dates with colons and blanks
// work, and #s inserts it unchanged. Without a rule the value is returned as it is.
TEST_F(FormulaRoutines, TranslateConditional) {
  const TextCase cases[] = {
      {"0|if 0 then Auto else #s |", "Auto"},
      {"3|if 0 then Off else Mode #s |", "Mode 3"},
      {"9999:99:99 00:00:00|if 9999:99:99 00:00:00 then Not set else #s|", "Not set"},
      {"2010:01:01 00:00:00|if 9999:99:99 00:00:00 then Not set else #s|", "2010:01:01 00:00:00"},
      {"65535|if 65535 then n/a else #s|", "n/a"},
      {"12|if 65535 then n/a else #s|", "12"},
      {"7|#s", "7"},
      {"abc", "abc"},
      {"", ""},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(CallValueRoutine(TranslateConditional, c.value), c.want) << c.value;
  // The value 3 misses the if and reaches the else part, where #d cannot take a text.
  EXPECT_THROW(CallValueRoutine(TranslateConditional, "3|if 0 then Off else #d |"), EConvertError);
}
