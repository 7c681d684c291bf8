// What the calculation takes from the writing of numbers besides the texts themselves: the
// grams that a three-decimal text holds, and their general text, without the text between.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "decimal_digits.h"
#include "decimal_separator.h"
#include "in_line.h"
#include "short_copy.h"
#include "thousandths.h"

namespace korvelin {

namespace detail {

// threeDecimalDigits for the values its quick way leaves: near half a thousandth, large, or
// not finite.
bool threeDecimalDigitsInGeneral(double value, bool& negative, std::uint64_t& digits);

// The number that the three-decimal text of the value reads back as, without writing it out:
// its sign and its digits as one integer, three of them decimals. False where that text has
// more than 19 digits or is not finite; then only the text itself will do.
KORVELIN_IN_LINE bool threeDecimalDigits(double value, bool& negative, std::uint64_t& digits) {
    const double magnitude = std::fabs(value);
    if (magnitude < kThousandthsDirectlyBelow && thousandthsDirectly(magnitude, digits)) {
        // A value that rounds to zero is written without its sign.
        negative = digits != 0 && std::signbit(value);
        return true;
    }
    return threeDecimalDigitsInGeneral(value, negative, digits);
}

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

// That text, measured first and then written where the caller puts it, as the result line does
// in its own buffer.
class ThousandthsText {
  public:
    // Room past the text's end that writeTo may fill with bytes of no meaning.
    static constexpr std::size_t kSpill = 2;

    KORVELIN_IN_LINE ThousandthsText(bool negative, std::uint64_t thousandths,
                                     DecimalSeparator separator)
        : separator_(separator),
          whole_(thousandths / 1000),
          decimals_(static_cast<unsigned>(thousandths % 1000)),
          wholeDigits_(static_cast<std::size_t>(decimalDigitCount(whole_))),
          // Trailing zeros are dropped.
          decimalDigits_(decimals_ == 0         ? 0
                         : decimals_ % 100 == 0 ? 1
                         : decimals_ % 10 == 0  ? 2
                                                : 3),
          signed_(negative && thousandths != 0) {}

    std::size_t size() const {
        return signed_ + wholeDigits_ +
               (decimalDigits_ == 0 ? 0 : separator_.utf8().size() + decimalDigits_);
    }

    // Writes the text from `out` and returns its end; kSpill bytes beyond it may change.
    KORVELIN_IN_LINE char* writeTo(char* out) const {
        if (signed_) {
            *out++ = '-';
        }
        // The whole part from its last digit, two digits at a time.
        out += wholeDigits_;
        char* first = out;
        std::uint64_t rest = whole_;
        for (; rest >= 100; rest /= 100) {
            first -= 2;
            std::memcpy(first, kDigitPairs + 2 * (rest % 100), 2);
        }
        if (rest >= 10) {
            std::memcpy(first - 2, kDigitPairs + 2 * rest, 2);
        } else {
            first[-1] = static_cast<char>('0' + rest);
        }
        if (decimalDigits_ != 0) {
            out = copyFew(out, separator_.utf8());
            out[0] = static_cast<char>('0' + decimals_ / 100);
            std::memcpy(out + 1, kDigitPairs + 2 * (decimals_ % 100), 2);
            out += decimalDigits_;
        }
        return out;
    }

  private:
    DecimalSeparator separator_;
    std::uint64_t whole_;
    unsigned decimals_;
    std::size_t wholeDigits_;
    std::size_t decimalDigits_;
    bool signed_;
};

}  // namespace detail

}  // namespace korvelin
