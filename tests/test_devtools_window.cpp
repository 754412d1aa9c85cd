// The developer-tool buttons of the window's Options tab run the tools.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/e_units.h"
#include "fixtures/temp_dir.h"
#include "window_fixture.h"

namespace {
// The current folder is aDir while the object lives.
class tScopedCwd {
 public:
  // The initializer saves the old folder before the body changes it, so the destructor can go
  // back. If aDir cannot be entered, current_path throws and the current folder stays as it was.
  explicit tScopedCwd(const std::string& aDir) : fOld(std::filesystem::current_path()) {
    std::filesystem::current_path(aDir);
  }
  ~tScopedCwd() { std::filesystem::current_path(fOld); }

 private:
  std::filesystem::path fOld;
};
}  // namespace

TEST_F(WindowTest, CreateHtmlPagesWritesTheSetBelowTheCurrentFolder) {
  tTempDir dir;
  // Declared after dir, so it is destroyed first: the process has left the temporary folder before
  // dir's destructor runs.
  tScopedCwd cwd(dir.Path());
  Form.ButtonCreateHtmlPage.Click();
  EXPECT_TRUE(Gui.Messages.empty());
  EXPECT_TRUE(Gui.Errors.empty());
  size_t pages = 0;
  // Counts the direct entries only. A missing folder makes the iterator throw, which fails the
  // test instead of giving a count of 0.
  for (const auto& e : std::filesystem::directory_iterator(dir / "Html_Created")) {
    (void)e;
    ++pages;
  }
  EXPECT_EQ(pages, 362u);
  // The status bar names the folder the pages went to.
  EXPECT_EQ(Form.StatusBar.Panels[1].Text,
            "Create html finished: 362 pages in " + std::filesystem::current_path().string() +
                "/Html_Created/");
}

TEST_F(WindowTest, CreateHtmlPagesWithoutItsFolderSaysNoPageWasWritten) {
  tTempDir dir;
  tScopedCwd cwd(dir.Path());
  // A plain file under the folder's name keeps the tool from creating or filling that folder.
  dir.Write("Html_Created", "a file in the folder's place");
  Form.ButtonCreateHtmlPage.Click();
  // One box in total, whether it is an error or a message.
  EXPECT_EQ(Gui.Errors.size() + Gui.Messages.size(), 1u);
  EXPECT_EQ(Form.StatusBar.Panels[1].Text, "Create html finished: no pages written");
}

TEST_F(WindowTest, TheToolUnitsLogTheirVersionsInDeveloperMode) {
  DeveloperMode = true;
  TraceUnitVersions();
  DeveloperMode = false;
  const std::string t = Trace();
  EXPECT_NE(t.find("===== e_make_html     1.09 2015-05-05  2348\r\n"), std::string::npos);
  EXPECT_NE(t.find("===== e_download      1.07 2014-06-11   813\r\n"), std::string::npos);
}
