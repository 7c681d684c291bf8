# Shared steps of the real-window tests: an Xvfb of their own, the program under it, and
# polling waits (a loaded machine can be slow; nothing here relies on a fixed sleep alone).
set -euo pipefail

# The tools that read and write the windows' texts (xdotool, xprop, xclip) work in UTF-8,
# whatever locale the caller has or lacks; a program started here inherits it unless
# start_program is given another.
export LC_ALL=C.UTF-8

E2E_TIMEOUT="${E2E_TIMEOUT:-30}"
xvfb_pid=""
wm_pid=""
program_pid=""

fail() {
    echo "FAIL: $*" >&2
    # A picture of the screen as the test left it, when asked for one.
    if [ -n "${E2E_FAILURE_SCREENSHOT:-}" ] && [ -n "${DISPLAY:-}" ]; then
        import -window root "$E2E_FAILURE_SCREENSHOT" 2>/dev/null || true
    fi
    exit 1
}

cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "${work_dir:-}" ] && rm -rf "$work_dir"
}
trap cleanup EXIT

# Runs "$@" every tenth of a second until it succeeds or the timeout passes.
wait_until() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Starts Xvfb on a display number it picks itself and exports DISPLAY.
start_xvfb() {
    work_dir="$(mktemp -d)"
    local fifo="$work_dir/display"
    mkfifo "$fifo"
    # -noreset: the server would otherwise reset, keyboard layout included, each time its last
    # client disconnects, as between two runs of the program.
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$fifo" \
        2>"$work_dir/xvfb.log" &
    xvfb_pid=$!
    local number
    read -r -t "$E2E_TIMEOUT" number <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$number"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# A real window manager, which frames the windows with title bars and borders as a desktop does.
start_window_manager() {
    openbox --sm-disable >"$work_dir/openbox.log" 2>&1 &
    wm_pid=$!
    wait_until window_manager_runs || fail "openbox did not start"
}

window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The words that go before a built program to start it: in a cross build the emulator, from
# CMake (qemu-user runs the program in its own process, so the pid is the program's).
read -ra launcher <<<"${KORVELIN_TEST_LAUNCHER:-}"

# Runs the built program $1 with the arguments that follow.
run_built() { "${launcher[@]}" "$@"; }

# Starts the program $1; further arguments are VAR=value settings for its environment alone.
start_program() {
    env "${@:2}" "${launcher[@]}" "$1" >"$work_dir/program.log" 2>&1 &
    program_pid=$!
}

# The title a window manager shows: _NET_WM_NAME, UTF-8 whatever the program's locale (WM_NAME
# is written in the program's locale, and under C it holds UTF-8 bytes labelled Latin-1).
window_title() {
    xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# The id of the program's visible window with exactly this title, once it exists: its windows
# are found by their _NET_WM_PID, not by a title match in some locale.
window_named() {
    [ -n "$program_pid" ] || return 0
    local id
    for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
        if [ "$(window_title "$id")" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
}

has_window() { [ -n "$(window_named "$1")" ]; }
has_no_window() { [ -z "$(window_named "$1")" ]; }

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(window_named "$1")" ]; }

# Waits until the window titled $1 is shown and has the keyboard focus, then prints its id.
wait_for_window() {
    wait_until has_window "$1" || fail "no window titled «$1»"
    wait_until has_focus "$1" || fail "the window «$1» did not get the keyboard focus"
    window_named "$1"
}

# The forms' designed sizes and places (Form1_client_height, Form1_Resultat1_left, ...) from the
# form description, printed by form_geometry beside the program.
form_geometry="$(dirname "${1:-.}")/form_geometry"
[ ! -x "$form_geometry" ] || eval "$(run_built "$form_geometry")"

# Clicks a point given in the main window's client area (below its menu bar).
click_client() {
    local window="$1" x="$2" y="$3" height
    height="$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')"
    xdotool mousemove --window "$window" "$x" $((y + height - Form1_client_height)) click 1
}

clipboard_is() { [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# Waits for the program to end and checks its exit code.
expect_exit_code() {
    local expected="$1"
    wait_until program_ended || fail "the program did not end"
    local code=0
    wait "$program_pid" || code=$?
    program_pid=""
    [ "$code" -eq "$expected" ] || fail "exit code $code, expected $expected"
}

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

layout_is() { setxkbmap -query | grep -q "^layout: *$1\$"; }

# The client area of a window in screen coordinates: x y width height.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                             /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# The whole frame of a window as the window manager drew it, title bar and borders included:
# x y width height.
frame_geometry() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# The share of pixels in a part of the screen (width height x y) that are of the blue the
# selection is highlighted with, as a number from 0 to 1.
highlighted_share() {
    import -window root -crop "$1x$2+$3+$4" +repage png:- 2>/dev/null |
        convert png:- -fx '(b - r) > 0.2' -format '%[fx:mean]' info:
}
