#!/usr/bin/env bash
# Builds the page with Debian's emscripten (emcmake) into BUILD/web/site and the zip beside it.
#   web/build.sh BUILD [cmake options...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$root/scripts/lib.sh"
build="${1:?build folder}"
shift

logged "$build/web-build.log" configure_and_build --emscripten "$build" \
    -DCMAKE_BUILD_TYPE=Release -DKORVELIN_BUILD_TESTS=OFF -DKORVELIN_BUILD_BENCH=OFF "$@" \
    --target korvelin_web_site
