// What a test passes to localedef so that the locale files it compiles load in the program
// under test.
#pragma once

#include <bit>

namespace korvelin::test {

// localedef runs on the build machine and writes that machine's byte order unless told
// otherwise; a test built for another processor (run under an emulator) reads its own.
inline constexpr const char* localedefByteOrder =
    std::endian::native == std::endian::big ? "--big-endian" : "--little-endian";

}  // namespace korvelin::test
