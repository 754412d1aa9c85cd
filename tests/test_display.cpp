// The display interface: the default, installing one, what the reader and the
// dump writer report through it, and the window as the display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/e_main.h"
#include "clean_options_fixture.h"
#include "core/e_display.h"
#include "core/e_marker.h"
#include "core/e_options.h"
#include "fixtures/scripted_gui.h"
#include "fixtures/temp_dir.h"
#include "reader/e_imgdata.h"

namespace {
using namespace std::string_literals;

// Records every call as one line; installed while it lives.
class tRecordingDisplay : public tDisplay {
 public:
  // fPrevious is taken before this object is installed, so the destructor can put the earlier
  // display back. Nested recorders must therefore end in reverse order.
  tRecordingDisplay() : fPrevious(&Display()) { InstallDisplay(this); }
  ~tRecordingDisplay() override { InstallDisplay(fPrevious); }

  void ResetForFile() override { Events.push_back("reset"); }
  void ShowSegment(const tSegmentView& aSegment) override {
    // The marker is printed in decimal and the name as it arrives, padding included: 0xE0 with 16
    // bytes gives "segment 224 APP0   16".
    Events.push_back("segment " + std::to_string(aSegment.Marker) + " " + std::string(aSegment.Name) +
                     " " + std::to_string(aSegment.Data.size()));
  }
  void StepProgress() override { Events.push_back("step"); }
  // Counted apart from Events, so the expected event lists do not depend on how often messages
  // run.
  void ProcessMessages() override { ++Pumps; }
  void ShowProblem(ProblemKind aKind, std::string_view aText) override {
    Events.push_back((aKind == ProblemKind::Error ? "error "s : "warning "s) + std::string(aText));
  }

  std::vector<std::string> Events;
  int Pumps = 0;

 private:
  tDisplay* fPrevious;
};

// Start, a JFIF segment, a comment and the end marker.
std::string SmallJpeg() {
  // The s suffix keeps the NUL bytes, which a plain C string would end at. The length fields count
  // their own two bytes: 0x0010 is 2 + 14, and 0x0005 is 2 + "abc". The break before "abc" stops
  // the hex escape from taking in those letters.
  return "\xFF\xD8"s + "\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"s +
         "\xFF\xFE\x00\x05" "abc"s + "\xFF\xD9"s;
}

class DisplaySeam : public CleanOptionsTest {};
}  // namespace

TEST_F(DisplaySeam, DefaultShowsOnlyProblemsOnStandardError) {
  // Kept to check at the end that the recorder's destructor brought back this very object.
  tDisplay& fallback = Display();
  struct Case {
    ProblemKind Kind;
    std::string Text, Want;
  };
  const Case cases[] = {
      {ProblemKind::Error, "Unable to open (Append) : x.a2", "Error: Unable to open (Append) : x.a2\n"},
      {ProblemKind::Warning, "Cannot create directory: /d", "Warning: Cannot create directory: /d\n"},
      {ProblemKind::Error, "", "Error: \n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    Display().ShowProblem(c.Kind, c.Text);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.Want);
  }
  // One capture spans all the calls that are not problems; together they must write nothing.
  testing::internal::CaptureStderr();
  Display().ResetForFile();
  Display().ShowSegment({.Marker = 0xE1, .Name = "APP1", .Data = "data"});
  Display().ShowStatus(1, "File: a.jpg");
  Display().SetProgressMax(10);
  Display().SetProgressPosition(3);
  Display().StepProgress();
  Display().ProcessMessages();
  EXPECT_FALSE(Display().CancelRequested());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  {
    tRecordingDisplay recording;
    EXPECT_EQ(&Display(), &recording);
  }
  EXPECT_EQ(&Display(), &fallback);
}

TEST_F(DisplaySeam, ReaderResetsTheDisplayAndShowsSegmentsInDebugModeOnly) {
  struct Case {
    bool Debug;
    std::vector<std::string> Want;
  };
  // Each marker after the start gives one step: APP0, COM and EOI make three. In debug mode the
  // segment line follows its step, and its size includes the two length bytes, so "abc" shows as
  // 5.
  const Case cases[] = {
      {false, {"reset", "step", "step", "step"}},
      {true,
       {"reset", "step", "segment 224 APP0   16", "step", "segment 254 COM    5", "step",
        "segment 217 EOI    0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Debug);
    DebugMode = c.Debug;
    // A new recorder for each case starts with an empty list, and it outlives img, which is
    // declared after it.
    tRecordingDisplay recording;
    tImgData img;
    ASSERT_TRUE(img.ReadJpegSections(SmallJpeg()));
    EXPECT_EQ(recording.Events, c.Want);
    EXPECT_GE(recording.Pumps, 3);  // the window's input runs while segments are read
  }
}

TEST_F(DisplaySeam, UnwritableMarkerDumpIsAProblemAndNoBox) {
  tTempDir dir;
  tScriptedGui gui;  // window services that would record a box
  tRecordingDisplay recording;
  tBufferMarker map(8, "Test");
  // The folder "missing" is never made, so opening the file fails whatever rights the user has.
  const std::string path = dir / "missing/dump.a2";
  EXPECT_FALSE(map.DumpToFile(path, "abcdefgh", 0, 0));
  EXPECT_EQ(recording.Events,
            std::vector<std::string>{"error Not written: " + path + ": No such file or directory"});
  EXPECT_TRUE(gui.Errors.empty());
}

TEST_F(DisplaySeam, WindowIsTheDisplayWhileItLives) {
  tScriptedGui gui;
  // Declared outside the block so that the address can still be compared once the form is gone; it
  // is never dereferenced.
  const tDisplay* window = nullptr;
  {
    TFormMain form;
    window = &form;
    EXPECT_EQ(&Display(), &form);
    Display().ShowProblem(ProblemKind::Error, "e");
    Display().ShowProblem(ProblemKind::Warning, "w");
    Display().ShowStatus(1, "File: a.jpg");
    EXPECT_EQ(gui.Errors, std::vector<std::string>{"e"});
    EXPECT_EQ(gui.Warnings, std::vector<std::string>{"w"});
    // The status goes to the window's status bar and title, then messages run.
    EXPECT_EQ(form.StatusBar.Panels[1].Text, "File: a.jpg");
    EXPECT_EQ(Application().Title, "Quarzlens: File: a.jpg");
    // A single pump after three calls: the status ran messages, the two problems did not.
    EXPECT_EQ(gui.Events, std::vector<std::string>{"pump"});
  }
  EXPECT_EQ(FormMain, nullptr);
  EXPECT_NE(&Display(), window);
}
