// Canon value routines: (routine, value) -> shown text.
#include <gtest/gtest.h>

#include <string>

#include "core/e_errors.h"
#include "makers/mCanonValues.h"
#include "valproc_call.h"

namespace {

// Calls Canon value routines directly with an item's value as text and compares the text they
// return, then checks how two lens lists are built. The table covers ordinary values, digit counts
// at the edges of a format and input that is no number.
struct tValueCase {
  const char *What;
  tTransProc Proc;
  const char *Value;
  const char *Shown;
};

// The D30 serial 10490420 is 160 * 65536 + 4660, shown as hex A0 and decimal 04660. The self timer
// counts tenths of a second: 16394 is 16384 + 10, so 1 sec with the custom mark.
const tValueCase kCases[] = {
    {"image number of seven digits", TranslateCanonImageNumber, "1234567",
     "123-4567"},
    {"image number of six digits", TranslateCanonImageNumber, "123456",
     "123456"},
    {"image number of eight digits", TranslateCanonImageNumber, "12345678",
     "12345678"},
    {"D30 serial", TranslateCanonSerialNumberD30, "10490420", "  A0-04660"},
    {"D30 serial not a number", TranslateCanonSerialNumberD30, "abc",
     "   0-00000"},
    {"1D serial", TranslateCanonSerialNumber1D, "12345", "012345"},
    {"1D serial not a number", TranslateCanonSerialNumber1D, "x", "000000"},
    {"other serial", TranslateCanonSerialNumber, "12345", "0000012345"},
    {"other serial with the top bit set", TranslateCanonSerialNumber, "-1",
     "4294967295"},
    {"other serial not a number", TranslateCanonSerialNumber, "", "0000000000"},
    {"self timer off", TranslateCanonSelfTimer, "0", "Off"},
    {"self timer 2 s", TranslateCanonSelfTimer, "20", "2 sec"},
    {"self timer 10 s", TranslateCanonSelfTimer, "100", "10 sec"},
    {"self timer custom", TranslateCanonSelfTimer, "16394", "1 sec, custom 4"},
};

TEST(CanonValueRoutines, ShowTheirValues) {
  for (const tValueCase &c : kCases)
    EXPECT_EQ(CallValueRoutine(c.Proc, c.Value), c.Shown) << c.What;
}

TEST(CanonValueRoutines, SelfTimerParsesStrictly) {
  // Unlike the serial routines, which show zeros for text that is no number, this one throws.
  EXPECT_THROW(CallValueRoutine(TranslateCanonSelfTimer, "2 s"), EConvertError);
}

TEST(CanonValueLists, LensListWithNoLensItemStartsWithIt) {
  const std::string plain = kCanonLensList;
  const std::string withNa = kCanonLensListNa;
  EXPECT_EQ(withNa, "0:n/a|" + plain);
  // The item is 10 characters long, so its last occurrence must end the list.
  EXPECT_EQ(plain.rfind("65535:n/a|"), plain.size() - 10);
}

} // namespace
