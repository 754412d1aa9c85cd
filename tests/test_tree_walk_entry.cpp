// What the folder walk tells the caller of each image file it hands over.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/e_walk.h"
#include "fixtures/temp_dir.h"

TEST(TreeWalk, EachImageComesWithWhatStatSaysOfIt) {
  tTempDir tree;
  tree.Write("a.jpg", "first");
  tree.Write("b.jpg", "second, longer");
  ASSERT_EQ(symlink((tree / "a.jpg").c_str(), (tree / "link.jpg").c_str()), 0);
  tImageTreeWalk walk;
  std::vector<std::string> seen;
  walk.Image = [&](const std::string& aPath, const std::string& aName) {
    struct stat st {};
    EXPECT_EQ(stat(aPath.c_str(), &st), 0) << aName;
    // A link is the file it leads to, as stat() follows it.
    EXPECT_EQ(walk.Entry().st_ino, st.st_ino) << aName;
    EXPECT_EQ(walk.Entry().st_dev, st.st_dev) << aName;
    EXPECT_EQ(walk.Entry().st_size, st.st_size) << aName;
    EXPECT_TRUE(S_ISREG(walk.Entry().st_mode)) << aName;
    seen.push_back(aName);
    return true;
  };
  EXPECT_TRUE(walk.Walk(tree.Path()));
  EXPECT_EQ(seen, (std::vector<std::string>{"a.jpg", "b.jpg", "link.jpg"}));
}
