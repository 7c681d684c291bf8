#!/usr/bin/env bash
# The about box in the real program under Xvfb: the About menu item and F1 from the first field
# open «О программе Корвелин», Escape closes it, and typing reaches the main window's field again.
#   about_box_e2e.sh path/to/korvelin
# With KORVELIN_SCREENSHOT=file.png it also saves a picture of the box as first opened.
source "$(dirname "$0")/lib.sh"

title="О программе Корвелин"

focus_is_on() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Opens the box by the given road, closes it by Escape, and checks that the keys go to the field
# that had them before.
open_and_close() {
    local road="$1" box
    case "$road" in
        "About menu item") xdotool mousemove --window "$main" 30 8 click 1 ;;
        F1) xdotool key F1 ;;
    esac
    wait_until has_window "$title" || fail "$road opened no window titled «$title»"
    box="$(window_named "$title")"
    if [ -n "${KORVELIN_SCREENSHOT:-}" ] && [ ! -e "$work_dir/screenshot-taken" ]; then
        import -window "$box" "$KORVELIN_SCREENSHOT"
        touch "$work_dir/screenshot-taken"
    fi
    wait_until focus_is_on "$box" || fail "the box opened by $road did not take the focus"
    xdotool key Escape
    wait_until has_no_window "$title" || fail "Escape did not close the box opened by $road"
    wait_until focus_is_on "$main" || fail "the focus did not come back to the main window"
    xdotool type --delay 30 "321"
    xdotool key ctrl+a ctrl+c
    wait_until clipboard_is "321" ||
        fail "after the box, the field reads «$(xclip -o -selection clipboard 2>/dev/null)»"
    xdotool key BackSpace
}

start_xvfb
start_program "$1"
main="$(wait_for_window "Корвелин")"
wait_until focus_is_on "$main" || fail "the main window did not take the focus"

open_and_close "About menu item"
open_and_close F1
echo "PASS"
