#include "shared_structures_bench.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "fixtures/shared_structures.h"
#include "peak_memory.h"

namespace {
// A file to measure: its bytes, then that many zeros.
struct tMeasuredFile {
  std::string Name;
  std::string Head;
  int64_t Zeros = 0;
};

std::vector<tMeasuredFile> MeasuredFiles() {
  std::vector<tMeasuredFile> files;
  for (tSharedStructureFile& f : SharedStructureFiles())
    files.push_back({std::string(f.Name), std::move(f.Bytes), 0});
  // The TIFF reader reads only the head of a file: the zeros after it must
  // cost nothing.
  const std::string tiff = SharedValueTiffHead();
  for (const int64_t megabytes : {20, 100}) {
    const int64_t size = megabytes * 1000 * 1000;
    files.push_back({"shared_value_" + std::to_string(megabytes) + "MB.tif", tiff,
                     size - static_cast<int64_t>(tiff.size())});
  }
  return files;
}
}  // namespace

int MeasureSharedStructures(const std::string& aFolder) {
  // A read that regresses to walking each shared part once per pointer is
  // stopped after this much CPU rather than left to run for minutes.
  constexpr int kCpuLimitSeconds = 120;
  int result = 0;
  std::printf("%10s %12s %12s %12s %12s %11s  file\n", "CPU s", "peak kB", "report B", "charged B",
              "bound B", "file B");
  for (const tMeasuredFile& f : MeasuredFiles()) {
    const std::string path = aFolder + "/" + f.Name;
    const long long size = static_cast<long long>(f.Head.size()) + f.Zeros;
    if (!WriteFileWithZeros(path, f.Head, f.Zeros)) {
      std::fprintf(stderr, "quarzlens_bench: cannot write %s\n", path.c_str());
      unlink(path.c_str());
      result = 1;
      continue;
    }
    const tReadCost cost = CostOfOneRead(path, kCpuLimitSeconds);
    unlink(path.c_str());
    if (cost.PeakKb < 0) {
      std::printf("%10.3f %12s %12s %12s %12s %11lld  %s\n", cost.CpuSeconds, "(stopped)", "-", "-",
                  "-", size, f.Name.c_str());
      result = 1;
      continue;
    }
    std::printf("%10.3f %12ld %12lld %12lld %12lld %11lld  %s\n", cost.CpuSeconds, cost.PeakKb,
                static_cast<long long>(cost.ReportBytes), static_cast<long long>(cost.WorkUsed),
                static_cast<long long>(cost.WorkBound), size, f.Name.c_str());
  }
  return result;
}
