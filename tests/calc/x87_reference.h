// The x87 unit's 80-bit long double as the reference the extended type is held to. Only where
// long double is that type (x86-64, x86, MinGW-w64); elsewhere KORVELIN_HAS_X87 is 0.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>

#include "extended.h"

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define KORVELIN_HAS_X87 1
#else
#define KORVELIN_HAS_X87 0
#endif

#if KORVELIN_HAS_X87

namespace korvelin::x87 {

// The interchange format in memory: the significand's eight bytes, then sign and exponent,
// little-endian as x86 always is.
inline long double toHardware(Extended x) {
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = x.significand();
    const std::uint16_t top = x.signAndExponent();
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &top, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline Extended fromHardware(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand;
    std::uint16_t top;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&top, bytes + 8, 2);
    return Extended::fromBits((top & 0x8000u) != 0, top & 0x7FFFu, significand);
}

// 64-bit precision, rounding to nearest, every exception masked: the unit as the calculation
// has always used it, and as Linux starts every program.
inline void setExtendedNearest() {
    const std::uint16_t control = 0x037F;
    asm volatile("fnclex\n\tfldcw %0" : : "m"(control));
}

}  // namespace korvelin::x87

#endif
