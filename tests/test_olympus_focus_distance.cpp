#include <gtest/gtest.h>

#include <string>

#include "makers/mOlympus_f.h"
#include "valproc_call.h"

namespace {

// The focus information's distance: a fraction in mm whose numerator, read as
// a signed 32-bit number, turns negative for the camera's infinity codes.
TEST(OlympusFocusDistance, ShowsMillimetresOrInfinity) {
  struct tCase {
    const char* Value;
    const char* Want;
  } cases[] = {
      {"705/1", "705.0 mm"},        // E-1
      {"385800/10", "38580.0 mm"},  // u760
      {"-1/10", "Infinity"},        // E-P3: all ones over 10
      {"-10/10", "Infinity"},       // u1020: FFFFFFF6 over 10
      {"-1/1", "Infinity"},
      {"0/1", "0.0 mm"},
      {"5/0", "n/a"},
      {"705", "705"},                // not a fraction: as stored
      {"1/2, 3/4", "1/2, 3/4"},
  };
  for (const tCase& c : cases)
    EXPECT_EQ(CallValueRoutine(TranslateOlympusFocusDistance, c.Value), c.Want) << c.Value;
}

}  // namespace
