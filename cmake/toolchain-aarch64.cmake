# Linux arm64 programs from Debian's g++-aarch64-linux-gnu against the arm64 packages installed
# beside the build machine's (Qt included), run under qemu-user:
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-aarch64.cmake ...
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(KORVELIN_CROSS_TRIPLET aarch64-linux-gnu)
set(KORVELIN_CROSS_QEMU qemu-aarch64)
set(KORVELIN_DEBIAN_ARCHITECTURE arm64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross-qemu.cmake)
