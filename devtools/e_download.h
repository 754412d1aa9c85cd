// The download sort test: in repeated passes over a download folder, every
// image that arrived is read as the window reads a file, the camera that made
// it worked out, and the file moved into a folder per camera below the
// download folder, under a name that starts with the camera key.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What the test needs of whoever runs it: the window, or the command-line
// driver without one.
class tSortTestHost {
 public:
  virtual ~tSortTestHost() = default;
  // Reads the image into ImgData (the window shows it, without its segment tabs).
  virtual void ReadImage(const std::string& aPath) = 0;
  // The running flag: on while the test runs; Stop clears it.
  virtual bool Running() const = 0;
  virtual void SetRunning(bool aOn) = 0;
  // The pass limit as typed (read before every pass; not a number counts as 5).
  virtual std::string PassLimitText() const = 0;
  // The window's share of the start and of the end of a run.
  virtual void RunStarts() {}
  virtual void RunEnds() {}
  // One step of the pause between passes.
  virtual void Sleep100ms();
  // One line for a file that stays where it is, naming it and why.
  virtual void FileNotMoved(const std::string& aLine) { (void)aLine; }
};

struct tSortTestResult {
  bool Started = false;
  int32_t Passes = 0;
  int32_t FilesMoved = 0;
  int32_t FoldersMade = 0;
  int32_t FilesLeft = 0;  // image files still in the download folder at the end
  int32_t NotMoved = 0;   // moves not made, each said through FileNotMoved
  // Of those, the ones that failed for another reason than a file still
  // being written (a clash, a folder that cannot be used, a refused move).
  int32_t MovesFailed = 0;
  std::vector<std::pair<std::string, std::string>> Moves;  // from, to (below the folder)
};

// The whole test on aFolder. An empty folder name (or one never chosen), or
// a folder that is not there, starts nothing and says so in the status bar. DebugMode and FileOutputRPT are off while it runs and are
// back as they were on every way out.
tSortTestResult RunDownloadSortTest(tSortTestHost& aHost, const std::string& aFolder);

// The version text of the sort test's unit.
extern const char* const ke_downloadVersion;
