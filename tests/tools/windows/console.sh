#!/usr/bin/env bash
# On a console korvelin-mass.exe writes through the console's UTF-16 interface, so the Russian
# texts are legible whatever the console's code page. wine gives a program whose standard
# streams are a terminal such a console; script(1) provides the terminal and records it.
# Usage: console.sh EMULATOR PROGRAM
set -euo pipefail
emulator="$1"
program="$2"
failures=0
# A UTF-8 Linux locale, so that wine passes the Cyrillic arguments on intact.
export LC_ALL=C.UTF-8

# What the terminal shows for one run, without the terminal's control sequences and CRs;
# refusals end the program with a code other than 0, which is not what is tested here.
on_console() {
    { script -qec "$(printf '%q ' "$emulator" "$program" "$@")" /dev/null </dev/null || true; } |
        sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g'
}

expect() {
    local expected="$1"
    shift
    local shown
    shown="$(on_console "$@")"
    if [ "$shown" != "$expected" ]; then
        echo "FAILED: $* showed:" >&2
        printf '%s\n' "$shown" >&2
        failures=$((failures + 1))
    fi
}

expect 'Труба 57x3 L=1000 мм Масса 19.966 кг' --separator . 57 3 1000 7.85
expect 'Диаметр на может быть отрицательным!' -10 3 1000 7.85
expect $'Проверьте введенные данные!\nНаружный диаметр не может быть меньше внутреннего!!!' \
    10 12 1 1
# Lines stay shorter than the terminal: wine redraws a wrapped line.
expect 'Труба 57x3 L=1000 мм Масса 19б966 кг' --separator б 57 3 1000 7б85

if [ "$failures" -gt 0 ]; then
    echo "console: $failures case(s) failed" >&2
    exit 1
fi
echo "console: every text legible"
