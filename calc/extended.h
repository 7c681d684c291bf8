// An extended-precision binary floating-point number of our own: a 64-bit significand with an
// explicit leading bit and a 15-bit exponent, rounded to nearest with ties to even, with gradual
// underflow to subnormals and overflow to infinity. Built from integer arithmetic only, so that
// every processor gives the same bits. This is the value and its comparisons; the arithmetic is
// calc's own (extended_arithmetic.h).
#pragma once

#include <bit>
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
    // What an invalid operation (infinity minus infinity, zero times infinity, ...) gives, as
    // on the x87 unit: the negative quiet NaN with no payload.
    static constexpr Extended defaultNaN() {
        return fromBits(true, kMaxBiasedExponent, 0xC000000000000000);
    }
    static constexpr Extended fromUnsigned(std::uint64_t value) {
        if (value == 0) {
            return Extended{};
        }
        const int shift = std::countl_zero(value);
        return fromBits(false, static_cast<std::uint16_t>(kExponentBias + 63 - shift),
                        value << shift);
    }

    constexpr bool isNegative() const { return (signExponent_ & 0x8000u) != 0; }
    constexpr std::uint16_t biasedExponent() const { return signExponent_ & kMaxBiasedExponent; }
    constexpr std::uint64_t significand() const { return significand_; }

    // The leading bit is set wherever the exponent is nonzero. Encodings without it (unnormals,
    // pseudo-infinities, pseudo-NaNs) no operation makes; the x87 unit refuses them as operands,
    // as invalid as a NaN, and so does this type.
    constexpr bool isSupportedEncoding() const {
        return biasedExponent() == 0 || (significand_ >> 63) != 0;
    }
    constexpr bool isFinite() const {
        return biasedExponent() != kMaxBiasedExponent && isSupportedEncoding();
    }
    constexpr bool isNaN() const {
        return !isSupportedEncoding() ||
               (biasedExponent() == kMaxBiasedExponent && (significand_ << 1) != 0);
    }
    constexpr bool isZero() const { return biasedExponent() == 0 && significand_ == 0; }

    constexpr Extended operator-() const {
        return Extended(static_cast<std::uint16_t>(signExponent_ ^ 0x8000u), significand_);
    }

    // IEEE comparisons: a NaN is unordered, negative zero equals positive zero.
    friend constexpr bool operator==(Extended a, Extended b) {
        if (a.isNaN() || b.isNaN()) {
            return false;
        }
        if (a.isZero() || b.isZero()) {
            return a.isZero() && b.isZero();
        }
        return a.isNegative() == b.isNegative() && a.weightedExponent() == b.weightedExponent() &&
               a.significand_ == b.significand_;
    }
    friend constexpr bool operator<(Extended a, Extended b) {
        if (a.isNaN() || b.isNaN() || (a.isZero() && b.isZero())) {
            return false;
        }
        if (a.isNegative() != b.isNegative()) {
            return a.isNegative();
        }
        return a.isNegative() ? magnitudeBelow(b, a) : magnitudeBelow(a, b);
    }
    friend bool operator>(Extended a, Extended b) { return b < a; }
    friend bool operator<=(Extended a, Extended b) { return a < b || a == b; }
    friend bool operator>=(Extended a, Extended b) { return b < a || a == b; }

  private:
    constexpr Extended(std::uint16_t signExponent, std::uint64_t significand)
        : signExponent_(signExponent), significand_(significand) {}

    // The magnitude's order of a supported finite or infinite value: the exponent as the value
    // weighs it (subnormals and pseudo-denormals alike with 1), then the significand.
    constexpr int weightedExponent() const { return biasedExponent() == 0 ? 1 : biasedExponent(); }
    static constexpr bool magnitudeBelow(Extended a, Extended b) {
        return a.weightedExponent() < b.weightedExponent() ||
               (a.weightedExponent() == b.weightedExponent() && a.significand_ < b.significand_);
    }

    std::uint16_t signExponent_ = 0;
    std::uint64_t significand_ = 0;
};

}  // namespace korvelin
