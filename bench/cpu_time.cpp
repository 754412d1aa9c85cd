// Runs a command and prints what the system counted for it: its user + system
// CPU time in seconds, to the microsecond, and its peak memory in kilobytes.
// GNU time prints the CPU times in steps of 10 ms, which for a run of a few
// tenths of a second is a few percent of the figure.
//
//   quarzlens_cpu_time COMMAND [ARG...]
//
// The command's own output goes where this program's goes; the figures go to
// standard error as one line "CPU_SECONDS PEAK_KB". The exit status is the
// command's (127 when it cannot be run).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: quarzlens_cpu_time COMMAND [ARG...]\n");
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 127;
  }
  if (child == 0) {
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) < 0) {
    std::perror("wait4");
    return 127;
  }
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  std::fprintf(stderr, "%.6f %ld\n", seconds(usage.ru_utime) + seconds(usage.ru_stime),
               usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
