// The desktop's clipboard, text only, as the program needs it: whether it
// holds a text, that text read as a file path, and a text of the program's
// put in place of what it held. The program's texts are Windows-1252 bytes
// (a report); a path is the file system's bytes. The headless default keeps
// the text in memory; the Qt front end installs the desktop's clipboard and
// tests install a fake.
#pragma once
#include <string>
#include <string_view>

class tClipboard {
 public:
  virtual ~tClipboard() = default;
  // True when the clipboard holds a text (and not only, say, a picture).
  virtual bool HasText() = 0;
  // The text as a path: the file system's bytes.
  virtual std::string PathText() = 0;
  // Puts a program text on the clipboard in place of what it held.
  virtual void SetText(std::string_view aText) = 0;
};

// The headless clipboard: one text in memory, the same bytes in and out.
class tMemoryClipboard : public tClipboard {
 public:
  bool HasText() override { return !fText.empty(); }
  std::string PathText() override { return fText; }
  void SetText(std::string_view aText) override { fText = aText; }

 private:
  std::string fText;
};

// The clipboard in force: the installed one, else the headless default.
tClipboard& Clipboard();
// Installs a clipboard (not owned); nullptr returns to the headless default.
void InstallClipboard(tClipboard* aClipboard);
