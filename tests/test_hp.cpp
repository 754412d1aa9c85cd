#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clean_options_fixture.h"
#include "core/e_tags.h"
#include "makers/mHP.h"
#include "makers/mHP_f.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "valproc_call.h"

namespace {
class HpText : public CleanOptionsTest {};

struct tSeen {
  std::string Name;
  int32_t SubTag;
  int32_t Start;
  std::string Value;
};

// Decodes aBlock and returns the entries it added: key, SubTag, Start, value.
std::vector<tSeen> DecodeBlock(const std::string& aBlock, tImageInfo& aInfo) {
  tRoutineContext ctx{nullptr, &aInfo, &aInfo};
  aInfo.sMakernoteType = "HP-2";
  const size_t before = aInfo.Tags.size();
  std::string result;
  CallSubRecordRoutine(DecodeHPTextMakernote, ctx,
                       {.Name = "0x0040", .Raw = aBlock, .Pos = 128, .Tag = 0x0040}, result);
  std::vector<tSeen> out;
  for (size_t i = before; i < aInfo.Tags.size(); ++i)
    out.push_back({aInfo.Tags[i].sName, aInfo.Tags[i].SubTag, aInfo.Tags[i].Start,
                   aInfo.Tags[i].Value()});
  return out;
}
}  // namespace

TEST_F(HpText, LinesGapPreviewAndTail) {
  const std::string jpeg = std::string("\xFF\xD8\xFF\xDB", 4) + "pix" + std::string("\xFF\xD9", 2);
  struct tCase {
    std::string Block;
    std::vector<tSeen> Want;
    std::string Preview;
  } cases[] = {
      // Three lines, NUL padding as the gap, a preview and no tail.
      {"a=1\nb=2\nc=3\n" + std::string(2, '\0') + jpeg,
       {{"Line-  1, pos-   1", 1, 1, "a=1\n"},
        {"Line-  2, pos-   5", 2, 5, "b=2\n"},
        {"Line-  3, pos-   9", 3, 9, "c=3\n"},
        {"Line-4, pos-13", 4, 13, std::string(2, '\0')},
        {"PreviewImage", 4099, 15, jpeg}},
       jpeg},
      // A first NUL byte: no lines, the gap is "Line-1, pos-1", found by its row.
      {std::string("\0\0xy", 4), {{"Line-1, pos-1", 1, 1, std::string("\0\0xy", 4)}}, ""},
      // A named line loses its name and closing CR LF; "Unknown" finds the first Unknown row.
      {" Serial Number: SN123\r\nUnknown thing\n",
       {{" Serial Number: ", 1, 1, "SN123"}, {"Unknown", 2, 24, " thing\n"}},
       ""},
      // Bytes after the preview make the tail; an unended preview runs to the end.
      {"x\n" + std::string(1, '\0') + jpeg + "tail",
       {{"Line-  1, pos-   1", 1, 1, "x\n"}, {"Line-2, pos-3", 2, 3, std::string(1, '\0')},
        {"PreviewImage", 4099, 4, jpeg}, {"Line-4, pos-13", 4, 13, "tail"}},
       jpeg},
      {std::string("\0\xFF\xD8\xFF\xDB" "cut", 8),
       {{"Line-1, pos-1", 1, 1, std::string(1, '\0')},
        {"PreviewImage", 4099, 2, std::string("\xFF\xD8\xFF\xDB" "cut", 7)}},
       std::string("\xFF\xD8\xFF\xDB" "cut", 7)},
      {"", {}, ""},
  };
  for (const tCase& c : cases) {
    tImageInfo info{nullptr};
    const std::vector<tSeen> got = DecodeBlock(c.Block, info);
    ASSERT_EQ(got.size(), c.Want.size()) << c.Block;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].Name, c.Want[i].Name) << i;
      EXPECT_EQ(got[i].SubTag, c.Want[i].SubTag) << got[i].Name;
      EXPECT_EQ(got[i].Start, c.Want[i].Start) << got[i].Name;
      EXPECT_EQ(got[i].Value, c.Want[i].Value) << got[i].Name;
    }
    EXPECT_EQ(info.sMakernoteThumb, c.Preview);
    EXPECT_EQ(info.MakernoteThumbStart, 0);
    EXPECT_EQ(info.MakernoteThumbLength, static_cast<int32_t>(c.Preview.size()));
  }
}

TEST_F(HpText, RowsFoundByName) {
  EXPECT_EQ(FindHPTextTag("model: Unknown"), 2);
  EXPECT_EQ(FindHPTextTag("x Lens Shading:  y"), 6);
  EXPECT_EQ(FindHPTextTag("PreviewImage"), 7);
  EXPECT_EQ(FindHPTextTag("nothing"), -1);
}
