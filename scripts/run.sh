#!/usr/bin/env bash
# Sets up, builds (Release) and runs the command-line driver on the given files,
# or on the built-in sample image when none is given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQL_TESTS=OFF >/dev/null
cmake --build build/release --target quarzlens quarzlens_bench -j "$(nproc)"
exec build/release/cli/quarzlens "$@"
