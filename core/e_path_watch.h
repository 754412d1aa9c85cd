// Whether a file opened by its path has since left that path (removed,
// renamed away or replaced), asked without a system call: the kernel reports
// such a change of the file through inotify, whose signal sets a flag (where
// the signal cannot arrive, the inotify descriptor is asked instead). A
// program that writes a line to a file it keeps open, and must follow the
// file when it is rotated or removed, asks this before every line instead of
// looking the path up each time.
#pragma once
#include <string>

class tPathWatch {
 public:
  tPathWatch() = default;
  tPathWatch(const tPathWatch&) = delete;
  tPathWatch& operator=(const tPathWatch&) = delete;
  ~tPathWatch() { Stop(); }

  // Watches the file aPath names now (call it right after opening the file).
  void Watch(const std::string& aPath);
  void Stop();
  // Whether the file may have left its path since Watch or Rearm: true after
  // a change of its links, name or attributes, and always where no watch
  // could be set up (no inotify, or its limits reached), so that the caller
  // then looks at the path itself.
  bool MayHaveMoved() const;
  // Waits for the next change again. Call it before looking whether the file
  // is still in place (a change of attributes only), so that a change right
  // after the look is not lost.
  void Rearm();

 private:
  int fWatch = -1;
};
