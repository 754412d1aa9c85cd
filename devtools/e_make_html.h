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
  bool FolderReady = false;  // the folder existed or was made
  int32_t PagesWritten = 0;
  int32_t PagesFailed = 0;  // could not be opened (each with its message)
};

// The run as the window's button starts it: into "Html_Created" below the
// current folder.
tHtmlPagesResult CreateHtmlPages();
// The same run into aBaseDir + "/Html_Created". A folder that cannot be made
// ends the run after its one message.
tHtmlPagesResult CreateHtmlPagesIn(const std::string& aBaseDir);

// The single pages, into aDir (ending in "/"); false when the page could not
// be opened. A write error throws and leaves no page behind.
bool WriteCameraInformationPage(const std::string& aDir);
bool WriteMakernoteIdentifierPage(const std::string& aDir);

// Every file name of the set, in writing order.
std::vector<std::string> HtmlPageFileNames();
