#!/usr/bin/env bash
# Every C++ file the project keeps must already be in the form .clang-format gives it. The files
# are found on disk, so that a copy without git history (an unpacked archive) is checked too:
# every folder but the build folders (build*) and hidden ones.
set -euo pipefail
root="${1:?project root}"
cd "$root"
mapfile -t files < <(find . -mindepth 1 \( -name 'build*' -o -name '.*' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
# clang-format given no file would read standard input and check nothing.
if [ "${#files[@]}" -eq 0 ]; then
    echo "format: no C++ files (*.cpp, *.h) under $root, nothing checked" >&2
    exit 1
fi
clang-format --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files as .clang-format writes them"
