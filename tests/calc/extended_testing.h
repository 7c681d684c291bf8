// Helpers for tests that hold readings to exact values: x87 bit patterns as values, and how
// GoogleTest prints them.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>

#include "extended.h"

namespace korvelin {

// The value with the x87 unit's bit pattern: sign and exponent, significand.
inline Extended x87Bits(std::uint16_t signAndExponent, std::uint64_t significand) {
    return Extended::fromBits((signAndExponent & 0x8000u) != 0, signAndExponent & 0x7FFFu,
                              significand);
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
    std::snprintf(text, sizeof text, "x87Bits(0x%04X, 0x%016llX) ~ %.17g", x.signAndExponent(),
                  static_cast<unsigned long long>(x.significand()), x.toDouble());
    *out << text;
}

}  // namespace korvelin
