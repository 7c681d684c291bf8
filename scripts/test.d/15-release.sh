#!/usr/bin/env bash
# calc's tests built once more as Release (-O3 with GCC) in build-release and run there: the
# test command's own build is RelWithDebInfo (-O2), and packagers and the page's build by hand
# use other levels, which must not hide a fault or make one.
set -euo pipefail

root="${1:?project root}"
build="${KORVELIN_RELEASE_BUILD_DIR:-$root/build-release}"
jobs="$(nproc 2>/dev/null || echo 2)"

mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVELIN_BUILD_GUI=OFF \
    -DKORVELIN_BUILD_BENCH=OFF -DKORVELIN_WERROR=ON >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" --target calc_test_programs -j "$jobs" >"$build/build.log" 2>&1 ||
    { tail -n 60 "$build/build.log" >&2; exit 1; }
ctest --test-dir "$build/tests/calc" --output-on-failure --no-tests=error -j "$jobs"
