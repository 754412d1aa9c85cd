#include "core/e_trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "core/e_display.h"
#include "core/e_errors.h"
#include "core/e_files.h"
#include "core/e_options.h"
#include "core/e_run_files.h"

namespace {

// Writes all of aBytes; false on any error.
bool WriteAll(int aFd, std::string_view aBytes) {
  while (!aBytes.empty()) {
    const ssize_t n = ::write(aFd, aBytes.data(), aBytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    aBytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The digit of value aValue; a value too large for its column shows as the
// character that many places after "0" (decimal) or "a" - 10 (hex), as the
// column arithmetic of the dump layouts has always done.
char DigitChar(uint64_t aValue, unsigned aBase) {
  const uint64_t code = (aValue < 10 || aBase == 10) ? '0' + aValue : 87 + aValue;
  return static_cast<char>(code & 0xFF);
}

// Writes aValue as aWidth digits with leading zeros from 1-based column aColumn;
// any excess stays in the first column.
void PutDigits(std::string& aLine, size_t aColumn, int aWidth, uint64_t aValue, unsigned aBase) {
  for (int i = aWidth - 1; i >= 1; --i) {
    aLine[aColumn - 1 + static_cast<size_t>(i)] = DigitChar(aValue % aBase, aBase);
    aValue /= aBase;
  }
  aLine[aColumn - 1] = DigitChar(aValue, aBase);
}

std::string InProgramFolder(std::string_view aName) {
  std::string path = ProgramFolder();
  path.append(aName);
  return path;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Whether a trace file is an input of the run in force; such a run keeps no
// trace, since appending or rotating would change the input.
bool TraceIsInput() {
  const tRunFiles* run = CurrentRunFiles();
  return run != nullptr && (run->IsInput(InProgramFolder(kTraceFileName)) ||
                            run->IsInput(InProgramFolder(kPreviousTraceFileName)));
}

}  // namespace

void WriteTrace(std::string_view aLine) {
  if (TraceIsInput()) return;
  const std::string path = InProgramFolder(kTraceFileName);
  int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return;
  std::string line(aLine);
  line += "\r\n";
  WriteAll(fd, line);
  close(fd);
}

void RotateTraceFile() {
  const std::string current = InProgramFolder(kTraceFileName);
  const std::string previous = InProgramFolder(kPreviousTraceFileName);
  if (TraceIsInput()) {
    Display().ShowProblem(ProblemKind::Warning,
                          "No trace in this run: a trace file (" + current + ", " + previous +
                              ") is an input file of this run");
    return;
  }
  unlink(previous.c_str());
  struct stat st;
  if (lstat(current.c_str(), &st) != 0) return;
  if (RenameNoReplace(current, previous) == 0) return;
  std::string msg = "Error renaming file!: \"";
  msg.append(current).append("\r\" to \"").append(previous).append("\"\r");
  Display().ShowProblem(ProblemKind::Error, msg);
}

void HexDumpToFile(std::string_view aFileName, std::string_view aImageFileName,
                   std::string_view aData) {
  tOutputFile out;
  if (!out.Open(std::string(aFileName))) {
    Display().ShowProblem(ProblemKind::Error, "Unable to open (Append) : ");
    return;
  }
  out.WriteLn("=====> " + std::string(aImageFileName));
  size_t offset = 0;
  do {
    std::string line = FormatHexDumpPrefix(static_cast<int64_t>(offset)).substr(0, 100);
    for (size_t i = 0; i < 16 && offset + i < aData.size(); ++i) {
      const auto b = static_cast<unsigned char>(aData[offset + i]);
      line[12 + 3 * i] = DigitChar(b >> 4, 16);
      line[13 + 3 * i] = DigitChar(b & 0x0F, 16);
      if (b >= 0x20 && b <= 0x7F) line[60 + i] = static_cast<char>(b);
    }
    out.WriteLn(line);
    offset += 16;
  } while (offset < aData.size());
  if (!out.Commit()) throw EInOutError(out.LastError());
}

std::string FormatMarkerDumpPrefix(int64_t aFileOffset, int64_t aRelOffset) {
  std::string s(105, ' ');
  if (aFileOffset >= 0) PutDigits(s, 1, 5, static_cast<uint64_t>(aFileOffset), 16);
  if (aRelOffset >= 0) {
    const auto rel = static_cast<uint64_t>(aRelOffset);
    PutDigits(s, 7, 6, rel, 10);
    if (rel > 0xFFFFF)
      PutDigits(s, 13, 6, rel, 16);
    else
      PutDigits(s, 14, 5, rel, 16);
  }
  return s;
}

std::string FormatHexViewPrefix(int64_t aOffset, int64_t aSecondOffset) {
  std::string s(104, ' ');
  if (aOffset >= 0) {
    const auto off = static_cast<uint64_t>(aOffset);
    if (off >= 65536) PutDigits(s, 1, 4, (off >> 16) & 0xFFFF, 16);
    PutDigits(s, 5, 4, off & 0xFFFF, 16);
  }
  if (aSecondOffset >= 0) {
    const auto second = static_cast<uint64_t>(aSecondOffset);
    PutDigits(s, 10, 5, second, 10);
    PutDigits(s, 16, 5, second, 16);
  }
  return s;
}

std::string FormatHexDumpPrefix(int64_t aOffset) {
  std::string s(106, ' ');
  if (aOffset >= 0) {
    PutDigits(s, 1, 5, static_cast<uint64_t>(aOffset), 10);
    PutDigits(s, 7, 5, static_cast<uint64_t>(aOffset), 16);
  }
  return s;
}

std::string GetFileVersionText(std::string_view aFileName) {
  // Only this program carries a version (compiled in); other files have none here.
  if (aFileName.empty() || SameFile(std::string(aFileName), "/proc/self/exe"))
    return std::string(kProgramFileVersion);
  return {};
}

int64_t GetTickStamp() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
