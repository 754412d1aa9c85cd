#!/usr/bin/env bash
# Prints a fuzzer's failing unit so that it can be recovered from a log: its
# path and size, a hex dump of its first 1,024 bytes, and the whole unit as
# base64 (gzip-compressed first when it is over 8 KB). Whatever the unit's
# size, the base64 is printed whole and the script ends with status 0.
#
#   scripts/fuzz_reproducer.sh FILE
set -euo pipefail
f=$1
size=$(stat -c %s "$f")
echo "---- reproducer $f (${size} bytes)"
# od reads only what it prints: no pipe that a reader closing early could end.
od -A x -t x1z -v -N 1024 "$f"
if ((size > 1024)); then echo "(hex dump of the first 1024 bytes)"; fi
if ((size <= 8192)); then
  echo "base64 (decode with: base64 -d > FILE):"
  base64 -w 0 "$f"
else
  echo "gzip, base64 (decode with: base64 -d | gunzip > FILE):"
  gzip -9c "$f" | base64 -w 0
fi
echo
