#include "reader/e_summary.h"

#include <ctime>

#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {
// The file's local date in the program's fixed date format, yyyy-mm-dd.
std::string ShortDate(std::time_t aTime) {
  std::tm t{};
  if (localtime_r(&aTime, &t) == nullptr) return std::string();
  return Format("%.4d-%.2d-%.2d", {int64_t{t.tm_year} + 1900, int64_t{t.tm_mon} + 1,
                                   int64_t{t.tm_mday}});
}

// The head both summaries share: the error lines, the error count, an empty line.
std::string SummaryHead(const tImgData* aOwner) {
  std::string head;
  if (aOwner != nullptr && aOwner->sErrorText != "<none>") head += aOwner->sErrorText + "\r\n";
  const int32_t errors = aOwner != nullptr ? aOwner->State.ErrorCount : ImageState().ErrorCount;
  if (errors > 0) head += "Error Count: " + IntToStr(errors) + " errors\r\n";
  return head + "\r\n";
}

bool FlashFired(int32_t aFlash) { return (aFlash & 1) != 0; }
}  // namespace

std::string SummaryLine(std::string_view aLabel, std::string_view aValue) {
  if (aValue.empty()) return std::string();
  return Format("%-20s", {aLabel}) + ": " + std::string(aValue) + "\r\n";
}

std::string tImageInfo::LongSummary() const {
  if (pSection == nullptr) return std::string();
  std::string s = SummaryHead(Owner);
  const std::string fileName = Owner != nullptr ? Owner->sFileName : std::string();
  const int64_t fileSize = Owner != nullptr ? Owner->FileSize : 0;
  s += SummaryLine("File Name", ExtractFileName(fileName));
  s += SummaryLine("File Size", IntToStr(fileSize / 1024) + "k");
  if (Owner != nullptr) s += SummaryLine("File Date", ShortDate(Owner->FileDate));
  s += SummaryLine("Photo Date", sPhotoDate);
  s += SummaryLine("Make (Model)", PCopy(sMake + " (" + sModel + ")", 1, 99));
  s += SummaryLine("Dimensions", IntToStr(ImageWidth) + " x " + IntToStr(ImageHeight));
  std::string exposure = GetTextByName("ExposureTime");
  if (exposure.empty()) exposure = GetTextByName("ShutterSpeedValue");
  s += SummaryLine("Exposure Time", exposure);
  s += SummaryLine("Focal Length", GetTextByName("FocalLength"));
  s += SummaryLine("Focal Length (35mm)", GetTextByName("FocalLengthIn35mmFilm"));
  s += SummaryLine("F Number", GetTextByName("FNumber"));
  s += SummaryLine("ISO", GetTextByName("ISO_Speed"));
  s += SummaryLine("Flash", FlashFired(Flash) ? "Yes" : "No");
  return s;
}

std::string tImageInfo::ShortSummary() const {
  if (pSection == nullptr) return std::string();
  std::string s = SummaryHead(Owner);
  const std::string fileName = Owner != nullptr ? Owner->sFileName : std::string();
  const int64_t fileSize = Owner != nullptr ? Owner->FileSize : 0;
  s += Format("%-50s ", {ExtractFileName(fileName)});
  s += Format("%7s  ", {IntToStr(fileSize / 1024) + "k"});
  s += Format("%-12s", {PCopy(sPhotoDate, 1, 10)});
  s += Format("%-12s", {IntToStr(ImageWidth) + "w " + IntToStr(ImageHeight) + "h"});
  s += Format("%-8s ", {GetTextByName("CompressedBitsPerPixel")});
  s += Format("%-8s ", {GetTextByName("Qualility")});
  if (FlashFired(Flash)) s += " Flash";
  return s;
}
