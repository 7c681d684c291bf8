#!/usr/bin/env bash
# calc, the window core, korvelin-mass and their tests built to WebAssembly with Debian's
# emscripten (emcmake) and run by ctest under node, the crosscompiling emulator. The emulator
# is named here: emcmake's default adds --experimental-wasm-threads, which node 20 refuses,
# and without --no-experimental-fetch node 18 and 20 fetch the .wasm by URL instead of
# reading the file.
set -euo pipefail

root="${1:?project root}"
build="${KORVELIN_WASM_BUILD_DIR:-$root/build-wasm}"
jobs="$(nproc 2>/dev/null || echo 2)"

# em++'s JavaScript optimiser loads Debian's acorn from here.
export NODE_PATH=/usr/share/nodejs
node="$(command -v node)" || { echo "wasm: no node on PATH to run the tests" >&2; exit 1; }

mkdir -p "$build"
{ emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELIN_WERROR=ON \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$node;--no-experimental-fetch" &&
    cmake --build "$build" -j "$jobs"; } >"$build/build.log" 2>&1 ||
    { tail -n 60 "$build/build.log" >&2; exit 1; }
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs"
