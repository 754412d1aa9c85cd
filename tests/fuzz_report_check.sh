#!/usr/bin/env bash
# The fuzz script's closing report of a failed pass: status 1, the fault's
# excerpt of the worker's log that holds it (a long one cut, not ending the
# report), the reproducer, and the workers' logs kept and named; a clean
# pass ends with status 0.
set -euo pipefail
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quarzlens-report.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/pass" "$work/fail/artifacts"
printf 'Done 100 runs in 5 second(s)\nstat::number_of_executed_units: 100\n' >"$work/pass/fuzz-0.log"
bash "$script" "$work/pass" 0 fuzz_read >"$work/pass.out"
grep -q '^Fuzzing passed' "$work/pass.out"
grep -q '^Fuzzing: 100 runs$' "$work/pass.out"

cp "$work/pass/fuzz-0.log" "$work/fail/fuzz-0.log"
{
  echo "INFO: Seed: 1"
  echo "==4242==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x1"
  for i in $(seq 1 5000); do echo "    #$i 0x$i in frame$i"; done
  echo "SUMMARY: AddressSanitizer: heap-buffer-overflow"
} >"$work/fail/fuzz-1.log"
printf 'crash' >"$work/fail/artifacts/crash-1"
status=0
bash "$script" "$work/fail" 1 fuzz_read >"$work/fail.out" 2>&1 || status=$?
((status == 1)) || { echo "status $status, not 1"; cat "$work/fail.out"; exit 1; }
grep -q '^FUZZING FAILED (exit status 1)$' "$work/fail.out"
grep -q '^---- fuzz-1.log$' "$work/fail.out"
if grep -q '^---- fuzz-0.log$' "$work/fail.out"; then echo "a clean log shown"; exit 1; fi
grep -q '^==4242==ERROR: AddressSanitizer' "$work/fail.out"
[[ $(grep -c 'in frame' "$work/fail.out") == 149 ]]
grep -q "^---- reproducer $work/fail/artifacts/crash-1 (5 bytes)$" "$work/fail.out"
grep -qF "The workers' logs are kept: $work/fail/fuzz-0.log $work/fail/fuzz-1.log" "$work/fail.out"
[[ -f $work/fail/fuzz-0.log && -f $work/fail/fuzz-1.log ]]
echo "a failed pass is reported with its logs kept"
