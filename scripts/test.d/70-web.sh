#!/usr/bin/env bash
# The page in headless Chromium: built with emscripten (web/build.sh), served by web/serve.py
# under its Content-Security-Policy, driven by puppeteer-core from tests/web's lock file
# (npm ci into the build folder; it downloads no browser: Debian's chromium is used). The
# batch is compared with a native korvelin-mass built in a folder of its own.
set -euo pipefail

root="${1:?project root}"
build="${KORVELIN_WEB_BUILD_DIR:-$root/build-web}"
native="${KORVELIN_WEB_NATIVE_DIR:-$root/build-web-native}"
jobs="$(nproc 2>/dev/null || echo 2)"

echo "== web: the page"
bash "$root/web/build.sh" "$build" -DKORVELIN_WERROR=ON

echo "== web: the native korvelin-mass to compare with"
mkdir -p "$native"
{ cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELIN_BUILD_GUI=OFF \
    -DKORVELIN_BUILD_TESTS=OFF -DKORVELIN_BUILD_BENCH=OFF &&
    cmake --build "$native" -j "$jobs" --target korvelin-mass; } >"$native/build.log" 2>&1 ||
    { tail -n 60 "$native/build.log" >&2; exit 1; }

# npm ci again only when the lock file has changed.
modules="$build/node"
mkdir -p "$modules"
if ! cmp -s "$root/tests/web/package-lock.json" "$modules/package-lock.json" ||
    [ ! -d "$modules/node_modules" ]; then
    echo "== web: npm ci"
    cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$modules/"
    npm ci --prefix "$modules" --no-audit --no-fund --loglevel=error
fi

# A bare environment, as every test gets: no locale, no display; a home of its own.
mkdir -p "$build/home"
run_tests() {
    env -i PATH="$PATH" HOME="$build/home" \
        KORVELIN_WEB_SITE="$build/web/site" KORVELIN_WEB_MODULES="$modules/node_modules" \
        KORVELIN_MASS="$native/tools/korvelin-mass" \
        node --test "$@"
}
failed=0
for file in "$root"/tests/web/*.test.mjs; do
    echo "== web: $(basename "$file")"
    run_tests "$file" || failed=$((failed + 1))
done
[ "$failed" -eq 0 ] || { echo "web: $failed test files failed" >&2; exit 1; }
