// The paths the program takes from outside its menu: the command line at
// start (a plain path, or a browser's download hand-off) and the clipboard
// at every activation. The TFormMain parts are in app/e_handoff.cpp; these
// are the pieces that need no window.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The marker of a browser's download hand-off in argument 1, and the
// separators in it: the downloaded file before the first "|", the download
// address after it, the rest after "||".
inline constexpr std::string_view kBrowserHandoffMarker = "|Firefox";

// How long the hand-off waits for the downloaded file: up to Tries tries
// IntervalMs apart for it to be there and readable, then up to StableTries
// looks IntervalMs apart for its size to stop changing.
struct tHandoffWait {
  int32_t Tries = 30;
  int32_t IntervalMs = 100;
  int32_t StableTries = 50;
};

// Whether the file is a regular file that can be opened for reading.
bool CanOpenFile(const std::string& aFileName);

// Waits as aWait says; false when the file never came (a trace line tells
// which wait ended).
bool WaitForHandoffFile(const std::string& aFile, const tHandoffWait& aWait);

// The readable name a downloaded file gets, from argument 1: the last path
// component of the download address, "=", "?", "&", "_" and blanks made
// "-", runs of "-" made one, a "." not followed by "J", "j" or "r" made "-",
// the extension in lower case. Without "||" in the argument, or when nothing
// is left, the downloaded file's own name.
std::string BrowserHandoffName(std::string_view aArg1);

// The new name of the downloaded file's siblings without extension: make
// "-" model "_" name when the file had a camera (make and model as read),
// else the name; path separators and ":" in them become "-", and the result
// is one safe path component.
std::string BrowserHandoffBaseName(std::string_view aMake, std::string_view aModel,
                                   bool aHasCamera, std::string_view aName);

// The extension a sibling keeps: its own, ".JPG" in lower case, ".jpg" for
// a name without one.
std::string BrowserHandoffExtension(std::string_view aEntryName);
