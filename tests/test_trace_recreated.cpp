// The trace file held open during a run: removed or rotated away, it is made
// again by the next line; a trace that cannot be written is said once.
#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <functional>
#include <string>

#include "core/e_run_files.h"
#include "core/e_trace.h"
#include "fixtures/driver_run.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/scripted_gui.h"
#include "fixtures/temp_home.h"
#include "fixtures/tiff_builder.h"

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

TEST_F(TraceKeptOpen, ARemovalIsSeenWithTheWatchSignalBlocked) {
  // A program started with SIGIO blocked never gets the watch's signal: the
  // watch is then asked itself, so the trace follows a removal all the same.
  sigset_t blockIo, before;
  sigemptyset(&blockIo);
  sigaddset(&blockIo, SIGIO);
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &blockIo, &before), 0);
  RotateTraceFile();
  WriteTrace("first line");
  ASSERT_EQ(unlink(TracePath().c_str()), 0);
  WriteTrace("second line");
  const std::string moved = Home.Dir / "moved.rpt";
  ASSERT_EQ(chmod(TracePath().c_str(), 0600), 0);
  ASSERT_EQ(std::rename(TracePath().c_str(), moved.c_str()), 0);
  WriteTrace("third line");
  EXPECT_EQ(ReadFileBytes(moved), "second line\r\n");
  EXPECT_EQ(ReadFileBytes(TracePath()), "third line\r\n");
  RotateTraceFile();  // nothing of this test stays open for the next
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

TEST(DriverTrace, OnlyARegularFileTakesTheTraceAndNothingBlocks) {
  const std::string image = MakeExifJpeg(MinimalExifTiff(false));
  struct Case {
    const char* Name;
    std::function<bool(const tTempDir&)> Setup;  // false when it cannot be made here
    std::string Why;
  };
  const Case cases[] = {
      {"a FIFO", [](const tTempDir& aDir) { return mkfifo((aDir / "_Quarzlens.rpt").c_str(), 0600) == 0; },
       "not a regular file"},
      {"a device",
       [](const tTempDir& aDir) {
         return mknod((aDir / "_Quarzlens.rpt").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
       },
       "not a regular file"},
      {"a symbolic link",
       [](const tTempDir& aDir) {
         WriteFileBytes(aDir / "target", "keep");
         return symlink("target", (aDir / "_Quarzlens.rpt").c_str()) == 0;
       },
       "a symbolic link, not followed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const tTempHome home;
    if (!c.Setup(home.Dir)) {
      std::printf("not tried here: %s cannot be made\n", c.Name);  // a device, without root
      continue;
    }
    // A folder holds the previous trace's name, so the rotation fails and
    // leaves the odd file in the trace's place.
    ASSERT_EQ(mkdir((home.Dir / "_Quarzlens.rpt2").c_str(), 0755), 0);
    home.Dir.Write("a.jpg", image);
    const tDriverRun run = RunDriver({"a.jpg", "a.jpg"}, home.Dir.Path(), 20);
    EXPECT_EQ(run.Status, 0) << run.Err;
    const std::string line =
        "quarzlens: cannot write the trace file " + (home.Dir / "_Quarzlens.rpt") + ": " + c.Why;
    size_t said = 0;
    for (size_t at = run.Err.find(line); at != std::string::npos; at = run.Err.find(line, at + 1)) ++said;
    EXPECT_EQ(said, 1u) << run.Err;
    EXPECT_NE(run.Out.find("File = a.jpg"), std::string::npos);
    if (std::string(c.Name) == "a symbolic link") {
      EXPECT_EQ(ReadFileBytes(home.Dir / "target"), "keep");
    }
  }
}

TEST_F(TraceKeptOpen, AFifoSwappedInDuringTheRunIsLeftWithoutWaiting) {
  RotateTraceFile();
  WriteTrace("first line");
  ASSERT_EQ(unlink(TracePath().c_str()), 0);
  ASSERT_EQ(mkfifo(TracePath().c_str(), 0600), 0);
  testing::internal::CaptureStderr();
  WriteTrace("not into the FIFO");  // returns at once: nobody reads the FIFO
  WriteTrace("nor this one");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "quarzlens: cannot write the trace file " + TracePath() + ": not a regular file\n");
  // Once a file is in its place again, the trace goes on in it.
  ASSERT_EQ(unlink(TracePath().c_str()), 0);
  WriteTrace("in a file again");
  EXPECT_EQ(ReadFileBytes(TracePath()), "in a file again\r\n");
}
