#!/usr/bin/env bash
# Every C++ file the project keeps must already be in the form .clang-format gives it.
set -euo pipefail
root="${1:?project root}"
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"
echo "format: ${#files[@]} files as .clang-format writes them"
