// A test fixture that starts and ends every test with the option flags at their
// defaults, no error sink installed and an empty fallback error text.
#pragma once
#include <gtest/gtest.h>

#include "core/e_options.h"

class CleanOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    ResetOptionsToDefaults();
    SetErrorSink(nullptr, nullptr);
    FallbackErrorText.clear();
  }
};
