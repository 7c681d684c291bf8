// Reading numbers from text and writing them as text, under a given decimal separator.
//
// None of these functions looks at the C or C++ locale: the separator is always an argument.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "extended.h"

namespace korvelin {

// The text-to-number rule: optional spaces, an optional sign, digits with at most one
// separator, an optional exponent, optional spaces. Returns nullopt when the text is not a
// number or its value leaves the extended range.
std::optional<Extended> textToNumber(std::string_view text, DecimalSeparator separator);

// The value rounded half away from zero at the third decimal (judged on its 18-digit form),
// right-aligned to at least 8 characters: "   2.675", "  -2.500", "   1E020".
std::string threeDecimalText(double value, DecimalSeparator separator);

// At most 15 significant digits, trailing zeros dropped: "19.966", "0", "1E15", "1.5E-5".
std::string generalText(double value, DecimalSeparator separator);

namespace detail {

// The number that the three-decimal text of the value reads back as, without writing it out:
// its sign and its digits as one integer, three of them decimals. False where that text has
// more than 19 digits or is not finite; then only the text itself will do.
bool threeDecimalDigits(double value, bool& negative, std::uint64_t& digits);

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
