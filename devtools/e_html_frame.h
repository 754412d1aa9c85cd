// The frame every documentation page shares: how a page file is opened,
// written and closed, its head with the style block, its dated foot, and the
// escaping of texts that come from tables and files.
#pragma once
#include <string>
#include <string_view>

#include "core/e_files.h"

// Version text of the unit of the documentation pages and the Html DB tool.
extern const char* const ke_make_htmlVersion;

// aText with "&", "<", ">" and the double quote written as entities, so that
// a table text or a file's bytes show as text and never as markup.
std::string HtmlEscape(std::string_view aText);
// As HtmlEscape, but each "<br>" stays a line break: the texts the pages are
// given as fragments (descriptions, intros) use it and no other markup.
std::string HtmlEscapeKeepBreaks(std::string_view aText);

// aText left-aligned in aWidth characters (blanks after it), never cut.
std::string PadRightTo(std::string_view aText, size_t aWidth);
// aText right-aligned in aWidth characters (blanks before it), never cut.
std::string PadLeftTo(std::string_view aText, size_t aWidth);

// The fixed style block of the documentation pages (it closes the head and
// opens the body), 20 lines each ended by CR LF.
void GetHtmlStyleSheet(std::string& sHtml);

// Today's date as the page feet show it ("yyyy-mm-dd").
std::string HtmlPageDate();

// aDir as an absolute path with its links resolved, ending in "/" (only made
// absolute against the current folder when it does not exist).
std::string AbsoluteFolder(const std::string& aDir);
// The folder a tool writes into: aName below aBaseDir. aBaseDir (the folder
// the user names; "" is the current folder) is made when missing, one level;
// aName must be a folder of its own, never a link, and is made when missing.
// aFolder gets its absolute path ending in "/". "" when it is ready, else the
// one line that says which folder cannot be used and why.
std::string PrepareToolFolder(const std::string& aBaseDir, const std::string& aName,
                              std::string& aFolder);

// The contact line's link target and the name shown in it.
inline constexpr std::string_view kHtmlContactPage = "https://quarzlens.invalid/contact.html";
inline constexpr std::string_view kHtmlAuthorName = "Plimso";

// One page file, written whole or not at all: a write error throws (and the
// page is dropped), a page that is not closed leaves nothing behind.
class tHtmlPage {
 public:
  explicit tHtmlPage(const std::string& aPath) : fFile(aPath) {}
  // False (after the open error message) when the file cannot be made.
  bool Open() { return fFile.OpenWrite(false); }
  void Write(std::string_view aText) { fFile.OutFile.Write(aText); }
  void Line(std::string_view aText) { fFile.OutFile.WriteLn(aText); }
  // The page head: aTitle and aHeading are the page's own title and heading
  // lines; a non-empty aIntro (HTML) is a paragraph before the contact lines.
  void Head(std::string_view aTitle, std::string_view aHeading, std::string_view aIntro = {});
  void Foot();
  // Puts the complete page in place; a failure throws EInOutError.
  void Close();

 private:
  tZqs_File_Obj fFile;
};
