#!/usr/bin/env bash
# The window program where no desktop can be opened (no display, one that cannot be reached,
# Wayland without a compositor) says so in Russian and in English, with nothing of Qt's before
# it, gives an example for korvelin-mass whose printed line is the one korvelin-mass prints, and
# ends with status 1; with the offscreen platform it runs. dev.sh's start step says the same and
# runs the example.
#   no_desktop_test.sh path/to/korvelin path/to/korvelin-mass path/to/scripts/dev.sh
set -euo pipefail
korvelin="$1"
korvelin_mass="$2"
dev_sh="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bare=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin)
# In a cross build the emulator, from CMake, goes before the programs.
read -ra launcher <<<"${KORVELIN_TEST_LAUNCHER:-}"
failures=0

report() {
    failures=$((failures + 1))
    echo "FAIL: $1:"
    shift
    printf '  %s\n' "$@"
}

# Problems with an explanation ($1: what was said); none printed when it is whole.
explanation_problems() {
    local said="$1" part
    for part in "графический рабочий стол" "graphical desktop" "DISPLAY (X11)" \
        "WAYLAND_DISPLAY (Wayland)" "korvelin-mass gives the same lines"; do
        [[ "$said" == *"$part"* ]] || echo "no «$part»"
    done
    [[ "$said" != *Reinstalling* ]] || echo "Qt's advice to reinstall is shown"
    # The explanation alone: none of Qt's lines about the platform that failed come before it.
    local first
    first="$(head -n 1 <<<"$said")"
    [[ "$first" == *"графический рабочий стол"* ]] || echo "«$first» comes before the explanation"
    local example
    example="$(sed -n 's/^    \$ korvelin-mass //p' <<<"$said")"
    [ -n "$example" ] || {
        echo "no example line «    \$ korvelin-mass ...»"
        return
    }
    local arguments line
    read -ra arguments <<<"$example"
    line="$(env -i "${launcher[@]}" "$korvelin_mass" "${arguments[@]}")" || echo "the example fails: $example"
    [ "$(tail -n 1 <<<"$said")" = "    $line" ] ||
        echo "the explanation does not end with the example's line «$line»"
}

check_no_desktop() {
    local what="$1" status=0 said
    shift
    said="$("${bare[@]}" "$@" "${launcher[@]}" "$korvelin" 2>&1 >/dev/null)" || status=$?
    local problems
    mapfile -t problems < <(explanation_problems "$said")
    [ "$status" -eq 1 ] || problems+=("exit status $status, expected 1")
    [ "${#problems[@]}" -eq 0 ] || report "$what" "${problems[@]}" "said: $said"
}

check_no_desktop "no display at all"
check_no_desktop "a display that cannot be reached" DISPLAY="$work/no-server:0"
check_no_desktop "Wayland without a compositor" QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY="$work/no-compositor"

# Offscreen needs no display: the program runs until it is stopped.
status=0
said="$("${bare[@]}" QT_QPA_PLATFORM=offscreen timeout 5 "${launcher[@]}" "$korvelin" 2>&1)" || status=$?
[ "$status" -eq 124 ] && [[ "$said" != *"graphical desktop"* ]] ||
    report "offscreen" "exit status $status, expected 124 (still running when stopped)" "said: $said"

# Where Qt ends the program on its first warning (QT_FATAL_WARNINGS), that warning, about the
# display, is not held back: it is what the program says.
status=0
said="$("${bare[@]}" QT_FATAL_WARNINGS=1 "${launcher[@]}" "$korvelin" 2>&1 >/dev/null)" || status=$?
[[ "$said" == qt.qpa* ]] && [ "$status" -ne 0 ] ||
    report "QT_FATAL_WARNINGS" "exit status $status, expected Qt's warning and a failure" "said: $said"

# dev.sh's start step on the build the program is in: the explanation, then the example it
# shows run with "." for the separator, which is the bare environment's. dev.sh starts a
# build for this machine only.
if [ "${#launcher[@]}" -eq 0 ]; then
    status=0
    "${bare[@]}" KORVELIN_BUILD_DIR="$(dirname "$(dirname "$korvelin")")" bash "$dev_sh" start \
        >"$work/out" 2>"$work/err" || status=$?
    mapfile -t problems < <(explanation_problems "$(cat "$work/err")")
    [ "$status" -eq 1 ] || problems+=("exit status $status, expected 1")
    example="$(sed -n 's/^    \$ korvelin-mass //p' "$work/err")"
    read -ra arguments <<<"$example"
    expected_out="$(printf '== korvelin-mass --separator . %s\n%s' "$example" \
        "$("$korvelin_mass" --separator . "${arguments[@]}")")"
    [ "$(cat "$work/out")" = "$expected_out" ] || problems+=("printed «$(cat "$work/out")»")
    [ "${#problems[@]}" -eq 0 ] ||
        report "dev.sh start" "${problems[@]}" "said: $(cat "$work/err")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
