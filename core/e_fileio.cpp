/*
 * Reads regular files into strings, whole or in part, and writes strings out as complete files.
 * Both readers open through OpenRegular, fetch through ReadAt and then close the descriptor
 * themselves. The writers pass their bytes to a tOutputFile, whose Commit gives the finished file
 * its name.
 */
#include "core/e_fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/e_files.h"

namespace {
bool ReadAt(int aFd, int64_t aOffset, uint64_t aCount, std::string& aOut) {
  aOut.resize(aCount);
  uint64_t got = 0;
  while (got < aCount) {
    const ssize_t r = ::pread(aFd, aOut.data() + got, aCount - got,
                              static_cast<off_t>(aOffset + static_cast<int64_t>(got)));
    if (r <= 0) break;
    got += static_cast<uint64_t>(r);
  }
  // Cuts off the unfilled tail: if 100 bytes were asked for and 60 came before the end or a read
  // error, aOut holds 60.
  aOut.resize(got);
  return true;
}

int OpenRegular(const std::string& aFileName, uint64_t& aSize) {
  // Non-blocking, so that a FIFO put in the file's place cannot hold the open.
  const int fd = ::open(aFileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    // Set after the close, which could itself change errno.
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return -1;
  }
  aSize = static_cast<uint64_t>(st.st_size);
  return fd;
}
}  // namespace

bool ReadFileBytes(const std::string& aFileName, std::string& aOut, uint64_t aMax) {
  uint64_t size = 0;
  const int fd = OpenRegular(aFileName, size);
  if (fd < 0) return false;
  ReadAt(fd, 0, std::min(size, aMax), aOut);
  ::close(fd);
  return true;
}

bool ReadFileSlice(const std::string& aFileName, int64_t aOffset, int64_t aCount,
                   std::string& aOut) {
  aOut.clear();
  uint64_t size = 0;
  const int fd = OpenRegular(aFileName, size);
  if (fd < 0) return false;
  // A start at or past the end leaves aOut empty and still gives true; offset 100 with count 50 in
  // a 120-byte file gives 20 bytes.
  if (aOffset >= 0 && aCount > 0 && static_cast<uint64_t>(aOffset) < size)
    ReadAt(fd, aOffset, std::min<uint64_t>(static_cast<uint64_t>(aCount), size - aOffset), aOut);
  ::close(fd);
  return true;
}

bool FileExists(const std::string& aFileName) {
  struct stat st {};
  return ::stat(aFileName.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool WriteWholeFile(const std::string& aFileName, std::string_view aBytes) {
  return WriteWholeFileError(aFileName, aBytes) == 0;
}

namespace {
// EIO stands in for a missing code, so a failure is never returned as 0.
int ErrorOf(const tOutputFile& aOut) { return aOut.LastError() != 0 ? aOut.LastError() : EIO; }

// aBytes as the whole of the opened aOut.
int WriteOpened(tOutputFile& aOut, std::string_view aBytes) {
  try {
    // A short text is only buffered here; its write errors then surface in Commit.
    aOut.Write(aBytes);
  } catch (const std::exception&) {
    const int code = ErrorOf(aOut);
    aOut.Discard();
    return code;
  }
  return aOut.Commit() ? 0 : ErrorOf(aOut);
}
}  // namespace

int WriteWholeFileError(const std::string& aFileName, std::string_view aBytes, std::string* aWrittenAs) {
  tOutputFile out;
  const int error = out.Open(aFileName) ? WriteOpened(out, aBytes) : ErrorOf(out);
  // Filled in on failure too, since Open sets the path first.
  if (aWrittenAs != nullptr) *aWrittenAs = out.Path();
  return error;
}

int WriteDumpFileError(const std::string& aFileName, const std::function<std::string()>& aText) {
  tOutputFile out;
  // Must precede Open, which already checks the dump bound.
  out.ChargeAsDump();
  if (!out.Open(aFileName)) return ErrorOf(out);
  // A dump dropped from its start costs no text.
  return WriteOpened(out, out.Skipped() ? std::string() : aText());
}
