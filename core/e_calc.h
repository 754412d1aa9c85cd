// Expression calculator for the formula rows of the tag tables
// ("exp(-5.3*ln(2))", "PENTAXEV(-13)").
//
// Grammar, lowest precedence first:
//   statement  = [variable "="] expression
//   expression = term {("+" | "-") term}
//   term       = power {("*" | "/" | "%") power}
//   power      = signed-factor ["^" power]          (right-associative)
//   signed     = {"+" | "-"} factor                 (binds tighter than "^";
//                                                    "--5" is 5)
//   factor     = "(" statement ")" | operand
// x ^ y keeps the sign of the base: sign(x) * e^(y * ln|x|), so "(-2)^2" is -4.
// The parse stops at the first token that cannot continue it ("1 2" is 1).
//
// Errors the grammar knows (a missing operand or ")", an unknown function, a
// value outside a function's domain, a divisor below 1e-100) mark the result
// invalid unless a later token is read ("1/0" is invalid, "1/0*2" is 2 and
// valid). Arithmetic faults (a NaN or infinite result, a remainder by a divisor
// that truncates to 0, an integer conversion out of range, a text longer than
// 255 characters or nested too deeply) end the evaluation: the result is 0 and
// invalid.
//
// Variables and the random numbers belong to the image being read
// (core/e_image_state.h): variables keep their values between the
// evaluations of one file, and both start afresh with each file.
#pragma once
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>

double CalcExpression(std::string_view aText, bool& aValid);

struct tCalcVariable {
  std::string Name;  // upper case
  double Value = 0;
};

// The calculator's state of one image.
struct tCalcState {
  std::map<std::string, tCalcVariable, std::less<>> Variables;
  std::minstd_rand Random{1};
};
// The variable aName (compared upper-cased), created with 0 when absent; nullptr
// when the list is full (an unknown name then reads as 0 and assignments to it
// are dropped).
tCalcVariable* FindOrAddCalcVariable(std::string_view aName);
// Remove every variable.
void ClearCalcVariables();
void FreeCalcVariables();
