#include "shared_structures_bench.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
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

// A read that regresses to walking each shared part once per pointer is
// stopped after this much CPU rather than left to run for minutes.
constexpr int kCpuLimitSeconds = 120;

// What the dumps beside an image in aFolder take: their number, their bytes
// and their blocks on disk. Each is removed once counted.
struct tDumpsWritten {
  int64_t Files = 0;
  int64_t Bytes = 0;
  int64_t DiskBytes = 0;
};
tDumpsWritten CountAndRemoveDumps(const std::string& aFolder, const std::string& aImage) {
  tDumpsWritten d;
  std::error_code ec;
  std::vector<std::filesystem::path> found;
  for (const auto& e : std::filesystem::directory_iterator(aFolder, ec)) found.push_back(e.path());
  for (const std::filesystem::path& p : found) {
    if (p == aImage) continue;
    struct stat st {};
    if (lstat(p.c_str(), &st) == 0) {
      ++d.Files;
      d.Bytes += st.st_size;
      d.DiskBytes += static_cast<int64_t>(st.st_blocks) * 512;
    }
    unlink(p.c_str());
  }
  return d;
}

// Each file read again in debug mode with every dump written, in a folder of
// its own below aFolder: the dumps it wrote, what they charged (their disk
// blocks), the work of the walk and the dumps' bound (core/e_image_state.h),
// and how many dumps were not written.
int MeasureWithDumps(const std::string& aFolder) {
  int result = 0;
  std::printf("\nWith every dump file (--debug --dumps --section-info):\n");
  std::printf("%10s %10s %8s %12s %12s %12s %12s %12s %9s  file\n", "CPU s", "peak kB", "dumps",
              "dump B", "on disk B", "charged B", "work B", "bound B", "not wrtn");
  for (const tSharedStructureFile& f : SharedStructureFiles()) {
    std::string folder = aFolder + "/quarzlens-dumps-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
      std::fprintf(stderr, "quarzlens_bench: cannot make a folder in %s\n", aFolder.c_str());
      return 1;
    }
    const std::string path = folder + "/" + std::string(f.Name);
    tReadCost cost;
    const bool written = WriteFileWithZeros(path, f.Bytes, 0);
    if (written) cost = CostOfOneRead(path, kCpuLimitSeconds, true);
    const tDumpsWritten dumps = CountAndRemoveDumps(folder, path);
    unlink(path.c_str());
    rmdir(folder.c_str());
    if (!written || cost.PeakKb < 0) {
      std::printf("%10.3f %10s %8lld %12lld %12lld %12s %12s %12s %9s  %s\n", cost.CpuSeconds,
                  written ? "(stopped)" : "(not written)", static_cast<long long>(dumps.Files),
                  static_cast<long long>(dumps.Bytes), static_cast<long long>(dumps.DiskBytes), "-",
                  "-", "-", "-", std::string(f.Name).c_str());
      result = 1;
      continue;
    }
    std::printf("%10.3f %10ld %8lld %12lld %12lld %12lld %12lld %12lld %9lld  %s\n",
                cost.CpuSeconds, cost.PeakKb, static_cast<long long>(dumps.Files),
                static_cast<long long>(dumps.Bytes), static_cast<long long>(dumps.DiskBytes),
                static_cast<long long>(cost.DumpBytes), static_cast<long long>(cost.WorkUsed),
                static_cast<long long>(cost.DumpBound),
                static_cast<long long>(cost.DumpsNotWritten), std::string(f.Name).c_str());
  }
  return result;
}
}  // namespace

int MeasureSharedStructures(const std::string& aFolder) {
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
  if (MeasureWithDumps(aFolder) != 0) result = 1;
  return result;
}
