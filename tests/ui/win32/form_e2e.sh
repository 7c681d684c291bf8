#!/usr/bin/env bash
# The two windows as their form descriptions have them: each control of its class at its place
# and size, with its caption, tab stop and naming label, and every label's caption within its
# width in the designed font. The commands the dialog manager sends for Enter and Escape (IDOK,
# IDCANCEL) run neither menu item: no about box, no exit.
source "$(dirname "$0")/lib.sh"

start_display
start_korvelin

differences="$(probe form)" || fail "the windows differ from their descriptions:
$differences"

for command in idok idcancel; do
    probe command "$command" || fail "the main window did not return from ${command^^}"
    expect_running
    expect_no_box
done
probe windows | grep -q '^Korvelin.TOProgr1|' && fail "IDOK opened the about box"

click Vyhod
expect_exit_code 0
echo "PASS"
