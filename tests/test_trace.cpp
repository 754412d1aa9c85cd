#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "app/e_units.h"
#include "core/e_options.h"
#include "core/e_run_files.h"
#include "core/e_trace.h"
#include "fixtures/scripted_gui.h"
#include "fixtures/temp_home.h"

namespace {

class Trace : public ::testing::Test {
 protected:
  std::string TraceBytes() { return ReadFileBytes(Home.Dir / "_Quarzlens.rpt").value_or("<none>"); }
  std::string PreviousBytes() {
    return ReadFileBytes(Home.Dir / "_Quarzlens.rpt2").value_or("<none>");
  }
  tTempHome Home;
  tScriptedGui Gui;
};

}  // namespace

TEST_F(Trace, EveryLineIsInTheFileWhenTheCallReturns) {
  RotateTraceFile();
  WriteTrace("===== Program started");
  WriteTrace("----- Start  x.jpg");
  EXPECT_EQ(TraceBytes(), "===== Program started\r\n----- Start  x.jpg\r\n");
  WriteTrace(std::string("bin\0\xB0", 5));
  EXPECT_EQ(TraceBytes(), "===== Program started\r\n----- Start  x.jpg\r\n" + std::string("bin\0\xB0\r\n", 7));

  // A program killed right after its last line has lost none of them.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    WriteTrace("child line 1");
    WriteTrace("child line 2");
    kill(getpid(), SIGKILL);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::string t = TraceBytes();
  EXPECT_EQ(t.substr(t.size() - 28), "child line 1\r\nchild line 2\r\n");
}

TEST_F(Trace, FollowsTheProgramFolderToANewHome) {
  WriteTrace("here");
  tTempHome other;
  WriteTrace("there");
  EXPECT_EQ(TraceBytes(), "here\r\n");
  EXPECT_EQ(ReadFileBytes(other.Dir / "_Quarzlens.rpt"), "there\r\n");
}

TEST_F(Trace, RotationKeepsExactlyThePreviousRun) {
  WriteTrace("first run");
  RotateTraceFile();
  EXPECT_EQ(TraceBytes(), "<none>");
  EXPECT_EQ(PreviousBytes(), "first run\r\n");
  WriteTrace("second run");
  EXPECT_EQ(TraceBytes(), "second run\r\n");
  RotateTraceFile();
  EXPECT_EQ(PreviousBytes(), "second run\r\n");
  EXPECT_EQ(TraceBytes(), "<none>");
  RotateTraceFile();  // a run that traced nothing leaves nothing to keep
  EXPECT_EQ(PreviousBytes(), "<none>");
  EXPECT_TRUE(Gui.Errors.empty());
}

TEST_F(Trace, FailedRotationIsShownAndTheOldTraceGoesOn) {
  WriteTrace("old");
  // A folder in the way of the previous trace can be neither deleted nor replaced.
  ASSERT_EQ(mkdir((Home.Dir / "_Quarzlens.rpt2").c_str(), 0755), 0);
  WriteFileBytes(Home.Dir / "_Quarzlens.rpt2/keep", "x");
  RotateTraceFile();
  const std::string folder = Home.Dir.Path() + "/";
  ASSERT_EQ(Gui.Errors.size(), 1u);
  // One line: no carriage return inside it or at its end.
  EXPECT_EQ(Gui.Errors[0], "Error renaming file!: \"" + folder + "_Quarzlens.rpt\" to \"" + folder +
                               "_Quarzlens.rpt2\"");
  WriteTrace("new");
  EXPECT_EQ(TraceBytes(), "old\r\nnew\r\n");
  EXPECT_EQ(ReadFileBytes(Home.Dir / "_Quarzlens.rpt2/keep"), "x");
}

TEST_F(Trace, UnwritableTraceNeverFailsTheCaller) {
  // The trace path lies below a regular file, so nothing can be created there.
  WriteFileBytes(Home.Dir / "plain", "data");
  {
    tScopedEnv env("QUARZLENS_HOME", Home.Dir / "plain");
    EXPECT_NO_THROW(WriteTrace("lost"));
    EXPECT_NO_THROW(RotateTraceFile());
  }
  // The trace file's name is taken by a folder.
  ASSERT_EQ(mkdir((Home.Dir / "_Quarzlens.rpt").c_str(), 0755), 0);
  EXPECT_NO_THROW(WriteTrace("lost too"));
  EXPECT_EQ(ReadFileBytes(Home.Dir / "plain"), "data");
  EXPECT_TRUE(Gui.Errors.empty());
}

TEST_F(Trace, UnitVersionLinesOnlyInDeveloperMode) {
  ResetOptionsToDefaults();
  TraceUnitVersions();
  EXPECT_EQ(TraceBytes(), "<none>");

  DeveloperMode = true;
  TraceUnitVersions();
  ResetOptionsToDefaults();
  const std::string t = TraceBytes();
  size_t lines = 0;
  for (size_t p = t.find("\r\n"); p != std::string::npos; p = t.find("\r\n", p + 2)) ++lines;
  EXPECT_EQ(lines, UnitVersions().size());
  EXPECT_EQ(t.substr(0, t.find("\r\n")), "===== ZqMain          1.07 2015-05-05  1728");  // filled to 15, then a blank
  EXPECT_NE(t.find("\r\n===== e_tools         \r\n"), std::string::npos);  // a unit without a text
  EXPECT_NE(t.find("\r\n===== e_options_ini   1.02 2013-04-02   345\r\n"), std::string::npos);
  EXPECT_NE(t.find("\r\n===== e_const_type    1.06 2014-04-29  1806\r\n"), std::string::npos);
  EXPECT_NE(t.find("\r\n===== e_ShowImageWindow 1.02 2018-03-02    67\r\n"), std::string::npos);  // longer names stay whole
}

TEST(DeveloperMode, FollowsTheDeveloperFolder) {
  tTempHome home;
  DetectDeveloperMode();
  EXPECT_FALSE(DeveloperMode);
  ASSERT_EQ(mkdir((home.Dir / "_Quarzlens").c_str(), 0755), 0);
  DetectDeveloperMode();
  EXPECT_TRUE(DeveloperMode);
  ResetOptionsToDefaults();
}

TEST_F(Trace, ErrorDumpLayout) {
  std::string data;
  for (char c = 'A'; c <= 'N'; ++c) data += c;
  data += "\x7F\x80\x0A";  // 0x7F shows as itself, 0x80 and 0x0A as blanks
  const std::string path = Home.Dir / "_MakerNote_error.a2";
  HexDumpToFile(path, "/photos/img.jpg", data);

  const std::string line1 =
      "00000 00000 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 7f 80 ABCDEFGHIJKLMN\x7F " +
      std::string(24, ' ');
  const std::string line2 = "00016 00010 0a" + std::string(86, ' ');
  ASSERT_EQ(line1.size(), 100u);
  EXPECT_EQ(ReadFileBytes(path), "=====> /photos/img.jpg\r\n" + line1 + "\r\n" + line2 + "\r\n");

  // An existing dump is replaced; empty data still gives one line.
  HexDumpToFile(path, "b.jpg", "");
  EXPECT_EQ(ReadFileBytes(path), "=====> b.jpg\r\n00000 00000" + std::string(89, ' ') + "\r\n");
  EXPECT_TRUE(Gui.Errors.empty());
}

TEST_F(Trace, ErrorDumpThatCannotBeCreated) {
  const std::string path = Home.Dir / "missing/_ProcessDataDump_error.txt";
  HexDumpToFile(path, "a.jpg", "abc");
  ASSERT_EQ(Gui.Errors.size(), 1u);
  EXPECT_EQ(Gui.Errors[0], "Unable to open (Append) : " + path + ": No such file or directory");
  EXPECT_FALSE(ReadFileBytes(path));
}

// A dump of a kind goes beside the image it belongs to, named after it, and
// a second image of the run with the same name before its extension gets a
// dump of its own; nothing lands in the current folder.
TEST_F(Trace, AnErrorDumpLiesBesideItsImage) {
  tRunFiles run;
  tRunFilesScope scope(run);
  const std::string a = Home.Dir / "x.jpg", b = Home.Dir / "x.nef";
  struct tCase {
    std::string Image, Want;
  };
  const tCase cases[] = {
      {a, Home.Dir / "x_MakerNote_error.a2"},
      {b, Home.Dir / "x_MakerNote_error-2.a2"},
      {"", ""},  // no image: nothing to put it beside
  };
  for (const tCase& c : cases) {
    HexDumpToFile("_MakerNote_error.a2", c.Image, "abc");
    if (!c.Want.empty()) {
      EXPECT_EQ(ReadFileBytes(c.Want).value_or("").substr(0, 7 + c.Image.size()), "=====> " + c.Image);
    }
  }
  EXPECT_FALSE(ReadFileBytes(Home.Dir / "_MakerNote_error.a2"));
  EXPECT_TRUE(Gui.Errors.empty());
}

TEST(DumpPrefixes, MarkerDump) {
  auto cols = [](const std::string& s, size_t from, size_t to) { return s.substr(from - 1, to - from + 1); };
  const std::string a = FormatMarkerDumpPrefix(0x1A, 0x10);
  EXPECT_EQ(a, "0001a 000016 00010" + std::string(87, ' '));
  const std::string b = FormatMarkerDumpPrefix(0x1A, 0xFFFFF);
  EXPECT_EQ(cols(b, 1, 5), "0001a");
  EXPECT_EQ(cols(b, 7, 12), ":48575");  // 1048575: the excess shows after "9"
  EXPECT_EQ(cols(b, 13, 18), " fffff");
  EXPECT_EQ(cols(FormatMarkerDumpPrefix(0, 0x100000), 13, 18), "100000");
  EXPECT_EQ(cols(FormatMarkerDumpPrefix(0xF0000, 0), 1, 5), "f0000");
  EXPECT_EQ(cols(FormatMarkerDumpPrefix(0x100000, 0), 1, 5), "g0000");
  EXPECT_EQ(cols(FormatMarkerDumpPrefix(0x11FFFF, 0), 1, 5), "hffff");
  const std::string neg = FormatMarkerDumpPrefix(0x20, -8);
  EXPECT_EQ(neg, "00020" + std::string(100, ' '));
  // Values far beyond any segment stay inside the line.
  EXPECT_EQ(FormatMarkerDumpPrefix(INT64_MAX, INT64_MAX).size(), 105u);
}

TEST(DumpPrefixes, HexViewAndErrorDump) {
  EXPECT_EQ(FormatHexViewPrefix(0x12345, 20), "00012345 00020 00014" + std::string(84, ' '));
  EXPECT_EQ(FormatHexViewPrefix(0xFFFF, -1), "    ffff" + std::string(96, ' '));
  EXPECT_EQ(FormatHexViewPrefix(0, 0), "    0000 00000 00000" + std::string(84, ' '));
  EXPECT_EQ(FormatHexDumpPrefix(16), "00016 00010" + std::string(95, ' '));
  EXPECT_EQ(FormatHexDumpPrefix(100000).substr(0, 11), ":0000 186a0");
}

TEST(VersionText, OnlyThisProgramCarriesOne) {
  EXPECT_EQ(GetFileVersionText(""), "2012.06.04.94");
  EXPECT_EQ(GetFileVersionText("/proc/self/exe"), "2012.06.04.94");
  tTempDir dir;
  WriteFileBytes(dir / "other.exe", "MZ");
  EXPECT_EQ(GetFileVersionText(dir / "other.exe"), "");
  EXPECT_EQ(GetFileVersionText(dir / "missing"), "");
}
