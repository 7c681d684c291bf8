#!/usr/bin/env bash
# The whole keyboard road in the real window under Xvfb: the four values with Enter between
# them, Enter on Calculate, Enter on Reset; Ctrl+Q from a field ends the program with code 0,
# also with a Russian layout, where the Q key gives «Й».
#   keyboard_e2e.sh path/to/korvelin
source "$(dirname "$0")/lib.sh"

type_values_with_enter() {
    local value
    for value in "$@"; do
        xdotool type --delay 30 "$value"
        xdotool key Return
    done
}

# Copies the results list (Reset -> Exit -> list by Tab from Reset) and comes back to Reset.
copy_results_from_reset() {
    xdotool key Tab Tab ctrl+a ctrl+c shift+Tab shift+Tab
}

start_xvfb
start_program "$1"
wait_for_window "Корвелин" >/dev/null

type_values_with_enter 57 3 1000 7.85   # the last Enter lands on Calculate
xdotool key Return                       # calculates; the focus goes to Reset
copy_results_from_reset
wait_until clipboard_is "Труба 57x3 L=1000 мм Масса 19.966 кг" ||
    fail "results list reads «$(xclip -o -selection clipboard 2>/dev/null)»"

xdotool key Return                       # Reset: clears everything, focus to the first field
xdotool key End
xdotool type --delay 30 "9"
xdotool key ctrl+a ctrl+c
wait_until clipboard_is "9" || fail "the outer diameter field was not cleared"

xdotool key BackSpace
type_values_with_enter 50 0 1000 7.85
xdotool key Return
copy_results_from_reset
wait_until clipboard_is "Масса круга 50 - 15.406 кг" || fail "the list was not cleared by Reset"

xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab   # back to the first field
echo "Ctrl+Q with the US layout"
xdotool key ctrl+q
expect_exit_code 0

echo "Ctrl+Q with the Russian layout"
setxkbmap ru
wait_until layout_is ru || fail "the Russian layout is not active"
start_program "$1"
wait_for_window "Корвелин" >/dev/null
xdotool type --delay 30 "5"
xdotool key ctrl+shift+Cyrillic_shorti   # not Ctrl alone: nothing happens
xdotool key F1
wait_for_window "О программе Корвелин" >/dev/null
xdotool key Escape
wait_until has_no_window "О программе Корвелин" || fail "the about box did not close"
xdotool key ctrl+Cyrillic_shorti
expect_exit_code 0
echo "PASS"
