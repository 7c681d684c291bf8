// The text-to-number rule's steps, for any number type that RealTraits describes: the program
// reads with the extended type, the tests' reference with the x87 unit's own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "decimal_separator.h"
#include "in_line.h"
#include "real_traits.h"

namespace korvelin::reading {

constexpr std::size_t kMaxExactDigits = 19;  // every 19-digit integer fits a 64-bit significand
constexpr int kMaxExactPower = 27;           // 5^27 < 2^64, so 10^27 is exact in extended
constexpr std::size_t kSmallPowerCount = 32;
constexpr std::size_t kLargePowerCount = 8;

// The pieces of a text that has the form of a number.
struct NumberParts {
    bool negative = false;
    std::string_view integer;  // digits before the separator
    std::string_view fraction;
    int exponent = 0;
    // The mantissa's digits from the first non-zero one on: how many, and while there are at
    // most 19 of them, their value as one integer, trailing zeros included.
    std::size_t significant = 0;
    std::uint64_t digits = 0;
};

// Whether the eight bytes from p are all ASCII digits: each byte's high half is 3, and still 3
// with 6 added, which takes ':' and above to 4 and more (a byte carrying into the next one is
// no digit itself).
KORVELIN_IN_LINE bool areEightDigits(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0u;
    return ((word & kHighHalves) | (((word + 0x0606060606060606u) & kHighHalves) >> 4)) ==
           0x3333333333333333u;
}

// False when the text does not have the form of a number: optional spaces, an optional sign,
// digits with at most one separator (at least one of the two), an optional exponent whose
// digits are read while it is below 500, optional spaces.
KORVELIN_IN_LINE bool scan(std::string_view text, DecimalSeparator separator, NumberParts& parts) {
    constexpr int kExponentReadLimit = 500;
    const char* p = text.data();
    const char* const end = p + text.size();
    auto digitAt = [end](const char* q) {
        return q != end ? static_cast<unsigned>(*q) - '0' : 10u;  // 10 and above: no digit
    };
    parts = NumberParts{};
    auto takeDigits = [&] {
        const char* const start = p;
        if (parts.significant == 0) {
            while (p != end && *p == '0') {
                ++p;  // leading zeros
            }
        }
        for (unsigned digit; parts.significant < kMaxExactDigits && (digit = digitAt(p)) < 10;
             ++p) {
            ++parts.significant;
            parts.digits = parts.digits * 10 + digit;
        }
        // Beyond 19 significant digits the integer is of no use: they are only counted, eight
        // at a time while eight are there.
        const char* const uncounted = p;
        while (end - p >= 8 && areEightDigits(p)) {
            p += 8;
        }
        while (digitAt(p) < 10) {
            ++p;
        }
        parts.significant += static_cast<std::size_t>(p - uncounted);
        return std::string_view(start, static_cast<std::size_t>(p - start));
    };
    while (p != end && *p == ' ') {
        ++p;
    }
    if (p != end && (*p == '+' || *p == '-')) {
        parts.negative = *p == '-';
        ++p;
    }
    const char* const mantissa = p;
    parts.integer = takeDigits();
    const std::string_view sep = separator.utf8();
    if (p != end && *p == sep[0] && static_cast<std::size_t>(end - p) >= sep.size() &&
        (sep.size() == 1 || std::string_view(p, sep.size()) == sep)) {
        p += sep.size();
        parts.fraction = takeDigits();
    }
    if (p == mantissa) {
        return false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        for (unsigned digit; parts.exponent < kExponentReadLimit && (digit = digitAt(p)) < 10;
             ++p) {
            parts.exponent = parts.exponent * 10 + static_cast<int>(digit);
        }
        parts.exponent = negativeExponent ? -parts.exponent : parts.exponent;
    }
    while (p != end && *p == ' ') {
        ++p;
    }
    if (p != end) {
        return false;
    }
    return true;
}

// The mantissa's digits without leading zeros (across the separator) and without trailing
// zeros, with what was cut off counted.
struct SignificantDigits {
    std::string_view integerPart;   // significant digits that stand before the separator
    std::string_view fractionPart;  // and after it
    std::size_t trailingZeros = 0;  // zeros cut from the end, either side of the separator

    std::size_t count() const { return integerPart.size() + fractionPart.size(); }
};

SignificantDigits significantDigits(const NumberParts& parts);

// The significant digits as one integer; only for at most kMaxExactDigits of them.
std::uint64_t exactInteger(const SignificantDigits& sig);

// Multiplies (power > 0) or divides (power < 0) by ten to the power. Up to 10^27 this is one
// correctly rounded operation. Beyond, the factors are applied one after another, all in the
// same direction, so that no intermediate power of ten overflows where the result does not.
template <typename Real>
Real scaleByPowerOfTen(Real value, std::int64_t power) {
    using T = RealTraits<Real>;
    const bool divide = power < 0;
    const std::uint64_t magnitude =
        divide ? 0 - static_cast<std::uint64_t>(power) : static_cast<std::uint64_t>(power);
    auto applySmall = [&](std::size_t index) {
        value = divide ? T::dividedBySmallPower(value, index) : value * T::smallPower(index);
    };
    auto applyLarge = [&](std::size_t index) {
        value = divide ? T::dividedByLargePower(value, index) : value * T::largePower(index);
    };
    applySmall(magnitude % kSmallPowerCount);
    // What is left, in units of 10^32; one unit of the largest factor is 2^7 of them.
    std::uint64_t units = magnitude / kSmallPowerCount;
    constexpr std::uint64_t kLargestUnits = std::uint64_t{1} << (kLargePowerCount - 1);
    while (units >= kLargestUnits) {
        if (T::isZero(value) || !T::isFinite(value)) {
            return value;  // no further factor changes it
        }
        applyLarge(kLargePowerCount - 1);
        units -= kLargestUnits;
    }
    for (std::size_t bit = 0; units != 0; ++bit, units >>= 1) {
        if (units & 1) {
            applyLarge(bit);
        }
    }
    return value;
}

// The mantissa's whole digit string, read as an integer, must stay within the extended range.
// Its order of magnitude is known from the digit count alone, except near the limit.
template <typename Real>
bool mantissaFitsRange(Real significand, const SignificantDigits& sig) {
    constexpr std::size_t kMaxDigits = RealTraits<Real>::kMaxDecimalExponent + 1;
    const std::size_t totalDigits = sig.count() + sig.trailingZeros;
    if (totalDigits < kMaxDigits) {
        return true;
    }
    if (totalDigits > kMaxDigits) {
        return false;
    }
    return RealTraits<Real>::isFinite(
        scaleByPowerOfTen(significand, static_cast<std::int64_t>(sig.trailingZeros)));
}

// Long mantissas are accumulated digit by digit, each step rounded; an infinity once the value
// leaves the range. The first 19 digits make a whole number below 2^64, for which every step
// is exact, so they are taken at once: the integer that scan made of them.
template <typename Real>
Real accumulateDigits(const SignificantDigits& sig, std::uint64_t firstDigits) {
    using T = RealTraits<Real>;
    Real value = T::fromUnsigned(firstDigits);
    std::size_t taken = 0;
    for (std::string_view part : {sig.integerPart, sig.fractionPart}) {
        const std::size_t skipped = std::min(part.size(), kMaxExactDigits - taken);
        taken += skipped;
        for (char c : part.substr(skipped)) {
            value = T::timesTenPlus(value, static_cast<unsigned>(c - '0'));
            if (!T::isFinite(value)) {
                return value;
            }
        }
    }
    return value;
}

// The value of a text of the number's form; not finite when it leaves the range.
template <typename Real>
Real valueOf(const NumberParts& parts) {
    using T = RealTraits<Real>;
    const SignificantDigits sig = significantDigits(parts);
    // The digits read as one integer equal the significant ones times 10^trailingZeros.
    std::int64_t power = static_cast<std::int64_t>(parts.exponent) -
                         static_cast<std::int64_t>(parts.fraction.size()) +
                         static_cast<std::int64_t>(sig.trailingZeros);
    Real value;
    if (sig.count() <= kMaxExactDigits) {
        std::uint64_t exact = exactInteger(sig);
        if (!mantissaFitsRange(T::fromUnsigned(exact), sig)) {
            return T::notANumber();
        }
        // Zeros taken back into the integer while it stays exact keep the power within the
        // range where ten to it is exact, so that the value is rounded once.
        if (power > kMaxExactPower) {
            const std::size_t zerosBack =
                std::min({sig.trailingZeros, kMaxExactDigits - sig.count(),
                          static_cast<std::size_t>(power - kMaxExactPower)});
            for (std::size_t i = 0; i < zerosBack; ++i) {
                exact *= 10;
            }
            power -= static_cast<std::int64_t>(zerosBack);
        }
        value = T::fromUnsigned(exact);
    } else {
        value = accumulateDigits<Real>(sig, parts.digits);
        if (!T::isFinite(value) || !mantissaFitsRange(value, sig)) {
            return T::notANumber();
        }
    }
    const Real scaled = scaleByPowerOfTen(value, power);
    return parts.negative ? -scaled : scaled;
}

// The common kind of text: at most 19 significant digits and a power of ten (exponent minus
// fraction digits) from -27 to 27. The digits with their trailing zeros times ten to that power
// are the same number that the general steps scale from the significant digits alone, so one
// correctly rounded operation gives the same bits.
inline bool isShort(const NumberParts& parts, std::int64_t& power) {
    power = static_cast<std::int64_t>(parts.exponent) -
            static_cast<std::int64_t>(parts.fraction.size());
    return parts.significant <= kMaxExactDigits && power >= -kMaxExactPower &&
           power <= kMaxExactPower;
}

// digits * 10^power with the sign, for a power from -27 to 27: one rounding.
template <typename Real>
KORVELIN_IN_LINE Real shortValueOf(bool negative, std::uint64_t digits, std::int64_t power) {
    using T = RealTraits<Real>;
    Real value = T::fromUnsigned(digits);
    if (power > 0) {
        value = value * T::smallPower(static_cast<std::size_t>(power));
    } else if (power < 0) {
        value = T::dividedBySmallPower(value, static_cast<std::size_t>(-power));
    }
    return negative ? -value : value;
}

// The texts typed most and the short ones of the number's form: digits with perhaps a
// separator of one byte, at most 19 digits and at least one, and perhaps an exponent of at
// most two digits, with the power of ten (the exponent minus the count of decimals) from -27 to
// 27. Their digits make one integer, leading zeros adding nothing: what scan and isShort make
// of them, read as two runs of digits around the separator, each byte tested once. A sign in
// front goes the general way: a size is typed without one, and testing for it here costs every
// text typed.
KORVELIN_IN_LINE bool isShortDecimal(std::string_view text, DecimalSeparator separator,
                                     std::uint64_t& digits, std::int64_t& power) {
    constexpr std::ptrdiff_t kShortExponentDigits = 2;
    // The digits, the separator, the exponent's letter, its sign and its digits.
    constexpr std::size_t kLongestShortText = kMaxExactDigits + 1 + 1 + 1 + kShortExponentDigits;
    if (text.size() > kLongestShortText || separator.utf8().size() != 1) {
        return false;
    }
    const char* p = text.data();
    const char* const end = p + text.size();
    auto isSign = [&] { return p != end && (*p == '+' || *p == '-'); };
    std::uint64_t value = 0;  // wraps beyond 19 digits, which are refused below
    auto takeDigits = [&] {
        for (unsigned digit; p != end && (digit = static_cast<unsigned>(*p) - '0') < 10; ++p) {
            value = value * 10 + digit;
        }
    };
    const char* const mantissa = p;
    takeDigits();
    const bool separated = p != end && *p == separator.utf8()[0];
    p += separated;
    const char* const fraction = p;
    takeDigits();
    const std::size_t count = static_cast<std::size_t>(p - mantissa) - separated;
    if (count == 0 || count > kMaxExactDigits) {
        return false;
    }
    const std::int64_t decimals = p - fraction;
    digits = value;
    power = -decimals;
    if (p == end) {
        return true;  // at most 19 decimals
    }
    std::int64_t exponent = 0;
    if (*p == 'e' || *p == 'E') {
        ++p;
        const bool negativeExponent = p != end && *p == '-';
        p += isSign();
        const char* const exponentDigits = p;
        for (unsigned digit; p != end && p - exponentDigits < kShortExponentDigits &&
                             (digit = static_cast<unsigned>(*p) - '0') < 10;
             ++p) {
            exponent = exponent * 10 + digit;
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (p != end) {
        return false;
    }
    power += exponent;
    return power >= -kMaxExactPower && power <= kMaxExactPower;
}

// Every text but a short decimal, by the scan and the general steps: out of line, as the texts
// typed most never take them.
template <typename Real>
KORVELIN_OUT_OF_LINE Real readOtherForms(std::string_view text, DecimalSeparator separator) {
    NumberParts parts;
    if (!scan(text, separator, parts)) {
        return RealTraits<Real>::notANumber();
    }
    std::int64_t power;
    if (isShort(parts, power)) {
        return shortValueOf<Real>(parts.negative, parts.digits, power);
    }
    return valueOf<Real>(parts);
}

// The text-to-number rule. A value that is not finite stands for a refusal: a text that is
// not a number, or one whose value leaves the range (every number it accepts is finite).
template <typename Real>
KORVELIN_IN_LINE Real readNumber(std::string_view text, DecimalSeparator separator) {
    std::uint64_t digits;
    std::int64_t power;
    if (isShortDecimal(text, separator, digits, power)) {
        return shortValueOf<Real>(false, digits, power);
    }
    return readOtherForms<Real>(text, separator);
}

// The same rule as readNumber, false for a refusal; a short decimal is always in the range and
// needs no check.
template <typename Real>
KORVELIN_IN_LINE bool readsAsNumber(std::string_view text, DecimalSeparator separator,
                                    Real& value) {
    std::uint64_t digits;
    std::int64_t power;
    if (isShortDecimal(text, separator, digits, power)) {
        value = shortValueOf<Real>(false, digits, power);
        return true;
    }
    value = readOtherForms<Real>(text, separator);
    return RealTraits<Real>::isFinite(value);
}

}  // namespace korvelin::reading
