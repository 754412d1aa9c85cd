#include "core/e_path_watch.h"

#include <fcntl.h>
#include <signal.h>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>

namespace {
// One inotify instance serves the process. Its events raise SIGIO, whose
// handler only notes that something changed; nothing else is done in it.
// Where the signal cannot arrive (a handler of someone else's, or SIGIO
// blocked when the watch is armed) the descriptor itself is asked instead.
volatile std::sig_atomic_t gChanged = 0;
int gInotify = -1;
bool gSetUp = false;
bool gOurHandler = false;
bool gSignalArrives = false;  // as found when a watch was last armed

void OnWatchSignal(int) { gChanged = 1; }

// Reads the pending events away, so that the next one raises the signal again.
void DrainEvents() {
  alignas(inotify_event) char buffer[4096];
  while (read(gInotify, buffer, sizeof buffer) > 0) {
  }
}

bool EventsPending() {
  int bytes = 0;
  return ioctl(gInotify, FIONREAD, &bytes) != 0 || bytes > 0;
}

// Whether SIGIO reaches our handler on this thread now.
bool SignalArrives() {
  if (!gOurHandler) return false;
  sigset_t blocked;
  return pthread_sigmask(SIG_BLOCK, nullptr, &blocked) == 0 && sigismember(&blocked, SIGIO) == 0;
}

bool InstallHandler() {
  struct sigaction current {};
  // A handler of someone else's stays.
  if (sigaction(SIGIO, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return false;
  struct sigaction action {};
  action.sa_handler = OnWatchSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return sigaction(SIGIO, &action, nullptr) == 0;
}

bool SetUp() {
  if (gSetUp) return gInotify >= 0;
  gSetUp = true;
  const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) return false;
  gInotify = fd;
  const int flags = fcntl(fd, F_GETFL);
  gOurHandler = flags >= 0 && InstallHandler() && fcntl(fd, F_SETOWN, getpid()) == 0 &&
                fcntl(fd, F_SETFL, flags | O_ASYNC) == 0;
  return true;
}
}  // namespace

void tPathWatch::Watch(const std::string& aPath) {
  Stop();
  if (!SetUp()) return;
  // A link count that changes (a removal), a new name, or the file gone.
  fWatch = inotify_add_watch(gInotify, aPath.c_str(), IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF);
  Rearm();
}

void tPathWatch::Stop() {
  if (fWatch >= 0) inotify_rm_watch(gInotify, fWatch);
  fWatch = -1;
}

bool tPathWatch::MayHaveMoved() const {
  if (fWatch < 0 || gChanged != 0) return true;
  return !gSignalArrives && EventsPending();
}

void tPathWatch::Rearm() {
  if (fWatch < 0) return;
  gSignalArrives = SignalArrives();
  gChanged = 0;
  DrainEvents();
}
