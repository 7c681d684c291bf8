#!/usr/bin/env bash
# Gives the wine prefix the faces Windows has: wine's own fonts (Debian's wine does not load them
# from its data folder) and Microsoft Sans Serif, which the window asks for, stood in by wine's
# Tahoma as wine does for "MS Shell Dlg".
set -euo pipefail
: "${WINEPREFIX:?the Windows tests run in a wine prefix}"
wine="${WINE:-wine}"
fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
for font in /usr/share/wine/fonts/*; do
    [ -e "$fonts/$(basename "$font")" ] || ln -s "$font" "$fonts/"
done
WINEDEBUG=-all "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v "Microsoft Sans Serif" /d Tahoma /f >/dev/null
