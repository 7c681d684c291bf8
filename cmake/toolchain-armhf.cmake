# Linux armhf programs (32-bit ARM, hard float, no unsigned __int128) from Debian's
# g++-arm-linux-gnueabihf against the armhf packages installed beside the build machine's (Qt
# included), run under qemu-user:
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf.cmake ...
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(KORVELIN_CROSS_TRIPLET arm-linux-gnueabihf)
set(KORVELIN_CROSS_QEMU qemu-arm)
set(KORVELIN_DEBIAN_ARCHITECTURE armhf)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross-qemu.cmake)
