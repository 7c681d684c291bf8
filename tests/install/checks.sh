# Checks of installed files, shared by the install and the package tests.
# Sourced by common.sh, whose fail and ICON_SIZES they use.

readonly APP_ID=org.korvelin.Korvelin

# Lines "MODE PATH" on standard input, MODE as ls writes it and PATH relative to the root
# (usr/bin/korvelin): programs 755, data 644, folders 755, whatever the modes of the sources
# and the umask of the build. WHAT names the tree in the failure.
check_modes() {
    local what="$1"
    awk '{ want = $1 ~ /^d/ || $2 ~ /^usr\/bin\// ? "rwxr-xr-x" : "rw-r--r--" }
         substr($1, 2) != want { print; bad = 1 }
         END { exit bad }' >&2 ||
        fail "$what: the files above have the wrong mode (programs 755, data 644, folders 755)"
}

check_program() {
    local program="$1"
    [ -x "$program" ] || fail "$program is not executable"
    file -b "$program" | grep -q '^ELF .* executable' ||
        fail "$program is not an ELF program: $(file -b "$program")"
}

# PAGE renders without a single warning from groff and names the version being installed.
# Its text is piped in, so that compressed and plain pages are checked alike.
check_manual_page() {
    local page="$1" version="$2" text warnings
    text="$(cat)"
    warnings="$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z <<<"$text" 2>&1)" ||
        fail "groff cannot render $page: $warnings"
    [ -z "$warnings" ] || fail "groff warns about $page:"$'\n'"$warnings"
    grep -q "^\.TH .* \"Korvelin $version\"" <<<"$text" ||
        fail "the heading of $page does not name Korvelin $version"
}

# Each manual page under ROOT is its source's text, plain ("tree") or compressed ("deb").
check_manual_pages() {
    local root="$1" kind="$2" source_page installed
    for source_page in $(manual_page_sources); do
        installed="$root/usr/share/man/man1/$(basename "$source_page")"
        if [ "$kind" = deb ]; then
            installed+=.gz
            gzip -t "$installed" || fail "$installed is not compressed with gzip"
            zcat "$installed" | cmp -s - "$source/$source_page" ||
                fail "$installed is not $source_page"
            zcat "$installed" | check_manual_page "$installed" "$version"
        else
            cmp -s "$installed" "$source/$source_page" || fail "$installed is not $source_page"
            check_manual_page "$installed" "$version" <"$installed"
        fi
    done
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

# The text of the first ELEMENT in an XML file whose elements stand one a line.
xml_text() {
    sed -n "s|^ *<$2[^>]*>\\([^<]*\\)</$2>.*|\\1|p" "$1" | head -n 1
}

check_desktop_entry() {
    local root="$1" entry="$1/usr/share/applications/$APP_ID.desktop" report exec_name
    report="$(desktop-file-validate "$entry" 2>&1)" ||
        fail "desktop-file-validate refuses $entry:"$'\n'"$report"
    # Hints too: an entry with two main categories shows twice in the menu.
    [ -z "$report" ] || fail "desktop-file-validate remarks on $entry:"$'\n'"$report"

    [ "$(desktop_value "$entry" Name)" = "Корвелин" ] || fail "the entry's Name is not Корвелин"
    [ -n "$(desktop_value "$entry" Comment)" ] || fail "the entry has no English Comment"
    [ -n "$(desktop_value "$entry" 'Comment\[ru\]')" ] || fail "the entry has no Comment[ru]"
    exec_name="$(desktop_value "$entry" Exec | cut -d ' ' -f 1)"
    [ -x "$root/usr/bin/$exec_name" ] || fail "the entry starts \"$exec_name\", which is not installed"
    # X11 has no desktop file name; the window's class is the program's file name.
    [ "$(desktop_value "$entry" StartupWMClass)" = "$exec_name" ] ||
        fail "the entry's StartupWMClass is not $exec_name, the class of the program's windows"
    [ "$(desktop_value "$entry" Icon)" = "$APP_ID" ] || fail "the entry's Icon is not $APP_ID"
}

check_icons() {
    local icons="$1/usr/share/icons/hicolor" size kind
    kind="$(file -b "$icons/scalable/apps/$APP_ID.svg")"
    [[ "$kind" == SVG* ]] || fail "the scalable icon is not SVG: $kind"
    for size in $ICON_SIZES; do
        kind="$(file -b "$icons/${size}x${size}/apps/$APP_ID.png")"
        [[ "$kind" == "PNG image data, $size x $size,"* ]] ||
            fail "the ${size}x${size} icon is not a PNG of that size: $kind"
    done
}

# VERSION: the newest release named in the metainfo must be the version being installed.
check_metainfo() {
    local root="$1" source="$2" version="$3"
    local metainfo="$root/usr/share/metainfo/$APP_ID.metainfo.xml" report remarks shot
    report="$(appstreamcli validate --no-net "$metainfo" 2>&1)" ||
        fail "appstreamcli refuses $metainfo:"$'\n'"$report"
    remarks="$(grep -E '^[EWI]:' <<<"$report" || true)"
    [ -z "$remarks" ] || fail "appstreamcli remarks on $metainfo:"$'\n'"$remarks"

    [ "$(xml_text "$metainfo" id)" = "$APP_ID" ] || fail "the metainfo id is not $APP_ID"
    [ "$(xml_text "$metainfo" launchable)" = "$APP_ID.desktop" ] ||
        fail "the metainfo does not launch $APP_ID.desktop"
    [ "$(xml_text "$metainfo" project_license)" = MIT ] || fail "the metainfo does not name MIT"
    grep -q "<release version=\"$version\"" "$metainfo" ||
        fail "the metainfo has no release $version"
    [ "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)" = "$version" ] ||
        fail "release $version is not the first (newest) in the metainfo"

    # The screenshots are the README's: each one named must be in docs/screenshots.
    local shots
    shots="$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo")"
    [ -n "$shots" ] || fail "the metainfo shows no screenshot"
    for shot in $shots; do
        [ -f "$source/docs/screenshots/$shot" ] ||
            fail "the metainfo shows $shot, which is not in docs/screenshots"
    done
}

check_desktop_files() {
    check_desktop_entry "$1"
    check_icons "$1"
    check_metainfo "$1" "$2" "$3"
}

# The window program starts offscreen and hands the first frame of its main window, drawn
# whole, to the platform. Qt's painting log names every flush and the widget it is of.
check_first_frame() {
    local program="$1" log="$work/first-frame.log" pid deadline=$((SECONDS + 60)) shown=""
    local frame='^qt\.widgets\.painting: Flushing QRegion(0,0 [0-9]*x[0-9]*) of TForm1(.*"Form1")'
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=qt.widgets.painting=true \
        run_built "$program" >"$log" 2>&1 &
    pid=$!
    while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
        if grep -q "$frame" "$log"; then
            shown=yes
            break
        fi
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -n "$shown" ] ||
        fail "$program showed no first frame offscreen:"$'\n'"$(grep -v Marking "$log" | tail -n 20)"
}
