#!/usr/bin/env bash
# `calculate` as WebAssembly under node beside the native GCC build, in one run: builds
# bench_calculate_speed both ways, runs the two in turn five times on one processor and prints
# each one's fastest figures and their ratio as a markdown table. The WebAssembly build is a
# Release one (-O3, no -g), as the page is shipped: with -g, emscripten keeps the debugging
# sections and optimises the module less.
#   bench/wasm_calculate.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
builds="${KORVELIN_WASM_BENCH_DIR:-$root/build-bench-wasm}"
jobs="$(nproc 2>/dev/null || echo 2)"
export NODE_PATH=/usr/share/nodejs  # em++'s optimiser loads Debian's acorn from here

log="$builds/build.log"
mkdir -p "$builds"
{ cmake -S "$root" -B "$builds/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELIN_BUILD_GUI=OFF \
    -DKORVELIN_BUILD_TESTS=OFF &&
    cmake --build "$builds/native" -j "$jobs" --target bench_calculate_speed &&
    emcmake cmake -S "$root" -B "$builds/wasm" -DCMAKE_BUILD_TYPE=Release \
        -DKORVELIN_BUILD_TESTS=OFF &&
    cmake --build "$builds/wasm" -j "$jobs" --target bench_calculate_speed; } >"$log" 2>&1 ||
    { tail -n 40 "$log" >&2; exit 1; }

pin=()
if command -v taskset >/dev/null; then
    pin=(taskset -c "${KORVELIN_BENCH_CPU:-$((jobs - 1))}")
fi
native=("$builds/native/bench/bench_calculate_speed")
wasm=(node --no-experimental-fetch "$builds/wasm/bench/bench_calculate_speed.js")

# Both programs print "case<TAB>ns" lines; the runs alternate, so that a busy spell of the
# machine slows both alike, and the fastest of each case is kept.
runs="$(for _ in 1 2 3 4 5; do
    "${pin[@]}" "${native[@]}" | sed 's/^/native\t/'
    "${pin[@]}" "${wasm[@]}" | sed 's/^/wasm\t/'
done)"
echo "$runs" | awk -F'\t' '
    $2 == "checksum" { sum[$1] = $3; next }
    !(($1, $2) in best) || $3 < best[$1, $2] { best[$1, $2] = $3 }
    END {
        if (sum["native"] != sum["wasm"]) {
            print "the two builds gave different outcomes" > "/dev/stderr"
            exit 1
        }
        print "| calculate | native GCC, ns | WebAssembly under node, ns | ratio |"
        print "|---|---:|---:|---:|"
        split("pipe mix", cases, " ")
        names["pipe"] = "57x3 L=1000 7.85"
        names["mix"] = "a mix of 16 inputs"
        names["table"] = "the powers of ten made (once, as the page does)"
        for (i = 1; i <= 2; i++) {
            c = cases[i]
            printf "| %s | %.0f | %.0f | %.2f |\n", names[c], best["native", c], best["wasm", c],
                best["wasm", c] / best["native", c]
        }
        # GCC makes the table as it compiles, so the native figure is only a copy of it.
        printf "| %s | | %.0f | |\n", names["table"], best["wasm", "table"]
    }'
