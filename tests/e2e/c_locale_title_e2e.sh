#!/usr/bin/env bash
# The program started under the C locale (its own environment only) still shows the title
# «Корвелин» as a window manager reads it: _NET_WM_NAME, found through the window's
# _NET_WM_PID rather than by a title match.
#   c_locale_title_e2e.sh path/to/korvelin
source "$(dirname "$0")/lib.sh"

start_xvfb
start_program "$1" LC_ALL=C
wait_until has_window "Корвелин" || {
    titles=""
    for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
        titles+=" «$(window_title "$id")»"
    done
    fail "under LC_ALL=C the program shows no window with _NET_WM_NAME «Корвелин»; its windows:${titles:- none}"
}
echo "PASS"
