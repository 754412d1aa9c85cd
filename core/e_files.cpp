#include "core/e_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/e_display.h"
#include "core/e_errors.h"
#include "core/e_image_state.h"
#include "core/e_run_files.h"

namespace {

constexpr size_t kSafeNameMax = 200;
constexpr size_t kFlushAt = 64 * 1024;

std::string WithSlash(std::string aDir) {
  if (aDir.empty() || aDir.back() != '/') aDir += '/';
  return aDir;
}

const char* NonEmptyEnv(const char* aName) {
  const char* v = std::getenv(aName);
  return (v != nullptr && *v != '\0') ? v : nullptr;
}

std::string HomeFolder() {
  if (const char* h = NonEmptyEnv("HOME")) return h;
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr)
    return pw->pw_dir;
  return "/tmp";
}

// Creates each missing level of aDir (which ends in "/"); returns aDir.
std::string MadeFolder(const std::string& aDir) {
  for (size_t slash = aDir.find('/', 1); slash != std::string::npos; slash = aDir.find('/', slash + 1))
    mkdir(aDir.substr(0, slash).c_str(), 0700);
  return aDir;
}

// The folder "quarzlens/" below the XDG base folder that aVariable names, or
// below aDefault in the home folder. Relative values of the variable are to
// be ignored.
std::string XdgFolder(const char* aVariable, const char* aDefault) {
  std::string base;
  if (const char* x = NonEmptyEnv(aVariable); x != nullptr && *x == '/')
    base = x;
  else
    base = WithSlash(HomeFolder()) + aDefault;
  return WithSlash(base) + "quarzlens/";
}

bool IsDirectory(const std::string& aPath) {
  struct stat st;
  return stat(aPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder part of a path including its final "/", or "" for a bare name.
size_t NamePartStart(std::string_view aPath) {
  const size_t slash = aPath.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// Creates a new hidden file beside aPath for its content, named after this
// process so that two runs never take each other's; the file gets the
// permissions of any newly created file (the process's umask applies).
int CreateTempBeside(const std::string& aPath, std::string& aTempPath) {
  static unsigned long counter = 0;
  const std::string folder = aPath.substr(0, NamePartStart(aPath));
  for (int attempt = 0; attempt < 100; ++attempt) {
    aTempPath = folder;
    aTempPath.append(".qltmp-").append(std::to_string(getpid())).append("-");
    aTempPath.append(std::to_string(++counter));
    const int fd = open(aTempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The name through which a file open without a name can be given one.
std::string ProcFdPath(int aFd) { return "/proc/self/fd/" + std::to_string(aFd); }

// A file without a name in aPath's folder, which a killed program leaves
// nowhere; -1 where the file system (or a system without /proc, through
// which it is named) cannot have one.
int CreateUnnamedBeside(const std::string& aPath) {
  static const bool procThere = access("/proc/self/fd", X_OK) == 0;
  if (!procThere) return -1;
  const std::string folder = NamePartStart(aPath) == 0 ? "." : aPath.substr(0, NamePartStart(aPath));
  return open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// Another run may put its file of the same name in place between the removal
// of the earlier file and the naming of this one: the naming is tried again,
// so that the last run to finish leaves its file whole.
constexpr int kPlaceAttempts = 40;

// Two runs naming one output at the same moment can fall into step (each
// removal answered at once by the other's naming, as both wait on the
// folder's lock): a short pause of a length of this process's own, growing
// with each attempt up to about 3 ms, lets one of them win.
void PauseBeforeNamingAgain(int aAttempt) {
  // The process id goes into each step: a forked run starts from its
  // parent's state.
  static unsigned state = 0;
  state = (state ^ static_cast<unsigned>(getpid())) * 1103515245u + 12345u;
  const unsigned longest = 50u << std::min(aAttempt, 6);
  usleep(1 + (state >> 8) % longest);
}

// Gives the complete file its name aPath in place of an earlier file of that
// name (never a folder): 0, or why not. The file is the written temporary
// file aTempPath when aUnnamedFd < 0, else the file open without a name.
int PlaceOutput(const std::string& aPath, const std::string& aTempPath, int aUnnamedFd) {
  int error = EEXIST;
  for (int attempt = 0; attempt < kPlaceAttempts && error == EEXIST; ++attempt) {
    if (attempt > 0) PauseBeforeNamingAgain(attempt);
    struct stat st;
    if (lstat(aPath.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) unlink(aPath.c_str());
    if (aUnnamedFd < 0) {
      error = RenameNoReplace(aTempPath, aPath);
    } else {
      // A link refuses an existing name just as the rename does.
      error = linkat(AT_FDCWD, ProcFdPath(aUnnamedFd).c_str(), AT_FDCWD, aPath.c_str(),
                     AT_SYMLINK_FOLLOW) == 0
                  ? 0
                  : errno;
    }
  }
  return error;
}

}  // namespace

std::string ProgramFolderName() {
  if (const char* h = NonEmptyEnv("QUARZLENS_HOME")) return WithSlash(h);
  return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::string ProgramFolder() { return MadeFolder(ProgramFolderName()); }

std::string StateFolder() {
  if (const char* h = NonEmptyEnv("QUARZLENS_HOME")) return MadeFolder(WithSlash(h));
  return MadeFolder(XdgFolder("XDG_STATE_HOME", ".local/state"));
}

std::string StartFolder() {
  if (const char* h = NonEmptyEnv("QUARZLENS_HOME")) return WithSlash(h);
  return WithSlash(HomeFolder());
}

std::string DeveloperFolder() {
  if (const char* h = NonEmptyEnv("QUARZLENS_HOME")) return WithSlash(h) + "_Quarzlens/";
  return WithSlash(HomeFolder()) + "_Quarzlens/";
}

std::string SafePathComponent(std::string_view aName) {
  std::string s(aName.substr(0, kSafeNameMax));
  for (char& c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || b < 0x20 || b == 0x7F) c = '_';
  }
  if (s.empty() || s == "." || s == "..") return "Unknown";
  // A name beginning with a dot is hidden from the user's listings.
  for (char& c : s) {
    if (c != '.') break;
    c = '_';
  }
  return s;
}

int RenameNoReplace(const std::string& aFrom, const std::string& aTo) {
  if (renameat2(AT_FDCWD, aFrom.c_str(), AT_FDCWD, aTo.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The file system cannot rename without replacing: a hard link fails on an
  // existing name just the same.
  if (link(aFrom.c_str(), aTo.c_str()) != 0) return errno;
  unlink(aFrom.c_str());
  return 0;
}

// ---------------------------------------------------------------------------
// tOutputFile

tOutputFile::~tOutputFile() { Discard(); }

void tOutputFile::Fail() {
  fFailed = true;
  if (fCounted) return;
  fCounted = true;
  if (tRunFiles* run = CurrentRunFiles()) run->NoteOutputNotWritten();
}

bool tOutputFile::Open(const std::string& aPath) {
  Discard();
  fError = 0;
  fFailed = false;
  fCounted = false;
  fDropped = false;
  fBytes = 0;
  fPath = aPath;
  struct stat st {};
  bool exists = false;
  if (tRunFiles* run = CurrentRunFiles()) {
    tRunFiles::tOutputPlace place = run->PlaceOutput(aPath, fKeepsName);
    fPath = std::move(place.Path);
    if (place.Skipped) {
      if (!place.Text.empty()) Display().ShowProblem(ProblemKind::Error, place.Text);
      fCounted = true;
      run->NoteOutputNotWritten();
      fSkipped = true;
      return true;
    }
    exists = place.Exists;
    st = place.Target;
  } else {
    exists = stat(aPath.c_str(), &st) == 0;
  }
  // A dump past the bound is not even begun.
  if (fDump && !DumpFits(0)) {
    fSkipped = fDropped = true;
    return true;
  }
  const std::string& path = fPath;
  if (exists) {
    if (S_ISDIR(st.st_mode)) {
      fError = EISDIR;
      Fail();
      return false;
    }
    // A read-only file keeps its content, also for a user whom the system would
    // let remove it. One that another run removed meanwhile is no longer there.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        (access(path.c_str(), W_OK) != 0 && errno != ENOENT)) {
      fError = EACCES;
      Fail();
      return false;
    }
  }
  // Without a name until it is whole, where the file system allows; else
  // under a temporary name beside it.
  std::string temp;
  int fd = CreateUnnamedBeside(path);
  if (fd < 0) fd = CreateTempBeside(path, temp);
  if (fd < 0) {
    fError = errno;
    Fail();
    return false;
  }
  fFd = fd;
  fTempPath = std::move(temp);
  fBuffer.clear();
  return true;
}

void tOutputFile::Flush() {
  size_t done = 0;
  while (done < fBuffer.size()) {
    const ssize_t n = ::write(fFd, fBuffer.data() + done, fBuffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fError = n < 0 ? errno : EIO;
      Fail();
      fBuffer.clear();
      throw EInOutError(fError);
    }
    done += static_cast<size_t>(n);
  }
  fBuffer.clear();
}

void tOutputFile::Write(std::string_view aText) {
  if (fSkipped) return;
  if (fFd < 0 || fFailed) throw EInOutError(fError != 0 ? fError : EBADF);
  if (fDump) {
    fBytes += static_cast<int64_t>(aText.size());
    if (!DumpFits(fBytes)) return Drop();
  }
  fBuffer.append(aText);
  if (fBuffer.size() >= kFlushAt) Flush();
}

void tOutputFile::WriteLn(std::string_view aText) {
  Write(aText);
  Write("\r\n");
}

void tOutputFile::Drop() {
  Discard();
  fSkipped = fDropped = true;
}

bool tOutputFile::Commit() {
  if (fSkipped) {
    fSkipped = false;
    if (fDropped) NoteDumpNotWritten();
    return true;
  }
  if (fFd < 0) return false;
  // The dump's last check and its charge, before it takes its name.
  if (fDump && !fFailed && !ChargeDump(fBytes)) {
    Discard();
    fDropped = true;
    return true;
  }
  if (!fFailed) {
    try {
      Flush();
    } catch (const EInOutError&) {
    }
  }
  const int fd = fFd;
  fFd = -1;
  // The file keeps its inode when it takes its name: the run knows it by that.
  struct stat written {};
  const bool known = !fFailed && fstat(fd, &written) == 0;
  const bool unnamed = fTempPath.empty();
  if (unnamed) {
    // A file without a name takes its name while it is still open.
    if (!fFailed) {
      fError = PlaceOutput(fPath, fTempPath, fd);
      if (fError != 0) Fail();
    }
    if (close(fd) != 0 && !fFailed) {
      fError = errno;
      Fail();
      unlink(fPath.c_str());
    }
  } else {
    if (close(fd) != 0 && !fFailed) {
      fError = errno;
      Fail();
    }
    if (!fFailed) {
      fError = PlaceOutput(fPath, fTempPath, -1);
      if (fError != 0) Fail();
    }
    if (fFailed) unlink(fTempPath.c_str());
    fTempPath.clear();
  }
  if (tRunFiles* run = CurrentRunFiles(); run != nullptr && known && !fFailed) run->NoteOutputWritten(written);
  return !fFailed;
}

void tOutputFile::Discard() {
  fSkipped = false;
  if (fFd < 0) return;
  close(fFd);
  fFd = -1;
  // A file without a name is gone with its close.
  if (!fTempPath.empty()) unlink(fTempPath.c_str());
  fTempPath.clear();
  fBuffer.clear();
}

// ---------------------------------------------------------------------------
// tZqs_File_Obj

tZqs_File_Obj::tZqs_File_Obj(std::string_view aFileName) {
  const size_t start = NamePartStart(aFileName);
  sFileName = std::string(aFileName.substr(start));
  sFolder = start == 0 ? ProgramFolder() : WithSlash(std::string(aFileName.substr(0, start)));
}

bool tZqs_File_Obj::OpenWrite(bool aSilent) {
  CloseFile();
  sFolder = sFolder.empty() ? ProgramFolder() : WithSlash(sFolder);
  IsOpen = OutFile.Open(sFolder + sFileName);
  if (!IsOpen && !aSilent)
    Display().ShowProblem(ProblemKind::Error, "Unable to open (write): " + sFolder + sFileName +
                                                  ": " + FileErrorText(OutFile.LastError()));
  return IsOpen;
}

void tZqs_File_Obj::CloseFile() {
  if (IsOpen) OutFile.Commit();
  IsOpen = false;
}

bool tZqs_File_Obj::WriteWhole(std::string_view aShownName, const std::function<void()>& aWrite) {
  if (!IsOpen) return false;
  try {
    aWrite();
  } catch (const EInOutError&) {
    // The file already counts as not written; the commit below removes it.
  }
  IsOpen = false;
  if (OutFile.Commit()) return true;
  const int error = OutFile.LastError() != 0 ? OutFile.LastError() : EIO;
  Display().ShowProblem(ProblemKind::Error, NotWrittenText(aShownName, error));
  return false;
}

// ---------------------------------------------------------------------------
// Folders

std::vector<std::string> SortedFolderNames(const std::string& aFolder, int* aError) {
  std::vector<std::string> names;
  if (aError != nullptr) *aError = 0;
  DIR* d = opendir(aFolder.c_str());
  if (d == nullptr) {
    if (aError != nullptr) *aError = errno;
    return names;
  }
  for (;;) {
    errno = 0;
    const dirent* e = readdir(d);
    if (e == nullptr) {
      if (errno != 0 && aError != nullptr) *aError = errno;
      break;
    }
    const std::string_view n = e->d_name;
    if (n != "." && n != "..") names.emplace_back(n);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

int TestChangeDir(std::string_view aDir) {
  const std::string dir(aDir);
  struct stat st;
  if (stat(dir.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;
  return access(dir.c_str(), X_OK) == 0 ? 0 : errno;
}

bool FolderExists(std::string_view aDir) { return IsDirectory(std::string(aDir)); }

int MakeRealFolder(const std::string& aDir, bool* aMade) {
  if (aMade != nullptr) *aMade = false;
  // A closing "/" would make lstat follow a link.
  std::string dir = aDir;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  struct stat st;
  if (lstat(dir.c_str(), &st) != 0) {
    if (errno != ENOENT) return errno;
    if (mkdir(dir.c_str(), 0777) == 0) {
      if (aMade != nullptr) *aMade = true;
      return 0;
    }
    if (errno != EEXIST) return errno;
    // Made by someone else meanwhile: what it is decides.
    if (lstat(dir.c_str(), &st) != 0) return errno;
  }
  if (S_ISLNK(st.st_mode)) return ELOOP;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

std::string FileErrorText(int aCode) {
  if (aCode == ELOOP) return "a symbolic link, not followed";
  return std::strerror(aCode);
}

std::string NotWrittenText(std::string_view aPath, int aCode) {
  std::string line = "Not written: ";
  line.append(aPath).append(": ").append(FileErrorText(aCode));
  return line;
}

std::string FindExistingFolder(std::string_view aPath, std::string_view aDefault) {
  std::string path(aPath);
  for (;;) {
    if (IsDirectory(path)) return path;
    // Cutting at the first character would try the root, which only counts
    // when it was given itself.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return std::string(aDefault);
    path.resize(slash);
  }
}

namespace {
// 0 when aDir is a folder (a link to one counts) or was made now; else why not.
int MakeOneFolder(const std::string& aDir) {
  struct stat st;
  if (stat(aDir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;
  if (mkdir(aDir.c_str(), 0777) == 0) return 0;
  if (errno != EEXIST) return errno;
  // Made by someone else meanwhile: what it is decides.
  return IsDirectory(aDir) ? 0 : ENOTDIR;
}
}  // namespace

int MakeFolderPath(std::string_view aDir) {
  if (aDir.empty()) return ENOENT;
  // Each folder from the top down, so that the first one missing is made first.
  for (size_t end = aDir.find('/', 1); ; end = aDir.find('/', end + 1)) {
    const std::string_view part = aDir.substr(0, end);
    if (!part.empty() && part.back() != '/') {
      if (const int error = MakeOneFolder(std::string(part)); error != 0) return error;
    }
    if (end == std::string_view::npos) return 0;
  }
}

std::string ExtractFileName(std::string_view aPath) {
  return std::string(aPath.substr(NamePartStart(aPath)));
}

size_t FileExtStart(std::string_view aPath) {
  const size_t dot = aPath.rfind('.');
  return dot == std::string_view::npos || dot < NamePartStart(aPath) ? aPath.size() : dot;
}

std::string ExtractFileExt(std::string_view aPath) { return std::string(aPath.substr(FileExtStart(aPath))); }

std::string ExtractFileStem(std::string_view aPath) {
  const size_t start = NamePartStart(aPath);
  return std::string(aPath.substr(start, FileExtStart(aPath) - start));
}

std::string ChangeFileExt(std::string_view aPath, std::string_view aExt) {
  std::string r(aPath.substr(0, FileExtStart(aPath)));
  r += aExt;
  return r;
}
