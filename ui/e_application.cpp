/*
 * Passes what forms, dialogs and message boxes ask of the desktop to the platform in force, which
 * is looked up again at each call, so a newly installed one takes effect at once. Forms update
 * their own flags before the platform is called, so it sees the new state. User commands go
 * through the application object, which turns an escaping standard exception into an error box.
 */
#include "ui/e_application.h"

#include <cstdio>

#include "core/e_files.h"

const char* const ke_guiVersion = "1.02 2018-03-02   612";

void TForm::Show() {
  Visible = true;
  Closed = false;
  Platform().ShowForm(*this);
}

void TForm::Hide() {
  Visible = false;
  Platform().HideForm(*this);
}

TModalResult TForm::ShowModal() {
  Visible = true;
  Closed = false;
  // Cleared so that a form shown a second time does not start with its last answer.
  ModalResult = TModalResult::mrNone;
  const TModalResult result = Platform().ShowModal(*this);
  // The flag is reset directly, so HideForm is not called on this path.
  Visible = false;
  return result;
}

// The handler runs while the form is still marked visible, and Closed is set before HideForm is
// called.
void TForm::Close() {
  FormClose();
  Closed = true;
  Hide();
}

bool TOpenDialog::Execute() { return Platform().OpenFile(*this); }
bool TSaveDialog::Execute() { return Platform().SaveFile(*this); }

void tPlatform::FormCreated(TForm&) {}
void tPlatform::FormDestroying(TForm&) {}
void tPlatform::ShowForm(TForm&) {}
void tPlatform::HideForm(TForm&) {}
TModalResult tPlatform::ShowModal(TForm&) { return TModalResult::mrCancel; }
void tPlatform::Repaint(TForm&) {}
void tPlatform::ProcessMessages() {}
void tPlatform::Run(TForm&) {}
bool tPlatform::OpenFile(TOpenDialog&) { return false; }
bool tPlatform::SaveFile(TSaveDialog&) { return false; }
std::string tPlatform::SelectFolder(std::string_view, std::string_view) { return {}; }

// Without a desktop a box is one line on standard error: its kind and text.
void tPlatform::MessageBox(std::string_view aText, std::string_view, TMsgDlgType aType) {
  std::fputs(aType == TMsgDlgType::mtError     ? "Error: "
             : aType == TMsgDlgType::mtWarning ? "Warning: "
                                               : "Note: ",
             stderr);
  std::fwrite(aText.data(), 1, aText.size(), stderr);
  std::fputc('\n', stderr);
}

bool tPlatform::InputQuery(std::string_view, std::string_view, std::string&) { return false; }
void tPlatform::SetCursor(TCursor) {}
bool tPlatform::OpenUrl(std::string_view) { return false; }

namespace {
tPlatform gHeadless;
tPlatform* gInstalled = nullptr;
// Kept here because the platform can set a cursor but not report it; tBusyCursor reads it to
// restore the previous one.
TCursor gCursor = TCursor::crDefault;
}  // namespace

tPlatform& Platform() { return gInstalled != nullptr ? *gInstalled : gHeadless; }
void InstallPlatform(tPlatform* aPlatform) { gInstalled = aPlatform; }

TApplication& Application() {
  static TApplication app;
  return app;
}

// An empty command is ignored. Exceptions not derived from std::exception pass through to the
// caller.
void TApplication::Dispatch(const TNotifyEvent& aCommand) {
  if (!aCommand) return;
  try {
    aCommand();
  } catch (const std::exception& e) {
    ShowException(e);
  }
}

void TApplication::ShowException(const std::exception& aError) {
  Platform().MessageBox(aError.what(), Title.empty() ? "Error" : Title, TMsgDlgType::mtError);
}

void SetScreenCursor(TCursor aCursor) {
  gCursor = aCursor;
  Platform().SetCursor(aCursor);
}

TCursor ScreenCursor() { return gCursor; }

void ShowMessageBox(std::string_view aText, std::string_view aCaption, TMsgDlgType aType) {
  Platform().MessageBox(aText, aCaption, aType);
}

bool InputQuery(std::string_view aCaption, std::string_view aPrompt, std::string& aValue) {
  return Platform().InputQuery(aCaption, aPrompt, aValue);
}

std::string SelectFolderDialog(std::string_view aStartFolder) {
  std::string start(aStartFolder);
  if (!start.empty() && start.back() == '/') start.pop_back();
  // Drops the last path part until a folder can be entered: with only /home present, /home/a/b
  // becomes /home/a, then /home.
  while (start.find('/') != std::string::npos && TestChangeDir(start) != 0)
    start.resize(start.rfind('/'));
  // Cutting back an absolute path ends at the root.
  if (start.empty() && !aStartFolder.empty() && aStartFolder.front() == '/') start.assign(1, '/');
  // A name without a slash never enters the loop, so it is checked here.
  if (!FolderExists(start)) start.clear();
  return Platform().SelectFolder("Select Directory", start);
}

bool OpenUrl(std::string_view aUrl) { return Platform().OpenUrl(aUrl); }
