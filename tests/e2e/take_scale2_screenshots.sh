#!/usr/bin/env bash
# Takes the README's pictures of both windows at device pixel ratio 2, under an Xvfb twice the
# usual size: the main window after two calculations, then the about box.
#   take_scale2_screenshots.sh path/to/korvelin path/to/screenshots-folder
# Keys only, so that no coordinate has to be scaled.
E2E_SCREEN=2048x1536x24
source "$(dirname "$0")/lib.sh"

start_xvfb
export QT_SCALE_FACTOR=2
start_program "$1"
main="$(wait_for_window "Корвелин")"

# From the first field: each value, then Enter to the next; Enter on Рассчитать calculates and
# leaves the focus on Сброс.
calculate() {
    local value
    for value in "$@"; do
        xdotool type --delay 30 "$value"
        xdotool key Return
    done
    xdotool key Return
}

calculate 57 3 1000 7.85
xdotool key Tab Tab Tab                 # Сброс, Выход, the results list, the first field
calculate 50 0 1000 7.85

xdotool key Tab Tab                     # the results list
xdotool key ctrl+a ctrl+c
wait_until clipboard_is "$(printf 'Труба 57x3 L=1000 мм Масса 19.966 кг\nМасса круга 50 - 15.406 кг')" ||
    fail "the two lines are not listed"
xdotool key Right shift+Tab shift+Tab   # drops the selection; back to Сброс
sleep 0.5                               # lets the last repaint land before the picture
import -window "$main" "$2/main-window-scale2.png"

xdotool key F1
box="$(wait_for_window "О программе Корвелин")"
sleep 0.5
import -window "$box" "$2/about-box-scale2.png"
xdotool key Escape
echo "saved $2/main-window-scale2.png and $2/about-box-scale2.png"
