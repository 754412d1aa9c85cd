/*
 * Evaluates a formula text by recursive descent in one pass, computing values while it reads.
 * CalcExpression classifies the first token, then ParseStatement descends through expression,
 * term, power and signed factor to an operand, and each level hands its value back through a
 * reference. NextToken only classifies what stands at fPos; the method that uses the token moves
 * fPos past it, and the loops then test the next character with Ch(). After passing an operator,
 * NextToken must run before the next operand is parsed. Error() marks fKind and lets the parse go
 * on, while tCalcFault ends it. Variables and the random generator live in ImageState() and
 * outlast the call.
 */
#include "core/e_calc.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <random>

#include "core/e_errors.h"
#include "core/e_image_state.h"
#include "core/e_strings.h"

namespace {

// The parse position has always been one byte, so longer texts cannot be parsed.
constexpr size_t kMaxCalcText = 255;
// Recursion passes through ParsePower once per "(" and "^"; the text limit
// keeps this far below the stack's reach, the counter makes sure of it.
constexpr int kMaxCalcDepth = 200;
// Variables come from formula texts that may hold text from the file, so the
// list of one file is capped.
constexpr size_t kMaxCalcVariables = 4096;
constexpr double kTinyDivisor = 1e-100;

// Token kinds; tkEnd also marks an error.
enum : uint8_t {
  tkOperator = 0,
  tkOther = 1,
  tkVariable = 2,
  tkNumber = 3,
  tkSeparator = 4,
  tkEnd = 5,
  tkFunction = 6
};

// An arithmetic fault: ends the evaluation with the invalid result.
struct tCalcFault {};


enum class tFn {
  Abs, Arctan, Arcsin, Arccos, Cos, Cotan, Exp, E, Ln, Log10, Log2,
  Pi, PentaxEv, Random, Round, Sin, Sqr, Sqrt, Tan, Trunc
};
struct tFnRow {
  std::string_view Name;
  tFn Id;
  // Set for names that are read without parentheses; the others need "(" right after the name.
  bool IsConstant;
};
// By first letter, in the order they are tried.
constexpr tFnRow kFunctions[] = {
    {"ABS", tFn::Abs, false},     {"ARCTAN", tFn::Arctan, false}, {"ARCSIN", tFn::Arcsin, false},
    {"ARCCOS", tFn::Arccos, false}, {"COS", tFn::Cos, false},     {"COTAN", tFn::Cotan, false},
    {"EXP", tFn::Exp, false},     {"E", tFn::E, true},            {"LN", tFn::Ln, false},
    {"LOG10", tFn::Log10, false}, {"LOG2", tFn::Log2, false},     {"PI", tFn::Pi, true},
    {"PENTAXEV", tFn::PentaxEv, false}, {"RANDOM", tFn::Random, false},
    {"ROUND", tFn::Round, false}, {"SIN", tFn::Sin, false},       {"SQR", tFn::Sqr, false},
    {"SQRT", tFn::Sqrt, false},   {"TAN", tFn::Tan, false},       {"TRUNC", tFn::Trunc, false},
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsOperatorChar(char c) { return std::string_view("%()*+-/=^").find(c) != std::string_view::npos; }
// An identifier ends at these; "(" belongs to it ("SIN(X" is one identifier).
bool EndsIdentifier(char c) {
  return std::string_view("\t %)*+-/;=\\^").find(c) != std::string_view::npos;
}
// A word (number text, function name) ends at these.
bool EndsWord(char c) { return std::string_view(" %()*+-/;=\\^").find(c) != std::string_view::npos; }

// Turns an infinity or NaN into a fault at the step that produced it, so later steps need no test
// for one.
double Finite(double x) {
  if (!std::isfinite(x)) throw tCalcFault();
  return x;
}

double Power(double x, double y) {
  // The logarithm of 0 is not finite, so a zero base is settled first: 0^0 is 1, and 0 to any
  // other exponent, a negative one too, is 0.
  if (x == 0) return y == 0 ? 1 : 0;
  const double sign = x < 0 ? -1 : 1;
  return Finite(sign * std::exp(y * std::log(std::fabs(x))));
}

// Takes x as a count of eighths in which the remainders 3 and 5 stand for one third and two
// thirds. The sign is set aside so that negative values mirror positive ones: -13 splits into 8
// and 5 and gives -(8 + 16/3) / 8, about -1.667.
double PentaxEv(double x) {
  const int64_t n = RoundHalfEven(x);  // |n| < 2^63: RoundHalfEven refuses the ends
  const double s = n >= 0 ? 1 : -1;
  const int64_t d = n >= 0 ? n : -n;
  const int64_t r = d % 8;
  if (r == 3) return s * (static_cast<double>(d - 3) + 8.0 / 3) / 8;
  if (r == 5) return s * (static_cast<double>(d - 5) + 16.0 / 3) / 8;
  return static_cast<double>(n) / 8;
}

double RandomBelow(double x) {
  const int64_t t = Trunc64(x);
  if (t > INT32_MAX || t < INT32_MIN) throw tCalcFault();
  // The distribution needs a range that is not empty, so zero and negative bounds give 0 without a
  // draw. A bound of 6 gives 0 to 5.
  if (t <= 0) return 0;
  return static_cast<double>(std::uniform_int_distribution<int64_t>(0, t - 1)(ImageState().Calc.Random));
}

// One object parses one text: nothing sets fPos back to the start for a second.
class tCalcParser {
 public:
  // The kind is the caller's variable, because CalcExpression reads the error mark from it after
  // the parse.
  tCalcParser(std::string_view aText, uint8_t& aKind) : fText(aText), fKind(aKind) {}

  void NextToken() {
    SkipBlanks();
    if (fPos > fText.size()) {
      fKind = tkEnd;
      return;
    }
    const char c = Ch();
    if (IsOperatorChar(c))
      fKind = tkOperator;
    else if (c == ';')
      fKind = tkSeparator;
    else if ((c >= '0' && c <= '9') || c == '.' || c == ',')
      fKind = tkNumber;
    else if (IsLetter(c)) {
      // The identifier takes in a "(", which makes "SIN(X" a function. In "SIN (X)" it ends at the
      // blank, so SIN counts as a variable there.
      const std::string id = Identifier();
      fKind = (id.find('(') != std::string::npos || id == "PI" || id == "E") ? tkFunction
                                                                              : tkVariable;
    } else
      fKind = tkOther;
  }

  void ParseStatement(double& aValue) {
    if (fKind == tkVariable) {
      const size_t start = fPos;
      const std::string name = Identifier();
      fPos += name.size();
      SkipBlanks();
      if (Ch() == '=') {
        ++fPos;
        NextToken();
        ParseExpression(aValue);
        // Stored after the expression is complete, so "a=a+1" still reads the old value on the
        // right, and a thrown fault skips the store.
        if (tCalcVariable* v = FindOrAddCalcVariable(name)) v->Value = aValue;
        return;
      }
      // No assignment: go back so that the name is read again as an operand. fKind is still
      // tkVariable, since NextToken has not run in between.
      fPos = start;
    }
    ParseExpression(aValue);
  }

 private:
  // The zero past the end matches no operator, so the parse loops stop there without a bounds test
  // of their own.
  char Ch() const { return fPos <= fText.size() ? fText[fPos - 1] : '\0'; }
  void SkipBlanks() {
    while (fPos <= fText.size() && IsBlank(fText[fPos - 1])) ++fPos;
  }
  // The mark lasts only until the next NextToken, which overwrites fKind.
  void Error() { fKind = tkEnd; }
  // The identifier or word at the position, upper-cased; the position stays.
  template <typename tEnds>
  std::string ReadAt(tEnds aEnds) const {
    size_t end = fPos;
    while (end <= fText.size() && !aEnds(fText[end - 1])) ++end;
    // Both positions are 1-based and end is one past the last character, so only the start needs
    // the - 1.
    return UpperCase(fText.substr(fPos - 1, end - fPos));
  }
  std::string Identifier() const { return ReadAt(EndsIdentifier); }
  std::string Word() const { return ReadAt(EndsWord); }

  void ParseExpression(double& aValue) {
    ParseTerm(aValue);
    while (Ch() == '+' || Ch() == '-') {
      const char op = Ch();
      ++fPos;
      NextToken();
      // Starts at 0 because an operator in the place of an operand sets no value: "2+*3" is
      // computed as 2 + 0 * 3 = 2.
      double right = 0;
      ParseTerm(right);
      aValue = Finite(op == '+' ? aValue + right : aValue - right);
    }
  }

  void ParseTerm(double& aValue) {
    ParsePower(aValue);
    while (Ch() == '*' || Ch() == '/' || Ch() == '%') {
      const char op = Ch();
      ++fPos;
      NextToken();
      double right = 0;
      ParsePower(right);
      if (op == '*') {
        aValue = Finite(aValue * right);
      } else if (std::fabs(right) < kTinyDivisor) {
        Error();  // the left value stays
      } else if (op == '/') {
        aValue = Finite(aValue / right);
      } else {
        // Both sides are cut to integers first, so 7.9 % 2.5 is 7 % 2 = 1. A divisor such as 0.5
        // passes the test above but becomes 0 here, hence the second test.
        const int64_t a = Trunc64(aValue);
        const int64_t b = Trunc64(right);
        if (b == 0) throw tCalcFault();
        // INT64_MIN % -1 overflows in C++; a remainder by -1 is 0 for every value, so it is not
        // computed.
        aValue = static_cast<double>(b == -1 ? 0 : a % b);
      }
    }
  }

  void ParsePower(double& aValue) {
    // Counts the calls still open, so a long chain of factors does not add up. A throw leaves the
    // count raised, which does not matter because the parser is discarded with the evaluation.
    if (++fDepth > kMaxCalcDepth) throw tCalcFault();
    ParseSignedFactor(aValue);
    if (Ch() == '^') {
      ++fPos;
      NextToken();
      double exponent = 0;
      // Calls itself for the exponent, so 2^3^2 raises 2 to the power 9.
      ParsePower(exponent);
      aValue = Power(aValue, exponent);
    }
    --fDepth;
  }

  // A run of signs before a factor multiplies out ("--5" is 5, "-+5" is -5):
  // formula rows put a stored value behind their own sign ("exp(-%s*ln(2))"),
  // so a negative value arrives as "--5".
  void ParseSignedFactor(double& aValue) {
    bool negative = false;
    while (Ch() == '+' || Ch() == '-') {
      if (Ch() == '-') negative = !negative;
      ++fPos;
      NextToken();
    }
    ParseFactor(aValue);
    if (negative) aValue = -aValue;
  }

  void ParseFactor(double& aValue) {
    if (fKind == tkOperator && Ch() == '(') {
      ParseParenthesised(aValue);
      return;
    }
    ParseOperand(aValue);
  }

  // "(" statement ")", the position at the "(".
  void ParseParenthesised(double& aValue) {
    ++fPos;
    NextToken();
    // A whole statement may stand here: "(a=2)*3" assigns 2 to the variable and gives 6.
    ParseStatement(aValue);
    if (Ch() == ')') {
      ++fPos;
      SkipBlanks();
    } else {
      Error();
    }
  }

  // A variable or number leaves fPos on the next character that is not blank and fKind as it was.
  // The callers' loops rely on the first, the final validity test on the second.
  void ParseOperand(double& aValue) {
    switch (fKind) {
      case tkVariable: {
        const std::string name = Identifier();
        fPos += name.size();
        SkipBlanks();
        const tCalcVariable* v = FindOrAddCalcVariable(name);
        aValue = v != nullptr ? v->Value : 0;
        break;
      }
      case tkNumber: {
        const std::string word = Word();
        fPos += word.size();
        SkipBlanks();
        aValue = NumberOf(word);
        break;
      }
      case tkFunction:
        ParseFunction(aValue);
        break;
      case tkOperator:
        break;  // no value and no error: the factor keeps its value
      default:
        Error();  // an operand is missing
    }
  }

  // Rewrites a leading dot and a decimal comma before converting: ".5" is read as 0.5 and "1,5" as
  // 1.5.
  static double NumberOf(std::string word) {
    if (!word.empty() && word[0] == '.') word = "0" + word;
    if (const size_t comma = word.find(','); comma != std::string::npos) word[comma] = '.';
    double v = 0;
    return TryStrToFloat(word, v) ? v : 0;  // a text that does not convert is 0, no error
  }

  void ParseFunction(double& aValue) {
    const std::string word = Word();
    fPos += word.size();
    const tFnRow* fn = nullptr;
    for (const tFnRow& row : kFunctions)
      if (row.Name == word) {
        fn = &row;
        break;
      }
    if (fn == nullptr) {
      Error();
      return;
    }
    if (fn->IsConstant) {
      aValue = fn->Id == tFn::Pi ? std::numbers::pi : std::numbers::e;
      SkipBlanks();
      return;
    }
    if (Ch() != '(') {
      Error();
      return;
    }
    double x = 0;
    ParseParenthesised(x);
    Apply(fn->Id, x, aValue);
  }

  // Computes fn(x) into aValue; a value outside the domain is an error and
  // leaves aValue as it was.
  void Apply(tFn aFn, double x, double& aValue) {
    double r = 0;
    switch (aFn) {
      case tFn::Abs: r = std::fabs(x); break;
      case tFn::Arctan: r = std::atan(x); break;
      case tFn::Arcsin:
        // The formula divides by sqrt(1 - x * x), which is 0 at 1 and -1, so both ends are refused
        // too.
        if (std::fabs(x) >= 1) return Error();
        r = std::atan(x / std::sqrt(1 - x * x));
        break;
      case tFn::Arccos:
        if (x == 0 || x >= 1) return Error();
        r = std::atan(Finite(std::sqrt(1 - x * x)) / x);
        break;
      case tFn::Cos: r = std::cos(x); break;
      case tFn::Cotan: {
        const double s = std::sin(x);
        if (s == 0) return Error();
        r = std::cos(x) / s;
        break;
      }
      case tFn::Exp: r = std::exp(x); break;
      case tFn::Ln:
      case tFn::Log10:
      case tFn::Log2:
        if (x <= 0) return Error();
        r = std::log(x);
        if (aFn == tFn::Log10) r /= std::log(10.0);
        if (aFn == tFn::Log2) r /= std::log(2.0);
        break;
      case tFn::PentaxEv: r = PentaxEv(x); break;
      case tFn::Random: r = RandomBelow(x); break;
      case tFn::Round: r = static_cast<double>(RoundHalfEven(x)); break;
      case tFn::Sin: r = std::sin(x); break;
      case tFn::Sqr: r = x * x; break;
      // A negative x gives a NaN, which Finite below turns into a fault, whereas LN(-1) only sets
      // the error mark.
      case tFn::Sqrt: r = std::sqrt(x); break;
      case tFn::Tan: {
        const double c = std::cos(x);
        if (c == 0) return Error();
        r = std::sin(x) / c;
        break;
      }
      case tFn::Trunc: r = static_cast<double>(Trunc64(x)); break;
      case tFn::E:
      case tFn::Pi: break;
    }
    aValue = Finite(r);
  }

  std::string_view fText;
  uint8_t& fKind;
  size_t fPos = 1;  // 1-based
  int fDepth = 0;
};

}  // namespace

double CalcExpression(std::string_view aText, bool& aValid) {
  aValid = false;
  if (aText.size() > kMaxCalcText) return 0;
  uint8_t kind = tkEnd;
  tCalcParser parser(aText, kind);
  parser.NextToken();
  // A text that starts with ";" or an unclassified character is a valid 0 and is not parsed. The
  // same token after an operator counts as a missing operand.
  if (kind == tkOther || kind == tkSeparator) {
    aValid = true;
    return 0;
  }
  double value = 0;
  try {
    parser.ParseStatement(value);
  } catch (const tCalcFault&) {
    return 0;
  } catch (const EQlError&) {  // range errors of the integer conversions
    return 0;
  }
  // With an error mark the value reached so far is still returned ("1/0" gives 1 and invalid); a
  // fault returns 0.
  aValid = kind != tkEnd;
  return value;
}

tCalcVariable* FindOrAddCalcVariable(std::string_view aName) {
  const std::string name = UpperCase(aName);
  auto& variables = ImageState().Calc.Variables;
  // Looked up before the cap is tested, so known names still work when the list is full. Reading
  // an unknown name adds it as well. Map nodes do not move, so the pointer holds until the
  // variables are cleared.
  if (auto it = variables.find(name); it != variables.end()) return &it->second;
  if (variables.size() >= kMaxCalcVariables) return nullptr;
  const auto added = variables.try_emplace(name, tCalcVariable{name, 0}).first;
  return &added->second;
}

// The random generator is not reset and goes on in its sequence.
void ClearCalcVariables() { ImageState().Calc.Variables.clear(); }
void FreeCalcVariables() { ImageState().Calc.Variables.clear(); }
