#!/usr/bin/env bash
# Each refusal of the Win32 window with its box and where the focus goes: the Enter checks of
# the fields and the outcomes of Calculate. Every box is modal (the main window disabled), is
# centred by its whole frame, closes with Enter or Escape, and leaves the fields as they were.
source "$(dirname "$0")/lib.sh"

start_display
start_korvelin

# Types each value into the next field from Dnar on, moving with Tab, which checks nothing.
fill() {
    click Sbros
    expect_focus Dnar "after Reset: "
    local value
    for value in "$@"; do
        [ -n "$value" ] && type_text "$value"
        key Tab
    done
}

# Tabs from Dnar to the given field, types the text and presses Enter there.
enter_in() {
    local field="$1" text="$2" tabs
    click Sbros
    case "$field" in Dnar) tabs=0 ;; dvnutr) tabs=1 ;; L) tabs=2 ;; esac
    for ((i = 0; i < tabs; i++)); do key Tab; done
    type_text "$text"
    key Return
}

calculate() { fill "$@"; click Raschet; }

# refusal WHAT BOX CLOSE-KEY FOCUS FIELD TEXT SELECTION
refusal() {
    local what="$1" box="$2" close="$3" focus="$4" field="$5" text="$6" selection="$7"
    expect_box "$box"
    expect_centred
    probe windows | grep -q '^Korvelin.TForm1|.*|disabled|' || fail "$what: the main window takes input"
    key "$close"
    expect_no_box
    expect_focus "$focus" "$what: "
    text_is "$field" "$text" || fail "$what: $field holds «$(probe text "$field")»"
    [ "$(probe selection "$field")" = "$selection" ] ||
        fail "$what: the selection in $field is $(probe selection "$field"), expected $selection"
}

# The box each situation brings, as the rules ask for it of a program named korvelin.exe.
rules_box() { box_for "$korvelin_exe" "$@"; }

enter_in Dnar abc
refusal "Enter on «abc»" "$(rules_box enter Dnar abc)" Return Dnar Dnar abc "3 3"
enter_in Dnar -1
refusal "Enter on a negative D" "$(rules_box enter Dnar -1)" Escape Dnar Dnar -1 "2 2"
enter_in dvnutr -5
refusal "Enter on a negative d" "$(rules_box enter dvnutr -5)" Return dvnutr dvnutr -5 "2 2"
enter_in L -1
refusal "Enter on a negative L" "$(rules_box enter L -1)" Escape L L -1 "2 2"

calculate "" "" "" ""
refusal "Calculate with every field empty" "$(rules_box calculate "" "" "" "")" Escape Raschet \
    Dnar "" "0 0"
calculate -10 0 1000 7.85
# The focus goes to Dnar with its whole text selected.
refusal "Calculate with a negative D" "$(rules_box calculate -10 0 1000 7.85)" Return Dnar Dnar \
    -10 "0 3"
# Two sentences, on two lines.
calculate 10 12 1000 abc
refusal "Calculate with d above D" "$(rules_box calculate 10 12 1000 abc)" Return Raschet dvnutr \
    12 "2 2"

# The overflow is the system's own message box, with the stop icon and the period added.
calculate 1e160 0 1000 7.85
wait_until active_window_is '#32770' || fail "no system message box: $(probe windows)"
refusal "Calculate with an overflowing area" "$(rules_box calculate 1e160 0 1000 7.85)" Return \
    Raschet Dnar 1e160 "5 5"

[ -z "$(probe text Resultat1)" ] || fail "a refusal listed «$(probe text Resultat1)»"
click Vyhod
expect_exit_code 0
echo "PASS"
