// Writes the built-in fuzz seeds, one small JPEG file per makernote family
// and the files whose structures share their parts, into the folder given as
// the only argument (which must exist).
#include <cstdio>
#include <fstream>
#include <string>

#include "fixtures/makernote_seeds.h"
#include "fixtures/shared_structures.h"

namespace {
bool WriteFile(const std::string& aPath, const std::string& aBytes) {
  std::ofstream out(aPath, std::ios::binary | std::ios::trunc);
  out.write(aBytes.data(), static_cast<std::streamsize>(aBytes.size()));
  out.close();
  if (!out) std::fprintf(stderr, "cannot write %s\n", aPath.c_str());
  return static_cast<bool>(out);
}
}  // namespace

int main(int aArgc, char** aArgv) {
  if (aArgc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", aArgv[0]);
    return 2;
  }
  const std::string folder = aArgv[1];
  const auto seeds = MakernoteSeeds();
  for (size_t i = 0; i < seeds.size(); ++i)
    if (!WriteFile(folder + "/" + MakernoteSeedFileName(i), MakernoteSeedJpeg(seeds[i]))) return 1;
  // Shared sub-structures: a mutation that makes a walker take a shared part
  // once per pointer again costs far more than the time and memory limits
  // of a run allow.
  auto shared = SharedStructureFiles();
  for (tSharedStructureFile& f : shared) {
    // The shared table's 10,201 leaf heaps with leaves of 1,000 bytes, not
    // 10,000: the same shape for the mutations, a tenth of the bytes. Each
    // heap's bytes are copied once, some 137 MB in 180,000 blocks with the
    // large leaves, which the sanitizers' allocator made a second's work.
    if (f.Name == "shared_heap_table.jpg") f.Bytes = SharedCiffTableJpeg(1000);
    if (!WriteFile(folder + "/" + std::string(f.Name), f.Bytes)) return 1;
  }
  std::printf("%zu seeds written to %s\n", seeds.size() + shared.size(), folder.c_str());
  return 0;
}
