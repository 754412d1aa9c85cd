// Benchmark of the window's Directory command without a display: the two-pass
// walk over FOLDER, each file read into the report as the window does it.
// Usage: quarzlens_walk_bench FOLDER
#include <cstdio>

#include "core/e_heap.h"
#include "core/e_trace.h"
#include "ui/e_application.h"
#include "walk_bench.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Usage: quarzlens_walk_bench FOLDER\n");
    return 2;
  }
  // The heap is set up as the programs set it up.
  KeepFreedHeapForNextFile();
  tFolderAnswer<tPlatform> platform(argv[1]);
  InstallPlatform(&platform);
  RotateTraceFile();
  {
    TFormMain form;
    TimeWalk(form, [] {});
    form.FormDestroy();
  }
  InstallPlatform(nullptr);
  return 0;
}
