#!/usr/bin/env bash
# The closing report of a fuzz pass over its folder: the runs of each worker,
# the judgement of each unit that went over the timeout, and for a pass that
# failed (the fuzzer's exit status, or a reproducer in artifacts/) the excerpt
# of each worker's log that shows the fault, each reproducer, and where the
# logs are. Ends with status 1 for a failed pass (the caller keeps the folder
# then), 0 otherwise.
#
# A unit over the timeout in the campaign (timeout-*, or slow-unit-* when it
# ended over it before the fuzzer's alarm looked) ran while the other workers,
# and whatever else runs, shared the cores. It is run again alone, with the
# campaign's options given here and the sanitizer options of the environment,
# and fails the pass only when it is over the timeout there too, or fails in
# any other way. It is read twice in that process: the first time as a worker
# first meets it (a run that leaves more blocks than it freed, as the first of
# a process does, is run a second time by the leak check, and the timeout
# counts that run on its own), the second time for the time of one run, which
# is printed. One that passes alone is reported in a line and moved to
# passed-alone/, and a worker that stopped at it does not fail the pass.
# Crashes, sanitizer reports, leaks and memory faults fail it as they are.
#
#   scripts/fuzz_report.sh FOLDER STATUS FUZZ_PROGRAM [OPTION...]
#
# OPTIONs are the campaign's options for one input (-timeout=N among them).
set -euo pipefail
work=$1
status=$2
program=$3
shift 3
options=("$@")
here=$(dirname "$0")
shopt -s nullglob
timeout_s=1200 # libFuzzer's own when none is given
for o in "${options[@]}"; do
  if [[ $o == -timeout=* ]]; then timeout_s=${o#-timeout=}; fi
done

logs=("$work"/fuzz-*.log)
runs=0
for log in "${logs[@]}"; do
  n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  runs=$((runs + ${n:-0}))
  grep -h -m1 '^Done [0-9]* runs' "$log" | sed "s|^|$(basename "$log"): |" || true
done
echo "Fuzzing: ${runs} runs"

# A worker's signs of a fault other than a timeout.
other_faults() {
  grep -E '^==[0-9]+== ?ERROR|^SUMMARY|runtime error|out-of-memory' "$1" |
    grep -v -E '^==[0-9]+== ERROR: libFuzzer: timeout after|^SUMMARY: libFuzzer: timeout$' || true
}
# The unit a worker saved last, if any.
saved_unit() { sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$1" | tail -1; }
# Whether a worker shows no fault but the unit it saved, which then passed alone.
stopped_at_passed() {
  local unit
  unit=$(saved_unit "$1")
  [[ -z $(other_faults "$1") && -n $unit && -f $work/passed-alone/${unit##*/} ]]
}

failures=()
overtime=()
for f in "$work"/artifacts/*; do
  case ${f##*/} in
    timeout-* | slow-unit-*) overtime+=("$f") ;;
    *) failures+=("$f") ;;
  esac
done

alone_failed=()
if ((${#overtime[@]} > 0)); then
  echo "Running alone what went over the ${timeout_s} s timeout in the campaign: ${#overtime[@]} unit(s)"
  mkdir -p "$work/alone" "$work/passed-alone"
  run=$program
  [[ $run == /* ]] || run=$PWD/$run
  for f in "${overtime[@]}"; do
    name=${f##*/}
    # Its own folder for what the run writes: the decoders' error dumps, and
    # its artifacts, of which there are none if it passes.
    dir=$work/alone/$name
    mkdir -p "$dir"
    rc=0
    # A sound unit takes less than three timeouts here; the guard only
    # matters if libFuzzer itself stops answering.
    (cd "$dir" && timeout --kill-after=30 $((3 * timeout_s + 60)) "$run" "${options[@]}" \
      -artifact_prefix="$dir/artifact-" "$f" "$f" >"$dir.log" 2>&1) || rc=$?
    mapfile -t ms < <(awk -v p="Executed $f in " 'index($0, p) == 1 && $NF == "ms" {print $(NF - 1)}' "$dir.log")
    left=("$dir"/artifact-*)
    over=("$dir"/artifact-timeout-* "$dir"/artifact-slow-unit-*)
    mapfile -t workers < <(grep -l -F "Test unit written to $f" "${logs[@]}" /dev/null | xargs -r -n1 basename)
    who=${workers[*]:0:3}
    if ((${#workers[@]} > 3)); then who+=" and $((${#workers[@]} - 3)) more"; fi
    case $name in
      timeout-*) under_load="timed out under load${who:+ ($who stopped at it)}" ;;
      *) under_load="ran over the timeout under load${who:+ ($who)}" ;;
    esac
    if ((rc == 0 && ${#ms[@]} == 2 && ${#left[@]} == 0)); then
      echo "$name $under_load; alone it ran in ${ms[1]} ms (${ms[0]} ms when first read, leak check included), within the ${timeout_s} s timeout"
      mv "$f" "$work/passed-alone/"
    elif ((${#over[@]} > 0)) || grep -q '^==[0-9]*== ERROR: libFuzzer: timeout after' "$dir.log"; then
      echo "$name $under_load; alone it is still over the ${timeout_s} s timeout"
      alone_failed+=("$dir.log")
      failures+=("$f")
    else
      echo "$name $under_load; alone it failed (exit status ${rc})"
      alone_failed+=("$dir.log")
      failures+=("$f")
    fi
  done
fi

# The fuzzer's exit status says that a worker failed. That is explained
# when a worker stopped at a timeout whose unit passed alone, every other one
# ended its run or stopped so too, and none shows another fault.
explained=0
if ((status != 0)); then
  stopped=0
  unexplained=0
  for log in "${logs[@]}"; do
    if [[ -n $(other_faults "$log") ]]; then
      unexplained=1
    elif grep -q '^Done [0-9]* runs' "$log"; then
      :
    elif grep -q '^==[0-9]*== ERROR: libFuzzer: timeout after' "$log" && stopped_at_passed "$log"; then
      stopped=1
    else
      unexplained=1
    fi
  done
  explained=$((stopped && !unexplained))
fi

if ((${#failures[@]} == 0 && (status == 0 || explained))); then
  echo "Fuzzing passed: no crash, timeout or memory fault."
  exit 0
fi
echo "FUZZING FAILED (exit status ${status})"
declare -A shown # the log that showed each unit's fault
for log in "${logs[@]}"; do
  if grep -q -E '^==[0-9]+==ERROR|^SUMMARY|runtime error|ALARM|out-of-memory|Test unit written' "$log"; then
    # A worker that only stopped at a unit which passed alone shows no fault.
    if stopped_at_passed "$log"; then continue; fi
    unit=$(saved_unit "$log")
    # Workers that met the same unit (one from the folders read at the start)
    # show the same fault: the first one shows it.
    if [[ -n $unit && -n ${shown[$unit]:-} ]]; then
      echo "---- $(basename "$log"): the same unit as ${shown[$unit]}"
      continue
    fi
    [[ -z $unit ]] || shown[$unit]=$(basename "$log")
    echo "---- $(basename "$log")"
    # From the first sign of the fault, 150 lines at most: awk reads the
    # whole log itself, so no reader closing a pipe early can end the script.
    awk '/^==[0-9]*==ERROR|runtime error|ALARM: working on|out-of-memory/ {on = 1} on && n++ < 150' "$log"
  elif ((status != 0)) && ! grep -q '^Done [0-9]* runs' "$log"; then
    echo "---- $(basename "$log") (ended with neither its run's end nor a fault)"
    tail -20 "$log"
  fi
done
for log in "${alone_failed[@]}"; do
  echo "---- alone/$(basename "$log")"
  sign='^==[0-9]*== ?ERROR|runtime error|ALARM: working on|out-of-memory|Slowest unit'
  if grep -q -E "$sign" "$log"; then
    awk -v sign="$sign" '$0 ~ sign {on = 1} on && n++ < 150' "$log"
  else
    tail -40 "$log"
  fi
done
if ((status != 0 && ${#failures[@]} == 0)) && [[ -f $work/fuzz.log ]]; then tail -40 "$work/fuzz.log"; fi
for f in "${failures[@]}"; do bash "$here/fuzz_reproducer.sh" "$f"; done
echo "Run one again: $program FILE"
if ((${#logs[@]} > 0)); then
  echo "The workers' logs are kept: ${logs[*]}"
fi
exit 1
