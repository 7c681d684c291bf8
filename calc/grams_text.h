// What the calculation takes from the writing of numbers besides the texts themselves: the
// grams that a three-decimal text holds, and their general text, without the text between.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "decimal_separator.h"

namespace korvelin {

namespace detail {

// The number that the three-decimal text of the value reads back as, without writing it out:
// its sign and its digits as one integer, three of them decimals. False where that text has
// more than 19 digits or is not finite; then only the text itself will do.
bool threeDecimalDigits(double value, bool& negative, std::uint64_t& digits);

// Where threeDecimalDigits gives up (from 10^16 up) the three-decimal text holds the 18-digit
// form D * 10^(exponent - 17) of the value with nothing rounded off: keeping N + 3 digits of 18
// keeps them all, and the fixed form writes zeros beyond the 18th, the scientific form drops the
// trailing ones. Read back, a text of these digits (at most 18 significant ones) is the integer
// of its significant digits, trailing zeros cut, scaled by ten to what is left of the power,
// with the sign applied last, whichever of the two forms it has. Here are that integer and that
// power, for a finite value of 10^16 or more, without the text.
void largeValueDigits(double value, bool& negative, std::uint64_t& digits, int& power);

// Below 10^15 thousandths, the general text of the double nearest to them (through the extended
// value) is the thousandths themselves with trailing zeros dropped: that double is within
// 1.2e-16 of them relatively, an eighth of a unit of the 15th digit, so rounding its 18-digit
// form at the 15th digit gives them back. Written here from the digits alone.
constexpr std::uint64_t kThousandthsWrittenDirectly = 1'000'000'000'000'000;
// A short number text held on the stack, for a caller that copies it on at once.
struct ShortNumberText {
    char bytes[40];
    std::size_t size = 0;

    std::string_view view() const { return {bytes, size}; }
};
ShortNumberText generalTextOfThousandths(bool negative, std::uint64_t thousandths,
                                         DecimalSeparator separator);

}  // namespace detail

}  // namespace korvelin
