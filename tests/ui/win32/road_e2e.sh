#!/usr/bin/env bash
# The road of one calculation in the Win32 window: Enter leads from field to field and on to
# Calculate, Enter there lists the line and focuses Reset, Enter on Reset clears everything and
# leads back to the first field; a second calculation by the mouse goes below the first; the
# Exit button ends the program with code 0.
source "$(dirname "$0")/lib.sh"

start_display
start_korvelin

for value in 57 3 1000 7.85; do
    type_text "$value"
    key Return
done
expect_focus Raschet "after the Enter chain: "
key Return
wait_until text_is Resultat1 "Труба 57x3 L=1000 мм Масса 19.966 кг" ||
    fail "the results list reads «$(probe text Resultat1)»"
expect_focus Sbros "after a result: "

click Dnar
key End
type_text 0
click Raschet
wait_until text_is Resultat1 $'Труба 57x3 L=1000 мм Масса 19.966 кг\r\nТруба 570x3 L=1000 мм Масса 2002.06 кг' ||
    fail "the second line is not below the first: «$(probe text Resultat1)»"

key Return
for control in Resultat1 "${Form1_fields[@]}"; do
    wait_until text_is "$control" "" || fail "Reset left «$(probe text "$control")» in $control"
done
expect_focus Dnar "after Reset: "

click Vyhod
expect_exit_code 0
echo "PASS"
