#!/usr/bin/env bash
# calc, korvelin-mass and their tests cross-built with Debian's cross compilers for arm64,
# s390x (big-endian, 64-bit) and armhf (32-bit, no unsigned __int128), and run by ctest under
# qemu-user, which each toolchain file names as the emulator. Every target is built and run;
# a failure on any of them fails the run.
set -euo pipefail

root="${1:?project root}"
builds="${KORVELIN_CROSS_BUILD_DIR:-$root/build-cross}"
jobs="$(nproc 2>/dev/null || echo 2)"
targets=(aarch64 s390x armhf)

# Configures and builds one target into its own folder; the build log is shown on failure only.
build_target() {
    local target="$1" build="$builds/$1"
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$target.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELIN_BUILD_GUI=OFF -DKORVELIN_BUILD_BENCH=OFF \
        -DKORVELIN_WERROR=ON >"$build.configure.log" 2>&1 ||
        { cat "$build.configure.log" >&2; return 1; }
    cmake --build "$build" -j "$jobs" >"$build.build.log" 2>&1 ||
        { tail -n 60 "$build.build.log" >&2; return 1; }
}

mkdir -p "$builds"
failed=()
for target in "${targets[@]}"; do
    echo "== cross: $target"
    if build_target "$target"; then
        ctest --test-dir "$builds/$target" --output-on-failure --no-tests=error -j "$jobs" ||
            failed+=("$target")
    else
        failed+=("$target")
    fi
done

if [ "${#failed[@]}" -gt 0 ]; then
    echo "cross: failed on ${failed[*]}" >&2
    exit 1
fi
echo "cross: ${targets[*]} passed"
