// The watch that tells a writer its file may have left its path.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/e_path_watch.h"
#include "fixtures/temp_dir.h"

namespace {
// A watch on a fresh file; skips where the system gives no watch, since the
// answer is then always "look at the path".
class PathWatch : public ::testing::Test {
 protected:
  void SetUp() override {
    Watch.Watch(File);
    if (Watch.MayHaveMoved()) GTEST_SKIP() << "no inotify watch on this system";
  }
  tTempDir Dir;
  std::string File = Dir.Write("trace.rpt", "line\r\n");
  tPathWatch Watch;
};
}  // namespace

TEST_F(PathWatch, WritingToTheFileIsNoMove) {
  FILE* f = std::fopen(File.c_str(), "ab");
  ASSERT_NE(f, nullptr);
  std::fputs("more\r\n", f);
  std::fclose(f);
  EXPECT_FALSE(Watch.MayHaveMoved());
}

TEST_F(PathWatch, RemovalRenamingAndReplacementAreEachSeen) {
  const struct {
    const char* What;
    void (*Do)(const std::string& aFile, const tTempDir& aDir);
  } cases[] = {
      {"removed", [](const std::string& f, const tTempDir&) { ASSERT_EQ(unlink(f.c_str()), 0); }},
      {"renamed", [](const std::string& f, const tTempDir& d) {
         ASSERT_EQ(std::rename(f.c_str(), (d / "trace.rpt.1").c_str()), 0);
       }},
      {"replaced", [](const std::string& f, const tTempDir& d) {
         ASSERT_EQ(std::rename(d.Write("new.rpt", "").c_str(), f.c_str()), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Dir.Write("trace.rpt", "line\r\n");
    Watch.Watch(File);
    ASSERT_FALSE(Watch.MayHaveMoved());
    c.Do(File, Dir);
    EXPECT_TRUE(Watch.MayHaveMoved());
  }
}

TEST_F(PathWatch, AChangeOfAttributesIsAskedAboutOnceAndThenWaitedForAgain) {
  ASSERT_EQ(chmod(File.c_str(), 0600), 0);
  EXPECT_TRUE(Watch.MayHaveMoved());  // the caller looks, finds it in place, and rearms
  Watch.Rearm();
  EXPECT_FALSE(Watch.MayHaveMoved());
  Watch.Stop();
  EXPECT_TRUE(Watch.MayHaveMoved());  // no watch: always look
}
