# Linux arm64 programs from Debian's g++-aarch64-linux-gnu, run under qemu-user:
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-aarch64.cmake -DKORVELIN_BUILD_GUI=OFF ...
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(KORVELIN_CROSS_TRIPLET aarch64-linux-gnu)
set(KORVELIN_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross-qemu.cmake)
