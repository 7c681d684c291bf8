#!/usr/bin/env bash
# The page in headless Chromium: built with emscripten (web/build.sh), served by web/serve.py
# under its Content-Security-Policy, driven by puppeteer-core from tests/web's lock file
# (npm ci into the build folder; it downloads no browser: Debian's chromium is used). The
# batch is compared with the native korvelin-mass of the main build (scripts/lib.sh).
set -euo pipefail

root="${1:?project root}"
. "$root/scripts/lib.sh"
build="${KORVELIN_WEB_BUILD_DIR:-$root/build-web}"

echo "== web: the page"
bash "$root/web/build.sh" "$build" -DKORVELIN_WERROR=ON

echo "== web: the native korvelin-mass to compare with"
mass="$(native_mass)"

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
        KORVELIN_MASS="$mass" \
        node --test "$@"
}
failed=0
for file in "$root"/tests/web/*.test.mjs; do
    echo "== web: $(basename "$file")"
    run_tests "$file" || failed=$((failed + 1))
done
[ "$failed" -eq 0 ] || { echo "web: $failed test files failed" >&2; exit 1; }
