// The options file: first start, round trip with the keys of others kept, the
// remembered folders repaired, and damaged files that give defaults and are
// never lost.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/e_ini_text.h"
#include "app/e_options_ini.h"
#include "clean_options_fixture.h"
#include "core/e_options.h"
#include "core/e_trace.h"
#include "fixtures/temp_home.h"

namespace {
class OptionsFileTest : public CleanOptionsTest {
 protected:
  std::string IniPath() const { return Home.Dir / "Quarzlens.ini"; }
  std::string Ini() const { return ReadFileBytes(IniPath()).value_or(""); }
  std::string Trace() const { return ReadFileBytes(Home.Dir / "_Quarzlens.rpt").value_or(""); }
  std::string Folder() const { return Home.Dir.Path() + "/"; }
  // The files of the program folder whose names begin with aPrefix.
  std::vector<std::string> FilesStartingWith(const std::string& aPrefix) const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(Home.Dir.Path())) {
      const std::string name = e.path().filename().string();
      if (name.rfind(aPrefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  tTempHome Home;
};

// The whole file of a first start, in the order it is written.
std::string FirstStartFile(const std::string& aFolder) {
  return "[History]\r\nLastFile=Not found\r\nLastDirName=" + aFolder +
         "\r\nLastDownloadDir=Not found\r\n2012.06.04.94=1\r\n"
         "\r\n[Configuration]\r\nDebugRmtx=0\r\n"
         "\r\n[StandardOption]\r\nSectionInformation=0\r\nFulltranslation=1\r\nShortSummery=1\r\n"
         "LongSummery=1\r\nClearOnLoad=1\r\nFullTrace=1\r\nDecode=1\r\n"
         "\r\n[FileOutput]\r\nFileOutputRPT=0\r\nFileOutputApp00=0\r\nFileOutputApp01=0\r\n"
         "FileOutputApp01Maker=0\r\nFileOutputApp01XMP=0\r\nFileOutputApp02ICC=0\r\n"
         "FileOutputApp03=0\r\nFileOutputApp04=0\r\nFileOutputApp05=0\r\nFileOutputApp06=0\r\n"
         "FileOutputApp12=0\r\nFileOutputApp13=0\r\nFileOutputApp14=0\r\nFileOutputApp15=0\r\n"
         "\r\n[AdvancedOption]\r\nDebugMode=0\r\nDebugFullTrace=0\r\n";
}
}  // namespace

TEST_F(OptionsFileTest, FirstStartGivesTheDefaultsAndWritesEveryKeyInOrder) {
  const tOptionsRead read = LoadOptions();
  EXPECT_FALSE(read.Found);
  EXPECT_EQ(read.Problem, "");
  EXPECT_EQ(LastFile, "Not found");
  EXPECT_EQ(LastDirName, Folder());
  EXPECT_EQ(LastDownloadDir, "Not found");  // never guessed: the sort test moves what it finds
  EXPECT_EQ(RunCounter, 1);
  EXPECT_EQ(ProgramVersion, "2012.06.04.94");
  ASSERT_TRUE(SaveOptions());
  EXPECT_EQ(Ini(), FirstStartFile(Folder()));
  EXPECT_EQ(FilesStartingWith(".qltmp"), std::vector<std::string>{});  // no temporary left
  EXPECT_EQ(Trace(), "");
}

TEST_F(OptionsFileTest, ARoundTripKeepsTheKeysOfOthersAndCountsTheStartsOfThisVersion) {
  const std::string folder = Folder();
  WriteFileBytes(IniPath(),
                 "; written by hand\r\n"
                 "[history]\r\nlastfile = /pics/a b.jpg \r\nLastDirName=" + folder + "\r\n"
                 "2011.01.01.7=3\r\n2012.06.04.94=4\r\n"
                 "[StandardOption]\r\nDecode=0\r\nMyOwnKey=kept\r\nShortSummery=2\r\n"
                 "[Other tool]\r\nA=1\r\n"
                 "[AdvancedOption]\r\nDebugMode=1\r\n"
                 "[Configuration]\r\nDebugRmtx=$10\r\n");
  LoadOptions();
  EXPECT_EQ(LastFile, "/pics/a b.jpg");  // names match without regard to case, blanks go
  EXPECT_FALSE(Decode);
  EXPECT_TRUE(ShortSummery);  // any number but 0 is true
  EXPECT_TRUE(DebugMode);
  EXPECT_EQ(DebugRmtx, 16);
  EXPECT_EQ(RunCounter, 5);
  EXPECT_EQ(LastDownloadDir, "Not found");  // not chosen: it stays so

  FullTrace = false;  // a change in the dialog
  ASSERT_TRUE(SaveOptions());
  const std::string ini = Ini();
  EXPECT_EQ(ini.rfind("; written by hand\r\n\r\n[History]\r\nLastFile=/pics/a b.jpg\r\n", 0), 0u) << ini;
  EXPECT_NE(ini.find("LastDownloadDir=Not found\r\n2012.06.04.94=5\r\n2011.01.01.7=3\r\n"),
            std::string::npos)
      << ini;
  EXPECT_NE(ini.find("Decode=0\r\nMyOwnKey=kept\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("FullTrace=0\r\n"), std::string::npos);
  EXPECT_NE(ini.find("ShortSummery=1\r\n"), std::string::npos);
  EXPECT_NE(ini.find("[AdvancedOption]\r\nDebugMode=1\r\nDebugFullTrace=0\r\n\r\n[Other tool]\r\nA=1\r\n"),
            std::string::npos)
      << ini;

  // What was written reads back as it was set.
  ResetOptionsToDefaults();
  LoadOptions();
  EXPECT_FALSE(FullTrace);
  EXPECT_FALSE(Decode);
  EXPECT_TRUE(DebugMode);
  EXPECT_EQ(RunCounter, 6);
}

TEST_F(OptionsFileTest, RememberedFoldersThatAreGoneAreRepaired) {
  const std::string kept = Home.Dir / "pics";
  mkdir(kept.c_str(), 0755);
  WriteFileBytes(IniPath(), "[History]\r\nLastDirName=" + kept + "/2019/trip/\r\nLastDownloadDir=" +
                                Home.Dir.Path() + "/gone/\r\n");
  LoadOptions();
  EXPECT_EQ(LastDirName, kept + "/");  // the nearest folder that is there
  // The download folder is not repaired: a parent or another folder would
  // have its photos moved.
  EXPECT_EQ(LastDownloadDir, Home.Dir.Path() + "/gone/");

  WriteFileBytes(IniPath(), "[History]\r\nLastDirName=relative/gone\r\n");
  LoadOptions();
  EXPECT_EQ(LastDirName, Folder());  // no folder of it is there: the program folder
}

TEST_F(OptionsFileTest, ADamagedFileGivesDefaultsForWhatCannotBeReadAndIsKept) {
  struct tCase {
    const char* Name;
    std::string Bytes;
    bool Damaged;
  } cases[] = {
      {"binary bytes in a line",
       "[StandardOption]\r\nDecode=0\r\nFull" + std::string(1, '\0') + "Tr\x01\xFF=0\r\nShortSummery=0\r\n", true},
      {"a section missing", "[StandardOption]\r\nDecode=0\r\nShortSummery=0\r\n", false},
      {"a truncated last line", "[StandardOption]\r\nDecode=0\r\nShortSummery=0\r\nFullTr", true},
      {"a value cut off", "[StandardOption]\r\nDecode=0\r\nShortSummery=0\r\nFullTrace=", true},
      {"a value that is no number", "[StandardOption]\r\nDecode=0\r\nFullTrace=yes\r\nShortSummery=0\r\n", true},
      {"a cut header", "[StandardOption]\r\nDecode=0\r\nShortSummery=0\r\n[AdvancedOpt\r\nDebugMode=1\r\n", true},
      {"a key before any section", "Decode=1\r\n[StandardOption]\r\nDecode=0\r\nShortSummery=0\r\n", true},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const std::string& f : FilesStartingWith("Quarzlens.ini")) unlink((Home.Dir / f).c_str());
    RotateTraceFile();  // each case starts a trace of its own
    ResetOptionsToDefaults();
    WriteFileBytes(IniPath(), c.Bytes);

    const tOptionsRead read = LoadOptions();
    EXPECT_TRUE(read.Found);
    // The lines that can be read are taken, the others keep their defaults.
    EXPECT_FALSE(Decode);
    EXPECT_FALSE(ShortSummery);
    EXPECT_TRUE(FullTrace);
    EXPECT_FALSE(DebugMode);
    EXPECT_TRUE(SectionInformation == false && FileOutputRPT == false);
    if (c.Damaged) {
      ASSERT_EQ(FilesStartingWith("Quarzlens.ini"),
                (std::vector<std::string>{"Quarzlens.ini", "Quarzlens.ini.damaged"}));
      EXPECT_EQ(ReadFileBytes(Home.Dir / "Quarzlens.ini.damaged"), c.Bytes);
      EXPECT_EQ(Trace(), "===== " + read.Problem + "\r\n");  // one line
      EXPECT_EQ(read.Problem.rfind("Options file \"" + IniPath() + "\" has ", 0), 0u) << read.Problem;
      EXPECT_NE(read.Problem.find(" line(s) that cannot be read"), std::string::npos);
      EXPECT_NE(read.Problem.find("kept as \"" + IniPath() + ".damaged\""), std::string::npos);
    } else {
      EXPECT_EQ(FilesStartingWith("Quarzlens.ini"), std::vector<std::string>{"Quarzlens.ini"});
      EXPECT_EQ(read.Problem, "");
    }
    // The end writes a whole file again and keeps no second copy of the same damage.
    ASSERT_TRUE(SaveOptions());
    EXPECT_EQ(FilesStartingWith("Quarzlens.ini").size(), c.Damaged ? 2u : 1u);
    const tIniText written = tIniText::Parse(Ini());
    EXPECT_EQ(written.UnreadableLines, 0);
    ASSERT_NE(written.Find("StandardOption", "FullTrace"), nullptr);
    EXPECT_EQ(*written.Find("StandardOption", "FullTrace"), "1");
  }
}

TEST_F(OptionsFileTest, AnotherDamagedFileKeepsTheCopyOfTheOneBefore) {
  WriteFileBytes(IniPath(), std::string("\0\0\0", 3));
  LoadOptions();
  WriteFileBytes(IniPath(), "[StandardOption\r\n");
  LoadOptions();
  EXPECT_EQ(FilesStartingWith("Quarzlens.ini"),
            (std::vector<std::string>{"Quarzlens.ini", "Quarzlens.ini.damaged", "Quarzlens.ini.damaged-2"}));
  EXPECT_EQ(ReadFileBytes(Home.Dir / "Quarzlens.ini.damaged"), std::string("\0\0\0", 3));
  EXPECT_EQ(ReadFileBytes(Home.Dir / "Quarzlens.ini.damaged-2"), "[StandardOption\r\n");
}

TEST_F(OptionsFileTest, AFileDamagedAfterTheStartIsKeptBeforeTheEndWritesIt) {
  WriteFileBytes(IniPath(), "[StandardOption]\r\nDecode=0\r\n");
  LoadOptions();
  WriteFileBytes(IniPath(), "[StandardOption]\r\nDecode=0\r\nMine\x02=1\r\n");
  ASSERT_TRUE(SaveOptions());
  EXPECT_EQ(ReadFileBytes(Home.Dir / "Quarzlens.ini.damaged"), "[StandardOption]\r\nDecode=0\r\nMine\x02=1\r\n");
  EXPECT_NE(Ini().find("Decode=0\r\n"), std::string::npos);
}

TEST_F(OptionsFileTest, ANameThatCannotStandOnOneLineIsNotWritten) {
  LoadOptions();
  LastFile = "/pics/two\nlines.jpg";
  ASSERT_TRUE(SaveOptions());
  EXPECT_NE(Ini().find("LastFile=Not found\r\n"), std::string::npos);
  EXPECT_EQ(tIniText::Parse(Ini()).UnreadableLines, 0);
}

TEST_F(OptionsFileTest, AFileThatCannotBeReadIsNotWrittenOver) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  WriteFileBytes(IniPath(), "[StandardOption]\r\nDecode=0\r\n");
  chmod(IniPath().c_str(), 0);
  const tOptionsRead read = LoadOptions();
  EXPECT_NE(read.Problem.find("cannot be read"), std::string::npos);
  EXPECT_TRUE(Decode);
  EXPECT_FALSE(SaveOptions());
  chmod(IniPath().c_str(), 0600);
  EXPECT_EQ(Ini(), "[StandardOption]\r\nDecode=0\r\n");
}

// Something else in the file's place gives the defaults, says so in the
// trace (and to the window and the driver through the problem), is not read
// (a FIFO would block the start) and is not written over at the end.
TEST_F(OptionsFileTest, AFolderOrAFifoInTheFilesPlaceIsSaidAndLeftAlone) {
  struct tCase {
    const char* Name;
    int (*Make)(const char* aPath);
    const char* What;
    bool Folder;
  };
  const tCase cases[] = {
      {"a folder", [](const char* aPath) { return mkdir(aPath, 0755); }, "is a folder, not a file", true},
      {"a FIFO", [](const char* aPath) { return mkfifo(aPath, 0600); }, "is a FIFO, not a file", false},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_EQ(c.Make(IniPath().c_str()), 0);
    for (const bool driver : {false, true}) {
      const tOptionsRead read = driver ? ReadOptionsFile(IniPath()) : LoadOptions();
      EXPECT_TRUE(read.Found);
      EXPECT_EQ(read.Problem, "Options file \"" + IniPath() + "\" " + c.What + ": the defaults hold");
      EXPECT_TRUE(Decode);
    }
    EXPECT_NE(Trace().find("===== Options file \"" + IniPath() + "\" " + c.What), std::string::npos);
    EXPECT_FALSE(SaveOptions());
    struct stat st {};
    ASSERT_EQ(lstat(IniPath().c_str(), &st), 0);
    EXPECT_EQ(S_ISDIR(st.st_mode), c.Folder);
    EXPECT_EQ(S_ISFIFO(st.st_mode), !c.Folder);
    if (c.Folder) rmdir(IniPath().c_str()); else unlink(IniPath().c_str());
  }
}

TEST_F(OptionsFileTest, ReadingForTheDriverTakesTheFlagsAndCountsNoStart) {
  WriteFileBytes(IniPath(), "[History]\r\n2012.06.04.94=4\r\n[StandardOption]\r\nFullTrace=0\r\n");
  const tOptionsRead read = ReadOptionsFile(IniPath());
  EXPECT_TRUE(read.Found);
  EXPECT_FALSE(FullTrace);
  EXPECT_EQ(RunCounter, 0);
  EXPECT_EQ(ReadOptionsFile(Home.Dir / "none.ini").Found, false);
}
