#!/usr/bin/env bash
# The keys of the Win32 window: the designed tab order both ways, arrows only from buttons,
# Enter on a button only without a modifier, Escape doing nothing (in the multi-line results
# list too, which would otherwise close the window), F1 with any modifiers, Ctrl+Q alone; the
# fields without length limits; the title from the program file's name; the three ways out.
source "$(dirname "$0")/lib.sh"

start_display
start_korvelin

order=("${Form1_tab_order[@]}")
stops=${#order[@]}
[ "$stops" -gt 0 ] || fail "no tab order from the form description"
for ((step = 1; step <= stops; step++)); do
    key Tab
    expect_focus "${order[step % stops]}" "Tab number $step: "
done
for ((step = 1; step <= stops; step++)); do
    key shift+Tab
    expect_focus "${order[(stops - step) % stops]}" "Shift+Tab number $step: "
done

# A field reached by Tab has its whole text selected; a click keeps the caret where it fell.
type_text 57
key Tab shift+Tab
[ "$(probe selection Dnar)" = "0 2" ] || fail "Shift+Tab selected $(probe selection Dnar) in Dnar"
click Dnar
[ "$(probe selection Dnar)" = "2 2" ] || fail "a click selected $(probe selection Dnar) in Dnar"

# Arrows: FROM KEY TO
while read -r from arrow to; do
    tab_to "$from"
    key "$arrow"
    expect_focus "$to" "$arrow from $from: "
done <<'ROWS'
Raschet Right Sbros
Sbros Down Vyhod
Vyhod Left Sbros
Sbros Up Raschet
Raschet Left Gamma
Vyhod Right Resultat1
Dnar Right Dnar
Dnar Down Dnar
Resultat1 Up Resultat1
ROWS

# Enter with a modifier: nothing on Calculate, only back to Dnar on Reset.
tab_to Raschet
key ctrl+Return shift+Return
sleep 0.3
expect_no_box
[ -z "$(probe text Resultat1)" ] || fail "Enter with a modifier calculated"
tab_to Sbros
key shift+Return
expect_focus Dnar "Shift+Enter on Reset: "
text_is Dnar 57 || fail "Shift+Enter on Reset cleared Dnar"

# Escape anywhere, the results list included, leaves the program as it was.
for control in Resultat1 Dnar Raschet; do
    tab_to "$control"
    key Escape
    sleep 0.3
    expect_running
    expect_no_box
    expect_focus "$control" "Escape in $control: "
done

# F1 with any modifiers opens the about box; there F1 and Ctrl+Q do nothing.
for f1 in F1 shift+F1 ctrl+F1 alt+F1 ctrl+alt+shift+F1; do
    key "$f1"
    wait_until active_window_is Korvelin.TOProgr1 || fail "$f1 did not open the about box"
    key F1 ctrl+q
    sleep 0.3
    active_window_is Korvelin.TOProgr1 || fail "F1 or Ctrl+Q acted in the about box"
    key Escape
    expect_no_box
done

# Ctrl+Q with anything more does nothing.
key ctrl+shift+q ctrl+alt+q alt+q
sleep 0.3
expect_running

# No limit of the program's own on any field or on the results list (32,767 by default).
for control in "${Form1_fields[@]}" Resultat1; do
    limit="$(probe limit "$control")"
    [ "$limit" -ge 2147483646 ] || fail "$control keeps at most $limit characters"
done

# Screen readers name each field by its label, the label just before it in the window order; no
# label names the results list.
for control in "${Form1_fields[@]}" Resultat1; do
    designed="Form1_${control}_label"
    label="${!designed:-}"
    [ "$control" = Resultat1 ] || [ -n "$label" ] || fail "no designed label for $control"
    [ "$(probe label "$control")" = "$label" ] ||
        fail "$control is named «$(probe label "$control")», not «$label»"
done

# The task bar shows the application window: the title from the program file, not the caption.
[ "$(probe owner)" = "korvelin" ] || fail "the task bar would show «$(probe owner)»"
# With the program's icon, at the task bar's size and the title bar's, as the main window has it.
icon_of() { xprop -id "$(window_named "$1")" _NET_WM_ICON; }
sizes="$(icon_of korvelin | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')"
[ "$sizes" = "Icon (32 x 32) Icon (16 x 16) " ] || fail "the task bar's icons: «$sizes»"
[ "$(icon_of korvelin)" = "$(icon_of "Корвелин")" ] || fail "the task bar's icon is not the program's"

tab_to Gamma
key ctrl+q
expect_exit_code 0

# Closing the window ends the program too, with code 0.
start_korvelin
key alt+F4
expect_exit_code 0

# The Exit menu item, through the menu bar's keys.
start_korvelin
key F10 Right Return
expect_exit_code 0

# A program file of another name gives another title: «CALC.EXE» gives «Calc».
cp "$korvelin_exe" "$work_dir/CALC.EXE"
start_korvelin --exe "$work_dir/CALC.EXE"
[ "$(probe owner)" = "Calc" ] || fail "CALC.EXE is titled «$(probe owner)»"
type_text -1
key Return
expect_box "$(box_for "$work_dir/CALC.EXE" enter Dnar -1)"
key Return
click Vyhod
expect_exit_code 0
echo "PASS"
