// The bytes of an image file as the segment walk asks for them, read at the
// walk's positions instead of the whole file at once, so that the memory a
// file costs follows its metadata and not its size.
//
// Reads use pread() through one small window. A read-only memory map would
// also leave the pages the walk skips unloaded, but a mapped file that another
// program shortens meanwhile kills the process with SIGBUS at the first touch
// past the new end; pread() merely returns fewer bytes. The size is the one
// fstat() gave at opening: a file that grows later is read to that size, and
// bytes that vanished because the file shrank read as 0.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class tByteReader {
 public:
  tByteReader() = default;
  // Bytes already in memory; they are not copied and must outlive the reader.
  explicit tByteReader(std::string_view aBytes);
  ~tByteReader();
  tByteReader(const tByteReader&) = delete;
  tByteReader& operator=(const tByteReader&) = delete;

  // Opens a regular file for reading. False, with the error code in
  // LastError(), when it cannot be opened or is no regular file (a folder, a
  // FIFO or a device is never opened for reading, so none of them can block).
  bool Open(const std::string& aFileName);
  int LastError() const { return fError; }
  // What fstat() said of the file opened (its date and size among it).
  const struct stat& FileInfo() const { return fInfo; }

  int64_t Size() const { return fSize; }
  // The byte at aPos, 0 <= aPos < Size().
  uint8_t At(int64_t aPos) {
    const uint64_t rel = static_cast<uint64_t>(aPos - fWindowStart);
    if (rel < fWindowLength) return static_cast<uint8_t>(fWindow[rel]);
    return Fill(aPos);
  }
  // Up to aCount bytes from aPos, cut at Size(); empty outside the file.
  std::string Read(int64_t aPos, int64_t aCount);
  // The same bytes appended to aOut, without a string of their own in between.
  void AppendTo(std::string& aOut, int64_t aPos, int64_t aCount);
  // The first position from aPos on (0 for a negative aPos) that holds aByte,
  // or Size() when none does: a search a window at a time, not a byte at a time.
  int64_t Find(int64_t aPos, uint8_t aByte);

  // The bytes of one window, and so about all a walk keeps of the file.
  static constexpr uint64_t kWindowSize = 64 * 1024;

 private:
  uint8_t Fill(int64_t aPos);
  // Reads aCount bytes at aPos into aOut (its size stays aCount; missing bytes are 0).
  void ReadInto(int64_t aPos, char* aOut, uint64_t aCount) const;

  int fFd = -1;
  int fError = 0;
  struct stat fInfo {};
  int64_t fSize = 0;
  const char* fWindow = nullptr;
  int64_t fWindowStart = 0;
  uint64_t fWindowLength = 0;
  // The memory the file windows are read into, taken once per reader (the
  // window's size, or the file's when that is smaller) and left uninitialised:
  // a fill writes every byte of a window before any is read.
  std::unique_ptr<char[]> fBuffer;
  uint64_t fBufferCapacity = 0;
};
