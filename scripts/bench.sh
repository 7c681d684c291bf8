#!/usr/bin/env bash
# Builds the benchmarks in build-perf (the shipped RelWithDebInfo flags) and prints every speed
# and memory figure as one markdown table. The window figures are taken under an Xvfb of their
# own when Xvfb is installed (the xcb platform, as on a desktop), otherwise offscreen.
#   scripts/bench.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$root/scripts/lib.sh"
build="${KORVELIN_PERF_BUILD_DIR:-$root/build-perf}"
cpus="$(nproc 2>/dev/null || echo 2)"
log="$build/bench.log"

logged "$build/build.log" configure_and_build "$build" -DKORVELIN_BUILD_GUI=ON \
    -DKORVELIN_BUILD_TESTS=OFF -DKORVELIN_BUILD_BENCH=ON --target bench_calc bench_measure \
    korvelin-mass bench_hard_batch_input bench_window_startup bench_bare_window
: >"$log"
measure="$build/bench/bench_measure"

# The speed figures run on one processor of their own when taskset is there (the last one,
# or KORVELIN_BENCH_CPU), so that other work on the machine moves them less.
pin=()
if command -v taskset >/dev/null; then
    pin=(taskset -c "${KORVELIN_BENCH_CPU:-$((cpus - 1))}")
fi

# ---- The calculation and the text-to-number rule (Google Benchmark, medians of 10) ----------
calc_medians="$("${pin[@]}" "$build/bench/bench_calc" --benchmark_repetitions=10 \
    --benchmark_report_aggregates_only=true 2>>"$log" | benchmark_medians)"
# Median real time of one benchmark in the given unit ("ns" or "ms").
median_of() {
    echo "$calc_medians" | awk -v name="$1" -v want="$2" '$1 == name {
        print (want == "ms" ? $2 / 1e6 : $2)
    }'
}
calculate_ns="$(median_of BM_CalculateTypicalPipe ns)"
short_ns="$(median_of BM_TextToNumberShort ns)"
strtold_short_ns="$(median_of BM_StrtoldShort ns)"
mix_ns="$(median_of BM_TextToNumberMix ns)"
strtold_mix_ns="$(median_of BM_StrtoldMix ns)"
digits1_ms="$(median_of BM_TextToNumberMebibytesOfDigits/1 ms)"
digits4_ms="$(median_of BM_TextToNumberMebibytesOfDigits/4 ms)"
zeros_ms="$(median_of BM_TextToNumberMebibyteOfZeros ms)"

# ---- korvelin-mass --batch on a million lines, and on a tenth of them for the memory -------
data="$build/bench-data"
mkdir -p "$data"
for lines in 100000 1000000; do
    [ -s "$data/batch-$lines.tsv" ] || bash "$root/bench/batch_input.sh" "$lines" >"$data/batch-$lines.tsv"
done
batch_run() {
    "${pin[@]}" "$measure" --warmup 1 --repeat 5 --input "$data/batch-$1.tsv" \
        "$build/tools/korvelin-mass" --batch --separator . --jobs 1 2>>"$log"
}
read -r batch_s batch_kib _ < <(batch_run 1000000)
read -r _ batch_small_kib _ < <(batch_run 100000)
batch_mib="$(du -m "$data/batch-1000000.tsv" | cut -f1)"

# ---- The window's start-up to its first frame, against the bare Qt baseline ----------------
xvfb_pid=""
stop_xvfb() { [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true; }
trap stop_xvfb EXIT
platform="offscreen"
shown_under="offscreen"
if command -v Xvfb >/dev/null; then
    display_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>>"$log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    if [ -s "$display_file" ]; then
        export DISPLAY=":$(cat "$display_file")"
        platform="xcb"
        shown_under="Xvfb"
    fi
    rm -f "$display_file"
fi
window_runs="$(QT_QPA_PLATFORM="$platform" "$measure" --warmup 2 --repeat 21 --frame \
    "$build/bench/bench_window_startup" :: "$build/bench/bench_bare_window" 2>>"$log")"
read -r _ window_kib window_s < <(echo "$window_runs" | sed -n 1p)
read -r _ bare_kib bare_s < <(echo "$window_runs" | sed -n 2p)
stop_xvfb

# ---- The table ------------------------------------------------------------------------------
awk -v calc="$calculate_ns" -v short="$short_ns" -v d1="$digits1_ms" -v d4="$digits4_ms" \
    -v sshort="$strtold_short_ns" -v mix="$mix_ns" -v smix="$strtold_mix_ns" \
    -v zeros="$zeros_ms" -v bs="$batch_s" -v bk="$batch_kib" -v bsk="$batch_small_kib" \
    -v bmib="$batch_mib" -v ws="$window_s" -v wk="$window_kib" -v bares="$bare_s" \
    -v barek="$bare_kib" -v platform="$shown_under" 'BEGIN {
    print "| Figure | Measured | Goal |"
    print "|---|---|---|"
    printf "| `calculate`, pipe 57x3 L=1000 at 7.85, line composed (median per call) | %.0f ns | at most 250 ns |\n", calc
    printf "| text to number, «7.85» (median per call); glibc strtold beside it | %.1f ns; strtold %.1f ns = %.1f× | at most 30 ns and 3× faster |\n", short, sshort, sshort / short
    printf "| text to number, a mix of 1,000 varied texts, per text; strtold beside it | %.1f ns; strtold %.1f ns = %.2f× | faster than strtold |\n", mix / 1000, smix / 1000, smix / mix
    printf "| text to number, 1 MiB of digits, refused once out of range | %.2f ms | under 20 ms |\n", d1
    printf "| text to number, 4 MiB of digits, per MiB | %.2f ms | linear: as for 1 MiB |\n", d4 / 4
    printf "| text to number, 1 MiB of leading zeros, then «7.85» | %.2f ms | |\n", zeros
    printf "| `korvelin-mass --batch`, 1,000,000 lines (%d MiB) | %.0f lines/s (%.2f s) | at least 3,000,000 lines/s |\n", bmib, 1e6 / bs, bs
    printf "| `korvelin-mass --batch` peak memory, 100,000 / 1,000,000 lines | %.1f / %.1f MiB | not growing with the input |\n", bsk / 1024, bk / 1024
    printf "| window start-up to first shown frame (%s): korvelin / bare Qt | %.1f ms / %.1f ms = %.2f | at most 1.2 |\n", platform, ws * 1000, bares * 1000, ws / bares
    printf "| window peak memory to first frame (%s): korvelin / bare Qt | %.1f MiB / %.1f MiB = %.2f | at most 1.2 |\n", platform, wk / 1024, barek / 1024, wk / barek
}'
cpu="$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo
echo "Medians; measured on ${cpu:-an unknown CPU} ($cpus CPUs), Qt $(pkg-config --modversion Qt6Widgets 2>/dev/null || echo 6)${pin[*]:+, the speed figures pinned with ${pin[*]}}."

# ---- The batch on several processors, each figure beside one thread's ----------------------
echo
bash "$root/bench/batch_jobs.sh" "$build"
