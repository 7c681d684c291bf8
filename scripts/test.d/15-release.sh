#!/usr/bin/env bash
# calc's tests built once more as Release (-O3 with GCC) in build-release and run there: the
# test command's own build is RelWithDebInfo (-O2), and packagers and the page's build by hand
# use other levels, which must not hide a fault or make one.
set -euo pipefail

root="${1:?project root}"
. "$root/scripts/lib.sh"
build="${KORVELIN_RELEASE_BUILD_DIR:-$root/build-release}"

logged "$build/build.log" configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release \
    -DKORVELIN_BUILD_GUI=OFF -DKORVELIN_BUILD_BENCH=OFF -DKORVELIN_WERROR=ON \
    --target calc_test_programs
ctest --test-dir "$build/tests/calc" --output-on-failure --no-tests=error -j "$jobs"
