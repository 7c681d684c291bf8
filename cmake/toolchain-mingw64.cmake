# Windows x86-64 programs from Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix), tested under
# wine: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(korvelin_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${korvelin_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${korvelin_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${korvelin_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${korvelin_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No runtime DLL beside the programs: libgcc, libstdc++ and winpthread go into each .exe.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR wine)
endif()
