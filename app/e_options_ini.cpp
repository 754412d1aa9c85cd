#include "app/e_options_ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "app/e_ini_text.h"
#include "core/e_fileio.h"
#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "core/e_trace.h"

const char* const ke_options_iniVersion = "1.02 2013-04-02   345";

namespace {

// An options file is a few kilobytes; anything past this is not one.
constexpr uint64_t kMaxOptionsBytes = 1 << 20;

enum class tKind { Text, Integer, Boolean };

struct tOptionKey {
  const char* Section;
  const char* Key;
  tKind Kind;
  std::string* Text = nullptr;
  int32_t* Integer = nullptr;
  bool* Flag = nullptr;
};

// Every key in the order the file holds them; the run counter's key (the
// program version) follows the history texts.
const std::vector<tOptionKey>& OptionKeys() {
  static const std::vector<tOptionKey> keys = {
      {"History", "LastFile", tKind::Text, &LastFile},
      {"History", "LastDirName", tKind::Text, &LastDirName},
      {"History", "LastDownloadDir", tKind::Text, &LastDownloadDir},
      {"Configuration", "DebugRmtx", tKind::Integer, nullptr, &DebugRmtx},
      {"StandardOption", "SectionInformation", tKind::Boolean, nullptr, nullptr, &SectionInformation},
      {"StandardOption", "Fulltranslation", tKind::Boolean, nullptr, nullptr, &Fulltranslation},
      {"StandardOption", "ShortSummery", tKind::Boolean, nullptr, nullptr, &ShortSummery},
      {"StandardOption", "LongSummery", tKind::Boolean, nullptr, nullptr, &LongSummery},
      {"StandardOption", "ClearOnLoad", tKind::Boolean, nullptr, nullptr, &ClearOnLoad},
      {"StandardOption", "FullTrace", tKind::Boolean, nullptr, nullptr, &FullTrace},
      {"StandardOption", "Decode", tKind::Boolean, nullptr, nullptr, &Decode},
      {"FileOutput", "FileOutputRPT", tKind::Boolean, nullptr, nullptr, &FileOutputRPT},
      {"FileOutput", "FileOutputApp00", tKind::Boolean, nullptr, nullptr, &FileOutputApp00},
      {"FileOutput", "FileOutputApp01", tKind::Boolean, nullptr, nullptr, &FileOutputApp01},
      {"FileOutput", "FileOutputApp01Maker", tKind::Boolean, nullptr, nullptr, &FileOutputApp01Maker},
      {"FileOutput", "FileOutputApp01XMP", tKind::Boolean, nullptr, nullptr, &FileOutputApp01XMP},
      {"FileOutput", "FileOutputApp02ICC", tKind::Boolean, nullptr, nullptr, &FileOutputApp02ICC},
      {"FileOutput", "FileOutputApp03", tKind::Boolean, nullptr, nullptr, &FileOutputApp03},
      {"FileOutput", "FileOutputApp04", tKind::Boolean, nullptr, nullptr, &FileOutputApp04},
      {"FileOutput", "FileOutputApp05", tKind::Boolean, nullptr, nullptr, &FileOutputApp05},
      {"FileOutput", "FileOutputApp06", tKind::Boolean, nullptr, nullptr, &FileOutputApp06},
      {"FileOutput", "FileOutputApp12", tKind::Boolean, nullptr, nullptr, &FileOutputApp12},
      {"FileOutput", "FileOutputApp13", tKind::Boolean, nullptr, nullptr, &FileOutputApp13},
      {"FileOutput", "FileOutputApp14", tKind::Boolean, nullptr, nullptr, &FileOutputApp14},
      {"FileOutput", "FileOutputApp15", tKind::Boolean, nullptr, nullptr, &FileOutputApp15},
      {"AdvancedOption", "DebugMode", tKind::Boolean, nullptr, nullptr, &DebugMode},
      {"AdvancedOption", "DebugFullTrace", tKind::Boolean, nullptr, nullptr, &DebugFullTrace}};
  return keys;
}

constexpr const char* kSectionOrder[] = {"History", "Configuration", "StandardOption", "FileOutput",
                                         "AdvancedOption"};
constexpr const char* kHistory = "History";

// The key of this version's run counter; never empty.
std::string VersionKey() {
  return ProgramVersion.empty() ? std::string(kProgramFileVersion) : ProgramVersion;
}

// Whether the file aPath holds exactly aBytes.
bool HoldsBytes(const std::string& aPath, std::string_view aBytes) {
  std::string held;
  return ReadFileBytes(aPath, held, aBytes.size() + 1) && held == aBytes;
}

// Keeps aBytes as a file beside aPath: an earlier copy with the same bytes
// serves again (every start with the same damaged file would otherwise add
// one); else a new file that no other file's name takes: aPath + ".damaged",
// else with "-2", "-3" and on. The copy is complete or not there. Returns its
// path, or empty.
std::string KeepCopy(const std::string& aPath, std::string_view aBytes) {
  auto copyName = [&](int aNumber) {
    std::string copy = aPath + std::string(kDamagedOptionsSuffix);
    if (aNumber > 1) copy += "-" + std::to_string(aNumber);
    return copy;
  };
  for (int n = 1; n < 100; ++n)
    if (const std::string copy = copyName(n); HoldsBytes(copy, aBytes)) return copy;
  for (int n = 1; n < 100; ++n) {
    const std::string copy = copyName(n);
    const int fd = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    size_t done = 0;
    while (done < aBytes.size()) {
      const ssize_t w = write(fd, aBytes.data() + done, aBytes.size() - done);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) break;
      done += static_cast<size_t>(w);
    }
    const bool ok = done == aBytes.size() && fsync(fd) == 0;
    if (close(fd) != 0 || !ok) {
      unlink(copy.c_str());
      return {};
    }
    return copy;
  }
  return {};
}

// The bytes of the file as the start read them: when the end finds the same
// damaged file, it was told and kept already.
std::string& LoadedBytes() {
  static std::string bytes;
  return bytes;
}

// The lines that cannot be read: those the parse dropped, and the values of
// the program's number keys that are no number.
void CountUnreadable(const tIniText& aIni, int32_t& aCount, int32_t& aFirst) {
  aCount = aIni.UnreadableLines;
  aFirst = aIni.FirstUnreadableLine;
  auto check = [&](std::string_view aSection, std::string_view aKey) {
    const tIniText::tSection* s = aIni.Section(aSection);
    if (s == nullptr) return;
    for (const tIniText::tLine& l : s->Lines) {
      int32_t number = 0;
      if (l.Key.empty() || !SameText(l.Key, aKey) || TryStrToInt(l.Value, number)) continue;
      ++aCount;
      if (aFirst == 0 || l.LineNo < aFirst) aFirst = l.LineNo;
    }
  };
  for (const tOptionKey& key : OptionKeys())
    if (key.Kind != tKind::Text) check(key.Section, key.Key);
  check(kHistory, VersionKey());
}

struct tIniRead {
  tOptionsRead Result;
  bool Readable = true;  // false: the file is there but could not be read
  std::string Bytes;
};

// What stands in the options file's place when it is there but no regular
// file ("" when nothing is there): a link is followed, as the read would.
std::string NotAnOptionsFile(const std::string& aPath) {
  struct stat st {};
  if (::stat(aPath.c_str(), &st) != 0) return {};
  if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
  if (S_ISFIFO(st.st_mode)) return "is a FIFO, not a file";
  return "is not a regular file";
}

// Reads the file into aIni. A file that cannot be read whole, or holds lines
// that cannot be read, is kept as a copy and told in one trace line, unless
// its bytes are aAlreadyKept. Anything else in the file's place gives the
// defaults, is said, and counts as not readable, so that it is not written over.
tIniRead ReadIni(const std::string& aPath, tIniText& aIni, const std::string* aAlreadyKept) {
  tIniRead r;
  if (!FileExists(aPath)) {
    // Something else in the file's place (a folder, a FIFO, which would
    // block the read) is never read or written over, and is said.
    if (const std::string what = NotAnOptionsFile(aPath); !what.empty()) {
      r.Result.Found = true;
      r.Readable = false;
      r.Result.Problem = "Options file \"" + aPath + "\" " + what + ": the defaults hold";
      WriteTrace("===== " + r.Result.Problem);
    }
    return r;
  }
  r.Result.Found = true;
  const bool read = ReadFileBytes(aPath, r.Bytes, kMaxOptionsBytes + 1);
  const bool tooLong = read && r.Bytes.size() > kMaxOptionsBytes;
  int32_t bad = 0, first = 0;
  if (read && !tooLong) {
    aIni = tIniText::Parse(r.Bytes);
    CountUnreadable(aIni, bad, first);
  }
  if (read && !tooLong && bad == 0) return r;

  std::string what;
  std::string kept;
  if (!read) {
    r.Readable = false;
    what = "cannot be read";
  } else if (tooLong) {
    aIni = tIniText();
    r.Bytes.clear();
    what = "is too long to be an options file";
    // So long a file is set aside whole rather than copied.
    const std::string aside = aPath + std::string(kDamagedOptionsSuffix);
    for (int n = 1; n < 100 && kept.empty(); ++n) {
      const std::string name = n == 1 ? aside : aside + "-" + std::to_string(n);
      if (RenameNoReplace(aPath, name) == 0) kept = name;
    }
  } else {
    if (aAlreadyKept != nullptr && *aAlreadyKept == r.Bytes) return r;
    what = Format("has %d line(s) that cannot be read, the first is line %d",
                  {int64_t{bad}, int64_t{first}});
    kept = KeepCopy(aPath, r.Bytes);
  }
  r.Result.Problem = "Options file \"" + aPath + "\" " + what +
                     ": what cannot be read has its default; " +
                     (kept.empty() ? std::string("no copy could be kept")
                                   : "the file as it was is kept as \"" + kept + "\"");
  WriteTrace("===== " + r.Result.Problem);
  return r;
}

void ApplyKey(const tIniText& aIni, const tOptionKey& aKey) {
  const std::string* value = aIni.Find(aKey.Section, aKey.Key);
  if (value == nullptr) return;
  int32_t number = 0;
  switch (aKey.Kind) {
    case tKind::Text: *aKey.Text = *value; break;
    case tKind::Integer:
      if (TryStrToInt(*value, number)) *aKey.Integer = number;
      break;
    case tKind::Boolean:
      if (TryStrToInt(*value, number)) *aKey.Flag = number != 0;
      break;
  }
}

std::string WithSlash(std::string aDir) {
  if (aDir.empty() || aDir.back() != '/') aDir += '/';
  return aDir;
}

}  // namespace

std::string OptionsFilePath() { return ProgramFolder() + std::string(kOptionsFileName); }

tOptionsRead ReadOptionsFile(const std::string& aPath) {
  tIniText ini;
  const tIniRead read = ReadIni(aPath, ini, nullptr);
  for (const tOptionKey& key : OptionKeys()) ApplyKey(ini, key);
  return read.Result;
}

tOptionsRead LoadOptions() {
  const std::string version = GetFileVersionText("");
  ProgramVersion = version.empty() ? std::string(kProgramFileVersion) : version;
  DetectDeveloperMode();
  const std::string path = OptionsFilePath();
  tIniText ini;
  tIniRead read = ReadIni(path, ini, nullptr);
  LoadedBytes() = std::move(read.Bytes);
  int32_t runs = 0;
  if (const std::string* v = ini.Find(kHistory, VersionKey()); v == nullptr || !TryStrToInt(*v, runs))
    runs = 0;
  RunCounter = runs + 1;
  for (const tOptionKey& key : OptionKeys()) ApplyKey(ini, key);
  // The settings folder is no place for photos: without a folder of the
  // remembered one, the dialogs start in the home folder.
  const std::string startFolder = StartFolder();
  if (!FolderExists(LastDirName)) LastDirName = WithSlash(FindExistingFolder(LastDirName, startFolder));
  // The download folder is never guessed: the sort test moves the photos it
  // finds, so a folder not chosen (or gone) stays as read and moves nothing.
  return read.Result;
}

bool SaveOptions() {
  const std::string path = OptionsFilePath();
  // What the file holds now (another run may have added its version's key).
  tIniText old;
  const tIniRead read = ReadIni(path, old, &LoadedBytes());
  if (!read.Readable) {
    // Written over, a file that could not be read would be lost.
    WriteTrace("===== Options file not written: \"" + path + "\"");
    return false;
  }

  auto value = [](const tOptionKey& aKey) -> std::string {
    switch (aKey.Kind) {
      case tKind::Text:
        // A name with a line break cannot stand in the file; it reads back as unknown.
        return IsIniLineText(*aKey.Text) ? *aKey.Text : std::string(kNotFound);
      case tKind::Integer: return std::to_string(*aKey.Integer);
      case tKind::Boolean: return *aKey.Flag ? "1" : "0";
    }
    return {};
  };

  // The program's sections and keys in their order, each section followed by
  // the other keys it held; then the sections of others.
  tIniText out;
  for (const char* section : kSectionOrder) {
    for (const tOptionKey& key : OptionKeys()) {
      if (!SameText(key.Section, section)) continue;
      out.Set(section, key.Key, value(key));
      if (key.Text == &LastDownloadDir) out.Set(section, VersionKey(), std::to_string(RunCounter));
    }
    if (const tIniText::tSection* before = old.Section(section)) {
      for (const tIniText::tLine& line : before->Lines) {
        if (line.Key.empty()) out.Sections.back().Lines.push_back(line);
        else if (out.Find(section, line.Key) == nullptr) out.Set(section, line.Key, line.Value);
      }
    }
  }
  for (const tIniText::tSection& s : old.Sections) {
    bool ours = false;
    for (const char* section : kSectionOrder) ours = ours || SameText(s.Name, section);
    if (ours) continue;
    if (s.Name.empty()) out.Sections.insert(out.Sections.begin(), s);
    else out.Sections.push_back(s);
  }

  tOutputFile file;
  bool ok = file.Open(path);
  if (ok) {
    try {
      file.Write(out.Text());
    } catch (const std::exception&) {
      ok = false;
    }
    ok = ok && file.Commit();
  }
  if (!ok) {
    file.Discard();
    WriteTrace("===== Options file not written: \"" + path + "\"");
  }
  return ok;
}
