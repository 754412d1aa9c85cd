/*
 * Sets up the image, message and about windows and opens the about box's links. Each constructor
 * puts its object in a global pointer, and the destructor clears that pointer only while it still
 * refers to the same object. Link clicks go through OpenWebLink or OpenMailLink, which drop blank
 * text before it reaches OpenUrl.
 */
#include "app/e_small_windows.h"

#include "core/e_strings.h"

const char* const kAboutVersion = "1.01 2011-12-01   105";
const char* const ke_ShowImageWindowVersion = "1.02 2018-03-02    67";
const char* const ke_MessageVersion = "1.02 2012-12-04    30";

TFormShowImage* FormShowImage = nullptr;
TFormMessage* FormMessage = nullptr;
TAboutBox* AboutBox = nullptr;

TFormShowImage::TFormShowImage() {
  FormShowImage = this;
  Caption = "Quarzlens image";
  // The handler captures this, so the form must stay at the same address while its image can be
  // clicked.
  ImageShowImage.OnClick = [this] { FormClick(); };
}

TFormShowImage::~TFormShowImage() {
  // If a newer form has registered itself since, its pointer must survive the end of this one.
  if (FormShowImage == this) FormShowImage = nullptr;
}

void TFormShowImage::FormCreate() {
  Show();
  Hide();
}

void TFormShowImage::FormResize() {
  const TPicture& p = ImageShowImage.Picture;
  // A picture 200 high in a client area of 480 gets Top 140; one 600 high gets 0, where centring
  // would give -60 and cut off its upper edge.
  ImageShowImage.Top = p.Height() < ClientHeight ? (ClientHeight - p.Height()) / 2 : 0;
  ImageShowImage.Left = p.Width() < ClientWidth ? (ClientWidth - p.Width()) / 2 : 0;
}

TFormMessage::TFormMessage() {
  FormMessage = this;
  Caption = "FormMessage";
  MemoMessage.Lines.Add("MemoMessage");
}

TFormMessage::~TFormMessage() {
  if (FormMessage == this) FormMessage = nullptr;
}

TAboutBox::~TAboutBox() {
  if (AboutBox == this) AboutBox = nullptr;
}

TAboutBox::TAboutBox() {
  AboutBox = this;
  Caption = "About";
  ProductName.Caption = "Product Name: ";
  Version.Caption = "Version: ";
  Comments.Caption = "Image file metadata analyser";
  WebPageCaption.Caption = "Web Page: ";
  EMailCaption.Caption = "E-Mail:";
  // The program has no web page or mail address of its own: both links stay
  // empty and open nothing, and a link without a text is not shown with its
  // caption.
  for (TLabel* l : {&Label3, &Label4}) l->Hint = "Click Here";
  WebPageCaption.Visible = Label3.Visible = !Trim(Label3.Caption).empty();
  EMailCaption.Visible = Label4.Visible = !Trim(Label4.Caption).empty();
  OKButton.Caption = "OK";
  OKButton.OnClick = [this] {
    ModalResult = TModalResult::mrOk;
    Close();
  };
}

void TAboutBox::SetProductVersion(std::string_view aProduct, std::string_view aVersion) {
  Version.Caption = "Version:  " + std::string(aVersion);
  ProductName.Caption = "Product:  " + std::string(aProduct);
}

void TAboutBox::Label3Click() {
  // An empty caption would hand a bare "http://" to the desktop.
  if (Trim(Label3.Caption).empty()) return;
  // OpenWebLink's own blank test cannot catch an empty caption here, because the prefix already
  // makes the text non-blank.
  OpenWebLink("http://" + Label3.Caption);
}

void TAboutBox::Label4Click() { OpenMailLink(Label4.Caption); }

void OpenWebLink(std::string_view aText) {
  if (Trim(aText).empty()) return;
  OpenUrl(aText);
}

void OpenMailLink(std::string_view aAddress) {
  // Trimming first makes a blank address leave exactly the prefix, which the next line tests for.
  const std::string url = "mailto:" + Trim(aAddress);
  if (url == "mailto:") return;
  OpenUrl(url);
}
