// The window program: quarzlens-gui [FILE].
#include <string>
#include <vector>

#include "app/e_program.h"
#include "core/e_heap.h"
#include "gui/q_platform.h"

int main(int argc, char** argv) {
  KeepFreedHeapForNextFile();
  tQtApplication app(argc, argv);
  tQtPlatform platform;
  InstallPlatform(&platform);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const int status = RunProgram(args);
  // The platform object is a local of main, so it is uninstalled before the return destroys it and
  // the application object.
  InstallPlatform(nullptr);
  return status;
}
