#!/usr/bin/env bash
# scripts/lib.sh with a cmake and an emcmake that only write down how they were called: the
# commands configure_and_build gives, the one korvelin-mass native_mass builds and where, and
# logged keeping a command's output in its log, with the log's tail shown when it fails.
#   lib_test.sh path/to/scripts/lib.sh
set -euo pipefail
lib="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# Each call is one line of $work/calls: the tool, its arguments and the NODE_PATH it was given.
# The fake cmake fails when FAIL is set, after writing a hundred numbered lines.
for tool in cmake emcmake; do
    cat >"$work/bin/$tool" <<EOF
#!/bin/sh
echo "$tool \$* NODE_PATH=\${NODE_PATH:-}" >>"$work/calls"
[ -z "\${FAIL:-}" ] && exit 0
seq -f 'line %g' 100
exit 3
EOF
    chmod +x "$work/bin/$tool"
done
failures=0
case_number=0

# One case: $1 what it shows; $2 the shell code run with lib.sh sourced (root=ROOT, 3 jobs,
# the main build in W/main), which must succeed; then the calls it must make, in order. W
# stands for the work folder in both.
check() {
    local what="$1" code="${2//W/$work}"
    shift 2
    case_number=$((case_number + 1))
    : >"$work/calls"
    local status=0
    (cd "$work" && PATH="$work/bin:$PATH" KORVELIN_JOBS=3 KORVELIN_BUILD_DIR="$work/main" \
        bash -c "set -euo pipefail; root=ROOT; . '$lib'; $code") >"$work/out" 2>"$work/err" ||
        status=$?
    local calls
    calls="$(sed "s|$work|W|g" "$work/calls")"
    if [ "$status" -ne 0 ] || [ "$calls" != "$(printf '%s\n' "$@")" ]; then
        failures=$((failures + 1))
        echo "FAIL: $what: status $status, calls:"
        sed 's/^/  | /' <<<"$calls"
        sed 's/^/  ! /' "$work/err"
    fi
}

check "the build type first, the caller's options after it, the targets to the build" \
    'configure_and_build W/b -DA=1 -DCMAKE_BUILD_TYPE=Release --target one two' \
    "cmake -S ROOT -B W/b -DCMAKE_BUILD_TYPE=RelWithDebInfo -DA=1 -DCMAKE_BUILD_TYPE=Release NODE_PATH=" \
    "cmake --build W/b -j 3 --target one two NODE_PATH="
check "emscripten: configured through emcmake, both steps with Debian's acorn" \
    'configure_and_build --emscripten W/b' \
    "emcmake cmake -S ROOT -B W/b -DCMAKE_BUILD_TYPE=RelWithDebInfo NODE_PATH=/usr/share/nodejs" \
    "cmake --build W/b -j 3 NODE_PATH=/usr/share/nodejs"
check "the main build's korvelin-mass, brought up to date there" \
    'mkdir -p W/main && touch W/main/CMakeCache.txt && [ "$(native_mass)" = W/main/tools/korvelin-mass ]' \
    "cmake --build W/main -j 3 --target korvelin-mass NODE_PATH="
check "no main build: it is configured, and only korvelin-mass built" \
    'rm -rf W/main && [ "$(native_mass)" = W/main/tools/korvelin-mass ]' \
    "cmake -S ROOT -B W/main -DCMAKE_BUILD_TYPE=RelWithDebInfo NODE_PATH=" \
    "cmake --build W/main -j 3 --target korvelin-mass NODE_PATH="

# logged, on a command that fails and on one that passes: its status, the log holding all its
# output, and only a failure's last lines shown.
case_number=$((case_number + 1))
status=0
(PATH="$work/bin:$PATH" FAIL=1 bash -c "root=ROOT; . '$lib'; logged '$work/logs/a.log' cmake x") \
    >"$work/out" 2>"$work/err" || status=$?
problems=()
[ "$status" -eq 3 ] || problems+=("status $status, not the command's 3")
grep -qx "line 1" "$work/logs/a.log" && grep -qx "line 100" "$work/logs/a.log" ||
    problems+=("the log does not hold the whole output")
grep -qx "line 100" "$work/err" && ! grep -qx "line 1" "$work/err" ||
    problems+=("what is shown is not the log's tail")
[ ! -s "$work/out" ] || problems+=("it printed to standard output")
status=0
(PATH="$work/bin:$PATH" bash -c "root=ROOT; . '$lib'; logged '$work/logs/b.log' cmake x") \
    >"$work/out" 2>&1 || status=$?
[ "$status" -eq 0 ] && [ ! -s "$work/out" ] && grep -q "^cmake x" "$work/calls" ||
    problems+=("a command that passes: status $status, printed «$(cat "$work/out")»")
if [ "${#problems[@]}" -gt 0 ]; then
    failures=$((failures + 1))
    echo "FAIL: logged:"
    printf '  %s\n' "${problems[@]}"
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $case_number cases"
