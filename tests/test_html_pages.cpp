// The HTML documentation run: the set of pages it writes, that a strict HTML
// reader finds them whole, that their links stay inside the set, and the
// pieces the pages are made of (type descriptions, the identifier index, a
// tag page of a small table with hostile texts).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/e_format.h"
#include "core/e_tags.h"
#include "devtools/e_html_frame.h"
#include "devtools/e_make_html.h"
#include "devtools/e_page_list.h"
#include "devtools/e_tag_page.h"
#include "devtools/e_type_html.h"
#include "fixtures/driver_run.h"
#include "fixtures/html_check.h"
#include "fixtures/scripted_gui.h"
#include "fixtures/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Looks at one level only and does not descend, so a stray subfolder would show up as a name too.
// The set makes a comparison independent of the order in which the directory lists its entries.
// The iterator throws if aDir does not exist, which fails the calling test.
std::set<std::string> FilesIn(const std::string& aDir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(aDir)) names.insert(e.path().filename().string());
  return names;
}

bool Contains(const std::string& aText, const std::string& aPart) {
  return aText.find(aPart) != std::string::npos;
}

// The whole set written once for the tests that read it.
class HtmlSet : public ::testing::Test {
 protected:
  // gtest calls this once before the first test of the suite, so every test here reads the same
  // files. A test that changed the folder would change what the tests after it see.
  static void SetUpTestSuite() {
    fDir = new tTempDir;
    fResult = CreateHtmlPagesIn(fDir->Path());
  }
  static void TearDownTestSuite() {
    delete fDir;
    fDir = nullptr;
  }
  // CreateHtmlPagesIn puts its pages in a subfolder Html_Created of the folder it is given, so
  // aName is a bare file name such as "gps-tag-info.html".
  static std::string Page(const std::string& aName) {
    return tTempDir::ReadFile(fDir->Path() + "/Html_Created/" + aName);
  }
  // Valid only between SetUpTestSuite and TearDownTestSuite. It is a pointer so that the folder
  // object ends with the suite and not at static destruction.
  static tTempDir* fDir;
  static tHtmlPagesResult fResult;
};
tTempDir* HtmlSet::fDir = nullptr;
tHtmlPagesResult HtmlSet::fResult;

// A camera cell holds its record's text as stored, a control byte inside a
// model or an "&" that starts no entity included; a strict reader names those
// and reads on. Every other complaint counts.
std::vector<std::string> ComplaintsOutsideCameraCells(const std::vector<std::string>& aErrors,
                                                      const std::string& aPage) {
  // Starts with one empty line so that lines.back() exists before the first character. Line n of
  // the page, counted from 1 as the reader does, is lines[n - 1]; a "\r" stays at the end of its
  // line.
  std::vector<std::string> lines{""};
  for (char c : aPage) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  std::vector<std::string> kept;
  for (const std::string& e : aErrors) {
    // These are message texts of the HTML reader, matched by substring. If the reader words them
    // otherwise, the complaints are no longer set aside and the page test fails.
    const bool cellText = e.find("Invalid char in CDATA") != std::string::npos ||
                          e.find("htmlParseEntityRef: expecting ';'") != std::string::npos;
    const size_t line = e.starts_with("line ") ? std::stoul(e.substr(5)) : 0;
    // The range check comes first because lines[line - 1] would be out of bounds for 0 or for a
    // line past the end of the page.
    const bool inCameraRow =
        line >= 1 && line <= lines.size() && Contains(lines[line - 1], "<td class=TopNam>");
    // Both conditions are needed to drop a complaint: the same message on a line without such a
    // cell is kept, and so is a different message on a line with one.
    if (!(cellText && inCameraRow)) kept.push_back(e);
  }
  return kept;
}

}  // namespace

TEST_F(HtmlSet, WritesOnePageForEachNameOfTheListAndNothingElse) {
  const std::vector<std::string> names = HtmlPageFileNames();
  // Fatal on failure, because the indexing below needs a list of this length.
  ASSERT_EQ(names.size(), 362u);
  // The set drops duplicates, so the folder comparison below would hold even if two entries wrote
  // to the same file. Comparing the sizes is what finds such a clash.
  const std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), names.size()) << "two entries of the list share a file name";
  EXPECT_TRUE(fResult.FolderReady);
  EXPECT_EQ(fResult.PagesWritten, 362);
  EXPECT_EQ(fResult.PagesFailed, 0);
  // Equality works both ways: a page that was not written and a file that is not on the list each
  // fail it.
  EXPECT_EQ(FilesIn(fDir->Path() + "/Html_Created"), distinct);
  EXPECT_EQ(names[0], "camera-information.html");
  EXPECT_EQ(names[1], "makernote-identifier.html");
  EXPECT_EQ(names[2], "gps-tag-info.html");
  EXPECT_EQ(names[4], "makernote-agfa-type1.html");
  EXPECT_EQ(names.back(), "makernote-vivitar-type9.html");
}

TEST_F(HtmlSet, EveryPageReadsWholeAndLinksOnlyToPagesOfTheSet) {
  const std::vector<std::string> names = HtmlPageFileNames();
  const std::set<std::string> set(names.begin(), names.end());
  for (const std::string& name : set) {
    const std::string bytes = Page(name);
    SCOPED_TRACE(name);
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes.starts_with("<!DOCTYPE HTML PUBLIC"));
    EXPECT_TRUE(bytes.ends_with("</body>\r\n</html>\r\n"));
    const tHtmlCheck check = CheckHtml(bytes);
    const std::vector<std::string> errors = ComplaintsOutsideCameraCells(check.Errors, bytes);
    // gtest evaluates the streamed text only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const std::string& href : check.Hrefs) {
      if (href == kHtmlContactPage) continue;  // the one link out of the site
      ASSERT_FALSE(href.empty());
      // This check and the next two keep links relative to the page's own folder: no step upwards,
      // no root path and no scheme such as "http:".
      EXPECT_EQ(href.find(".."), std::string::npos) << href;
      EXPECT_NE(href[0], '/') << href;
      EXPECT_EQ(href.find(':'), std::string::npos) << href;
      // A link within the page: "#Agfa______0" needs an anchor named "Agfa______0" in the same
      // page.
      if (href[0] == '#') {
        EXPECT_EQ(check.Names.count(href.substr(1)), 1u) << "no anchor for " << href;
      } else if (href.find('/') == std::string::npos) {
        // The whole href is looked up, so a link of the form "page.html#anchor" would fail here;
        // links between pages must be bare file names.
        EXPECT_EQ(set.count(href), 1u) << "link out of the set: " << href;
      } else {
        // A found-values page of the Html DB tool: "folder/name.html".
        EXPECT_TRUE(href.ends_with(".html")) << href;
      }
    }
  }
}

// Both pages describe tag 0x022a, so a name made from the tag number alone would let one overwrite
// the other. The "-data" ending keeps them apart, and each link is checked in its own direction.
TEST_F(HtmlSet, TheTwoFilterPagesOfOneTagHaveNamesOfTheirOwnAndLinkToEachOther) {
  const std::string info = Page("makernote-pentax-3-tag0x022a.html");
  const std::string data = Page("makernote-pentax-3-tag0x022a-data.html");
  EXPECT_TRUE(Contains(info,
                       "<p>Pentax type 3 Tag-0x022a Filter Information<br>See also <a "
                       "href=\"makernote-pentax-3-tag0x022a-data.html\">"));
  EXPECT_TRUE(Contains(data,
                       "<p>Pentax type 3 Tag-0x022a Filter Information Data<br>See also <a "
                       "href=\"makernote-pentax-3-tag0x022a.html\">"));
}

TEST_F(HtmlSet, AMakerTypePageShowsItsTypeDescriptionAndItsCameraSection) {
  const std::string page = Page("makernote-agfa-type1.html");
  std::string type;
  MakeAgfaMakernoteTypeHtml(1, type);
  EXPECT_TRUE(
      Contains(page, "<title>EXIF fields, Agfa type1 Makernotes Cameras by Plimso</title>"));
  EXPECT_TRUE(Contains(page,
                       "<h1>EXIF: Agfa type1 Makernotes</h1>\r\n\r\n<p>This tags are used by "
                       "Agfa-1, Agfa-2, Agfa-3, BenQ-11, BenQ-12, Epson, Konica, LG-1, "
                       "Medion-50, Minolta, Olumpus-1,"));
  // The fragment must stand in the page byte for byte as the maker's function returns it, directly
  // after the heading and its line end.
  EXPECT_TRUE(Contains(page, "\r\n<h2>Agfa type1 Type information</H2>\r\n" + type + "\r\n"));
  EXPECT_TRUE(Contains(page, "<br>\r\n<h2>Agfa type1 Camera's</H2>\r\n"));
  EXPECT_TRUE(Contains(page, "<h2>Agfa type1 Tag overview</H2>"));
  // A page of a type without makernote keeps its camera section and has no
  // tag overview: its table holds only its end row.
  const std::string apple = Page("makernote-apple-type0.html");
  EXPECT_TRUE(Contains(apple, "<h2>Apple type0 Camera's</H2>"));
  EXPECT_FALSE(Contains(apple, "Tag overview"));
  // Types the descriptions do not list get the empty frame.
  std::string empty;
  MakeBenQMakernoteTypeHtml(6, empty);
  EXPECT_TRUE(Contains(Page("makernote-benq-type6.html"), empty));
  MakeSamsungMakernoteTypeHtml(22, empty);
  EXPECT_TRUE(Contains(Page("makernote-samsung-type22.html"), empty));
}

TEST_F(HtmlSet, TheCameraPageWrapsFifteenBlocksAndTheIdentifierPageIndexesEveryType) {
  const std::string cameras = Page("camera-information.html");
  EXPECT_TRUE(
      Contains(cameras, "<title>EXIF fields, Makernotes Identifiers ameras by Plimso</title>"));
  size_t blocks = 0;
  // The blank line at the end is part of the search text: the frame of a type description opens
  // with the same table tag but only one line end, and must not be counted.
  const std::string blockOpen =
      "  <table border=\"1\" cellspacing=0 cellpadding=0 width=\"100%\">\r\n\r\n";
  for (size_t at = cameras.find(blockOpen); at != std::string::npos;
       at = cameras.find(blockOpen, at + 1))
    ++blocks;
  EXPECT_EQ(blocks, 16u);  // the empty first table and the fifteen blocks
  EXPECT_TRUE(Contains(cameras, "  </table>\r\n</td></tr></table>\r\n<p align=\"right\">"));
  // A cell is the stored text trimmed: the control byte inside a model stays.
  EXPECT_TRUE(Contains(cameras, "<td class=TopNam>FineP\x1Fix AV250"));

  const std::string ids = Page("makernote-identifier.html");
  // The lines cover each place in a maker's index paragraph: the first entry opens it with "<p>",
  // middle ones end in "<br>", the last closes it, and Apple's single entry does both. Underscores
  // right-align the type number, so "Agfa______0" and "Agfa_____99" are equally long; blanks after
  // the closing quote align the column.
  for (const char* line : {
           "<p><a href=\"#Agfa______0\" >Agfa      type  0</a><br>\r\n",
           "   <a href=\"#Agfa_____99\" >Agfa      type 99</a>    </p>\r\n",
           "<p><a href=\"#Apple_____0\" >Apple     type  0</a>    </p>\r\n",
           "   <a href=\"#Panasonic_10\">Panasonic type 10</a><br>\r\n",
           "<p><a href=\"#Epson__0\"    >Epson     type  0</a><br>\r\n",
           "<a name=\"Agfa______0\" ></a><br>\r\n",
           "<a name=\"Epson__0\"    ></a><br>\r\n",
           "<a name=\"Samsung__0\"  ></a><br>\r\n",
           "<a name=\"Rim______99\" ></a><br>\r\n",
       })
    EXPECT_TRUE(Contains(ids, line)) << line;
  const tHtmlCheck check = CheckHtml(ids);
  // One index link for each of the 227 anchors, plus the contact link. That each index link finds
  // its anchor is checked by the test over all pages.
  EXPECT_EQ(check.Hrefs.size(), 227u + 1u);  // the index and the contact link
  EXPECT_EQ(check.Names.size(), 227u);
  // Casio comes before Canon in the index, after it in the body.
  EXPECT_LT(ids.find("href=\"#Casio_____0\""), ids.find("href=\"#Canon_____0\""));
  EXPECT_GT(ids.find("name=\"Casio_____0\""), ids.find("name=\"Canon_____0\""));
  // HP type 7 stands between 6 and 81, and 81 to 89 before 9.
  EXPECT_LT(ids.find("name=\"HP_____6\""), ids.find("name=\"HP_____7\""));
  EXPECT_LT(ids.find("name=\"HP_____7\""), ids.find("name=\"HP____81\""));
  EXPECT_LT(ids.find("name=\"HP____89\""), ids.find("name=\"HP_____9\""));
}

TEST(HtmlRun, AFolderThatCannotBeMadeEndsTheRunWithOneMessage) {
  tScriptedGui gui;
  tTempDir dir;
  // The parent "missing" does not exist either, which is what gives the "No such file or
  // directory" in the message.
  const tHtmlPagesResult r = CreateHtmlPagesIn(dir / "missing/deeper");
  EXPECT_FALSE(r.FolderReady);
  EXPECT_EQ(r.PagesWritten, 0);
  // Either kind of message will do, but there must be exactly one. The check is fatal because the
  // next line takes element 0 of whichever list is filled.
  ASSERT_EQ(gui.Errors.size() + gui.Warnings.size(), 1u);
  const std::string& message = gui.Errors.empty() ? gui.Warnings[0] : gui.Errors[0];
  EXPECT_TRUE(message.starts_with("Cannot make folder ")) << message;
  EXPECT_TRUE(message.ends_with("/missing/deeper: No such file or directory")) << message;
}

TEST(HtmlRun, TheDriverWritesTheSetWithoutAWindow) {
  tTempDir dir;
  const tDriverRun run = RunDriver({"--html-pages", dir.Path()}, dir.Path());
  EXPECT_EQ(run.Status, 0) << run.Err;
  // The driver reports the count on its error stream, not on its standard output.
  EXPECT_TRUE(Contains(run.Err, "362 HTML pages written to ")) << run.Err;
  EXPECT_EQ(FilesIn(dir / "Html_Created").size(), 362u);
}

// ---- Type descriptions --------------------------------------------------------

TEST(TypeHtml, AFragmentIsTheFrameAroundTheHeadRowAndTheLayoutsRows) {
  std::string html;
  MakeEpsonMakernoteTypeHtml(1, html);
  // The frame is kept apart from the rows because the second half of the test compares against the
  // frame alone.
  const std::string frameOpen =
      "<table border=\"1\" cellpadding=0 cellspacing=5 width=\"550\"><tr><td valign=top "
      "width=\"50%\">\r\n  <table border=\"1\" cellspacing=0 cellpadding=0 width=\"100%\">\r\n";
  const std::string frameClose = "  </table>\r\n</td></tr></table>\r\n";
  // Padding inside the cells counts too: the first column is filled to 15 characters and the
  // second to 10, with "&nbsp;" taken as six. A group's label stands only in its first row; later
  // rows hold "&nbsp;" there.
  const std::string expected =
      frameOpen +
      "  <tr><th width=\"110\" >MakerNoteType  </th>      <th width=\"70\"  >&nbsp;    </th>"
      "      <th width=\"330\" >Epson Type-1                 </th></tr>\r\n"
      "  <tr><td class=TopHex>Header         </td>      <td class=TopNam>String    </td>"
      "      <td class=TopNam>&quot;EPSON&quot;+00+01+00             </td></tr>\r\n"
      "  <tr><td class=TopHex>&nbsp;         </td>      <td class=TopNam>Length    </td>"
      "      <td class=TopNam>8 bytes                      </td></tr>\r\n"
      "  <tr><td class=TopHex>TagTable       </td>      <td class=TopNam>Type      </td>"
      "      <td class=TopNam>&nbsp;              </td></tr>\r\n"
      "  <tr><td class=TopHex>&nbsp;         </td>      <td class=TopNam>Endian    </td>"
      "      <td class=TopNam>&nbsp;              </td></tr>\r\n"
      "  <tr><td class=TopHex>&nbsp;         </td>      <td class=TopNam>Offset    </td>"
      "      <td class=TopNam>&nbsp;              </td></tr>\r\n"
      "  <tr><td class=TopHex>Thumbnail      </td>      <td class=TopNam>Pointer   </td>"
      "      <td class=TopNam>&nbsp;              </td></tr>\r\n"
      "  <tr><td class=TopHex>&nbsp;         </td>      <td class=TopNam>Length    </td>"
      "      <td class=TopNam>&nbsp;              </td></tr>\r\n"
      "  <tr><td class=TopHex>general info   </td>      <td class=TopNam>&nbsp;    </td>"
      "      <td class=TopNam>Looks like Olympus tags, but not all</td></tr>\r\n" +
      frameClose;
  EXPECT_EQ(html, expected);

  // Numbers a maker does not describe give the bare frame.
  struct {
    tTypeHtmlProc Proc;
    uint8_t Type;
  } const empties[] = {
      {MakeAgfaMakernoteTypeHtml, 6},     {MakeBenQMakernoteTypeHtml, 6},
      {MakeSamsungMakernoteTypeHtml, 22}, {MakeSigmaMakernoteTypeHtml, 0},
      {MakeToshibaMakernoteTypeHtml, 8},  {MakeSonyMakernoteTypeHtml, 4},
      {MakeVivitarMakernoteTypeHtml, 7},  {MakeMedionMakernoteTypeHtml, 1},
      {MakeHPMakernoteTypeHtml, 255},     {MakeRicohMakernoteTypeHtml, 2},
  };
  for (const auto& e : empties) {
    // html still holds the text of the call before, so the equality below also shows that a
    // function replaces the string and does not append to it.
    e.Proc(e.Type, html);
    // The cast makes a failure print the number; a uint8_t would be streamed as a character.
    EXPECT_EQ(html, frameOpen + frameClose) << int(e.Type);
  }
}

TEST(TypeHtml, MarkupInTheTextsIsEscapedExceptLineBreaks) {
  std::string html;
  MakeAgfaMakernoteTypeHtml(40, html);  // its header text is "<?xml"
  EXPECT_TRUE(Contains(html, "&lt;?xml")) << html;
  EXPECT_FALSE(Contains(html, "<?xml"));
  MakeKodakMakernoteTypeHtml(1, html);
  // One text shows both rules at once: its quotes become "&quot;" while its "<br>" passes
  // unchanged.
  EXPECT_TRUE(Contains(html, "If header=&quot;KDK INFO&quot; then Motorola<br>else Intel"));
  MakeToshibaMakernoteTypeHtml(9, html);  // the byte 0xC0 of its header text stays a byte
  EXPECT_TRUE(Contains(html, ".......n.z..\xC0......."));
  // A fragment is only a table, so it is wrapped into a document before the reader sees it. html
  // holds Toshiba type 9 here, so the raw byte must not draw a complaint either.
  EXPECT_TRUE(CheckHtml("<html><body>" + html + "</body></html>").Errors.empty());
}

TEST(TypeHtml, ToshibaTypesHaveTheirHeaderPairsAndLabelOnlyTheFirstTwo) {
  std::string html;
  MakeToshibaMakernoteTypeHtml(6, html);
  size_t pairs = 0;
  // The leading ">" counts only cells whose text begins with "Hex ", not the word in the middle of
  // a text. Searching on from at + 1 steps past the last hit, without which the loop would not
  // end.
  for (size_t at = html.find(">Hex "); at != std::string::npos; at = html.find(">Hex ", at + 1))
    ++pairs;
  EXPECT_EQ(pairs, 5u);
  EXPECT_TRUE(Contains(html, "<td class=TopHex>&nbsp;         </td>      <td class=TopNam>Hex"));
  MakeToshibaMakernoteTypeHtml(1, html);
  EXPECT_TRUE(Contains(html, "<td class=TopHex>Header         </td>      <td class=TopNam>Hex"));
  EXPECT_FALSE(Contains(html, "Toshiba type-"));  // type 1 has no table name row
}
