/*
 * Ties each check box to a global option flag and keeps the two equal. The constructor copies
 * flags into boxes and then installs click handlers that copy the other way. FormCreate repeats
 * the first copy once the options have been read, and FormDestroy saves the flags. The three group
 * lists of box and flag pairs drive all these loops, so a box missing from them is neither loaded
 * nor stored. Debug Mode has its own handler because it also enables other boxes and informs the
 * main window.
 */
#include "app/e_options_dialog.h"

#include "app/e_main.h"
#include "app/e_options_ini.h"
#include "core/e_options.h"

TFormOptions* FormOptions = nullptr;

TFormOptions::TFormOptions() {
  FormOptions = this;
  Caption = "Quarzlens Options";
  GroupBoxStandardOptions.Caption = "Standard Options";
  GroupBoxFileOutput.Caption = "File Output";
  GroupBoxAdvancedOptions.Caption = "Advanced Options";
  GroupBoxAdvancedOptions.Visible = false;
  // Captions are a separate table from the box and flag lists: a new option needs an entry in
  // both. "Advanced Options" appears only here because it has no flag.
  const std::pair<TCheckBox*, const char*> captions[] = {
      {&CheckBoxCreateSectionInformation, "Create Section Information"},
      {&CheckBoxCreateFullTranslation, "Create Full Translation"},
      {&CheckBoxCreateShortSummery, "Create Short Summery"},
      {&CheckBoxCreateLongSummery, "Create Long Summery"},
      {&CheckBoxClearOnLoad, "Clear on Load"},
      {&CheckBoxFullTrace, "Full Trace"},
      {&CheckBoxDecode, "Decode"},
      {&CheckBoxCreateRpt, "Create *.Rpt"},
      {&CheckBoxDebugMode, "Debug Mode"},
      {&CheckBoxDebugFullTrace, "Debug Full Trace"},
      {&CheckBoxCreateApp00, "Create *.rApp00"},
      {&CheckBoxCreateApp01, "Create *.rApp01"},
      {&CheckBoxCreateApp01Maker, "Create *.rMaker"},
      {&CheckBoxCreateApp01XMP, "Create *.rApp01XMP"},
      {&CheckBoxCreateApp02ICC, "Create *.rApp02ICC"},
      {&CheckBoxCreateApp03, "Create *.rApp03"},
      {&CheckBoxCreateApp04, "Create *.rApp04"},
      {&CheckBoxCreateApp05, "Create *.rApp05"},
      {&CheckBoxCreateApp06, "Create *.rApp06"},
      {&CheckBoxCreateApp12, "Create *.rApp12"},
      {&CheckBoxCreateApp13IPTC, "Create *.rApp13IPTC"},
      {&CheckBoxCreateApp14, "Create *.rApp14"},
      {&CheckBoxCreateApp15Graph, "Create *.rApp15"},
      {&CheckBoxAdvancedOptions, "Advanced Options"}};
  for (const auto& [box, caption] : captions) box->Caption = caption;
  ButtonOptionsOK.Caption = "OK";

  // The boxes start as the defaults of the options file; each click copies
  // its state into its flag at once.
  for (const auto& boxes : {StandardBoxes(), FileOutputBoxes(), AdvancedBoxes()}) {
    for (const tFlagBox& b : boxes) {
      b.Box->Checked = *b.Flag;
      if (b.Box == &CheckBoxDebugMode) {
        b.Box->OnClick = [this] { CheckBoxDebugModeClick(); };
      } else {
        // The handler outlives this loop and its temporary vectors, so it captures copies of the
        // two pointers, not the reference b, which would dangle.
        TCheckBox* box = b.Box;
        bool* flag = b.Flag;
        box->OnClick = [box, flag] { *flag = box->Checked; };
      }
    }
  }
  // Set directly rather than through CheckBoxDebugModeClick, which would also call into the main
  // window.
  for (TCheckBox* b : DebugDependentBoxes()) b->Enabled = CheckBoxDebugMode.Checked;
  CheckBoxAdvancedOptions.OnClick = [this] { CheckBoxAdvancedOptionsClick(); };
  ButtonOptionsOK.OnClick = [this] { ButtonOptionsOKClick(); };
}

TFormOptions::~TFormOptions() {
  // A newer form may have taken over the global pointer; only the form it still names clears it.
  if (FormOptions == this) FormOptions = nullptr;
}

std::vector<TFormOptions::tFlagBox> TFormOptions::StandardBoxes() {
  return {{&CheckBoxCreateSectionInformation, &SectionInformation},
          {&CheckBoxCreateFullTranslation, &Fulltranslation},
          {&CheckBoxCreateShortSummery, &ShortSummery},
          {&CheckBoxCreateLongSummery, &LongSummery},
          {&CheckBoxClearOnLoad, &ClearOnLoad},
          {&CheckBoxFullTrace, &FullTrace},
          {&CheckBoxDecode, &Decode}};
}

std::vector<TFormOptions::tFlagBox> TFormOptions::FileOutputBoxes() {
  return {{&CheckBoxCreateRpt, &FileOutputRPT}};
}

// Every box added here except Debug Mode also becomes dependent on Debug Mode, through
// DebugDependentBoxes.
std::vector<TFormOptions::tFlagBox> TFormOptions::AdvancedBoxes() {
  return {{&CheckBoxDebugMode, &DebugMode},
          {&CheckBoxDebugFullTrace, &DebugFullTrace},
          {&CheckBoxCreateApp00, &FileOutputApp00},
          {&CheckBoxCreateApp01, &FileOutputApp01},
          {&CheckBoxCreateApp01Maker, &FileOutputApp01Maker},
          {&CheckBoxCreateApp01XMP, &FileOutputApp01XMP},
          {&CheckBoxCreateApp02ICC, &FileOutputApp02ICC},
          {&CheckBoxCreateApp03, &FileOutputApp03},
          {&CheckBoxCreateApp04, &FileOutputApp04},
          {&CheckBoxCreateApp05, &FileOutputApp05},
          {&CheckBoxCreateApp06, &FileOutputApp06},
          {&CheckBoxCreateApp12, &FileOutputApp12},
          {&CheckBoxCreateApp13IPTC, &FileOutputApp13},
          {&CheckBoxCreateApp14, &FileOutputApp14},
          {&CheckBoxCreateApp15Graph, &FileOutputApp15}};
}

std::vector<TCheckBox*> TFormOptions::DebugDependentBoxes() {
  std::vector<TCheckBox*> boxes;
  for (const tFlagBox& b : AdvancedBoxes())
    if (b.Box != &CheckBoxDebugMode) boxes.push_back(b.Box);
  return boxes;
}

void TFormOptions::FormCreate() {
  for (const auto& boxes : {StandardBoxes(), FileOutputBoxes(), AdvancedBoxes()}) {
    for (const tFlagBox& b : boxes) {
      if (b.Box->Checked == *b.Flag) continue;
      // The box must change before its handler runs, since the handler copies box to flag. With a
      // flag read as true and a box still false, the reverse order would reset the flag to false.
      b.Box->Checked = *b.Flag;
      if (b.Box->OnClick) b.Box->OnClick();
    }
  }
  // Runs even when no box differed, so that the enabled states and the main window follow
  // DebugMode in that case too.
  CheckBoxDebugModeClick();
}

// SaveOptions takes its values from the flags, so the boxes need no copying first.
void TFormOptions::FormDestroy() { SaveOptions(); }

void TFormOptions::CheckBoxAdvancedOptionsClick() {
  GroupBoxAdvancedOptions.Visible = CheckBoxAdvancedOptions.Checked;
}

void TFormOptions::CheckBoxDebugModeClick() {
  DebugMode = CheckBoxDebugMode.Checked;
  // Disabling a box leaves its check and flag alone: a dump flag that was true stays true and is
  // saved as such.
  for (TCheckBox* b : DebugDependentBoxes()) b->Enabled = CheckBoxDebugMode.Checked;
  // Without a main window the flag and the boxes are already updated; only the notification is
  // skipped.
  if (FormMain == nullptr) return;
  FormMain->DebugModeChanged();
  // Shown also when Debug Mode was cleared; the next display reset hides it
  // again unless developer mode keeps it.
  FormMain->TabSheetOptions.Visible = true;
}

void TFormOptions::ButtonOptionsOKClick() {
  ModalResult = TModalResult::mrOk;
  Close();
}
