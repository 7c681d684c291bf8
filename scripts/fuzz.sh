#!/usr/bin/env bash
# Builds the libFuzzer targets with Clang in build-fuzz and runs each for a number of seconds.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# New corpus entries and any finding stay in build-fuzz; the seeds in tests/fuzz/corpus are
# only read. Exits non-zero on the first target that finds something.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$root/scripts/lib.sh"
build="${KORVELIN_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
    targets=(text_to_number_fuzzer calculation_fuzzer batch_fuzzer)
fi

# The compiler: KORVELIN_FUZZ_CXX, else the first of clang++ and the versioned clang++-N on
# PATH, newest first, that links a libFuzzer program: a clang++ installed without its runtime
# libraries cannot. Prints its path.
fuzzing_compiler() {
    local candidates=() probe cxx
    if [ -n "${KORVELIN_FUZZ_CXX:-}" ]; then
        candidates=("$KORVELIN_FUZZ_CXX")
    else
        mapfile -t candidates < <(compgen -c clang++ | grep -x 'clang++' | sort -u
            compgen -c clang++- | grep -E '^clang\+\+-[0-9]+$' | sort -u -t- -k2,2nr)
    fi
    probe="$(mktemp -d)"
    printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
        'extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }' \
        >"$probe/target.cpp"
    for cxx in "${candidates[@]}"; do
        if "$cxx" -fsanitize=fuzzer "$probe/target.cpp" -o "$probe/target" 2>/dev/null; then
            rm -rf "$probe"
            command -v "$cxx"
            return
        fi
    done
    rm -rf "$probe"
    echo "fuzz: no clang++ here links libFuzzer (-fsanitize=fuzzer): tried ${candidates[*]:-none};" \
        "install clang or name one in KORVELIN_FUZZ_CXX" >&2
    return 1
}
cxx="$(fuzzing_compiler)"

# Coverage and sanitizers for everything the fuzzers link; only the fuzz targets are built.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
logged "$build/build.log" configure_and_build "$build" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DKORVELIN_BUILD_GUI=OFF -DKORVELIN_BUILD_BENCH=OFF -DKORVELIN_BUILD_FUZZERS=ON \
    --target "${targets[@]}"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
# The symbolizer of the compiler's own LLVM, which reads the debug information it wrote.
symbolizer="$(dirname "$(readlink -f "$cxx")")/llvm-symbolizer"
if [ -x "$symbolizer" ]; then
    export ASAN_SYMBOLIZER_PATH="$symbolizer"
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
