// The application object, forms, and everything the windows ask of the
// desktop: the message pump, dialogs, message and input boxes, the cursor and
// opening a link. All of it goes through one installed
// platform, so the whole program runs without a display: the default platform
// answers every dialog with "cancelled" and prints boxes to standard error;
// the Qt front end and the tests install their own.
#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "ui/e_controls.h"

// Version text of the control layer's unit.
extern const char* const ke_guiVersion;

enum class TCursor { crDefault, crHourGlass };
enum class TMsgDlgType { mtError, mtWarning, mtInformation };
enum class TModalResult { mrNone, mrOk, mrCancel };

// A window: a caption and its visibility. The platform draws it.
class TForm {
 public:
  TForm() = default;
  virtual ~TForm() = default;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  void Show();
  void Hide();
  // Shows the form until it is closed; returns how it was closed.
  TModalResult ShowModal();
  // Asks the form to close: runs the close handler, then hides the form.
  void Close();

  std::string Caption;
  bool Visible = false;
  bool Closed = false;  // Close() ran
  TModalResult ModalResult = TModalResult::mrNone;

 protected:
  // The close handler; a form that has none does nothing here.
  virtual void FormClose() {}
};

// A file dialog's settings; Execute asks the platform.
struct TOpenDialog {
  std::string Title;
  std::string InitialDir;
  std::string Filter;  // "Name|*.a;*.b|Other|*.c"
  std::string FileName;  // the proposal in, the chosen path out
  bool Execute();
};
struct TSaveDialog : TOpenDialog {
  bool Execute();
};

class tPlatform {
 public:
  virtual ~tPlatform() = default;

  // A form was made (after its controls exist) or is about to be destroyed.
  virtual void FormCreated(TForm& aForm);
  virtual void FormDestroying(TForm& aForm);
  virtual void ShowForm(TForm& aForm);
  virtual void HideForm(TForm& aForm);
  // Runs a modal loop for aForm until it is closed; the default returns at once.
  virtual TModalResult ShowModal(TForm& aForm);
  // Repaints aForm now, without letting other messages run.
  virtual void Repaint(TForm& aForm);
  // Lets pending window messages run (here a Stop button takes effect).
  virtual void ProcessMessages();
  // The message loop until aMainForm is closed; the default returns at once.
  virtual void Run(TForm& aMainForm);

  // Dialogs: true with aDialog.FileName set when the user chose a file.
  virtual bool OpenFile(TOpenDialog& aDialog);
  virtual bool SaveFile(TSaveDialog& aDialog);
  // A folder, or the empty text when the user cancels.
  virtual std::string SelectFolder(std::string_view aTitle, std::string_view aStartFolder);
  // A modal box with an OK button.
  virtual void MessageBox(std::string_view aText, std::string_view aCaption, TMsgDlgType aType);
  // An input box; true with aValue changed when the user confirmed.
  virtual bool InputQuery(std::string_view aCaption, std::string_view aPrompt, std::string& aValue);

  virtual void SetCursor(TCursor aCursor);
  // Hands a link ("http://...", "mailto:...") to the desktop; false when nothing opened it.
  virtual bool OpenUrl(std::string_view aUrl);
};

// The platform in force: the installed one, else the headless default.
tPlatform& Platform();
// Installs a platform (not owned); nullptr returns to the headless default.
void InstallPlatform(tPlatform* aPlatform);

class TApplication {
 public:
  std::string Title;
  // Runs when the program becomes the active application.
  TNotifyEvent OnActivate;

  void ProcessMessages() { Platform().ProcessMessages(); }
  // Runs one user command: an exception that escapes it is shown in the
  // application's error box and the program goes on.
  void Dispatch(const TNotifyEvent& aCommand);
  // The application's error box for an exception that ended a command.
  void ShowException(const std::exception& aError);
  void Run(TForm& aMainForm) { Platform().Run(aMainForm); }
};

TApplication& Application();

// The screen's cursor.
void SetScreenCursor(TCursor aCursor);
TCursor ScreenCursor();

// The common boxes, through the platform (the clipboard: ui/e_clipboard.h).
void ShowMessageBox(std::string_view aText, std::string_view aCaption, TMsgDlgType aType);
bool InputQuery(std::string_view aCaption, std::string_view aPrompt, std::string& aValue);
// The folder dialog "Select Directory": starts at aStartFolder or its nearest
// ancestor that can be entered; the empty text when the user cancels.
std::string SelectFolderDialog(std::string_view aStartFolder);
bool OpenUrl(std::string_view aUrl);

// Sets the hourglass cursor for its lifetime and restores the cursor before it.
class tBusyCursor {
 public:
  tBusyCursor() : fBefore(ScreenCursor()) { SetScreenCursor(TCursor::crHourGlass); }
  ~tBusyCursor() { SetScreenCursor(fBefore); }
  tBusyCursor(const tBusyCursor&) = delete;
  tBusyCursor& operator=(const tBusyCursor&) = delete;

 private:
  TCursor fBefore;
};
