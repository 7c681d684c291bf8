/*
 * Reduces a number's text to its significant digits and packs these into an integer; textToNumber
 * turns a non-finite reading into nullopt.
 */
#include "number_reading.h"

#include "number_text.h"

namespace korvelin {

namespace reading {

namespace {

std::string_view trimLeadingZeros(std::string_view s) {
    const std::size_t first = s.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : s.substr(first);
}

}  // namespace

SignificantDigits significantDigits(const NumberParts& parts) {
    SignificantDigits result;
    result.integerPart = trimLeadingZeros(parts.integer);
    // Zeros after the separator lead only when no integer digit remains: "0.05" leaves "5", "1.05"
    // keeps "05".
    result.fractionPart =
        result.integerPart.empty() ? trimLeadingZeros(parts.fraction) : parts.fraction;
    auto trimTrailing = [&](std::string_view& s) {
        const std::size_t last = s.find_last_not_of('0');
        const std::size_t keep = last == std::string_view::npos ? 0 : last + 1;
        result.trailingZeros += s.size() - keep;
        s = s.substr(0, keep);
    };
    trimTrailing(result.fractionPart);
    // Integer zeros trail only once the fraction is empty: "1200.0" leaves "12" with three zeros
    // counted, "100.5" stays whole.
    if (result.fractionPart.empty()) {
        trimTrailing(result.integerPart);
    }
    return result;
}

// Needs at most 19 digits, which always fit; longer runs can wrap modulo 2^64 unnoticed. No digits
// give 0.
std::uint64_t exactInteger(const SignificantDigits& sig) {
    std::uint64_t exact = 0;
    for (std::string_view part : {sig.integerPart, sig.fractionPart}) {
        for (char c : part) {
            exact = exact * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    return exact;
}

}  // namespace reading

std::optional<Extended> textToNumber(std::string_view text, DecimalSeparator separator) {
    const Extended value = reading::readNumber<Extended>(text, separator);
    if (!value.isFinite()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace korvelin
