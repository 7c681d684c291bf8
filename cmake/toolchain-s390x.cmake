# Linux s390x programs (big-endian, 64-bit) from Debian's g++-s390x-linux-gnu, run under
# qemu-user: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-s390x.cmake -DKORVELIN_BUILD_GUI=OFF ...
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(KORVELIN_CROSS_TRIPLET s390x-linux-gnu)
set(KORVELIN_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross-qemu.cmake)
