#include "app/e_program.h"

#include "app/e_main.h"
#include "app/e_options_dialog.h"
#include "app/e_small_windows.h"

namespace {
// Tells the platform a window exists once its controls do, and that it goes
// before it is destroyed.
template <class TWindow>
std::unique_ptr<TWindow> MakeWindow() {
  auto w = std::make_unique<TWindow>();
  Platform().FormCreated(*w);
  return w;
}

template <class TWindow>
void ReleaseWindow(std::unique_ptr<TWindow>& aWindow) {
  if (!aWindow) return;
  Platform().FormDestroying(*aWindow);
  aWindow.reset();
}
}  // namespace

tProgramWindows::tProgramWindows(const std::vector<std::string>& aArgs) {
  Application().Title = "Quarzlens";
  Main = MakeWindow<TFormMain>();
  Main->FormCreate(aArgs);
  About = MakeWindow<TAboutBox>();
  Options = MakeWindow<TFormOptions>();
  Options->FormCreate();
  Image = MakeWindow<TFormShowImage>();
  Image->FormCreate();
  Message = MakeWindow<TFormMessage>();
}

tProgramWindows::~tProgramWindows() {
  ReleaseWindow(Message);
  ReleaseWindow(Image);
  // The options file is written as the dialog goes.
  if (Options) Options->FormDestroy();
  ReleaseWindow(Options);
  ReleaseWindow(About);
  if (Main) Main->FormDestroy();
  ReleaseWindow(Main);
}

int RunProgram(const std::vector<std::string>& aArgs) {
  tProgramWindows windows(aArgs);
  Application().Run(*windows.Main);
  return 0;
}
