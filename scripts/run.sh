#!/usr/bin/env bash
# Sets up and builds (Release). Where a display is available it starts the
# window on the first given file, or on the built-in sample image when none is
# given; otherwise the command-line driver prints the report of the given
# files (or of the sample).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQL_TESTS=OFF >/dev/null
cmake --build build/release --target quarzlens quarzlens-gui quarzlens_bench -j "$(nproc)"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec build/release/cli/quarzlens-gui "${1:-$PWD/samples/sample.jpg}"
fi
exec build/release/cli/quarzlens "$@"
