#!/usr/bin/env bash
# Sets up, builds and runs the test suite twice: a Release build, then a build
# with AddressSanitizer and UndefinedBehaviorSanitizer. Fails on any test
# failure or sanitizer report, and when a build holds no test at all.
# build/release is configured as scripts/run.sh configures it, so the two
# share it without undoing each other's options. Both builds fail on a warning
# in the project's own code.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh
jobs=$(nproc)
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
if [[ ! -d ../shared/corpus ]]; then
  echo "Note: ../shared/corpus is missing; the tests that read the sample images skip." >&2
fi
# run_suite DIR TARGETS CMAKE_ARGS...: TARGETS "all", or only the test programs
# (and the driver they run), which spares the sanitizer build the programs
# that no test runs.
run_suite() {
  local dir=$1 targets=$2; shift 2
  cmake -S . -B "$dir" -G Ninja -DQL_TESTS=ON "${launcher[@]}" "$@" >/dev/null
  if [[ $targets == all ]]; then
    cmake --build "$dir" -j "$jobs"
  else
    local wanted=(quarzlens quarzlens_tests)
    # The window's test exists where Qt 6 Widgets was found; else its place-holder test fails.
    if cmake --build "$dir" --target help | grep -q '^quarzlens_gui_tests:'; then
      wanted+=(quarzlens_gui_tests)
    fi
    cmake --build "$dir" -j "$jobs" --target "${wanted[@]}"
  fi
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error
}
run_suite build/release all -DCMAKE_BUILD_TYPE=Release -DQL_WERROR=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build/sanitize tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQL_SANITIZE=ON -DQL_WERROR=ON
echo "All tests passed (Release and sanitizers)."
