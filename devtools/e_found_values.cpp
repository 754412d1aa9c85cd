// The found-values page of one target page: a summary of the distinct tags
// seen, then every dump line split into its columns, with cell colours that
// switch where a column's value changes.
#include <set>

#include "core/e_fileio.h"
#include "core/e_files.h"
#include "core/e_stable_sort.h"
#include "core/e_strings.h"
#include "devtools/e_html_db.h"
#include "devtools/e_html_db_items.h"
#include "devtools/e_html_frame.h"

namespace {

// The progress marks, kept for the program's lifetime: a mark after every
// page while no page made a folder, then after 5, 10, 20, ... pages.
int32_t gPageCounter = 0;
// Starting at zero gives a mark for every page, because doubling zero leaves it zero; only a newly
// made folder sets another limit.
int32_t gMarkLimit = 0;

struct tNoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const {
    // Both sides are folded, so texts that differ only in case count as equal: the summary set
    // keeps the first spelling it meets, and the stable sort leaves such lines in the order they
    // were added.
    return UpperCase(a) < UpperCase(b);
  }
};

// The names ending in 1 and 2 are the pairs tColumnClass switches between. A base name given to it
// in WriteFoundValuesPage needs both of them here, or its cells lose their colour.
constexpr std::string_view kStyleLines[] = {
    ".TopSect0   { background-color: #ffeeaa; }",
    ".TopSect1   { background-color: #8866ff; width: 220; }",
    ".TopSect2   { background-color: #88ff66; width: 220; }",
    ".TopSize0   { background-color: #ffeeaa; }",
    ".TopSize1   { background-color: #44bbff; width:  80; }",
    ".TopSize2   { background-color: #00ffbb; width:  80; }",
    ".TopType0   { background-color: #ffeeaa; }",
    ".TopType1   { background-color: #6688ee; width: 100; }",
    ".TopType2   { background-color: #66ee88; width: 100; }",
    ".TopMake0   { background-color: #ffeeaa; }",
    ".TopMake1   { background-color: #8866ff; width: 200; }",
    ".TopMake2   { background-color: #88ff66; width: 200; }",
    ".TopValue   { background-color: #eeff22; text-align: right; font-family: Courier New; }",
    ".TopNum     { background-color: #ffddbb; }",
    ".TopCod     { background-color: #ddddff; }",
    ".TopTyp     { background-color: #ddffff; }",
    ".TopNam     { background-color: #ffffaa; }",
    "h3          { background-color: #ffffaa; color: #000000 }",
    "table       { background-color: #ffeeff; color: #FFFFdd }",
    "td          { background-color: #cfffcf; color: #000000 }",
    "th          { background-color: #ffeeaa; color: #a00000 }",
};

// One column's class that switches between its "1" and "2" name where the
// column's text changes.
struct tColumnClass {
  std::string Base;
  std::string Class;
  std::string Last;
  // Base has to be declared before Class: members are initialised in that order, and Class is
  // built from Base. Starting at "2" makes the first text that is not empty come out as "1".
  explicit tColumnClass(std::string aBase) : Base(std::move(aBase)), Class(Base + "2") {}
  // Gives the class for the next row. With the base "TopSize", the texts A, A, B give TopSize1,
  // TopSize1, TopSize2. The result refers to the member, which the next call may change, so a row
  // asks each column once.
  const std::string& Next(const std::string& aTest) {
    if (aTest != Last) {
      Class = Class == Base + "2" ? Base + "1" : Base + "2";
      Last = aTest;
    }
    return Class;
  }
};

std::string CellText(const std::string& aText) {
  // The no-break space keeps an empty cell's background visible in browsers that do not draw empty
  // cells. It has to bypass HtmlEscape, which would escape its "&".
  return aText.empty() ? std::string("&nbsp;") : HtmlEscape(aText);
}

std::string DetailRow(const std::string& aLine, tColumnClass& aSect, tColumnClass& aSize,
                      tColumnClass& aType, tColumnClass& aMake) {
  // Columns count from 1, and n is how far a long section pushes the fields before the "|" to the
  // right. With ": Size" at column 68, n is 3 and the bytes cell starts at column 70, on the "S"
  // of "Size". At column 65 or before, or without it, n is 0.
  int64_t n = PPos(": Size", aLine) - 65;
  if (n < 1) n = 0;
  int64_t b = PPos("|", aLine);
  if (b == 0) b = 170;
  const std::string section = PCopy(aLine, 1, n + 28);
  const std::string bytes = PCopy(aLine, n + 67, 11);
  const std::string type = PCopy(aLine, n + 78, 15);
  const std::string make = Trim(PCopy(aLine, n + 93, 51));
  const std::string hex = PCopy(aLine, b + 1, 21);
  // The colours follow the raw columns, not quite the shown text: here one character more than the
  // section cell holds, and for the make 45 characters that start one column later than its cell.
  const std::string& sc = aSect.Next(PCopy(aLine, 1, n + 29));
  const std::string& bc = aSize.Next(bytes);
  const std::string& tc = aType.Next(type);
  const std::string& mc = aMake.Next(PCopy(aLine, n + 94, 45));
  const std::string rest = PCopy(aLine, b + 24, 999);
  std::string value = rest, decoded = "&nbsp;";
  // The first "=" parts the value from its decoded text: "12=Auto" gives 12 and Auto. A later "="
  // stays in the decoded part, which is cut at 99 characters.
  const size_t eq = rest.find('=');
  if (eq != std::string::npos) {
    decoded = CellText(rest.substr(eq + 1, 99));
    value = rest.substr(0, eq);
  }
  // Cut before HtmlEscape runs, so that no entity is split in the middle.
  if (value.size() > 99) value = value.substr(0, 99) + "..";
  // The make cell's <pre> is closed in its cell.
  return "  <tr><td class=" + sc + ">" + HtmlEscape(section) + "</td><td class=" + bc + ">" +
         HtmlEscape(bytes) + "</td><td class=" + tc + ">" + HtmlEscape(type) +
         "</td><td class=" + mc + "><pre>" + HtmlEscape(make) + "</pre></td><td class=TopValue>" +
         HtmlEscape(hex) + "</td><td class=TopValue>" + CellText(value) +
         "</td><td class=TopValue>" + decoded + "</td></tr>";
}

}  // namespace

// The page is built whole in memory and written at the end, so a subfolder that cannot be used
// ends the call before there is a page file.
std::string WriteFoundValuesPage(const tOutputObject& aPage, const std::string& aDir,
                                 tHtmlDbLog& aLog, tOutputNames& aNames) {
  // The page name may start with a folder and a backslash. Both parts become
  // one safe path component each, so no name leaves the dated folder.
  const std::string lower = LowerCase(aPage.sName);
  // Only the first backslash separates a folder: "Abc\Def" gives "abc/def.html" below aDir when
  // SafePathComponent changes nothing.
  const size_t slash = lower.find('\\');
  const std::string folder =
      slash != std::string::npos ? SafePathComponent(lower.substr(0, slash)) + "/" : "";
  const std::string named =
      aDir + folder + SafePathComponent(slash != std::string::npos ? lower.substr(slash + 1) : lower) +
      ".html";
  const std::string path = aNames.Claim(named);
  if (path != named)
    aLog.AddLine("Page \"" + aPage.sName + "\" written as " + path + ": " + named +
                 " is another page's");
  if (!folder.empty()) {
    // A link in the folder's place would take the page outside: refused.
    bool made = false;
    const std::string folderPath = aDir + folder.substr(0, folder.size() - 1);
    if (const int error = MakeRealFolder(folderPath, &made); error != 0)
      return "Not written: " + path + ": folder " + folderPath + ": " + FileErrorText(error);
    if (made && aLog.ShowsPageProgress()) {
      gMarkLimit = 5;
      aLog.AddLine(lower.substr(0, slash + 1) + " ");
      aLog.Repaint();
    }
  }

  // With the limit at 5, the sixth page counted gets the mark, the count starts again and the
  // limit becomes 10. The mark goes on the last log line, which can be the folder line added just
  // above.
  if (aLog.ShowsPageProgress() && ++gPageCounter > gMarkLimit) {
    if (aLog.Count() > 0) aLog.SetLine(aLog.Count() - 1, aLog.Line(aLog.Count() - 1) + "-");
    aLog.Repaint();
    gPageCounter = 0;
    gMarkLimit *= 2;
  }

  std::set<std::string, tNoCaseLess> summary;
  // Dump lines that differ only after column 66 share one summary row.
  for (const std::string& line : aPage.Lines) summary.insert(PCopy(line, 1, 66));
  std::string heading = slash != std::string::npos ? aPage.sName.substr(slash + 1) : aPage.sName;
  if (!heading.empty() && heading[0] >= 'a' && heading[0] <= 'z') heading[0] -= 'a' - 'A';
  std::vector<std::string> lines = aPage.Lines;
  // Sorting brings lines that begin alike together, so the switching colours form bands. A copy is
  // sorted, as the page itself is const.
  StableSort(lines, tNoCaseLess());

  std::string text;
  auto item = [&text](const std::string& aItem) { text += aItem + "\r\n"; };
  std::string head =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html><head>\r\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
      "<meta name=\"content-language\" content=\"en,nl\">\r\n<title>EXIF fields: " +
      HtmlEscape(aPage.sName) + " by Plimso</title>\r\n<style TYPE=\"text/css\">\r\n<!--\r\n";
  for (std::string_view style : kStyleLines) head += std::string(style) + "\r\n";
  head +=
      "-->\r\n</style>\r\n</head>\r\n<body bgcolor=\"#efffef\" background=\"../images/rice.jpg\">"
      "\r\n\r\n<h1>EXIF: " +
      HtmlEscape(heading) +
      " </h1>\r\n\r\n<table border=\"1\" cellpadding=0 cellspacing=5>\r\n<tr><td>\r\n"
      "  <table border=\"1\" cellspacing=0 cellpadding=0>\r\n  <tr><th >Section</th>\r\n"
      "      <th >Tag Nr </th>\r\n      <th >Explanation </th></tr>";
  item(head);
  for (const std::string& s : summary)
    item("  <tr><td class=TopNum>" + HtmlEscape(PCopy(s, 1, 32)) +
         "</td>\r\n      <td class=TopCod>" + HtmlEscape(PCopy(s, 18, 14)) +
         "</td>\r\n      <td class=TopTyp>" + HtmlEscape(PCopy(s, 33, 34)) + "</td></tr>");
  item(
      "  </table>\r\n</td></tr>\r\n</table>\r\n<br>\r\n<table border=\"1\" cellpadding=0 "
      "cellspacing=5>\r\n<tr><td>\r\n  <table border=\"1\" cellspacing=0 cellpadding=0>");
  item(
      "  <tr><th               > Section   </th><th               > Bytes     </th><th         "
      "      > Type          </th><th               > Make Model</th><th> Hex value</th><th "
      "style=\"text-align: right;\"> Value  </th><th style=\"text-align: right;\"> "
      "Decoded</th></tr>");
  // Made anew for each page and then shared by its rows, because a row's colour depends on the row
  // before it.
  tColumnClass sect("TopSect"), size("TopSize"), type("TopType"), make("TopMake");
  for (const std::string& line : lines) item(DetailRow(line, sect, size, type, make));
  item("  </table>\r\n</td></tr>\r\n</table>\r\n</body></html>\r\n");
  if (const int error = WriteHtmlDbFileError(path, text); error != 0)
    return "Not written: " + path + ": " + FileErrorText(error);
  return {};
}
