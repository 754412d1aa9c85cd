// "Create HTML pages": the documentation set of the makernote formats, tag
// tables and cameras the program knows, written into one folder: the camera
// information page, the makernote identifier page and one page per entry of
// the page list, each with its maker's type description and camera rows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What one run did.
struct tHtmlPagesResult {
  bool FolderReady = false;  // the folder existed or was made, and is no link
  int32_t PagesWritten = 0;
  int32_t PagesFailed = 0;  // not written (each with its message)
  std::string Folder;       // the folder as an absolute path, ending in "/"
};

// The run as the window's button starts it: into "Html_Created" below the
// current folder.
tHtmlPagesResult CreateHtmlPages();
// The same run into aBaseDir + "/Html_Created"; aBaseDir is made when it is
// missing. A folder that cannot be made or is a link ends the run after its
// one message, and so does the first page that cannot be written whole.
tHtmlPagesResult CreateHtmlPagesIn(const std::string& aBaseDir);

// The single pages, into aDir (ending in "/"); false when the page could not
// be opened. A write error throws EInOutError and leaves no page behind.
bool WriteCameraInformationPage(const std::string& aDir);
bool WriteMakernoteIdentifierPage(const std::string& aDir);

// Every file name of the set, in writing order.
std::vector<std::string> HtmlPageFileNames();
