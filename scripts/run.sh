#!/usr/bin/env bash
# Sets up and builds (Release). Where a display is available it starts the
# window on the given file (or on the built-in sample image when none is
# given); otherwise the command-line driver prints the report of the given
# files (or of the sample). It runs from any folder: the arguments are passed
# on as they are, relative paths meaning the caller's folder, and the set-up
# and build lines go to standard error, so that standard output holds only the
# report.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$repo/build/release
bash "$repo/scripts/setup.sh" >&2
source "$repo/scripts/build_options.sh"
# The same options as scripts/test.sh gives this folder, so that neither
# undoes the other: every compile line stays the same, and the test command
# after this one compiles only the tests and the programs not built here.
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQL_TESTS=ON -DQL_WERROR="$ql_werror" \
  "${ql_launcher[@]}" >/dev/null
targets=(quarzlens quarzlens-gui quarzlens_bench)
# A build that has most of the program to compile, most of its object files
# not there yet (a fresh clone, or after rm -rf build), says so before its
# lines begin.
read -r missing total < <(bash "$repo/scripts/objects_missing.sh" "$build" "${targets[@]}")
if ((missing * 2 > total)); then
  echo "run.sh: the build compiles $missing of the program's $total files: several minutes" \
       "the first time, seconds where ccache has kept them; later runs build only what changed." >&2
fi
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)" >&2
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  if (($# == 0)); then set -- "$repo/samples/sample.jpg"; fi
  exec "$build/cli/quarzlens-gui" "$@"
fi
exec "$build/cli/quarzlens" "$@"
