# Linux armhf programs (32-bit ARM, hard float, no unsigned __int128) from Debian's
# g++-arm-linux-gnueabihf, run under qemu-user:
# cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf.cmake -DKORVELIN_BUILD_GUI=OFF ...
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(KORVELIN_CROSS_TRIPLET arm-linux-gnueabihf)
set(KORVELIN_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross-qemu.cmake)
