#!/usr/bin/env bash
# Prints, for this machine and under qemu-user for each cross target named (default: aarch64
# and armhf), built with the shipped RelWithDebInfo flags in build-perf-cross:
# - korvelin-mass --batch lines per second, the median of five runs over the same generated
#   input, and whether each target's output is byte for byte that of this machine;
# - the window's start-up to its first frame, offscreen, beside the bare Qt program with the
#   same controls (bench/bare_window.cpp), medians of interleaved runs (not for s390x, which
#   has no Qt here).
# Each with its ratio to this machine's figure: qemu's cost, not any arm board's speed.
#   scripts/bench-cross.sh [aarch64|s390x|armhf ...] [--lines N] [--starts N]
set -euo pipefail
shopt -s inherit_errexit

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
builds="${KORVELIN_PERF_CROSS_BUILD_DIR:-$root/build-perf-cross}"
jobs="${KORVELIN_JOBS:-$(nproc 2>/dev/null || echo 2)}"
lines=1000000
starts=11
targets=()
while [ "$#" -gt 0 ]; do
    case "$1" in
        --lines) lines="${2:?--lines needs a number}"; shift 2 ;;
        --starts) starts="${2:?--starts needs a number}"; shift 2 ;;
        aarch64 | s390x | armhf) targets+=("$1"); shift ;;
        *) echo "usage: $0 [aarch64|s390x|armhf ...] [--lines N] [--starts N]" >&2; exit 2 ;;
    esac
done
[ "${#targets[@]}" -gt 0 ] || targets=(aarch64 armhf)

# Whether TARGET has the window: s390x's Qt is not installed here.
with_window() { [ "$1" != s390x ]; }

# Builds the timed programs for TARGET ("native" for this machine) in its own folder; this
# machine's build also has bench_measure, which times the window's start-up.
build_programs() {
    local target="$1" build="$builds/$1" toolchain=() gui=ON programs=(korvelin-mass)
    [ "$target" = native ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$target.cmake")
    with_window "$target" || gui=OFF
    [ "$gui" = OFF ] || programs+=(bench_window_startup bench_bare_window)
    [ "$target" != native ] || programs+=(bench_measure)
    cmake -S "$root" -B "$build" "${toolchain[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKORVELIN_BUILD_GUI="$gui" -DKORVELIN_BUILD_TESTS=OFF -DKORVELIN_BUILD_BENCH=ON >/dev/null
    cmake --build "$build" -j "$jobs" --target "${programs[@]}" >/dev/null
}

# The emulator command of TARGET's toolchain, as CMake resolved it, one word a line, the
# emulator by its full path (bench_measure starts it without a PATH search).
emulator_of() {
    [ "$1" != native ] || return 0
    local words
    mapfile -t words < <(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' \
        "$builds/$1/CMakeCache.txt" | tr ';' '\n')
    command -v "${words[0]}"
    printf '%s\n' "${words[@]:1}"
}

# Median wall time in seconds of five runs of the given command over the input.
median_seconds() {
    local input="$1" start end times=()
    shift
    for _ in 1 2 3 4 5; do
        start="$(date +%s%N)"
        "$@" --batch --separator . --jobs 1 <"$input" >/dev/null
        end="$(date +%s%N)"
        times+=("$(((end - start) / 1000))")
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n 3p | awk '{ printf "%.3f", $1 / 1e6 }'
}

# The name of a row: this machine, or the target and its emulator.
row_name() {
    if [ "$1" = native ]; then echo "this machine"; else echo "$1 under ${*:2}"; fi
}

mkdir -p "$builds"
input="$builds/batch-$lines.tsv"
[ -s "$input" ] || bash "$root/bench/batch_input.sh" "$lines" >"$input"
for target in native "${targets[@]}"; do
    build_programs "$target"
done

echo "| korvelin-mass --batch, $lines lines | seconds (median of 5) | lines/s | time / this machine's | output |"
echo "|---|---|---|---|---|"
native_seconds=""
for target in native "${targets[@]}"; do
    mapfile -t command < <(emulator_of "$target")
    program="$builds/$target/tools/korvelin-mass"
    seconds="$(median_seconds "$input" "${command[@]}" "$program")"
    [ -n "$native_seconds" ] || native_seconds="$seconds"
    # Every processor must write the same bytes as this machine.
    "${command[@]}" "$program" --batch --separator . --jobs 1 <"$input" >"$builds/$target.out"
    same="same bytes as this machine"
    [ "$target" != native ] || same="the reference"
    cmp -s "$builds/native.out" "$builds/$target.out" || same="DIFFERS from this machine"
    awk -v name="$(row_name "$target" "${command[@]}")" -v s="$seconds" -v n="$lines" \
        -v base="$native_seconds" -v same="$same" 'BEGIN {
        printf "| %s | %.2f | %.0f | %.1f | %s |\n", name, s, n / s, s / base, same
    }'
done

echo
echo "| window start-up to first frame, offscreen (median of $starts) | korvelin | bare Qt | korvelin / bare | korvelin / this machine's |"
echo "|---|---|---|---|---|"
measure="$builds/native/bench/bench_measure"
native_frame=""
for target in native "${targets[@]}"; do
    with_window "$target" || continue
    mapfile -t command < <(emulator_of "$target")
    bench="$builds/$target/bench"
    runs="$(QT_QPA_PLATFORM=offscreen "$measure" --warmup 2 --repeat "$starts" --frame \
        "${command[@]}" "$bench/bench_window_startup" :: \
        "${command[@]}" "$bench/bench_bare_window" 2>/dev/null)"
    window_s="$(sed -n 1p <<<"$runs" | cut -f3)"
    bare_s="$(sed -n 2p <<<"$runs" | cut -f3)"
    [ -n "$native_frame" ] || native_frame="$window_s"
    awk -v name="$(row_name "$target" "${command[@]}")" -v w="$window_s" -v b="$bare_s" \
        -v base="$native_frame" 'BEGIN {
        printf "| %s | %.1f ms | %.1f ms | %.2f | %.1f |\n", name, w * 1000, b * 1000, w / b, w / base
    }'
done

cpu="$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo
echo "Measured on ${cpu:-an unknown CPU}, $(qemu-aarch64 --version | head -n1)."
