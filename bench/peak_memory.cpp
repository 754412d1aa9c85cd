/*
 * Measures what reading an image costs by doing the read in a forked child, so that the CPU time
 * and peak memory the system counts belong to that read and not to the bench. The test files are
 * written as a given head followed by zeros, which makes a file large without giving it more
 * content. The child sends its own counters back as six numbers through a pipe, and the parent
 * then reaps it and takes the resource usage from the system. The peak memory run does this for
 * three files in turn and removes each one afterwards.
 */
#include "peak_memory.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/e_main.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "reader/e_imgdata.h"

namespace {
constexpr int64_t kLargeSize = 200 * 1024 * 1024;

// A small complete JPEG: SOI, an APP1 Exif segment with an empty directory,
// a scan and the end marker.
std::string SmallJpeg() {
  // The length is given because the text holds zero bytes: 8 bytes of header, 2 for an entry count
  // of 0 and 4 for a next-directory offset of 0 make 14.
  std::string tiff("II*\0\x08\0\0\0\0\0\0\0\0\0", 14);
  std::string app1 = std::string("Exif\0\0", 6) + tiff;
  std::string jpeg = "\xFF\xD8\xFF\xE1";
  // A JPEG segment length is big-endian and counts its own two bytes but not the marker: 6 + 14 +
  // 2 = 22, written as 00 16.
  jpeg += static_cast<char>((app1.size() + 2) >> 8);
  jpeg += static_cast<char>((app1.size() + 2) & 0xFF);
  jpeg += app1;
  jpeg += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x12\x34\xFF\xD9", 14);
  return jpeg;
}

}  // namespace

bool WriteFileWithZeros(const std::string& aPath, const std::string& aHead, int64_t aZeros) {
  const int fd = open(aPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = write(fd, aHead.data(), aHead.size()) == static_cast<ssize_t>(aHead.size());
  const std::string block(1024 * 1024, '\0');
  // Writes blocks of at most 1 MiB, so 200 MiB takes 200 writes. A short write counts as a failure
  // and ends the loop.
  for (int64_t left = aZeros; ok && left > 0;) {
    const size_t n = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(block.size())));
    ok = write(fd, block.data(), n) == static_cast<ssize_t>(n);
    left -= static_cast<int64_t>(n);
  }
  // The close comes first in the condition so that the descriptor is released even when a write
  // failed.
  return close(fd) == 0 && ok;
}

namespace {
// Debug mode with every dump file on, as the driver's --debug --dumps
// --section-info give it.
void WriteEveryDump(TFormMain& aForm) {
  // These are globals, but this runs only in the forked child, so the bench's own copies stay as
  // they were.
  DebugMode = DumpFilesAllowed = SectionInformation = true;
  SetEveryDumpOutput();
  aForm.WritesSectionObjectsDump = true;
}
}  // namespace

tReadCost CostOfOneRead(const std::string& aPath, int aCpuLimitSeconds, bool aDumps) {
  tReadCost cost;
  int tell[2];
  if (pipe(tell) != 0) return cost;
  const pid_t pid = fork();
  if (pid < 0) {
    close(tell[0]);
    close(tell[1]);
    return cost;
  }
  if (pid == 0) {
    close(tell[0]);
    const rlimit cpu{static_cast<rlim_t>(aCpuLimitSeconds), static_cast<rlim_t>(aCpuLimitSeconds)};
    // Passing the limit ends the child by a signal, so it does not count as exited and PeakKb
    // stays at -1.
    setrlimit(RLIMIT_CPU, &cpu);
    TFormMain form;
    if (aDumps) WriteEveryDump(form);
    form.ProcessFile(aPath, false);
    const tImageState& state = ImgData->State;
    // The order of these six values must match the one in which the parent unpacks told below.
    const int64_t told[6] = {static_cast<int64_t>(form.MemoReport.Lines.Text().size()),
                             state.WorkUsed,  state.WorkBound, state.DumpBytes,
                             state.DumpsNotWritten, state.DumpBound};
    const bool sent = write(tell[1], told, sizeof told) == static_cast<ssize_t>(sizeof told);
    // Leaving by _exit keeps the child from flushing output buffers it inherited, which would
    // print the parent's pending lines twice.
    _exit(sent ? 0 : 1);
  }
  // The parent must drop its own write end before reading, or the read would wait forever on a
  // child that died without writing.
  close(tell[1]);
  int64_t told[6] = {};
  const bool heard = read(tell[0], told, sizeof told) == static_cast<ssize_t>(sizeof told);
  close(tell[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return cost;
  if (heard) {
    cost.ReportBytes = told[0];
    cost.WorkUsed = told[1];
    cost.WorkBound = told[2];
    cost.DumpBytes = told[3];
    cost.DumpsNotWritten = told[4];
    cost.DumpBound = told[5];
  }
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  // Set for a stopped child too, so a caller can show how much CPU it had used.
  cost.CpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  // ru_maxrss is in kilobytes on Linux.
  if (WIFEXITED(status)) cost.PeakKb = usage.ru_maxrss;
  return cost;
}

int MeasurePeakMemory(const std::string& aFolder) {
  const struct {
    const char* Name;
    std::string Head;
    int64_t Zeros;
  } files[] = {
      {"small.jpg", SmallJpeg(), 0},
      {"zeros-200MB.jpg", "", kLargeSize},
      {"trailing-200MB.jpg", SmallJpeg(), kLargeSize},
  };
  int result = 0;
  for (const auto& f : files) {
    const std::string path = aFolder + "/" + f.Name;
    if (!WriteFileWithZeros(path, f.Head, f.Zeros)) {
      std::fprintf(stderr, "quarzlens_bench: cannot write %s\n", path.c_str());
      unlink(path.c_str());
      result = 1;
      continue;
    }
    const long peak = CostOfOneRead(path).PeakKb;
    unlink(path.c_str());
    if (peak < 0) {
      std::fprintf(stderr, "quarzlens_bench: no measurement for %s\n", path.c_str());
      result = 1;
      continue;
    }
    std::printf("%9ld kB peak  %12lld bytes  %s\n", peak,
                static_cast<long long>(f.Head.size() + f.Zeros), f.Name);
  }
  return result;
}
