#!/usr/bin/env bash
# The format suite on made-up project copies without git history: it checks the C++ files it
# finds on disk, leaves build folders and hidden ones alone, and fails when a file is out of
# form or when it finds nothing to check.
#   format_suite_test.sh path/to/scripts/test.d/10-format.sh path/to/.clang-format
set -euo pipefail
suite="$1"
style="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
formatted=$'int main() {\n    return 0;\n}\n'
unformatted=$'int  main(){return 0;}\n'
failures=0
case_number=0

# One case: $1 what it shows; $2 the suite's expected status (0 or 1); $3 a text its output
# must hold; then the copy's files as path=content names of the texts above.
check() {
    local what="$1" expected_status="$2" expected_text="$3"
    shift 3
    case_number=$((case_number + 1))
    local copy="$work/$case_number"
    mkdir -p "$copy"
    cp "$style" "$copy/.clang-format"
    local file path
    for file in "$@"; do
        path="$copy/${file%%=*}"
        mkdir -p "$(dirname "$path")"
        case "${file#*=}" in
            formatted) printf '%s' "$formatted" >"$path" ;;
            unformatted) printf '%s' "$unformatted" >"$path" ;;
            text) echo "not C++" >"$path" ;;
        esac
    done
    local status=0 output
    output="$(bash "$suite" "$copy" </dev/null 2>&1)" || status=$?
    if [ "$status" -ne "$expected_status" ] || [[ "$output" != *"$expected_text"* ]]; then
        failures=$((failures + 1))
        echo "FAIL: $what: status $status (expected $expected_status), output (expected «$expected_text»):"
        sed 's/^/  | /' <<<"$output"
    fi
}

check "no C++ file fails" 1 "no C++ files" README.md=text
check "a formatted copy passes" 0 "format: 2 files" calc/a.cpp=formatted ui/b.h=formatted
check "a file out of form fails" 1 "code should be clang-formatted" \
    calc/a.cpp=formatted tools/c.cpp=unformatted
check "build and hidden folders are not checked" 0 "format: 1 files" calc/a.cpp=formatted \
    build/x.cpp=unformatted build-asan/y.h=unformatted .cache/z.cpp=unformatted

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $case_number cases"
