// Benchmark of the Directory command in the real window (any Qt platform; the
// offscreen one without a display): the walk over FOLDER with the window drawn
// and its messages pumped after every file. Usage: quarzlens_window_walk_bench FOLDER
#include <cstdio>
#include <cstdlib>

#include "app/e_program.h"
#include "core/e_heap.h"
#include "gui/q_platform.h"
#include "walk_bench.h"

// A display variable set but empty (DISPLAY= in a script) names no display.
static bool DisplayNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Usage: quarzlens_window_walk_bench FOLDER\n");
    return 2;
  }
  // The heap is set up as the programs set it up.
  KeepFreedHeapForNextFile();
  // Without a display the window is drawn on the offscreen platform, unless
  // the caller chose a platform.
  if (!DisplayNamed()) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  tQtApplication app(argc, argv);
  tFolderAnswer<tQtPlatform> platform(argv[1]);
  InstallPlatform(&platform);
  {
    tProgramWindows windows({});
    platform.ShowForm(*windows.Main);
    tQtApplication::ProcessEvents();
    TimeWalk(*windows.Main, [&] {
      platform.SyncAll();
      tQtApplication::ProcessEvents();
    });
  }
  InstallPlatform(nullptr);
  return 0;
}
