#include "core/e_run_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {
tRunFiles* gCurrentRun = nullptr;

// Where a number goes in aPath: before the extension of its name part. A name
// that is all extension (".hidden") keeps it as its stem.
size_t NumberPosition(std::string_view aPath) {
  const size_t slash = aPath.rfind('/');
  const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const size_t dot = aPath.rfind('.');
  return dot == std::string_view::npos || dot <= nameStart ? aPath.size() : dot;
}

// The first of aStem "-N", "-N+1" ... for which aTaken is false, N being
// aNext (2 the first time), which then holds the number after it. What was
// taken stays taken, so each name goes on from the number it gave last: a
// run that names many outputs alike costs one step each, not one per name
// before it.
template <class tTaken>
std::string NumberedStem(const std::string& aStem, uint64_t& aNext, tTaken aTaken) {
  for (uint64_t& n = aNext;; ++n) {
    std::string stem = aStem + "-" + std::to_string(n);
    if (!aTaken(stem)) {
      ++n;
      return stem;
    }
  }
}

// Appends the components of aPath to aOut, a path in the normal form ("" or
// "/" alone, else no final "/"), applying "." and "..". aRootLength is 1 for
// an absolute aOut (its "/" is never taken away), else 0.
void AppendComponents(std::string& aOut, size_t aRootLength, std::string_view aPath) {
  size_t at = 0;
  while (at < aPath.size()) {
    size_t end = aPath.find('/', at);
    if (end == std::string_view::npos) end = aPath.size();
    const std::string_view part = aPath.substr(at, end - at);
    at = end + 1;
    if (part.empty() || part == ".") continue;
    const size_t last = aOut.rfind('/');
    const size_t lastStart = last == std::string::npos ? 0 : last + 1;
    const bool lastIsUp = std::string_view(aOut).substr(lastStart) == "..";
    if (part == ".." && aOut.size() > aRootLength && !lastIsUp) {
      aOut.resize(std::max(lastStart, aRootLength));
      if (aOut.size() > aRootLength) aOut.pop_back();  // the "/" before it
      continue;
    }
    // ".." above the root is the root; above a relative start it stays.
    if (part == ".." && aRootLength == 1) continue;
    if (aOut.size() > aRootLength) aOut += '/';
    aOut.append(part);
  }
}
}  // namespace

std::string AbsoluteNormalPath(std::string_view aPath, std::string_view aWorkingFolder) {
  if (aPath.empty()) return std::string();
  std::string out;
  const bool relative = aPath.front() != '/';
  if (relative) {
    out.reserve(aWorkingFolder.size() + 1 + aPath.size());
    out.append(aWorkingFolder);
  } else {
    out.reserve(aPath.size());
    out = "/";
  }
  const size_t root = !out.empty() && out.front() == '/' ? 1 : 0;
  AppendComponents(out, root, aPath);
  // A relative path of nothing but "." components names the folder itself.
  if (out.empty()) out = ".";
  return out;
}

std::string tOutputNames::Normal(std::string_view aPath) const {
  if (!aPath.empty() && aPath.front() != '/' && !fWorkingFolderAsked) {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (!ec) fWorkingFolder = AbsoluteNormalPath(here.string(), "");
    fWorkingFolderAsked = true;
  }
  return AbsoluteNormalPath(aPath, fWorkingFolder);
}

void tRunFiles::AddInput(const std::string& aPath) {
  if (aPath.empty()) return;
  struct stat st {};
  AddInput(aPath, ::stat(aPath.c_str(), &st) == 0 ? &st : nullptr);
}

void tRunFiles::AddInput(const std::string& aPath, const struct stat* aStat) {
  if (aPath.empty()) return;
  fOutputNames.NoteInput(aPath);
  if (aStat != nullptr) fIdentities.emplace(aStat->st_dev, aStat->st_ino);
  fSerial = NextSerial();
}

uint64_t tRunFiles::NextSerial() {
  static uint64_t last = 0;
  return ++last;
}

bool tRunFiles::IsInput(const std::string& aPath) const {
  if (aPath.empty()) return false;
  if (fOutputNames.NamesInput(aPath)) return true;
  struct stat st {};
  return ::stat(aPath.c_str(), &st) == 0 && fIdentities.count({st.st_dev, st.st_ino}) != 0;
}

bool tRunFiles::IsInput(const std::string& aPath, const struct stat& aKnown) const {
  if (aPath.empty()) return false;
  // No file at all reads as inode 0, which no file has.
  return fOutputNames.NamesInput(aPath) ||
         (aKnown.st_ino != 0 && fIdentities.count({aKnown.st_dev, aKnown.st_ino}) != 0);
}

std::string tRunFiles::SkippedOutputText(const std::string& aPath) {
  std::string text = "Not written: " + aPath + " is an input file of this run";
  if (!fCurrentImage.empty()) text += " (an output of " + fCurrentImage + ")";
  return fSkippedSaid.insert(text).second ? text : std::string();
}

bool tOutputNames::Used(const std::string& aPath) const { return fUsed.count(Normal(aPath)) != 0; }

void tOutputNames::NoteInput(const std::string& aPath) {
  std::string normal = Normal(aPath);
  if (fInputStemsMade) fInputStems.insert(normal.substr(0, NumberPosition(normal)));
  fInputs.insert(std::move(normal));
}

bool tOutputNames::NamesInput(const std::string& aPath) const {
  return !fInputs.empty() && fInputs.count(Normal(aPath)) != 0;
}

bool tOutputNames::InputStem(const std::string& aNormalStem) const {
  if (!fInputStemsMade) {
    for (const std::string& input : fInputs) fInputStems.insert(input.substr(0, NumberPosition(input)));
    fInputStemsMade = true;
  }
  return fInputStems.count(aNormalStem) != 0;
}

std::string tOutputNames::Claim(const std::string& aPath) {
  std::string path = aPath;
  if (Used(path)) {
    const size_t at = NumberPosition(aPath);
    const std::string ext = aPath.substr(at);
    uint64_t& next = fNextNumber.try_emplace(Normal(aPath), 2).first->second;
    path = NumberedStem(aPath.substr(0, at), next,
                        [&](const std::string& aStem) {
                          const std::string name = Normal(aStem + ext);
                          return fUsed.count(name) != 0 || fInputs.count(name) != 0;
                        }) +
           ext;
  }
  fUsed.insert(Normal(path));
  return path;
}

void tOutputNames::ClaimGiven(const std::string& aPath, bool aLikeImageOutputs) {
  if (aPath.empty()) return;
  std::string normal = Normal(aPath);
  if (aLikeImageOutputs) fGivenStems.try_emplace(normal.substr(0, NumberPosition(normal)), aPath);
  fGiven.try_emplace(normal, aPath);
  fUsed.insert(std::move(normal));
}

std::string tOutputNames::GivenNameTaking(const std::string& aPath) const {
  if (fGiven.empty() || aPath.empty()) return std::string();
  const std::string normal = Normal(aPath);
  if (const auto it = fGiven.find(normal); it != fGiven.end()) return it->second;
  const auto it = fGivenStems.find(normal.substr(0, NumberPosition(normal)));
  return it != fGivenStems.end() ? it->second : std::string();
}

std::string tOutputNames::ClaimImageBase(const std::string& aImagePath) {
  const size_t at = NumberPosition(aImagePath);
  const std::string stem = aImagePath.substr(0, at);
  auto had = [&](const std::string& aNormalStem) {
    return fImageStems.count(aNormalStem) != 0 || fGivenStems.count(aNormalStem) != 0;
  };
  std::string normal = Normal(stem);
  std::string base = stem;
  if (had(normal)) {
    uint64_t& next = fNextStemNumber.try_emplace(normal, 2).first->second;
    base = NumberedStem(stem, next, [&](const std::string& aStem) {
      normal = Normal(aStem);
      return had(normal) || InputStem(normal);
    });
  }
  fImageStems.insert(std::move(normal));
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
