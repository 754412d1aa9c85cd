#include <gtest/gtest.h>

#include <string>

#include "makers/mOlympus_f.h"
#include "valproc_call.h"

namespace {

// The focus information's distance: the numerator is millimetres whatever
// the denominator; all ones (and the codes close to it) is infinity.
TEST(OlympusFocusDistance, ShowsMillimetresOrInfinity) {
  struct tCase {
    const char* Value;
    const char* Want;
  } cases[] = {
      {"705/1", "705.0 mm"},             // E-1
      {"250/10", "250.0 mm"},            // a body that writes 250 mm over 10
      {"385800/10", "385800.0 mm"},      // u760
      {"4294967295/10", "Infinity"},     // E-P3: all ones over 10
      {"4294967286/10", "Infinity"},     // u1020: FFFFFFF6 over 10
      {"4294967295/1", "Infinity"},
      {"-1/10", "Infinity"},             // the same as a signed text
      {"0/1", "0.0 mm"},
      {"5/0", "5.0 mm"},
      {"705", "705"},                    // not a fraction: as stored
      {"1/2, 3/4", "1/2, 3/4"},
  };
  for (const tCase& c : cases)
    EXPECT_EQ(CallValueRoutine(TranslateOlympusFocusDistance, c.Value), c.Want) << c.Value;
}

}  // namespace
