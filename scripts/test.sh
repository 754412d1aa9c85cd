#!/usr/bin/env bash
# Sets up, builds and runs the test suite twice: a Release build, then a build
# with AddressSanitizer and UndefinedBehaviorSanitizer. Fails on any test
# failure or sanitizer report, and when a build holds no test at all.
# build/release is configured as scripts/run.sh configures it, so the two
# share it without undoing each other's options: after the run command this
# one compiles only the tests and the programs that it did not build. Under CI
# both builds fail on a warning in the project's own code
# (scripts/build_options.sh). Before each build and each suite a line of its
# own ("test.sh: ...") says what comes.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh
jobs=$(nproc)
source scripts/build_options.sh
if [[ ! -d ../shared/corpus ]]; then
  echo "Note: ../shared/corpus is missing; the tests that read the sample images skip." >&2
fi

say() { echo "test.sh: $*"; }

# run_suite DIR NAME TARGETS CMAKE_ARGS...: TARGETS "all", or only the test
# programs (and the driver they run), which spares the sanitizer build the
# programs that no test runs. NAME says which build it is in the lines.
run_suite() {
  local dir=$1 name=$2 targets=$3; shift 3
  cmake -S . -B "$dir" -G Ninja -DQL_TESTS=ON "${ql_launcher[@]}" "$@" >/dev/null
  local wanted=()
  if [[ $targets != all ]]; then
    wanted=(quarzlens quarzlens_tests)
    # The window's test exists where Qt 6 Widgets was found; else its place-holder test fails.
    if cmake --build "$dir" --target help | grep -q '^quarzlens_gui_tests:'; then
      wanted+=(quarzlens_gui_tests)
    fi
  fi
  local missing total
  read -r missing total < <(bash scripts/objects_missing.sh "$dir" "${wanted[@]}")
  # The tests' files take longer to compile than the program's: a quarter of
  # the build is already minutes.
  if ((missing * 4 > total)); then
    say "building the $name build ($dir): $missing of its $total files to compile:" \
        "several minutes the first time, less where ccache has kept them."
  elif ((missing > 0)); then
    say "building the $name build ($dir): $missing of its $total files to compile."
  else
    say "building the $name build ($dir): all of its $total files compiled before," \
        "only what changed since."
  fi
  local build=(cmake --build "$dir" -j "$jobs")
  if ((${#wanted[@]})); then build+=(--target "${wanted[@]}"); fi
  "${build[@]}"
  local tests
  tests=$(ctest --test-dir "$dir" -N | sed -n 's/^Total Tests: //p')
  say "running the ${tests:-0} tests of the $name build, $jobs at a time."
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error
}
run_suite build/release Release all -DCMAKE_BUILD_TYPE=Release -DQL_WERROR="$ql_werror"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build/sanitize sanitizer tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQL_SANITIZE=ON -DQL_WERROR="$ql_werror"
echo "All tests passed (Release and sanitizers)."
