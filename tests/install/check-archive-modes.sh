#!/usr/bin/env bash
# The install tree and the Debian package of a build from a copy of the sources whose files
# are 0664 and whose folders and scripts are 0775, as an archive unpacked as root gives them,
# built under umask 0002: each still puts down programs 755, data 644 and folders 755. Only
# the programs are built, unoptimised, and check-install.sh and check-package.sh run on that
# build.
#   check-archive-modes.sh SOURCE_DIR VERSION GUI
set -euo pipefail
[ "$#" -eq 3 ] || { echo "usage: $0 SOURCE_DIR VERSION gui|no-gui" >&2; exit 2; }
source_dir="$1" version="$2" gui="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
copy="$work/source"
build="$work/build"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir "$copy"
tar -C "$source_dir" --anchored --exclude='./build*' --exclude=./.git -cf - . | tar -C "$copy" -xf -
find "$copy" -type d -exec chmod 0775 {} +
find "$copy" -type f -perm /111 -exec chmod 0775 {} +
find "$copy" -type f ! -perm /111 -exec chmod 0664 {} +

umask 0002
window=OFF
[ "$gui" = no-gui ] || window=ON
# Four jobs: CTest runs other tests beside this one.
root="$copy" KORVELIN_JOBS=4
. "$copy/scripts/lib.sh"
logged "$work/build.log" configure_and_build "$build" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DKORVELIN_BUILD_GUI="$window" -DKORVELIN_BUILD_TESTS=OFF \
    -DKORVELIN_BUILD_BENCH=OFF || fail "the copy does not build"

bash "$here/check-install.sh" "$build" "$copy" "$version" "$gui"
bash "$here/check-package.sh" "$build" "$copy" "$version" "$gui"
