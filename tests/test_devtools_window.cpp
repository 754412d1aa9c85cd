// The developer-tool buttons of the window's Options tab run the tools.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fixtures/temp_dir.h"
#include "window_fixture.h"

namespace {
// The current folder is aDir while the object lives.
class tScopedCwd {
 public:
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
  tScopedCwd cwd(dir.Path());
  Form.ButtonCreateHtmlPage.Click();
  EXPECT_TRUE(Gui.Messages.empty());
  EXPECT_TRUE(Gui.Errors.empty());
  size_t pages = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir / "Html_Created")) {
    (void)e;
    ++pages;
  }
  EXPECT_EQ(pages, 362u);
  EXPECT_EQ(Form.StatusBar.Panels[1].Text, "Create html finished");
}
