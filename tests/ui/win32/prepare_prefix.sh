#!/usr/bin/env bash
# Readies the wine prefix in WINEPREFIX for the window: made first if it is not there (afresh
# with "fresh"), then given the faces Windows has: wine's own fonts (Debian's wine does not load
# them from its data folder) and the designed MS Sans Serif. The window asks for Microsoft Sans
# Serif, the scalable face Windows draws to the bitmap MS Sans Serif's widths; wine has none, so
# the bitmap face stands in for it, as Windows registers it: the Cyrillic set, as on a Russian
# Windows. The other code pages' sets stay out, since wine registers the one of the locale's code
# page (for a Western locale, one without Cyrillic) each time the locale changes.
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
    name="$(basename "$font")"
    if [[ "$name" == sserif*.fon && "$name" != sserifer.fon ]]; then
        rm -f "$fonts/$name"
    elif [ ! -e "$fonts/$name" ]; then
        ln -s "$font" "$fonts/"
    fi
done
windows_nt='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
"$wine" reg add "$windows_nt\Fonts" /v "MS Sans Serif 8,10,12,14,18,24" /d sserifer.fon /f \
    >/dev/null
"$wine" reg add "$windows_nt\FontSubstitutes" /v "Microsoft Sans Serif" /d "MS Sans Serif" /f \
    >/dev/null
