// Exceptions that the decoders raise for arithmetic range and overflow faults
// and catch at their own walk level ("Error Detected = " + message).
#pragma once
#include <stdexcept>
#include <string>

struct EQlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// An index or value outside its allowed range.
struct ERangeError : EQlError {
  ERangeError() : EQlError("Range check error") {}
  explicit ERangeError(const std::string& aMsg) : EQlError(aMsg) {}
};
// An integer result that does not fit its type.
struct EIntOverflow : EQlError {
  EIntOverflow() : EQlError("Integer overflow") {}
};
// Integer or real division by zero, or a real operation without a result.
struct EDivByZero : EQlError {
  EDivByZero() : EQlError("Division by zero") {}
};
// A file operation that failed (open, write, close); carries the error code.
struct EInOutError : EQlError {
  explicit EInOutError(int aCode) : EQlError("I/O error " + std::to_string(aCode)), Code(aCode) {}
  int Code;
};
// A text that does not hold the number it should.
struct EConvertError : EQlError {
  explicit EConvertError(const std::string& aMsg) : EQlError(aMsg) {}
};
