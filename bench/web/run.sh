#!/usr/bin/env bash
# The page's figures: builds the page as the test suite does into build-web
# (KORVELIN_WEB_BUILD_DIR), installs puppeteer-core there from tests/web's lock file, prints the
# first visit's bytes and start-up times on a slow 3G profile and on loopback
# (bench/web/first_visit.mjs), then writes the hard set of the native batch benchmark
# (bench_hard_batch_input of the main build, KORVELIN_BENCH_HARD_LINES lines, 2,000,000 unless
# set) and prints the batch's speed in headless Chromium (bench/web/page_bench.mjs). With KORVELIN_BENCH_CPUS (a list such as 4-7) the
# browser and everything it starts are held to those processors with taskset.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
. "$root/scripts/lib.sh"
build="${KORVELIN_WEB_BUILD_DIR:-$root/build-web}"

bash "$root/web/build.sh" "$build"
modules="$build/node"
mkdir -p "$modules"
if ! cmp -s "$root/tests/web/package-lock.json" "$modules/package-lock.json" ||
    [ ! -d "$modules/node_modules" ]; then
    cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$modules/"
    npm ci --prefix "$modules" --no-audit --no-fund --loglevel=error
fi

env -i PATH="$PATH" HOME="${HOME:-/tmp}" KORVELIN_WEB_SITE="$build/web/site" \
    KORVELIN_WEB_MODULES="$modules/node_modules" \
    ${KORVELIN_BENCH_RUNS:+KORVELIN_BENCH_RUNS="$KORVELIN_BENCH_RUNS"} \
    ${KORVELIN_BENCH_SLOW_RUNS:+KORVELIN_BENCH_SLOW_RUNS="$KORVELIN_BENCH_SLOW_RUNS"} \
    node "$root/bench/web/first_visit.mjs"

hard_lines="${KORVELIN_BENCH_HARD_LINES:-2000000}"
hard="$build/bench-data/hard-$hard_lines.tsv"
if [ ! -s "$hard" ]; then
    logged "$main_build/bench-hard.log" \
        configure_and_build "$main_build" -DKORVELIN_BUILD_BENCH=ON --target bench_hard_batch_input
    mkdir -p "$(dirname "$hard")"
    "$main_build/bench/bench_hard_batch_input" "$hard_lines" >"$hard.part"
    mv "$hard.part" "$hard"
fi

pin=()
[ -z "${KORVELIN_BENCH_CPUS:-}" ] || pin=(taskset -c "$KORVELIN_BENCH_CPUS")
env -i PATH="$PATH" HOME="${HOME:-/tmp}" KORVELIN_WEB_SITE="$build/web/site" \
    KORVELIN_WEB_MODULES="$modules/node_modules" KORVELIN_BENCH_HARD="$hard" \
    ${KORVELIN_BENCH_BATCH_RUNS:+KORVELIN_BENCH_BATCH_RUNS="$KORVELIN_BENCH_BATCH_RUNS"} \
    "${pin[@]}" node "$root/bench/web/page_bench.mjs"
