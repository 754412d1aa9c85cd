/*
 * Supplies what the tool's HTML pages share: escaping and padding of text, the style sheet, the
 * date, the folder a tool works in, and the opening and closing of a page. A page is written as
 * Head, its content, Foot and Close. The style sheet text that Head writes also ends the head
 * element and opens the body, which Foot closes again. AbsoluteFolder only works out a path;
 * PrepareToolFolder is where folders are made.
 */
#include "devtools/e_html_frame.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "core/e_civil.h"
#include "core/e_errors.h"
#include "core/e_format.h"

const char* const ke_make_htmlVersion = "1.09 2015-05-05  2348";

namespace {
constexpr std::string_view kStyleLines[] = {
    "<style TYPE=\"text/css\">",
    "<!--",
    ".TopHex     { background-color: #ffffaa; width: 103; font-weight: bold}",
    ".TopNum     { background-color: #ffddbb; width: 79}",
    ".TopCod     { background-color: #ddddff; width: 139}",
    ".TopTyp     { background-color: #ddffff; width: 80}",
    ".TopNam     { background-color: #ffffaa; }",
    ".Explan     { background-color: #ffffaa; margin-left: 20 }",
    ".ValDec     { background-color: #eeeeff; width: 30%}",
    ".ValHex     { background-color: #ddffdd; width: 139}",
    ".Camera     { background-color: #ddffbb; width: 139}",
    ".CamVal     { background-color: #ccddff; width: 79}",
    "h3          { background-color: #ffffaa; color: #000000 }",
    "table       { background-color: #ffeeff; color: #FFFFdd }",
    "td          { background-color: #cfffcf; color: #000000 }",
    "th          { background-color: #cfffcf; color: #a00000 }",
    "-->",
    "</style>",
    "</head>",
    "<body bgcolor=\"#efffef\" background=\"images/rice.jpg\">",
};
}  // namespace

// One pass over the bytes, so an "&" that was just added is not escaped again. The single quote
// stays as it is, so an attribute that takes this text needs double quotes.
std::string HtmlEscape(std::string_view aText) {
  std::string out;
  out.reserve(aText.size());
  for (char c : aText) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string HtmlEscapeKeepBreaks(std::string_view aText) {
  // Everything is escaped first, and then only this exact form is turned back: a break tag in
  // capitals or with a slash stays visible as text.
  return ReplaceEvery("&lt;br&gt;", "<br>", HtmlEscape(aText));
}

namespace {
// Whether aText at aPos starts an entity: "&name;" or "&#digits;".
bool StartsEntity(std::string_view aText, size_t aPos) {
  size_t i = aPos + 1;
  if (i < aText.size() && aText[i] == '#') ++i;
  const size_t first = i;
  while (i < aText.size() && i - first < 10 &&
         ((aText[i] >= 'a' && aText[i] <= 'z') || (aText[i] >= 'A' && aText[i] <= 'Z') ||
          (aText[i] >= '0' && aText[i] <= '9')))
    ++i;
  // Only the form counts, one to ten letters or digits and then a semicolon, so a name that no
  // browser knows passes too. "&;" and an "&" before a blank fail.
  return i > first && i < aText.size() && aText[i] == ';';
}
}  // namespace

// Tags pass unchanged, so this is for text that is already HTML; plain text needs HtmlEscape. An
// "&" is escaped only where no entity starts, which leaves existing entities whole.
std::string SanitizeHtmlFragment(std::string_view aHtml) {
  std::string out;
  out.reserve(aHtml.size());
  for (size_t i = 0; i < aHtml.size(); ++i) {
    // Unsigned, because bytes from 0x80 up could otherwise be negative and be taken for control
    // characters.
    const auto c = static_cast<unsigned char>(aHtml[i]);
    if ((c < 0x20 && c != '\r' && c != '\n' && c != '\t') || c == 0x7F)
      out += '.';
    else if (c == '&' && !StartsEntity(aHtml, i))
      out += "&amp;";
    else
      out += static_cast<char>(c);
  }
  return out;
}

// The width counts bytes, and longer text is not cut: "ab" to a width of 4 gets two blanks behind
// it.
std::string PadRightTo(std::string_view aText, size_t aWidth) {
  std::string out(aText);
  if (out.size() < aWidth) out.append(aWidth - out.size(), ' ');
  return out;
}

std::string PadLeftTo(std::string_view aText, size_t aWidth) {
  if (aText.size() >= aWidth) return std::string(aText);
  return std::string(aWidth - aText.size(), ' ') + std::string(aText);
}

void GetHtmlStyleSheet(std::string& sHtml) {
  sHtml.clear();
  for (std::string_view line : kStyleLines) {
    sHtml += line;
    sHtml += "\r\n";
  }
}

std::string HtmlPageDate() { return TodayText(); }

// An existing folder comes back with its links resolved. realpath fails for one that is not there;
// the path is then made absolute and tidied by its text alone, so "/a/b/../c" gives "/a/c/".
std::string AbsoluteFolder(const std::string& aDir) {
  const std::string dir = aDir.empty() ? std::string(".") : aDir;
  std::string path;
  if (char* real = realpath(dir.c_str(), nullptr)) {
    path = real;
    std::free(real);
  } else {
    std::error_code error;
    path = std::filesystem::absolute(dir, error).lexically_normal().string();
    if (error) path = dir;
  }
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

namespace {
// A folder path for messages: without its closing "/" (the root keeps it).
std::string Shown(std::string aFolder) {
  if (aFolder.size() > 1 && aFolder.back() == '/') aFolder.pop_back();
  return aFolder;
}
}  // namespace

std::string PrepareToolFolder(const std::string& aBaseDir, const std::string& aName,
                              std::string& aFolder) {
  const std::string base = aBaseDir.empty() ? std::string(".") : aBaseDir;
  if (!FolderExists(base) && mkdir(base.c_str(), 0777) != 0) {
    // No folder was found, yet mkdir says the name is taken, so something other than a folder has
    // it, and ENOTDIR says that more clearly.
    const int error = errno == EEXIST ? ENOTDIR : errno;
    aFolder = AbsoluteFolder(base) + aName + "/";
    return "Cannot make folder " + Shown(AbsoluteFolder(base)) + ": " + FileErrorText(error);
  }
  // Worked out after mkdir, since realpath can resolve the base only once it is there.
  aFolder = AbsoluteFolder(base) + aName + "/";
  if (const int error = MakeRealFolder(Shown(aFolder)); error != 0)
    return "Cannot use folder " + Shown(aFolder) + ": " + FileErrorText(error);
  return {};
}

// Title, heading and intro are written as they come, so the caller does the escaping and passes
// the first two with their tags.
void tHtmlPage::Head(std::string_view aTitle, std::string_view aHeading, std::string_view aIntro) {
  Line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
  Line("<html><head>");
  Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">");
  Line("<meta name=\"content-language\" content=\"en,nl\">");
  Line(aTitle);
  std::string style;
  GetHtmlStyleSheet(style);
  Line(style);  // its own closing CR LF leaves an empty line after it
  Line(aHeading);
  Line("");
  if (!aIntro.empty()) {
    Line("<p>" + std::string(aIntro) + "</p>");
    Line("");
  }
  Line("<p>Please report any faults, or missing stuff, thanks in advance");
  Line("<a href=\"" + std::string(kHtmlContactPage) + "\">" + std::string(kHtmlAuthorName) +
       "</a></p>");
}

void tHtmlPage::Foot() {
  Line("<p align=\"right\">Generated by Quarzlens " + HtmlPageDate() + "</p>");
  Line("</body>");
  Line("</html>");
}

void tHtmlPage::Close() {
  if (!fFile.IsOpen) return;
  // Cleared before Commit, so that after a failed commit another Close does nothing instead of
  // trying again.
  fFile.IsOpen = false;
  if (!fFile.OutFile.Commit()) throw EInOutError(fFile.OutFile.LastError());
}
