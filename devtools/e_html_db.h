// "Html Db Makernotes": turns collected section-object dump lines into
// "found values" pages. A control file names the dump files and maps each
// kind of dump line (its key) to a page; every line goes to its page, lines
// without a page are logged so that the control file can be completed, and
// the pages are written into a folder named after the day.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Where the run tells its progress: the message window's lines.
class tHtmlDbLog {
 public:
  virtual ~tHtmlDbLog() = default;
  virtual void AddLine(const std::string& aLine) = 0;
  virtual int32_t Count() const = 0;
  virtual std::string Line(int32_t aIndex) const = 0;
  virtual void SetLine(int32_t aIndex, const std::string& aLine) = 0;
  // Lets the window repaint (pending messages run).
  virtual void Repaint() {}
  // Whether the page writing shows its progress as lines: each page folder
  // made, and a mark on the last line as pages are written.
  virtual bool ShowsPageProgress() const { return true; }
  // One line naming a file or folder the run could not write and why; the
  // window shows it among the progress lines.
  virtual void Problem(const std::string& aLine) { AddLine(aLine); }
};

// The log lines kept in memory (the command-line driver prints them).
class tHtmlDbLines : public tHtmlDbLog {
 public:
  void AddLine(const std::string& aLine) override { Lines.push_back(aLine); }
  int32_t Count() const override { return static_cast<int32_t>(Lines.size()); }
  std::string Line(int32_t aIndex) const override;
  void SetLine(int32_t aIndex, const std::string& aLine) override;
  std::vector<std::string> Lines;
};

struct tHtmlDbResult {
  // The run worked in its folder: the Html_DB folder is a folder of its own
  // and held the control file. When not, nothing was made or written.
  bool FolderReady = false;
  bool ControlFileFound = false;
  int32_t FilesRead = 0;
  int32_t FilesMissing = 0;
  int32_t LinesSorted = 0;  // dump lines that went to a page
  int32_t NewLines = 0;     // distinct lines without a page
  int32_t PagesWritten = 0;
  // Pages, logs and folders that could not be written, each said once
  // through the log's Problem.
  int32_t WritesFailed = 0;
  std::string Folder;        // the Html_DB folder as an absolute path, ending in "/"
  std::string OutputFolder;  // the dated folder, ending in "/"
};

// The run in "Html_DB" below the current folder.
tHtmlDbResult CreateHtmlDbMakernotes(tHtmlDbLog& aLog);
// The same in aBaseDir + "/Html_DB".
tHtmlDbResult CreateHtmlDbMakernotesIn(const std::string& aBaseDir, tHtmlDbLog& aLog);

// The folder the run in aBaseDir reads and writes: aBaseDir's real path
// (links resolved) and "Html_DB", ending in "/".
std::string HtmlDbFolder(const std::string& aBaseDir);
