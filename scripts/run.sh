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
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# The same options as scripts/test.sh gives this folder, so neither undoes the other.
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQL_TESTS=ON "${launcher[@]}" >/dev/null
# A first build compiles the whole program: say so before its lines begin.
if [[ ! -x "$build/cli/quarzlens" ]]; then
  echo "run.sh: the first build compiles all of Quarzlens and takes several minutes;" \
       "later runs build only what changed." >&2
fi
cmake --build "$build" --target quarzlens quarzlens-gui quarzlens_bench -j "$(nproc)" >&2
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  if (($# == 0)); then set -- "$repo/samples/sample.jpg"; fi
  exec "$build/cli/quarzlens-gui" "$@"
fi
exec "$build/cli/quarzlens" "$@"
