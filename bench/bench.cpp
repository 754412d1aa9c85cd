// Benchmark: the report of every regular file below a folder, the time per
// file, and a closing line with the totals, the rate and the peak memory; or
// the peak memory of reading 200 MB files; or the CPU time and peak memory of
// reading files whose structures share their parts.
// Usage: quarzlens_bench FOLDER [REPORT_OUT]
//        quarzlens_bench --peak-memory [SCRATCH_FOLDER]
//        quarzlens_bench --shared-structures [SCRATCH_FOLDER]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/e_main.h"
#include "core/e_trace.h"
#include "core/e_heap.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "peak_memory.h"
#include "shared_structures_bench.h"
#include "reader/e_imgdata.h"

namespace fs = std::filesystem;

namespace {
// CPU seconds (user and system) of this process so far.
double CpuSeconds(const rusage& aUsage) {
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(aUsage.ru_utime) + seconds(aUsage.ru_stime);
}
}  // namespace

int main(int argc, char** argv) {
  KeepFreedHeapForNextFile();
  if (argc < 2) {
    std::fprintf(stderr,
                 "Usage: quarzlens_bench FOLDER [REPORT_OUT]\n"
                 "       quarzlens_bench --peak-memory [SCRATCH_FOLDER]\n"
                 "       quarzlens_bench --shared-structures [SCRATCH_FOLDER]\n");
    return 2;
  }
  if (std::string(argv[1]) == "--peak-memory")
    return MeasurePeakMemory(argc > 2 ? argv[2] : fs::temp_directory_path().string());
  if (std::string(argv[1]) == "--shared-structures")
    return MeasureSharedStructures(argc > 2 ? argv[2] : fs::temp_directory_path().string());
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(argv[1], ec), end; it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path().string());
  std::sort(files.begin(), files.end());
  FILE* out = argc > 2 ? std::fopen(argv[2], "wb") : nullptr;

  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  RotateTraceFile();  // the trace holds this run and the one before
  TFormMain form;
  double totalMs = 0, worstMs = 0;
  size_t clean = 0;
  std::string worst;
  // The file whose work came nearest its bound, and the one that charged the
  // most per byte read (core/e_image_state.h).
  double nearestShare = 0, mostPerByte = 0;
  std::string nearest, most;
  for (const std::string& f : files) {
    const auto t0 = std::chrono::steady_clock::now();
    form.ProcessFile(f, false);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    totalMs += ms;
    if (ms > worstMs) {
      worstMs = ms;
      worst = f;
    }
    if (out != nullptr) {
      const std::string& text = form.MemoReport.Lines.Text();
      std::fwrite(text.data(), 1, text.size(), out);
    }
    if (ImgData->sErrorText == "<none>") ++clean;
    const tImageState& state = ImgData->State;
    const double share = state.WorkBound > 0 ? static_cast<double>(state.WorkUsed) /
                                                   static_cast<double>(state.WorkBound)
                                             : 0;
    const double perByte = state.BytesHeld > 0 ? static_cast<double>(state.WorkUsed) /
                                                     static_cast<double>(state.BytesHeld)
                                               : 0;
    if (share > nearestShare) {
      nearestShare = share;
      nearest = f;
    }
    if (perByte > mostPerByte) {
      mostPerByte = perByte;
      most = f;
    }
    std::printf("%9.3f ms  %3d errors  %6.2f work per byte read, %5.1f %% of the bound  %s\n", ms,
                state.ErrorCount, perByte, 100 * share, f.c_str());
  }
  if (out != nullptr) std::fclose(out);
  delete ImgData;
  ImgData = nullptr;

  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  const double n = static_cast<double>(files.size());
  // ru_maxrss is in kilobytes on Linux; it covers the whole run, start-up included.
  std::printf("%zu files (%zu without error text), %.1f ms in all, %.3f ms per file, "
              "%.1f files per second, %.2f s CPU, peak memory %.1f MB, slowest %.3f ms (%s)\n",
              files.size(), clean, totalMs, files.empty() ? 0.0 : totalMs / n,
              totalMs > 0 ? n * 1000.0 / totalMs : 0.0, CpuSeconds(after) - CpuSeconds(before),
              static_cast<double>(after.ru_maxrss) / 1024.0, worstMs, worst.c_str());
  std::printf("most work per byte read %.2f (%s), nearest the bound %.1f %% (%s)\n", mostPerByte,
              most.c_str(), 100 * nearestShare, nearest.c_str());
  return 0;
}
