// Text to number against the rule read independently: acceptance, range, sign and class of
// the value, agreement with strtold where the value must be correctly rounded, and the two
// written forms of any finite double reading back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "number_text.h"
#include "utf.h"

namespace korvelin::fuzz {
namespace {

// A text as the rule's steps read it, written apart from the library's scanner so that the
// two can be held against each other.
struct RuleReading {
    bool negative = false;
    std::string digits;  // the mantissa's digits, without the separator
    std::int64_t fractionDigits = 0;
    std::int64_t exponent = 0;
};

std::optional<RuleReading> readByTheRule(std::string_view text, std::string_view separator) {
    std::size_t i = 0;
    auto at = [&](char c) { return i < text.size() && text[i] == c; };
    auto atDigit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    RuleReading reading;
    while (at(' ')) {
        ++i;
    }
    if (at('+') || at('-')) {
        reading.negative = text[i++] == '-';
    }
    bool hasMantissa = false;
    while (atDigit()) {
        reading.digits += text[i++];
        hasMantissa = true;
    }
    if (text.substr(i).starts_with(separator)) {
        i += separator.size();
        hasMantissa = true;
        while (atDigit()) {
            reading.digits += text[i++];
            ++reading.fractionDigits;
        }
    }
    if (!hasMantissa) {
        return std::nullopt;
    }
    if (at('e') || at('E')) {
        ++i;
        bool negativeExponent = false;
        if (at('+') || at('-')) {
            negativeExponent = text[i++] == '-';
        }
        while (reading.exponent < 500 && atDigit()) {
            reading.exponent = reading.exponent * 10 + (text[i++] - '0');
        }
        if (negativeExponent) {
            reading.exponent = -reading.exponent;
        }
    }
    while (at(' ')) {
        ++i;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    return reading;
}

// The value is significand x 10^power, the significand's digits without leading or trailing
// zeros; the digits accumulated as one integer number `integerDigits`.
struct Magnitude {
    std::int64_t significantDigits = 0;
    std::int64_t power = 0;
    std::int64_t integerDigits = 0;

    // The value lies in [10^(top - 1), 10^top).
    std::int64_t top() const { return power + significantDigits; }
};

Magnitude magnitudeOf(const RuleReading& reading) {
    const std::string_view digits = reading.digits;
    const std::size_t first = digits.find_first_not_of('0');
    Magnitude m;
    if (first == std::string_view::npos) {
        return m;
    }
    const std::size_t last = digits.find_last_not_of('0');
    const auto trailingZeros = static_cast<std::int64_t>(digits.size() - last - 1);
    m.significantDigits = static_cast<std::int64_t>(last - first + 1);
    m.power = reading.exponent - reading.fractionDigits + trailingZeros;
    m.integerDigits = m.significantDigits + trailingZeros;
    return m;
}

// The extended range ends near 1.19e4932; its denormals near 3.6e-4951.
constexpr std::int64_t kLargestFittingTop = 4932;
constexpr std::int64_t kSmallestNormalTop = -4930;
constexpr std::int64_t kSmallestNonZeroTop = -4949;
constexpr std::int64_t kLargestZeroTop = -4952;

void checkRange(const Magnitude& m, const std::optional<long double>& value,
                std::string_view text) {
    if (m.integerDigits > kLargestFittingTop + 1 || m.top() > kLargestFittingTop + 1) {
        require(!value, "a value beyond the extended range fails", text);
    }
    if (m.integerDigits <= kLargestFittingTop && m.top() <= kLargestFittingTop) {
        require(value.has_value(), "a well-formed text within the extended range converts", text);
    }
}

void checkClassAndSign(const RuleReading& reading, const Magnitude& m, long double value,
                       std::string_view text) {
    require(std::isfinite(value), "a converted value is finite", text);
    require(std::signbit(value) == reading.negative, "the value's sign is the text's sign", text);
    if (m.significantDigits == 0 || m.top() <= kLargestZeroTop) {
        require(value == 0, "a text of zero digits or far below the range gives zero", text);
        return;
    }
    if (m.top() > kSmallestNonZeroTop) {
        require(value != 0, "a value within the denormal range is not zero", text);
    }
    if (m.top() > kSmallestNormalTop) {
        require(std::isnormal(value), "a value within the normal range is normal", text);
        const long double decade = std::log10(std::fabs(value));
        require(decade >= static_cast<long double>(m.top() - 1) - 1e-9L &&
                    decade < static_cast<long double>(m.top()) + 1e-9L,
                "the value has the text's order of magnitude", text);
    }
}

bool sameValue(long double a, long double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// Up to 19 significant digits and a power from -27 to 27, the value is the correctly
// rounded one, which glibc's strtold gives in the C locale. strtold reads no number from a
// mantissa without digits («-.»).
void checkAgainstStrtold(const RuleReading& reading, const Magnitude& m, std::string_view text,
                         DecimalSeparator separator, long double value) {
    if (reading.digits.empty() || m.significantDigits > 19 || m.power < -27 || m.power > 27) {
        return;
    }
    std::string dotted(text);
    const std::size_t at = dotted.find(separator.utf8());
    if (at != std::string::npos) {
        dotted.replace(at, separator.utf8().size(), ".");
    }
    char* end = nullptr;
    const long double expected = std::strtold(dotted.c_str(), &end);
    require(sameValue(value, expected), "the value equals strtold of the same text", dotted);
}

// The three-decimal text rounds at the third decimal of the 18-digit form; the general text
// at the 15th significant digit. Both must read back close to what they wrote.
void checkWrittenFormsReadBack(double x, DecimalSeparator separator) {
    if (!std::isfinite(x)) {
        return;
    }
    const std::string three = threeDecimalText(x, separator);
    const auto threeBack = textToLongDouble(three, separator);
    require(threeBack.has_value(), "the three-decimal text reads back", three);
    const long double error = std::fabs(*threeBack - static_cast<long double>(x));
    require(error <= 0.0005000001L + std::fabs(static_cast<long double>(x)) * 1e-17L,
            "the three-decimal text is the value to three decimals", three);
    require(text::countCharacters(three) >= 8, "the three-decimal text is at least 8 wide", three);
    require(*threeBack != 0 || three.find('-') == std::string::npos,
            "a three-decimal zero has no sign", three);

    const std::string general = generalText(x, separator);
    const auto generalBack = textToLongDouble(general, separator);
    require(generalBack.has_value(), "the general text reads back", general);
    require(std::fabs(*generalBack - static_cast<long double>(x)) <=
                std::fabs(static_cast<long double>(x)) * 6e-15L,
            "the general text holds 15 correct digits", general);
}

double doubleFromBytes(std::string_view bytes) {
    double x = 0;
    std::memcpy(&x, bytes.data(), sizeof x);
    return x;
}

}  // namespace

void fuzzOne(FuzzedDataProvider& data, DecimalSeparator separator) {
    const std::string text = data.ConsumeRemainingBytesAsString();

    const std::optional<long double> value = textToLongDouble(text, separator);
    const auto reading = readByTheRule(text, separator.utf8());
    if (!reading) {
        require(!value, "a text outside the rule's form fails", text);
    } else {
        const Magnitude m = magnitudeOf(*reading);
        checkRange(m, value, text);
        if (value) {
            checkClassAndSign(*reading, m, *value, text);
            checkAgainstStrtold(*reading, m, text, separator, *value);
            if (std::fabs(*value) <= std::numeric_limits<double>::max()) {
                checkWrittenFormsReadBack(static_cast<double>(*value), separator);
            }
        }
    }
    if (text.size() >= sizeof(double)) {
        checkWrittenFormsReadBack(doubleFromBytes(text), separator);
    }
}

}  // namespace korvelin::fuzz
