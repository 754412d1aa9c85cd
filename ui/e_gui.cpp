/*
 * Sends status, message box and folder requests to one current front end. The base class doubles
 * as the console fallback, so its methods have bodies instead of being pure virtual. Both helpers
 * at the end ask Gui() on each call, so a newly installed front end serves the next one.
 */
#include "ui/e_gui.h"

#include <cstdio>

#include "core/e_files.h"

void tGuiServices::SetStatusText(int, std::string_view) {}
void tGuiServices::SetTitle(std::string_view) {}
void tGuiServices::SetProgressMax(int) {}
void tGuiServices::SetProgressPosition(int) {}
void tGuiServices::StepProgress() {}
void tGuiServices::ProcessMessages() {}

namespace {
void PrintBox(const char* aKind, std::string_view aText) {
  std::fputs(aKind, stderr);
  std::fputs(": ", stderr);
  // The view need not end in a zero byte, so its length goes along.
  std::fwrite(aText.data(), 1, aText.size(), stderr);
  std::fputc('\n', stderr);
}
}  // namespace

void tGuiServices::ErrorBox(std::string_view aText) { PrintBox("Error", aText); }
void tGuiServices::WarningBox(std::string_view aText) { PrintBox("Warning", aText); }
// Empty counts as a cancel, so the fallback never picks a folder.
std::string tGuiServices::SelectFolder(std::string_view, std::string_view) { return {}; }

namespace {
tGuiServices gConsoleGui;
tGuiServices* gInstalledGui = nullptr;
}  // namespace

tGuiServices& Gui() { return gInstalledGui != nullptr ? *gInstalledGui : gConsoleGui; }
void InstallGui(tGuiServices* aGui) { gInstalledGui = aGui; }

void ShowStatus(int aPanel, std::string_view aText) {
  try {
    tGuiServices& gui = Gui();
    if (aPanel == 1) gui.SetTitle("Quarzlens: " + std::string(aText));
    gui.SetStatusText(aPanel, aText);
    gui.ProcessMessages();
  } catch (...) {
    // The status line is a courtesy; a front end that fails here must not stop the work.
  }
}

std::string SelectFolderDialog(std::string_view aStartFolder) {
  std::string start(aStartFolder);
  if (!start.empty() && start.back() == '/') start.pop_back();
  // If only /data can be entered, /data/a/b is cut to /data/a, then /data. A name without a slash
  // skips this test and is left to FolderExists.
  while (start.find('/') != std::string::npos && TestChangeDir(start) != 0)
    start.resize(start.rfind('/'));
  // Cutting back an absolute path ends at the root.
  if (start.empty() && !aStartFolder.empty() && aStartFolder.front() == '/') start.assign(1, '/');
  if (!FolderExists(start)) start.clear();
  return Gui().SelectFolder("Select Directory", start);
}
