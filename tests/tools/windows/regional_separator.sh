#!/usr/bin/env bash
# korvelin-mass.exe takes its default decimal separator from the Windows user locale, which
# wine derives from LC_ALL.
# Usage: regional_separator.sh EMULATOR PROGRAM
set -euo pipefail
emulator="$1"
program="$2"
failures=0

# Runs the program with the given environment and arguments, the input from $input, and
# compares its standard output and exit code with the expectation, byte for byte.
expect() {
    local expected="$1" code="$2" environment="$3"
    shift 3
    local actual status=0
    # The x keeps the last line feed, which $(...) would drop.
    actual="$(printf '%b' "$input" | env $environment "$emulator" "$program" "$@" 2>/dev/null &&
        printf x)" || status=$?
    expected="$(printf '%bx' "$expected")"
    if [ "$status" -ne "$code" ] || [ "${actual%x}" != "${expected%x}" ]; then
        echo "FAILED: $environment $* gave exit $status and:" >&2
        printf '%s' "$actual" | od -c | head -n 5 >&2
        failures=$((failures + 1))
    fi
}

comma='Труба 57x3 L=1000 мм Масса 19,966 кг\n'
stop='Труба 57x3 L=1000 мм Масса 19.966 кг\n'
input=''
expect "$comma" 0 LC_ALL=ru_RU.UTF-8 57 3 1000 7,85
expect '' 1 LC_ALL=ru_RU.UTF-8 57 3 1000 7.85
expect "$comma" 0 LC_ALL=de_DE.UTF-8 57 3 1000 7,85
expect "$stop" 0 LC_ALL=en_US.UTF-8 57 3 1000 7.85
expect '' 1 LC_ALL=en_US.UTF-8 57 3 1000 7,85
expect "$stop" 0 LC_ALL=C 57 3 1000 7.85
expect "$stop" 0 LC_ALL=ru_RU.UTF-8 --separator . 57 3 1000 7.85
input='57\t3\t1000\t7,85\n'
expect "result\t$comma" 0 LC_ALL=ru_RU.UTF-8 --batch

# Wine rewrites the prefix's user settings for each program started under another locale than
# the last; one run under the caller's own locale puts them back before the other tests go on.
"$emulator" "$program" --version >/dev/null

if [ "$failures" -gt 0 ]; then
    echo "regional separator: $failures case(s) failed" >&2
    exit 1
fi
echo "regional separator: every case as expected"
