#!/usr/bin/env bash
# Adds to x87-results.tar.xz beside this script, on an x86-64 machine, the cases the recorder
# makes that the file does not hold yet: builds the recorder in build-record, runs it, and packs
# the recorded cases followed by the new ones reproducibly (fixed time, owner and order).
# A recorded case is never changed: when the recorder gives another result for one, the file
# stays as it is and each such case is named, for a result that changed is a fault to find,
# not a record to bless.
#   tests/calc/recorded/regenerate.sh
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="${KORVELIN_RECORD_BUILD_DIR:-$root/build-record}"
archive="$here/x87-results.tar.xz"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELIN_BUILD_GUI=OFF \
    -DKORVELIN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target record_x87_results >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/tests/calc/record_x87_results" >"$work/made.txt"
if [[ -f "$archive" ]]; then
    xz -dc "$archive" | tar -xOf - x87-results.txt >"$work/recorded.txt"
else
    : >"$work/recorded.txt"
fi

# A case is its kind and its inputs; the fields after them are the result. (The format is in
# tests/calc/recorded_format.h.)
status=0
awk -F '\t' -v added="$work/added.txt" '
    function inputs(   n) {
        n = $1 == "t" ? 3 : $1 == "f" || $1 == "n" ? 2 : $1 == "c" ? 6 : $1 == "o" ? 4 : 0
        if (n == 0 || NF <= n) {
            printf "%s line %d: not a case: %s\n", FILENAME, FNR, $0 >"/dev/stderr"
            bad = 1
            return ""
        }
        key = $1
        for (i = 2; i <= n; ++i) key = key FS $i
        return key
    }
    {
        k = inputs()
        if (k == "") next
    }
    FILENAME == ARGV[1] { recorded[k] = $0; where[k] = FNR; next }
    {
        if (k in recorded) {
            if (recorded[k] != $0) {
                printf "recorded case changed (line %d of the recorded file):\n  recorded %s\n" \
                       "  made     %s\n", where[k], recorded[k], $0 >"/dev/stderr"
                changed++
            }
        } else if (!(k in seen)) {
            print >added
            seen[k] = 1
            ++new
        }
    }
    END {
        if (bad) exit 2
        if (changed) {
            printf "%d recorded case(s) changed; the file is left as it was\n", changed >"/dev/stderr"
            exit 1
        }
        printf "%d new case(s)\n", new
    }
' "$work/recorded.txt" "$work/made.txt" || status=$?
[[ $status -eq 0 ]] || exit "$status"
touch "$work/added.txt"

cat "$work/recorded.txt" "$work/added.txt" >"$work/x87-results.txt"
tar -C "$work" --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner \
    -cf - x87-results.txt | xz -9e -T1 >"$archive"
echo "$(wc -l <"$work/x87-results.txt") cases, $(wc -c <"$archive") bytes packed"
