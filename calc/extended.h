// An extended-precision binary floating-point number of our own: a 64-bit significand with an
// explicit leading bit and a 15-bit exponent, rounded to nearest with ties to even, with gradual
// underflow to subnormals and overflow to infinity. Built from integer arithmetic only, so that
// every processor gives the same bits.
#pragma once

#include <cstdint>

namespace korvelin {

class Extended {
  public:
    static constexpr int kExponentBias = 16383;
    static constexpr std::uint16_t kMaxBiasedExponent = 0x7FFF;  // infinities and NaNs

    // Positive zero.
    constexpr Extended() = default;

    // The value with these fields, in the layout of the 80-bit interchange format: sign, biased
    // exponent (0 for zero and subnormals), significand with its leading bit.
    static constexpr Extended fromBits(bool negative, std::uint16_t biasedExponent,
                                       std::uint64_t significand) {
        return Extended(static_cast<std::uint16_t>((negative ? 0x8000u : 0u) |
                                                   (biasedExponent & kMaxBiasedExponent)),
                        significand);
    }
    // Every 64-bit integer is exact.
    static Extended fromInteger(std::int64_t value);
    static Extended fromUnsigned(std::uint64_t value);
    // Every double is exact.
    static Extended fromDouble(double value);

    // Rounded to nearest, ties to even, to a double subnormal where the value is that small and
    // to infinity where it is too large.
    double toDouble() const;

    constexpr bool isNegative() const { return (signExponent_ & 0x8000u) != 0; }
    constexpr std::uint16_t biasedExponent() const { return signExponent_ & kMaxBiasedExponent; }
    constexpr std::uint64_t significand() const { return significand_; }
    // The sign bit and the exponent, as the interchange format's upper 16 bits hold them.
    constexpr std::uint16_t signAndExponent() const { return signExponent_; }

    constexpr bool isFinite() const { return biasedExponent() != kMaxBiasedExponent; }
    constexpr bool isNaN() const { return !isFinite() && (significand_ << 1) != 0; }
    constexpr bool isZero() const { return biasedExponent() == 0 && significand_ == 0; }

    constexpr Extended operator-() const {
        return Extended(static_cast<std::uint16_t>(signExponent_ ^ 0x8000u), significand_);
    }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);

    // IEEE comparisons: a NaN is unordered, negative zero equals positive zero.
    friend bool operator==(Extended a, Extended b);
    friend bool operator<(Extended a, Extended b);
    friend bool operator>(Extended a, Extended b) { return b < a; }
    friend bool operator<=(Extended a, Extended b) { return a < b || a == b; }
    friend bool operator>=(Extended a, Extended b) { return b < a || a == b; }

    // The same bits, as opposed to ==, which says two zeros are equal and a NaN is not.
    constexpr bool sameBits(Extended other) const {
        return signExponent_ == other.signExponent_ && significand_ == other.significand_;
    }

  private:
    constexpr Extended(std::uint16_t signExponent, std::uint64_t significand)
        : signExponent_(signExponent), significand_(significand) {}

    std::uint16_t signExponent_ = 0;
    std::uint64_t significand_ = 0;
};

}  // namespace korvelin
