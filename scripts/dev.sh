#!/usr/bin/env bash
# One entry point for people and CI:
#   scripts/dev.sh run     install what is missing, build, start the program (without a
#                          desktop: say so, and run korvelin-mass's example instead)
#   scripts/dev.sh test    install what is missing, build, run every test suite
#   scripts/dev.sh web     install what the page needs, build it, serve it on 127.0.0.1
#                          (KORVELIN_WEB_PORT, 8000) until Ctrl+C
# The last step of each alone, on a build that is there already (KORVELIN_BUILD_DIR):
#   scripts/dev.sh start   start the program, or explain and run the example
#   scripts/dev.sh suites  run CTest and every suite of scripts/test.d (KORVELIN_SUITES_DIR)
#                          and print a table of them
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$root/scripts/lib.sh"
build="$main_build"
suites_dir="${KORVELIN_SUITES_DIR:-$root/scripts/test.d}"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Adds to dpkg the architectures named by packages given as NAME:ARCHITECTURE, where missing.
add_architectures_of() {
    local architecture
    for architecture in $(printf '%s\n' "$@" | sed -n 's/^[^:]*://p' | sort -u); do
        dpkg --print-foreign-architectures | grep -qx "$architecture" ||
            as_root dpkg --add-architecture "$architecture"
    done
}

# Installs the packages of the given lists (scripts/packages-<list>.txt) that are missing.
install_missing() {
    local wanted missing=() list
    wanted=""
    for list in "$@"; do
        wanted+="$(grep -v -e '^#' -e '^[[:space:]]*$' "$root/scripts/packages-$list.txt")"$'\n'
    done
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    # The tests' node and npm come from Debian only where none is found: Debian's npm
    # conflicts with a node that brings its own (nodesource's), which dpkg knows as nodejs.
    if [[ " $* " == *" test "* ]]; then
        command -v node >/dev/null || missing+=(nodejs)
        command -v npm >/dev/null || missing+=(npm)
    fi
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        add_architectures_of "${missing[@]}"
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

# Starts the window program. Where it cannot open a window, it says so itself, with an example
# for korvelin-mass, and ends with status 1; the example is then run from this build, with the
# arguments the build wrote for it.
start_or_explain() {
    local status=0
    "$build/ui/korvelin" || status=$?
    [ "$status" -eq 1 ] || return "$status"
    local arguments
    read -ra arguments <"$build/ui/core/no-desktop-example.txt"
    echo "== korvelin-mass --separator . ${arguments[*]}"
    "$build/tools/korvelin-mass" --separator . "${arguments[@]}" || return
    return "$status"
}

suite_names=()
suite_results=()
suite_seconds=()

# Runs one suite to its end, whatever it returns, and keeps its name, result and time.
run_suite() {
    local name="$1" start=$SECONDS result=passed
    shift
    echo "== $name"
    "$@" || result=failed
    suite_names+=("$name")
    suite_results+=("$result")
    suite_seconds+=($((SECONDS - start)))
}

# A test folder without tests fails: a run that checked nothing must not pass.
run_ctest() {
    ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs"
}

# CTest, then every suite of the suites folder (sanitizers, fuzzing, cross builds...), each run
# whatever the others gave; a table of them all, and a failure when any failed.
run_suites() {
    run_suite ctest run_ctest
    local suite
    for suite in "$suites_dir"/*.sh; do
        [ -e "$suite" ] || continue
        run_suite "$(basename "$suite" .sh)" bash "$suite" "$root"
    done
    local i failed=0
    echo
    printf '%-20s %-7s %s\n' suite result time
    for i in "${!suite_names[@]}"; do
        printf '%-20s %-7s %d:%02d\n' "${suite_names[i]}" "${suite_results[i]}" \
            $((suite_seconds[i] / 60)) $((suite_seconds[i] % 60))
        [ "${suite_results[i]}" = passed ] || failed=$((failed + 1))
    done
    echo "suites: $((${#suite_names[@]} - failed)) passed, $failed failed"
    [ "$failed" -eq 0 ]
}

case "${1:-}" in
    run)
        install_missing run
        configure_and_build "$build" -DKORVELIN_BUILD_TESTS=OFF -DKORVELIN_BUILD_BENCH=OFF
        start_or_explain
        ;;
    start)
        start_or_explain
        ;;
    test)
        install_missing run test
        # Warnings fail the build here, so that CI never lands new ones.
        configure_and_build "$build" -DKORVELIN_BUILD_TESTS=ON -DKORVELIN_BUILD_BENCH=ON \
            -DKORVELIN_WERROR=ON
        run_suites
        ;;
    suites)
        run_suites
        ;;
    web)
        install_missing web
        web_build="${KORVELIN_WEB_BUILD_DIR:-$root/build-web}"
        bash "$root/web/build.sh" "$web_build"
        exec python3 "$root/web/serve.py" "$web_build/web/site" "${KORVELIN_WEB_PORT:-8000}"
        ;;
    *)
        echo "usage: $0 run|test|start|suites|web" >&2
        exit 2
        ;;
esac
