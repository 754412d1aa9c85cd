#!/usr/bin/env bash
# The fuzz script's reproducer print gives back a unit of 20 KB whole: the
# print ends with status 0 and its base64 decodes to the unit's bytes.
set -euo pipefail
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quarzlens-repro.XXXXXX")
trap 'rm -rf "$work"' EXIT
head -c 20480 /dev/urandom >"$work/unit"
bash "$script" "$work/unit" >"$work/log"
grep -q "^---- reproducer $work/unit (20480 bytes)$" "$work/log"
# The base64 is the line after its heading.
sed -n '/^gzip, base64/{n;p;}' "$work/log" | base64 -d | gunzip >"$work/back"
cmp "$work/unit" "$work/back"
echo "a unit of 20480 bytes is printed whole"
