#!/usr/bin/env bash
# The about box of the Win32 window: opened from the menu and by F1, modal, centred by its
# frame at the first showing and reopening where it was moved to; the focus in the memo first,
# where Enter does nothing; Tab, then Enter closes it, as do Escape and Alt+F4; afterwards the
# main window has its focus back where it was.
source "$(dirname "$0")/lib.sh"

start_display
start_korvelin
tab_to Gamma

key F10 Return   # the first menu item, О программе
wait_until active_window_is Korvelin.TOProgr1 || fail "the About item did not open the box"
expect_centred
probe windows | grep -q '^Korvelin.TForm1|.*|disabled|' || fail "the main window takes input"
expect_focus Memo1 "at the first showing: "
[ "$(probe selection Memo1)" = "0 0" ] || fail "the memo opens with $(probe selection Memo1) selected"
text_is Memo1 $'Программа для рассчета массы трубы и  \r\nкруга.\r\nПри вычислении массы круга необходимо \r\nвнутренний диаметр задать равным 0.' ||
    fail "the memo reads «$(probe text Memo1)»"
text_is OProgr1.Label1 "V 1.0" || fail "the version reads «$(probe text OProgr1.Label1)»"

key Return
sleep 0.3
active_window_is Korvelin.TOProgr1 || fail "Enter in the memo closed the box"
key Tab
expect_focus OKButton "after Tab: "
key Return
expect_no_box
expect_focus Gamma "after the about box: "

# The next showing keeps the focus where it was; Escape closes the box from OK too.
key F1
wait_until active_window_is Korvelin.TOProgr1 || fail "F1 did not open the box"
expect_focus OKButton "at the second showing: "
key Escape
expect_no_box

# Moved and closed, the box reopens where it was moved to.
key F1
wait_until active_window_is Korvelin.TOProgr1 || fail "F1 did not open the box"
box_place() { probe windows | grep '^Korvelin.TOProgr1|' | cut -d'|' -f3; }
centred="$(box_place)"
box="$(xdotool search --onlyvisible --name '^О программе Корвелин$' | head -n 1)"
xdotool windowmove "$box" 100 120
box_moved() { [ "$(box_place)" != "$centred" ]; }
wait_until box_moved || fail "the box did not move"
moved="$(box_place)"
key alt+F4
expect_no_box
key F1
wait_until active_window_is Korvelin.TOProgr1 || fail "F1 did not open the box"
[ "$(box_place)" = "$moved" ] || fail "the box reopened at $(box_place), not at $moved"
key Escape
expect_no_box

click Vyhod
expect_exit_code 0
echo "PASS"
