#!/usr/bin/env bash
# Writes the report of every file below a corpus folder into a folder of its own,
# one report per file, and compares them with a reference folder written the
# same way (for instance by the build of an earlier commit). A change that is
# meant to alter only the cost of reading must leave every report byte-identical.
#
#   scripts/compare_reports.sh [-b BUILD] [-s] write OUTDIR [CORPUS]
#   scripts/compare_reports.sh [-b BUILD] [-s] check REFDIR [CORPUS]
#
# "write" fills OUTDIR (which must not exist yet); "check" writes the reports
# into a temporary folder, compares them with REFDIR and prints every file
# whose report differs (exit status 1) or "N reports identical" (status 0).
# BUILD is the build folder holding cli/quarzlens and bench/quarzlens_bench
# (default build/release); CORPUS defaults to /work/shared/corpus. The driver
# runs with its default options and writes nothing beside the images.
# The reports are the raw bytes (--raw); with -s they are what standard output
# shows without --raw (UTF-8, control characters escaped), and the run of all
# files in one process is the driver's instead of the benchmark's.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
shown=false
while [[ "${1:-}" == -b || "${1:-}" == -s ]]; do
  if [[ $1 == -b ]]; then
    build=$2
    shift 2
  else
    shown=true
    shift
  fi
done
mode=${1:-}
dir=${2:-}
corpus=${3:-/work/shared/corpus}
driver="$build/cli/quarzlens"
bench="$build/bench/quarzlens_bench"
if [[ ( "$mode" != write && "$mode" != check ) || -z "$dir" ]]; then
  sed -n '7,8p' "$0" | sed 's/^#   /usage: /'
  exit 2
fi
for exe in "$driver" "$bench"; do
  [[ -x "$exe" ]] || { echo "no $exe (build it first)" >&2; exit 2; }
done
[[ -d "$corpus" ]] || { echo "no corpus folder $corpus" >&2; exit 2; }

# One report per regular file, named by its path below the corpus folder, so the
# folders compare file by file. Each file runs in a process of its own and in
# one process after the others (the benchmark's way), and both must agree: a
# report that depends on the file read before it is a fault too.
write_reports() {
  local out=$1 f rel raw=(--raw)
  local files=()
  $shown && raw=()
  mkdir -p "$out"
  while IFS= read -r -d '' f; do
    files+=("$f")
    rel=${f#"$corpus"/}
    mkdir -p "$out/$(dirname "$rel")"
    # The exit status says whether the file was an image; the report says the rest.
    "$driver" "${raw[@]}" -- "$f" >"$out/$rel.report" 2>"$out/$rel.stderr" || true
  done < <(find "$corpus" -type f -print0 | LC_ALL=C sort -z)
  if $shown; then
    "$driver" -- "${files[@]}" >"$out/all-in-one-run.reports" 2>"$out/all-in-one-run.stderr" || true
  else
    "$bench" "$corpus" "$out/all-in-one-run.reports" >/dev/null
  fi
}

case "$mode" in
  write)
    [[ ! -e "$dir" ]] || { echo "$dir exists already; choose a new folder" >&2; exit 2; }
    write_reports "$dir"
    echo "$(find "$dir" -name '*.report' | wc -l) reports written to $dir"
    ;;
  check)
    [[ -d "$dir" ]] || { echo "no reference folder $dir" >&2; exit 2; }
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    write_reports "$tmp/now"
    if diff -rq "$dir" "$tmp/now"; then
      echo "$(find "$tmp/now" -name '*.report' | wc -l) reports identical to $dir"
    else
      echo "reports differ from $dir (diff -r shows how)" >&2
      exit 1
    fi
    ;;
esac
