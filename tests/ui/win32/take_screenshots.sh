#!/usr/bin/env bash
# Takes the README's pictures of the Win32 window under wine, Xvfb and openbox: the main window
# after two calculations, and the about box.
#   take_screenshots.sh korvelin.exe window_probe.exe korvelin_reader_probe.exe \
#       form_geometry.exe OUTPUT-FOLDER
# (in a wine prefix readied by prepare_prefix.sh)
source "$(dirname "$0")/lib.sh"
out="$5"

start_display
start_korvelin
# Enter through the fields; Shift+Enter on Reset leads back to Dnar keeping the list, and each
# field reached by Enter has its text selected, so typing replaces it.
for values in "57 3 1000 7.85" "50 0 1000 7.85"; do
    for value in $values; do
        type_text "$value"
        key Return
    done
    key Return
    expect_focus Sbros
    key shift+Return
done
wait_until text_is Resultat1 $'Труба 57x3 L=1000 мм Масса 19.966 кг\r\nМасса круга 50 - 15.406 кг' ||
    fail "the results list reads «$(probe text Resultat1)»"
tab_to Sbros   # where a calculation leaves the focus
sleep 0.5      # lets the last repaint land before the picture
import -window "$(window_named "Корвелин")" "$out/main-window-windows.png"

key F1
wait_until active_window_is Korvelin.TOProgr1 || fail "F1 did not open the about box"
sleep 0.5
import -window "$(window_named "О программе Корвелин")" "$out/about-box-windows.png"
key Escape
click Vyhod
expect_exit_code 0
echo "saved $out/main-window-windows.png and $out/about-box-windows.png"
