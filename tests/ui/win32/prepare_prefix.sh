#!/usr/bin/env bash
# Readies the wine prefix in WINEPREFIX for the window: made first if it is not there (afresh
# with "fresh"), then given the faces Windows has: wine's own fonts (Debian's wine does not load
# them from its data folder) and Microsoft Sans Serif, which the window asks for, stood in by
# wine's Tahoma as wine does for "MS Shell Dlg".
#   prepare_prefix.sh [fresh]
set -euo pipefail
: "${WINEPREFIX:?the prefix to ready}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine="${WINE:-wine}"
if [ "${1:-}" = fresh ]; then
    rm -rf "$WINEPREFIX"
fi
if [ ! -e "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    DISPLAY= wineboot -i >/dev/null 2>&1
fi
fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
for font in /usr/share/wine/fonts/*; do
    [ -e "$fonts/$(basename "$font")" ] || ln -s "$font" "$fonts/"
done
"$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v "Microsoft Sans Serif" /d Tahoma /f >/dev/null
