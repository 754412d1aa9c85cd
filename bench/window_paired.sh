#!/usr/bin/env bash
# Paired CPU-time comparison of the window's Directory command with the
# driver over one folder: the driver (user + sys, to the microsecond) and the
# window walk benchmark ("walk CPU", the walk alone) run in turn, RUNS times,
# and each pair gives one ratio (window over driver), so a load that changes
# during the measurement touches both sides of a pair alike. With -c OTHER,
# the same pairs are run with the build OTHER as well, its pair right beside
# this build's (the two in turn first one, then the other), so that a change
# is measured against the build before it under the same load. Prints every
# pair, then the minimum, median and maximum ratio of each build.
#
#   bench/window_paired.sh [-n RUNS] [-b BUILD] [-c OTHER] FOLDER
#
# RUNS defaults to 11, BUILD to build/release. The window runs on Qt's
# offscreen platform unless QT_QPA_PLATFORM says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=11
build=build/release
other=
while [[ "${1:-}" == -* ]]; do
  case $1 in
    -n) runs=$2; shift 2 ;;
    -b) build=$2; shift 2 ;;
    -c) other=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
folder=${1:?usage: bench/window_paired.sh [-n RUNS] [-b BUILD] [-c OTHER] FOLDER}
builds=("$build")
[[ -n "$other" ]] && builds+=("$other")
for b in "${builds[@]}"; do
  for exe in cli/quarzlens bench/quarzlens_cpu_time bench/quarzlens_window_walk_bench; do
    [[ -x "$b/$exe" ]] || { echo "no $b/$exe (build it first)" >&2; exit 2; }
  done
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

# The driver's CPU seconds (user + sys) over the folder, to the microsecond
# (bench/cpu_time.cpp of the same build).
driver_cpu() {
  local timing
  timing=$(mktemp)
  "$1/bench/quarzlens_cpu_time" "$1/cli/quarzlens" --raw -- "$folder" 2>"$timing" >/dev/null || true
  awk 'END { printf "%.4f\n", $1 }' "$timing"
  rm -f "$timing"
}

# The window walk's own CPU seconds, from the benchmark's last line.
window_cpu() {
  "$1/bench/quarzlens_window_walk_bench" "$folder" 2>/dev/null | tail -n 1 |
    sed -n 's/.*walk CPU \([0-9.]*\) s.*/\1/p'
}

load() { cut -d' ' -f1-3 /proc/loadavg; }
echo "load before: $(load)"
declare -A ratios
for ((i = 1; i <= runs; i++)); do
  order=("${builds[@]}")
  # Every other pair the builds take their turns the other way round.
  if ((${#order[@]} == 2 && i % 2 == 0)); then order=("${order[1]}" "${order[0]}"); fi
  line="pair $i:"
  for b in "${order[@]}"; do
    d=$(driver_cpu "$b")
    w=$(window_cpu "$b")
    r=$(awk -v w="$w" -v d="$d" 'BEGIN { printf "%.3f", (d > 0 ? w / d : 0) }')
    ratios[$b]+="$r "
    line+=" $b: driver ${d}s, window ${w}s, ratio $r;"
  done
  echo "${line%;}"
done
echo "load after: $(load)"
for b in "${builds[@]}"; do
  printf '%s\n' ${ratios[$b]} | sort -g | awk -v b="$b" '
    { r[NR] = $1 }
    END {
      m = (NR % 2) ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
      printf "%s: ratio min %.3f, median %.3f, max %.3f over %d pairs\n", b, r[1], m, r[NR], NR
    }'
done
