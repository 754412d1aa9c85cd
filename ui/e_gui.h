// The window services of the program: status text, title, progress bar,
// message pump, message boxes and the folder chooser. The window model calls
// Gui(), which is the installed front end or, without one, a console fallback
// that does nothing except print the boxes to standard error. The Qt front end
// and the tests install their own implementation. The reading layers never
// come here; they report through the display (core/e_display.h).
#pragma once
#include <string>
#include <string_view>

class tGuiServices {
 public:
  virtual ~tGuiServices() = default;

  // Text of one panel of the main window's status bar (0 "Status", 1 the message).
  virtual void SetStatusText(int aPanel, std::string_view aText);
  // The application's title.
  virtual void SetTitle(std::string_view aText);
  virtual void SetProgressMax(int aMax);
  virtual void SetProgressPosition(int aPosition);
  virtual void StepProgress();
  // Lets pending window messages run (a Stop button may clear a running flag here).
  virtual void ProcessMessages();
  // Modal boxes with an OK button: error kind and warning kind.
  virtual void ErrorBox(std::string_view aText);
  virtual void WarningBox(std::string_view aText);
  // Folder chooser with a title; starts at aStartFolder when it is not empty.
  // Returns the chosen folder, or the empty text when the user cancels.
  virtual std::string SelectFolder(std::string_view aTitle, std::string_view aStartFolder);
};

// The services in force: the installed front end, else the console fallback.
tGuiServices& Gui();
// Installs a front end (not owned); nullptr returns to the console fallback.
void InstallGui(tGuiServices* aGui);

// Status bar panel aPanel gets aText (panel 1 also the title "Quarzlens: " +
// aText), then pending window messages run. Never fails.
void ShowStatus(int aPanel, std::string_view aText);
// Lets the user choose a folder, starting at aStartFolder or its nearest
// ancestor that can be entered; the empty text when the user cancels.
std::string SelectFolderDialog(std::string_view aStartFolder);
