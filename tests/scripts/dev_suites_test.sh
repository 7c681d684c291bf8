#!/usr/bin/env bash
# dev.sh's suite runner on made-up suites and CTest folders: every suite runs whatever the
# others give, the table shows each with its result and time, and the run fails when any suite
# failed or CTest found no test.
#   dev_suites_test.sh path/to/scripts/dev.sh
set -euo pipefail
dev_sh="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
true_program="$(type -P true)"
false_program="$(type -P false)"
failures=0
case_number=0

# One case: $1 what it shows; $2 the CTest folder's one test (pass, fail) or none; $3 the
# suites as name:status, space-separated; $4 the runner's expected status (0 or non-zero);
# then the lines its output must hold: each suite's table row as "name result", and the
# summary line.
check() {
    local what="$1" tests="$2" suites="$3" expected_status="$4"
    shift 4
    case_number=$((case_number + 1))
    local dir="$work/$case_number"
    mkdir -p "$dir/build" "$dir/suites"
    case "$tests" in
        pass) echo "add_test(passes \"$true_program\")" >"$dir/build/CTestTestfile.cmake" ;;
        fail) echo "add_test(fails \"$false_program\")" >"$dir/build/CTestTestfile.cmake" ;;
        none) : >"$dir/build/CTestTestfile.cmake" ;;
    esac
    local suite
    for suite in $suites; do
        printf 'echo "suite %s ran"\nexit %s\n' "${suite%%:*}" "${suite##*:}" \
            >"$dir/suites/${suite%%:*}.sh"
    done
    local status=0
    KORVELIN_BUILD_DIR="$dir/build" KORVELIN_SUITES_DIR="$dir/suites" \
        bash "$dev_sh" suites >"$dir/output" 2>&1 || status=$?
    local problems=()
    if [ "$expected_status" = 0 ] && [ "$status" -ne 0 ]; then
        problems+=("exit status $status, expected 0")
    elif [ "$expected_status" != 0 ] && [ "$status" -eq 0 ]; then
        problems+=("exit status 0, expected non-zero")
    fi
    for suite in $suites; do
        grep -qx "suite ${suite%%:*} ran" "$dir/output" || problems+=("suite ${suite%%:*} did not run")
    done
    local line
    for line in "$@"; do
        if [[ "$line" == suites:* ]]; then
            grep -qxF "$line" "$dir/output" || problems+=("no line «$line»")
        else
            grep -qE "^${line% *} +${line#* } +[0-9]+:[0-5][0-9]$" "$dir/output" ||
                problems+=("no table row «$line  m:ss»")
        fi
    done
    if [ "${#problems[@]}" -gt 0 ]; then
        failures=$((failures + 1))
        echo "FAIL: $what:"
        printf '  %s\n' "${problems[@]}"
        sed 's/^/  | /' "$dir/output"
    fi
}

check "a failing suite stops none after it" pass "10-first:0 20-second:1 30-third:0" non-zero \
    "ctest passed" "10-first passed" "20-second failed" "30-third passed" \
    "suites: 3 passed, 1 failed"
check "a failing CTest stops no suite" fail "10-first:0" non-zero \
    "ctest failed" "10-first passed" "suites: 1 passed, 1 failed"
check "CTest finding no test fails" none "10-first:0" non-zero \
    "ctest failed" "10-first passed" "suites: 1 passed, 1 failed"
check "every suite passing passes" pass "10-first:0 20-second:0" 0 \
    "ctest passed" "10-first passed" "20-second passed" "suites: 3 passed, 0 failed"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $case_number cases"
