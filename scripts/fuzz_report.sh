#!/usr/bin/env bash
# The closing report of a fuzz pass over its folder: the runs of each worker,
# and for a pass that failed (the fuzzer's exit status, or a reproducer in
# artifacts/) the excerpt of each worker's log that shows the fault, each
# reproducer, and where the logs are. Ends with status 1 for a failed pass
# (the caller keeps the folder then), 0 otherwise.
#
#   scripts/fuzz_report.sh FOLDER STATUS FUZZ_PROGRAM
set -euo pipefail
work=$1
status=$2
program=$3
here=$(dirname "$0")
shopt -s nullglob

logs=("$work"/fuzz-*.log)
runs=0
for log in "${logs[@]}"; do
  n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  runs=$((runs + ${n:-0}))
  grep -h -m1 '^Done [0-9]* runs' "$log" | sed "s|^|$(basename "$log"): |" || true
done
echo "Fuzzing: ${runs} runs"

found=("$work"/artifacts/*)
if ((status == 0 && ${#found[@]} == 0)); then
  echo "Fuzzing passed: no crash, timeout or memory fault."
  exit 0
fi
echo "FUZZING FAILED (exit status ${status})"
for log in "${logs[@]}"; do
  if grep -q -E '^==[0-9]+==ERROR|^SUMMARY|runtime error|ALARM|out-of-memory|Test unit written' "$log"; then
    echo "---- $(basename "$log")"
    # From the first sign of the fault, 150 lines at most: awk reads the
    # whole log itself, so no reader closing a pipe early can end the script.
    awk '/^==[0-9]*==ERROR|runtime error|ALARM: working on|out-of-memory/ {on = 1} on && n++ < 150' "$log"
  fi
done
if ((status != 0 && ${#found[@]} == 0)) && [[ -f $work/fuzz.log ]]; then tail -40 "$work/fuzz.log"; fi
for f in "${found[@]}"; do bash "$here/fuzz_reproducer.sh" "$f"; done
echo "Run one again: $program FILE"
if ((${#logs[@]} > 0)); then
  echo "The workers' logs are kept: ${logs[*]}"
fi
exit 1
