// The command-line and clipboard hand-offs of the main window.
#include "app/e_handoff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "app/e_main.h"
#include "core/e_fileio.h"
#include "core/e_files.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "core/e_trace.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "ui/e_clipboard.h"

namespace {
constexpr std::string_view kCommandLineTrace = "===== Started with command prompt parameters: ";

void Sleep(int32_t aMs) {
  if (aMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(aMs));
}

bool StatOf(const std::string& aFile, struct stat& aOut) { return stat(aFile.c_str(), &aOut) == 0; }

// A "." before the last character that is not followed by "J", "j" or "r"
// becomes "-" (so "a.b.jpg" is "a-b.jpg" and "x.JPG" keeps its dot).
void DotsToDashes(std::string& aName) {
  for (size_t i = 0; i + 1 < aName.size(); ++i) {
    const char next = aName[i + 1];
    if (aName[i] == '.' && next != 'J' && next != 'j' && next != 'r') aName[i] = '-';
  }
}

std::string FolderOf(const std::string& aPath) {
  const size_t slash = aPath.rfind('/');
  return slash == std::string::npos ? std::string() : aPath.substr(0, slash + 1);
}

// The regular files of aFolder named aBase or aBase + "." + anything, in name order.
std::vector<std::string> SiblingFiles(const std::string& aFolder, const std::string& aBase) {
  std::vector<std::string> names;
  for (const std::string& name : SortedFolderNames(aFolder.empty() ? "." : aFolder)) {
    if (name != aBase && !StartsWith(name, aBase + ".")) continue;
    struct stat st;
    if (lstat((aFolder + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
  }
  return names;
}
}  // namespace

bool CanOpenFile(const std::string& aFileName) {
  struct stat st;
  if (!StatOf(aFileName, st) || !S_ISREG(st.st_mode)) return false;
  const int fd = open(aFileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool WaitForHandoffFile(const std::string& aFile, const tHandoffWait& aWait) {
  bool ready = CanOpenFile(aFile);
  for (int32_t i = 0; !ready && i < aWait.Tries; ++i) {
    Sleep(aWait.IntervalMs);
    ready = CanOpenFile(aFile);
  }
  if (!ready) {
    struct stat st;
    WriteTrace(std::string(kCommandLineTrace) +
               (StatOf(aFile, st) ? "File cannot be opened: " : "File not exist: ") + aFile);
    return false;
  }
  // Linux does not lock a file that is being written: the download is taken
  // as done once its size and time stamp hold still for one interval.
  struct stat before;
  if (!StatOf(aFile, before)) return false;
  for (int32_t i = 0; i < aWait.StableTries; ++i) {
    Sleep(aWait.IntervalMs);
    struct stat now;
    if (!StatOf(aFile, now)) return false;
    if (now.st_size == before.st_size && now.st_mtim.tv_sec == before.st_mtim.tv_sec &&
        now.st_mtim.tv_nsec == before.st_mtim.tv_nsec)
      return true;
    before = now;
  }
  WriteTrace(std::string(kCommandLineTrace) + "File still changing: " + aFile);
  return true;
}

std::string BrowserHandoffName(std::string_view aArg1) {
  const int64_t bar = PPos("|", aArg1);
  const std::string file = PCopy(aArg1, 1, bar - 1);
  const int64_t doubleBar = PPos("||", aArg1);
  std::string name = doubleBar > 0 ? PCopy(aArg1, bar + 1, doubleBar - 1) : std::string();
  while (PPos("/", name) > 0) PDelete(name, 1, PPos("/", name));
  while (PPos("|", name) > 0) PDelete(name, PPos("|", name), 100);
  for (char& c : name)
    if (c == '=' || c == '?' || c == '&' || c == '_' || c == ' ') c = '-';
  while (PPos("--", name) > 0) PDelete(name, PPos("--", name), 1);
  DotsToDashes(name);
  // Without an address the file keeps its own name.
  if (name.empty()) name = ExtractFileName(file);
  WriteTrace("===== 10 " + name);
  const std::string ext = ExtractFileExt(name);
  return ChangeFileExt(name, LowerCase(ext));
}

std::string BrowserHandoffBaseName(std::string_view aMake, std::string_view aModel,
                                   bool aHasCamera, std::string_view aName) {
  // The name's extension goes first: a make such as "E.Corp" must not look like one.
  std::string base = aHasCamera ? std::string(aMake) + "-" + std::string(aModel) + "_" : std::string();
  base += ChangeFileExt(aName, "");
  for (char& c : base)
    if (c == '/' || c == '\\' || c == ':') c = '-';
  return SafePathComponent(base);
}

std::string BrowserHandoffExtension(std::string_view aEntryName) {
  const std::string ext = ExtractFileExt(aEntryName);
  if (ext.empty()) return ".jpg";
  return ext == ".JPG" ? std::string(".jpg") : ext;
}

void TFormMain::ProcessCommandLine(const std::vector<std::string>& aArgs) {
  const std::string arg1 = aArgs.size() > 0 ? aArgs[0] : std::string();
  const std::string arg2 = aArgs.size() > 1 ? aArgs[1] : std::string();
  if (DebugMode)
    WriteTrace(std::string(kCommandLineTrace) + IntToStr(static_cast<int64_t>(aArgs.size())) + " - \"" +
               arg1 + "\" \"" + arg2 + "\"");
  if (arg1.empty()) return;
  if (arg1.find(kBrowserHandoffMarker) == std::string::npos) {
    // A path with a blank that reached the program as two arguments.
    const std::string path = arg2.empty() ? arg1 : arg1 + " " + arg2;
    // Shown whole, as New File shows a file: the user asked for this one.
    RunFileCommand([&] { OpenedAtStart(path); });
    return;
  }
  BrowserHandoff(arg1);
}

void TFormMain::BrowserHandoff(const std::string& aArg1) {
  const std::string file = aArg1.substr(0, aArg1.find('|'));
  WaitForHandoffFile(file, HandoffWait);
  RunFileCommand([&] { ProcessFile(file, true); });

  const std::string folder = FolderOf(file);
  const std::string name = BrowserHandoffName(aArg1);
  const tImageInfo* exif = ImgData != nullptr ? ImgData->ExifObj.get() : nullptr;
  const std::string base = BrowserHandoffBaseName(exif ? exif->sMake : "", exif ? exif->sModel : "",
                                                  exif != nullptr, name);
  if (DebugMode) WriteTrace("===== Rename started: \"" + folder + base + "\"");
  try {
    for (const std::string& entry : SiblingFiles(folder, ChangeFileExt(ExtractFileName(file), ""))) {
      const std::string ext = BrowserHandoffExtension(entry);
      WriteTrace("===== 24 " + ext);
      const std::string target = folder + base + ext;
      WriteTrace("===== 30 " + folder + base);
      const std::string source = folder + entry;
      if (source != target && RenameNoReplace(source, target) != 0)
        WriteTrace("===== Error renaming file:\"" + source + "\" => \"" + target + "\"");
      WriteTrace("===== 40 \"" + target + "\"");
    }
  } catch (const std::exception&) {
    // A folder that cannot be read ends the renaming; the file was read.
  }
}

void TFormMain::AppOnActivate() {
  // Nothing else starts while a file is read; the clipboard stays as it is.
  if (Busy()) return;
  tClipboard& clipboard = Clipboard();
  if (!clipboard.HasText()) return;
  std::string text = clipboard.PathText();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // Only an absolute path of one line is taken (a report the program copied
  // itself begins with "File =" and is no path).
  if (text.empty() || text.front() != '/' || text.find('\n') != std::string::npos) return;
  if (DebugMode) WriteTrace("===== Started from clipboard: \"" + text + "\"");
  if (!FileExists(text)) return;
  if (!RunFileCommand([&] {
        ProcessHandedFile(text);
        ShowLoadedReport();
      }))
    return;
  clipboard.SetText(MemoReport.Lines.Text());
  MemoReport.SelStart = 1;
}
