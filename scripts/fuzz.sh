#!/usr/bin/env bash
# Builds the fuzz target with clang (AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer) and runs a bounded campaign over the built-in seeds (makernote
# families and files whose structures share their parts) and the shared
# corpus. Fails on a crash, a sanitizer report, an input that runs longer than
# the timeout also when run alone, one that holds more than 256 MB of heap at
# its peak, a worker's memory use over 2 GB or a leak, and prints each
# reproducer (path, hex dump and base64, so it can be recovered from a log).
#
# The heap limit catches amplification: a file of the Release build reads
# within 100 MB, a structure walked once per pointer to it again takes far
# more. It is the fuzz target's own (tests/fuzz/fuzz_read.cpp): a worker's
# resident memory also holds its corpus and the sanitizers' quarantine of
# freed blocks, and grows over a run whatever one input costs.
#
# The work bound makes every input's time finite, so the timeout only catches
# a hang: it is ten times the slowest built-in seed as this build reads it on
# this machine at the start of the step (5 s at least), and counts each run of
# the target on its own (the leak check's second run of an input too). In the
# campaign the other workers and whatever else runs share the cores, so a
# sound input can go over it there; libFuzzer then saves it, and its worker
# stops while the others fuzz on. After the campaign, with the workers done,
# each input that went over the timeout is run again alone with the same
# options; it fails the step only when it is over the timeout there too, or
# fails in another way (scripts/fuzz_report.sh). The load of the campaign thus
# cannot make a sound input fail, and a hang still fails the step. One that
# passes alone is reported in a line with its time alone.
#
#   FUZZ_SECONDS       campaign length in seconds (default 180)
#   FUZZ_STEP_SECONDS  time for the whole step, build included (default 300):
#                      where the build took longer than that leaves, the
#                      campaign is cut to fit, but never below 60 s (an input
#                      run again alone adds its time to the step)
#   FUZZ_JOBS          parallel workers (default: the number of cores)
#   FUZZ_INPUTS        further input folders, separated by colons: read as
#                      seeds, never written (e.g. units saved from a run)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
seconds=${FUZZ_SECONDS:-180}
step=${FUZZ_STEP_SECONDS:-300}
jobs=${FUZZ_JOBS:-$(nproc)}
started=$SECONDS

# clang's fuzzer runtime is only recommended by the compiler package.
bash scripts/setup.sh clang libclang-rt-dev

# Only the two fuzz programs are built; -O1 with line tables keeps the build
# short and the stack traces readable.
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only -fno-sanitize-recover=undefined" \
  -DQL_FUZZ=ON -DQL_TESTS=OFF >/dev/null
# The build takes as many cores as the campaign: a smaller FUZZ_JOBS leaves
# the others to whatever else runs on the machine.
cmake --build "$build" -j "$jobs" --target fuzz_read fuzz_write_seeds
built=$SECONDS
echo "Fuzz build: $((built - started)) s"
# Some seconds go to the seeds, their timing and the closing report.
left=$((step - (built - started) - 20))
if ((left < seconds)); then
  seconds=$((left > 60 ? left : 60))
  echo "Note: the build left $((left > 0 ? left : 0)) s of the ${step} s step; fuzzing for ${seconds} s."
fi

# Everything the run writes (the corpus it grows, its logs, the decoders'
# error dumps, the reproducers) stays in a temporary folder.
work=$(mktemp -d "${TMPDIR:-/tmp}/quarzlens-fuzz.XXXXXX")
# A step that fails before the report (the seeds not written) keeps the folder too.
trap 'rc=$?; if ((rc != 0)) && [[ -d $work ]]; then echo "The folder $work is kept."; fi' EXIT
mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts"
"$build/tests/fuzz/fuzz_write_seeds" "$work/seeds"
dirs=("$work/corpus" "$work/seeds")
for d in camera tiff bad; do
  if [[ -d ../shared/corpus/$d ]]; then
    dirs+=("$(cd "../shared/corpus/$d" && pwd)")
  else
    echo "Note: ../shared/corpus/$d is missing; fuzzing without it."
  fi
done
IFS=: read -r -a inputs <<<"${FUZZ_INPUTS:-}"
for d in "${inputs[@]}"; do
  if [[ -d $d ]]; then
    dirs+=("$(cd "$d" && pwd)")
  elif [[ -n $d ]]; then
    echo "FUZZ_INPUTS: no folder $d" >&2
    exit 1
  fi
done

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Each seed once, in one process and smallest first, as a worker reads them
# at its start: libFuzzer prints the time of each. (Without its leak check,
# which runs an input a second time; the timeout counts one run.) A seed that
# fails here fails the campaign below, which reports it; a seed that hangs
# is given up after a minute, which no sound seed comes near.
mapfile -t seeds < <(find "$work/seeds" -type f -printf '%s %p\n' | sort -n | cut -d' ' -f2-)
(cd "$work" && "$repo/$build/tests/fuzz/fuzz_read" -detect_leaks=0 -timeout=60 "${seeds[@]}" \
  >"$work/seeds.log" 2>&1) || true
slowest=$(sed -n 's/^Executed .*\/\([^/]*\) in \([0-9]*\) ms$/\2 \1/p' "$work/seeds.log" | sort -n | tail -1)
slowest_ms=${slowest%% *}
timeout_s=$(((${slowest_ms:-0} * 10 + 999) / 1000))
timeout_s=$((timeout_s > 5 ? timeout_s : 5))
echo "Slowest built-in seed: ${slowest#* } in ${slowest_ms:-?} ms; timeout per input ${timeout_s} s"
echo "Fuzzing for ${seconds} s with ${jobs} workers over: ${dirs[*]:1}"
# The options for one input, which an input over the timeout is run with
# again alone. libFuzzer saves an input that ran longer than
# -report_slow_units as slow-unit-*: at the timeout, that is one which ended
# over it before its alarm looked, and not one within it.
unit_options=(-timeout="$timeout_s" -report_slow_units="$timeout_s" -rss_limit_mb=2048)
status=0
# The guard only matters if libFuzzer itself stops answering.
(cd "$work" && timeout --kill-after=30 $((seconds + 300 + timeout_s)) "$repo/$build/tests/fuzz/fuzz_read" \
  -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" "${unit_options[@]}" \
  -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
  "${dirs[@]}" >"$work/fuzz.log" 2>&1) || status=$?

echo "Fuzzing took $((SECONDS - built)) s"
# A failed pass keeps its folder, the workers' logs in it, and says where.
report=0
bash scripts/fuzz_report.sh "$work" "$status" "$build/tests/fuzz/fuzz_read" "${unit_options[@]}" || report=$?
echo "Fuzz step: $((SECONDS - started)) s"
((report == 0)) || exit 1
rm -rf "$work"
