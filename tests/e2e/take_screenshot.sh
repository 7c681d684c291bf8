#!/usr/bin/env bash
# Takes the README's picture of the main window after two calculations, under Xvfb.
#   take_screenshot.sh path/to/korvelin path/to/main-window.png
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program "$1"
main="$(wait_for_window "Корвелин")"

# Types the four values, each over the field's old text, then clicks Calculate.
calculate() {
    local value
    click_client "$main" 220 33         # Dnar
    for value in "$@"; do
        xdotool key ctrl+a
        xdotool type --delay 30 "$value"
        xdotool key Tab
    done
    click_client "$main" 100 184        # Рассчитать
}

calculate 57 3 1000 7.85
calculate 50 0 1000 7.85

click_client "$main" 380 130
xdotool key ctrl+a ctrl+c
wait_until clipboard_is "$(printf 'Труба 57x3 L=1000 мм Масса 19.966 кг\nМасса круга 50 - 15.406 кг')" ||
    fail "the two lines are not listed"
click_client "$main" 380 140            # drops the selection
xdotool key shift+Tab shift+Tab         # back to Сброс, where a calculation leaves the focus
sleep 0.5                               # lets the last repaint land before the picture
import -window "$main" "$2"
echo "saved $2"
