#include <bit>
#include <utility>

#include "bit_cast.h"
#include "extended_arithmetic.h"
#include "nearest_even.h"
#include "wide_integer.h"

namespace korvelin {

namespace {

using detail::bitCast;
using detail::kHalf;
using detail::kLeadingBit;
using detail::roundsUp;
using detail::Wide;

constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr int kBias = Extended::kExponentBias;
constexpr int kInfinityExponent = Extended::kMaxBiasedExponent;

// A finite non-zero magnitude as significand * 2^(exponent - bias - 63) with the leading bit
// set; below the normal range the exponent runs under 1.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Unpacked unpack(Extended x) {
    if (x.biasedExponent() != 0) {
        return {x.isNegative(), x.biasedExponent(), x.significand()};
    }
    const int shift = std::countl_zero(x.significand());
    return {x.isNegative(), 1 - shift, x.significand() << shift};
}

Extended infinity(bool negative) {
    return Extended::fromBits(negative, Extended::kMaxBiasedExponent, kLeadingBit);
}

Extended zero(bool negative) {
    return Extended::fromBits(negative, 0, 0);
}

Extended quieted(Extended nan) {
    return Extended::fromBits(nan.isNegative(), nan.biasedExponent(),
                              nan.significand() | kQuietBit);
}

// A supported operand as the x87 unit takes it: a pseudo-denormal (exponent 0 with
// the leading bit) by its value, which the encoding with exponent 1 holds.
Extended byValue(Extended x) {
    if (x.biasedExponent() == 0 && (x.significand() & kLeadingBit) != 0) {
        return Extended::fromBits(x.isNegative(), 1, x.significand());
    }
    return x;
}

// Of two operands at least one of which is a NaN, the NaN that the result carries on, as the
// x87 unit chooses it: of a quiet and a signalling one the quiet one, as it is; of two of a
// kind the one with the larger significand, quieted.
Extended propagatedNaN(Extended a, Extended b) {
    if (a.isNaN() && b.isNaN()) {
        const bool aQuiet = (a.significand() & kQuietBit) != 0;
        if (aQuiet != ((b.significand() & kQuietBit) != 0)) {
            return aQuiet ? a : b;
        }
        const std::uint64_t aPayload = a.significand() | kQuietBit;
        const std::uint64_t bPayload = b.significand() | kQuietBit;
        if (aPayload != bPayload) {
            return quieted(aPayload > bPayload ? a : b);
        }
        return quieted(a.isNegative() ? b : a);
    }
    return quieted(a.isNaN() ? a : b);
}

// (high, low) shifted right, any bit shifted out kept as the lowest bit, so that rounding still
// sees that something was there.
Wide shiftRightSticky(Wide x, int shift) {
    if (shift <= 0) {
        return x;
    }
    if (shift < 64) {
        const bool lost = (x.low << (64 - shift)) != 0;
        return {x.high >> shift, (x.high << (64 - shift)) | (x.low >> shift) | lost};
    }
    if (shift == 64) {
        return {0, x.high | (x.low != 0)};
    }
    if (shift < 128) {
        const bool lost = (x.high << (128 - shift)) != 0 || x.low != 0;
        return {0, (x.high >> (shift - 64)) | lost};
    }
    return {0, (x.high | x.low) != 0};
}

// Rounds significand.rest * 2^(exponent - bias - 63), significand's leading bit set, to the
// nearest representable value, ties to even; below the normal range to a subnormal or zero,
// above it to infinity.
Extended roundAndPack(bool negative, int exponent, Wide bits) {
    if (exponent >= kInfinityExponent) {
        return infinity(negative);
    }
    if (exponent <= 0) {
        bits = shiftRightSticky(bits, 1 - exponent);
        exponent = 0;
    }
    std::uint64_t significand = bits.high;
    if (roundsUp(significand, bits.low)) {
        ++significand;
        if (significand == 0) {
            significand = kLeadingBit;
            ++exponent;
        }
    }
    if (exponent == 0 && (significand & kLeadingBit) != 0) {
        exponent = 1;  // a subnormal rounded up into the normal range
    }
    if (exponent >= kInfinityExponent) {
        return infinity(negative);
    }
    return Extended::fromBits(negative, static_cast<std::uint16_t>(exponent), significand);
}

Extended addMagnitudes(Unpacked a, Unpacked b) {
    if (a.exponent < b.exponent) {
        std::swap(a, b);
    }
    const Wide smaller = shiftRightSticky({b.significand, 0}, a.exponent - b.exponent);
    const std::uint64_t high = a.significand + smaller.high;
    if (high < a.significand) {
        // The carry: one place to the right, the carried bit on top.
        const Wide shifted = shiftRightSticky({high, smaller.low}, 1);
        return roundAndPack(a.negative, a.exponent + 1, {shifted.high | kLeadingBit, shifted.low});
    }
    return roundAndPack(a.negative, a.exponent, {high, smaller.low});
}

bool magnitudeBelow(const Unpacked& a, const Unpacked& b) {
    return a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand);
}

// a and b carry opposite signs; the result has the sign of the larger magnitude.
Extended subtractMagnitudes(Unpacked a, Unpacked b) {
    if (a.exponent == b.exponent && a.significand == b.significand) {
        return zero(false);
    }
    if (magnitudeBelow(a, b)) {
        std::swap(a, b);
    }
    // With the exponents two or more apart the difference loses at most one leading bit, so
    // the sticky bit stays far below the rounding place; closer, nothing is shifted out.
    const Wide smaller = shiftRightSticky({b.significand, 0}, a.exponent - b.exponent);
    Wide difference{a.significand - smaller.high - (smaller.low != 0), 0 - smaller.low};
    int exponent = a.exponent;
    if (difference.high == 0) {
        difference = {difference.low, 0};
        exponent -= 64;
    }
    const int shift = std::countl_zero(difference.high);
    if (shift != 0) {
        difference = {(difference.high << shift) | (difference.low >> (64 - shift)),
                      difference.low << shift};
        exponent -= shift;
    }
    return roundAndPack(a.negative, exponent, difference);
}

// x + y where y's sign has already been chosen (flipped for a subtraction), both supported.
Extended addSigned(Extended x, Extended y) {
    x = byValue(x);
    y = byValue(y);
    if (x.isNaN() || y.isNaN()) {
        return propagatedNaN(x, y);
    }
    if (!x.isFinite() || !y.isFinite()) {
        if (!x.isFinite() && !y.isFinite() && x.isNegative() != y.isNegative()) {
            return Extended::defaultNaN();
        }
        return x.isFinite() ? y : x;
    }
    if (x.isZero() || y.isZero()) {
        if (x.isZero() && y.isZero()) {
            return zero(x.isNegative() && y.isNegative());
        }
        return x.isZero() ? y : x;
    }
    const Unpacked a = unpack(x);
    const Unpacked b = unpack(y);
    return a.negative == b.negative ? addMagnitudes(a, b) : subtractMagnitudes(a, b);
}

// A finite non-zero magnitude to the bits of a double, rounded to nearest, ties to even.
std::uint64_t roundToDoubleBits(const Unpacked& x) {
    constexpr int kDoubleBias = 1023;
    constexpr std::uint64_t kDoubleInfinity = 0x7FF0000000000000u;
    const int exponent = x.exponent - kBias + kDoubleBias;  // the double's biased exponent
    if (exponent >= 0x7FF) {
        return kDoubleInfinity;  // also keeps the exponent's shift below within 64 bits
    }
    // 53 bits are kept for a normal double, fewer below its range.
    const int dropped = exponent >= 1 ? 11 : 12 - exponent;
    const Wide split = shiftRightSticky({x.significand, 0}, dropped);
    const std::uint64_t mantissa = split.high + roundsUp(split.high, split.low);
    // The hidden bit adds one to the exponent field, and so does a rounding carry into it,
    // which from the largest exponent gives exactly the infinity's bits.
    return exponent >= 1 ? (static_cast<std::uint64_t>(exponent - 1) << 52) + mantissa : mantissa;
}

}  // namespace

namespace detail {

Extended timesTenPlusInGeneral(Extended x, unsigned digit) {
    if (x.isZero()) {
        return Extended::fromUnsigned(digit);
    }
    if (x.isNegative() || x.biasedExponent() < kBias || !x.isFinite()) {
        // Not a whole number the reading makes: the two operations themselves.
        return x * Extended::fromUnsigned(10) + Extended::fromUnsigned(digit);
    }
    // A whole number is normal, and so is its tenfold until it overflows.
    const Tenfold tenfold = tenfoldOf(x.significand());
    const int exponent = x.biasedExponent() + static_cast<int>(tenfold.exponentIncrease);
    if (exponent >= kInfinityExponent) {
        return infinity(false);
    }
    const Extended product =
        Extended::fromBits(false, static_cast<std::uint16_t>(exponent), tenfold.significand);
    // The weight of the last significand bit: from 2^5 on a digit stays below half of it.
    const int unit = exponent - kBias - 63;
    if (digit == 0 || unit >= 5) {
        return product;
    }
    if (unit <= 0) {
        // A whole number below 2^64: exact as an integer, and so is its sum with the digit
        // unless that carries past 64 bits.
        const std::uint64_t whole = tenfold.significand >> -unit;
        if (whole + digit >= whole) {
            return Extended::fromUnsigned(whole + digit);
        }
    }
    return product + Extended::fromUnsigned(digit);
}

Extended fromDoubleInGeneral(double value) {
    const auto bits = bitCast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & 0xFFFFFFFFFFFFFu;
    if (exponent == 0x7FF) {
        // An infinity, or a NaN that keeps its payload and becomes quiet.
        const std::uint64_t payload = fraction == 0 ? 0 : (fraction << 11) | kQuietBit;
        return Extended::fromBits(negative, Extended::kMaxBiasedExponent, kLeadingBit | payload);
    }
    if (exponent == 0) {
        if (fraction == 0) {
            return zero(negative);
        }
        const int shift = std::countl_zero(fraction);
        return Extended::fromBits(negative,
                                  static_cast<std::uint16_t>(kBias - 1022 - 52 + 63 - shift),
                                  fraction << shift);
    }
    return Extended::fromBits(negative, static_cast<std::uint16_t>(exponent - 1023 + kBias),
                              kLeadingBit | (fraction << 11));
}

double toDoubleInGeneral(Extended x) {
    if (!x.isSupportedEncoding()) {
        x = Extended::defaultNaN();
    }
    const std::uint64_t sign = x.isNegative() ? kLeadingBit : 0;
    if (x.isNaN()) {
        return bitCast<double>(sign | 0x7FF8000000000000u | ((x.significand() << 1) >> 12));
    }
    if (!x.isFinite()) {
        return bitCast<double>(sign | 0x7FF0000000000000u);
    }
    if (x.isZero()) {
        return bitCast<double>(sign);
    }
    return bitCast<double>(sign | roundToDoubleBits(unpack(x)));
}

}  // namespace detail

Extended operator+(Extended a, Extended b) {
    if (!a.isSupportedEncoding() || !b.isSupportedEncoding()) {
        return Extended::defaultNaN();
    }
    return addSigned(a, b);
}

Extended detail::subtractInGeneral(Extended a, Extended b) {
    if (!a.isSupportedEncoding() || !b.isSupportedEncoding()) {
        return Extended::defaultNaN();
    }
    if (a.isNaN() || b.isNaN()) {
        return propagatedNaN(a, b);  // a NaN keeps its sign
    }
    return addSigned(a, -b);
}

Extended detail::multiplyInGeneral(Extended a, Extended b) {
    if (!a.isSupportedEncoding() || !b.isSupportedEncoding()) {
        return Extended::defaultNaN();
    }
    const bool negative = a.isNegative() != b.isNegative();
    if (a.isNaN() || b.isNaN()) {
        return propagatedNaN(a, b);
    }
    if (!a.isFinite() || !b.isFinite()) {
        return a.isZero() || b.isZero() ? Extended::defaultNaN() : infinity(negative);
    }
    if (a.isZero() || b.isZero()) {
        return zero(negative);
    }
    const Unpacked x = unpack(a);
    const Unpacked y = unpack(b);
    Wide product = detail::multiplyWide(x.significand, y.significand);
    int exponent = x.exponent + y.exponent - kBias + 1;
    if ((product.high & kLeadingBit) == 0) {
        product = {(product.high << 1) | (product.low >> 63), product.low << 1};
        --exponent;
    }
    return roundAndPack(negative, exponent, product);
}

namespace {

// a / b, with the reciprocal of b's significand when the caller knows it.
Extended divide(Extended a, Extended b, const std::uint64_t* reciprocal) {
    if (!a.isSupportedEncoding() || !b.isSupportedEncoding()) {
        return Extended::defaultNaN();
    }
    const bool negative = a.isNegative() != b.isNegative();
    if (a.isNaN() || b.isNaN()) {
        return propagatedNaN(a, b);
    }
    if (!a.isFinite()) {
        return b.isFinite() ? infinity(negative) : Extended::defaultNaN();
    }
    if (!b.isFinite()) {
        return zero(negative);
    }
    if (b.isZero()) {
        return a.isZero() ? Extended::defaultNaN() : infinity(negative);
    }
    if (a.isZero()) {
        return zero(negative);
    }
    const Unpacked x = unpack(a);
    const Unpacked y = unpack(b);
    // The dividend placed so that the quotient has exactly 64 bits.
    const bool below = x.significand < y.significand;
    const Wide dividend =
        below ? Wide{x.significand, 0} : Wide{x.significand >> 1, x.significand << 63};
    const int exponent = x.exponent - y.exponent + kBias - (below ? 1 : 0);
    detail::QuotientRemainder q;
    if (y.significand == kLeadingBit) {
        q = {x.significand, 0};  // a power of two
    } else if (reciprocal != nullptr) {
        q = detail::divideByReciprocal(dividend, y.significand, *reciprocal);
    } else {
        q = detail::divideWide(dividend, y.significand);
    }
    // The remainder only matters against half the divisor. It is never exactly half: that
    // would need a quotient of 65 significant bits from two significands of 64.
    std::uint64_t rest = 0;
    if (q.remainder != 0) {
        rest = q.remainder < y.significand - q.remainder ? 1 : kHalf | 1;
    }
    return roundAndPack(negative, exponent, {q.quotient, rest});
}

}  // namespace

Extended operator/(Extended a, Extended b) {
    return divide(a, b, nullptr);
}

Extended detail::divideInGeneral(Extended a, const PreparedDivisor& b) {
    const std::uint64_t reciprocal = b.reciprocal();
    return divide(a, b.value(), &reciprocal);
}

}  // namespace korvelin
