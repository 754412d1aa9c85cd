// The desktop through Qt: the program's forms drawn as Qt windows, the message
// pump and loop, the activation event, the dialogs, boxes, clipboard, cursor
// and links.
#pragma once
#include <chrono>
#include <map>
#include <memory>

#include "gui/q_windows.h"
#include "ui/e_application.h"

class QApplication;
class QFileDialog;

// Qt's own file dialog (not a desktop's) with its size, type and date columns
// as wide as their texts and room for the names.
void ShowFileColumnsWhole(QFileDialog& aDialog);

// The Qt application of the process. Users of the window model create it
// through this class: Qt's application header declares an X11 type named like
// the reading layers' display function, so the two never meet in one unit.
class tQtApplication {
 public:
  tQtApplication(int& aArgc, char** aArgv);
  ~tQtApplication();
  tQtApplication(const tQtApplication&) = delete;
  tQtApplication& operator=(const tQtApplication&) = delete;
  // Lets the pending events run.
  static void ProcessEvents();

 private:
  std::unique_ptr<QApplication> fApp;
};

class tQtPlatform : public tPlatform {
 public:
  tQtPlatform();
  ~tQtPlatform() override;

  void FormCreated(TForm& aForm) override;
  void FormDestroying(TForm& aForm) override;
  void ShowForm(TForm& aForm) override;
  void HideForm(TForm& aForm) override;
  TModalResult ShowModal(TForm& aForm) override;
  void Repaint(TForm& aForm) override;
  void ProcessMessages() override;
  void Run(TForm& aMainForm) override;

  bool OpenFile(TOpenDialog& aDialog) override;
  bool SaveFile(TSaveDialog& aDialog) override;
  std::string SelectFolder(std::string_view aTitle, std::string_view aStartFolder) override;
  void MessageBox(std::string_view aText, std::string_view aCaption, TMsgDlgType aType) override;
  bool InputQuery(std::string_view aCaption, std::string_view aPrompt, std::string& aValue) override;
  void SetCursor(TCursor aCursor) override;
  bool OpenUrl(std::string_view aUrl) override;

  // Every window brought up to its form.
  void SyncAll();
  // The view of a form, or none.
  tFormView* ViewOf(const TForm& aForm) const;

 private:
  std::map<const TForm*, std::unique_ptr<tFormView>> fViews;
  bool fHourGlass = false;
  QMetaObject::Connection fActivation;
  std::chrono::steady_clock::time_point fLastPump;
  std::chrono::steady_clock::time_point fLastSync;
  int fPreviousPoolThreads = 0;  // Qt's global pool's size before this platform
};
