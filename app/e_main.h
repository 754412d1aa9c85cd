// The main window: its controls (as models of our own control layer) and the
// processing of one file into the report.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/e_display.h"
#include "ui/e_controls.h"

struct rSection;
struct tJpegImage;

// The window is the display of the file it reads (installed while it lives).
class TFormMain : public tDisplay {
 public:
  TFormMain();
  ~TFormMain() override;
  TFormMain(const TFormMain&) = delete;
  TFormMain& operator=(const TFormMain&) = delete;

  // What the reading layers show through the display.
  void ShowStatus(int32_t aPanel, std::string_view aText) override;
  void SetProgressMax(int32_t aMax) override;
  void SetProgressPosition(int32_t aPosition) override;
  void StepProgress() override;
  void ProcessMessages() override;
  void ShowProblem(ProblemKind aKind, std::string_view aText) override;

  // Reads one file and assembles its report; aDisplay fills the Reva Zezo grid
  // and shows the debug tabs.
  void ProcessFile(const std::string& aPath, bool aDisplay);
  // The report of the image already read into ImgData (every step after the read).
  void ReportImage(bool aDisplay);
  void ReportAdd(std::string_view aLine);
  void ReportAddValue(std::string_view aCaption, std::string_view aValue);
  void ReportSectionList();
  void ClearThumbnails();
  void ImageReportHint(int aIndex, const std::string& aHint);

  // The longer side of the thumbnails the window shows.
  static constexpr int32_t kThumbnailSize = 160;
  // The size of the aSize-pixel copy of an image: the longer side becomes
  // aSize, the other one keeps the proportion (halves to even, at least 1).
  static void ThumbnailSize(int32_t aWidth, int32_t aHeight, int32_t aSize, int32_t& aOutWidth,
                            int32_t& aOutHeight);
  // A new image of that size drawn from aImage, or none (no image, or one
  // that does not decode).
  static std::unique_ptr<tJpegImage> ScaleToThumbnail(const tJpegImage* aImage, int32_t aSize);

  std::string Caption = "Quarzlens";
  TMemo MemoReport;
  TMemo MemoComment;
  TEdit EditOriginalDate;
  TButton btnWrite;
  TButton btnCmt;
  TImage ImageReport1, ImageReport2, ImageReport3;
  TImage ImageExifView1, ImageExifView2, ImageExifView3;
  bool Running = false;

  // Segment tabs and their views.
  TTabSheet TabSheetApp00, TabSheetApp01EXIF, TabSheetApp01XMP, TabSheetApp02, TabSheetApp03,
      TabSheetApp10UnicodeComment, TabSheetApp12, TabSheetApp13IPTC, TabSheetApp14info,
      TabSheetApp15Graph, TabSheetApp15Comment, TabSheetGps;
  TRichEdit RichEditApp00JFIFtext, RichEditApp00JFIFdebug, RichEditApp01XMP_text,
      RichEditApp01_XMPdebug, RichEditApp02info, RichEditApp10UnicodeComment, RichEditApp12_text,
      RichEditApp12_debug, RichEditApp13IPTCtext, RichEditApp13IPTCdebug, RichEditApp14text,
      RichEditApp14debug, RichEditAPP15GraphText, RichEditApp15GraphDebug,
      RichEditApp15CommentText, RichEditSegmentApp15COM, RichEditApp01EXIFtext,
      RichEditApp01EXIFdebugAll, RichEditApp01EXIFdebugMakernotes;

 private:
  void ReportHeader(std::string_view aTitle);
  void ReportSegmentBlock(std::string_view aTitle, const std::string& aText);
  void ShowTab(TTabSheet& aTab, bool aDisplay) const;
  void ReportStoredSegments(bool aDisplay);
  void ReportThumbnails();
  void ReportSummaries();
  // Shows the scaled copy of aImage as thumbnail aIndex on both tabs.
  void ShowThumbnail(int aIndex, const tJpegImage* aImage);
};

// The main window of the program (set before its creation handler runs).
extern TFormMain* FormMain;

