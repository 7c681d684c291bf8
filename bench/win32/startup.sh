#!/usr/bin/env bash
# Start-up of the Win32 window under wine, beside a bare Win32 program that makes the same
# windows with the same controls (bench/win32/bare_window.cpp): each is started, shows its
# window, paints its first frame, destroys its windows and ends; the median wall time and peak
# memory of 21 runs each, taken in turn, and their ratio (the goal: at most 1.1).
# Under an Xvfb with openbox of its own, in a fresh wine prefix with one persistent wineserver.
#   bench/win32/startup.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
native="${KORVELIN_PERF_BUILD_DIR:-$root/build-perf}"
build="${KORVELIN_WIN_PERF_BUILD_DIR:-$root/build-win-perf}"
jobs="$(nproc 2>/dev/null || echo 2)"

cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELIN_BUILD_TESTS=OFF \
    -DKORVELIN_BUILD_BENCH=ON >/dev/null
cmake --build "$native" -j "$jobs" --target bench_measure >/dev/null
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELIN_BUILD_TESTS=OFF -DKORVELIN_BUILD_BENCH=ON \
    >/dev/null
cmake --build "$build" -j "$jobs" --target bench_win32_first_frame bench_win32_bare >/dev/null

export WINEPREFIX="$build/wine-prefix" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
export LC_ALL=C.UTF-8
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
work="$(mktemp -d)"
xvfb_pid=""
openbox_pid=""
finish() {
    wineserver -k 2>/dev/null || true
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
xvfb_pid=$!
read -r number <"$work/display"
export DISPLAY=":$number"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
wineserver -p
wineboot -i >/dev/null 2>&1
bash "$root/tests/ui/win32/prepare_prefix.sh"

wine="$(command -v wine)"   # the measuring program takes no search path
runs="$("$native/bench/bench_measure" --warmup 3 --repeat 21 \
    "$wine" "$build/bench/win32/bench_win32_first_frame.exe" :: \
    "$wine" "$build/bench/win32/bench_win32_bare.exe")"
read -r window_s window_kib _ < <(echo "$runs" | sed -n 1p)
read -r bare_s bare_kib _ < <(echo "$runs" | sed -n 2p)
awk -v ws="$window_s" -v wk="$window_kib" -v bs="$bare_s" -v bk="$bare_kib" 'BEGIN {
    print "| figure (under wine, medians of 21) | korvelin.exe / bare Win32 program | goal |"
    print "|---|---|---|"
    printf "| start-up to first frame and exit | %.0f ms / %.0f ms = %.2f | at most 1.1 |\n", ws * 1000, bs * 1000, ws / bs
    printf "| peak resident memory | %.1f MiB / %.1f MiB = %.2f | at most 1.1 |\n", wk / 1024, bk / 1024, wk / bk
}'
