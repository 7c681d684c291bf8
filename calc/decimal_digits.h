// What the writing of numbers needs to put integers in decimal quickly.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "in_line.h"

namespace korvelin::detail {

// "00" to "99", for writing digits two at a time.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline constexpr auto kIntegerPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};  // 10^19 is the last below 2^64
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * 10;
    }
    return powers;
}();

// How many decimal digits the value has; one for zero. From the bit length, floor(log10) is
// the guess or one below it (1233 / 4096 is just above log10(2)).
KORVELIN_IN_LINE int decimalDigitCount(std::uint64_t value) {
    const int guess = ((63 - std::countl_zero(value | 1)) * 1233) >> 12;
    return guess + 1 + (value >= kIntegerPowersOfTen[static_cast<std::size_t>(guess) + 1]);
}

}  // namespace korvelin::detail
