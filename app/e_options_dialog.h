// The options dialog "Quarzlens Options": one check box per option flag, each
// setting its flag the moment it is clicked. There is no cancel: what is
// clicked is in force, and the options file is written when the dialog goes
// at the end of the run.
#pragma once
#include <vector>

#include "ui/e_application.h"
#include "ui/e_controls.h"

class TFormOptions : public TForm {
 public:
  TFormOptions();
  ~TFormOptions() override;

  // Once at start, after the options were read: every box from its flag, then
  // the Debug Mode dependencies.
  void FormCreate();
  // At the end of the run: writes the options file.
  void FormDestroy();

  void CheckBoxAdvancedOptionsClick();
  // Sets DebugMode; the dump-file boxes and "Debug Full Trace" are enabled
  // exactly while it is checked; the main window's Options tab is shown.
  void CheckBoxDebugModeClick();
  void ButtonOptionsOKClick();

  TGroupBox GroupBoxStandardOptions, GroupBoxFileOutput, GroupBoxAdvancedOptions;
  TCheckBox CheckBoxCreateSectionInformation, CheckBoxCreateFullTranslation,
      CheckBoxCreateShortSummery, CheckBoxCreateLongSummery, CheckBoxClearOnLoad,
      CheckBoxFullTrace, CheckBoxDecode;
  TCheckBox CheckBoxCreateRpt;
  TCheckBox CheckBoxDebugMode, CheckBoxDebugFullTrace, CheckBoxCreateApp00, CheckBoxCreateApp01,
      CheckBoxCreateApp01Maker, CheckBoxCreateApp01XMP, CheckBoxCreateApp02ICC,
      CheckBoxCreateApp03, CheckBoxCreateApp04, CheckBoxCreateApp05, CheckBoxCreateApp06,
      CheckBoxCreateApp12, CheckBoxCreateApp13IPTC, CheckBoxCreateApp14,
      CheckBoxCreateApp15Graph;
  TCheckBox CheckBoxAdvancedOptions;
  TButton ButtonOptionsOK;

  // A box and the flag it sets.
  struct tFlagBox {
    TCheckBox* Box;
    bool* Flag;
  };
  // The boxes of each group in the dialog's order (Debug Mode first in its group).
  std::vector<tFlagBox> StandardBoxes();
  std::vector<tFlagBox> FileOutputBoxes();
  std::vector<tFlagBox> AdvancedBoxes();
  // The boxes that Debug Mode enables.
  std::vector<TCheckBox*> DebugDependentBoxes();
};

extern TFormOptions* FormOptions;
