// The trace file held open during a run: removed or rotated away, it is made
// again by the next line; a trace that cannot be written is said once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/e_run_files.h"
#include "core/e_trace.h"
#include "fixtures/scripted_gui.h"
#include "fixtures/temp_home.h"

namespace {
class TraceKeptOpen : public ::testing::Test {
 protected:
  std::string TracePath() const { return Home.Dir / "_Quarzlens.rpt"; }
  tTempHome Home;
  tScriptedGui Gui;
};
}  // namespace

TEST_F(TraceKeptOpen, ARemovedTraceFileIsMadeAgainByTheNextLine) {
  RotateTraceFile();
  WriteTrace("first line");
  ASSERT_EQ(unlink(TracePath().c_str()), 0);
  WriteTrace("second line");
  EXPECT_EQ(ReadFileBytes(TracePath()), "second line\r\n");
  WriteTrace("third line");
  EXPECT_EQ(ReadFileBytes(TracePath()), "second line\r\nthird line\r\n");
}

TEST_F(TraceKeptOpen, ARotatedTraceFileIsMadeAgainAndTheOldOneKeepsItsLines) {
  RotateTraceFile();
  WriteTrace("before the rotation");
  const std::string rotated = Home.Dir / "_Quarzlens.rpt.1";
  ASSERT_EQ(std::rename(TracePath().c_str(), rotated.c_str()), 0);
  WriteTrace("after the rotation");
  EXPECT_EQ(ReadFileBytes(rotated), "before the rotation\r\n");
  EXPECT_EQ(ReadFileBytes(TracePath()), "after the rotation\r\n");
}

TEST_F(TraceKeptOpen, ARunWhoseInputIsAnotherNameOfTheOpenTraceFileWritesNoTrace) {
  RotateTraceFile();
  WriteTrace("before");
  const std::string alias = Home.Dir / "alias.jpg";
  ASSERT_EQ(link(TracePath().c_str(), alias.c_str()), 0);
  WriteTrace("after the link");  // no run in force: written
  tRunFiles run;
  run.AddInput(alias);
  {
    const tRunFilesScope scope(run);
    WriteTrace("would change an input");
  }
  EXPECT_EQ(ReadFileBytes(TracePath()), "before\r\nafter the link\r\n");
}

TEST_F(TraceKeptOpen, ATraceThatCannotBeWrittenIsSaidOnceOnStandardError) {
  WriteFileBytes(Home.Dir / "plain", "data");
  tScopedEnv env("QUARZLENS_HOME", Home.Dir / "plain");  // below a regular file
  testing::internal::CaptureStderr();
  WriteTrace("lost");
  WriteTrace("lost too");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "quarzlens: cannot write the trace file " + (Home.Dir / "plain") +
                     "/_Quarzlens.rpt: Not a directory\n");
  EXPECT_TRUE(Gui.Errors.empty());
}
