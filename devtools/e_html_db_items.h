// The parts of the Html DB run: the control file's item list that maps dump
// lines to page names, the pages collected during the run and their writer,
// and the run log.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/e_run_files.h"

class tHtmlDbLog;

// The lines of a text (LF or CR LF ends), and lines joined with CR LF ends.
std::vector<std::string> SplitTextLines(const std::string& aText);
std::string JoinTextLines(const std::vector<std::string>& aLines);
// Writes aText whole as the tool's file aPath (WriteWholeFileError), or gives
// the error code of why not. A symbolic link in the file's place is refused
// (ELOOP), not replaced: it is the user's, and what it points to is no file
// of the tool's.
int WriteHtmlDbFileError(const std::string& aPath, std::string_view aText);

// One control-file item: a dump line key and its target page.
struct tItemObject {
  std::string sPage;  // may start with a folder name and a backslash
  std::string sKey;
};

// The items, sorted by key (byte order) once the control file is read.
class tMyItemList {
 public:
  // Parses one ":ITEM|" line and appends its item; returns its index.
  int32_t AddItemLine(std::string_view aLine);
  void Sort();
  // The page of a dump line: "" when none, "skip" for lines to drop.
  void FindItem(std::string_view aLine, std::string& aPage);
  int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
  int32_t Compares = 0;

 private:
  bool Matches(int32_t aIndex, const std::string& aKey) const;
  void Take(int32_t aIndex, const std::string& aKey, std::string& aPage);
  std::vector<tItemObject> fItems;
  std::string sLastKey, sLastPage;
  int32_t LastIndex = 0;
};

// One found-values page and its dump lines in the order added.
struct tOutputObject {
  std::string sName;
  std::vector<std::string> Lines;
};

class tOutputList {
 public:
  // Appends aLine to the page named aName (created at the end when new).
  void AddLine(const std::string& aName, const std::string& aLine);
  // Writes every page with lines into aDir (ending in "/") and frees them.
  // Each page that cannot be written gets one problem line in aLog.
  struct tWritten {
    int32_t Pages = 0;
    int32_t Failed = 0;
  };
  tWritten WritePages(const std::string& aDir, tHtmlDbLog& aLog);
  int32_t Count() const { return static_cast<int32_t>(fPages.size()); }

 private:
  std::vector<std::unique_ptr<tOutputObject>> fPages;
  std::unordered_map<std::string, size_t> fIndex;
};

// Writes one page into aDir (ending in "/"): "" when written, else why not,
// naming the page file or the folder that could not be used. A page whose
// file name another page of the run took (names that differ only in case,
// in "/" against "_", or that are both made "Unknown") gets a number added
// (aNames), and a line of aLog says so.
std::string WriteFoundValuesPage(const tOutputObject& aPage, const std::string& aDir,
                                 tHtmlDbLog& aLog, tOutputNames& aNames);

// The run log, an ini file with the section "Logging": one entry per call,
// its key the date and time and the message. Two entries of one second and
// message get keys of their own (" #2", " #3", ...), never the same key.
class tHtmlDbRunLog {
 public:
  explicit tHtmlDbRunLog(std::string aFileName);
  // 0, or the error code when the entry could not be written.
  int LogHtmlDb(std::string_view aMessage, std::string_view aData);
  const std::string& FileName() const { return fFileName; }

 private:
  std::string fFileName;
  std::map<std::string, int> fKeysUsed;  // keys of this run's second, and earlier ones
};
