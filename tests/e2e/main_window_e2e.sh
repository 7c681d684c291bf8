#!/usr/bin/env bash
# The real window under Xvfb: type a worked example, Calculate, read the list through the
# clipboard; a conversion failure brings up the "Error" box, a warning a box captioned with the
# title taken from the program file's name; Exit ends the program with code 0.
#   main_window_e2e.sh path/to/korvelin
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program "$1"
main="$(wait_for_window "Корвелин")"

xdotool type --delay 30 "57"
xdotool key Tab
xdotool type --delay 30 "3"
xdotool key Tab
xdotool type --delay 30 "1000"
xdotool key Tab
xdotool type --delay 30 "7.85"
click_client "$main" 100 184            # Рассчитать

click_client "$main" 380 130            # the results list
xdotool key ctrl+a ctrl+c
wait_until clipboard_is "Труба 57x3 L=1000 мм Масса 19.966 кг" ||
    fail "results list reads «$(xclip -o -selection clipboard 2>/dev/null)»"

click_client "$main" 236 184            # Сброс
click_client "$main" 100 184            # Рассчитать with every field empty
wait_for_window "Error" >/dev/null
xdotool key Return
wait_until has_no_window "Error" || fail "the Error box did not close"

click_client "$main" 220 33             # Dnar
for value in 5 10 1 1; do
    xdotool type --delay 30 "$value"
    xdotool key Tab
done
click_client "$main" 100 184            # inner diameter larger than the outer one
wait_for_window "korvelin" >/dev/null    # the title of the program file .../korvelin
xdotool key Escape
wait_until has_no_window "korvelin" || fail "the warning box did not close"

click_client "$main" 372 184            # Выход
expect_exit_code 0
echo "PASS"
