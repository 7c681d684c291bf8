// What the reading of numbers and the calculation ask of their number type, so that the same
// steps run on the extended type here and on the x87 unit's own type in the tests' reference.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "extended_arithmetic.h"

namespace korvelin {

template <typename Real>
struct RealTraits;

namespace detail {

inline constexpr Extended kSmallPowersOfTen[32] = {
    Extended::fromBits(false, 0x3FFF, 0x8000000000000000),  // 1e0
    Extended::fromBits(false, 0x4002, 0xA000000000000000),  // 1e1
    Extended::fromBits(false, 0x4005, 0xC800000000000000),  // 1e2
    Extended::fromBits(false, 0x4008, 0xFA00000000000000),  // 1e3
    Extended::fromBits(false, 0x400C, 0x9C40000000000000),  // 1e4
    Extended::fromBits(false, 0x400F, 0xC350000000000000),  // 1e5
    Extended::fromBits(false, 0x4012, 0xF424000000000000),  // 1e6
    Extended::fromBits(false, 0x4016, 0x9896800000000000),  // 1e7
    Extended::fromBits(false, 0x4019, 0xBEBC200000000000),  // 1e8
    Extended::fromBits(false, 0x401C, 0xEE6B280000000000),  // 1e9
    Extended::fromBits(false, 0x4020, 0x9502F90000000000),  // 1e10
    Extended::fromBits(false, 0x4023, 0xBA43B74000000000),  // 1e11
    Extended::fromBits(false, 0x4026, 0xE8D4A51000000000),  // 1e12
    Extended::fromBits(false, 0x402A, 0x9184E72A00000000),  // 1e13
    Extended::fromBits(false, 0x402D, 0xB5E620F480000000),  // 1e14
    Extended::fromBits(false, 0x4030, 0xE35FA931A0000000),  // 1e15
    Extended::fromBits(false, 0x4034, 0x8E1BC9BF04000000),  // 1e16
    Extended::fromBits(false, 0x4037, 0xB1A2BC2EC5000000),  // 1e17
    Extended::fromBits(false, 0x403A, 0xDE0B6B3A76400000),  // 1e18
    Extended::fromBits(false, 0x403E, 0x8AC7230489E80000),  // 1e19
    Extended::fromBits(false, 0x4041, 0xAD78EBC5AC620000),  // 1e20
    Extended::fromBits(false, 0x4044, 0xD8D726B7177A8000),  // 1e21
    Extended::fromBits(false, 0x4048, 0x878678326EAC9000),  // 1e22
    Extended::fromBits(false, 0x404B, 0xA968163F0A57B400),  // 1e23
    Extended::fromBits(false, 0x404E, 0xD3C21BCECCEDA100),  // 1e24
    Extended::fromBits(false, 0x4052, 0x84595161401484A0),  // 1e25
    Extended::fromBits(false, 0x4055, 0xA56FA5B99019A5C8),  // 1e26
    Extended::fromBits(false, 0x4058, 0xCECB8F27F4200F3A),  // 1e27
    Extended::fromBits(false, 0x405C, 0x813F3978F8940984),  // 1e28, rounded
    Extended::fromBits(false, 0x405F, 0xA18F07D736B90BE5),  // 1e29, rounded
    Extended::fromBits(false, 0x4062, 0xC9F2C9CD04674EDF),  // 1e30, rounded
    Extended::fromBits(false, 0x4065, 0xFC6F7C4045812296),  // 1e31, rounded
};

inline constexpr Extended kLargePowersOfTen[8] = {
    Extended::fromBits(false, 0x4069, 0x9DC5ADA82B70B59E),  // 1e32
    Extended::fromBits(false, 0x40D3, 0xC2781F49FFCFA6D5),  // 1e64
    Extended::fromBits(false, 0x41A8, 0x93BA47C980E98CE0),  // 1e128
    Extended::fromBits(false, 0x4351, 0xAA7EEBFB9DF9DE8E),  // 1e256
    Extended::fromBits(false, 0x46A3, 0xE319A0AEA60E91C7),  // 1e512
    Extended::fromBits(false, 0x4D48, 0xC976758681750C17),  // 1e1024
    Extended::fromBits(false, 0x5A92, 0x9E8B3B5DC53D5DE5),  // 1e2048
    Extended::fromBits(false, 0x7525, 0xC46052028A20979B),  // 1e4096
};

template <std::size_t... Index>
constexpr auto preparedDivisors(const Extended (&powers)[sizeof...(Index)],
                                std::index_sequence<Index...>) {
    return std::array<PreparedDivisor, sizeof...(Index)>{PreparedDivisor(powers[Index])...};
}

inline constexpr auto kSmallPowerDivisors =
    preparedDivisors(kSmallPowersOfTen, std::make_index_sequence<32>{});
inline constexpr auto kLargePowerDivisors =
    preparedDivisors(kLargePowersOfTen, std::make_index_sequence<8>{});

}  // namespace detail

template <>
struct RealTraits<Extended> {
    // The decimal exponent of the largest finite value, about 1.19e4932.
    static constexpr int kMaxDecimalExponent = 4932;

    static Extended fromUnsigned(std::uint64_t value) { return Extended::fromUnsigned(value); }
    KORVELIN_IN_LINE static Extended fromDouble(double value) { return toExtended(value); }
    KORVELIN_IN_LINE static double toDouble(Extended value) { return korvelin::toDouble(value); }
    // The value stored in a double and read back.
    KORVELIN_IN_LINE static Extended roundedToDouble(Extended value) {
        return korvelin::roundedToDouble(value);
    }
    static bool isFinite(Extended value) { return value.isFinite(); }
    static bool isZero(Extended value) { return value.isZero(); }
    static Extended notANumber() { return Extended::defaultNaN(); }
    static Extended timesTenPlus(Extended value, unsigned digit) {
        return korvelin::timesTenPlus(value, digit);
    }

    // 10^index for index below 32, each the nearest extended value (exact up to 10^27).
    static Extended smallPower(std::size_t index) { return detail::kSmallPowersOfTen[index]; }
    // 10^(32 * 2^index) for index below 8, each the nearest extended value.
    static Extended largePower(std::size_t index) { return detail::kLargePowersOfTen[index]; }
    // value / 10^index and value / 10^(32 * 2^index), the same bits as dividing by the powers
    // above, by products with the powers' reciprocals.
    KORVELIN_IN_LINE static Extended dividedBySmallPower(Extended value, std::size_t index) {
        return value / detail::kSmallPowerDivisors[index];
    }
    static Extended dividedByLargePower(Extended value, std::size_t index) {
        return value / detail::kLargePowerDivisors[index];
    }
    // value / 4. Dividing by 4 and multiplying by 1/4 give the same bits, subnormal results
    // included: both are the exact quotient rounded once; lowering the exponent is quicker.
    KORVELIN_IN_LINE static Extended quarterOf(Extended value) {
        return korvelin::quarterOf(value);
    }
    // The nearest extended value to 3.14, the area's factor as the formula writes it; not pi.
    static constexpr Extended kThreePointOneFour =
        Extended::fromBits(false, 0x4000, 0xC8F5C28F5C28F5C3);
};

}  // namespace korvelin
