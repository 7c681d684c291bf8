#!/usr/bin/env bash
# calc, the window core, korvelin-mass and their tests built to WebAssembly with Debian's
# emscripten (emcmake) and run by ctest under node, the crosscompiling emulator. The emulator
# is named here: emcmake's default adds --experimental-wasm-threads, which node 20 refuses,
# and without --no-experimental-fetch node 18 and 20 fetch the .wasm by URL instead of
# reading the file.
set -euo pipefail

root="${1:?project root}"
. "$root/scripts/lib.sh"
build="${KORVELIN_WASM_BUILD_DIR:-$root/build-wasm}"

node="$(command -v node)" || { echo "wasm: no node on PATH to run the tests" >&2; exit 1; }
logged "$build/build.log" configure_and_build --emscripten "$build" -DKORVELIN_WERROR=ON \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$node;--no-experimental-fetch"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs"
