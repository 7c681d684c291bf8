#!/usr/bin/env bash
# The portable zip: one folder of the package's name with the programs, the README, the
# manual and the licence, with the build's modes; the companion runs from where it was unpacked.
# Usage: zip_test.sh EMULATOR ZIP gui|no-gui MANUAL-FOLDER
set -euo pipefail
emulator="$1"
zip="$2"
gui="$3"
manual="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

folder="$(basename "$zip" .zip)"
expected="$folder/ $folder/LICENSE.txt $folder/README.md $folder/korvelin-mass.exe"
if [ "$gui" = gui ]; then
    expected="$expected $folder/korvelin.exe"
fi
expected="$expected $folder/docs/"
for page in $(cd "$manual" && ls -- *.md); do
    expected="$expected $folder/docs/$page"
done
expected="$(printf '%s\n' $expected | LC_ALL=C sort | tr '\n' ' ')"
listed="$(cmake -E tar tf "$zip" | LC_ALL=C sort | tr '\n' ' ')"
if [ "$listed" != "$expected" ]; then
    echo "FAILED: the zip holds: $listed" >&2
    exit 1
fi
# The build's modes, whatever the sources' and the umask: programs and the folder 755, the
# rest 644.
modes="$(cmake -E tar tvf "$zip" |
    awk '{ want = $1 ~ /^d/ || $NF ~ /\.exe$/ ? "rwxr-xr-x" : "rw-r--r--" } substr($1, 2) != want')"
if [ -n "$modes" ]; then
    printf 'FAILED: wrong modes in the zip (programs 755, data 644):\n%s\n' "$modes" >&2
    exit 1
fi
(cd "$work" && cmake -E tar xf "$zip")
answer="$("$emulator" "$work/$folder/korvelin-mass.exe" --separator . 57 3 1000 7.85 2>&1 |
    tr -d '\r')"
if [ "$answer" != "Труба 57x3 L=1000 мм Масса 19.966 кг" ]; then
    echo "FAILED: the unpacked companion says: $answer" >&2
    exit 1
fi
echo "zip: $(echo "$listed" | wc -w) entries; the unpacked companion runs"
