/*
 * Sorts dump lines into pages held in memory and writes the pages after the last dump file, so one
 * page can gather lines from several files. CreateHtmlDbMakernotesIn first makes sure of the
 * control file and the folder and only then builds a tHtmlDbRun. Its Run calls ReadIni, ReadFiles
 * and WritePages in that order, each working on what the step before left in the members. A dump
 * file that is missing, or a log or page that cannot be written, does not stop the run: it is
 * counted in the result and told through the log.
 */
#include "devtools/e_html_db.h"

#include <ctime>
#include <set>

#include "core/e_fileio.h"
#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "devtools/e_html_db_items.h"
#include "devtools/e_html_frame.h"

namespace {

// Counts dump lines between progress marks (kept for a run).
int32_t gLineCounter = 0;

struct tNoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return UpperCase(a) < UpperCase(b);
  }
};

// An empty file gives no lines either, so aFound and not the line count tells that a file is
// missing.
std::vector<std::string> ReadLines(const std::string& aPath, bool& aFound) {
  std::string text;
  aFound = ReadFileBytes(aPath, text);
  return SplitTextLines(text);
}

// The index is the file's own line, as a problem line may have been added after it. An index out
// of range, such as -1 from a log that keeps no lines, is ignored.
void AppendToLine(tHtmlDbLog& aLog, int32_t aIndex, const std::string& aText) {
  if (aIndex >= 0 && aIndex < aLog.Count()) aLog.SetLine(aIndex, aLog.Line(aIndex) + aText);
}

class tHtmlDbRun {
 public:
  // aFolder has to end in "/", since file names are put straight behind it. Building fRunLog
  // already reads the keys of the existing log.
  tHtmlDbRun(const std::string& aFolder, tHtmlDbLog& aLog)
      : fFolder(aFolder), fLog(aLog), fRunLog(aFolder + "Html_DB_Logging.ini") {}

  tHtmlDbResult Run() {
    gLineCounter = 0;
    fResult.FolderReady = true;
    fResult.Folder = fFolder;
    const std::string data = " Quarzlens version " + ProgramVersion;
    Log("Program started ", data);
    // The date is taken once, so a run that passes midnight stays in one folder.
    fResult.OutputFolder = fFolder + HtmlPageDate() + "-1/";
    ReadIni(fFolder + "Html_DB.ini");
    ReadFiles();
    WritePages();
    Log("Program finished ", data);
    return fResult;
  }

 private:
  // A file or folder that could not be written: one line, and the run fails.
  void Fail(const std::string& aLine) {
    ++fResult.WritesFailed;
    fLog.Problem(aLine);
  }

  void WriteLog(const std::string& aPath, const std::vector<std::string>& aLines) {
    if (const int error = WriteHtmlDbFileError(aPath, JoinTextLines(aLines)); error != 0)
      Fail("Not written: " + aPath + ": " + FileErrorText(error));
  }

  // An entry of the run log; a log that cannot take it is said once.
  void Log(std::string_view aMessage, std::string_view aData) {
    const int error = fRunLog.LogHtmlDb(aMessage, aData);
    // Later entries are still tried after a failure; only the message and the count stop at one.
    if (error == 0 || fRunLogFailed) return;
    fRunLogFailed = true;
    Fail("Not written: " + fRunLog.FileName() + ": " + FileErrorText(error));
  }

  void WritePages() {
    if (fOutput.Count() == 0) return;
    std::string dated = fResult.OutputFolder;
    dated.pop_back();
    if (const int error = MakeRealFolder(dated); error != 0) {
      Fail("Not written: " + IntToStr(fOutput.Count()) + " page(s), folder " + dated + ": " +
           FileErrorText(error));
      return;
    }
    const tOutputList::tWritten written = fOutput.WritePages(fResult.OutputFolder, fLog);
    fResult.PagesWritten = written.Pages;
    // The list has already told these failures through the log, so they are added without Fail,
    // which would say them twice.
    fResult.WritesFailed += written.Failed;
  }

  void ReadIni(const std::string& aPath) {
    bool found = false;
    const std::vector<std::string> lines = ReadLines(aPath, found);
    fResult.ControlFileFound = found;
    if (!found) {
      // A missing control file is said, and the run goes on without it.
      fLog.AddLine("Control file missing: " + aPath);
      Log("Control file missing ", aPath);
    }
    int32_t number = 0;
    for (const std::string& line : lines) {
      ++number;
      if (StartsWith(line, ":FILE|")) {
        fFiles.push_back(PCopy(line, 7, 99));
      } else if (StartsWith(line, ":ITEM|")) {
        fItems.AddItemLine(line);
      } else if (!StartsWith(line, "#")) {
        // An empty line lands here too, as it starts with none of the three marks.
        Log("Funny item line", Format("%-4d \"%s\"", {int64_t{number}, line}));
      }
    }
    // FindItem halves its way through the keys, so the items have to be in order before the first
    // dump line is looked up.
    fItems.Sort();
  }

  void ReadFiles() {
    std::set<std::string, tNoCaseLess> newLines;
    std::vector<std::string> missing;
    for (const std::string& name : fFiles) {
      fLog.AddLine(name + ": ");
      const int32_t lineIndex = fLog.Count() - 1;
      // A name from the control file names a file in the folder, never a path.
      const std::string path = fFolder + SafePathComponent(name);
      bool found = false;
      const std::vector<std::string> lines = ReadLines(path, found);
      if (found) {
        ++fResult.FilesRead;
        // The limit starts anew for each file, while gLineCounter runs on from file to file. A
        // line that finds the count above 5000 adds a star, the count returns to 0 and the limit
        // grows by a hundredth: 5050, then 5100, then 5151.
        int32_t threshold = 5000;
        for (const std::string& read : lines) {
          if (gLineCounter > threshold) {
            AppendToLine(fLog, lineIndex, "*");
            fLog.Repaint();
            gLineCounter = 0;
            threshold += threshold / 100;
          } else {
            ++gLineCounter;
          }
          if (read.size() < 81) continue;
          std::string line = read;
          // Lines with ": Size" at column 65, at column 36 or before, or without it get three
          // blanks put in at column 29. From column 65 it moves to 68, and FindItem then takes the
          // key from the first 32 characters.
          int64_t n = PPos(": Size", line) - 36;
          if (n < 1) n = 29;
          if (n == 29) PInsert("   ", line, 29);
          std::string page;
          fItems.FindItem(line, page);
          if (page == "skip") continue;
          if (!page.empty()) {
            fOutput.AddLine(page, line);
            ++fResult.LinesSorted;
          } else {
            newLines.insert(line);
            // Built from the line as read, without the added blanks, and repeats are kept, while
            // newLines holds one of the lines that differ only in case.
            missing.push_back(":ITEM|" + PCopy(read, 1, 120));
          }
        }
        const std::string shown = "Html_DB/" + name;
        // The set spans the files, so this is the total so far and not the number for this file.
        Log("Total new line(s) found",
            Format("%-4d in file \"%s\"", {int64_t(newLines.size()), shown}));
        Log("File Processed ", shown);
      } else {
        // A missing input file is said, and the run goes on with the next.
        ++fResult.FilesMissing;
        AppendToLine(fLog, lineIndex, "missing ");
        Log("File missing ", path);
      }
      AppendToLine(fLog, lineIndex, "[" + IntToStr(fItems.Compares) + "]");
      fLog.Repaint();
    }
    fResult.NewLines = static_cast<int32_t>(newLines.size());
    WriteLog(fFolder + "Read_Html_BD_Files.log",
             std::vector<std::string>(newLines.begin(), newLines.end()));
    WriteLog(fFolder + "Read_Html_missing.log", missing);
  }

  std::string fFolder;
  tHtmlDbLog& fLog;
  tHtmlDbRunLog fRunLog;
  tMyItemList fItems;
  tOutputList fOutput;
  std::vector<std::string> fFiles;
  tHtmlDbResult fResult;
  bool fRunLogFailed = false;
};

}  // namespace

std::string tHtmlDbLines::Line(int32_t aIndex) const {
  return aIndex >= 0 && aIndex < Count() ? Lines[static_cast<size_t>(aIndex)] : std::string();
}

void tHtmlDbLines::SetLine(int32_t aIndex, const std::string& aLine) {
  if (aIndex >= 0 && aIndex < Count()) Lines[static_cast<size_t>(aIndex)] = aLine;
}

tHtmlDbResult CreateHtmlDbMakernotesIn(const std::string& aBaseDir, tHtmlDbLog& aLog) {
  // Without its control file the run has nothing to read: that is said, and
  // nothing is made or written, neither the folder nor the logs, which keep
  // the last run's lines.
  const std::string control = HtmlDbFolder(aBaseDir) + "Html_DB.ini";
  if (!FileExists(control)) {
    aLog.Problem("Control file missing: " + control);
    // WritesFailed stays 0 here, whereas a folder that cannot be used counts as one failure below.
    tHtmlDbResult none;
    none.Folder = HtmlDbFolder(aBaseDir);
    return none;
  }
  std::string folder;
  const std::string problem = PrepareToolFolder(aBaseDir, "Html_DB", folder);
  if (!problem.empty()) {
    aLog.Problem(problem);
    tHtmlDbResult failed;
    failed.WritesFailed = 1;
    failed.Folder = folder;
    return failed;
  }
  return tHtmlDbRun(folder, aLog).Run();
}

tHtmlDbResult CreateHtmlDbMakernotes(tHtmlDbLog& aLog) {
  return CreateHtmlDbMakernotesIn(".", aLog);
}

// Only works out the name and makes nothing. It has to give the same path as PrepareToolFolder
// does for this base, because the control file is looked for here before that call.
std::string HtmlDbFolder(const std::string& aBaseDir) {
  return AbsoluteFolder(aBaseDir) + "Html_DB/";
}
