#!/usr/bin/env bash
# The Windows programs cross-built with MinGW-w64 (cmake/toolchain-mingw64.cmake) and tested
# under wine: ctest runs each test program through wine (CMAKE_CROSSCOMPILING_EMULATOR) in a
# fresh wine prefix inside the build folder, served by one persistent wineserver while the
# tests without windows run.
# The bytes are compared with the Linux korvelin-mass of the main build (scripts/lib.sh).
set -euo pipefail

root="${1:?project root}"
. "$root/scripts/lib.sh"
build="${KORVELIN_WIN_BUILD_DIR:-$root/build-win}"

# No Mono or Gecko prompt in a new prefix (Debian packages neither), no wine chatter, one
# Linux locale for the whole run so that wine does not switch the user's settings between
# programs; tests that need another locale set it themselves.
export WINEPREFIX="$build/wine-prefix"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
export LC_ALL=C.UTF-8
unset DISPLAY

echo "== windows: the Linux korvelin-mass to compare with"
host_mass="$(native_mass)"

# A server still serving the old prefix (an earlier run, a session by hand) would outlive it.
if [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null || true
fi
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
start=$SECONDS
wineboot -i >/dev/null 2>&1
echo "== windows: wine prefix made in $((SECONDS - start)) s"

echo "== windows: MinGW-w64 build, an older version's MSI to upgrade from"
start=$SECONDS
windows=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" -DKORVELIN_WERROR=ON
    -DKORVELIN_BUILD_BENCH=OFF)
logged "$build/older/build.log" configure_and_build "$build/older" "${windows[@]}" \
    -DKORVELIN_VERSION=0.9.0 -DKORVELIN_BUILD_TESTS=OFF --target msi
logged "$build/build.log" configure_and_build "$build" "${windows[@]}" \
    -DKORVELIN_HOST_MASS="$host_mass" \
    -DKORVELIN_OLDER_MSI="$build/older/korvelin-0.9.0-windows-x64.msi" \
    -DKORVELIN_OLDER_VERSION=0.9.0 --target all msi zip
echo "== windows: built in $((SECONDS - start)) s"

# The real-window tests (win32_*) each start an Xvfb of their own. Wine binds a session's
# desktop to the display it first meets, and the programs above met none, so those tests run
# after the persistent server has gone, each with a server of its own (wine's default one ends
# a few seconds after its last program).
start=$SECONDS
status=0
# Under load wine now and then loses a program before it starts (a test program: no output, a
# failure in 0.01 s; a real-window test's first wine call: its script ends there); such a test
# gets two more runs, and a real failure still fails all three.
run_tests() {
    ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" \
        --repeat until-pass:3 "$@" || status=$?
}
run_tests -E '^win32_'
echo "== windows: tests under wine in $((SECONDS - start)) s"
wineserver -k 2>/dev/null || true
wineserver -w
start=$SECONDS
run_tests -R '^win32_'
echo "== windows: real-window tests under wine in $((SECONDS - start)) s"
exit "$status"
