#!/usr/bin/env bash
# The per-user MSI under wine's msiexec, quiet (/qn), as a user would go through it: install an
# older version and run the companion from the install folder; upgrade in place to this build's
# version (one entry, one copy left); refuse to go back down; uninstall, leaving no file,
# shortcut or registry entry behind.
# Usage: msi_test.sh EMULATOR OLDER_MSI OLDER_VERSION MSI VERSION gui|no-gui MANUAL-FOLDER
set -euo pipefail
emulator="$1"
older_msi="$2"
older_version="$3"
msi="$4"
version="$5"
gui="$6"
manual="$7"
: "${WINEPREFIX:?the wine prefix to install into}"
failures=0

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

wine_text() {
    "$emulator" "$@" 2>/dev/null | tr -d '\r'
}

unix_path_of() {
    winepath -u "$(wine_text cmd /c echo "%$1%")$2"
}

install_dir="$(unix_path_of LOCALAPPDATA '\Programs\Korvelin')"
shortcut="$(unix_path_of APPDATA '\Microsoft\Windows\Start Menu\Programs\Korvelin.lnk')"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'
expected_files="LICENSE.txt README.md docs korvelin-mass.exe"
if [ "$gui" = gui ]; then
    expected_files="LICENSE.txt README.md docs korvelin-mass.exe korvelin.exe"
fi
# The manual's pages, each beside the README in the folder its links name.
expected_manual="$(cd "$manual" && ls -- *.md | LC_ALL=C sort | tr '\n' ' ')"

# The Apps & features entries named Korvelin; wine keeps a per-user product's under HKLM,
# Windows under HKCU, so both are looked at.
entries() {
    local root
    for root in HKCU HKLM; do
        wine_text reg query "$root\\$uninstall_key" /s || true
    done | awk '/^HKEY/ { key = $0 } /^ +DisplayName +REG_SZ +Korvelin$/ { print key }'
}

value_of() {
    wine_text reg query "$1" /v "$2" | awk -v name="$2" '$1 == name {
        sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}

msiexec_quiet() {
    local status=0
    "$emulator" msiexec "$@" /qn >/dev/null 2>&1 || status=$?
    echo "$status"
}

# One entry with this version, publisher and icon; the programs in one folder, run from there.
check_installed() {
    local want="$1" keys
    keys="$(entries)"
    if [ "$(printf '%s' "$keys" | grep -c .)" -ne 1 ]; then
        fail "$want: expected one Apps & features entry, found: ${keys:-none}"
        return
    fi
    [ "$(value_of "$keys" DisplayVersion)" = "$want" ] ||
        fail "$want: entry version is '$(value_of "$keys" DisplayVersion)'"
    [ "$(value_of "$keys" Publisher)" = "The Korvelin authors" ] ||
        fail "$want: entry publisher is '$(value_of "$keys" Publisher)'"
    local product icon
    product="$(wine_text reg query 'HKCU\Software\Microsoft\Installer\Products' /s |
        awk '/^HKEY/ { key = $0 } /^ +ProductName +REG_SZ +Korvelin$/ { print key }')"
    icon="$(value_of "$product" ProductIcon)"
    [ -n "$icon" ] && [ -s "$(winepath -u "$icon")" ] || fail "$want: no icon for the entry ($icon)"

    local files
    files="$(ls "$install_dir" 2>/dev/null | LC_ALL=C sort | tr '\n' ' ')"
    [ "$files" = "$expected_files " ] || fail "$want: install folder holds: $files"
    files="$(ls "$install_dir/docs" 2>/dev/null | LC_ALL=C sort | tr '\n' ' ')"
    [ "$files" = "$expected_manual" ] || fail "$want: the manual's folder holds: $files"
    cmp -s "$manual/windows.md" "$install_dir/docs/windows.md" ||
        fail "$want: the installed docs/windows.md is not the manual's"
    local reported
    reported="$(wine_text "$install_dir/korvelin-mass.exe" --version)"
    [ "$reported" = "korvelin-mass $want" ] || fail "$want: installed program says '$reported'"
    reported="$(wine_text "$install_dir/korvelin-mass.exe" --separator . 57 3 1000 7.85)"
    [ "$reported" = "Труба 57x3 L=1000 мм Масса 19.966 кг" ] ||
        fail "$want: installed program calculates '$reported'"
    if [ "$gui" = gui ]; then
        local link=""
        # The link keeps its target in ANSI and UTF-16, its icon in UTF-16 only.
        [ -s "$shortcut" ] && link="$(strings "$shortcut"; strings -el "$shortcut")"
        grep -q 'Korvelin\\korvelin.exe$' <<<"$link" && grep -q 'korvelin.ico$' <<<"$link" ||
            fail "$want: no Start menu shortcut to korvelin.exe with the icon"
    fi
}

[ -z "$(entries)" ] && [ ! -e "$install_dir" ] || fail "Korvelin is installed before the test"

status="$(msiexec_quiet /i "$older_msi")"
[ "$status" -eq 0 ] || fail "installing $older_version ended with $status"
check_installed "$older_version"

status="$(msiexec_quiet /i "$msi")"
[ "$status" -eq 0 ] || fail "upgrading to $version ended with $status"
check_installed "$version"

# A newer version stays: the older MSI refuses to replace it and changes nothing.
status="$(msiexec_quiet /i "$older_msi")"
[ "$status" -ne 0 ] || fail "the older MSI installed over the newer one"
check_installed "$version"

status="$(msiexec_quiet /x "$msi")"
[ "$status" -eq 0 ] || fail "uninstalling ended with $status"
[ -z "$(entries)" ] || fail "an Apps & features entry is left: $(entries)"
[ ! -e "$install_dir" ] || fail "left behind: $(ls -A "$install_dir")"
[ ! -e "$shortcut" ] || fail "the Start menu shortcut is left behind"
if wine_text reg query 'HKCU\Software\Korvelin' >/dev/null; then
    fail "HKCU\\Software\\Korvelin is left behind"
fi
if wine_text reg query 'HKCU\Software\Microsoft\Installer\Products' /s | grep -q Korvelin; then
    fail "the product's registration is left behind"
fi

if [ "$failures" -gt 0 ]; then
    echo "msi: $failures check(s) failed" >&2
    exit 1
fi
echo "msi: $older_version installed, upgraded to $version, downgrade refused, uninstalled clean"
