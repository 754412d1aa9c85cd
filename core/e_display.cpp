/*
 * Supplies the fallback display, whose methods do nothing except print problems, and the global
 * pointer through which Display() picks an installed one instead.
 */
#include "core/e_display.h"

#include <cstdio>

void tDisplay::ResetForFile() {}
void tDisplay::ShowSegment(const tSegmentView&) {}
void tDisplay::ShowStatus(int32_t, std::string_view) {}
void tDisplay::SetProgressMax(int32_t) {}
void tDisplay::SetProgressPosition(int32_t) {}
void tDisplay::StepProgress() {}
bool tDisplay::CancelRequested() { return false; }
void tDisplay::ProcessMessages() {}

void tDisplay::ShowProblem(ProblemKind aKind, std::string_view aText) {
  std::fputs(aKind == ProblemKind::Error ? "Error: " : "Warning: ", stderr);
  // Written by length, since a string_view need not end in a zero.
  std::fwrite(aText.data(), 1, aText.size(), stderr);
  std::fputc('\n', stderr);
}

namespace {
tDisplay gDefaultDisplay;
tDisplay* gInstalledDisplay = nullptr;
}  // namespace

tDisplay& Display() {
  return gInstalledDisplay != nullptr ? *gInstalledDisplay : gDefaultDisplay;
}

// Only the pointer is kept, so the display must outlive its installation.
void InstallDisplay(tDisplay* aDisplay) { gInstalledDisplay = aDisplay; }
