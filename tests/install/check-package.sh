#!/usr/bin/env bash
# The Debian package that `cpack -G DEB` makes of the finished build: its listing, its
# control fields and its korvelin-mass, run from a temporary folder.
#   check-package.sh BUILD_DIR SOURCE_DIR VERSION GUI
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/common.sh" "$@"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
architecture="${KORVELIN_PACKAGE_ARCHITECTURE:-$(dpkg --print-architecture)}"
deb="$work/out/korvelin_${version}_$architecture.deb"
[ -f "$deb" ] || fail "cpack made no $(basename "$deb"): $(ls "$work/out")"

# The listing: every file expected and no other, owned by root, with Debian's modes.
dpkg-deb -c "$deb" >"$work/listing"
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/listing" >"$work/files"
expected_files "$gui" deb | sort >"$work/expected"
sort "$work/files" | diff "$work/expected" - >&2 ||
    fail "the package's files differ from the expected list (< expected, > found)"
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' "$work/listing" >&2 ||
    fail "files above are not owned by root"
awk '{ sub(/^\.\//, "", $6); print $1, $6 }' "$work/listing" | check_modes "the package"

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = korvelin ] || fail "Package is \"$(field Package)\""
[ "$(field Version)" = "$version" ] || fail "Version is \"$(field Version)\", not $version"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture is \"$(field Architecture)\""
[ "$(field Section)" = math ] || fail "Section is \"$(field Section)\""
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^\>@]+@[^\>]+\>$ ]] ||
    fail "Maintainer is not \"Name <address>\": \"$(field Maintainer)\""
description="$(field Description)"
[ "$(head -n 1 <<<"$description")" = "mass calculator for pipes and solid round bars" ] ||
    fail "the synopsis is \"$(head -n 1 <<<"$description")\""
[ "$(wc -l <<<"$description")" -gt 3 ] || fail "the package has no long description"
grep -q 'MIT licence' <<<"$description" || fail "the description does not name the licence"

# Computed by dpkg-shlibdeps from the binaries, not written by hand.
depends="$(field Depends)"
grep -q 'libc6 (>= ' <<<"$depends" || fail "Depends lacks a versioned libc6: $depends"
grep -q 'libstdc++6' <<<"$depends" || fail "Depends lacks libstdc++6: $depends"
if [ "$gui" = gui ]; then
    grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks libqt6widgets6: $depends"
    # Nothing links the platform plugins, so no computed dependency brings them.
    grep -q 'qt6-qpa-plugins' <<<"$(field Recommends)" ||
        fail "Recommends lacks qt6-qpa-plugins: $(field Recommends)"
else
    ! grep -q 'libqt6' <<<"$depends" || fail "Depends names Qt without the window program: $depends"
fi

dpkg-deb -x "$deb" "$work/root"
root="$work/root"
for program in "$root"/usr/bin/*; do
    check_program "$program"
    file -b "$program" | grep -q ', stripped' || fail "$program in the package is not stripped"
done
check_first_example "$root/usr/bin/korvelin-mass"
check_manual_pages "$root" deb
zcat "$root/usr/share/doc/korvelin/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "the newest entry of the package's changelog is not $version"
cmp "$source/LICENSE" "$root/usr/share/doc/korvelin/copyright" ||
    fail "the package's copyright file is not LICENSE"
if [ "$gui" = gui ]; then
    check_desktop_files "$root" "$source" "$version"
    check_first_frame "$root/usr/bin/korvelin"
fi
echo "package $(basename "$deb"): all checks passed"
