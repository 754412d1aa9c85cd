// The framing the file commands share (Last File, New File, Directory).
#pragma once
#include "app/e_main.h"
#include "core/e_options.h"

// The framing of the file commands: debug buttons off and, with ClearOnLoad,
// an empty report before; the progress bar at 0 and the debug buttons on after
// (also when the command ended by an exception).
class tFileCommandFrame {
 public:
  explicit tFileCommandFrame(TFormMain& aForm) : fForm(aForm) {
    if (!DebugMode) return;
    fForm.btnWrite.Enabled = false;
    fForm.btnCmt.Enabled = false;
    if (ClearOnLoad) fForm.MemoReport.Lines.Clear();
  }
  ~tFileCommandFrame() {
    fForm.PBar.Position = 0;
    if (!DebugMode) return;
    fForm.btnWrite.Enabled = true;
    fForm.btnCmt.Enabled = true;
  }
  tFileCommandFrame(const tFileCommandFrame&) = delete;
  tFileCommandFrame& operator=(const tFileCommandFrame&) = delete;

 private:
  TFormMain& fForm;
};
