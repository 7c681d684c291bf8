#!/usr/bin/env bash
# korvelin-mass --batch on 1, 2, 4 and every processor: lines a second and peak memory, each
# as a ratio to one thread (--jobs 1) in the same run, the runs interleaved, on LINES
# repeated workshop lines and on LINES hard ones (bench_hard_batch_input: long mantissas,
# wide exponents, 5 % of masses at 10^18 or more, 8 % shown as zero, 19 % refused). With
# taskset, a run on N processors is held to N of them, reading and writing included: the
# first N of KORVELIN_BENCH_CPUS (a list such as 2,3,5-6), else the last N of the machine.
#   bench/batch_jobs.sh BUILD_DIR [LINES]
set -euo pipefail

build="${1:?build folder holding tools/korvelin-mass and the bench programs}"
lines="${2:-1000000}"
mass="$build/tools/korvelin-mass"
measure="$build/bench/bench_measure"
data="$build/bench-data"
all="$(nproc)"
mkdir -p "$data"

repeated="$data/repeated-$lines.tsv"
[ -s "$repeated" ] || awk -v lines="$lines" 'BEGIN {
    n = split("57\t3\t1000\t7.85|100\t90\t6000\t7.85|50\t0\t1000\t7.85|" \
              "159\t4.5\t11700\t7.85|32\t0\t6000\t2.7", workshop, "|")
    for (i = 0; i < lines; i++) print workshop[i % n + 1]
}' >"$repeated"
hard="$data/hard-$lines.tsv"
[ -s "$hard" ] || "$build/bench/bench_hard_batch_input" "$lines" >"$hard"

# The processors to hold the runs to, in the order they are taken.
cpus=()
chosen="${KORVELIN_BENCH_CPUS:-}"
for part in ${chosen//,/ }; do
    cpus+=($(seq "${part%-*}" "${part#*-}"))
done
[ "${#cpus[@]}" -gt 0 ] || cpus=($(seq $((all - 1)) -1 0))
taskset_path="$(command -v taskset || true)"
# The command for N threads on N processors.
on_processors() {
    local n="$1" list
    if [ -n "$taskset_path" ] && [ "$n" -lt "$all" ] && [ "$n" -le "${#cpus[@]}" ]; then
        list="$(echo "${cpus[@]:0:$n}" | tr ' ' ,)"
        echo "$taskset_path -c $list $mass --batch --separator . --jobs $n"
    else
        echo "$mass --batch --separator . --jobs $n"
    fi
}
counts=(1 2 4 "$all")
programs=()
for n in "${counts[@]}"; do
    [ "${#programs[@]}" -eq 0 ] || programs+=("::")
    read -ra words <<<"$(on_processors "$n")"
    programs+=("${words[@]}")
done

echo "| Input | Processors and threads | Lines/s | × one thread | Peak memory | × one thread |"
echo "|---|---|---|---|---|---|"
for input in "$repeated" "$hard"; do
    name="repeated workshop lines"
    [ "$input" = "$hard" ] && name="hard lines"
    "$measure" --warmup 1 --repeat 7 --input "$input" "${programs[@]}" |
        awk -v lines="$lines" -v name="$name" -v counts="${counts[*]}" 'BEGIN { split(counts, n, " ") }
        {
            i++
            if (i == 1) { s1 = $1; k1 = $2 }
            printf "| %s | %d | %.2f M | %.2f | %.1f MiB | %.2f |\n", name, n[i], lines / $1 / 1e6,
                   s1 / $1, $2 / 1024, $2 / k1
        }'
done
echo
cpu="$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "Medians of 7 runs of $lines lines each; ${cpu:-an unknown CPU}, $all processors;" \
    "${taskset_path:+runs on fewer than $all held to as many of ${cpus[*]} with taskset}."
