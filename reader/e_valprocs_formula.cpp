// Value routines that evaluate arithmetic written into the row itself: the
// formula, quotient and conditional rules, their exposure-time texts and the
// fraction reader several routines share.
//
// A formula row's value arrives as "expression|rule": the formatter has put
// the stored value into the expression, and the rule, with "#" standing for
// "%", says how each computed number is shown. Rules are read keyword by
// keyword ("if", "then", "else", "expotime", "expotimeround", "round", "|");
// the text before each keyword fills the slot of the keyword before it.
//
// A part whose stored value gives no number (the calculator rejects it, or
// the result is beyond 32 bits) shows "n/a" beside the stored value, never
// the formula's text: that text is ours, not the camera's.
#include <cmath>
#include <exception>
#include <string>
#include <string_view>

#include "core/e_calc.h"
#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "reader/e_valprocs.h"
#include "reader/e_valprocs_util.h"

using valprocs::TryRound;

namespace {

// Rule kinds; a keyword of the plain kind (then, else, "|") keeps the kind open.
enum tRuleKind { rkNone = 0, rkFormat = 1, rkIf = 2, rkExpoTime = 5, rkExpoTimeRound = 6, rkRound = 7 };

// Keyword slots of a formula rule.
enum tSlot { slIfValue = 2, slThen = 3, slElse = 4, slRoundStep = 7, slPostFormat = 8 };

struct tRuleKey {
  std::string_view Key;
  int Keyword;
  std::string_view Cut;  // the keyword text as it ends the slot before it
};

struct tParsedRule {
  std::string Slots[9];
  int Primary = rkNone;
  int Secondary = rkNone;
  std::string Text;  // the whole rule, "#" already "%"
};

// Feeds the rule to a keyword reader: after each character the accumulated
// text is searched for the keys in order, and the first key found closes the
// slot of the current keyword with the text before that key's cut text.
// The text held no key before the character came (it is emptied whenever one
// is found), so a key in it now ends with that character: testing the end is
// the whole search.
template <size_t N>
void ReadKeywords(std::string_view aRule, const tRuleKey (&aKeys)[N], int aIdle,
                  std::string* aSlots, void (*aOnKey)(int, void*), void* aData) {
  size_t begin = 0;  // the accumulated text is aRule[begin, i]
  int current = aIdle;
  for (size_t i = 0; i < aRule.size(); ++i) {
    const std::string_view acc = aRule.substr(begin, i + 1 - begin);
    for (const tRuleKey& k : aKeys) {
      if (k.Key.back() != aRule[i] || !acc.ends_with(k.Key)) continue;
      if (current != aIdle) aSlots[current] = Trim(PCopy(acc, 1, PPos(k.Cut, acc)));
      begin = i + 1;
      aOnKey(k.Keyword, aData);
      current = k.Keyword;
      break;
    }
  }
}

constexpr tRuleKey kFormulaKeys[] = {
    {"if ", 2, "if "},           {"then ", 3, " then "}, {"else ", 4, " else "},
    {"expotime ", 5, "expotime"}, {"expotimeround ", 6, "expotime"},
    {"round ", 7, "round"},      {"|", 8, " |"},
};

tParsedRule ParseFormulaRule(std::string_view aRule) {
  tParsedRule r;
  r.Text = std::string(aRule);
  r.Primary = r.Secondary = rkFormat;
  ReadKeywords(
      r.Text, kFormulaKeys, 1, r.Slots,
      [](int aKeyword, void* aData) {
        tParsedRule& rule = *static_cast<tParsedRule*>(aData);
        const int kind = (aKeyword == 2 || aKeyword == 5 || aKeyword == 6 || aKeyword == 7)
                             ? aKeyword
                             : rkFormat;
        if (rule.Primary == rkFormat) rule.Primary = kind;
        else if (rule.Secondary == rkFormat) rule.Secondary = kind;
      },
      &r);
  return r;
}

std::string FixedNoDecimals(double aValue) { return Format("%.0f", {aValue}); }

// What a formula shows where the stored value gives no number: an infinity,
// a divisor of zero, or a magnitude no camera setting has (a corrupt or unset
// value such as -2^31 steps); the entry's stored value stands beside it.
constexpr std::string_view kNoNumber = "n/a";

// Numbers beyond 32 bits have never come from a camera setting.
bool IsShowable(double x) { return std::isfinite(x) && std::fabs(x) <= INT32_MAX; }

// An else-text either only shows the number ("#0.2f", "#0.1fx", "#0.0f mm")
// or computes from it ("(#f/100)", "exp((#f/32)*ln(2))*100/32"); only the
// second kind is evaluated: a shown text is no expression ("1.0x" is not 1).
bool ShowsTheNumber(std::string_view aElseText) { return TrimView(aElseText).starts_with('%'); }

// aStep * Round(aValue / aStep); EDivByZero for a step of 0, ERangeError when
// the quotient cannot be rounded.
double RoundToStep(double aValue, double aStep) {
  if (aStep == 0) throw EDivByZero();
  return aStep * static_cast<double>(RoundHalfEven(aValue / aStep));
}

double RoundStepOf(const tParsedRule& aRule) { return StrToInt(aRule.Slots[slRoundStep]); }

// A number without a rule: the more digits before the point, the fewer after it.
std::string FormatPlainNumber(double x) {
  const int32_t n = Round32(x);  // x is showable, so it fits
  if (n < 2) return Format("%2.2f", {x});
  if (n <= 50) return Format("%2.1f", {x});
  return Format("%2.0f", {x});
}

// The else branch of an "if" rule for a number that is not the if-value.
std::string FormatElseBranch(double x, const tParsedRule& aRule) {
  const std::string& elseText = aRule.Slots[slElse];
  if (!ShowsTheNumber(elseText)) {
    bool valid = false;
    x = CalcExpression(Format(elseText, {x}), valid);
    if (!valid || !IsShowable(x)) return std::string(kNoNumber);
  }
  switch (aRule.Secondary) {
    case rkExpoTime: return FormatExposureSeconds(x);
    case rkExpoTimeRound: return FormatExposureRounded(x);
    case rkRound: return FixedNoDecimals(RoundToStep(x, RoundStepOf(aRule)));
    default:
      if (!aRule.Slots[slPostFormat].empty()) return Format(aRule.Slots[slPostFormat], {x});
      // A computed number without a format of its own reads as one without a rule.
      return ShowsTheNumber(elseText) ? Format(elseText, {x}) : FormatPlainNumber(x);
  }
}

// One computed, showable number shown by the rule; exceptions mean "Invalid"
// to the caller.
std::string FormatByRule(double x, const tParsedRule& aRule) {
  switch (aRule.Primary) {
    case rkIf:
      if (FixedNoDecimals(x) == aRule.Slots[slIfValue]) return aRule.Slots[slThen];
      return FormatElseBranch(x, aRule);
    case rkExpoTime: return FormatExposureSeconds(x);
    case rkExpoTimeRound: return FormatExposureRounded(x);
    case rkRound: {
      const double y = RoundToStep(x, RoundStepOf(aRule));
      if (aRule.Secondary != rkIf) return FixedNoDecimals(y);
      if (FixedNoDecimals(y) == aRule.Slots[slIfValue]) return aRule.Slots[slThen];
      return Format(aRule.Slots[slElse], {y});
    }
    default: return Format(aRule.Text, {x});
  }
}

// One ", "-separated part of a formula's expression, shown by the rule.
std::string FormatComponent(std::string_view aComponent, const tParsedRule& aRule) {
  if (aComponent.empty()) return {};
  bool valid = false;
  const double x = CalcExpression(aComponent, valid);
  if (!valid) {
    // The if-value may name a text the calculator rejects ("if 0/0 then n/a").
    if (aRule.Primary == rkIf && aComponent == aRule.Slots[slIfValue]) return aRule.Slots[slThen];
    return std::string(kNoNumber);
  }
  if (!IsShowable(x)) return std::string(kNoNumber);
  if (aRule.Primary == rkNone) return FormatPlainNumber(x);
  try {
    return FormatByRule(x, aRule);
  } catch (const std::exception&) {
    return "Invalid";
  }
}

// The shown denominator of a short exposure: nominal shutter steps by range.
double NominalDenominator(double r, int64_t n) {
  if (n < 0 || n >= 10000) return RoundToStep(r, 1000);
  if (n < 12) return r;
  if (n <= 13) return 13;
  if (n <= 50) return RoundToStep(r, 5);
  if (n <= 122) return RoundToStep(r, 10);
  if (n <= 128) return 125;
  if (n <= 200) return RoundToStep(r, 10);
  if (n <= 314) return RoundToStep(r, 50);
  if (n <= 334) return 320;
  if (n <= 634) return RoundToStep(r, 50);
  if (n <= 644) return 640;
  if (n <= 1299) return RoundToStep(r, 50);
  if (n <= 2599) return RoundToStep(r, 100);
  if (n <= 6499) return RoundToStep(r, 200);
  return RoundToStep(r, 500);
}

}  // namespace

double ParseMixedFraction(std::string_view aText) {
  std::string t = Trim(aText);
  double whole = 0;
  const int64_t star = PPos("*", t);
  if (star > 0) {
    int32_t w;
    if (!TryStrToInt(PCopy(t, 1, star - 1), w)) return 0;
    whole = w;
    t = PCopyFrom(t, star + 1);
  }
  const int64_t slash = PPos("/", t);
  if (slash == 0) return 0;
  const std::string numerator = PCopy(t, 1, slash - 1);
  std::string denominator = PCopyFrom(t, slash + 1);
  // A decimal comma in the denominator reads as the decimal point.
  const int64_t comma = PPos(",", denominator);
  if (comma > 0) denominator = ReplaceCharAt(denominator, ".", comma);
  if (denominator == "0") return 0;
  double result;
  if (StartsWith(numerator, "-")) {
    double n;
    int32_t d;
    if (!TryStrToFloat(PCopyFrom(numerator, 2), n) || !TryStrToInt(denominator, d) || d == 0)
      return 0;
    result = -(n + whole * d) / d;
  } else {
    double n, d;
    if (!TryStrToFloat(numerator, n) || !TryStrToFloat(denominator, d) || d == 0) return 0;
    result = (n + d * whole) / d;
  }
  return std::isfinite(result) ? result : 0;
}

std::string FormatExposureSeconds(double aSeconds) {
  int64_t v;
  if (aSeconds > 0 && aSeconds < 0.25001) {
    if (!TryRound(1 / aSeconds, v) || v > INT32_MAX) return std::string(kNoNumber);
    return Format("1/%d sec", {v});
  }
  if (!TryRound(aSeconds, v) || v > INT32_MAX || v < -INT32_MAX) return std::string(kNoNumber);
  if (v < 0) v = -v;
  if (v >= 11) return Format("%d sec", {v});
  return Format("%0.1f sec", {aSeconds});
}

std::string FormatExposureRounded(double x) {
  // An exposure of no time, of less than none or of more than 1000 seconds
  // comes from an unset or corrupt value.
  if (!(x > 0) || x > 1000) return std::string(kNoNumber);
  if (x < 0.3) {
    const double r = 1 / x;
    int64_t n, shown;
    if (!TryRound(r, n) || !TryRound(NominalDenominator(r, n), shown) || shown > INT32_MAX)
      return std::string(kNoNumber);
    if (DebugMode) return Format("1/%d sec [%4.4f = 1/%f]", {shown, x, r});
    return Format("1/%d sec", {shown});
  }
  const int64_t m = RoundHalfEven(100 * x);  // 30 to 100000 here
  double step = 10;
  const char* format = "%4.2f";
  if (m >= 400 && m <= 1499) {
    step = 100;
    format = "%4.1f";
  } else if (m >= 1500 && m <= 13000) {
    step = 500;
    format = "%4.0f";
  } else if (m > 13000) {
    step = 1000;
    format = "%4.0f";
  }
  const double v = RoundToStep(static_cast<double>(m), step) / 100;
  if (DebugMode) return Format(std::string(format) + " sec [1/%f]", {v, 1 / x});
  return Format(std::string(format) + " sec", {v});
}

void TranslateFormula(tRoutineContext&, const std::string& aValue, const std::string&, int32_t,
                      uint16_t, uint8_t, std::string& aResult) {
  std::string expression = aValue;
  tParsedRule rule;
  const int64_t bar = PPos(FormulaSeparator, aValue);
  if (bar > 0) {
    expression = PCopy(aValue, 1, bar - 1);
    const std::string ruleText = ReplaceEvery("#", "%", PCopy(aValue, bar + 1, 100));
    // An empty rule ("exp((%s-68)*ln(2)/16)|") asks for the plain number.
    if (!TrimView(ruleText).empty()) rule = ParseFormulaRule(ruleText);
  }
  std::string result;
  std::string_view rest = expression;
  for (bool first = true;; first = false) {
    const size_t sep = rest.find(ValueSeparator);
    if (!first) result += ValueSeparator;
    result += FormatComponent(rest.substr(0, sep), rule);
    if (sep == std::string_view::npos) break;
    rest.remove_prefix(sep + ValueSeparator.size());
  }
  aResult = result;
}

void TranslateQuotientRule(tRoutineContext&, const std::string& aValue, const std::string&,
                           int32_t, uint16_t, uint8_t, std::string& aResult) {
  std::string valueText = aValue;
  const int64_t colon = PPos(":", aValue);
  if (colon > 0) {
    std::string rule = PCopy(aValue, colon + 1, 100);
    const int64_t hash = PPos("#", rule);
    if (hash > 0) rule = ReplaceCharAt(rule, "%", hash);
    const double x = ParseMixedFraction(PCopy(aValue, 1, colon - 1));
    aResult = SameText(rule, "expotime") ? FormatExposureSeconds(x) : Format(rule, {x});
    return;
  }
  const double x = ParseMixedFraction(valueText);
  int64_t m;
  const char* format = "%0.0f";
  if (TryRound(x * 1000, m)) {
    if (m < 0) m = -m;
    if (m < 11) format = "%0.3f";
    else if (m <= 999) format = "%0.2f";
    else if (m <= 9999) format = "%0.1f";
  }
  aResult = Format(format, {x});
}

void TranslateConditional(tRoutineContext&, const std::string& aValue, const std::string&,
                          int32_t, uint16_t, uint8_t, std::string& aResult) {
  const int64_t bar = PPos(FormulaSeparator, aValue);
  if (bar == 0) {
    aResult = aValue;
    return;
  }
  const std::string expression = PCopy(aValue, 1, bar - 1);
  std::string rule = PCopy(aValue, bar + 1, 100);
  const int64_t hash = PPos("#", rule);
  if (hash > 0) rule = ReplaceCharAt(rule, "%", hash);
  // The blank lets the closing "|" cut the else-text off cleanly.
  const int64_t closing = PPos(FormulaSeparator, rule);
  if (closing > 0) PInsert(" ", rule, closing);

  static constexpr tRuleKey kKeys[] = {
      {"if ", 1, "if "}, {"then ", 2, " then "}, {"else ", 3, " else "}, {"|", 4, " |"}};
  struct tState {
    std::string Slots[5];
    bool Conditional = false;
  } state;
  ReadKeywords(
      rule, kKeys, 0, state.Slots,
      [](int aKeyword, void* aData) {
        if (aKeyword == 1) static_cast<tState*>(aData)->Conditional = true;
      },
      &state);
  if (!state.Conditional) {
    aResult = expression;
  } else if (expression == state.Slots[1]) {
    aResult = state.Slots[2];
  } else {
    aResult = Format(state.Slots[3], {expression});
  }
}
