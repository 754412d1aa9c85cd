/*
 * Splits and joins text lines, writes the tool's files and keeps the run log. A tHtmlDbRunLog
 * reads the keys in its file once, when it is built, so that new entries do not repeat them. Each
 * LogHtmlDb call then reads the file afresh to find where its entry belongs, and appends where it
 * can instead of rewriting the file.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/e_civil.h"
#include "core/e_fileio.h"
#include "core/e_format.h"
#include "core/e_strings.h"
#include "devtools/e_html_db_items.h"

namespace {
constexpr std::string_view kSection = "[Logging]";

// A link in the log's place is neither read nor written through: what it
// points to is no file of the tool's.
bool IsLink(const std::string& aPath) {
  // lstat looks at the link itself, where stat would follow it. A file that is not there counts as
  // no link, so it can still be made.
  struct stat st;
  return lstat(aPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool IsHeader(const std::string& aLine) {
  const std::string t = Trim(aLine);
  return t.size() >= 2 && t.front() == '[' && t.back() == ']';
}

}  // namespace

// A closing line end adds no empty line: "a", CR LF, "b", LF gives "a" and "b". Empty lines in
// between are kept.
std::vector<std::string> SplitTextLines(const std::string& aText) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from < aText.size()) {
    size_t end = aText.find('\n', from);
    if (end == std::string::npos) end = aText.size();
    std::string line = aText.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    from = end + 1;
  }
  return lines;
}

int WriteHtmlDbFileError(const std::string& aPath, std::string_view aText) {
  return IsLink(aPath) ? ELOOP : WriteWholeFileError(aPath, aText);
}

std::string JoinTextLines(const std::vector<std::string>& aLines) {
  std::string text;
  for (const std::string& l : aLines) text += l + "\r\n";
  return text;
}

tHtmlDbRunLog::tHtmlDbRunLog(std::string aFileName) : fFileName(std::move(aFileName)) {
  std::string text;
  if (IsLink(fFileName) || !ReadFileBytes(fFileName, text)) return;
  bool inLogging = false;
  for (const std::string& line : SplitTextLines(text)) {
    if (IsHeader(line)) {
      inLogging = SameText(Trim(line), kSection);
    } else if (inLogging && line.find('=') != std::string::npos) {
      fKeysUsed[line.substr(0, line.find('='))] = 1;
    }
  }
}

int tHtmlDbRunLog::LogHtmlDb(std::string_view aMessage, std::string_view aData) {
  const std::string base = NowText() + " " + std::string(aMessage);
  std::string key = base;
  for (int n = 2; fKeysUsed.count(key) != 0; ++n) key = base + " #" + IntToStr(n);
  // Marked as used before the write, so an entry that fails still uses up its key.
  fKeysUsed[key] = 1;
  const std::string entry = key + "=" + std::string(aData);
  if (IsLink(fFileName)) return ELOOP;

  std::string text;
  std::vector<std::string> lines;
  if (ReadFileBytes(fFileName, text)) lines = SplitTextLines(text);
  // The entry goes at the end of the Logging section (made when missing).
  size_t at = lines.size();
  bool found = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!IsHeader(lines[i])) continue;
    // The next header ends the section: with [Logging], one entry and [Other], the new entry goes
    // in at index 2, before [Other].
    if (found) {
      at = i;
      break;
    }
    found = SameText(Trim(lines[i]), kSection);
  }
  if (!found) {
    // This serves the rewrite at the end; the append writes the header to the file itself.
    lines.emplace_back(kSection);
    at = lines.size();
  }
  if (at == lines.size()) {
    // The usual case: the section ends the file, and the entry is appended.
    const int fd =
        open(fFileName.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // Without this, the entry would run on behind a last line that has no line end.
      std::string add = (!text.empty() && text.back() != '\n') ? "\r\n" : "";
      if (!found) add += std::string(kSection) + "\r\n";
      add += entry + "\r\n";
      // A short write counts as failed. The rewrite below then builds the file from lines, which
      // were read before it and hold no part of it.
      const bool ok = write(fd, add.data(), add.size()) == static_cast<ssize_t>(add.size());
      close(fd);
      if (ok) return 0;
    }
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
  return WriteHtmlDbFileError(fFileName, JoinTextLines(lines));
}
