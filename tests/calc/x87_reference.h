// The x87 unit's 80-bit long double as the reference the extended type is held to. Only where
// long double is that type (x86-64, x86, MinGW-w64); elsewhere KORVELIN_HAS_X87 is 0.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "extended_testing.h"
#include "real_traits.h"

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
    const std::uint16_t top = signAndExponentOf(x);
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

namespace korvelin {

// The calculation's steps on the x87 unit, with the constants as the compiler rounds them.
template <>
struct RealTraits<long double> {
    static constexpr int kMaxDecimalExponent = LDBL_MAX_10_EXP;

    static long double fromUnsigned(std::uint64_t value) { return static_cast<long double>(value); }
    static long double fromDouble(double value) { return value; }
    static double toDouble(long double value) { return static_cast<double>(value); }
    static long double roundedToDouble(long double value) { return toDouble(value); }
    static bool isFinite(long double value) { return std::isfinite(value); }
    static bool isZero(long double value) { return value == 0; }
    static long double notANumber() { return std::numeric_limits<long double>::quiet_NaN(); }
    static long double timesTenPlus(long double value, unsigned digit) {
        return value * 10 + digit;
    }
    static long double smallPower(std::size_t index) { return kSmallPowers[index]; }
    static long double largePower(std::size_t index) { return kLargePowers[index]; }
    static long double dividedBySmallPower(long double value, std::size_t index) {
        return value / kSmallPowers[index];
    }
    static long double dividedByLargePower(long double value, std::size_t index) {
        return value / kLargePowers[index];
    }
    static long double quarterOf(long double value) { return value / 4; }
    static constexpr long double kThreePointOneFour = 3.14L;

    static constexpr long double kSmallPowers[32] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
        1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
        1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
    static constexpr long double kLargePowers[8] = {1e32L,  1e64L,   1e128L,  1e256L,
                                                    1e512L, 1e1024L, 1e2048L, 1e4096L};
};

}  // namespace korvelin

#endif
