#!/usr/bin/env bash
# A box's text wraps at half the width of the screen that holds the main window: on a screen
# 500 pixels wide the two-sentence warning takes more than its two lines, each word kept, and
# the box stays within half the screen and its own margins.
source "$(dirname "$0")/lib.sh"

screen_width=500
export E2E_SCREEN=${screen_width}x768x24
start_display
start_korvelin

for value in 10 12; do
    type_text "$value"
    key Tab
done
tab_to Raschet
key Return
wait_until active_window_is Korvelin.MessageBox || fail "no warning box: $(probe windows)"

box="$(probe box)"
text="${box#*|}"
text="${text%|*}"
lines="$(printf '%s' "$text" | tr -d '\r' | wc -l)"
[ "$lines" -ge 2 ] || fail "the warning did not wrap: «$text»"
# The words as the rules give them, whatever the lines.
words() { printf '%s' "$1" | tr -s '\r\n' '  '; }
expected="$(box_for "$korvelin_exe" calculate 10 12 "" "")"
expected="${expected#*|}"
[ "$(words "$text")" = "$(words "${expected%|*}")" ] ||
    fail "the wrapped text lost or changed words: «$text»"
read -r _ _ width _ < <(probe windows | grep '^Korvelin.MessageBox|' | cut -d'|' -f3)
[ "$width" -le $((screen_width / 2 + 40)) ] || fail "the box is $width pixels wide"

key Return
expect_no_box
click Vyhod
expect_exit_code 0
echo "PASS"
