// Writes the built-in fuzz seeds, one small JPEG file per makernote family,
// into the folder given as the only argument (which must exist).
#include <cstdio>
#include <fstream>
#include <string>

#include "fixtures/makernote_seeds.h"

int main(int aArgc, char** aArgv) {
  if (aArgc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", aArgv[0]);
    return 2;
  }
  const std::string folder = aArgv[1];
  const auto seeds = MakernoteSeeds();
  for (size_t i = 0; i < seeds.size(); ++i) {
    const std::string path = folder + "/" + MakernoteSeedFileName(i);
    const std::string bytes = MakernoteSeedJpeg(seeds[i]);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  std::printf("%zu seeds written to %s\n", seeds.size(), folder.c_str());
  return 0;
}
