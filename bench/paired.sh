#!/usr/bin/env bash
# Paired CPU-time comparison of the driver with another metadata reader over
# one list of files: the two programs run in turn, RUNS times, and each pair
# gives one ratio (our user + sys time over theirs), so a load that changes
# during the measurement touches both sides of a pair alike. Prints every
# pair, then the minimum, median and maximum ratio and our largest peak memory.
#
#   bench/paired.sh [-n RUNS] [-b BUILD] LIST [OTHER_COMMAND...]
#
# LIST holds one file path a line; OTHER_COMMAND defaults to "exiv2 -pa".
# RUNS defaults to 9, BUILD to build/release.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=9
build=build/release
while [[ "${1:-}" == -* ]]; do
  case $1 in
    -n) runs=$2; shift 2 ;;
    -b) build=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
list=${1:?usage: bench/paired.sh [-n RUNS] [-b BUILD] LIST [OTHER_COMMAND...]}
shift
other=("$@")
((${#other[@]})) || other=(exiv2 -pa)
driver="$build/cli/quarzlens"
[[ -x "$driver" ]] || { echo "no $driver (build it first)" >&2; exit 2; }
mapfile -t files <"$list"

# Prints "cpu_seconds peak_kb" of one run of the given command over the files,
# the CPU time to the microsecond (bench/cpu_time.cpp).
timer="$build/bench/quarzlens_cpu_time"
[[ -x "$timer" ]] || { echo "no $timer (build it first)" >&2; exit 2; }
measure() {
  local timing
  timing=$(mktemp)
  "$timer" "$@" "${files[@]}" 2>"$timing" >/dev/null || true
  awk 'END { printf "%.4f %d\n", $1, $2 }' "$timing"
  rm -f "$timing"
}

# The load of the machine, said with the figures: other work running beside
# the pairs lengthens both sides, though not always alike.
load() { cut -d' ' -f1-3 /proc/loadavg; }
echo "load before: $(load)"
ratios=()
peak=0
for ((i = 1; i <= runs; i++)); do
  read -r ours ours_kb < <(measure "$driver" --raw --)
  read -r theirs _ < <(measure "${other[@]}")
  ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.3f", a / b }')
  ratios+=("$ratio")
  ((ours_kb > peak)) && peak=$ours_kb
  echo "pair $i: ours ${ours}s, theirs ${theirs}s, ratio $ratio"
done
echo "load after: $(load)"
printf '%s\n' "${ratios[@]}" | sort -g | awk -v peak="$peak" '
  { r[NR] = $1 }
  END {
    m = (NR % 2) ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
    printf "ratio min %.3f, median %.3f, max %.3f over %d pairs; our peak %.1f MB\n",
           r[1], m, r[NR], NR, peak / 1024
  }'
