# Sourced by the install checks with their arguments: BUILD_DIR SOURCE_DIR VERSION GUI,
# GUI being "gui" when the window program is built and "no-gui" when it is not.
[ "$#" -eq 4 ] || { echo "usage: $0 BUILD_DIR SOURCE_DIR VERSION gui|no-gui" >&2; exit 2; }
build="$1" source="$2" version="$3" gui="$4"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# What an installation holds, relative to the prefix /usr. KIND is "tree" for
# `cmake --install` and "deb" for the Debian package, which compresses the manual pages,
# names the licence copyright and adds its changelog.
#   expected_files GUI KIND
expected_files() {
    local gui="$1" kind="$2" man=.1 doc=(LICENSE) pages=(korvelin-mass)
    if [ "$kind" = deb ]; then
        man=.1.gz
        doc=(copyright changelog.gz)
    fi
    [ "$gui" = gui ] && pages+=(korvelin)
    printf 'usr/bin/%s\n' "${pages[@]}"
    printf "usr/share/man/man1/%s$man\n" "${pages[@]}"
    printf 'usr/share/doc/korvelin/%s\n' "${doc[@]}"
    if [ "$gui" = gui ]; then
        printf '%s\n' \
            usr/share/applications/org.korvelin.Korvelin.desktop \
            usr/share/metainfo/org.korvelin.Korvelin.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/org.korvelin.Korvelin.svg
        local size
        for size in $ICON_SIZES; do
            printf '%s\n' "usr/share/icons/hicolor/${size}x${size}/apps/org.korvelin.Korvelin.png"
        done
    fi
}

# The manual pages and where their text comes from, relative to the source tree.
manual_page_sources() {
    echo tools/korvelin-mass.1
    [ "$gui" != gui ] || echo packaging/korvelin.1
}

ICON_SIZES="16 32 48 64 128 256"
FIRST_EXAMPLE_ARGS=(57 3 1000 7.85)
FIRST_EXAMPLE_LINE="Труба 57x3 L=1000 мм Масса 19.966 кг"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Compares the sorted list of files under ROOT with the expected list on standard input.
check_file_list() {
    local root="$1" expected actual
    expected="$(sort)"
    actual="$(cd "$root" && find . -type f -printf '%P\n' -o -type l -printf '%P\n' | sort)"
    if [ "$expected" != "$actual" ]; then
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") >&2 || true
        fail "the files under $root differ from the expected list (< expected, > found)"
    fi
}

# The words that go before an installed program to start it: in a cross build the emulator,
# from CMake.
read -ra launcher <<<"${KORVELIN_TEST_LAUNCHER:-}"
run_built() { "${launcher[@]}" "$@"; }

# The installed korvelin-mass computes the first worked example.
check_first_example() {
    local program="$1" line
    line="$(LC_ALL=C run_built "$program" "${FIRST_EXAMPLE_ARGS[@]}")" ||
        fail "$program ${FIRST_EXAMPLE_ARGS[*]} failed"
    [ "$line" = "$FIRST_EXAMPLE_LINE" ] ||
        fail "$program ${FIRST_EXAMPLE_ARGS[*]} printed \"$line\""
}

. "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
