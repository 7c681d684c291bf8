# shellcheck shell=bash
# Sourced by the scripts that build the project (dev.sh, the suites of test.d, web/build.sh,
# fuzz.sh, the benchmarks), with root set to the project's root before: the job count,
# configuring and building, a build's output kept in a log and its tail shown on failure, and
# the korvelin-mass of this machine that suites compare with.

# One job a processor, or KORVELIN_JOBS.
jobs="${KORVELIN_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# The build that dev.sh makes and runs CTest in (KORVELIN_BUILD_DIR, else build/).
main_build="${KORVELIN_BUILD_DIR:-$root/build}"

# Runs a command with its output in LOG only; when it fails, shows the log's last lines and
# returns its status.
#   logged LOG COMMAND [ARGUMENT...]
logged() {
    local log="$1" status=0
    shift
    mkdir -p "$(dirname "$log")"
    "$@" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log" >&2
        echo "(the whole output is in $log)" >&2
    fi
    return "$status"
}

# Configures the project into BUILD, as RelWithDebInfo unless an option names another type, and
# builds everything there, or the targets after --target. With --emscripten first, for
# WebAssembly: configured through emcmake, with Debian's acorn where em++'s JavaScript optimiser
# looks for it.
#   configure_and_build [--emscripten] BUILD [CMAKE_OPTION...] [--target TARGET...]
configure_and_build() {
    local tools=() configure=(cmake)
    if [ "$1" = --emscripten ]; then
        tools=(env NODE_PATH=/usr/share/nodejs)
        configure=(emcmake cmake)
        shift
    fi
    local build="$1" options=() targets=()
    shift
    while [ "$#" -gt 0 ] && [ "$1" != --target ]; do
        options+=("$1")
        shift
    done
    [ "$#" -eq 0 ] || { shift; targets=(--target "$@"); }
    "${tools[@]}" "${configure[@]}" -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "${options[@]}" &&
        "${tools[@]}" cmake --build "$build" -j "$jobs" "${targets[@]}"
}

# Prints the path of this machine's korvelin-mass, brought up to date in the main build, which
# is configured first where there is none: the one program every suite compares with.
native_mass() {
    if [ -f "$main_build/CMakeCache.txt" ]; then
        logged "$main_build/native-mass.log" \
            cmake --build "$main_build" -j "$jobs" --target korvelin-mass || return
    else
        logged "$main_build/native-mass.log" \
            configure_and_build "$main_build" --target korvelin-mass || return
    fi
    echo "$main_build/tools/korvelin-mass"
}

# Ends a sanitizer suite: every report in REPORTS shown and a failure when there is any, else
# the tests' STATUS.
#   fail_on_reports NAME REPORTS STATUS
fail_on_reports() {
    local name="$1" reports="$2" status="$3" report
    if compgen -G "$reports/*" >/dev/null; then
        for report in "$reports"/*; do
            echo "== $report" >&2
            cat "$report" >&2
        done
        echo "$name: $(ls "$reports" | wc -l) report(s); see above" >&2
        exit 1
    fi
    exit "$status"
}

# Reads Google Benchmark's console table (run with --benchmark_repetitions) on standard input
# and prints "NAME NANOSECONDS" for each median row. The console's table, not CSV: the CSV form
# stops at the first benchmark whose counters differ from the ones before.
benchmark_medians() {
    awk '$1 ~ /_median$/ {
        name = $1; sub(/_median$/, "", name)
        t = $2; if ($3 == "us") t *= 1e3; else if ($3 == "ms") t *= 1e6
        print name, t
    }'
}
