#!/usr/bin/env bash
# korvelin-mass.exe gives the same bytes as the Linux korvelin-mass for the same bytes in: a
# generated batch of lines (numbers of every form, refusals, bad lines, CR LF and LF line ends,
# a last line without one) under two separators, single calculations from the same fields, the
# help, the version and usage errors.
# Usage: same_bytes.sh LINUX_PROGRAM EMULATOR WINDOWS_PROGRAM [WORK_DIR]
set -euo pipefail
linux="$1"
emulator="$2"
windows="$3"
work="${4:-$(mktemp -d)}"
mkdir -p "$work"
lines=4000
singles=60

# A fixed seed: the same cases on every run.
awk -v lines="$lines" 'BEGIN {
    srand(20261222)
    split("0 1 3 7 10 12 50 57 90 100 6000 1000 0.5 2.675 7.85 7,85 7.8 1e3 1E-5 1e160 " \
          "1e400 2e4932 1e-200 -10 -0 +5 .5 5. . -. 00 0.0 0,0 1e 1e5000 9999999999999999999 " \
          "12345678901234567890123 0.0005 1.0005 99999.9995", pool, " ")
    n = length(pool)
    for (i = 0; i < lines; i++) {
        fields = 4
        r = rand()
        if (r < 0.03) fields = 3
        else if (r < 0.06) fields = 5
        line = ""
        for (f = 0; f < fields; f++) {
            v = pool[int(rand() * n) + 1]
            r = rand()
            if (r < 0.05) v = " " v " "
            else if (r < 0.08) v = v "x"
            else if (r < 0.10) v = ""
            else if (r < 0.15) v = int(rand() * 1000000) / (10 ^ int(rand() * 7))
            line = line (f ? "\t" : "") v
        }
        if (rand() < 0.02) line = ""
        end = rand() < 0.3 ? "\r\n" : "\n"
        if (i == lines - 1) end = ""
        printf "%s%s", line, end
    }
}' >"$work/cases.tsv"

failures=0
compare() {
    local name="$1"
    shift
    local status_linux=0 status_windows=0
    "$linux" "$@" <"$work/cases.tsv" >"$work/$name.linux" 2>"$work/$name.linux.err" ||
        status_linux=$?
    "$emulator" "$windows" "$@" <"$work/cases.tsv" >"$work/$name.windows" \
        2>"$work/$name.windows.err" || status_windows=$?
    if [ "$status_linux" -ne "$status_windows" ] ||
        ! cmp -s "$work/$name.linux" "$work/$name.windows" ||
        ! cmp -s "$work/$name.linux.err" "$work/$name.windows.err"; then
        echo "FAILED: $* (exit $status_linux on Linux, $status_windows on Windows)" >&2
        cmp "$work/$name.linux" "$work/$name.windows" >&2 || true
        failures=$((failures + 1))
    fi
}

# The separator is given, since the two systems' default comes from different settings.
compare batch-stop --batch --separator .
compare batch-comma --batch --separator ,
compare help --help
compare version --version
compare unknown-option --bogus
compare too-few 57 3 1000
compare bad-separator --separator ab 57 3 1000 7.85

# Single calculations from the first lines that have four fields; each value as an argument.
count=0
# The TABs become unit separators first: read would merge runs of TABs, a blank to it.
while IFS=$'\037' read -r -a fields && [ "$count" -lt "$singles" ]; do
    [ "${#fields[@]}" -eq 4 ] || continue
    fields[3]="${fields[3]%$'\r'}"
    compare "single-$count" --separator . -- "${fields[@]}"
    count=$((count + 1))
done < <(tr '\t' '\037' <"$work/cases.tsv")

if [ "$failures" -gt 0 ]; then
    echo "same bytes: $failures of $((7 + count)) runs differ (cases in $work)" >&2
    exit 1
fi
echo "same bytes: $lines batch lines under two separators, $count single runs, help, version" \
    "and usage errors alike"
