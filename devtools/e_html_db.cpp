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

std::vector<std::string> ReadLines(const std::string& aPath, bool& aFound) {
  std::string text;
  aFound = ReadFileBytes(aPath, text);
  return SplitTextLines(text);
}

void AppendToLine(tHtmlDbLog& aLog, int32_t aIndex, const std::string& aText) {
  if (aIndex >= 0 && aIndex < aLog.Count()) aLog.SetLine(aIndex, aLog.Line(aIndex) + aText);
}

class tHtmlDbRun {
 public:
  tHtmlDbRun(const std::string& aFolder, tHtmlDbLog& aLog)
      : fFolder(aFolder), fLog(aLog), fRunLog(aFolder + "Html_DB_Logging.ini") {}

  tHtmlDbResult Run() {
    gLineCounter = 0;
    const std::string data = " Quarzlens version " + ProgramVersion;
    fRunLog.LogHtmlDb("Program started ", data);
    fResult.OutputFolder = fFolder + HtmlPageDate() + "-1/";
    ReadIni(fFolder + "Html_DB.ini");
    ReadFiles();
    if (fOutput.Count() > 0) {
      if (FolderExists(fResult.OutputFolder) || CreateFolderIfMissing(fResult.OutputFolder) == 0)
        fResult.PagesWritten = fOutput.WritePages(fResult.OutputFolder, fLog);
    }
    fRunLog.LogHtmlDb("Program finished ", data);
    return fResult;
  }

 private:
  void ReadIni(const std::string& aPath) {
    bool found = false;
    const std::vector<std::string> lines = ReadLines(aPath, found);
    fResult.ControlFileFound = found;
    if (!found) {
      // A missing control file is said, and the run goes on without it.
      fLog.AddLine("Control file missing: " + aPath);
      fRunLog.LogHtmlDb("Control file missing ", aPath);
    }
    int32_t number = 0;
    for (const std::string& line : lines) {
      ++number;
      if (StartsWith(line, ":FILE|")) {
        fFiles.push_back(PCopy(line, 7, 99));
      } else if (StartsWith(line, ":ITEM|")) {
        fItems.AddItemLine(line);
      } else if (!StartsWith(line, "#")) {
        fRunLog.LogHtmlDb("Funny item line", Format("%-4d \"%s\"", {int64_t{number}, line}));
      }
    }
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
            missing.push_back(":ITEM|" + PCopy(read, 1, 120));
          }
        }
        const std::string shown = "Html_DB/" + name;
        fRunLog.LogHtmlDb("Total new line(s) found",
                          Format("%-4d in file \"%s\"", {int64_t(newLines.size()), shown}));
        fRunLog.LogHtmlDb("File Processed ", shown);
      } else {
        // A missing input file is said, and the run goes on with the next.
        ++fResult.FilesMissing;
        AppendToLine(fLog, lineIndex, "missing ");
        fRunLog.LogHtmlDb("File missing ", path);
      }
      AppendToLine(fLog, lineIndex, "[" + IntToStr(fItems.Compares) + "]");
      fLog.Repaint();
    }
    fResult.NewLines = static_cast<int32_t>(newLines.size());
    WriteWholeFile(fFolder + "Read_Html_BD_Files.log",
                   JoinTextLines(std::vector<std::string>(newLines.begin(), newLines.end())));
    WriteWholeFile(fFolder + "Read_Html_missing.log", JoinTextLines(missing));
  }

  std::string fFolder;
  tHtmlDbLog& fLog;
  tHtmlDbRunLog fRunLog;
  tMyItemList fItems;
  tOutputList fOutput;
  std::vector<std::string> fFiles;
  tHtmlDbResult fResult;
};

}  // namespace

std::string tHtmlDbLines::Line(int32_t aIndex) const {
  return aIndex >= 0 && aIndex < Count() ? Lines[static_cast<size_t>(aIndex)] : std::string();
}

void tHtmlDbLines::SetLine(int32_t aIndex, const std::string& aLine) {
  if (aIndex >= 0 && aIndex < Count()) Lines[static_cast<size_t>(aIndex)] = aLine;
}

tHtmlDbResult CreateHtmlDbMakernotesIn(const std::string& aBaseDir, tHtmlDbLog& aLog) {
  std::string base = aBaseDir;
  if (!base.empty() && base.back() != '/') base += "/";
  const std::string folder = base + "Html_DB/";
  if (!FolderExists(folder) && CreateFolderIfMissing(folder) != 0) return {};
  return tHtmlDbRun(folder, aLog).Run();
}

tHtmlDbResult CreateHtmlDbMakernotes(tHtmlDbLog& aLog) {
  return CreateHtmlDbMakernotesIn(".", aLog);
}

std::string HtmlDbFixedFolder() {
  // "c:\_Quarzlens" was the program's own folder, the one the options file is
  // in; a folder "_Quarzlens" of ours would be the developer folder instead.
  const std::string folder = ProgramFolder() + "Html_DB";
  if (!FolderExists(folder)) CreateFolderIfMissing(folder);
  return folder + "/";
}
