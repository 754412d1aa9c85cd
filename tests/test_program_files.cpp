// Where the program keeps its own files on Linux: the options file in the
// XDG config folder, the trace in the XDG state folder, never beside the
// executable, QUARZLENS_HOME over both; and a damaged options file kept once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/e_options_ini.h"
#include "clean_options_fixture.h"
#include "core/e_files.h"
#include "core/e_trace.h"
#include "fixtures/driver_run.h"
#include "fixtures/exif_fixtures.h"
#include "fixtures/temp_home.h"

namespace {

// The environment of a user without QUARZLENS_HOME, whose home is a temporary folder.
struct tUserEnvironment {
  tTempDir Home;
  tScopedEnv NoOverride{"QUARZLENS_HOME", ""};
  tScopedEnv HomeEnv{"HOME", Home.Path()};
};

}  // namespace

TEST(ProgramFiles, OptionsInTheConfigFolderTraceInTheStateFolder) {
  {
    tUserEnvironment user;
    tScopedEnv config("XDG_CONFIG_HOME", "");
    tScopedEnv state("XDG_STATE_HOME", "");
    EXPECT_EQ(OptionsFilePath(), user.Home / ".config/quarzlens/Quarzlens.ini");
    EXPECT_EQ(StateFolder(), user.Home / ".local/state/quarzlens/");
    EXPECT_TRUE(std::filesystem::is_directory(user.Home / ".local/state/quarzlens"));
  }
  {
    tUserEnvironment user;
    tScopedEnv config("XDG_CONFIG_HOME", user.Home / "cfg");
    tScopedEnv state("XDG_STATE_HOME", user.Home / "st");
    EXPECT_EQ(OptionsFilePath(), user.Home / "cfg/quarzlens/Quarzlens.ini");
    EXPECT_EQ(StateFolder(), user.Home / "st/quarzlens/");
    // Relative values are ignored, as the base-folder rules say.
    tScopedEnv relative("XDG_STATE_HOME", "st");
    EXPECT_EQ(StateFolder(), user.Home / ".local/state/quarzlens/");
  }
  {
    const tTempHome portable;  // QUARZLENS_HOME holds both
    tScopedEnv state("XDG_STATE_HOME", "/nonexistent");
    EXPECT_EQ(OptionsFilePath(), portable.Dir / "Quarzlens.ini");
    EXPECT_EQ(StateFolder(), portable.Dir.Path() + "/");
  }
}

// The driver run by a user: its trace lands in the state folder and nowhere
// beside the executable.
TEST(ProgramFiles, TheDriverTracesIntoTheStateFolder) {
  tUserEnvironment user;
  tScopedEnv config("XDG_CONFIG_HOME", user.Home / "cfg");
  tScopedEnv state("XDG_STATE_HOME", user.Home / "st");
  const std::string image = user.Home.Write("unique-name-of-this-test.jpg", MinimalExifJpeg(false));
  const std::string besideDriver =
      std::filesystem::path(QL_DRIVER_PATH).parent_path() / "_Quarzlens.rpt";
  const tDriverRun run = RunDriver({image}, user.Home.Path());
  EXPECT_EQ(run.Status, 0);
  const std::string trace = ReadFileBytes(user.Home / "st/quarzlens/_Quarzlens.rpt").value_or("");
  EXPECT_NE(trace.find("----- Start  " + image), std::string::npos) << trace;
  EXPECT_EQ(ReadFileBytes(besideDriver).value_or("").find(image), std::string::npos);
}

// Asking for the usage creates nothing; a run makes the folders it keeps its
// files in, QUARZLENS_HOME too when it is missing.
TEST(ProgramFiles, TheUsageCreatesNothingAndAMissingHomeIsMade) {
  {
    tUserEnvironment user;
    tScopedEnv config("XDG_CONFIG_HOME", "");
    tScopedEnv state("XDG_STATE_HOME", "");
    const tDriverRun run = RunDriver({"-h"}, user.Home.Path());
    EXPECT_EQ(run.Status, 0);
    EXPECT_NE(run.Out.find("Options file: " + (user.Home / ".config/quarzlens/Quarzlens.ini") +
                           " (not there: the defaults)"),
              std::string::npos)
        << run.Out;
    EXPECT_TRUE(std::filesystem::is_empty(user.Home.Path()));
  }
  {
    tTempDir parent;
    const std::string home = parent / "not/yet/there";
    tScopedEnv override("QUARZLENS_HOME", home);
    const std::string image = parent.Write("i.jpg", MinimalExifJpeg(false));
    EXPECT_EQ(StateFolder(), home + "/");
    EXPECT_TRUE(std::filesystem::is_directory(home));
    std::filesystem::remove_all(parent / "not");
    const tDriverRun run = RunDriver({image}, parent.Path());
    EXPECT_EQ(run.Status, 0) << run.Err;
    const std::string trace = ReadFileBytes(home + "/_Quarzlens.rpt").value_or("");
    EXPECT_NE(trace.find("----- Start  " + image), std::string::npos) << trace;
  }
}

class DamagedOptions : public CleanOptionsTest {
 protected:
  std::vector<std::string> Copies() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(Home.Dir.Path()))
      if (e.path().filename().string().rfind("Quarzlens.ini.damaged", 0) == 0)
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  tTempHome Home;
};

TEST_F(DamagedOptions, TheSameDamagedFileIsKeptOnce) {
  const std::string damaged("[FileOutput]\r\n\0\0", 16);
  WriteFileBytes(Home.Dir / "Quarzlens.ini", damaged);
  const tOptionsRead first = ReadOptionsFile(OptionsFilePath());
  const tOptionsRead second = ReadOptionsFile(OptionsFilePath());
  LoadOptions();
  EXPECT_EQ(Copies(), std::vector<std::string>{"Quarzlens.ini.damaged"});
  // Every start still says so, naming the one copy.
  EXPECT_EQ(second.Problem, first.Problem);
  EXPECT_NE(second.Problem.find("kept as \"" + (Home.Dir / "Quarzlens.ini.damaged") + "\""),
            std::string::npos);

  // Other damage gets a copy of its own; the first damage again finds its copy.
  WriteFileBytes(Home.Dir / "Quarzlens.ini", "[StandardOption\r\n");
  ReadOptionsFile(OptionsFilePath());
  WriteFileBytes(Home.Dir / "Quarzlens.ini", damaged);
  ReadOptionsFile(OptionsFilePath());
  EXPECT_EQ(Copies(), (std::vector<std::string>{"Quarzlens.ini.damaged", "Quarzlens.ini.damaged-2"}));
  EXPECT_EQ(ReadFileBytes(Home.Dir / "Quarzlens.ini.damaged-2"), "[StandardOption\r\n");
}
