#!/usr/bin/env bash
# The real window under Xvfb and a real window manager (openbox):
# - a field keeps pasted text of any length, and «40,000 spaces then 5» calculates;
# - the results list and the about box's memo show their selection only while focused;
# - the about box and each message box stand with their whole frame centred on the screen.
#   window_faults_e2e.sh path/to/korvelin path/to/korvelin-mass
source "$(dirname "$0")/lib.sh"

korvelin_mass="$2"
screen_width=1024
screen_height=768
export E2E_SCREEN="${screen_width}x${screen_height}x24"

# Fails unless the frame of the window titled $1 is centred on the screen, within the half pixel
# an odd size leaves.
expect_frame_centred() {
    local window x y w h
    wait_until has_window "$1" || fail "no window titled «$1»"
    window="$(window_named "$1")"
    wait_until has_focus "$1" || fail "the window «$1» did not get the keyboard focus"
    read -r x y w h < <(frame_geometry "$window")
    local dx=$((2 * x + w - screen_width)) dy=$((2 * y + h - screen_height))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] ||
        fail "the frame of «$1» stands at $x,$y size ${w}x$h, its centre $((dx / 2)),$((dy / 2)) px off"
}

close_box() {
    xdotool key Return
    wait_until has_no_window "$1" || fail "the box «$1» did not close"
    wait_until has_focus "Корвелин" || fail "the focus did not come back to the main window"
}

# Where a control lies on the screen, from its designed place in the client area below the menu
# bar: width height x y, as highlighted_share takes them.
results_list_area() {
    local x y w h
    read -r x y w h < <(client_geometry "$main")
    echo "$Form1_Resultat1_width" "$Form1_Resultat1_height" $((x + Form1_Resultat1_left)) \
        $((y + h - Form1_client_height + Form1_Resultat1_top))
}

memo_area() {
    local x y w h
    read -r x y w h < <(client_geometry "$(window_named "О программе Корвелин")")
    echo "$OProgr1_Memo1_width" "$OProgr1_Memo1_height" $((x + OProgr1_Memo1_left)) \
        $((y + OProgr1_Memo1_top))
}

shows_selection() { [ "$(highlighted_share $("$1"))" != 0 ]; }
shows_no_selection() { [ "$(highlighted_share $("$1"))" = 0 ]; }

start_xvfb
start_window_manager
start_program "$1"
main="$(wait_for_window "Корвелин")"

# A field takes pasted text past Qt's default limit of 32,767 characters.
long_text="$(printf '%40000s5' '')"
printf '%s' "$long_text" | xclip -selection clipboard -i
xdotool key ctrl+v
xdotool key ctrl+a ctrl+c
wait_until clipboard_is "$long_text" ||
    fail "the field kept $(xclip -o -selection clipboard 2>/dev/null | wc -c) of 40,001 characters"
xdotool key Return
for value in 0 1000 7.85; do
    xdotool type --delay 30 "$value"
    xdotool key Return
done
xdotool key Return                    # on Рассчитать
wait_until has_focus "Корвелин"
xdotool key Tab Tab                   # Сброс, Выход, then the results list
xdotool key ctrl+a ctrl+c
expected_line="$(run_built "$korvelin_mass" "$long_text" 0 1000 7.85)"
wait_until clipboard_is "$expected_line" || fail "«40,000 spaces then 5» gave no result line"

# The list's selection shows while it has the focus, and not once the focus has left it.
wait_until shows_selection results_list_area || fail "the focused list shows no selection"
xdotool key Tab
wait_until shows_no_selection results_list_area ||
    fail "the list still shows its selection without the focus"
xdotool key shift+Tab
wait_until shows_selection results_list_area || fail "the selection did not come back"

# The about box: centred by its frame; its memo's selection likewise.
xdotool key F1
expect_frame_centred "О программе Корвелин"
xdotool key ctrl+a
wait_until shows_selection memo_area || fail "the focused memo shows no selection"
xdotool key Tab
wait_until shows_no_selection memo_area || fail "the memo still shows its selection without the focus"
xdotool key Escape
wait_until has_no_window "О программе Корвелин" || fail "Escape did not close the about box"
wait_until has_focus "Корвелин" || fail "the focus did not come back to the main window"

# Each kind of box, centred by its frame.
xdotool key Tab                       # from the list to Dnar
xdotool type --delay 30 -- "-5"
xdotool key Return
expect_frame_centred "korvelin"
close_box "korvelin"
xdotool key ctrl+a                    # the field kept its text and selection through the box
xdotool type --delay 30 "abc"
xdotool key Return
expect_frame_centred "Error"
close_box "Error"
xdotool key ctrl+a
xdotool type --delay 30 "1e200"
xdotool key Tab Tab Tab Tab           # to Рассчитать, past the fields as filled
xdotool key Return
expect_frame_centred "korvelin"
close_box "korvelin"
echo "PASS"
