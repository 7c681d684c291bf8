#!/usr/bin/env bash
# Builds the libFuzzer targets with Clang in build-fuzz and runs each for a number of seconds.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# New corpus entries and any finding stay in build-fuzz; the seeds in tests/fuzz/corpus are
# only read. Exits non-zero on the first target that finds something.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KORVELIN_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
    targets=(text_to_number_fuzzer calculation_fuzzer batch_fuzzer)
fi
jobs="$(nproc 2>/dev/null || echo 2)"

# Coverage and sanitizers for everything the fuzzers link; only the fuzz targets are built.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DKORVELIN_BUILD_GUI=OFF -DKORVELIN_BUILD_BENCH=OFF -DKORVELIN_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
if command -v llvm-symbolizer-14 >/dev/null; then
    export ASAN_SYMBOLIZER_PATH="$(command -v llvm-symbolizer-14)"
fi

# The longest input a target is given. The batch target's own concerns (line ends, fields,
# escapes, the answers in order) show in a few short lines, while the time of a run grows with
# its lines, each a whole calculation checked twice: short inputs let it run as often as the
# others. Long number texts are the text target's.
max_len_of() {
    case "$1" in
        batch_fuzzer) echo 64 ;;
        *) echo 4096 ;;
    esac
}

for target in "${targets[@]}"; do
    corpus="$build/fuzz-corpus/$target"
    artifacts="$build/fuzz-findings/$target"
    mkdir -p "$corpus" "$artifacts"
    echo "== fuzzing $target for ${seconds}s"
    if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len="$(max_len_of "$target")" -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" "$root/tests/fuzz/corpus/$target" \
        2>"$build/fuzz-$target.log"; then
        tail -n 60 "$build/fuzz-$target.log" >&2
        echo "fuzz: $target found a problem; the input is in $artifacts" >&2
        exit 1
    fi
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$build/fuzz-$target.log" || true
done
