# Shared part of the Linux cross toolchains: Debian's cross compilers for the triplet set by
# the including file, the target's libraries under /usr/<triplet>, and qemu-user to run what
# is built. qemu is named explicitly, with -L for the target's dynamic loader and libraries,
# so that no binfmt_misc registration on the build machine is needed.
if(NOT KORVELIN_CROSS_TRIPLET OR NOT KORVELIN_CROSS_QEMU)
  message(FATAL_ERROR "set KORVELIN_CROSS_TRIPLET and KORVELIN_CROSS_QEMU before including this file")
endif()

set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${KORVELIN_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${KORVELIN_CROSS_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${KORVELIN_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Cached, so that a -D on the command line wins and scripts can read it from CMakeCache.txt.
set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVELIN_CROSS_QEMU} -L /usr/${KORVELIN_CROSS_TRIPLET}
    CACHE STRING "Runs the target's programs on the build machine")
