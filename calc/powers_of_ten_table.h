// Ten to every power that the 18-digit form of a normal double needs, each as a 128-bit
// significand and a binary exponent, for scaling by one product instead of a long division
// or multiplication of big integers.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace korvelin::detail {

// 10^k is at least (high * 2^64 + low) * 2^exponent, with high's top bit set, and below it by
// less than k * 2^-127 of itself (|k| such steps, each cutting below the 128th bit).
struct PowerOfTen {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    int exponent = 0;

    friend constexpr bool operator==(const PowerOfTen&, const PowerOfTen&) = default;
};

inline constexpr int kLowestTablePower = -292;  // a digit of 10^17 from the largest double
inline constexpr int kHighestTablePower = 326;  // from the smallest normal one

namespace powers_table {

// A 128-bit significand with a few bits above it while a step is under way, in 32-bit limbs
// from the least significant one.
using Limbs = std::array<std::uint64_t, 5>;

constexpr Limbs limbsOf(const PowerOfTen& p) {
    return {p.low & 0xFFFFFFFFu, p.low >> 32, p.high & 0xFFFFFFFFu, p.high >> 32, 0};
}

// The limbs shifted until the top bit of the 128 stands in place, the bits below cut off.
constexpr PowerOfTen normalized(Limbs limbs, int exponent) {
    while (limbs[4] != 0) {
        for (std::size_t i = 0; i < 4; ++i) {
            limbs[i] = (limbs[i] >> 1) | ((limbs[i + 1] & 1) << 31);
        }
        limbs[4] >>= 1;
        ++exponent;
    }
    while ((limbs[3] >> 31) == 0) {
        for (std::size_t i = 4; i-- > 1;) {
            limbs[i] = ((limbs[i] << 1) & 0xFFFFFFFFu) | (limbs[i - 1] >> 31);
        }
        limbs[0] = (limbs[0] << 1) & 0xFFFFFFFFu;
        --exponent;
    }
    return {(limbs[3] << 32) | limbs[2], (limbs[1] << 32) | limbs[0], exponent};
}

constexpr PowerOfTen timesTen(const PowerOfTen& p) {
    Limbs limbs = limbsOf(p);
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : limbs) {
        const std::uint64_t product = limb * 10 + carry;
        limb = product & 0xFFFFFFFFu;
        carry = product >> 32;
    }
    return normalized(limbs, p.exponent);
}

// Divided by ten after a shift of four places to the left, which keeps the quotient above
// 2^127: no bit is lost to the shift back.
constexpr PowerOfTen dividedByTen(const PowerOfTen& p) {
    Limbs limbs = limbsOf(p);
    for (std::size_t i = 5; i-- > 1;) {
        limbs[i] = ((limbs[i] << 4) & 0xFFFFFFFFu) | (limbs[i - 1] >> 28);
    }
    limbs[0] = (limbs[0] << 4) & 0xFFFFFFFFu;
    std::uint64_t rest = 0;
    for (std::size_t i = 5; i-- > 0;) {
        const std::uint64_t dividend = (rest << 32) | limbs[i];
        limbs[i] = dividend / 10;
        rest = dividend % 10;
    }
    return normalized(limbs, p.exponent - 4);
}

using Table = std::array<PowerOfTen, kHighestTablePower - kLowestTablePower + 1>;

constexpr Table make() {
    Table powers{};
    constexpr auto zero = static_cast<std::size_t>(-kLowestTablePower);
    powers[zero] = {std::uint64_t{1} << 63, 0, -127};
    for (std::size_t i = zero + 1; i < powers.size(); ++i) {
        powers[i] = timesTen(powers[i - 1]);
    }
    for (std::size_t i = zero; i-- > 0;) {
        powers[i] = dividedByTen(powers[i + 1]);
    }
    return powers;
}

// The same steps as the program runs: a call of a function that is not constexpr is no
// constant expression, so a variable it initializes is filled when first reached.
inline Table madeAtRunTime() {
    return make();
}

}  // namespace powers_table

constexpr std::size_t tableIndexOf(int k) {
    return static_cast<std::size_t>(k - kLowestTablePower);
}

// The page's module makes the table on first use: its 15 KB of bits would not compress, and
// grow the download by as much. Everywhere else it is stored, made by the compiler.
#if defined(__wasm__)

inline const PowerOfTen& powerOfTen(int k) {
    static const powers_table::Table table = powers_table::madeAtRunTime();
    return table[tableIndexOf(k)];
}

#else

inline constexpr powers_table::Table kPowersOfTenTable = powers_table::make();

constexpr const PowerOfTen& powerOfTen(int k) {
    return kPowersOfTenTable[tableIndexOf(k)];
}

#endif

}  // namespace korvelin::detail
