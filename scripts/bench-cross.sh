#!/usr/bin/env bash
# Prints korvelin-mass --batch lines per second for this machine and under qemu-user for each
# cross target named (default: aarch64), built with the shipped RelWithDebInfo flags in
# build-perf-cross. The median of five runs over the same generated input, and whether each
# target's output is byte for byte that of this machine.
#   scripts/bench-cross.sh [aarch64|s390x|armhf ...] [--lines N]
set -euo pipefail
shopt -s inherit_errexit

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
builds="${KORVELIN_PERF_CROSS_BUILD_DIR:-$root/build-perf-cross}"
jobs="$(nproc 2>/dev/null || echo 2)"
lines=1000000
targets=()
while [ "$#" -gt 0 ]; do
    case "$1" in
        --lines) lines="${2:?--lines needs a number}"; shift 2 ;;
        aarch64 | s390x | armhf) targets+=("$1"); shift ;;
        *) echo "usage: $0 [aarch64|s390x|armhf ...] [--lines N]" >&2; exit 2 ;;
    esac
done
[ "${#targets[@]}" -gt 0 ] || targets=(aarch64)

# Builds korvelin-mass for TARGET ("native" for this machine) and prints the path of the program.
build_program() {
    local target="$1" build="$builds/$1" toolchain=()
    [ "$target" = native ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$target.cmake")
    cmake -S "$root" -B "$build" "${toolchain[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKORVELIN_BUILD_GUI=OFF -DKORVELIN_BUILD_TESTS=OFF -DKORVELIN_BUILD_BENCH=OFF >/dev/null
    cmake --build "$build" -j "$jobs" --target korvelin-mass >/dev/null
    echo "$build/tools/korvelin-mass"
}

# The emulator command of TARGET's toolchain, as CMake resolved it, one word a line.
emulator_of() {
    sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "$builds/$1/CMakeCache.txt" | tr ';' '\n'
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

mkdir -p "$builds"
input="$builds/batch-$lines.tsv"
[ -s "$input" ] || bash "$root/bench/batch_input.sh" "$lines" >"$input"

echo "| korvelin-mass --batch, $lines lines | seconds (median of 5) | lines/s | output |"
echo "|---|---|---|---|"
for target in native "${targets[@]}"; do
    program="$(build_program "$target")"
    command=()
    if [ "$target" != native ]; then
        mapfile -t command < <(emulator_of "$target")
    fi
    seconds="$(median_seconds "$input" "${command[@]}" "$program")"
    # Every processor must write the same bytes as this machine.
    "${command[@]}" "$program" --batch --separator . --jobs 1 <"$input" >"$builds/$target.out"
    same="same bytes as this machine"
    [ "$target" != native ] || same="the reference"
    cmp -s "$builds/native.out" "$builds/$target.out" || same="DIFFERS from this machine"
    awk -v t="$target" -v s="$seconds" -v n="$lines" -v e="${command[*]}" -v same="$same" 'BEGIN {
        name = (t == "native") ? "this machine" : t " under " e
        printf "| %s | %.2f | %.0f | %s |\n", name, s, n / s, same
    }'
done
cpu="$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo
echo "Measured on ${cpu:-an unknown CPU}, $(qemu-aarch64 --version | head -n1)."
