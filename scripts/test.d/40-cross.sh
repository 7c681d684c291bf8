#!/usr/bin/env bash
# Korvelin cross-built with Debian's cross compilers and run by ctest under qemu-user, which
# each toolchain file names as the emulator:
# - arm64 and armhf (32-bit, no unsigned __int128): everything, the window included, against
#   the Qt of those architectures that Debian installs beside this machine's; the window's
#   tests offscreen and under an Xvfb of their own, the installation and a .deb for each
#   architecture checked file by file;
# - s390x (big-endian, 64-bit): calc and korvelin-mass with their tests, against the cross
#   compiler's own libraries.
# Every target is built and run; a failure on any of them fails the run. The packages are
# left in build-cross/packages.
set -euo pipefail

root="${1:?project root}"
. "$root/scripts/lib.sh"
builds="${KORVELIN_CROSS_BUILD_DIR:-$root/build-cross}"
targets=(aarch64 armhf s390x)

# Whether TARGET's build has the window: a target whose Debian packages are installed here.
with_window() {
    [ "$1" != s390x ]
}

# Configures and builds one target into its own folder; the build log is shown on failure only.
build_target() {
    local target="$1" gui=ON
    with_window "$target" || gui=OFF
    logged "$builds/$target.build.log" configure_and_build "$builds/$target" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$target.cmake" \
        -DKORVELIN_BUILD_GUI="$gui" -DKORVELIN_BUILD_BENCH=OFF -DKORVELIN_WERROR=ON
}

# The Debian package of a tested build, kept.
keep_package() {
    local build="$builds/$1"
    logged "$build.cpack.log" cpack --config "$build/CPackConfig.cmake" -G DEB \
        -B "$builds/packages" || return
    rm -rf "$builds/packages/_CPack_Packages"
}

# Builds, tests and, where it has the window, packages one target.
check_target() {
    local target="$1"
    build_target "$target" || return
    ctest --test-dir "$builds/$target" --output-on-failure --no-tests=error -j "$jobs" || return
    ! with_window "$target" || keep_package "$target"
}

mkdir -p "$builds"
failed=()
for target in "${targets[@]}"; do
    echo "== cross: $target"
    check_target "$target" || failed+=("$target")
done

if [ "${#failed[@]}" -gt 0 ]; then
    echo "cross: failed on ${failed[*]}" >&2
    exit 1
fi
ls "$builds/packages"/*.deb
echo "cross: ${targets[*]} passed"
