#!/usr/bin/env bash
# Prints "MISSING TOTAL": how many of the object files that the given targets
# (or the whole build, when none is given) are made of do not exist yet in a
# configured Ninja build folder, and how many there are. Nothing is built; a
# look at the files, so that a script can say before a build whether it has
# most of the program to compile (a fresh clone, or after rm -rf build).
#
#   scripts/objects_missing.sh BUILD_DIR [TARGET...]
set -euo pipefail
dir=$1
shift
missing=0
total=0
while IFS= read -r object; do
  total=$((total + 1))
  [[ -e $dir/$object ]] || missing=$((missing + 1))
done < <(ninja -C "$dir" -t inputs "$@" | grep '\.o$')
echo "$missing $total"
