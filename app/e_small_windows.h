// The small windows beside the main window: the image window that shows a
// thumbnail's full image, the message window the developer tools log into,
// and the about box.
#pragma once
#include <string>
#include <string_view>

#include "ui/e_application.h"
#include "ui/e_controls.h"

struct tJpegImage;

class TFormShowImage : public TForm {
 public:
  TFormShowImage();
  ~TFormShowImage() override;
  // Shows and hides the window once, so that it exists before its first use.
  void FormCreate();
  // Centres the image in the client area when it is smaller, else puts it at 0.
  void FormResize();
  // A click on the window or its image hides the window.
  void FormClick() { Hide(); }

  TImage ImageShowImage;
  int32_t ClientWidth = 640;
  int32_t ClientHeight = 480;
};

class TFormMessage : public TForm {
 public:
  TFormMessage();
  ~TFormMessage() override;
  TMemo MemoMessage;
};

class TAboutBox : public TForm {
 public:
  TAboutBox();
  ~TAboutBox() override;
  void SetProductVersion(std::string_view aProduct, std::string_view aVersion);
  void Label3Click();  // the web link
  void Label4Click();  // the mail link

  TLabel ProductName, Version, Comments, WebPageCaption, Label3, EMailCaption, Label4;
  TButton OKButton;
};

// The shell calls of the links: nothing opens for a blank text.
void OpenWebLink(std::string_view aText);
void OpenMailLink(std::string_view aAddress);

// Version texts of the units of the about box, the image window and the message window.
extern const char* const kAboutVersion;
extern const char* const ke_ShowImageWindowVersion;
extern const char* const ke_MessageVersion;

extern TFormShowImage* FormShowImage;
extern TFormMessage* FormMessage;
extern TAboutBox* AboutBox;
