#!/usr/bin/env bash
# One entry point for people and CI:
#   scripts/dev.sh run    install what is missing, build, start the program
#   scripts/dev.sh test   install what is missing, build, run every test
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KORVELIN_BUILD_DIR:-$root/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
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
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

configure_and_build() {
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build" -j "$jobs"
}

run_tests() {
    local suites=1
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
    # Further suites (sanitizers, fuzzing) live in scripts/test.d; each fails the run itself.
    local extra
    for extra in "$root"/scripts/test.d/*.sh; do
        [ -e "$extra" ] || continue
        echo "== $(basename "$extra")"
        bash "$extra" "$root"
        suites=$((suites + 1))
    done
    echo "suites: $suites passed, 0 failed"
}

case "${1:-}" in
    run)
        install_missing run
        configure_and_build -DKORVELIN_BUILD_TESTS=OFF -DKORVELIN_BUILD_BENCH=OFF
        if [ -x "$build/ui/korvelin" ]; then
            exec "$build/ui/korvelin"
        fi
        exec "$build/tools/korvelin-mass" 57 3 1000 7.85
        ;;
    test)
        install_missing run test
        # Warnings fail the build here, so that CI never lands new ones.
        configure_and_build -DKORVELIN_BUILD_TESTS=ON -DKORVELIN_BUILD_BENCH=ON -DKORVELIN_WERROR=ON
        run_tests
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
