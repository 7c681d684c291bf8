#!/usr/bin/env bash
# The whole project, window included, built with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan, and the whole test suite run there. Any report fails, also one from a program
# a test starts: every report goes to a file, and the files are looked at after the run.
set -euo pipefail

root="${1:?project root}"
. "$root/scripts/lib.sh"
build="${KORVELIN_ASAN_BUILD_DIR:-$root/build-asan}"
reports="$build/sanitizer-reports"

rm -rf "$reports"
mkdir -p "$reports"
# Set before the build too: test discovery runs the test programs.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
# Debian's Qt and the font and X libraries under it are not instrumented; their leaks at exit
# are theirs.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
logged "$build/build.log" configure_and_build "$build" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" -DKORVELIN_BUILD_BENCH=OFF

status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" || status=$?

fail_on_reports sanitizers "$reports" "$status"
