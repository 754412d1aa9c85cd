#include "app/e_main.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "app/e_outputs.h"
#include "core/e_encoding.h"
#include "core/e_fileio.h"
#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_jpeg.h"
#include "core/e_options.h"
#include "core/e_run_files.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_trace.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "segments/App00_JFIF.h"
#include "segments/App01_XMP.h"
#include "segments/App02_ICC.h"
#include "segments/App03_Kodak.h"
#include "segments/App04.h"
#include "segments/App12.h"
#include "segments/App14.h"
#include "segments/App15.h"
#include "segments/IPTC.h"
#include "segments/e_segment_entry.h"

namespace {
// The error lines as the trace gets them: each line after "##### ", then the count.
void TraceErrors(const std::string& aText, int32_t aCount) {
  std::string traced = ReplaceAll("\r\n", "\r##### ", "##### " + aText);
  traced = ReplaceAll("\r##### ", "\r\n##### ", traced);
  WriteTrace(traced);
  WriteTrace("##### Count: " + IntToStr(aCount) + " errors");
}

// The error text that was added after aBefore (the text at an earlier moment);
// empty when nothing was.
std::string ErrorTextAddedSince(const std::string& aBefore, const std::string& aNow) {
  if (aNow == aBefore || aNow == "<none>") return std::string();
  if (aBefore == "<none>") return aNow;
  // Lines are only ever appended, each after a CR LF.
  if (aNow.size() <= aBefore.size() + 2 || aNow.compare(0, aBefore.size(), aBefore) != 0)
    return std::string();
  return aNow.substr(aBefore.size() + 2);
}

// Image sizes in hints are height first.
std::string SizeHint(const tJpegImage& aImage) {
  return Format("%d x %d", {int64_t{aImage.Height}, int64_t{aImage.Width}});
}

// The segment's row in the Reva Zezo, when the object knows its section.
void AddSectionRow(tAppSectionBaseClass& aObj) {
  if (aObj.pSection != nullptr) ExifViewList.AddSection(aObj.pSection->sName, aObj.pSection->sDescription);
}

// A dump view shows the dump file this read wrote; a read that writes no
// dump files shows none, not one that another file's read left beside it.
// Once a dump of the read was dropped at the bound, no later one is written:
// the views loaded from then on stay empty.
// A dump that its writing numbered (its target was a file of the run's) is
// read under its number.
void LoadDumpView(TRichEdit& aView, const std::string& aDumpFile) {
  if (DumpFilesAllowed && ImgData->State.DumpsNotWritten == 0)
    aView.Lines.LoadFromFile(OutputNameNow(aDumpFile));
  else aView.Lines.Clear();
}

// A dump file beside the image; one that cannot be written is said with why.
void SaveDumpBesideImage(std::string_view aText, const std::string& aPath) {
  if (const int error = WriteDumpFileError(aPath, [aText] { return std::string(aText); }); error != 0)
    Display().ShowProblem(ProblemKind::Error, NotWrittenText(aPath, error));
}
}  // namespace

void TFormMain::ReportAdd(std::string_view aLine) { MemoReport.Lines.Add(aLine); }

void TFormMain::ReportAddValue(std::string_view aCaption, std::string_view aValue) {
  if (aValue.empty()) return;
  ReportAdd(std::string(aCaption) + std::string(aValue));
}

void TFormMain::ReportHeader(std::string_view aTitle) {
  ReportAdd(" ");
  ReportAdd(PadRight(aTitle, 40, '-'));
}

void TFormMain::ShowTab(TTabSheet& aTab, bool aDisplay) const {
  aTab.Visible = DebugMode && aDisplay;
}

void TFormMain::ClearThumbnails() {
  for (TImage* i : {&ImageReport1, &ImageReport2, &ImageReport3, &ImageExifView1,
                    &ImageExifView2, &ImageExifView3})
    i->Picture.Clear();
}

void TFormMain::ImageReportHint(int aIndex, const std::string& aHint) {
  TImage* pairs[3][2] = {{&ImageReport1, &ImageExifView1},
                         {&ImageReport2, &ImageExifView2},
                         {&ImageReport3, &ImageExifView3}};
  if (aIndex < 1 || aIndex > 3) return;
  pairs[aIndex - 1][0]->Hint = aHint;
  pairs[aIndex - 1][1]->Hint = aHint;
}

void TFormMain::ThumbnailSize(int32_t aWidth, int32_t aHeight, int32_t aSize,
                              int32_t& aOutWidth, int32_t& aOutHeight) {
  const double w = aWidth, h = aHeight, size = aSize;
  if (aHeight > aWidth) {
    aOutHeight = aSize;
    aOutWidth = static_cast<int32_t>(RoundHalfEven(w / (h / size)));
  } else {
    aOutWidth = aSize;
    aOutHeight = static_cast<int32_t>(RoundHalfEven(h / (w / size)));
  }
  aOutWidth = std::max(aOutWidth, 1);
  aOutHeight = std::max(aOutHeight, 1);
}

std::unique_ptr<tJpegImage> TFormMain::ScaleToThumbnail(const tJpegImage* aImage, int32_t aSize) {
  if (aImage == nullptr || aImage->Width <= 0 || aImage->Height <= 0 || aSize <= 0) return nullptr;
  try {
    int32_t w, h;
    ThumbnailSize(aImage->Width, aImage->Height, aSize, w, h);
    // A large preview is decoded at a fraction of its size that still covers
    // the thumbnail, which costs a fraction of the work.
    int denom = 8;
    auto covers = [&](int d) {
      return (aImage->Width + d - 1) / d >= w && (aImage->Height + d - 1) / d >= h;
    };
    while (denom > 1 && !covers(denom)) denom /= 2;
    tBitmap picture;
    std::string error;
    if (!JpegDecode(aImage->Data, picture, error, denom)) return nullptr;
    return JpegImageFromBitmap(StretchBitmap(picture, w, h), 90);
  } catch (const std::exception&) {
    return nullptr;
  }
}

void TFormMain::ShowThumbnail(int aIndex, const tJpegImage* aImage) {
  TImage* pairs[3][2] = {{&ImageReport1, &ImageExifView1},
                         {&ImageReport2, &ImageExifView2},
                         {&ImageReport3, &ImageExifView3}};
  if (aIndex < 1 || aIndex > 3 || aImage == nullptr) return;
  // Scaling is most of the cost of a thumbnail, and only a window that shows
  // it needs it: the picture is scaled when it is first drawn (or read), once
  // for both controls. It keeps its own copy of the stream, since the image
  // data is cleared with the next file.
  TPicture picture;
  picture.AssignDeferred([source = std::make_shared<const tJpegImage>(*aImage)](
                             std::string& aJpeg, int32_t& aWidth, int32_t& aHeight) {
    const std::unique_ptr<tJpegImage> copy = ScaleToThumbnail(source.get(), kThumbnailSize);
    if (!copy) return;
    aJpeg = std::move(copy->Data);
    aWidth = copy->Width;
    aHeight = copy->Height;
  });
  for (TImage* i : pairs[aIndex - 1]) i->Picture = picture;
}

void TFormMain::ReportThumbnails() {
  tImgData& img = *ImgData;
  ClearThumbnails();
  ImageReportHint(1, "No 1st thumb");
  ImageReportHint(2, "No 2nd thumb");
  ImageReportHint(3, "No 3rd thumb");
  if (img.ExifObj) {
    img.ExifThumbImage = img.ThumbnailImage(1);
    if (img.ExifThumbImage) {
      ImageReportHint(1, "Click thumb\r" + SizeHint(*img.ExifThumbImage));
      ShowThumbnail(1, img.ExifThumbImage.get());
    }
    // A segment decoder may have found a preview already: the first of the
    // APP3 and APP6 preview streams that decodes.
    if (!img.PreviewThumbImage)
      for (const std::string_view stream : SegmentPreviewStreams(img))
        if ((img.PreviewThumbImage = LoadJpegImage(stream))) break;
    if (!img.PreviewThumbImage) {
      img.PreviewThumbImage = img.ThumbnailImage(3);
      img.sPreviewThumbLabel = "MakerNote";
    }
    if (img.PreviewThumbImage) {
      ImageReportHint(2, "Click Thumb (" + img.sPreviewThumbLabel + ")\r" +
                             SizeHint(*img.PreviewThumbImage));
    } else {
      img.PreviewThumbImage = img.ExtractSectionThumb();
      if (!img.PreviewThumbImage) img.PreviewThumbImage = img.ThumbnailImage(2);
      if (img.PreviewThumbImage)
        ImageReportHint(2, "Click Thumb (hidden)\r" + SizeHint(*img.PreviewThumbImage));
    }
    ShowThumbnail(2, img.PreviewThumbImage.get());
  }
  if (img.App13Section != nullptr && img.IPTCobj && img.IPTCobj->HasThumbnail()) {
    img.IPTCobj->ThumbImage = img.IPTCobj->GetThumbnailImage(1);
    if (img.IPTCobj->ThumbImage) {
      ImageReportHint(3, SizeHint(*img.IPTCobj->ThumbImage));
      ShowThumbnail(3, img.IPTCobj->ThumbImage.get());
    }
  }
}

void TFormMain::ReportSummaries() {
  const tImageInfo& exif = *ImgData->ExifObj;
  if (ShortSummery) {
    ReportHeader("-- EXIF Summary -(short) -");
    ReportAdd(exif.ShortSummary());
  }
  if (LongSummery) {
    ReportHeader("-- EXIF Summary -(long) -");
    ReportAdd(exif.LongSummary());
  }
}

namespace {
// Whether a record the walk found is listed only: one with bytes of its own
// that stands after the scan that begins the image data, where the walk
// finds bytes of the compressed data that read as a marker or the segments
// of an image stored behind this one. (An end or restart marker there holds
// nothing that could be taken for the image's.)
bool ListedOnly(const tImgData& aImg, const rSection& aRecord) {
  return aRecord.Length > 0 && &aRecord != aImg.SosSection && !aImg.BeforeImageData(aRecord);
}
}  // namespace

void TFormMain::ReportSectionList() {
  tImgData& img = *ImgData;
  ReportAdd("File = " + CarriageReturnsAsText(img.sRequestedName));
  if (!SectionInformation) return;
  ReportAdd(" ");
  ReportAdd("-- Section information -----------------");
  ReportAdd("Section count = " + IntToStr(img.SectionCount));
  for (int32_t i = 1; i <= img.SectionCount; ++i) {
    const rSection& s = img.Sections[static_cast<size_t>(i)];
    ReportAdd(Format("Section[%2d] - 0x%.2x - %-6s - %-50s",
                     {int64_t{i}, int64_t{s.Marker}, s.sName, s.sDescription}) +
              Format(" Offset :%8d 0x%.7x", {int64_t{s.FilePos}, int64_t{s.FilePos}}) +
              Format(" - Size:%6d 0x%.4x", {int64_t{s.Length}, int64_t{s.Length}}) +
              (ListedOnly(img, s) ? " - in or behind the image data, listed only" : ""));
  }
}

// A segment block that only stands when its text is not empty: a blank line,
// the header and the text.
void TFormMain::ReportSegmentBlock(std::string_view aTitle, const std::string& aText) {
  if (aText.empty()) return;
  ReportHeader(aTitle);
  ReportAdd(aText);
}

// The report block of a segment, and in debug mode its text and its dump file
// in the tab's two memos.
void TFormMain::ReportSegmentWithDump(std::string_view aTitle, const std::string& aText,
                                      TRichEdit& aTextMemo, TRichEdit& aDumpMemo,
                                      std::string_view aDumpExt) {
  ReportHeader(aTitle);
  ReportAdd(aText);
  if (DebugMode) {
    aTextMemo.Lines.SetText(aText);
    LoadDumpView(aDumpMemo, ImgData->OutputName(aDumpExt));
  }
}

void TFormMain::ReportStoredSegments(bool aDisplay) {
  // A segment the image passed over for a good one of its kind is said with
  // what the segments find wrong, also in a report without EXIF data.
  for (const std::string& line : ImgData->PassedOverLines) ImgData->AddError(line, 1);
  ReportApp00AndXmp(aDisplay);
  ReportApp02AndApp03(aDisplay);
  ReportApp04To06();
  ReportApp10AndApp12(aDisplay);
  ReportApp13Iptc(aDisplay);
  ReportApp14(aDisplay);
  ReportApp15Graph(aDisplay);
  ReportComment(aDisplay);
}

namespace {
const char* XmpTitle(const tApp01_XMP_obj& aObj) {
  return aObj.IsExtension() ? "-- APP01: Extended XMP Segment Data -" : "-- APP01: XMP Segment Data -";
}
}  // namespace

// The later segments of a kind with one tab: each its section row and its
// block, after the first segment's (the tab shows the first).
template <class T>
void TFormMain::ReportLaterSegments(const std::vector<std::unique_ptr<T>>& aLater,
                                    std::string_view aTitle) {
  for (const std::unique_ptr<T>& obj : aLater) {
    AddSectionRow(*obj);
    const std::string text = obj->DecodeSegment();
    ReportHeader(aTitle);
    ReportAdd(text);
  }
}

void TFormMain::ReportApp00AndXmp(bool aDisplay) {
  tImgData& img = *ImgData;
  if (img.App00obj) {
    AddSectionRow(*img.App00obj);
    ReportSegmentWithDump("-- APP00: JFIF Segment Data -", img.App00obj->DecodeSegment(),
                          RichEditApp00JFIFtext, RichEditApp00JFIFdebug, ".rApp00");
    ReportLaterSegments(img.App00Later, "-- APP00: JFIF Segment Data -");
    ShowTab(TabSheetApp00, aDisplay);
  } else {
    TabSheetApp00.Visible = false;
  }
  if (img.XmpSection != nullptr && img.App01_XMP_obj) {
    AddSectionRow(*img.App01_XMP_obj);
    ReportSegmentWithDump(XmpTitle(*img.App01_XMP_obj), img.App01_XMP_obj->DecodeSegment(),
                          RichEditApp01XMP_text, RichEditApp01_XMPdebug, ".rApp01XMP");
    for (const std::unique_ptr<tApp01_XMP_obj>& obj : img.App01_XMP_Later) {
      AddSectionRow(*obj);
      const std::string text = obj->DecodeSegment();
      ReportHeader(XmpTitle(*obj));
      ReportAdd(text);
    }
    ShowTab(TabSheetApp01XMP, aDisplay);
  } else {
    TabSheetApp01XMP.Visible = false;
  }
}

void TFormMain::ReportApp02AndApp03(bool aDisplay) {
  tImgData& img = *ImgData;
  if (img.App02obj[1]) {
    if (DebugMode) RichEditApp02info.Lines.Clear();
    for (int32_t i = 1; i <= img.App02Count; ++i) {
      tApp02obj& obj = *img.App02obj[static_cast<size_t>(i)];
      AddSectionRow(obj);
      const std::string text = obj.DecodeSegment();
      ReportHeader("-- APP02 Segment Data -");
      ReportAdd(text);
      if (DebugMode) {
        RichEditApp02info.Lines.Add(text);
        RichEditApp02info.Lines.Add(" ");
      }
    }
    ShowTab(TabSheetApp02, aDisplay);
  } else {
    TabSheetApp02.Visible = false;
  }
  if (img.App03obj) {
    // The APP3 text brings its own heading and section row.
    ReportAdd(" ");
    ReportAdd(img.App03obj->DecodeSegment());
    for (const std::unique_ptr<tApp03obj>& obj : img.App03Later) {
      ReportAdd(" ");
      ReportAdd(obj->DecodeSegment());
    }
    ShowTab(TabSheetApp03, aDisplay);
  } else {
    TabSheetApp03.Visible = false;
  }
}

void TFormMain::ReportApp04To06() {
  tImgData& img = *ImgData;
  auto repeated = [&](auto& aSlots, int32_t aCount, const char* aTitle) {
    if (!aSlots[1]) return;
    for (int32_t i = 1; i <= aCount; ++i) {
      auto& obj = *aSlots[static_cast<size_t>(i)];
      AddSectionRow(obj);
      const std::string text = obj.DecodeSegment();
      ReportHeader(aTitle);
      ReportAdd(text);
    }
  };
  repeated(img.App04obj, img.App04Count, "-- APP04 Segment Data -");
  repeated(img.App05obj, img.App05Count, "-- APP05 Segment Data -");
  repeated(img.App06obj, img.App06Count, "-- APP06 Segment Data -");
}

void TFormMain::ReportApp10AndApp12(bool aDisplay) {
  tImgData& img = *ImgData;
  if (img.App10Section != nullptr) {
    const std::string text = img.App10UnicodeText();
    ReportHeader("-- APP10: Unicode Comment Segment Data -");
    ReportAdd(text);
    if (DebugMode) RichEditApp10UnicodeComment.Lines.SetText(text);
    ShowTab(TabSheetApp10UnicodeComment, aDisplay);
  } else {
    TabSheetApp10UnicodeComment.Visible = false;
  }
  if (img.App12obj) {
    AddSectionRow(*img.App12obj);
    ReportSegmentWithDump("-- APP12: Segment Data -", img.App12obj->DecodeSegment(),
                          RichEditApp12_text, RichEditApp12_debug, ".rApp12");
    ReportLaterSegments(img.App12Later, "-- APP12: Segment Data -");
    ShowTab(TabSheetApp12, aDisplay);
  } else {
    TabSheetApp12.Visible = false;
  }
}

void TFormMain::ReportApp13Iptc(bool aDisplay) {
  tImgData& img = *ImgData;
  if (img.App13Section != nullptr && img.IPTCobj) {
    ExifViewList.AddSection(img.App13Section->sName, img.App13Section->sDescription);
    const std::string text = img.IPTCobj->DecodeSegment();
    ReportSegmentBlock("-- APP13: IPTC Segment Data -", text);
    if (DebugMode) {
      const std::string dump = img.OutputName(".rApp13IPTC");
      if (FileOutputApp13 && img.IPTCobj->SectionMarker)
        img.IPTCobj->SectionMarker->DumpToFile(dump, img.IPTCobj->sSectionData,
                                               img.App13Section->FilePos, 0);
      RichEditApp13IPTCtext.Lines.SetText(text);
      LoadDumpView(RichEditApp13IPTCdebug, dump);
    }
    for (const std::unique_ptr<tIPTCdata>& obj : img.IPTCLater) {
      AddSectionRow(*obj);
      ReportSegmentBlock("-- APP13: IPTC Segment Data -", obj->DecodeSegment());
    }
    ShowTab(TabSheetApp13IPTC, aDisplay);
  } else {
    TabSheetApp13IPTC.Visible = false;
  }
}

void TFormMain::ReportApp14(bool aDisplay) {
  tImgData& img = *ImgData;
  if (img.App14obj) {
    AddSectionRow(*img.App14obj);
    ReportSegmentWithDump("-- APP14 Segment Data -", img.App14obj->DecodeSegment(),
                          RichEditApp14text, RichEditApp14debug, ".rApp14");
    ReportLaterSegments(img.App14Later, "-- APP14 Segment Data -");
    ShowTab(TabSheetApp14info, aDisplay);
  } else {
    TabSheetApp14info.Visible = false;
  }
}

void TFormMain::ReportApp15Graph(bool aDisplay) {
  tImgData& img = *ImgData;
  if (img.App15obj) {
    if (DebugMode) RichEditAPP15GraphText.Lines.Clear();
    for (int32_t i = 1; i <= img.App15obj->ItemCount(); ++i) {
      tApp15_Graph_Item_obj& item = *img.App15obj->Items[static_cast<size_t>(i - 1)];
      AddSectionRow(item);
      const std::string text = img.App15obj->DecodeItem(i);
      ReportHeader("-- APP15 Segment Data -");
      ReportAdd(text);
      if (DebugMode) {
        RichEditAPP15GraphText.Lines.Add(text);
        RichEditAPP15GraphText.Lines.Add(" ");
        LoadDumpView(RichEditApp15GraphDebug, img.OutputName(Format(".rApp15-%.2d", {int64_t{i}})));
      }
    }
    ShowTab(TabSheetApp15Graph, aDisplay);
  } else {
    TabSheetApp15Graph.Visible = false;
  }
}

void TFormMain::ReportComment(bool aDisplay) {
  tImgData& img = *ImgData;
  if (img.ComSection != nullptr) {
    const std::string text = img.CommentText();
    ReportHeader("-- APP15: Comment Segment Data -");
    ReportAdd(text);
    if (DebugMode) {
      RichEditApp15CommentText.Lines.SetText(text);
      const std::string hexView =
          DumpFilesAllowed ? img.OutputName(".rApp15COM") : std::string();
      if (!hexView.empty()) SaveDumpBesideImage(RichEditSegmentApp15COM.Lines.Text(), hexView);
    }
    ShowTab(TabSheetApp15Comment, aDisplay);
  } else {
    TabSheetApp15Comment.Visible = false;
  }
}

void TFormMain::ProcessHandedFile(const std::string& aPath) {
  const bool saved = fGridWithoutDisplay;
  fGridWithoutDisplay = true;
  try {
    ProcessFile(aPath, false);
  } catch (...) {
    fGridWithoutDisplay = saved;
    throw;
  }
  fGridWithoutDisplay = saved;
}

void TFormMain::ProcessFile(const std::string& aPath, bool aDisplay, const struct stat* aKnown) {
  if (ImgData != nullptr) ImgData->Clear();
  else ImgData = new tImgData();
  ReportFileWritten.clear();
  if (aPath.empty()) return;
  // No output of this file replaces it: the window's run is this one file,
  // unless a driver's run (that holds every input) is in force already; then
  // no run of its own is made, as it would never be consulted.
  std::optional<tRunFiles> run;
  std::optional<tRunFilesScope> runScope;
  if (CurrentRunFiles() == nullptr) {
    if (aKnown != nullptr) run.emplace().AddInput(aPath, aKnown);
    else run.emplace().AddInput(aPath);
    runScope.emplace(*run);
  }
  // Only a drawn grid's rows are ever read; the rows of any other file would
  // be built and cleared with the next file.
  const tExifViewRowsScope rows(ExifViewList, aDisplay || fGridWithoutDisplay);
  tImgData& img = *ImgData;
  if (DebugMode) {
    btnWrite.Enabled = false;
    btnCmt.Enabled = false;
  }
  const std::string name = ExtractFileName(aPath);
  ShowStatus(1, "File: " + name);
  if (ClearOnLoad) MemoReport.Lines.Clear();

  img.ReadImageFile(aPath);
  // A path that names no file is said where the user looks; the title keeps
  // the file shown last.
  if (!img.ImageRead && img.sFileName.empty()) {
    ReportFileNotFound(aPath);
  } else {
    Caption = "Quarzlens - [" + name + "]";
    if (DebugMode) WriteHexFile();
    ReportImage(aDisplay);
  }
  fShownFile = aDisplay && img.ImageRead ? aPath : std::string();
  fShownInDebugMode = DebugMode;
  // The bar counted the segments of this file; a load ends with it empty
  // (a walk keeps its own count of files).
  if (!Running) PBar.Position = 0;
}

void TFormMain::ReportFileNotFound(const std::string& aPath) {
  // Nothing of the last file stays on the tabs: its data is gone.
  ResetResultDisplay();
  ClearThumbnails();
  PutExifViewListOnGrid();
  const std::string reason = ImgData->sNotReadReason;
  ReportAdd("File not found: " + aPath + (reason.empty() ? "" : " (" + reason + ")"));
  ShowStatus(1, "File not found: " + ExtractFileName(aPath));
}

void TFormMain::ReportLaterErrors(const std::string& aTextBefore, int32_t aCountBefore) {
  const tImgData& img = *ImgData;
  const int32_t count = img.State.ErrorCount - aCountBefore;
  const std::string text = ErrorTextAddedSince(aTextBefore, img.sErrorText);
  if (count <= 0 && text.empty()) return;
  ReportHeader("-- Segment Errors -");
  if (!text.empty()) ReportAdd(text);
  ReportAdd("Error Count: " + IntToStr(count) + " errors");
  TraceErrors(text, count);
}

void TFormMain::ReportImage(bool aDisplay) {
  if (FullTrace) ReportSectionList();
  tImageInfo* exif = ImgData->ExifObj.get();
  ReportExifInfo(exif);
  ReportMakernote(exif, aDisplay);
  ReportIfd1Thumbnail(exif);
  ReportIptcNaa(exif);
  ReportSegmentsAndThumbnails(aDisplay);
  if (exif != nullptr) {
    ReportSummaries();
    EnableEditCommands(*exif);
    ReportSpecificItems(*exif);
    if (DebugMode) ShowExifDebug(*exif, aDisplay);
  }
  // The last dump of the file, so that the report can say what became of them all.
  if (WantsSectionObjectsDump()) WriteSectionObjectsDump(".rpas", 1);
  ReportDumpsNotWritten();
  MemoReport.TopLine = 0;
  if (FileOutputRPT && !ImgData->sFileName.empty() && !fWritesNoFiles) SaveReportFile();
}

void TFormMain::ReportExifInfo(const tImageInfo* aExif) {
  const tImgData& img = *ImgData;
  if (aExif == nullptr) {
    ReportHeader("-- No EXIF -");
    // The error text stays out of a report without EXIF data, but a walk
    // that left segments unread is said in every report.
    if (!img.sWalkStopText.empty()) ReportAdd(img.sWalkStopText);
    return;
  }
  ReportHeader("-- EXIF-Info -");
  if (img.sErrorText != "<none>") ReportAdd(img.sErrorText);
  if (img.State.ErrorCount > 0) {
    ReportAdd("Error Count: " + IntToStr(img.State.ErrorCount) + " errors\r\n");
    TraceErrors(img.sErrorText, img.State.ErrorCount);
  }
  ReportAdd(img.BigEndian ? "Motorola Byte Order" : "Intel Byte Order");
  ReportAdd(" ");
  ReportAdd(aExif->sExifReport);
}

void TFormMain::ReportMakernote(const tImageInfo* aExif, bool aDisplay) {
  if (aExif != nullptr && aExif->MakernoteFound) {
    ReportAdd(" ");
    ReportAdd(aExif->sMakernoteReport);
  }
  // The makernote dump beside the image is shown only by a read that is
  // displayed; other reads leave the memo empty rather than ask for the file.
  if (aDisplay)
    LoadDumpView(RichEditApp01EXIFdebugMakernotes, ImgData->OutputName(".rMaker"));
  else
    RichEditApp01EXIFdebugMakernotes.Lines.Clear();
}

void TFormMain::ReportIfd1Thumbnail(tImageInfo* aExif) {
  if (ImgData->HasIfd1Thumbnail()) {
    aExif->Prepare();
    ReportAdd(" ");
    ReportAdd(aExif->sThumbnailReport);
    return;
  }
  if (aExif != nullptr && !aExif->sThumbnailReport.empty()) {
    ReportAdd(" ");
    ReportAdd(aExif->sThumbnailReport);
  }
  ReportHeader("-- No Thumbnail -");
}

void TFormMain::ReportIptcNaa(const tImageInfo* aExif) {
  if (aExif == nullptr || aExif->sIptcNaaText.empty()) return;
  ReportAdd(" ");
  ReportAdd("-- IPTC/NAA-data -------------- ");
  ReportAdd(aExif->sIptcNaaText);
}

void TFormMain::ReportSegmentsAndThumbnails(bool aDisplay) {
  // The segments are decoded only now, after the blocks above were written:
  // what they (and the thumbnails) find wrong gets a closing block of its own.
  const std::string errorsBefore = ImgData->sErrorText;
  const int32_t countBefore = ImgData->State.ErrorCount;
  ReportStoredSegments(aDisplay);
  if (aDisplay) ShowTagGrids();
  else if (fGridWithoutDisplay) PutExifViewListOnGrid();
  ReportThumbnails();
  ReportLaterErrors(errorsBefore, countBefore);
}

void TFormMain::EnableEditCommands(const tImageInfo& aExif) {
  if (!DebugMode) return;
  btnWrite.Enabled = ImgData->sErrorText == "<none>";
  btnCmt.Enabled = aExif.HasUserComment();
}

void TFormMain::ReportSpecificItems(tImageInfo& aExif) {
  ReportHeader("-- Show specific items found in image -");
  ReportAddValue(" ** Widest Aperture is  ", aExif.TextByName("MaxApertureValue"));
  ReportAddValue(" ** Response Time is ", aExif.TextByName("ShutterSpeedValue"));
  ReportAddValue(" ** Light Meter mode is ", aExif.TextByName("MeteringMode"));
}

void TFormMain::ShowExifDebug(tImageInfo& aExif, bool aDisplay) {
  if (ClearOnLoad) MemoReport.TopLine = 0;
  const std::string dump = ImgData->OutputName(".rApp01");
  if (FileOutputApp01 && aExif.SectionMarker)
    aExif.SectionMarker->DumpToFile(dump, aExif.sSectionData, aExif.SegmentFilePos,
                                    -aExif.TiffOffset);
  // Every other EXIF segment, not walked, has a dump of its own ("NAME.rApp01-2").
  for (const std::unique_ptr<tAppSectionBaseClass>& other : ImgData->ExifOthers)
    DumpSegmentMapAt(*other, ImgData, FileOutputApp01, ".rApp01", other->pSection->FilePos,
                     -other->TiffOffset);
  if (!aDisplay) return;
  TabSheetApp01EXIF.Visible = true;
  RichEditApp01EXIFtext.Lines.Clear();
  for (const std::string* t : {&aExif.sExifReport, &aExif.sMakernoteReport,
                               &aExif.sThumbnailReport, &aExif.sIptcNaaText})
    RichEditApp01EXIFtext.Lines.Add(*t);
  LoadDumpView(RichEditApp01EXIFdebugAll, dump);
}

void TFormMain::SaveReportFile() {
  const std::string rpt = RunOutputBesideImage(*ImgData, ".rpt");
  const tRunFiles* run = CurrentRunFiles();
  const int32_t notWritten = run != nullptr ? run->OutputsNotWritten() : 0;
  std::string written;
  const int error = rpt.empty() ? EINVAL : WriteWholeFileError(rpt, MemoReport.Lines.Text(), &written);
  // A report refused (it would replace an input) is said by the writer; one
  // numbered there is under the name it took.
  if (error == 0 && (run == nullptr || run->OutputsNotWritten() == notWritten))
    ReportFileWritten = written;
  if (error == 0) return;
  ShowMessageBox(NotWrittenText(rpt, error), "Quarzlens", TMsgDlgType::mtError);
  // One box, not one per file: a walk ends after the first report it could
  // not write.
  Running = false;
}
