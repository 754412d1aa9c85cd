// The folder-tree walk of the Directory command, shared with the command-line
// driver so that both read the same files in the same order.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

// The image files the walk reads: extensions .jpg, .nef, .tif and .thm in any case.
bool IsWalkedImage(std::string_view aName);

// The extensions of the image files the open dialog shows, in its order.
inline constexpr std::string_view kOpenDialogExtensions[] = {".jpg", ".jpeg", ".jpe", ".thm",
                                                             ".tif", ".tiff", ".nef", ".orf"};
// A file the open dialog shows: one of those extensions in any case.
bool IsOpenDialogImage(std::string_view aName);
// Those extensions joined by aSeparator, each after aPrefix ("*" gives "*.jpg").
std::string OpenDialogExtensionsText(std::string_view aPrefix, std::string_view aSeparator);

// One walk of a folder tree: names in byte order, each sub-folder where its
// name stands, links to folders not followed (a link to an image file is read
// like the file), only regular files, each folder once (a bind mount of a
// folder into itself is not walked again) and at most 1000 levels deep; what
// it leaves out is said (Skipped).
struct tImageTreeWalk {
  // Called as each folder is entered; may be empty.
  std::function<void()> EnterFolder;
  // Called with each image file's path and name; false ends the walk.
  std::function<bool(const std::string& aPath, const std::string& aName)> Image;
  // Which files are images; the Directory command's own list unless changed.
  bool (*Takes)(std::string_view aName) = IsWalkedImage;
  // Called once for each folder whose files (or some of them) the walk could
  // not take, with why: it cannot be read, it lies deeper than the walk goes,
  // its paths are too long. May be empty; SkippedFolders counts them anyway.
  std::function<void(const std::string& aFolder, const std::string& aWhy)> Skipped;
  int32_t SkippedFolders = 0;
  // Called for each entry whose name the walk takes that it cannot read: a
  // symbolic link that leads to nothing, to a folder or to a device; a FIFO,
  // a device or a socket (a folder of such a name is walked). May be empty;
  // SkippedEntries counts them anyway. An entry gone since its folder was
  // read is no such entry.
  std::function<void(const std::string& aPath, const std::string& aWhy)> SkippedEntry;
  int32_t SkippedEntries = 0;

  // False when Image ended the walk.
  bool Walk(const std::string& aFolder);
  // During Image: what stat() says of the file handed to it (the walk has
  // just asked), which spares the caller asking again.
  const struct stat& Entry() const { return fEntry; }

 private:
  void Skip(const std::string& aFolder, const std::string& aWhy);
  void SkipEntry(const std::string& aPath, const std::string& aWhy);
  void SkipLink(const std::string& aPath, int aError);
  struct stat fEntry {};
  std::set<std::pair<uint64_t, uint64_t>> fFolders;
  int32_t fDepth = 0;
};
