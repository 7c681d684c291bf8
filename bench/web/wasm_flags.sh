#!/usr/bin/env bash
# The page's module under each way of optimising it, side by side: its size (raw, gzip -9,
# brotli -q 11) and `calculate`'s speed under node (bench_calculate_speed, the fastest of five
# runs on one processor), as a markdown table. Each variant is a Release build of its own in
# build-bench-wasm-flags (KORVELIN_WASM_FLAGS_DIR): the compiler's and linker's level, then,
# where named, binaryen's wasm-opt once more over the linked modules.
#   bench/web/wasm_flags.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
. "$root/scripts/lib.sh"
builds="${KORVELIN_WASM_FLAGS_DIR:-$root/build-bench-wasm-flags}"

# name, the level for compiling, for linking (which sets the passes of emscripten's own run of
# wasm-opt), and wasm-opt's passes after linking (or none).
variants=(
    "O3|-O3|-O3|"
    "O2|-O2|-O2|"
    "Os|-Os|-Os|"
    "Oz|-Oz|-Oz|"
    "O3, linked -Oz|-O3|-Oz|"
    "O3 + wasm-opt -O4|-O3|-O3|-O4"
    "Oz + wasm-opt -Oz|-Oz|-Oz|-Oz"
)

pin=()
if command -v taskset >/dev/null; then
    pin=(taskset -c "${KORVELIN_BENCH_CPU:-$((jobs - 1))}")
fi

echo "| build | module | gzip -9 | brotli -q 11 | pipe, ns | mix, ns |"
echo "|---|---:|---:|---:|---:|---:|"
for variant in "${variants[@]}"; do
    IFS='|' read -r name level link passes <<<"$variant"
    build="$builds/${name//[^A-Za-z0-9]/_}"
    logged "$build.log" configure_and_build --emscripten "$build" -DCMAKE_BUILD_TYPE=Release \
        -DKORVELIN_BUILD_TESTS=OFF -DKORVELIN_BUILD_BENCH=ON \
        "-DCMAKE_CXX_FLAGS_RELEASE=$level -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=$level -DNDEBUG" \
        "-DCMAKE_EXE_LINKER_FLAGS_RELEASE=$link" \
        --target korvelin_web bench_calculate_speed
    module="$build/web/site/korvelin.wasm"
    speed="$build/bench/bench_calculate_speed.wasm"
    if [ -n "$passes" ]; then
        for wasm in "$module" "$speed"; do
            wasm-opt "$passes" --enable-exception-handling --enable-bulk-memory \
                --enable-sign-ext --enable-mutable-globals "$wasm" -o "$wasm.opt"
            mv "$wasm.opt" "$wasm"
        done
    fi
    best_pipe="" best_mix=""
    for _ in 1 2 3 4 5; do
        out="$("${pin[@]}" node --no-experimental-fetch "$build/bench/bench_calculate_speed.js")"
        pipe="$(awk -F'\t' '$1 == "pipe" { print $2 }' <<<"$out")"
        mix="$(awk -F'\t' '$1 == "mix" { print $2 }' <<<"$out")"
        best_pipe="$(printf '%s\n%s\n' "$pipe" "$best_pipe" | grep . | sort -g | head -1)"
        best_mix="$(printf '%s\n%s\n' "$mix" "$best_mix" | grep . | sort -g | head -1)"
    done
    printf '| %s | %d | %d | %d | %.0f | %.0f |\n' "$name" "$(stat -c %s "$module")" \
        "$(gzip -9 -n -c "$module" | wc -c)" "$(brotli -q 11 -c "$module" | wc -c)" \
        "$best_pipe" "$best_mix"
done
