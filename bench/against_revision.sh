#!/usr/bin/env bash
# This tree's speed beside an earlier revision's, the two run in turn on the same processors:
# builds REV (by default e66ecba, the tree as it stood before the work on speed, when
# calculate took 86 ns, calculateInto 74 ns and a hard line 1/2.1 M s on the machine it was
# measured on) in a worktree of its own, then prints, for both and as now / before:
#   - bench_calc's calculate, calculateInto and text to number with their anchors (medians of
#     five repetitions, the median of three rounds);
#   - korvelin-mass --batch on a million hard lines from bench_hard_batch_input, one thread,
#     the median of seven rounds, the two outputs compared byte for byte.
# Figures from one machine only compare with each other; a goal set on another machine is
# met here when the ratio to REV is met.
#   bench/against_revision.sh [REV]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$root/scripts/lib.sh"
revision="${1:-e66ecba}"
now="${KORVELIN_PERF_BUILD_DIR:-$root/build-perf}"
place="$root/build-against"
before_tree="$place/tree"
before="$place/build"
cpu="${KORVELIN_BENCH_CPU:-$(($(nproc) - 1))}"

# build-perf with the options scripts/bench.sh gives it, so that neither configures it anew.
logged "$now/build.log" configure_and_build "$now" -DKORVELIN_BUILD_GUI=ON \
    -DKORVELIN_BUILD_TESTS=OFF -DKORVELIN_BUILD_BENCH=ON \
    --target bench_calc korvelin-mass bench_hard_batch_input
rm -rf "$before_tree"
git -C "$root" worktree prune
git -C "$root" worktree add --detach "$before_tree" "$revision" >/dev/null
# The build of the revision runs from its own tree, with today's lib.sh.
(root="$before_tree" && logged "$place/build.log" configure_and_build "$before" \
    -DKORVELIN_BUILD_GUI=OFF -DKORVELIN_BUILD_TESTS=OFF -DKORVELIN_BUILD_BENCH=ON \
    --target bench_calc korvelin-mass)

hard="$now/bench-data/hard-1000000.tsv"
mkdir -p "$(dirname "$hard")"
[ -s "$hard" ] || "$now/bench/bench_hard_batch_input" 1000000 >"$hard"

pin=()
command -v taskset >/dev/null && pin=(taskset -c "$cpu")
figures="$place/figures.txt"
: >"$figures"

# Appends "WHICH NAME NANOSECONDS" for every median bench_calc prints under FILTER.
calc_medians() {
    local which="$1" program="$2" filter="$3"
    "${pin[@]}" "$program" --benchmark_filter="$filter" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true 2>/dev/null | benchmark_medians |
        sed "s/^/$which /" >>"$figures"
}
for round in 1 2 3; do
    for which in before now; do
        program="$before/bench/bench_calc"
        [ "$which" = before ] || program="$now/bench/bench_calc"
        calc_medians "$which" "$program" 'Calculate|Naive'
        calc_medians "$which" "$program" 'Short|Mix|HardFields'
    done
done

for round in 1 2 3 4 5 6 7; do
    for which in before now; do
        command=("$before/tools/korvelin-mass" --batch --separator .)
        [ "$which" = before ] || command=("$now/tools/korvelin-mass" --batch --separator . --jobs 1)
        start="$(date +%s%N)"
        "${pin[@]}" "${command[@]}" <"$hard" >"$place/answers-$which.txt"
        echo "$which hard-lines-one-thread $(($(date +%s%N) - start))" >>"$figures"
    done
done
cmp "$place/answers-before.txt" "$place/answers-now.txt" ||
    { echo "the two revisions answer the hard lines differently" >&2; exit 1; }

echo "| Figure | $revision | now | now / before |"
echo "|---|---:|---:|---:|"
awk '{ values[$2 " " $1] = values[$2 " " $1] " " $3; names[$2] = 1 }
    function median(list,   n, v, i, j, t) {
        n = split(list, v, " ")
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return v[int((n + 1) / 2)]
    }
    END {
        for (name in names) {
            b = median(values[name " before"]); n = median(values[name " now"])
            if (b == "" || n == "") continue
            unit = "ns"
            if (name == "hard-lines-one-thread") { b /= 1e6; n /= 1e6; unit = "ms" }
            printf "| %s | %.1f %s | %.1f %s | %.2f |\n", name, b, unit, n, unit, n / b
        }
    }' "$figures" | sort
git -C "$root" worktree remove --force "$before_tree"
