/*
 * Serves bytes by position from caller-owned memory or an opened file, both seen through one
 * window of pointer, start and length. For memory the window spans everything and there is no
 * descriptor, so a miss means the position is out of range. For a file, Open leaves the window
 * empty and Fill loads one when a single-byte lookup or a search misses; bulk copies use the
 * window if it holds the whole range and otherwise read the file directly.
 */
#include "core/e_bytereader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

tByteReader::tByteReader(std::string_view aBytes)
    : fSize(static_cast<int64_t>(aBytes.size())),
      fWindow(aBytes.data()),
      fWindowLength(aBytes.size()) {}

tByteReader::~tByteReader() {
  if (fFd >= 0) ::close(fFd);
}

bool tByteReader::Open(const std::string& aFileName) {
  if (fFd >= 0) ::close(fFd);
  fFd = -1;
  fError = 0;
  fSize = 0;
  fWindow = nullptr;
  fWindowStart = 0;
  fWindowLength = 0;
  // Non-blocking, so that a FIFO put in the file's place after a check cannot
  // hold the open; the type is checked on what was opened.
  const int fd = ::open(aFileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    fError = errno;
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    fError = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    return false;
  }
  fFd = fd;
  fInfo = st;
  fSize = static_cast<int64_t>(st.st_size);
  return true;
}

void tByteReader::ReadInto(int64_t aPos, char* aOut, uint64_t aCount) const {
  uint64_t got = 0;
  while (got < aCount && fFd >= 0) {
    const ssize_t r = ::pread(fFd, aOut + got, aCount - got,
                              static_cast<off_t>(aPos + static_cast<int64_t>(got)));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += static_cast<uint64_t>(r);
  }
  // After an error or an early end of file, the tail is zeroed, so callers get aCount defined
  // bytes.
  std::memset(aOut + got, 0, aCount - got);
}

uint8_t tByteReader::Fill(int64_t aPos) {
  if (aPos < 0 || aPos >= fSize || fFd < 0) return 0;
  // The window starts a little before aPos: walks mostly go forward, but a
  // decoder may look back at the bytes just passed.
  const int64_t start = std::max<int64_t>(0, aPos - 1024);
  // In a large file, aPos 100000 gives start 98976 and a window up to 164512, so aPos is inside
  // it.
  const uint64_t length = std::min<uint64_t>(kWindowSize, static_cast<uint64_t>(fSize - start));
  if (fBufferCapacity < length) {
    fBuffer.reset();
    fBufferCapacity = std::min<uint64_t>(kWindowSize, static_cast<uint64_t>(fSize));
    fBuffer.reset(new char[fBufferCapacity]);
  }
  ReadInto(start, fBuffer.get(), length);
  fWindow = fBuffer.get();
  fWindowStart = start;
  fWindowLength = length;
  return static_cast<uint8_t>(fWindow[aPos - start]);
}

std::string tByteReader::Read(int64_t aPos, int64_t aCount) {
  std::string out;
  AppendTo(out, aPos, aCount);
  return out;
}

void tByteReader::AppendTo(std::string& aOut, int64_t aPos, int64_t aCount) {
  if (aPos < 0 || aPos >= fSize || aCount <= 0) return;
  const uint64_t count = std::min<uint64_t>(static_cast<uint64_t>(aCount),
                                            static_cast<uint64_t>(fSize - aPos));
  // A position before the window wraps to a huge unsigned value, so the one comparison with
  // fWindowLength rejects both sides.
  const uint64_t rel = static_cast<uint64_t>(aPos - fWindowStart);
  if (rel < fWindowLength && count <= fWindowLength - rel) {
    aOut.append(fWindow + rel, count);
    return;
  }
  // This read leaves the window where it was, so a long copy does not evict the bytes around the
  // walk's position.
  const size_t at = aOut.size();
  aOut.resize(at + count);
  ReadInto(aPos, aOut.data() + at, count);
}

int64_t tByteReader::Find(int64_t aPos, uint8_t aByte) {
  aPos = std::max<int64_t>(aPos, 0);
  while (aPos < fSize) {
    uint64_t rel = static_cast<uint64_t>(aPos - fWindowStart);
    if (rel >= fWindowLength) {
      // Bytes in memory are all in the window; only a file loads another.
      if (fFd < 0) return fSize;
      Fill(aPos);
      rel = static_cast<uint64_t>(aPos - fWindowStart);
    }
    const void* hit = std::memchr(fWindow + rel, aByte, fWindowLength - rel);
    if (hit != nullptr) return fWindowStart + (static_cast<const char*>(hit) - fWindow);
    // Continues just past the window: after 0 to 65535, aPos is 65536, Fill starts at 64512, and
    // rel 1024 skips the bytes already searched.
    aPos = fWindowStart + static_cast<int64_t>(fWindowLength);
  }
  return fSize;
}
