#!/usr/bin/env bash
# The fuzz script's judgement of an input that went over the timeout in the
# campaign: run again alone with the campaign's options, it fails the pass
# only when it is over the timeout there too; one that passes alone is named
# in a line with its time and does not fail the pass, nor does the worker
# that stopped at it; a crash beside it still fails. A fake fuzz program
# answers for each unit as the unit's bytes say, so no time is measured.
set -euo pipefail
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quarzlens-timeout.XXXXXX")
trap 'rm -rf "$work"' EXIT
options=(-timeout=10 -report_slow_units=10 -rss_limit_mb=2048)
export ASAN_OPTIONS=detect_leaks=1

# For each file it reads: "pass MS..." prints the libFuzzer line of the i-th
# read with the i-th time, "hang" the timeout report, which saves the unit
# and ends the process as libFuzzer does.
fake=$work/fake_fuzz
cat >"$fake" <<'EOF'
#!/usr/bin/env bash
printf '%s\n' "ASAN_OPTIONS=$ASAN_OPTIONS" "$*" >args
prefix=
files=()
for a in "$@"; do
  case $a in
    -artifact_prefix=*) prefix=${a#*=} ;;
    -*) ;;
    *) files+=("$a") ;;
  esac
done
n=0
for f in "${files[@]}"; do
  read -r -a words <"$f"
  echo "Running: $f"
  if [[ ${words[0]} == hang ]]; then
    echo "ALARM: working on the last Unit for 10 seconds"
    cp "$f" "${prefix}timeout-0"
    echo "==77== ERROR: libFuzzer: timeout after 10 seconds"
    echo "SUMMARY: libFuzzer: timeout"
    exit 70
  fi
  n=$((n + 1))
  echo "Executed $f in ${words[n]} ms"
done
EOF
chmod +x "$fake"

# A pass's folder with one worker that ended its run.
new_pass() {
  mkdir -p "$work/$1/artifacts"
  printf 'Done 100 runs in 5 second(s)\nstat::number_of_executed_units: 100\n' >"$work/$1/fuzz-0.log"
}
# A worker's log that stopped at a timeout, or at a crash, of UNIT.
stopped_at() {
  local log=$1 kind=$2 unit=$3
  {
    echo "INFO: Seed: 1"
    if [[ $kind == timeout ]]; then
      echo "ALARM: working on the last Unit for 10 seconds"
    else
      echo "==4242==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x1"
    fi
    echo "artifact_prefix='${unit%/*}/'; Test unit written to $unit"
    if [[ $kind == timeout ]]; then
      echo "==4243== ERROR: libFuzzer: timeout after 12 seconds"
      echo "SUMMARY: libFuzzer: timeout"
    else
      echo "SUMMARY: AddressSanitizer: heap-buffer-overflow"
    fi
  } >"$log"
}
# report NAME STATUS WANT: the report over the folder NAME ends with WANT.
report() {
  local rc=0
  bash "$script" "$work/$1" "$2" "$fake" "${options[@]}" >"$work/$1.out" 2>&1 || rc=$?
  ((rc == $3)) || { echo "$1: status $rc, not $3"; cat "$work/$1.out"; exit 1; }
}
has() {
  grep -q -x -F -- "$2" "$work/$1.out" || { echo "$1: no line: $2"; cat "$work/$1.out"; exit 1; }
}
lacks() {
  if grep -q -F -- "$2" "$work/$1.out"; then echo "$1: a line with: $2"; cat "$work/$1.out"; exit 1; fi
}

# A timeout under load that passes alone: the pass passes, with its line.
new_pass load
echo "pass 5100 2500" >"$work/load/artifacts/timeout-a"
stopped_at "$work/load/fuzz-1.log" timeout "$work/load/artifacts/timeout-a"
report load 1 0
has load "timeout-a timed out under load (fuzz-1.log stopped at it); alone it ran in 2500 ms (5100 ms when first read, leak check included), within the 10 s timeout"
has load "Fuzzing passed: no crash, timeout or memory fault."
# Alone with the campaign's options and sanitizer options, read twice.
unit=$work/load/artifacts/timeout-a
[[ $(cat "$work/load/alone/timeout-a/args") == "ASAN_OPTIONS=detect_leaks=1
${options[*]} -artifact_prefix=$work/load/alone/timeout-a/artifact- $unit $unit" ]] ||
  { echo "run alone as:"; cat "$work/load/alone/timeout-a/args"; exit 1; }

# One that ended over the timeout before the alarm looked (a slow unit, the
# fuzzer's status 0) and is within it alone.
new_pass slow
echo "pass 900 800" >"$work/slow/artifacts/slow-unit-d"
echo "Test unit written to $work/slow/artifacts/slow-unit-d" >>"$work/slow/fuzz-0.log"
report slow 0 0
has slow "slow-unit-d ran over the timeout under load (fuzz-0.log); alone it ran in 800 ms (900 ms when first read, leak check included), within the 10 s timeout"

# One that is over the timeout alone too: the pass fails with its reproducer;
# of the workers that stopped at it, the first shows its log.
new_pass hang
echo "hang" >"$work/hang/artifacts/timeout-b"
stopped_at "$work/hang/fuzz-1.log" timeout "$work/hang/artifacts/timeout-b"
stopped_at "$work/hang/fuzz-2.log" timeout "$work/hang/artifacts/timeout-b"
report hang 1 1
has hang "timeout-b timed out under load (fuzz-1.log fuzz-2.log stopped at it); alone it is still over the 10 s timeout"
has hang "FUZZING FAILED (exit status 1)"
has hang "---- fuzz-1.log"
has hang "---- fuzz-2.log: the same unit as fuzz-1.log"
has hang "---- alone/timeout-b.log"
has hang "==77== ERROR: libFuzzer: timeout after 10 seconds"
has hang "---- reproducer $work/hang/artifacts/timeout-b (5 bytes)"

# A crash beside a timeout that passes alone still fails the pass, and only
# the crash is shown.
new_pass crash
echo "pass 3000 1500" >"$work/crash/artifacts/timeout-a"
stopped_at "$work/crash/fuzz-1.log" timeout "$work/crash/artifacts/timeout-a"
printf 'crash' >"$work/crash/artifacts/crash-c"
stopped_at "$work/crash/fuzz-2.log" crash "$work/crash/artifacts/crash-c"
report crash 1 1
has crash "timeout-a timed out under load (fuzz-1.log stopped at it); alone it ran in 1500 ms (3000 ms when first read, leak check included), within the 10 s timeout"
has crash "FUZZING FAILED (exit status 1)"
has crash "---- fuzz-2.log"
has crash "---- reproducer $work/crash/artifacts/crash-c (5 bytes)"
lacks crash "---- fuzz-1.log"
lacks crash "---- reproducer $work/crash/artifacts/timeout-a"

# A worker that ended neither with its run nor with a fault is not explained
# by a timeout beside it that passed alone.
new_pass lost
echo "pass 3000 1500" >"$work/lost/artifacts/timeout-a"
stopped_at "$work/lost/fuzz-1.log" timeout "$work/lost/artifacts/timeout-a"
echo "INFO: Seed: 3" >"$work/lost/fuzz-2.log"
report lost 1 1
has lost "FUZZING FAILED (exit status 1)"
has lost "---- fuzz-2.log (ended with neither its run's end nor a fault)"
echo "an input over the timeout under load fails only when it is over it alone"
