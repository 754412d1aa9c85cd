// A test fixture that starts and ends every test with the option flags at their
// defaults, a fresh state of the image being read (the spare state when no
// image is alive) and an empty fallback error text.
#pragma once
#include <gtest/gtest.h>

#include "core/e_image_state.h"
#include "core/e_options.h"

class CleanOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    ResetOptionsToDefaults();
    ImageState().StartFile();
    FallbackErrorText.clear();
  }
};
