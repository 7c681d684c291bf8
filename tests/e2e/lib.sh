# Shared steps of the real-window tests: an Xvfb of their own, the program under it, and
# polling waits (a loaded machine can be slow; nothing here relies on a fixed sleep alone).
set -euo pipefail

E2E_TIMEOUT="${E2E_TIMEOUT:-30}"
xvfb_pid=""
program_pid=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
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

start_program() {
    "$1" >"$work_dir/program.log" 2>&1 &
    program_pid=$!
}

# The id of the visible window with exactly this title, once it exists.
window_named() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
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

# Clicks a point given in the main window's client area (below its menu bar).
click_client() {
    local window="$1" x="$2" y="$3" height
    height="$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')"
    xdotool mousemove --window "$window" "$x" $((y + height - 227)) click 1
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
