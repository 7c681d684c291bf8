#!/usr/bin/env bash
# Takes the README's picture of the about box, opened by F1, under Xvfb.
#   take_about_screenshot.sh path/to/korvelin path/to/about-box.png
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program "$1"
wait_for_window "Корвелин" >/dev/null
xdotool key F1
box="$(wait_for_window "О программе Корвелин")"
sleep 0.5                               # lets the first paint land before the picture
import -window "$box" "$2"
echo "saved $2"
