#!/usr/bin/env bash
# Regenerates x87-results.tar.xz beside this script on an x86-64 machine: builds the recorder in
# build-record, runs it and packs its output reproducibly (fixed time, owner and order).
#   tests/calc/recorded/regenerate.sh
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="${KORVELIN_RECORD_BUILD_DIR:-$root/build-record}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELIN_BUILD_GUI=OFF \
    -DKORVELIN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target record_x87_results >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/tests/calc/record_x87_results" >"$work/x87-results.txt"
tar -C "$work" --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner \
    -cf - x87-results.txt | xz -9e -T1 >"$here/x87-results.tar.xz"
echo "$(wc -l <"$work/x87-results.txt") cases, $(wc -c <"$here/x87-results.tar.xz") bytes packed"
