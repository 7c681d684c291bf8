#!/usr/bin/env bash
# The page's figures (bench/web/page_bench.mjs): builds the page as the test suite does into
# build-web (KORVELIN_WEB_BUILD_DIR), installs puppeteer-core there from tests/web's lock file,
# and prints bytes, start-up times and the batch's speed in headless Chromium.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${KORVELIN_WEB_BUILD_DIR:-$root/build-web}"

bash "$root/web/build.sh" "$build"
modules="$build/node"
mkdir -p "$modules"
if ! cmp -s "$root/tests/web/package-lock.json" "$modules/package-lock.json" ||
    [ ! -d "$modules/node_modules" ]; then
    cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$modules/"
    npm ci --prefix "$modules" --no-audit --no-fund --loglevel=error
fi
env -i PATH="$PATH" HOME="${HOME:-/tmp}" KORVELIN_WEB_SITE="$build/web/site" \
    KORVELIN_WEB_MODULES="$modules/node_modules" node "$root/bench/web/page_bench.mjs"
