// What the two walk benchmarks share: a platform whose folder dialog answers
// with the folder to walk, and the walk itself with its figures.
#pragma once
#include <chrono>
#include <ctime>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/e_main.h"

template <class TPlatformBase>
class tFolderAnswer : public TPlatformBase {
 public:
  explicit tFolderAnswer(std::string aFolder) : fFolder(std::move(aFolder)) {}
  std::string SelectFolder(std::string_view, std::string_view) override { return fFolder; }

 private:
  std::string fFolder;
};

// Runs the Directory command of aForm (afterwards aAfter, the last drawing)
// and prints the window's elapsed-time line, the wall time per file and the
// CPU time of the walk alone (user + sys, without the start of the program
// and its toolkit), the figure to set beside the driver's over the same files.
template <class TAfter>
void TimeWalk(TFormMain& aForm, TAfter aAfter) {
  const auto t0 = std::chrono::steady_clock::now();
  const std::clock_t cpu0 = std::clock();
  aForm.MenuItemDirectory.Click();
  aAfter();
  const double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("%s\n%d files, %.2f s in all, %.3f ms per file, report of %d lines, walk CPU %.3f s\n",
              aForm.StatusBar.Panels[0].Text.c_str(), aForm.DoneCount, s,
              aForm.DoneCount > 0 ? 1000 * s / aForm.DoneCount : 0.0,
              aForm.MemoReport.Lines.Count(), cpu);
}
