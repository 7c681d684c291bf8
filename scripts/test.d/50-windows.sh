#!/usr/bin/env bash
# The Windows programs cross-built with MinGW-w64 (cmake/toolchain-mingw64.cmake) and tested
# under wine: ctest runs each test program through wine (CMAKE_CROSSCOMPILING_EMULATOR) in a
# fresh wine prefix inside the build folder, served by one persistent wineserver while the
# tests without windows run.
# A Linux korvelin-mass of the same sources is built beside it to compare bytes with.
set -euo pipefail

root="${1:?project root}"
build="${KORVELIN_WIN_BUILD_DIR:-$root/build-win}"
jobs="$(nproc 2>/dev/null || echo 2)"

# No Mono or Gecko prompt in a new prefix (Debian packages neither), no wine chatter, one
# Linux locale for the whole run so that wine does not switch the user's settings between
# programs; tests that need another locale set it themselves.
export WINEPREFIX="$build/wine-prefix"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
export LC_ALL=C.UTF-8
unset DISPLAY

# Configures with the given -D options and builds the targets after --target (all without
# it) into a folder; the log is shown on failure only.
build_into() {
    local dir="$1" options=() targets=()
    shift
    while [ "$#" -gt 0 ] && [ "$1" != --target ]; do
        options+=("$1")
        shift
    done
    [ "$#" -gt 0 ] && shift && targets=(--target "$@")
    mkdir -p "$dir"
    { cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELIN_WERROR=ON \
        -DKORVELIN_BUILD_BENCH=OFF "${options[@]}" &&
        cmake --build "$dir" -j "$jobs" "${targets[@]}"; } \
        >"$dir/build.log" 2>&1 || { tail -n 60 "$dir/build.log" >&2; return 1; }
}

echo "== windows: the Linux korvelin-mass to compare with"
build_into "$build/host" -DKORVELIN_BUILD_GUI=OFF -DKORVELIN_BUILD_TESTS=OFF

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
toolchain=-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake"
build_into "$build/older" "$toolchain" -DKORVELIN_VERSION=0.9.0 -DKORVELIN_BUILD_TESTS=OFF \
    --target msi
build_into "$build" "$toolchain" -DKORVELIN_HOST_MASS="$build/host/tools/korvelin-mass" \
    -DKORVELIN_OLDER_MSI="$build/older/korvelin-0.9.0-windows-x64.msi" \
    -DKORVELIN_OLDER_VERSION=0.9.0 --target all msi zip
echo "== windows: built in $((SECONDS - start)) s"

# The real-window tests (win32_*) each start an Xvfb of their own. Wine binds a session's
# desktop to the display it first meets, and the programs above met none, so those tests run
# after the persistent server has gone, each with a server of its own (wine's default one ends
# a few seconds after its last program).
start=$SECONDS
status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" -E '^win32_' ||
    status=$?
echo "== windows: tests under wine in $((SECONDS - start)) s"
wineserver -k 2>/dev/null || true
wineserver -w
start=$SECONDS
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" -R '^win32_' ||
    status=$?
echo "== windows: real-window tests under wine in $((SECONDS - start)) s"
exit "$status"
