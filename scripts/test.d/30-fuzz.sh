#!/usr/bin/env bash
# A short, bounded fuzzing run of every target (about half a minute in all); any finding fails.
set -euo pipefail
root="${1:?project root}"
bash "$root/scripts/fuzz.sh" "${KORVELIN_FUZZ_SECONDS:-10}"
