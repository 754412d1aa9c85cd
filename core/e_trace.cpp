#include "core/e_trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "core/e_display.h"
#include "core/e_errors.h"
#include "core/e_files.h"
#include "core/e_options.h"
#include "core/e_path_watch.h"
#include "core/e_run_files.h"

namespace {

// Writes all of aBytes; false on any error.
bool WriteAll(int aFd, std::string_view aBytes) {
  while (!aBytes.empty()) {
    const ssize_t n = ::write(aFd, aBytes.data(), aBytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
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

std::string InStateFolder(std::string_view aName) {
  std::string path = StateFolder();
  path.append(aName);
  return path;
}

// What decides the trace folder, as getenv sees it without asking the file
// system: the variables' values (an unset one as empty), in this order.
constexpr const char* kTraceFolderVariables[] = {"QUARZLENS_HOME", "XDG_STATE_HOME", "HOME"};
constexpr size_t kTraceFolderVariableCount = std::size(kTraceFolderVariables);
using tTraceFolderKey = std::array<std::string, kTraceFolderVariableCount>;

std::string_view EnvValue(const char* aName) {
  const char* v = std::getenv(aName);
  return v != nullptr ? std::string_view(v) : std::string_view();
}

// Whether the environment still gives aKey: compared in place, so that a
// line of an unchanged run builds no text for it.
bool SameTraceFolderKey(const tTraceFolderKey& aKey) {
  for (size_t i = 0; i < kTraceFolderVariableCount; ++i)
    if (EnvValue(kTraceFolderVariables[i]) != aKey[i]) return false;
  return true;
}

tTraceFolderKey TraceFolderKey() {
  tTraceFolderKey key;
  for (size_t i = 0; i < kTraceFolderVariableCount; ++i)
    key[i] = EnvValue(kTraceFolderVariables[i]);
  return key;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// The trace of this run: its two paths, resolved once, and the file held open
// for appending. Each line goes to the file in one write call, so it is in the
// file as soon as the call returns and a killed program loses none of it. A
// trace file removed or rotated away during the run (its path no longer names
// the file held open) is made again by the next line; the path is looked at
// only when the watch on the file says it may have moved, so a line costs its
// write call alone.
struct tTraceFile {
  bool Resolved = false;
  tTraceFolderKey Key;  // TraceFolderKey() when the paths were resolved
  std::string Current;
  std::string Previous;
  int Fd = -1;
  dev_t Device = 0;  // the file held open
  ino_t Inode = 0;
  bool FailureSaid = false;  // a failed write is said once per trace file
  std::string Line;          // the line being written, kept for the next one
  // Whether the run in force (by its serial; 0 for none) names a trace file as
  // an input, as found when that run was last asked.
  uint64_t CheckedRun = 0;
  bool IsInput = false;
  struct stat PreviousFile {};  // what the previous run's trace was when resolved

  tPathWatch Watch;  // on the file held open

  void Close() {
    Watch.Stop();
    if (Fd >= 0) close(Fd);
    Fd = -1;
  }

  // The trace folder is looked up once per run of the trace. It moves only
  // with the environment (a test pointing the program at a folder of its own).
  void Resolve() {
    if (Resolved && SameTraceFolderKey(Key)) return;
    Close();
    Key = TraceFolderKey();
    Current = InStateFolder(kTraceFileName);
    Previous = InStateFolder(kPreviousTraceFileName);
    if (stat(Previous.c_str(), &PreviousFile) != 0) PreviousFile = {};
    CheckedRun = 0;
    FailureSaid = false;
    Resolved = true;
  }

  // A run that names a trace file as an input keeps no trace, since appending
  // or rotating would change the input. The answer is kept while the run in
  // force keeps its inputs. The file held open is known without a look-up
  // while its watch vouches for it, and the previous run's trace is looked up
  // once per run of the trace: a window's run of one file each asks again.
  bool TraceIsInput() {
    const tRunFiles* run = CurrentRunFiles();
    if (run == nullptr) return false;
    if (run->Serial() != CheckedRun) {
      CheckedRun = run->Serial();
      IsInput = CurrentIsInput(*run) || run->IsInput(Previous, PreviousFile);
    }
    return IsInput;
  }

  bool CurrentIsInput(const tRunFiles& aRun) const {
    if (Fd < 0 || Watch.MayHaveMoved()) return aRun.IsInput(Current);
    struct stat held {};
    held.st_dev = Device;
    held.st_ino = Inode;
    return aRun.IsInput(Current, held);
  }

  // Whether the path still names the file held open.
  bool StillInPlace() const {
    struct stat st;
    return stat(Current.c_str(), &st) == 0 && st.st_dev == Device && st.st_ino == Inode;
  }

  // Opens the trace for appending: 0, or why not (an error code, or
  // kNotRegular). Never blocks and
  // never writes through a link: a FIFO or a device in the trace's place
  // opens without waiting for a reader and is then left, as is a symbolic
  // link (not followed); only a regular file takes the lines.
  int Open() {
    if (Fd >= 0 && !Watch.MayHaveMoved()) return 0;
    if (Fd >= 0) {
      // Armed again before the look, so that a move right after it is seen.
      Watch.Rearm();
      if (StillInPlace()) return 0;
    }
    Close();
    constexpr int kFlags = O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY;
    Fd = open(Current.c_str(), kFlags | O_APPEND | O_CREAT, 0666);
    if (Fd < 0) return errno == ENXIO ? kNotRegular : errno;  // ENXIO: a FIFO without a reader
    struct stat st;
    if (fstat(Fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      Close();
      return kNotRegular;
    }
    Device = st.st_dev;
    Inode = st.st_ino;
    // A file put in its place between the open and the watch is looked up
    // by the next line instead.
    Watch.Watch(Current);
    if (!StillInPlace()) Watch.Stop();
    return 0;
  }

  // The trace never fails its caller, but a user should learn once that it is lost.
  void SayFailure(int aError) {
    if (FailureSaid) return;
    FailureSaid = true;
    std::fprintf(stderr, "quarzlens: cannot write the trace file %s: %s\n", Current.c_str(),
                 aError == kNotRegular ? "not a regular file" : FileErrorText(aError).c_str());
  }
  // The reason for a trace path that names no regular file.
  static constexpr int kNotRegular = -1;
};

tTraceFile& TraceFile() {
  static tTraceFile trace;
  return trace;
}

}  // namespace

void WriteTrace(std::string_view aLine) {
  tTraceFile& trace = TraceFile();
  trace.Resolve();
  if (trace.TraceIsInput()) return;
  if (const int error = trace.Open(); error != 0) {
    trace.SayFailure(error);
    return;
  }
  // The line and its CR LF go out in one write call, put together in a
  // buffer that the run's lines share.
  std::string& line = trace.Line;
  line.assign(aLine).append("\r\n");
  if (!WriteAll(trace.Fd, line)) {
    trace.SayFailure(errno);
    trace.Close();  // the next line tries a new open
  }
}

void RotateTraceFile() {
  tTraceFile& trace = TraceFile();
  // A new run of the trace: the folder is looked up again and the file reopened.
  trace.Resolved = false;
  trace.Resolve();
  const std::string& current = trace.Current;
  const std::string& previous = trace.Previous;
  if (trace.TraceIsInput()) {
    Display().ShowProblem(ProblemKind::Warning,
                          "No trace in this run: a trace file (" + current + ", " + previous +
                              ") is an input file of this run");
    return;
  }
  unlink(previous.c_str());
  trace.PreviousFile = {};
  struct stat st;
  if (lstat(current.c_str(), &st) != 0) return;
  if (RenameNoReplace(current, previous) == 0) {
    if (stat(previous.c_str(), &trace.PreviousFile) != 0) trace.PreviousFile = {};
    return;
  }
  // One line: a carriage return inside it would show as a line break of its own.
  std::string msg = "Error renaming file!: \"";
  msg.append(current).append("\" to \"").append(previous).append("\"");
  Display().ShowProblem(ProblemKind::Error, msg);
}

std::string ErrorDumpPath(std::string_view aFileName, std::string_view aImageFileName) {
  if (aFileName.find('/') != std::string_view::npos) return std::string(aFileName);
  if (aImageFileName.empty()) return {};
  const std::string beside = ChangeFileExt(aImageFileName, aFileName);
  tRunFiles* run = CurrentRunFiles();
  return run != nullptr ? run->OutputNames().Claim(beside) : beside;
}

void HexDumpToFile(std::string_view aFileName, std::string_view aImageFileName,
                   std::string_view aData) {
  if (!DumpFilesAllowed) return;
  const std::string path = ErrorDumpPath(aFileName, aImageFileName);
  if (path.empty()) return;
  tOutputFile out;
  out.ChargeAsDump();
  if (!out.Open(path)) {
    Display().ShowProblem(ProblemKind::Error,
                          "Unable to open (Append) : " + path + ": " + FileErrorText(out.LastError()));
    return;
  }
  try {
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
      // A dump dropped at the bound takes no more lines.
    } while (offset < aData.size() && !out.Skipped());
  } catch (const EInOutError&) {
    // Said below: the commit of a failed file fails with the write's error.
  }
  if (!out.Commit()) Display().ShowProblem(ProblemKind::Error, NotWrittenText(path, out.LastError()));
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
