#include "devtools/e_download.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <set>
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
// has to be shortened, and when it is all extension (".jpg", whose stem is
// empty: FileExtStart), which gets "_" before it rather than in its dot's
// place, so that the moved image keeps an image's extension.
std::string SafeFileName(const std::string& aName) {
  std::string ext = ExtractFileExt(aName);
  std::string stem = aName.substr(0, aName.size() - ext.size());
  if (ext.size() > 20) ext.clear(), stem = aName;
  if (stem.empty() && !ext.empty()) stem = "_";
  constexpr size_t kMax = 200;
  if (stem.size() + ext.size() > kMax) stem.resize(kMax - ext.size());
  return SafePathComponent(stem + ext);
}

// The model prefix: the model at the start of the name, joined by "_". A
// name that is only its extension gets the prefix whatever it holds, so that
// it never begins with a dot.
void ApplyModelPrefix(std::string& aTarget) {
  const size_t at = aTarget.find(SortModel);
  if (SortModel.empty() || at == std::string::npos || StartsWith(aTarget, ".")) {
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
  aTarget = SanitizedKeepingExtension(aTarget);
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
  // A name that is all extension keeps it (".JPG" is a JPEG named only by it).
  target = SanitizedKeepingExtension(target);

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

// A move that was not made: one line naming the file and why. Only a file
// still being written is no failure; it moves in a later pass.
void NotMoved(tSortTestHost& aHost, tSortTestResult& aResult, const std::string& aName,
              const std::string& aWhy, bool aFailure = true) {
  ++aResult.NotMoved;
  if (aFailure) ++aResult.MovesFailed;
  aHost.FileNotMoved(aName + " not moved: " + aWhy);
}

// The folder below the download folder that takes the file, made when
// missing: one or two safe path components, relative to the download folder.
// "" when it is ready, else why not.
std::string ReadyFolder(const std::string& aFolder, std::string& aRelative, int32_t& aMade) {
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
  aRelative.clear();
  for (const std::string& part : {first, SafePathComponent(second)}) {
    if (part.empty()) continue;
    aRelative += aRelative.empty() ? part : "/" + part;
    // A link in a folder's place would take the file outside: refused.
    bool made = false;
    if (const int error = MakeRealFolder(aFolder + "/" + aRelative, &made); error != 0)
      return "folder " + aRelative + ": " + FileErrorText(error);
    if (made) ++aMade;
  }
  return {};
}

// Why an entry with an image's name is no file the test moves (a link, which
// would move the name and not the photo, a folder, a FIFO); "" for a regular
// file and for an entry gone meanwhile.
std::string NotAFileToMove(const std::string& aPath) {
  struct stat st;
  if (lstat(aPath.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  return S_ISLNK(st.st_mode) ? "a symbolic link, left where it is"
                             : "not a regular file, left where it is";
}

// One entry of a pass. An entry that is not moved for what it is, not for
// its content, is said once in the run, not in every pass (aSaid).
void SortOneFile(tSortTestHost& aHost, const std::string& aFolder, const std::string& aName,
                 tSortTestResult& aResult, std::set<std::string>& aSaid) {
  SortMaker = "_No-Exif";
  SortModel = "_No-Exif";
  if (!IsSortedImage(aName)) return;
  const std::string source = aFolder + "/" + aName;
  tFileStamp before, after;
  if (!StampOf(source, before)) {
    // Only regular files move, never a link or a folder; each left is named.
    const std::string why = NotAFileToMove(source);
    if (!why.empty() && aSaid.insert(aName).second) NotMoved(aHost, aResult, aName, why, false);
    return;
  }
  aHost.ReadImage(source);
  const std::string target = TargetName(aName);
  std::string dir;
  if (const std::string why = ReadyFolder(aFolder, dir, aResult.FoldersMade); !why.empty()) {
    NotMoved(aHost, aResult, aName, why);
    return;
  }
  if (!StampOf(source, after) || !(after == before)) {
    NotMoved(aHost, aResult, aName, "still being written, left for the next pass", false);
    return;
  }
  // A taken name leaves the file where it is for the next pass; no move
  // replaces a file.
  const std::string moved = dir + "/" + SafeFileName(target.empty() ? "Unknown" : target);
  if (const int error = RenameNoReplace(source, aFolder + "/" + moved); error != 0) {
    NotMoved(aHost, aResult, aName,
             error == EEXIST ? moved + " exists, left in place for the next pass"
                             : "to " + moved + ": " + FileErrorText(error));
    return;
  }
  ++aResult.FilesMoved;
  aResult.Moves.emplace_back(aName, moved);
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
  // The folder as given: a name may end in a blank, and another folder's
  // images must never be moved for it.
  const std::string& folder = aFolder;
  // Without a folder chosen nothing is sorted: the home folder, or any other
  // that happens to be there, holds no downloads to move.
  if (folder.empty() || folder == kNotFound) {
    Display().ShowStatus(1, "No download folder chosen: Down Load Dir chooses one");
    return result;
  }
  if (!FolderExists(folder)) {
    Display().ShowStatus(1, "The download folder " + folder + " is not there: Down Load Dir chooses one");
    return result;
  }
  result.Started = true;
  std::set<std::string> said;
  {
    tRunFrame frame(aHost);
    int32_t limit = PassLimit(aHost.PassLimitText());
    Display().ShowStatus(1, "Download test running");
    while (aHost.Running() && result.Passes < limit) {
      limit = PassLimit(aHost.PassLimitText());
      ++result.Passes;
      for (const std::string& name : SortedFolderNames(folder)) {
        try {
          SortOneFile(aHost, folder, name, result, said);
        } catch (const std::exception& e) {
          // A file that cannot be read stays for the next pass.
          NotMoved(aHost, result, name, e.what());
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
