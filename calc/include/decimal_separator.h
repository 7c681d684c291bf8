// The character that separates a number's integer part from its fraction.
#pragma once

#include <cstddef>
#include <optional>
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

    std::string_view utf8() const { return {bytes_, size_}; }

    // One character has one UTF-8 form.
    friend bool operator==(const DecimalSeparator& a, const DecimalSeparator& b) {
        return a.utf8() == b.utf8();
    }

  private:
    char bytes_[4] = {'.', 0, 0, 0};
    std::size_t size_ = 1;
};

}  // namespace korvelin
