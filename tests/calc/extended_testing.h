// Helpers for tests that hold the extended type to exact values: x87 bit patterns as values and
// back, and how GoogleTest prints them.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>

#include "extended_arithmetic.h"

namespace korvelin {

// The value with the x87 unit's bit pattern: sign and exponent, significand.
inline Extended x87Bits(std::uint16_t signAndExponent, std::uint64_t significand) {
    return Extended::fromBits((signAndExponent & 0x8000u) != 0, signAndExponent & 0x7FFFu,
                              significand);
}

// The sign bit and the exponent, as the interchange format's upper 16 bits hold them.
inline std::uint16_t signAndExponentOf(Extended x) {
    return static_cast<std::uint16_t>((x.isNegative() ? 0x8000u : 0u) | x.biasedExponent());
}

// The same bits, as opposed to ==, which says two zeros are equal and a NaN is not.
inline bool sameBits(Extended a, Extended b) {
    return signAndExponentOf(a) == signAndExponentOf(b) && a.significand() == b.significand();
}

// Every 64-bit integer is exact.
inline Extended extendedOfInteger(std::int64_t value) {
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const Extended x = Extended::fromUnsigned(magnitude);
    return value < 0 ? -x : x;
}

inline Extended magnitude(Extended x) {
    return x.isNegative() ? -x : x;
}

// About log10 of a positive finite value, from its fields.
inline double log10Of(Extended x) {
    const int exponent = x.biasedExponent() == 0 ? 1 : x.biasedExponent();
    return std::log10(static_cast<double>(x.significand())) +
           (exponent - Extended::kExponentBias - 63) * std::log10(2.0);
}

inline void PrintTo(const Extended& x, std::ostream* out) {
    char text[80];
    std::snprintf(text, sizeof text, "x87Bits(0x%04X, 0x%016llX) ~ %.17g", signAndExponentOf(x),
                  static_cast<unsigned long long>(x.significand()), toDouble(x));
    *out << text;
}

}  // namespace korvelin
