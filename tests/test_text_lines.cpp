// The text lines of a memo (TStrings): splitting at CR LF, replacing a line,
// the joined text, files, and the change counts a view follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "ui/e_controls.h"

namespace {
std::vector<std::string> LinesOf(const TStrings& aList) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < aList.Count(); ++i) lines.emplace_back(aList[i]);
  return lines;
}

std::string Joined(const std::vector<std::string>& aLines) {
  std::string text;
  for (const std::string& l : aLines) text += l + "\r\n";
  return text;
}
}  // namespace

TEST(TextLines, AddSplitsAtCrLfOnlyAndKeepsEmptyLines) {
  struct tCase {
    std::string Text;
    std::vector<std::string> Lines;
  } cases[] = {
      {"", {""}},
      {"one", {"one"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n", {"a", ""}},
      {"\r\n", {"", ""}},
      {"\r\n\r\nz", {"", "", "z"}},
      {"a\rb\nc", {"a\rb\nc"}},  // a lone CR or LF stays inside its line
      {"a\r\r\nb", {"a\r", "b"}},
      {"end\r", {"end\r"}},
      {"\n\r\n\r", {"\n", "\r"}},
      {std::string("n\0ul\r\nx", 7), {std::string("n\0ul", 4), "x"}},
  };
  for (const tCase& c : cases) {
    TStrings list;
    list.Add("before");
    list.Add(c.Text);
    list.Add("after");
    std::vector<std::string> expected{"before"};
    expected.insert(expected.end(), c.Lines.begin(), c.Lines.end());
    expected.push_back("after");
    EXPECT_EQ(LinesOf(list), expected) << c.Text;
    EXPECT_EQ(list.Lines(), expected) << c.Text;
    EXPECT_EQ(list.Text(), Joined(expected)) << c.Text;
  }
}

TEST(TextLines, SetReplacesOneLineAnywhereAndLeavesTheOthers) {
  TStrings list;
  list.Add("first\r\nsecond\r\nthird");
  list.Add("fourth");
  list.Set(1, "a much longer second line");
  EXPECT_EQ(list.Lines(),
            (std::vector<std::string>{"first", "a much longer second line", "third", "fourth"}));
  list.Set(2, "");
  list.Set(0, "1");
  list.Set(3, "4th");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"1", "a much longer second line", "", "4th"}));
  // A line set with a CR LF inside stays one line; lines added later come after it.
  list.Set(1, "x\r\ny");
  list.Add("fifth\r\n");
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(list[1], "x\r\ny");
  EXPECT_EQ(list[4], "fifth");
  EXPECT_EQ(list[5], "");
  EXPECT_EQ(list.Text(), "1\r\nx\r\ny\r\n\r\n4th\r\nfifth\r\n\r\n");
  // A line of the list itself may be set into another.
  list.Set(0, list[4]);
  list.Set(4, list[4]);
  EXPECT_EQ(list[0], "fifth");
  EXPECT_EQ(list[4], "fifth");
  // No line outside the list.
  const std::string before = list.Text();
  list.Set(-1, "no");
  list.Set(6, "no");
  EXPECT_EQ(list.Text(), before);
}

TEST(TextLines, SetTextAndTextMakeARoundTrip) {
  struct tCase {
    std::string Text;
    int32_t Count;
    std::string Back;  // Text() afterwards
  } cases[] = {
      {"", 0, ""},
      {"\r\n", 1, "\r\n"},
      {"a\r\nb\r\n", 2, "a\r\nb\r\n"},
      {"a\r\nb", 2, "a\r\nb\r\n"},  // the last line gets its CR LF
      {"a\r\n\r\n", 2, "a\r\n\r\n"},  // only one closing CR LF is taken off
      {"lone\nfeed\r", 1, "lone\nfeed\r\r\n"},
  };
  for (const tCase& c : cases) {
    TStrings list;
    list.Add("old");
    list.SetText(c.Text);
    EXPECT_EQ(list.Count(), c.Count) << c.Text;
    EXPECT_EQ(list.Text(), c.Back) << c.Text;
  }
  // The list's own text or one of its lines may be given back to it.
  TStrings list;
  list.SetText("p\r\nq\r\nr\r\n");
  list.SetText(list.Text());
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"p", "q", "r"}));
  list.SetText(list[1]);
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"q"}));
  list.Add(list.Text());
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"q", "q", ""}));
}

TEST(TextLines, ManyLinesKeepTheirPlacesAndAClearedListStartsAgain) {
  TStrings list;
  std::vector<std::string> expected;
  // Past a megabyte, so the clear below also gives the buffers back.
  for (int i = 0; i < 60000; ++i) {
    std::string line = "line " + std::to_string(i) + std::string(static_cast<size_t>(i % 37), '.');
    if (i % 1000 == 0) line.clear();
    expected.push_back(line);
    list.Add(line);
  }
  ASSERT_EQ(list.Count(), 60000);
  EXPECT_EQ(list.Lines(), expected);
  EXPECT_EQ(list.Text(), Joined(expected));
  list.Set(30000, "middle");
  expected[30000] = "middle";
  EXPECT_EQ(list[29999], expected[29999]);
  EXPECT_EQ(list[30001], expected[30001]);
  EXPECT_EQ(list[59999], expected[59999]);
  EXPECT_EQ(list.Text(), Joined(expected));

  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Text(), "");
  list.Add("again\r\nand");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"again", "and"}));
}

TEST(TextLines, FilesHoldTheLinesWithCrLfEnds) {
  tTempDir dir;
  TStrings list;
  list.Add("alpha\r\n\r\nomega");
  ASSERT_TRUE(list.SaveToFile(dir / "lines.txt"));
  EXPECT_EQ(tTempDir::ReadFile(dir / "lines.txt"), "alpha\r\n\r\nomega\r\n");
  TStrings loaded;
  loaded.LoadFromFile(dir / "lines.txt");
  EXPECT_EQ(loaded.Lines(), (std::vector<std::string>{"alpha", "", "omega"}));
  loaded.LoadFromFile(dir / "missing.txt");
  EXPECT_EQ(loaded.Count(), 0);
}

TEST(TextLines, OnlyChangesOtherThanAnAppendCountAsRewrites) {
  TStrings list;
  const auto counts = [&] { return std::pair(list.Changes(), list.Rewrites()); };
  const auto start = counts();
  list.Add("a\r\nb");
  EXPECT_EQ(counts(), std::pair(start.first + 1, start.second));
  list.Set(0, "c");
  EXPECT_EQ(counts(), std::pair(start.first + 2, start.second + 1));
  list.Set(5, "outside");
  EXPECT_EQ(counts(), std::pair(start.first + 2, start.second + 1));
  list.Clear();
  EXPECT_EQ(counts(), std::pair(start.first + 3, start.second + 2));
}
