// The Qt windows that draw the program's forms: the main window with its
// pages, the image window, the about box, the message window and the
// options dialog.
#pragma once
#include <QFontMetrics>
#include <QIcon>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "gui/q_bindings.h"

class TForm;
class TFormMain;
class TFormShowImage;
class TAboutBox;
class TFormMessage;
class TFormOptions;
class QTabWidget;
class QPlainTextEdit;
class QTableView;

// What the EXIF tab's two dump views say while they are empty: the dump
// files they show are written only with their boxes ticked.
inline constexpr const char* kExifDumpHint =
    "No dump to show: tick \"Create *.rApp01\" under Advanced Options (Options menu, debug "
    "mode) and read the file again. The EXIF segment's byte dump then shows here and is written "
    "beside the image as NAME.rApp01.";
inline constexpr const char* kMakernoteDumpHint =
    "No dump to show: tick \"Create *.rMaker\" under Advanced Options (Options menu, debug "
    "mode) and read the file again. The makernote's byte dump then shows here and is written "
    "beside the image as NAME.rMaker.";

// The program's icon: the windows' icon and the about box's picture.
QIcon ProgramIcon();

// One form drawn by one top-level widget.
class tFormView {
 public:
  virtual ~tFormView() = default;
  virtual QWidget* Widget() = 0;
  virtual TForm& Form() = 0;
  // Brings the widget up to the form's controls.
  virtual void Sync();

 protected:
  tBindings fBindings;
};

// The view that draws aForm, or none for a form this front end does not know.
std::unique_ptr<tFormView> MakeFormView(TForm& aForm);

class tMainWindowView : public tFormView {
 public:
  explicit tMainWindowView(TFormMain& aForm);
  ~tMainWindowView() override;
  QWidget* Widget() override;
  TForm& Form() override;
  void Sync() override;

  // For the window test: the page control, the report view and the Reva Zezo grid.
  QTabWidget* Pages() const { return fPages; }
  QPlainTextEdit* ReportView() const { return fReport; }
  QTableView* ExifViewGrid() const { return fExifView; }

 private:
  TFormMain& fForm;
  std::unique_ptr<QWidget> fWindow;
  QTabWidget* fPages = nullptr;
  QPlainTextEdit* fReport = nullptr;
  QTableView* fExifView = nullptr;
  std::unique_ptr<tBinding> fStatus;
  // The grid's font, which measures the Reva Zezo texts while this view lives.
  std::unique_ptr<QFontMetrics> fGridMetrics;
  int32_t (*fPreviousMeasure)(std::string_view) = nullptr;
};

class tImageWindowView : public tFormView {
 public:
  explicit tImageWindowView(TFormShowImage& aForm);
  ~tImageWindowView() override;
  QWidget* Widget() override;
  TForm& Form() override;
  void Sync() override;

 private:
  TFormShowImage& fForm;
  std::unique_ptr<QWidget> fWindow;
  // The picture the window last took the size of: its bytes and its size.
  std::pair<const char*, QSize> fSizedFor{nullptr, QSize()};
};

class tAboutView : public tFormView {
 public:
  explicit tAboutView(TAboutBox& aForm);
  ~tAboutView() override;
  QWidget* Widget() override;
  TForm& Form() override;

 private:
  TAboutBox& fForm;
  std::unique_ptr<QWidget> fWindow;
};

class tMessageView : public tFormView {
 public:
  explicit tMessageView(TFormMessage& aForm);
  ~tMessageView() override;
  QWidget* Widget() override;
  TForm& Form() override;

 private:
  TFormMessage& fForm;
  std::unique_ptr<QWidget> fWindow;
};

class tOptionsView : public tFormView {
 public:
  explicit tOptionsView(TFormOptions& aForm);
  ~tOptionsView() override;
  QWidget* Widget() override;
  TForm& Form() override;

 private:
  TFormOptions& fForm;
  std::unique_ptr<QWidget> fWindow;
};
