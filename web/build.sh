#!/usr/bin/env bash
# Builds the page with Debian's emscripten (emcmake) into BUILD/web/site and the zip beside it.
#   web/build.sh BUILD [cmake options...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:?build folder}"
shift
jobs="$(nproc 2>/dev/null || echo 2)"

# em++'s JavaScript optimiser loads Debian's acorn from here.
export NODE_PATH=/usr/share/nodejs

mkdir -p "$build"
{ emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVELIN_BUILD_TESTS=OFF \
    -DKORVELIN_BUILD_BENCH=OFF "$@" &&
    cmake --build "$build" -j "$jobs" --target korvelin_web_site; } >"$build/web-build.log" 2>&1 ||
    { tail -n 60 "$build/web-build.log" >&2; exit 1; }
