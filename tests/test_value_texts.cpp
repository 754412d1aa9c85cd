#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/e_value_texts.h"

namespace {
// Long enough that a copy would need a buffer of its own.
const std::string kLong = "a value text longer than a short string keeps inline";
const std::string kOther = "another value text, also too long to be kept inline";

struct tStep {
  const char* what;
  std::function<void(tValueTexts&)> change;
  std::string value, decoded, data;
};

void ExpectTexts(const tValueTexts& e, const tStep& s) {
  SCOPED_TRACE(s.what);
  EXPECT_EQ(e.Value(), s.value);
  EXPECT_EQ(e.Decoded(), s.decoded);
  EXPECT_EQ(e.Data(), s.data);
}
}  // namespace

// Each step changes one text; the others must keep what they held, whichever
// of them was reading another's text at the time.
TEST(ValueTexts, EachTextKeepsItsOwnContentWhenAnotherChanges) {
  const std::vector<tStep> steps = {
      {"value set", [](tValueTexts& e) { e.SetValue(kLong); }, kLong, "", ""},
      {"decoded = value", [](tValueTexts& e) { e.SetDecoded(e.Value()); }, kLong, kLong, ""},
      {"data = decoded", [](tValueTexts& e) { e.SetData(e.Decoded()); }, kLong, kLong, kLong},
      {"value changes", [](tValueTexts& e) { e.SetValue(kOther); }, kOther, kLong, kLong},
      {"decoded changes", [](tValueTexts& e) { e.SetDecoded("x"); }, kOther, "x", kLong},
      {"data = value", [](tValueTexts& e) { e.SetData(kOther); }, kOther, "x", kOther},
      {"decoded = value again", [](tValueTexts& e) { e.SetDecoded(std::string(kOther)); },
       kOther, kOther, kOther},
      {"value edited in place", [](tValueTexts& e) { e.EditValue() += "!"; }, kOther + "!", kOther,
       kOther},
      {"decoded edited in place", [](tValueTexts& e) { e.EditDecoded().push_back('?'); },
       kOther + "!", kOther + "?", kOther},
      {"data edited in place", [](tValueTexts& e) { e.EditData().clear(); }, kOther + "!",
       kOther + "?", ""},
      {"all cleared", [](tValueTexts& e) { e.ClearValue(); e.ClearDecoded(); e.ClearData(); }, "",
       "", ""},
  };
  tValueTexts e;
  for (const tStep& s : steps) {
    s.change(e);
    ExpectTexts(e, s);
    const tValueTexts copy = e;  // a copy reads the same texts
    ExpectTexts(copy, s);
  }
}

TEST(ValueTexts, ClearingAReadTextLeavesItsReadersTheirText) {
  tValueTexts e;
  e.SetValue(kLong);
  e.SetDecoded(kLong);
  e.SetData(kLong);
  e.ClearValue();
  EXPECT_EQ(e.Value(), "");
  EXPECT_EQ(e.Decoded(), kLong);
  EXPECT_EQ(e.Data(), kLong);
  e.ClearDecoded();
  EXPECT_EQ(e.Decoded(), "");
  EXPECT_EQ(e.Data(), kLong);
}

TEST(ValueTexts, AnEqualTextIsHeldOnce) {
  tValueTexts e;
  e.SetValue(kLong);
  e.SetDecoded(kLong);
  e.SetData(e.Decoded());
  EXPECT_EQ(&e.Decoded(), &e.Value());
  EXPECT_EQ(&e.Data(), &e.Value());
  e.SetDecoded(kOther);
  e.SetData(kOther);
  EXPECT_EQ(&e.Data(), &e.Decoded());
  EXPECT_NE(&e.Decoded(), &e.Value());
}

// A text given as a view of one of the entry's own texts: the change must not
// read bytes the hand-over to the other texts has already rewritten.
TEST(ValueTexts, ATextViewingTheEntrysOwnTextsIsCopiedWhole) {
  // Short texts live inside the string objects, long ones in buffers of their own.
  const std::pair<std::string, std::string> pairs[] = {{kLong, kOther}, {"short one", "short two"}};
  for (const auto& [one, two] : pairs) {
    SCOPED_TRACE(one);
    tValueTexts e;
    e.SetValue(one);
    e.SetDecoded(two);
    e.SetData(e.Decoded());
    e.SetDecoded(std::string_view(e.Data()).substr(3));
    EXPECT_EQ(e.Decoded(), two.substr(3));
    EXPECT_EQ(e.Data(), two);

    e.SetData(two + "x");
    e.SetDecoded(e.Value());
    e.SetValue(std::string_view(e.Data()).substr(2));
    EXPECT_EQ(e.Value(), two.substr(2) + "x");
    EXPECT_EQ(e.Decoded(), one);

    e.SetValue(std::string_view(e.Value()).substr(1, 5));
    EXPECT_EQ(e.Value(), two.substr(3, 5));
    EXPECT_EQ(e.Decoded(), one);

    // Value read by Decoded and Data, then replaced by a part of itself.
    e.SetDecoded(e.Value());
    e.SetData(e.Value());
    e.SetValue(std::string_view(e.Value()).substr(1));
    EXPECT_EQ(e.Value(), two.substr(4, 4));
    EXPECT_EQ(e.Decoded(), two.substr(3, 5));
    EXPECT_EQ(e.Data(), two.substr(3, 5));
    // Decoded read by Data, then replaced by a part of itself.
    e.SetDecoded(one);
    e.SetData(one);
    e.SetDecoded(std::string_view(e.Decoded()).substr(2));
    EXPECT_EQ(e.Decoded(), one.substr(2));
    EXPECT_EQ(e.Data(), one);
  }
}
