#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/e_calc.h"

namespace {

class Calc : public ::testing::Test {
 protected:
  void SetUp() override { ClearCalcVariables(); }
  void TearDown() override { ClearCalcVariables(); }
};

struct tCase {
  const char* Text;
  double Value;
  bool Valid;
};

void ExpectCases(const tCase* aBegin, const tCase* aEnd) {
  for (const tCase* c = aBegin; c != aEnd; ++c) {
    bool valid = !c->Valid;
    const double v = CalcExpression(c->Text, valid);
    EXPECT_EQ(valid, c->Valid) << '"' << c->Text << '"';
    EXPECT_NEAR(v, c->Value, 1e-9) << '"' << c->Text << '"';
  }
}

}  // namespace

TEST_F(Calc, GrammarAndPrecedence) {
  const tCase cases[] = {
      {"exp(-5.3*ln(2))", std::exp(-5.3 * std::log(2.0)), true},
      {"EXP(-5.3*LN(2))", std::exp(-5.3 * std::log(2.0)), true},
      {"1+2*3", 7, true},
      {"(1+2)*3", 9, true},
      {"10-4-3", 3, true},
      {"2^3^2", 512, true},  // right-associative
      {"(-2)^2", -4, true},  // the power keeps the sign of the base
      {"-2^2", -4, true},    // the sign binds tighter than "^"
      {"2^-1", 0.5, true},
      {"--5", 5, true},  // a run of signs multiplies out
      {"-+5", -5, true},
      {"- -5", 5, true},
      {"2*--3", 6, true},
      {"exp(--2*ln(2))", 4, true},  // a negative value behind a formula's own sign
      {"--", 0, false},
      {"0^0", 1, true},
      {"0^2", 0, true},
      {"0^-2", 0, true},
      {"(-8)^(1/3)", -2, true},
      {"1,5*2", 3, true},  // decimal comma
      {".5", 0.5, true},
      {",25", 0.25, true},
      {"1E3", 1000, true},
      {" \t 4 * 2 ", 8, true},
      {"10/3", 10.0 / 3, true},
      {"7.9 % 2.5", 1, true},  // remainder of the truncated operands
      {"-7 % 3", -1, true},    // with the sign of the dividend
      {"1 2", 1, true},        // the parse stops at the first token that cannot continue
      {"3)", 3, true},
      {"*3", 0, true},  // an operator gives no operand value and no error
      {"#5", 0, true},  // not parsed at all
      {";1", 0, true},
      {"12abc", 0, true},  // a number text that does not convert is 0
  };
  ExpectCases(std::begin(cases), std::end(cases));
}

TEST_F(Calc, FunctionsAndConstants) {
  const double pi = std::numbers::pi;
  const tCase cases[] = {
      {"SQRT(16)", 4, true},  // SIN and SQR are tried first and do not match
      {"sqr(3)", 9, true},
      {"ABS(-3)", 3, true},
      {"LOG10(1000)", 3, true},
      {"LOG2(8)", 3, true},
      {"ROUND(2.5)", 2, true},  // halves to the even neighbour
      {"ROUND(3.5)", 4, true},
      {"TRUNC(-2.7)", -2, true},
      {"ARCTAN(1)*4", pi, true},
      {"ARCSIN(0.5)", pi / 6, true},
      {"ARCCOS(0.5)", pi / 3, true},
      {"ARCCOS(-0.5)", -pi / 3, true},  // the arctan form gives a negative angle
      {"TAN(PI/4)", 1, true},
      {"COTAN(PI/4)", 1, true},
      {"COS(0)+SIN(0)", 1, true},
      {"PI", pi, true},
      {"2*E", 2 * std::numbers::e, true},
      {"PENTAXEV(3)", 1.0 / 3, true},
      {"PENTAXEV(5)", 2.0 / 3, true},
      {"PENTAXEV(11)", 1 + 1.0 / 3, true},
      {"PENTAXEV(-13)", -(1 + 2.0 / 3), true},
      {"PENTAXEV(12)", 1.5, true},
      {"PENTAXEV(-12)", -1.5, true},
      {"SQRT (4)", 0, true},  // "SQRT" without a direct "(" is a variable
  };
  ExpectCases(std::begin(cases), std::end(cases));
}

TEST_F(Calc, RecordedErrorsAndTheirRecovery) {
  const tCase cases[] = {
      {"", 0, false},
      {"-", 0, false},
      {"2*", 0, false},
      {"1/0", 1, false},      // the left value stays
      {"10/0.0", 10, false},
      {"1/0*2", 2, true},     // the token after the error replaces it
      {"5 % 0", 5, false},
      {"(1+2", 3, false},     // missing ")"
      {"((1)", 1, false},
      {"1))", 1, true},
      {"SQRT(16", 4, false},
      {"LN(0)", 0, false},    // outside the domain: not computed
      {"LN(0)+1", 1, true},
      {"LOG2(-1)", 0, false},
      {"ARCSIN(1)", 0, false},
      {"ARCCOS(0)", 0, false},
      {"ARCCOS(1)", 0, false},
      {"COTAN(0)", 0, false},
      {"FOO(1)", 0, false},   // unknown function
      {"Q(1)", 0, false},     // first letter outside the table
      {"2*SINX(1)", 0, false},
  };
  ExpectCases(std::begin(cases), std::end(cases));
}

TEST_F(Calc, ArithmeticFaultsGiveTheInvalidResult) {
  std::string longSum;
  while (longSum.size() < 300) longSum += "1+";
  std::string powerChain;
  while (powerChain.size() < 254) powerChain += "2^";
  powerChain += "9";
  const std::string unclosed = std::string(254, '(') + "1";
  const tCase cases[] = {
      {"1 % 0.5", 0, false},  // the divisor truncates to 0
      {"SQRT(-1)", 0, false},
      {"ARCCOS(-2)", 0, false},
      {"EXP(1000)", 0, false},
      {"1E308*10", 0, false},
      {"-1E308-1E308", 0, false},
      {"2^2000", 0, false},
      {"(-2)^5000", 0, false},
      {"1E300*1E300", 0, false},
      {"ROUND(1E300)", 0, false},
      {"TRUNC(-1E19)", 0, false},
      {"PENTAXEV(1E19)", 0, false},
      {"RANDOM(1E10)", 0, false},
      {"1E19 % 3", 0, false},
      {longSum.c_str(), 0, false},  // longer than 255 characters
      {powerChain.c_str(), 0, false},
      {unclosed.c_str(), 0, false},
  };
  ExpectCases(std::begin(cases), std::end(cases));
}

TEST_F(Calc, LongestTextsStillParse) {
  std::string sum = "1";
  while (sum.size() + 2 <= 255) sum += "+1";
  ASSERT_EQ(sum.size(), 255u);
  const std::string nested = std::string(127, '(') + "7" + std::string(127, ')');
  ASSERT_EQ(nested.size(), 255u);
  const std::string signs = std::string(254, '-') + "1";
  const tCase cases[] = {
      {sum.c_str(), 128, true},
      {nested.c_str(), 7, true},
      {signs.c_str(), 1, true},  // an even run of signs
  };
  ExpectCases(std::begin(cases), std::end(cases));
}

TEST_F(Calc, HostileBytesNeverCrash) {
  const std::string texts[] = {
      std::string("\0\xFF", 2), std::string("1\0+2", 4), "NAN", "INF*2", "1E999",
      "((((((((((", "))))", "=====", "X=(Y=(Z=", "RANDOM(-5)", "RANDOM(0)", "\\^%",
  };
  for (const std::string& t : texts) {
    bool valid = false;
    const double v = CalcExpression(t, valid);
    EXPECT_TRUE(std::isfinite(v)) << t;
  }
  bool valid = false;
  const double r = CalcExpression("RANDOM(6)", valid);
  EXPECT_TRUE(valid);
  EXPECT_TRUE(r >= 0 && r < 6 && r == std::floor(r));
}

TEST_F(Calc, VariablesPersistBetweenEvaluations) {
  const tCase cases[] = {
      {"X=4", 4, true},
      {"x*2", 8, true},  // names are upper-cased
      {"Y+1", 1, true},  // read before assignment: created with 0
      {"Y", 0, true},
      {"(Z=3)*2", 6, true},
      {"Z", 3, true},
      {"A=B=1", 0, true},  // the right side is an expression: A gets B, "=1" is ignored
      {"A", 0, true},
      {"B", 0, true},
      {"W=", 0, false},  // stores the statement's start value and is invalid
      {"W", 0, true},
      {"X = X + 1", 5, true},
      {"X", 5, true},
  };
  ExpectCases(std::begin(cases), std::end(cases));
  ClearCalcVariables();
  bool valid = false;
  EXPECT_EQ(CalcExpression("X", valid), 0);
}

TEST_F(Calc, VariableListIsCapped) {
  bool valid = false;
  for (int i = 0; i < 5000; ++i) {
    std::string assignment = "V";
    assignment.append(std::to_string(i)).append("=1");
    CalcExpression(assignment, valid);
  }
  EXPECT_EQ(CalcExpression("V0", valid), 1);
  EXPECT_EQ(CalcExpression("NEWNAME=5", valid), 5);  // still evaluated...
  EXPECT_TRUE(valid);
  EXPECT_EQ(CalcExpression("NEWNAME", valid), 0);  // ...but not kept
  EXPECT_EQ(FindOrAddCalcVariable("NEWNAME"), nullptr);
}
