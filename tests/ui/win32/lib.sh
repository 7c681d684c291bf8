# Shared steps of the Win32 real-window tests: an Xvfb with openbox of their own, the program
# under wine, and the probe that reads its windows. Builds on the Linux tests' steps.
#   source lib.sh path/to/korvelin.exe path/to/window_probe.exe path/to/korvelin_reader_probe.exe \
#       path/to/form_geometry.exe
source "$(dirname "${BASH_SOURCE[0]}")/../../e2e/lib.sh"

# Wine takes the prefix's user locale, the decimal symbol included, from LC_ALL: C.UTF-8 (the
# full stop) for every program here, whatever the caller's environment, unless a test gives
# start_korvelin another.
export LC_ALL=C.UTF-8

korvelin_exe="$1"
probe_exe="$2"
reader_exe="$3"
wine="${WINE:-wine}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
: "${WINEPREFIX:?the Windows tests run in a wine prefix}"

# The forms as designed (Form1_tab_order, Form1_Dnar_label, ...), from the form description.
geometry="$("$wine" "${4:?path to form_geometry.exe}" 2>/dev/null | tr -d '\r')" ||
    fail "form_geometry did not run under wine"
[ -n "$geometry" ] || fail "form_geometry printed nothing"
eval "$geometry"
# The boxes the rules ask for, from expected_box, built beside form_geometry.
expected_box_exe="$(dirname "$4")/expected_box.exe"

openbox_pid=""
stop_openbox() {
    wineserver -k 2>/dev/null || true
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
    cleanup
}
trap stop_openbox EXIT

# The display and a window manager, so that the windows have frames as on a desktop; then a
# wineserver for this test alone, whose first program finds that display.
start_display() {
    wineserver -k 2>/dev/null || true
    start_xvfb
    openbox --sm-disable >"$work_dir/openbox.log" 2>&1 &
    openbox_pid=$!
    wait_until xdotool search --classname openbox >/dev/null 2>&1 || fail "openbox did not start"
    wineserver -p
}

# Every wine process writes the user locale its LC_ALL gives into the prefix's settings as it
# starts; the probe runs under the program's own, so that it never changes what the program reads.
program_locale=()
probe() { env "${program_locale[@]}" "$wine" "$probe_exe" "$@" 2>/dev/null; }

has_main_window() { probe windows | grep -q '^Korvelin.TForm1|'; }
focus_is() { [ "$(probe focus)" = "$1" ]; }
text_is() { [ "$(probe text "$1")" = "$2" ]; }
active_window_is() { probe windows | grep '|active$' | grep -q "^$1|"; }
box_is() { [ "$(probe box)" = "$1" ]; }

# The box the rules ask for, as `probe box` reads it (caption|the lines joined by CR LF|"icon"
# or "no icon"), from expected_box run on the arguments: the program file the title comes from
# and the situation, e.g. box_for "$korvelin_exe" enter Dnar -1.
box_for() {
    local box_caption="" box_icon="" box_lines=() text="" line icon="icon"
    eval "$(env "${program_locale[@]}" "$wine" "$expected_box_exe" "$@" 2>/dev/null | tr -d '\r')"
    [ -n "$box_caption" ] || fail "the rules ask for no box: $*"
    for line in "${box_lines[@]}"; do
        text+="${text:+$'\r\n'}$line"
    done
    [ "$box_icon" = None ] && icon="no icon"
    printf '%s|%s|%s' "$box_caption" "$text" "$icon"
}

# Starts the program (default: korvelin.exe) and waits until its main window has the focus in
# the first field. Extra arguments are VAR=value settings for the program's environment.
start_korvelin() {
    local exe="$korvelin_exe"
    if [ "${1:-}" = "--exe" ]; then
        exe="$2"
        shift 2
    fi
    program_locale=()
    local setting
    for setting in "$@"; do
        [[ "$setting" == LC_ALL=* ]] && program_locale=("$setting")
    done
    env "${program_locale[@]}" "$@" "$wine" "$exe" >"$work_dir/program.log" 2>&1 &
    program_pid=$!
    wait_until has_main_window || fail "the main window did not appear"
    wait_until focus_is Dnar || fail "the focus is not in Dnar at start but in $(probe focus)"
    wait_until active_window_is Korvelin.TForm1 || fail "the main window is not the active one"
}

key() { xdotool key --delay 40 "$@"; }
type_text() { xdotool type --delay 30 -- "$1"; }

# Clicks the middle of a control.
click() {
    local left top width height
    read -r left top width height < <(probe rect "$1")
    xdotool mousemove $((left + width / 2)) $((top + height / 2)) click 1
}

expect_focus() {
    wait_until focus_is "$1" || fail "${2:-}focus in $(probe focus), expected $1"
}

expect_box() {
    wait_until box_is "$1" || fail "the box reads «$(probe box)», expected «$1»"
}

# The active window's frame stands in the middle of the 1024 x 768 screen (to a pixel).
expect_centred() {
    local line left top width height
    line="$(probe windows | grep '|active$')"
    read -r left top width height < <(cut -d'|' -f3 <<<"$line")
    local dx=$((2 * left + width - 1024)) dy=$((2 * top + height - 768))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "not centred by its frame: $line"
}

expect_no_box() {
    wait_until active_window_is Korvelin.TForm1 || fail "a box is still up: $(probe windows)"
}

expect_running() {
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
    has_main_window || fail "the main window is gone"
}

# Moves the focus with Tab to the control, without running anything on the way.
tab_to() {
    local step
    for step in "${Form1_tab_order[@]}"; do
        focus_is "$1" && return 0
        key Tab
    done
    expect_focus "$1"
}
