// An extended-precision binary floating-point number of our own: a 64-bit significand with an
// explicit leading bit and a 15-bit exponent, rounded to nearest with ties to even, with gradual
// underflow to subnormals and overflow to infinity. Built from integer arithmetic only, so that
// every processor gives the same bits.
#pragma once

#include <bit>
#include <cstdint>

#include "wide_integer.h"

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
    // Every 64-bit integer is exact.
    static Extended fromInteger(std::int64_t value);
    static constexpr Extended fromUnsigned(std::uint64_t value) {
        if (value == 0) {
            return Extended{};
        }
        const int shift = std::countl_zero(value);
        return fromBits(false, static_cast<std::uint16_t>(kExponentBias + 63 - shift),
                        value << shift);
    }
    // Every double is exact.
    static Extended fromDouble(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const auto exponent = static_cast<unsigned>(bits >> 52) & 0x7FF;
        if (exponent - 1 < 0x7FE) {  // a normal double
            return fromBits((bits >> 63) != 0,
                            static_cast<std::uint16_t>(exponent - 1023 + kExponentBias),
                            (std::uint64_t{1} << 63) | (bits << 11));
        }
        return fromDoubleInGeneral(value);
    }

    // Rounded to nearest, ties to even, to a double subnormal where the value is that small and
    // to infinity where it is too large.
    double toDouble() const {
        // Within the range of normal doubles: 53 of the 64 bits kept, rounded to nearest even.
        const int exponent = biasedExponent() - kExponentBias + 1023;
        if (exponent >= 1 && exponent < 0x7FF) {
            const std::uint64_t rest = significand_ & 0x7FF;
            std::uint64_t bits = (static_cast<std::uint64_t>(exponent - 1) << 52) +
                                 (significand_ >> 11);  // the leading bit adds one to the exponent
            bits += rest > 0x400 || (rest == 0x400 && (bits & 1) != 0);
            if (bits < 0x7FF0000000000000u) {
                return std::bit_cast<double>(bits | (isNegative() ? std::uint64_t{1} << 63 : 0));
            }
        }
        return toDoubleInGeneral();
    }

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

    // *this * 10 + digit, each of the two operations rounded, for a *this that is zero or a
    // positive whole number, as the reading accumulates digits; quicker than the two.
    Extended timesTenPlus(unsigned digit) const {
        // From 2^65 on, the tenfold's last significand bit weighs 2^5 or more: a digit stays
        // below half of it and changes nothing, and the product is rounded as any other.
        const unsigned exponent = biasedExponent();
        if (exponent >= kExponentBias + 65 && exponent < kMaxBiasedExponent - 8) {
            const detail::Wide product = detail::multiplyWide(significand_, 10);
            const int shift = 64 - std::countl_zero(product.high);
            std::uint64_t significand = (product.high << (64 - shift)) | (product.low >> shift);
            const std::uint64_t rest = product.low << (64 - shift);
            constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
            const bool up = rest > kHalf || (rest == kHalf && (significand & 1) != 0);
            if (!(up && significand == ~std::uint64_t{0})) {
                return fromBits(false, static_cast<std::uint16_t>(exponent + shift),
                                significand + up);
            }
        }
        return timesTenPlusInGeneral(digit);
    }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b) {
        // Both normal and a normal product: the common case, here without a call.
        const unsigned ea = a.biasedExponent();
        const unsigned eb = b.biasedExponent();
        if (ea - 1 < 0x7FFE && eb - 1 < 0x7FFE) {
            detail::Wide product = detail::multiplyWide(a.significand_, b.significand_);
            int exponent = static_cast<int>(ea + eb) - kExponentBias + 1;
            if ((product.high >> 63) == 0) {
                product = {(product.high << 1) | (product.low >> 63), product.low << 1};
                --exponent;
            }
            constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
            if (exponent >= 1 && exponent < 0x7FFF &&
                !(product.low >= kHalf && product.high == ~std::uint64_t{0})) {
                product.high += product.low > kHalf || (product.low == kHalf && (product.high & 1));
                return fromBits(a.isNegative() != b.isNegative(),
                                static_cast<std::uint16_t>(exponent), product.high);
            }
        }
        return multiplyInGeneral(a, b);
    }
    friend Extended operator/(Extended a, Extended b);

    class PreparedDivisor;
    friend Extended operator/(Extended a, const PreparedDivisor& b);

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
    static Extended fromDoubleInGeneral(double value);
    double toDoubleInGeneral() const;
    static Extended multiplyInGeneral(Extended a, Extended b);
    Extended timesTenPlusInGeneral(unsigned digit) const;
    static Extended divideInGeneral(Extended a, const PreparedDivisor& b);

    constexpr Extended(std::uint16_t signExponent, std::uint64_t significand)
        : signExponent_(signExponent), significand_(significand) {}

    std::uint16_t signExponent_ = 0;
    std::uint64_t significand_ = 0;
};

// A divisor made ready once for many divisions, such as a power of ten: dividing by it gives
// the same bits as dividing by its value, with a product in place of a long division.
class Extended::PreparedDivisor {
  public:
    constexpr explicit PreparedDivisor(Extended divisor)
        : value_(divisor), reciprocal_(reciprocalOfSignificand(divisor)) {}

    constexpr Extended value() const { return value_; }
    // Of the significand with its leading bit shifted to the top, as the division uses it.
    constexpr std::uint64_t reciprocal() const { return reciprocal_; }

  private:
    static constexpr std::uint64_t reciprocalOfSignificand(Extended x) {
        if (x.significand() == 0) {
            return 0;  // a zero divides by nothing
        }
        return detail::reciprocalOf(x.significand() << std::countl_zero(x.significand()));
    }

    Extended value_;
    std::uint64_t reciprocal_;
};

inline Extended operator/(Extended a, const Extended::PreparedDivisor& b) {
    // Both normal and a normal quotient: the common case, here without a call.
    const Extended d = b.value();
    const unsigned ea = a.biasedExponent();
    const unsigned eb = d.biasedExponent();
    if (ea - 1 < 0x7FFE && eb - 1 < 0x7FFE) {
        const std::uint64_t x = a.significand();
        const std::uint64_t y = d.significand();
        // The dividend placed so that the quotient has exactly 64 bits.
        const bool below = x < y;
        const int exponent =
            static_cast<int>(ea) - static_cast<int>(eb) + Extended::kExponentBias - below;
        const detail::QuotientRemainder q = detail::divideByReciprocal(
            below ? detail::Wide{x, 0} : detail::Wide{x >> 1, x << 63}, y, b.reciprocal());
        // Never exactly half a unit: that would take a quotient of 65 significant bits.
        const bool up = q.remainder != 0 && q.remainder >= y - q.remainder;
        if (exponent >= 1 && exponent < 0x7FFF && !(up && q.quotient == ~std::uint64_t{0})) {
            return Extended::fromBits(a.isNegative() != d.isNegative(),
                                      static_cast<std::uint16_t>(exponent), q.quotient + up);
        }
    }
    return Extended::divideInGeneral(a, b);
}

}  // namespace korvelin
