// What the folder walk tells the caller of each image file it hands over.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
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

// Entries the walk cannot hand over: one gone since its folder was read is
// passed over without a word (it is not there to be read); any other entry
// that bears an image's name and is no regular file (nor a link to one) gets
// its line, except a folder, which is walked; entries of other names are no
// images.
TEST(TreeWalk, AnEntryGoneMeanwhileIsPassedOverAndOneThatIsNoFileIsSaid) {
  using tSetup = std::function<void(const tTempDir&)>;
  auto linkTo = [](std::string aTarget, const char* aName) -> tSetup {
    return [=](const tTempDir& aTree) {
      const std::string target = aTarget.empty() ? aTree / "gone" : aTarget;
      ASSERT_EQ(symlink(target.c_str(), (aTree / aName).c_str()), 0);
    };
  };
  auto fifo = [](const char* aName) -> tSetup {
    return [=](const tTempDir& aTree) { ASSERT_EQ(mkfifo((aTree / aName).c_str(), 0644), 0); };
  };
  struct tCase {
    const char* Name;
    tSetup Setup;      // what the folder holds besides a.jpg and c.jpg; may be empty
    bool RemoveLater;  // "c.jpg" goes while "a.jpg" is handed over
    std::vector<std::string> Seen;
    std::vector<std::string> Said;  // SkippedEntry calls: name and why
  };
  const tCase cases[] = {
      {"a file gone between the listing and its look", nullptr, true, {"a.jpg"}, {}},
      {"a link to nothing named as an image", linkTo("", "b.jpg"), false, {"a.jpg", "c.jpg"},
       {"b.jpg: a symbolic link to nothing"}},
      {"a link to nothing of another name", linkTo("", "b.txt"), false, {"a.jpg", "c.jpg"}, {}},
      {"a FIFO named as an image", fifo("b.jpg"), false, {"a.jpg", "c.jpg"},
       {"b.jpg: not a regular file (a FIFO)"}},
      {"a FIFO of another name", fifo("b.txt"), false, {"a.jpg", "c.jpg"}, {}},
      {"a link to a device named as an image", linkTo("/dev/null", "b.jpg"), false, {"a.jpg", "c.jpg"},
       {"b.jpg: a symbolic link to a device"}},
      {"a link to a folder named as an image", linkTo("/", "b.jpg"), false, {"a.jpg", "c.jpg"},
       {"b.jpg: a symbolic link to a folder, not followed"}},
      {"a folder named as an image",
       [](const tTempDir& aTree) {
         ASSERT_EQ(mkdir((aTree / "b.jpg").c_str(), 0755), 0);
         aTree.Write("b.jpg/in.jpg", "inside");
       },
       false, {"a.jpg", "in.jpg", "c.jpg"}, {}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.Name);
    tTempDir tree;
    tree.Write("a.jpg", "first");
    tree.Write("c.jpg", "third");
    if (c.Setup) c.Setup(tree);
    tImageTreeWalk walk;
    std::vector<std::string> seen, said;
    walk.Image = [&](const std::string&, const std::string& aName) {
      if (c.RemoveLater && aName == "a.jpg") unlink((tree / "c.jpg").c_str());
      seen.push_back(aName);
      return true;
    };
    walk.SkippedEntry = [&](const std::string& aPath, const std::string& aWhy) {
      said.push_back(aPath.substr(tree.Path().size() + 1) + ": " + aWhy);
    };
    walk.Skipped = [&](const std::string& aFolder, const std::string& aWhy) {
      ADD_FAILURE() << "folder skipped: " << aFolder << ": " << aWhy;
    };
    EXPECT_TRUE(walk.Walk(tree.Path()));
    EXPECT_EQ(seen, c.Seen);
    EXPECT_EQ(said, c.Said);
    EXPECT_EQ(walk.SkippedEntries, static_cast<int32_t>(c.Said.size()));
    EXPECT_EQ(walk.SkippedFolders, 0);
  }
}
