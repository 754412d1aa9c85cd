#include "ui/e_gui.h"

#include <cstdio>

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
  std::fwrite(aText.data(), 1, aText.size(), stderr);
  std::fputc('\n', stderr);
}
}  // namespace

void tGuiServices::ErrorBox(std::string_view aText) { PrintBox("Error", aText); }
void tGuiServices::WarningBox(std::string_view aText) { PrintBox("Warning", aText); }
std::string tGuiServices::SelectFolder(std::string_view, std::string_view) { return {}; }

namespace {
tGuiServices gConsoleGui;
tGuiServices* gInstalledGui = nullptr;
}  // namespace

tGuiServices& Gui() { return gInstalledGui != nullptr ? *gInstalledGui : gConsoleGui; }
void InstallGui(tGuiServices* aGui) { gInstalledGui = aGui; }
