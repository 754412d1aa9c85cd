// The program's run: its windows made in their fixed order, the message loop,
// and the windows released last-made first.
#pragma once
#include <memory>
#include <string>
#include <vector>

class TFormMain;
class TAboutBox;
class TFormShowImage;
class TFormMessage;
class TFormOptions;

// The program's windows while they live: made in their order (the main window
// with its start, which reads the file of aArgs before the others exist), and
// released in the reverse order (the main window last, with its end).
class tProgramWindows {
 public:
  explicit tProgramWindows(const std::vector<std::string>& aArgs);
  ~tProgramWindows();
  tProgramWindows(const tProgramWindows&) = delete;
  tProgramWindows& operator=(const tProgramWindows&) = delete;

  std::unique_ptr<TFormMain> Main;
  std::unique_ptr<TAboutBox> About;
  std::unique_ptr<TFormOptions> Options;
  std::unique_ptr<TFormShowImage> Image;
  std::unique_ptr<TFormMessage> Message;
};

// Runs the program with its arguments (after its own name) on the installed
// platform; returns the exit status. Without a desktop the loop returns at
// once, so the run is the start and the stop.
int RunProgram(const std::vector<std::string>& aArgs);
