#!/usr/bin/env bash
# `cmake --install` of the finished build into a temporary DESTDIR, checked file by file.
#   check-install.sh BUILD_DIR SOURCE_DIR VERSION GUI
set -euo pipefail

. "$(dirname "${BASH_SOURCE[0]}")/common.sh" "$@"
root="$work/root"

DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }

expected_files "$gui" tree | check_file_list "$root"
(cd "$root" && find . -mindepth 1 -printf '%M %P\n') | check_modes "the install tree"

check_program "$root/usr/bin/korvelin-mass"
check_first_example "$root/usr/bin/korvelin-mass"
check_manual_pages "$root" tree
cmp "$source/LICENSE" "$root/usr/share/doc/korvelin/LICENSE" ||
    fail "the installed licence is not LICENSE"

if [ "$gui" = gui ]; then
    check_program "$root/usr/bin/korvelin"
    check_desktop_files "$root" "$source" "$version"
else
    echo "no window program in this build: desktop files not checked"
fi
echo "install tree: all checks passed"
