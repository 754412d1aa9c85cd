#include "shared_structures_bench.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "fixtures/shared_structures.h"
#include "peak_memory.h"

int MeasureSharedStructures(const std::string& aFolder) {
  // A read that regresses to walking each shared part once per pointer is
  // stopped after this much CPU rather than left to run for minutes.
  constexpr int kCpuLimitSeconds = 120;
  int result = 0;
  for (const tSharedStructureFile& f : SharedStructureFiles()) {
    const std::string path = aFolder + "/" + std::string(f.Name);
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(f.Bytes.data(), static_cast<std::streamsize>(f.Bytes.size()));
      if (!out.flush()) {
        std::fprintf(stderr, "quarzlens_bench: cannot write %s\n", path.c_str());
        unlink(path.c_str());
        result = 1;
        continue;
      }
    }
    const tReadCost cost = CostOfOneRead(path, kCpuLimitSeconds);
    unlink(path.c_str());
    if (cost.PeakKb < 0) {
      std::printf("%8.3f s CPU  (stopped)         %8zu bytes  %s\n", cost.CpuSeconds,
                  f.Bytes.size(), std::string(f.Name).c_str());
      result = 1;
      continue;
    }
    std::printf("%8.3f s CPU  %9ld kB peak  %8zu bytes  %s\n", cost.CpuSeconds, cost.PeakKb,
                f.Bytes.size(), std::string(f.Name).c_str());
  }
  return result;
}
