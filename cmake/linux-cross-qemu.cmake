# Shared part of the Linux cross toolchains: Debian's cross compilers for the triplet set by
# the including file, and qemu-user to run what is built. qemu is named explicitly, with -L
# for the target's dynamic loader and libraries, so that no binfmt_misc registration on the
# build machine is needed.
#
# Where the including file names the Debian architecture (KORVELIN_DEBIAN_ARCHITECTURE), the
# target's packages are those of that architecture installed beside the build machine's own
# (dpkg --add-architecture): Qt and every other library in /usr/lib/<triplet>, the loader in
# /lib, so qemu runs the programs with -L /. Otherwise only the cross compiler's own C and C++
# libraries under /usr/<triplet> are there, which is enough for the programs without a window.
if(NOT KORVELIN_CROSS_TRIPLET OR NOT KORVELIN_CROSS_QEMU)
  message(FATAL_ERROR "set KORVELIN_CROSS_TRIPLET and KORVELIN_CROSS_QEMU before including this file")
endif()

set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${KORVELIN_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${KORVELIN_CROSS_TRIPLET}-g++)

if(KORVELIN_DEBIAN_ARCHITECTURE)
  set(korvelin_target_root /)
  set(CMAKE_LIBRARY_ARCHITECTURE ${KORVELIN_CROSS_TRIPLET})
  set(CMAKE_FIND_ROOT_PATH /usr/${KORVELIN_CROSS_TRIPLET} /)
  # moc, rcc and uic are the build machine's (Debian's Qt finds them in /usr/lib/qt6/libexec);
  # pkg-config reads only the target's files.
  set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${KORVELIN_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
  # The package's architecture, for CPack and the package test.
  set(KORVELIN_DEBIAN_ARCHITECTURE ${KORVELIN_DEBIAN_ARCHITECTURE}
      CACHE STRING "Debian architecture of the target")
else()
  set(korvelin_target_root /usr/${KORVELIN_CROSS_TRIPLET})
  set(CMAKE_FIND_ROOT_PATH ${korvelin_target_root})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Cached, so that a -D on the command line wins and scripts can read it from CMakeCache.txt.
set(CMAKE_CROSSCOMPILING_EMULATOR ${KORVELIN_CROSS_QEMU} -L ${korvelin_target_root}
    CACHE STRING "Runs the target's programs on the build machine")
