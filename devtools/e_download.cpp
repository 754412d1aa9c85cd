#include "devtools/e_download.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "core/e_display.h"
#include "core/e_files.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "devtools/e_sort_names.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "segments/App12.h"

const char* const ke_downloadVersion = "1.07 2014-06-11   813";

void tSortTestHost::Sleep100ms() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

namespace {

constexpr int kMaxNumberedName = 999;

// Size and change time of a regular file that is no link; false otherwise.
struct tFileStamp {
  int64_t Size = -1;
  int64_t Seconds = 0, Nanoseconds = 0;
  bool operator==(const tFileStamp&) const = default;
};
bool StampOf(const std::string& aPath, tFileStamp& aStamp) {
  struct stat st;
  if (lstat(aPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  aStamp = {static_cast<int64_t>(st.st_size), static_cast<int64_t>(st.st_mtim.tv_sec),
            static_cast<int64_t>(st.st_mtim.tv_nsec)};
  return true;
}

bool IsSortedImage(const std::string& aName) {
  const std::string ext = UpperCase(ExtractFileExt(aName));
  const bool image = ext == ".JPG" || ext == ".JPE" || ext == ".JPEG" || ext == ".PJPEG" ||
                     ext == ".NEF" || ext == ".TIF";
  return image && aName.find(".dtapart") == std::string::npos;
}

int32_t PassLimit(const std::string& aText) {
  int32_t n = 0;
  return TryStrToInt(Trim(aText), n) ? n : 5;
}

// A file name safe as one path component that keeps its extension when it
// has to be shortened.
std::string SafeFileName(const std::string& aName) {
  std::string ext = ExtractFileExt(aName);
  std::string stem = aName.substr(0, aName.size() - ext.size());
  if (ext.size() > 20) ext.clear(), stem = aName;
  constexpr size_t kMax = 200;
  if (stem.size() + ext.size() > kMax) stem.resize(kMax - ext.size());
  return SafePathComponent(stem + ext);
}

// Makes aPath when it is missing; false when it cannot be made or is no folder.
bool MakeFolder(const std::string& aPath, int32_t& aMade) {
  if (mkdir(aPath.c_str(), 0777) == 0) {
    ++aMade;
    return true;
  }
  struct stat st;
  return errno == EEXIST && lstat(aPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The model prefix: the model at the start of the name, joined by "_".
void ApplyModelPrefix(std::string& aTarget) {
  const size_t at = aTarget.find(SortModel);
  if (SortModel.empty() || at == std::string::npos) {
    aTarget = SortModel + "_" + aTarget;
    return;
  }
  const size_t after = at + SortModel.size();
  if (after < aTarget.size() && aTarget[after] == '-') aTarget[after] = '_';
}

// The steps of a maker and model that the normalisation recognised.
void NamesOfRecognised(std::string& aTarget, const std::string& aMake, const std::string& aModel) {
  aTarget = RemoveMakerModelFromName(aTarget, SortMaker, SortModel);
  aTarget = RemoveMakerModelFromName(aTarget, aMake, aModel);
  aTarget = SanitizeFileName(aTarget);
  SortModel = SanitizeFileName(SortModel);
  SortFolder = SanitizeFileName(SortFolder);
  ApplyModelPrefix(aTarget);
}

void SetNoExifMaker() {
  SortMaker = "_No-Exif-Maker";
  SortModel.clear();
  SortFolder = "_No-Exif-Maker";
}

bool NoMakerYet() {
  return SortMaker == "_No-Exif-Maker" || SortMaker == "_No-Exif" || SortMaker.empty();
}

// Works out SortFolder and the new name of the image just read.
std::string TargetName(const std::string& aName) {
  std::string target = aName;
  const std::string ext = UpperCase(ExtractFileExt(target));
  if (ext == ".JPE" || ext == ".JPG" || ext == ".JPEG" || ext == ".PJPEG")
    target = ChangeFileExt(target, ".jpg");
  target = SanitizeFileName(target);

  const tImageInfo* exif = ImgData != nullptr ? ImgData->ExifObj.get() : nullptr;
  if (exif != nullptr) {
    const std::string make = Trim(exif->sMake), model = Trim(exif->sModel);
    SortMaker = make;
    SortModel = model;
    if (NormaliseMakerModel()) {
      NamesOfRecognised(target, make, model);
      if (SortFolder.find("Type-0") != std::string::npos)
        SortFolder = (exif->sMakernoteType.empty() ? "Genoeg-" : "_Type-0_WithMakernote-") +
                     PCopy(SortFolder, 8, 99);
    } else if ((SortMaker + SortModel).empty()) {
      SetNoExifMaker();
    } else {
      SortMaker = SanitizeFileName(SortMaker);
      SortModel = SanitizeFileName(SortModel);
      SortFolder = "Unknown";
      target = RemoveMakerModelFromName(target, SortMaker, SortModel);
      target = SortMaker + "_" + SortModel + "_" + target;
    }
  } else {
    SortMaker = SortModel = SortFolder = "_No-Exif";
  }

  if (NoMakerYet() && ImgData != nullptr && ImgData->App00obj) {
    const std::string make = Trim(ImgData->sCiffMake), model = Trim(ImgData->sCiffModel);
    SortMaker = make;
    SortModel = model;
    if (NormaliseMakerModel()) NamesOfRecognised(target, make, model);
    if ((SortMaker + SortModel).empty()) SetNoExifMaker();
  }

  if (NoMakerYet() && ImgData != nullptr && ImgData->App12obj) {
    SortMaker = Trim(ImgData->App12obj->sMake);
    SortModel = SanitizeFileName(Trim(ImgData->App12obj->sModel));
    SortFolder = SanitizeFileName(SortFolder);
    if ((SortMaker + SortModel).empty()) {
      SetNoExifMaker();
    } else {
      SortFolder = SortMaker + "-" + SortModel;
      target = RemoveMakerModelFromName(target, SortMaker, SortModel);
      target = SortMaker + "-" + SortModel + "_" + target;
    }
  }

  SortMaker = SanitizeFileName(SortMaker);
  SortModel = SanitizeFileName(SortModel);
  SortFolder = SanitizeFileName(SortFolder);
  return target;
}

// The folder below the download folder that takes the file, made when
// missing: one or two safe path components. "" when it cannot be made.
std::string ReadyFolder(const std::string& aFolder, int32_t& aMade) {
  std::string first, second = SortFolder;
  if (StartsWith(second, "Genoeg-") || StartsWith(second, "No-")) {
    first = "_Genoeg";
    second = "_" + second;
  }
  const tImageInfo* exif = ImgData != nullptr ? ImgData->ExifObj.get() : nullptr;
  if (exif != nullptr && exif->HasGps != 0 && SortFolder.find("genoeg") != std::string::npos) {
    first.clear();
    second = "GPS-genoeg";
  }
  std::string path = aFolder;
  if (!first.empty()) {
    path += "/" + first;
    if (!MakeFolder(path, aMade)) return {};
  }
  path += "/" + SafePathComponent(second);
  return MakeFolder(path, aMade) ? path : std::string();
}

// Moves aFrom into aDir as aName; a name that is taken gets a number
// ("name-2.jpg"); never replaces a file. The name used, or "" when none.
std::string MoveWithoutReplacing(const std::string& aFrom, const std::string& aDir,
                                 const std::string& aName) {
  const std::string ext = ExtractFileExt(aName);
  const std::string stem = aName.substr(0, aName.size() - ext.size());
  for (int n = 1; n <= kMaxNumberedName; ++n) {
    const std::string name = n == 1 ? aName : SafeFileName(stem + "-" + IntToStr(n) + ext);
    const int err = RenameNoReplace(aFrom, aDir + "/" + name);
    if (err == 0) return name;
    if (err != EEXIST) return {};
  }
  return {};
}

// One entry of a pass.
void SortOneFile(tSortTestHost& aHost, const std::string& aFolder, const std::string& aName,
                 tSortTestResult& aResult) {
  SortMaker = "_No-Exif";
  SortModel = "_No-Exif";
  if (!IsSortedImage(aName)) return;
  const std::string source = aFolder + "/" + aName;
  tFileStamp before, after;
  if (!StampOf(source, before)) return;  // only regular files, never a link or a folder
  aHost.ReadImage(source);
  const std::string target = TargetName(aName);
  try {
    const std::string dir = ReadyFolder(aFolder, aResult.FoldersMade);
    if (dir.empty()) return;
    // A file that is still being written is left for the next pass.
    if (!StampOf(source, after) || !(after == before)) return;
    const std::string name =
        MoveWithoutReplacing(source, dir, SafeFileName(target.empty() ? "Unknown" : target));
    if (name.empty()) return;
    ++aResult.FilesMoved;
    aResult.Moves.emplace_back(aName, dir.substr(aFolder.size() + 1) + "/" + name);
  } catch (const std::exception&) {
    // A file whose folder or move fails stays where it is for the next pass.
  }
}

// Puts the switched-off options back and ends the run, however it ends.
class tRunFrame {
 public:
  explicit tRunFrame(tSortTestHost& aHost)
      : fHost(aHost), fDebugMode(DebugMode), fFileOutputRpt(FileOutputRPT) {
    aHost.RunStarts();
    DebugMode = false;
    FileOutputRPT = false;
    aHost.SetRunning(true);
  }
  ~tRunFrame() {
    DebugMode = fDebugMode;
    FileOutputRPT = fFileOutputRpt;
    fHost.SetRunning(false);
    try {
      fHost.RunEnds();
      Display().ShowStatus(1, "Download test finished");
    } catch (...) {
      // The end of a run must not throw out of a destructor.
    }
  }
  tRunFrame(const tRunFrame&) = delete;
  tRunFrame& operator=(const tRunFrame&) = delete;

 private:
  tSortTestHost& fHost;
  bool fDebugMode, fFileOutputRpt;
};

}  // namespace

tSortTestResult RunDownloadSortTest(tSortTestHost& aHost, const std::string& aFolder) {
  tSortTestResult result;
  const std::string folder = Trim(aFolder);
  if (folder.empty() || folder == kNotFound) return result;
  result.Started = true;
  {
    tRunFrame frame(aHost);
    int32_t limit = PassLimit(aHost.PassLimitText());
    Display().ShowStatus(1, "Download test running");
    while (aHost.Running() && result.Passes < limit) {
      limit = PassLimit(aHost.PassLimitText());
      ++result.Passes;
      for (const std::string& name : SortedFolderNames(folder)) {
        try {
          SortOneFile(aHost, folder, name, result);
        } catch (const std::exception&) {
          // A file that cannot be read stays for the next pass.
        }
        if (!aHost.Running()) break;
      }
      for (int i = 0; i < 30 && aHost.Running(); ++i) {
        Display().ShowStatus(1, "Download test running loop: " + IntToStr(result.Passes));
        aHost.Sleep100ms();
      }
    }
  }
  for (const std::string& name : SortedFolderNames(folder)) {
    tFileStamp stamp;
    if (IsSortedImage(name) && StampOf(folder + "/" + name, stamp)) ++result.FilesLeft;
  }
  return result;
}
