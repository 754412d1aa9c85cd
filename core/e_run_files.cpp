#include "core/e_run_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {
tRunFiles* gCurrentRun = nullptr;

std::string NormalName(const std::string& aPath) {
  return std::filesystem::path(aPath).lexically_normal().string();
}

// Where a number goes in aPath: before the extension of its name part. A name
// that is all extension (".hidden") keeps it as its stem.
size_t NumberPosition(const std::string& aPath) {
  const size_t slash = aPath.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = aPath.rfind('.');
  return dot == std::string::npos || dot <= nameStart ? aPath.size() : dot;
}

// The first of aStem "-2", "-3" ... for which aTaken is false.
template <class tTaken>
std::string NumberedStem(const std::string& aStem, tTaken aTaken) {
  for (uint64_t n = 2;; ++n) {
    std::string stem = aStem + "-" + std::to_string(n);
    if (!aTaken(stem)) return stem;
  }
}
}  // namespace

// The path made absolute and lexically normal, so that two spellings of one
// path compare equal without asking the file system. The working folder is
// asked for once per run, when the first relative path needs it (the program
// never changes it while it runs).
std::string tRunFiles::NormalPath(const std::string& aPath) const {
  std::filesystem::path p(aPath);
  if (p.is_relative()) {
    if (!fWorkingFolderAsked) {
      std::error_code ec;
      fWorkingFolder = std::filesystem::current_path(ec);
      if (ec) fWorkingFolder.clear();
      fWorkingFolderAsked = true;
    }
    if (!fWorkingFolder.empty()) p = fWorkingFolder / p;
  }
  return p.lexically_normal().string();
}

void tRunFiles::AddInput(const std::string& aPath) {
  if (aPath.empty()) return;
  struct stat st {};
  AddInput(aPath, ::stat(aPath.c_str(), &st) == 0 ? &st : nullptr);
}

void tRunFiles::AddInput(const std::string& aPath, const struct stat* aStat) {
  if (aPath.empty()) return;
  fPaths.insert(aPath);
  fPaths.insert(NormalPath(aPath));
  fOutputNames.NoteInput(aPath);
  if (aStat != nullptr) fIdentities.emplace(aStat->st_dev, aStat->st_ino);
  fSerial = NextSerial();
}

uint64_t tRunFiles::NextSerial() {
  static uint64_t last = 0;
  return ++last;
}

bool tRunFiles::NamesInput(const std::string& aPath) const {
  return fPaths.count(aPath) != 0 || fPaths.count(NormalPath(aPath)) != 0;
}

bool tRunFiles::IsInput(const std::string& aPath) const {
  if (aPath.empty()) return false;
  if (NamesInput(aPath)) return true;
  struct stat st {};
  return ::stat(aPath.c_str(), &st) == 0 && fIdentities.count({st.st_dev, st.st_ino}) != 0;
}

bool tRunFiles::IsInput(const std::string& aPath, const struct stat& aKnown) const {
  if (aPath.empty()) return false;
  // No file at all reads as inode 0, which no file has.
  return NamesInput(aPath) ||
         (aKnown.st_ino != 0 && fIdentities.count({aKnown.st_dev, aKnown.st_ino}) != 0);
}

std::string tRunFiles::SkippedOutputText(const std::string& aPath) {
  std::string text = "Not written: " + aPath + " is an input file of this run";
  if (!fCurrentImage.empty()) text += " (an output of " + fCurrentImage + ")";
  return fSkippedSaid.insert(text).second ? text : std::string();
}

bool tOutputNames::Used(const std::string& aPath) const {
  return fUsed.count(NormalName(aPath)) != 0;
}

void tOutputNames::NoteInput(const std::string& aPath) {
  fInputs.insert(NormalName(aPath));
  fInputStems.insert(NormalName(aPath.substr(0, NumberPosition(aPath))));
}

std::string tOutputNames::Claim(const std::string& aPath) {
  std::string path = aPath;
  if (Used(path)) {
    const size_t at = NumberPosition(aPath);
    const std::string ext = aPath.substr(at);
    path = NumberedStem(aPath.substr(0, at),
                        [&](const std::string& aStem) {
                          return Used(aStem + ext) || fInputs.count(NormalName(aStem + ext)) != 0;
                        }) +
           ext;
  }
  fUsed.insert(NormalName(path));
  return path;
}

std::string tOutputNames::ClaimImageBase(const std::string& aImagePath) {
  const size_t at = NumberPosition(aImagePath);
  const std::string stem = aImagePath.substr(0, at);
  auto had = [&](const std::string& aStem) { return fImageStems.count(NormalName(aStem)) != 0; };
  auto taken = [&](const std::string& aStem) {
    return had(aStem) || fInputStems.count(NormalName(aStem)) != 0;
  };
  const std::string base = had(stem) ? NumberedStem(stem, taken) : stem;
  fImageStems.insert(NormalName(base));
  return base + aImagePath.substr(at);
}

std::string ImageOutputBase(const std::string& aImagePath) {
  tRunFiles* run = CurrentRunFiles();
  return run != nullptr && !aImagePath.empty() ? run->OutputNames().ClaimImageBase(aImagePath)
                                               : aImagePath;
}

tRunFiles* CurrentRunFiles() { return gCurrentRun; }

void InstallRunFiles(tRunFiles* aRun) { gCurrentRun = aRun; }

tRunFilesScope::tRunFilesScope(tRunFiles& aRun) {
  if (gCurrentRun != nullptr) return;
  gCurrentRun = &aRun;
  fInstalled = true;
}

tRunFilesScope::~tRunFilesScope() {
  if (fInstalled) gCurrentRun = nullptr;
}
