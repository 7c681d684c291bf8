#!/usr/bin/env bash
# korvelin-mass and its tests built with ThreadSanitizer in build-tsan and run there: the batch's
# threads are the only ones in the project, so only the companion's targets are built. Any
# report fails, also one from a korvelin-mass that a test starts: every report goes to a
# file, and the files are looked at after the run.
set -euo pipefail

root="${1:?project root}"
. "$root/scripts/lib.sh"
build="${KORVELIN_TSAN_BUILD_DIR:-$root/build-tsan}"
reports="$build/sanitizer-reports"

rm -rf "$reports"
mkdir -p "$reports"
# Set before the build too: test discovery runs the test programs.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:log_path=$reports/tsan"

logged "$build/build.log" configure_and_build "$build" \
    -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DKORVELIN_BUILD_GUI=OFF \
    -DKORVELIN_BUILD_BENCH=OFF --target korvelin-mass tools_unit_test tools_program_test

status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" -R '^tools_' ||
    status=$?

fail_on_reports "thread sanitizer" "$reports" "$status"
