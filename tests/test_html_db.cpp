// The Html DB tool: a control file, two section-object dumps made from
// corpus files, the found-values pages and the logs, with hostile page names
// and missing files; and the item list's look-up rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/e_options.h"
#include "devtools/e_html_db.h"
#include "devtools/e_html_db_items.h"
#include "fixtures/driver_run.h"
#include "fixtures/html_check.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace {

// The section-object dump ".rpas" the window writes for a file in developer
// debug mode.
std::string MakeDump(TFormMain& aForm, const tTempDir& aDir, const std::string& aCorpusName) {
  const std::string copy = aDir / aCorpusName;
  fs::copy_file(CorpusFile(aCorpusName), copy, fs::copy_options::overwrite_existing);
  const bool debug = DebugMode, developer = DeveloperMode;
  DebugMode = DeveloperMode = true;
  aForm.ProcessFile(copy, false);
  DebugMode = debug;
  DeveloperMode = developer;
  return tTempDir::ReadFile(copy.substr(0, copy.size() - 4) + ".rpas");
}

size_t Count(const std::string& aText, const std::string& aPart) {
  size_t n = 0;
  for (size_t at = aText.find(aPart); at != std::string::npos; at = aText.find(aPart, at + 1)) ++n;
  return n;
}

}  // namespace

// A control-file item line: the key in columns 7 to 35, " |", the page.
std::string Item(const std::string& aKey, const std::string& aPage) {
  std::string key = aKey;
  key.resize(29, ' ');
  return ":ITEM|" + key + " |" + aPage;
}

// Every file below aDir, as paths relative to it.
std::set<std::string> FilesBelow(const std::string& aDir) {
  std::set<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(aDir))
    if (e.is_regular_file()) files.insert(fs::relative(e.path(), aDir).string());
  return files;
}

TEST_F(WindowTest, HtmlDbSortsDumpLinesIntoPagesThatStayInTheDatedFolder) {
  QL_SKIP_WITHOUT_CORPUS("camera/Canon_40D.jpg");
  QL_SKIP_WITHOUT_CORPUS("camera/Nikon_D70.jpg");
  tTempDir base;
  fs::create_directory(base / "Html_DB");
  const std::string canon = MakeDump(Form, base, "Canon_40D.jpg");
  const std::string nikon = MakeDump(Form, base, "Nikon_D70.jpg");
  ASSERT_NE(canon.find("Exif IFD-0       0x010f"), std::string::npos);
  base.Write("Html_DB/canon.rpas", canon);
  base.Write("Html_DB/nikon.rpas", nikon);
  base.Write("outside.rpas", canon);  // not in the folder: never read
  // A dump line whose value holds markup, in the layout of the dumps.
  std::string hostile = canon.substr(canon.find("Exif IFD-0       0x0110"));
  hostile = hostile.substr(0, hostile.find('\n'));
  hostile = hostile.substr(0, hostile.find('|') + 23) + " <b>&\"x\" = <script>";
  base.Write("Html_DB/hostile.rpas", hostile + "\r\n");
  const std::string control = "# the test's control file\r\n"
                              ":FILE|canon.rpas\r\n"
                              ":FILE|nikon.rpas\r\n"
                              ":FILE|hostile.rpas\r\n"
                              ":FILE|missing.rpas\r\n"
                              ":FILE|../outside.rpas\r\n" +
                              Item("Exif IFD-0       0x010f", "exif\\exif-ifd0-0x010f") + "\r\n" +
                              Item("Exif IFD-0       0x0110", "..\\..\\escape") + "\r\n" +
                              Item("Exif IFD-0       0x0112", "/abs/<b>page&") + "\r\n" +
                              Item("Exif IFD-0       0x0131", "exif-rest") + "\r\n" +
                              "funny line\r\n\r\n";
  base.Write("Html_DB/Html_DB.ini", control);

  tHtmlDbLines log;
  const tHtmlDbResult r = CreateHtmlDbMakernotesIn(base.Path(), log);
  EXPECT_TRUE(r.ControlFileFound);
  EXPECT_EQ(r.FilesRead, 3);
  EXPECT_EQ(r.FilesMissing, 2);
  EXPECT_EQ(r.PagesWritten, 3);
  ASSERT_TRUE(r.OutputFolder.ends_with("-1/")) << r.OutputFolder;

  const std::string out = r.OutputFolder;
  const std::set<std::string> pages = FilesBelow(out);
  EXPECT_EQ(pages, (std::set<std::string>{"exif/exif-ifd0-0x010f.html", "Unknown/___escape.html",
                                          "_abs_<b>page&.html"}));
  const std::string makePage = tTempDir::ReadFile(out + "exif/exif-ifd0-0x010f.html");
  EXPECT_NE(makePage.find("<title>EXIF fields: exif\\exif-ifd0-0x010f by Plimso</title>"),
            std::string::npos);
  EXPECT_NE(makePage.find("<h1>EXIF: Exif-ifd0-0x010f </h1>"), std::string::npos);
  EXPECT_EQ(Count(makePage, "<tr><td class=TopSect"), 2u);  // one line of each dump
  EXPECT_NE(makePage.find("<td class=TopSect1>"), std::string::npos);
  const std::string modelPage = tTempDir::ReadFile(out + "Unknown/___escape.html");
  EXPECT_NE(modelPage.find("&lt;b&gt;&amp;&quot;x&quot; "), std::string::npos);
  EXPECT_NE(modelPage.find("&lt;script&gt;"), std::string::npos);
  EXPECT_EQ(modelPage.find("<script>"), std::string::npos);
  EXPECT_NE(tTempDir::ReadFile(out + "_abs_<b>page&.html").find("EXIF fields: /abs/&lt;b&gt;page&amp;"),
            std::string::npos);
  for (const std::string& page : pages) {
    const tHtmlCheck check = CheckHtml(tTempDir::ReadFile(out + page));
    EXPECT_TRUE(check.Errors.empty()) << page << ": " << check.Errors.front();
  }

  // Progress lines: each file with its comparison count, the missing ones said.
  ASSERT_GE(log.Lines.size(), 5u);
  EXPECT_TRUE(log.Lines[0].starts_with("canon.rpas: [")) << log.Lines[0];
  EXPECT_EQ(log.Lines[3].rfind("missing.rpas: missing [", 0), 0u) << log.Lines[3];
  EXPECT_EQ(log.Lines[4].rfind("../outside.rpas: missing [", 0), 0u) << log.Lines[4];

  // The logs: lines without a page, and two entries of one second kept apart.
  const std::string missing = tTempDir::ReadFile(base / "Html_DB/Read_Html_missing.log");
  EXPECT_TRUE(missing.starts_with(":ITEM|"));
  EXPECT_GT(Count(missing, "\r\n"), 10u);
  EXPECT_EQ(missing.find("0x010f"), std::string::npos);
  const std::string ini = tTempDir::ReadFile(base / "Html_DB/Html_DB_Logging.ini");
  EXPECT_TRUE(ini.starts_with("[Logging]\r\n"));
  EXPECT_EQ(Count(ini, "Funny item line"), 2u);
  EXPECT_NE(ini.find("Funny item line #2="), std::string::npos);
  EXPECT_NE(ini.find("\"funny line\""), std::string::npos);
  EXPECT_EQ(Count(ini, "Program started "), 1u);
  EXPECT_EQ(Count(ini, "Program finished "), 1u);
  EXPECT_NE(ini.find("File missing "), std::string::npos);

  // A second run the same day adds to the log and writes the same pages.
  tHtmlDbLines again;
  EXPECT_EQ(CreateHtmlDbMakernotesIn(base.Path(), again).PagesWritten, 3);
  EXPECT_EQ(Count(tTempDir::ReadFile(base / "Html_DB/Html_DB_Logging.ini"), "Program started "), 2u);
}

TEST(HtmlDbItems, AnItemKeyMatchesALineKeyThatItContinues) {
  auto line = [](const std::string& aKey) {
    std::string l = aKey;
    l.resize(32, ' ');
    return l + "Name                               : Size:     2     3=uShort16 Make Model";
  };
  tMyItemList empty;
  std::string page = "x";
  empty.FindItem(line("Exif IFD-0       0x010f"), page);
  EXPECT_EQ(page, "");

  tMyItemList items;
  items.AddItemLine(Item("Canon  0x0001 Extra", "canon\\one"));
  items.AddItemLine(Item("Canon  0x0002", "canon\\two-rest"));
  items.AddItemLine(Item("Canon  0x0003", "canon\\three"));
  items.Sort();
  items.FindItem(line("Canon  0x0001"), page);
  EXPECT_EQ(page, "canon\\one");
  items.FindItem(line("Canon  0x0003"), page);
  EXPECT_EQ(page, "canon\\three");
  items.FindItem(line("Canon  0x0002"), page);
  EXPECT_EQ(page, "skip");
  items.FindItem(line("Canon  0x0003 More"), page);
  EXPECT_EQ(page, "");
}

// Pages whose names come out as one file name (they differ only in case, in
// "/" against "_", or in "." against "..") each get a file of their own: the
// later ones a number, said in the log, and the count counts the files.
TEST(HtmlDbItems, PagesWhoseFileNamesCollideEachGetAFile) {
  struct tCase {
    const char* Page;
    const char* File;  // below the folder
    const char* Said;  // the log's line for a page that got a number, or null
  };
  const tCase cases[] = {
      {"Canon", "canon.html", nullptr},
      {"CANON", "canon-2.html", "canon.html"},
      {"a/b", "a_b.html", nullptr},
      {"a_b", "a_b-2.html", "a_b.html"},
      {".", "Unknown.html", nullptr},
      {"..", "Unknown-2.html", "Unknown.html"},
  };
  const tTempDir dir;
  tOutputList pages;
  for (const tCase& c : cases) pages.AddLine(c.Page, std::string(90, 'x') + c.Page);
  tHtmlDbLines log;
  const tOutputList::tWritten written = pages.WritePages(dir.Path() + "/", log);
  EXPECT_EQ(written.Pages, 6);
  EXPECT_EQ(written.Failed, 0);
  std::set<std::string> files, want;
  for (const tCase& c : cases) {
    want.insert(c.File);
    const std::string page = tTempDir::ReadFile(dir / c.File);
    EXPECT_NE(page.find(std::string("<title>EXIF fields: ") + c.Page + " by Plimso</title>"),
              std::string::npos)
        << c.File;
    if (c.Said == nullptr) continue;
    const std::string line = std::string("Page \"") + c.Page + "\" written as " + (dir / c.File) +
                             ": " + (dir / c.Said) + " is another page's";
    // The progress marks ("-") of the pages after it may follow on its line.
    EXPECT_TRUE(std::any_of(log.Lines.begin(), log.Lines.end(),
                            [&](const std::string& aLine) { return aLine.starts_with(line); }))
        << line;
  }
  EXPECT_EQ(FilesBelow(dir.Path()), want);
}

// The run's messages that cannot be kept beside its logs are said with why.
TEST_F(WindowTest, HtmlDbMessagesNotSavedSayWhy) {
  tTempDir dir;
  fs::create_directories(dir / "Html_DB/Html_DB.log");  // a folder in the way, for root too
  dir.Write("Html_DB/Html_DB.ini", ":FILE|a.rpas\r\n");
  dir.Write("Html_DB/a.rpas", std::string(32, 'k') + ": Size" + std::string(80, 'v'));
  const fs::path old = fs::current_path();
  fs::current_path(dir.Path());
  Form.ButtonHtmlDbMakernotes.Click();
  fs::current_path(old);
  const std::string log = fs::canonical(dir.Path()).string() + "/Html_DB/Html_DB.log";
  EXPECT_EQ(Gui.Errors, std::vector<std::string>({"Not written: " + log + ": Is a directory"}));
}

// The status bar says what failed, as the driver does; a run without its
// control file makes and writes nothing (the logs of the run before stay),
// and a run that ran keeps its messages beside its logs.
TEST_F(WindowTest, HtmlDbButtonSaysWhatFailedAndSavesTheMessagesOfARun) {
  const std::string dump = std::string(32, 'k') + ": Size" + std::string(80, 'v');
  struct tCase {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Files;  // below the current folder
    std::string Status;  // "{db}" is the Html_DB folder's real path
    bool Ran;
  } const cases[] = {
      {"no folder, no control file", {}, "Html DB not run: Control file missing: {db}Html_DB.ini",
       false},
      {"the folder of an earlier run, no control file",
       {{"Html_DB/Read_Html_BD_Files.log", "the last run's lines\r\n"}},
       "Html DB not run: Control file missing: {db}Html_DB.ini", false},
      {"a dump file missing",
       {{"Html_DB/Html_DB.ini", ":FILE|a.rpas\r\n:FILE|gone.rpas\r\n"}, {"Html_DB/a.rpas", dump}},
       "Html DB failed: 1 of 2 dump files missing", true},
      {"all read", {{"Html_DB/Html_DB.ini", ":FILE|a.rpas\r\n"}, {"Html_DB/a.rpas", dump}},
       "Create html finished", true},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    tTempDir dir;
    for (const auto& [name, bytes] : c.Files) {
      fs::create_directories(fs::path(dir / name).parent_path());
      dir.Write(name, bytes);
    }
    const std::set<std::string> before = FilesBelow(dir.Path());
    const fs::path old = fs::current_path();
    fs::current_path(dir.Path());
    Form.ButtonHtmlDbMakernotes.Click();
    fs::current_path(old);
    // The hints and the saved messages name the folder the run works in.
    const std::string db = fs::canonical(dir.Path()).string() + "/Html_DB/";
    const std::vector<std::string> lines = Messages.MemoMessage.Lines.Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Check logfile \"" + db + "Read_Html_BD_Files.log\"");
    EXPECT_EQ(lines[1], "for missing lines in \"" + db + "Html_DB.ini\"");
    EXPECT_EQ(lines[2], "and running log \"" + db + "Html_DB_Logging.ini\"");
    EXPECT_FALSE(Messages.Visible);
    std::string status = c.Status;
    if (const size_t at = status.find("{db}"); at != std::string::npos) status.replace(at, 4, db);
    EXPECT_EQ(Form.StatusBar.Panels[1].Text, status);
    if (c.Ran) {
      EXPECT_EQ(tTempDir::ReadFile(db + "Html_DB.log"), Messages.MemoMessage.Lines.Text());
      EXPECT_TRUE(fs::exists(dir / "Html_DB/Html_DB_Logging.ini"));
    } else {
      EXPECT_EQ(lines[3], "Control file missing: " + db + "Html_DB.ini");
      EXPECT_EQ(FilesBelow(dir.Path()), before);
      EXPECT_EQ(fs::exists(dir / "Html_DB"), !c.Files.empty());
      for (const auto& [name, bytes] : c.Files) EXPECT_EQ(tTempDir::ReadFile(dir / name), bytes);
    }
  }
}

TEST(HtmlDbDriver, TheDriverRunsTheToolOnAFolder) {
  tTempDir dir;
  const tDriverRun run = RunDriver({"--html-db", dir.Path()}, dir.Path());
  EXPECT_EQ(run.Status, 1);  // no control file
  // The tool's messages are the driver's: on standard error, with its prefix.
  EXPECT_NE(run.Err.find("quarzlens: Control file missing: "), std::string::npos) << run.Err;
  EXPECT_EQ(run.Out, "");
  // Nothing ran, so nothing is made.
  EXPECT_FALSE(fs::exists(dir / "Html_DB"));
}
