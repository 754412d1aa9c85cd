// The window model without a display: a scripted desktop, the main window
// and its small windows, the program folder in a temporary folder and the
// option flags at their defaults before and after every test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/e_main.h"
#include "app/e_small_windows.h"
#include "clean_options_fixture.h"
#include "core/e_fileio.h"
#include "core/e_revazezo.h"
#include "fixtures/corpus.h"
#include "fixtures/scripted_gui.h"
#include "fixtures/temp_home.h"
#include "reader/e_imgdata.h"

class WindowTest : public CleanOptionsTest {
 protected:
  void TearDown() override {
    delete ImgData;
    ImgData = nullptr;
    ExifViewList.Clear();
    CleanOptionsTest::TearDown();
  }
  std::vector<std::string> Report() const { return Form.MemoReport.Lines.Lines(); }
  std::string Trace() const {
    return ReadFileBytes(Home.Dir / "_Quarzlens.rpt").value_or("");
  }

  tTempHome Home;
  tScriptedGui Gui;  // before the window, which installs itself as the display
  TFormMain Form;
  TFormShowImage ImageWindow;
  TAboutBox About;
  TFormMessage Messages;
};

// A camera file of the corpus beside the repository (fixtures/corpus.h).
inline std::string CorpusFile(const std::string& aName) { return qlcorpus::Path("camera/" + aName); }
