#include "core/e_run_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "core/e_files.h"

namespace {
tRunFiles* gCurrentRun = nullptr;

// Where a number goes in aPath: before the extension of its name part, as
// the one rule for an image's stem says (FileExtStart: ".jpg" has an empty
// stem, so its numbered name is "-2.jpg").
size_t NumberPosition(std::string_view aPath) { return FileExtStart(aPath); }

// aFirst "/" aThen, or aFirst alone when aThen is empty.
std::string Joined(std::string_view aFirst, const std::string& aThen) {
  std::string out(aFirst);
  if (!aThen.empty()) out.append("/").append(aThen);
  return out;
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

const std::string& tOutputNames::Folder(std::string_view aFolderText) const {
  if (const auto it = fFolders.find(std::string(aFolderText)); it != fFolders.end()) return it->second;
  // The longest leading part of the text that the file system resolves, and
  // the rest after it, which names folders not made yet.
  std::string head(aFolderText.empty() ? std::string_view(".") : aFolderText), rest, resolved;
  for (;;) {
    if (char* real = ::realpath(head.c_str(), nullptr)) {
      resolved = rest.empty() ? std::string(real) : AbsoluteNormalPath(rest, real);
      std::free(real);
      break;
    }
    const size_t slash = head.rfind('/');
    if (head == "/" || head == ".") {
      // Not even the root or the working folder: the text alone.
      resolved = AbsoluteNormalPath(aFolderText.empty() ? "." : aFolderText, "");
      break;
    }
    if (slash == std::string::npos) {
      rest = Joined(head, rest);
      head = ".";
    } else {
      rest = Joined(std::string_view(head).substr(slash + 1), rest);
      head.resize(slash == 0 ? 1 : slash);
    }
  }
  return fFolders.emplace(std::string(aFolderText), std::move(resolved)).first->second;
}

std::string tOutputNames::Key(std::string_view aPath) const {
  if (aPath.empty()) return std::string();
  while (aPath.size() > 1 && aPath.back() == '/') aPath.remove_suffix(1);
  const size_t slash = aPath.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? aPath : aPath.substr(slash + 1);
  std::string key;
  if (last.empty() || last == "." || last == "..") {
    // A folder itself ("/", "a/.."): no file's name.
    key = Folder(aPath);
    key += '/';
    return key;
  }
  const std::string_view folder =
      slash == std::string_view::npos ? std::string_view() : aPath.substr(0, slash == 0 ? 1 : slash);
  const std::string& resolved = Folder(folder);
  key.reserve(resolved.size() + 1 + last.size());
  key = resolved;
  if (key.empty() || key.back() != '/') key += '/';
  key.append(last);
  return key;
}

std::string tOutputNames::StemKey(std::string_view aPath) const {
  std::string key = Key(aPath);
  key.resize(NumberPosition(key));
  return key;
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

bool tRunFiles::RunsFile(const struct stat& aTarget, bool* aInput) const {
  const std::pair<dev_t, ino_t> id{aTarget.st_dev, aTarget.st_ino};
  const bool input = fIdentities.count(id) != 0;
  if (aInput != nullptr) *aInput = input;
  return input || fWritten.count(id) != 0;
}

void tRunFiles::NoteOutputWritten(const struct stat& aWritten) {
  fWritten.emplace(aWritten.st_dev, aWritten.st_ino);
}

tRunFiles::tOutputPlace tRunFiles::PlaceOutput(const std::string& aPath, bool aKeepsName) {
  tOutputPlace place;
  place.Path = aPath;
  if (aPath.empty()) return place;
  if (fOutputNames.NamesInput(aPath)) {
    place.Skipped = true;
    place.Text = SkippedOutputText(aPath);
    return place;
  }
  // A name the user gave is no image's output, whatever stem it shares.
  place.Path = aKeepsName ? aPath : fOutputNames.NameNow(aPath);
  bool first = false;
  const bool ofImage = !aKeepsName && fOutputNames.ImageOutput(place.Path, &first);
  const size_t extLength = place.Path.size() - NumberPosition(place.Path);
  bool input = false;
  // Each name tried is looked at once; the one taken is the first whose
  // target is no file of the run's, nor for an image's first output that of
  // another name of its set, and what stat gave for it is kept.
  auto taken = [&](const std::string& aName) {
    place.Exists = ::stat(aName.c_str(), &place.Target) == 0;
    return (place.Exists && RunsFile(place.Target, &input)) || (first && OtherImageNameTaken(aName, extLength));
  };
  if (!taken(place.Path)) {
    if (ofImage) fOutputNames.SettleImageStem();
    return place;
  }
  // A stem settled stays: the outputs written under it are not moved.
  if (aKeepsName || (ofImage && !first)) {
    place.Skipped = true;
    place.Text = SkippedOutputText(place.Path, !input);
    return place;
  }
  place.Path = fOutputNames.Renumber(place.Path, taken);
  if (ofImage) fOutputNames.SettleImageStem();
  return place;
}

bool tRunFiles::OtherImageNameTaken(const std::string& aName, size_t aExtLength) {
  const std::string key = fOutputNames.Key(aName);
  const size_t slash = key.rfind('/');
  if (slash == std::string::npos) return false;
  const std::string folder = key.substr(0, slash == 0 ? 1 : slash);
  const std::string stem = key.substr(slash + 1, key.size() - slash - 1 - aExtLength);
  const std::string_view ownExt = std::string_view(key).substr(key.size() - aExtLength);
  const std::vector<std::string>& names = FolderNames(folder);
  for (auto it = std::lower_bound(names.begin(), names.end(), stem); it != names.end() && it->starts_with(stem);
       ++it) {
    const std::string_view ext = std::string_view(*it).substr(stem.size());
    if (ext == ownExt || !fOutputNames.ImageWrites(ext)) continue;
    // An output named as an input is skipped as it stands, numbering nothing.
    const std::string path = folder + "/" + *it;
    struct stat st {};
    if (!fOutputNames.NamesInput(path) && ::stat(path.c_str(), &st) == 0 && RunsFile(st)) return true;
  }
  return false;
}

const std::vector<std::string>& tRunFiles::FolderNames(const std::string& aFolder) {
  const auto [it, added] = fFolderNames.try_emplace(aFolder);
  if (added) it->second = SortedFolderNames(aFolder);
  return it->second;
}

std::string tRunFiles::SkippedOutputText(const std::string& aPath, bool aEarlierOutput) {
  std::string text = "Not written: " + aPath +
                     (aEarlierOutput ? " is another output of this run" : " is an input file of this run");
  if (!fCurrentImage.empty()) text += " (an output of " + fCurrentImage + ")";
  return fSkippedSaid.insert(text).second ? text : std::string();
}

bool tOutputNames::Used(const std::string& aPath) const { return fUsed.count(Key(aPath)) != 0; }

bool tOutputNames::HadImageStem(const std::string& aStemKey) const {
  return fImageStems.count(aStemKey) != 0 || fGivenStems.count(aStemKey) != 0;
}

std::string tOutputNames::NameNow(const std::string& aPath) const {
  if (!fImage || fImage->Now == fImage->Given) return aPath;
  const size_t at = NumberPosition(aPath);
  if (std::string_view(aPath).substr(0, at) != fImage->Given) return aPath;
  return fImage->Now + aPath.substr(at);
}

bool tOutputNames::OfImageNow(std::string_view aPath) const {
  if (!fImage) return false;
  // Mostly spelt as the stem was given; "./x.rHex" for x.jpg is one too.
  return aPath.substr(0, NumberPosition(aPath)) == fImage->Now ||
         StemKey(aPath) == StemKey(fImage->Now + fImage->Ext);
}

bool tOutputNames::ImageOutput(std::string_view aPath, bool* aFirst) const {
  if (!OfImageNow(aPath)) return false;
  *aFirst = !fImage->Settled;
  return true;
}

bool tOutputNames::ImageWrites(std::string_view aExt) const {
  return fImage && fImage->Writes != nullptr && fImage->Writes(aExt);
}

std::string tOutputNames::Renumber(const std::string& aPath,
                                   const std::function<bool(const std::string&)>& aTaken) {
  const size_t at = NumberPosition(aPath);
  const std::string ext = aPath.substr(at);
  std::string key;
  auto taken = [&](const std::string& aName) {
    key = Key(aName);
    return fUsed.count(key) != 0 || fInputs.count(key) != 0 || aTaken(aName);
  };
  if (OfImageNow(aPath)) {
    // The image's set of outputs moves: the stem is numbered as
    // ClaimImageBase numbers it, past every stem an image, a name given or
    // an input has had, and past a name of the run's files.
    tImage& image = *fImage;
    uint64_t& next = fNextStemNumber.try_emplace(StemKey(image.PlainStem + image.Ext), 2).first->second;
    image.Now = NumberedStem(image.PlainStem, next, [&](const std::string& aStem) {
      const std::string stemKey = StemKey(aStem + image.Ext);
      return HadImageStem(stemKey) || InputStem(stemKey) || taken(aStem + ext);
    });
    fImageStems.insert(StemKey(image.Now + image.Ext));
    fUsed.insert(std::move(key));
    return image.Now + ext;
  }
  // Any other output goes on from the name it was numbered after.
  const auto from = fNumberedFrom.find(Key(aPath));
  const std::string plain = from != fNumberedFrom.end() ? from->second : aPath;
  const size_t plainAt = NumberPosition(plain);
  const std::string plainExt = plain.substr(plainAt);
  uint64_t& next = fNextNumber.try_emplace(Key(plain), 2).first->second;
  const std::string path =
      NumberedStem(plain.substr(0, plainAt), next,
                   [&](const std::string& aStem) { return taken(aStem + plainExt); }) +
      plainExt;
  fNumberedFrom.emplace(key, plain);
  fUsed.insert(std::move(key));
  return path;
}

void tOutputNames::NoteInput(const std::string& aPath) {
  std::string key = Key(aPath);
  if (fInputStemsMade) fInputStems.insert(key.substr(0, NumberPosition(key)));
  fInputs.insert(std::move(key));
}

bool tOutputNames::NamesInput(const std::string& aPath) const {
  return !fInputs.empty() && fInputs.count(Key(aPath)) != 0;
}

bool tOutputNames::InputStem(const std::string& aStemKey) const {
  if (!fInputStemsMade) {
    for (const std::string& input : fInputs) fInputStems.insert(input.substr(0, NumberPosition(input)));
    fInputStemsMade = true;
  }
  return fInputStems.count(aStemKey) != 0;
}

std::string tOutputNames::Claim(const std::string& aPath) {
  std::string path = aPath;
  std::string key = Key(path);
  if (fUsed.count(key) != 0) {
    const size_t at = NumberPosition(aPath);
    const std::string ext = aPath.substr(at);
    uint64_t& next = fNextNumber.try_emplace(key, 2).first->second;
    path = NumberedStem(aPath.substr(0, at), next,
                        [&](const std::string& aStem) {
                          key = Key(aStem + ext);
                          return fUsed.count(key) != 0 || fInputs.count(key) != 0;
                        }) +
           ext;
    fNumberedFrom.emplace(key, aPath);
  }
  fUsed.insert(std::move(key));
  return path;
}

void tOutputNames::ClaimGiven(const std::string& aPath, bool aLikeImageOutputs) {
  if (aPath.empty()) return;
  std::string key = Key(aPath);
  if (aLikeImageOutputs) fGivenStems.try_emplace(key.substr(0, NumberPosition(key)), aPath);
  fGiven.try_emplace(key, aPath);
  fUsed.insert(std::move(key));
}

std::string tOutputNames::GivenNameTaking(const std::string& aPath) const {
  if (fGiven.empty() || aPath.empty()) return std::string();
  const std::string key = Key(aPath);
  if (const auto it = fGiven.find(key); it != fGiven.end()) return it->second;
  const auto it = fGivenStems.find(key.substr(0, NumberPosition(key)));
  return it != fGivenStems.end() ? it->second : std::string();
}

std::string tOutputNames::ClaimImageBase(const std::string& aImagePath, tImageWrites aWrites) {
  const size_t at = NumberPosition(aImagePath);
  const std::string stem = aImagePath.substr(0, at);
  const std::string ext = aImagePath.substr(at);
  std::string key = StemKey(aImagePath);
  std::string base = stem;
  if (HadImageStem(key)) {
    uint64_t& next = fNextStemNumber.try_emplace(key, 2).first->second;
    base = NumberedStem(stem, next, [&](const std::string& aStem) {
      key = StemKey(aStem + ext);
      return HadImageStem(key) || InputStem(key);
    });
  }
  fImageStems.insert(std::move(key));
  fImage = tImage{stem, ext, base, base, aWrites};
  return base + ext;
}

std::string ImageOutputBase(const std::string& aImagePath, tOutputNames::tImageWrites aWrites) {
  tRunFiles* run = CurrentRunFiles();
  return run != nullptr && !aImagePath.empty() ? run->OutputNames().ClaimImageBase(aImagePath, aWrites)
                                               : aImagePath;
}

std::string OutputNameNow(const std::string& aPath) {
  const tRunFiles* run = CurrentRunFiles();
  return run != nullptr ? run->OutputNames().NameNow(aPath) : aPath;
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
