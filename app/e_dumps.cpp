// The two debug files the window writes beside the image itself, the section
// hex file and the section objects dump, and what the report says of the dumps
// not written. Every dump is charged to the image's dump bound
// (tOutputFile::ChargeAsDump, core/e_image_state.h).
#include "app/e_main.h"
#include "app/e_outputs.h"
#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_listing.h"
#include "segments/App00_JFIF.h"
#include "segments/App01_XMP.h"
#include "segments/App02_ICC.h"
#include "segments/App03_Kodak.h"
#include "segments/App12.h"
#include "segments/App14.h"
#include "segments/App15.h"
#include "segments/IPTC.h"

namespace {
// The text output file puts a bare name into the program folder; beside an
// image named without a folder (a relative name on the command line) is the
// current folder.
std::string InImageFolder(const std::string& aPath) {
  return aPath.empty() || aPath.find('/') != std::string::npos ? aPath : "./" + aPath;
}

// Opens an output beside the image, or shows why not; false when nothing is written.
bool OpenBesideImage(tZqs_File_Obj& aFile, const std::string& aPath, const std::string& aImage,
                     std::string_view aExt) {
  if (aPath.empty()) {
    Display().ShowProblem(ProblemKind::Error,
                          "Unable to open (write): " + ChangeFileExt(aImage, aExt));
    return false;
  }
  return aFile.OpenWrite(false);
}

// The section hex file: each segment's header lines and its bytes.
void WriteHexLines(const tImgData& aImage, tOutputFile& aOut) {
  aOut.WriteLn("File = " + aImage.sFileName);
  for (int32_t i = 1; i <= aImage.SectionCount && i <= tImgData::kMaxSections; ++i) {
    const rSection& s = aImage.Sections[static_cast<size_t>(i)];
    aOut.WriteLn("");
    aOut.WriteLn(Format("Section[%2d] - 0x%.2x       %-6s : %-50s",
                                {int64_t{i}, int64_t{s.Marker}, s.sName, s.sDescription}));
    aOut.WriteLn(
        Format("              0x%.8x Offset :%9d", {int64_t{s.FilePos}, int64_t{s.FilePos}}));
    aOut.WriteLn(
        Format("              0x%.4x     Size   :%9d", {int64_t{s.Length}, int64_t{s.Length}}));
    const tSegmentView view{.Marker = s.Marker,
                            .Name = s.sName,
                            .Description = s.sDescription,
                            .Data = s.sData,
                            .Length = s.Length,
                            .FilePos = s.FilePos};
    for (const std::string& line : TFormMain::SegmentHexLines(view)) aOut.WriteLn(line);
  }
}

// The section objects dump: the entries of each segment's results.
void WriteSectionObjects(const tImgData& aImage, tZqs_File_Obj& aFile, uint8_t aMode) {
  aFile.OutFile.WriteLn(ExtractFileName(aImage.sFileName));
  auto listing = [&](const char* aHeading, const tResultTagArray* aObj) {
    if (aObj == nullptr) return;
    aFile.OutFile.WriteLn("");
    aFile.OutFile.WriteLn(aHeading);
    WriteTagTable(*aObj, aFile, aMode);
  };
  listing("ExifObj", aImage.ExifObj.get());
  listing("App00obj", aImage.App00obj.get());
  listing("App01_XMP_obj", aImage.App01_XMP_obj.get());
  if (aImage.App02obj[1]) {
    aFile.OutFile.WriteLn("");
    aFile.OutFile.WriteLn("App02obj");
    for (int32_t i = 1; i <= aImage.App02Count; ++i)
      if (aImage.App02obj[static_cast<size_t>(i)])
        WriteTagTable(*aImage.App02obj[static_cast<size_t>(i)], aFile, aMode);
  }
  listing("App03obj", aImage.App03obj.get());
  listing("IPTCobj", aImage.IPTCobj.get());
  listing("App12", aImage.App12obj.get());
  listing("App14obj", aImage.App14obj.get());
  if (aImage.App15obj) {
    aFile.OutFile.WriteLn("");
    aFile.OutFile.WriteLn("App15obj");
    aImage.App15obj->WriteTagTables(aFile, aMode);
  }
}
}  // namespace

void TFormMain::WriteHexFile() {
  const tImgData* img = ImgData;
  if (img == nullptr || !SectionInformation || img->sFileName.empty() || !DumpFilesAllowed) return;
  const std::string path = img->OutputName(".rHex");
  tZqs_File_Obj file(InImageFolder(path));
  file.OutFile.ChargeAsDump();
  if (!OpenBesideImage(file, path, img->sFileName, ".rHex")) return;
  file.WriteWhole(path, [&] {
    if (!file.OutFile.Skipped()) WriteHexLines(*img, file.OutFile);
  });
}

void TFormMain::WriteSectionObjectsDump(std::string_view aExt, uint8_t aMode) {
  const tImgData* img = ImgData;
  if (img == nullptr || img->sFileName.empty() || !DumpFilesAllowed) return;
  const std::string path = img->OutputName(aExt);
  tZqs_File_Obj file(InImageFolder(path));
  file.OutFile.ChargeAsDump();
  if (!OpenBesideImage(file, path, img->sFileName, aExt)) return;
  file.WriteWhole(path, [&] {
    if (!file.OutFile.Skipped()) WriteSectionObjects(*img, file, aMode);
  });
}

bool TFormMain::WantsSectionObjectsDump() const {
  return DebugMode && (DeveloperMode || (WritesSectionObjectsDump && ImgData->ImageRead));
}

void TFormMain::ReportDumpsNotWritten() {
  tImgData& img = *ImgData;
  if (img.State.DumpsNotWritten == 0) return;
  const std::string line = "Error: " + DumpsNotWrittenText(img.State);
  img.AddError(line, 1);
  ReportHeader("-- Dump Files -");
  ReportAdd(line);
}

