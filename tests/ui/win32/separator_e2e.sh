#!/usr/bin/env bash
# The decimal separator in the Win32 window: a decimal symbol the user set before the start is
# used; a ru-RU user locale reads «7,85» and refuses «7.85»; and WM_SETTINGCHANGE and the shell's "TaskbarCreated", sent to the running window,
# each make it read the separator again, which the next calculation then uses (shown with a
# build whose reader the test steers, since wine keeps a running program's locale data).
source "$(dirname "$0")/lib.sh"

start_display

# calculate_with DENSITY: the four values by Enter, then Enter on Calculate.
calculate_with() {
    click Sbros
    expect_focus Dnar
    for value in 57 3 1000 "$1"; do
        type_text "$value"
        key Return
    done
    expect_focus Raschet
    key Return
}

expect_line() {
    wait_until text_is Resultat1 "$1" ||
        fail "the results list reads «$(probe text Resultat1)» after «$(probe text Dnar)» «$(probe text dvnutr)» «$(probe text L)» «$(probe text Gamma)»; $(probe windows | head -n 1)"
}

# The user's own symbol, over the locale's full stop; put back afterwards whatever happens.
international='HKCU\Control Panel\International'
user_symbol() { "$wine" reg add "$international" /v sDecimal /d "$1" /f >/dev/null; }
trap 'user_symbol .; stop_openbox' EXIT
user_symbol ";"
start_korvelin
calculate_with "7;85"
expect_line "Труба 57x3 L=1000 мм Масса 19;966 кг"
click Vyhod
expect_exit_code 0
user_symbol .

start_korvelin LC_ALL=ru_RU.UTF-8
calculate_with 7,85
expect_line "Труба 57x3 L=1000 мм Масса 19,966 кг"
calculate_with 7.85
expect_box "$(box_for --separator , "$korvelin_exe" calculate 57 3 1000 7.85)"
key Return
click Vyhod
expect_exit_code 0

separator_file="$work_dir/separator"
readings="$work_dir/readings"
echo "." >"$separator_file"
start_korvelin --exe "$reader_exe" KORVELIN_SEPARATOR_FILE="Z:$separator_file" \
    KORVELIN_READINGS_LOG="Z:$readings"
[ "$(cat "$readings")" = "." ] || fail "read at start-up: «$(cat "$readings")»"
calculate_with 7.85
expect_line "Труба 57x3 L=1000 мм Масса 19.966 кг"

# MESSAGE SEPARATOR DENSITY LINE
while read -r message separator density mass; do
    echo "$separator" >"$separator_file"
    before="$(wc -l <"$readings")"
    probe send "$message" || fail "could not send $message"
    [ "$(wc -l <"$readings")" -eq $((before + 1)) ] || fail "$message did not make it read again"
    calculate_with "$density"
    expect_line "Труба 57x3 L=1000 мм Масса $mass кг"
done <<'ROWS'
settingchange , 7,85 19,966
taskbarcreated . 7.85 19.966
settingchange ; 7;85 19;966
ROWS

# An error that escapes a handler is caught in the window procedure and shown in the system's
# box, with the title and the period; the window carries on as before.
echo fail >"$separator_file"
probe post taskbarcreated
wait_until active_window_is '#32770' || fail "no system box for the escaped error: $(probe windows)"
expect_box "korvelin_reader_probe|The separator could not be read.|icon"
expect_centred
key Return
expect_no_box
calculate_with "7;85"
expect_line "Труба 57x3 L=1000 мм Масса 19;966 кг"
click Vyhod
expect_exit_code 0
echo "PASS"
