// The options dialog through the control layer: each box sets its flag at
// once, Debug Mode enables the dump boxes and shows the Options tab, and
// what was clicked is in the options file at the end of the run.
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/e_options_dialog.h"
#include "app/e_program.h"
#include "core/e_options.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/temp_dir.h"
#include "window_fixture.h"

namespace {
class OptionsDialogTest : public WindowTest {
 protected:
  TFormOptions Options;
};
}  // namespace

TEST_F(OptionsDialogTest, EachBoxSetsItsFlagTheMomentItIsClicked) {
  Options.CheckBoxDebugMode.Click();  // the dump boxes can be clicked only in debug mode
  ASSERT_TRUE(DebugMode);
  for (const auto& group : {Options.StandardBoxes(), Options.FileOutputBoxes(), Options.AdvancedBoxes()}) {
    for (const TFormOptions::tFlagBox& b : group) {
      if (b.Box == &Options.CheckBoxDebugMode) continue;
      SCOPED_TRACE(b.Box->Caption);
      const bool before = *b.Flag;
      EXPECT_EQ(b.Box->Checked, before);
      b.Box->Click();
      EXPECT_EQ(*b.Flag, !before);
      b.Box->Click();
      EXPECT_EQ(*b.Flag, before);
    }
  }
  EXPECT_EQ(Options.StandardBoxes().size() + Options.FileOutputBoxes().size() + Options.AdvancedBoxes().size(),
            23u);
}

TEST_F(OptionsDialogTest, DebugModeEnablesTheDumpBoxesAndShowsTheOptionsTab) {
  EXPECT_FALSE(Options.CheckBoxCreateApp13IPTC.Enabled);
  Options.CheckBoxCreateApp13IPTC.Click();  // disabled: nothing happens
  EXPECT_FALSE(FileOutputApp13);
  Form.TabSheetOptions.Visible = false;
  Options.CheckBoxDebugMode.Click();
  EXPECT_TRUE(DebugMode);
  for (TCheckBox* b : Options.DebugDependentBoxes()) EXPECT_TRUE(b->Enabled) << b->Caption;
  EXPECT_TRUE(Options.CheckBoxCreateRpt.Enabled);
  EXPECT_TRUE(Form.TabSheetOptions.Visible);
  Options.CheckBoxCreateApp13IPTC.Click();
  EXPECT_TRUE(FileOutputApp13);

  // Cleared: the boxes are disabled and keep their states; the tab is shown too.
  Form.TabSheetOptions.Visible = false;
  Options.CheckBoxDebugMode.Click();
  EXPECT_FALSE(DebugMode);
  for (TCheckBox* b : Options.DebugDependentBoxes()) EXPECT_FALSE(b->Enabled) << b->Caption;
  EXPECT_TRUE(Options.CheckBoxCreateApp13IPTC.Checked);
  EXPECT_TRUE(FileOutputApp13);
  EXPECT_TRUE(Form.TabSheetOptions.Visible);
  EXPECT_EQ(Options.DebugDependentBoxes().size(), 14u);
}

// The debug tabs are filled as a file is read: ticking the box reads the file
// shown again, so that they come (and go) at once; with no file shown, or
// while a walk runs, nothing is read.
TEST_F(OptionsDialogTest, DebugModeShowsAndHidesTheDebugTabsOfTheFileShownAtOnce) {
  Options.CheckBoxDebugMode.Click();
  Options.CheckBoxDebugMode.Click();
  EXPECT_TRUE(Gui.Errors.empty());
  EXPECT_EQ(Form.Caption, "Quarzlens");

  tTempDir photos;
  Gui.OpenAnswer = photos.Write("shown.jpg", MinimalExifJpeg(false));
  Form.MenuItemNewFile.Click();
  ASSERT_FALSE(Form.TabSheetJPEGsegments.Visible);
  Options.CheckBoxDebugMode.Click();
  EXPECT_TRUE(Form.TabSheetJPEGsegments.Visible);
  EXPECT_TRUE(Form.SegmentApp01Exif.Sheet.Visible);
  EXPECT_GT(Form.SegmentApp01Exif.View.Lines.Count(), 0);
  EXPECT_TRUE(Form.TabSheetApp01EXIF.Visible);
  EXPECT_TRUE(Form.btnCmt.Enabled);
  EXPECT_TRUE(Form.btnWrite.Enabled);
  EXPECT_EQ(Report().front(), "File = " + Gui.OpenAnswer);

  Options.CheckBoxDebugMode.Click();
  EXPECT_FALSE(Form.TabSheetJPEGsegments.Visible);
  EXPECT_FALSE(Form.TabSheetApp01EXIF.Visible);
  EXPECT_TRUE(Form.TabSheetOptions.Visible);
  // Both need debug mode, as their hints say.
  EXPECT_FALSE(Form.btnCmt.Enabled);
  EXPECT_FALSE(Form.btnWrite.Enabled);

  // During a walk (a file command) the box only sets the flag.
  Gui.FolderAnswer = photos.Path();
  Gui.OnPump = [this](int) {
    if (Form.Running && !DebugMode) Options.CheckBoxDebugMode.Click();
  };
  Form.MenuItemDirectory.Click();
  EXPECT_TRUE(DebugMode);
  EXPECT_EQ(Form.DoneCount, 1);
}

namespace {
// Each file of a folder with its bytes and its time of last change.
std::map<std::string, std::string> FolderState(const std::string& aDir) {
  std::map<std::string, std::string> state;
  for (const auto& e : std::filesystem::directory_iterator(aDir)) {
    struct stat st {};
    stat(e.path().c_str(), &st);
    state[e.path().filename().string()] = ReadFileBytes(e.path().string()).value_or("<unread>") +
                                          "@" + std::to_string(st.st_mtim.tv_sec) + "." +
                                          std::to_string(st.st_mtim.tv_nsec);
  }
  return state;
}
}  // namespace

// Ticking or clearing the box shows the debug tabs of the file shown at once
// but writes no file: the reports and dumps a walk wrote (x.jpg's x.rpt,
// x.nef's x-2.rpt) stay as they are, and no dump view shows another file's
// dump. The next read writes its files again.
TEST_F(OptionsDialogTest, DebugModeTickedOrClearedWritesNoFile) {
  FileOutputRPT = true;
  SectionInformation = true;  // the section hex file, in debug mode
  FileOutputApp01 = true;     // the EXIF dump, in debug mode
  tTempDir photos;
  photos.Write("x.jpg", MinimalExifJpeg(false));
  photos.Write("x.nef", MinimalExifTiff(true));
  Gui.FolderAnswer = photos.Path();
  for (bool walkInDebugMode : {false, true}) {
    SCOPED_TRACE(walkInDebugMode ? "walk in debug mode" : "walk outside debug mode");
    if (DebugMode != walkInDebugMode) Options.CheckBoxDebugMode.Click();
    Form.MenuItemDirectory.Click();
    ASSERT_EQ(Form.Caption, "Quarzlens - [x.nef]");
    const std::map<std::string, std::string> walked = FolderState(photos.Path());
    ASSERT_EQ(walked.count("x-2.rpt"), 1u);
    ASSERT_EQ(walked.count("x.rApp01"), walkInDebugMode ? 1u : 0u);
    for (int tick = 0; tick < 2; ++tick) {
      Options.CheckBoxDebugMode.Click();
      EXPECT_EQ(Form.TabSheetApp01EXIF.Visible, DebugMode);
      EXPECT_EQ(Form.btnWrite.Enabled, DebugMode);
      EXPECT_EQ(FolderState(photos.Path()), walked);
      if (DebugMode) {
        EXPECT_TRUE(Form.RichEditApp01EXIFdebugAll.Lines.Lines().empty())
            << Form.RichEditApp01EXIFdebugAll.Lines.Text();
      }
      EXPECT_TRUE(Gui.Errors.empty());
    }
    const std::string jpegReport = ReadFileBytes(photos / "x.rpt").value_or("");
    EXPECT_NE(jpegReport.find("File = " + photos.Path() + "/x.jpg\r\n"), std::string::npos);
  }
  // The next read writes its report and dumps, and shows its own dump.
  Gui.OpenAnswer = photos / "x.jpg";
  std::filesystem::remove(photos / "x.rpt");
  std::filesystem::remove(photos / "x.rApp01");
  Form.MenuItemNewFile.Click();
  EXPECT_TRUE(std::filesystem::exists(photos / "x.rpt"));
  EXPECT_TRUE(std::filesystem::exists(photos / "x.rApp01"));
  EXPECT_FALSE(Form.RichEditApp01EXIFdebugAll.Lines.Lines().empty());
}

TEST_F(OptionsDialogTest, TheAdvancedGroupShowsWhileItsBoxIsChecked) {
  EXPECT_FALSE(Options.GroupBoxAdvancedOptions.Visible);
  Options.CheckBoxAdvancedOptions.Click();
  EXPECT_TRUE(Options.GroupBoxAdvancedOptions.Visible);
  Options.CheckBoxAdvancedOptions.Click();
  EXPECT_FALSE(Options.GroupBoxAdvancedOptions.Visible);
}

TEST_F(OptionsDialogTest, TheCreationHandlerSetsTheBoxesFromTheReadOptions) {
  Decode = false;
  DebugMode = true;
  FileOutputApp01Maker = true;
  Options.FormCreate();
  EXPECT_FALSE(Options.CheckBoxDecode.Checked);
  EXPECT_TRUE(Options.CheckBoxDebugMode.Checked);
  EXPECT_TRUE(Options.CheckBoxCreateApp01Maker.Checked);
  EXPECT_TRUE(Options.CheckBoxCreateApp01Maker.Enabled);
  EXPECT_FALSE(Decode);  // the handlers copied the same states back
  EXPECT_TRUE(FileOutputApp01Maker);
}

TEST_F(OptionsDialogTest, TheMenuShowsTheDialogAndOkClosesIt) {
  Gui.OnModal = [this](TForm& aForm) {
    EXPECT_EQ(&aForm, &Options);
    // While the dialog is up the status bar names it.
    EXPECT_EQ(Form.StatusBar.Panels[1].Text, "Options");
    Options.CheckBoxFullTrace.Click();
    Options.ButtonOptionsOK.Click();
  };
  Form.StatusBar.Panels[1].Text = "File: shown.jpg";
  Form.MenuItemOptions.Click();
  // Once it is closed, the message of before is the news again.
  EXPECT_EQ(Form.StatusBar.Panels[1].Text, "File: shown.jpg");
  EXPECT_FALSE(FullTrace);
  EXPECT_TRUE(Options.Closed);
  EXPECT_EQ(Options.ModalResult, TModalResult::mrOk);
}

// A run of the program: the options are read at start, the dialog changes
// one, and the end writes the file with it.
TEST(OptionsRun, WhatWasClickedIsInTheFileAtTheEndOfTheRun) {
  ResetOptionsToDefaults();
  tTempHome home;
  tScriptedGui gui;
  WriteFileBytes(home.Dir / "Quarzlens.ini", "[StandardOption]\r\nDecode=0\r\n[Mine]\r\nX=y\r\n");
  gui.OnLoop = [](TForm& aMain) {
    ASSERT_NE(FormOptions, nullptr);
    EXPECT_TRUE(FormOptions->CheckBoxClearOnLoad.Checked);
    EXPECT_FALSE(FormOptions->CheckBoxDecode.Checked);
    FormOptions->CheckBoxClearOnLoad.Click();
    aMain.Close();
  };
  EXPECT_EQ(RunProgram({}), 0);
  const std::string ini = ReadFileBytes(home.Dir / "Quarzlens.ini").value_or("");
  EXPECT_NE(ini.find("ClearOnLoad=0\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Decode=0\r\n"), std::string::npos);
  EXPECT_NE(ini.find("[Mine]\r\nX=y\r\n"), std::string::npos);
  EXPECT_NE(ini.find("2012.06.04.94=1\r\n"), std::string::npos);
  // The options file is written after the stop line, when the dialog goes.
  const std::string trace = ReadFileBytes(home.Dir / "_Quarzlens.rpt").value_or("");
  EXPECT_NE(trace.find("===== Program stopped: "), std::string::npos);
  const std::vector<std::string> order = {"created Quarzlens", "created About", "created Quarzlens Options",
                                          "created Quarzlens image"};
  size_t at = 0;
  for (const std::string& e : gui.Events)
    if (at < order.size() && e.rfind(order[at], 0) == 0) ++at;
  EXPECT_EQ(at, order.size());
  ResetOptionsToDefaults();
}
