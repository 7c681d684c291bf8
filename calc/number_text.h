// Reading numbers from text and writing them as text, under a given decimal separator.
//
// None of these functions looks at the C or C++ locale: the separator is always an argument.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvelin {

// One Unicode character that separates the integer part from the fraction, held as UTF-8.
class DecimalSeparator {
  public:
    // The full stop, used whenever the regional setting cannot be read.
    constexpr DecimalSeparator() = default;

    // Characters that would make numbers ambiguous (ASCII digits, signs, 'e', 'E', blanks,
    // control characters) or that are not Unicode scalar values are refused.
    static std::optional<DecimalSeparator> fromCodePoint(char32_t codePoint);
    // Exactly one UTF-8 encoded character, under the same rule as fromCodePoint.
    static std::optional<DecimalSeparator> fromUtf8(std::string_view oneCharacter);

    char32_t codePoint() const { return codePoint_; }
    std::string_view utf8() const { return {bytes_, size_}; }

    friend bool operator==(const DecimalSeparator& a, const DecimalSeparator& b) {
        return a.codePoint_ == b.codePoint_;
    }

  private:
    char32_t codePoint_ = U'.';
    char bytes_[4] = {'.', 0, 0, 0};
    std::size_t size_ = 1;
};

// The text-to-number rule: optional spaces, an optional sign, digits with at most one
// separator, an optional exponent, optional spaces. Returns nullopt when the text is not a
// number or its value leaves the extended range.
std::optional<long double> textToNumber(std::string_view text, DecimalSeparator separator);

// The value rounded half away from zero at the third decimal (judged on its 18-digit form),
// right-aligned to at least 8 characters: "   2.675", "  -2.500", "   1E020".
std::string threeDecimalText(double value, DecimalSeparator separator);

// At most 15 significant digits, trailing zeros dropped: "19.966", "0", "1E15", "1.5E-5".
std::string generalText(double value, DecimalSeparator separator);

}  // namespace korvelin
