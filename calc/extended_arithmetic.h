// The extended type's arithmetic and its conversions with double, as calc's steps use them: the
// common cases in line here, the rest in extended.cpp.
#pragma once

#include <bit>
#include <cstdint>

#include "bit_cast.h"
#include "extended.h"
#include "in_line.h"
#include "nearest_even.h"
#include "wide_integer.h"

namespace korvelin {

class PreparedDivisor;

namespace detail {

inline constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

Extended fromDoubleInGeneral(double value);
double toDoubleInGeneral(Extended x);
Extended multiplyInGeneral(Extended a, Extended b);
Extended subtractInGeneral(Extended a, Extended b);
Extended timesTenPlusInGeneral(Extended x, unsigned digit);
Extended divideInGeneral(Extended a, const PreparedDivisor& b);

// A significand times ten, its top 64 bits rounded to nearest even, and how many places that
// moves the exponent up: 3 or 4, one more when the rounding carries out of the 64 bits.
struct Tenfold {
    std::uint64_t significand;
    unsigned exponentIncrease;
};

constexpr Tenfold tenfoldOf(std::uint64_t significand) {
    const Wide product = multiplyWide(significand, 10);
    const unsigned shift = 64 - static_cast<unsigned>(std::countl_zero(product.high));
    const std::uint64_t kept = (product.high << (64 - shift)) | (product.low >> shift);
    if (!roundsUp(kept, product.low << (64 - shift))) {
        return {kept, shift};
    }
    return kept == ~std::uint64_t{0} ? Tenfold{kLeadingBit, shift + 1} : Tenfold{kept + 1, shift};
}

}  // namespace detail

// Every double is exact.
KORVELIN_IN_LINE Extended toExtended(double value) {
    const auto bits = detail::bitCast<std::uint64_t>(value);
    const auto exponent = static_cast<unsigned>(bits >> 52) & 0x7FF;
    if (exponent - 1 < 0x7FE) {  // a normal double
        return Extended::fromBits(
            (bits >> 63) != 0,
            static_cast<std::uint16_t>(exponent - 1023 + Extended::kExponentBias),
            detail::kLeadingBit | (bits << 11));
    }
    return detail::fromDoubleInGeneral(value);
}

// Rounded to nearest, ties to even, to a double subnormal where the value is that small and to
// infinity where it is too large.
KORVELIN_IN_LINE double toDouble(Extended x) {
    // Within the range of normal doubles: 53 of the 64 bits kept, rounded to nearest even.
    const int exponent = x.biasedExponent() - Extended::kExponentBias + 1023;
    if (exponent >= 1 && exponent < 0x7FF && (x.significand() & detail::kLeadingBit) != 0) {
        std::uint64_t bits = (static_cast<std::uint64_t>(exponent - 1) << 52) +
                             (x.significand() >> 11);  // the leading bit adds one to the exponent
        bits += detail::roundsUp(bits, x.significand() << 53);
        if (bits < 0x7FF0000000000000u) {
            return detail::bitCast<double>(bits | (x.isNegative() ? detail::kLeadingBit : 0));
        }
    }
    return detail::toDoubleInGeneral(x);
}

// toExtended(toDouble(x)), as a double stored and read back gives it; in the normal doubles'
// range, 53 bits of the significand kept, rounded to nearest even, without a double between.
KORVELIN_IN_LINE Extended roundedToDouble(Extended x) {
    constexpr unsigned kLowestNormal = Extended::kExponentBias - 1022;
    constexpr unsigned kHighestNormal = Extended::kExponentBias + 1023;
    const unsigned exponent = x.biasedExponent();
    if (exponent - kLowestNormal <= kHighestNormal - kLowestNormal &&
        (x.significand() & detail::kLeadingBit) != 0) {
        std::uint64_t kept = x.significand() >> 11;
        kept += detail::roundsUp(kept, x.significand() << 53);
        // Rounded up to 2^53, the value is the next power of two.
        const auto carry = static_cast<unsigned>(kept >> 53);
        if (exponent + carry <= kHighestNormal) {
            return Extended::fromBits(x.isNegative(), static_cast<std::uint16_t>(exponent + carry),
                                      kept << (11 - carry));
        }
    }
    return toExtended(toDouble(x));
}

// x * 10 + digit, each of the two operations rounded, for an x that is zero or a positive whole
// number, as the reading accumulates digits; quicker than the two.
inline Extended timesTenPlus(Extended x, unsigned digit) {
    // From 2^65 on, the tenfold's last significand bit weighs 2^5 or more: a digit stays below
    // half of it and changes nothing, and the product is rounded as any other.
    const unsigned exponent = x.biasedExponent();
    if (exponent >= Extended::kExponentBias + 65 && exponent < Extended::kMaxBiasedExponent - 8 &&
        (x.significand() & detail::kLeadingBit) != 0 && !x.isNegative()) {
        const detail::Tenfold tenfold = detail::tenfoldOf(x.significand());
        return Extended::fromBits(false,
                                  static_cast<std::uint16_t>(exponent + tenfold.exponentIncrease),
                                  tenfold.significand);
    }
    return detail::timesTenPlusInGeneral(x, digit);
}

Extended operator+(Extended a, Extended b);
Extended operator/(Extended a, Extended b);

KORVELIN_IN_LINE Extended operator*(Extended a, Extended b) {
    // Both normal and a normal product: the common case, here without a call.
    const unsigned ea = a.biasedExponent();
    const unsigned eb = b.biasedExponent();
    if (ea - 1 < 0x7FFE && eb - 1 < 0x7FFE &&
        ((a.significand() & b.significand()) & detail::kLeadingBit) != 0) {
        detail::Wide product = detail::multiplyWide(a.significand(), b.significand());
        int exponent = static_cast<int>(ea + eb) - Extended::kExponentBias + 1;
        if ((product.high >> 63) == 0) {
            product = {(product.high << 1) | (product.low >> 63), product.low << 1};
            --exponent;
        }
        const bool up = detail::roundsUp(product.high, product.low);
        if (exponent >= 1 && exponent < 0x7FFF && !(up && product.high == ~std::uint64_t{0})) {
            return Extended::fromBits(a.isNegative() != b.isNegative(),
                                      static_cast<std::uint16_t>(exponent), product.high + up);
        }
    }
    return detail::multiplyInGeneral(a, b);
}

KORVELIN_IN_LINE Extended operator-(Extended a, Extended b) {
    // Both normal, of one sign, the first the larger and at most 63 places above the second,
    // and a normal difference: the common case, here without a call.
    const unsigned ea = a.biasedExponent();
    const unsigned eb = b.biasedExponent();
    const std::uint64_t x = a.significand();
    const std::uint64_t y = b.significand();
    const unsigned gap = ea - eb;
    if (ea - 1 < 0x7FFE && eb - 1 < 0x7FFE && ((x & y) & detail::kLeadingBit) != 0 &&
        a.isNegative() == b.isNegative() && ea >= eb && gap < 64 && (gap != 0 || x > y)) {
        // The bits of y shifted out below x's last one, the first of them on top.
        const std::uint64_t out = gap == 0 ? 0 : y << (64 - gap);
        detail::Wide difference{x - (y >> gap) - (out != 0), 0 - out};
        if (difference.high != 0) {
            const int shift = std::countl_zero(difference.high);
            if (shift != 0) {
                difference = {(difference.high << shift) | (difference.low >> (64 - shift)),
                              difference.low << shift};
            }
            const int exponent = static_cast<int>(ea) - shift;
            const bool up = detail::roundsUp(difference.high, difference.low);
            if (exponent >= 1 && !(up && difference.high == ~std::uint64_t{0})) {
                return Extended::fromBits(a.isNegative(), static_cast<std::uint16_t>(exponent),
                                          difference.high + up);
            }
        }
    }
    return detail::subtractInGeneral(a, b);
}

// x / 4, the same bits as the division: for a normal value whose quotient stays normal, exactly
// the value two binary places lower; for the others the product with 1/4 rounds it.
KORVELIN_IN_LINE Extended quarterOf(Extended x) {
    const unsigned exponent = x.biasedExponent();
    if (exponent - 3 < Extended::kMaxBiasedExponent - 3 &&
        (x.significand() & detail::kLeadingBit) != 0) {
        return Extended::fromBits(x.isNegative(), static_cast<std::uint16_t>(exponent - 2),
                                  x.significand());
    }
    return x * toExtended(0.25);
}

// A divisor made ready once for many divisions, such as a power of ten: dividing by it gives
// the same bits as dividing by its value, with a product in place of a long division.
class PreparedDivisor {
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

KORVELIN_IN_LINE Extended operator/(Extended a, const PreparedDivisor& b) {
    // Both normal and a normal quotient: the common case, here without a call.
    const Extended d = b.value();
    const unsigned ea = a.biasedExponent();
    const unsigned eb = d.biasedExponent();
    if (ea - 1 < 0x7FFE && eb - 1 < 0x7FFE &&
        ((a.significand() & d.significand()) & detail::kLeadingBit) != 0) {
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
    return detail::divideInGeneral(a, b);
}

}  // namespace korvelin
