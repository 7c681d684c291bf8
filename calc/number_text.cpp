#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "fp_environment.h"
#include "number_text_detail.h"

namespace korvelin {

namespace {

// ---- Decimal separator -------------------------------------------------------------------

bool isScalarValue(char32_t c) {
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

// A separator that is also a digit, a sign, an exponent letter or a blank would make texts
// ambiguous; control characters cannot be typed into a field.
bool canSeparate(char32_t c) {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
        return false;
    }
    if (c >= U'0' && c <= U'9') {
        return false;
    }
    return c != U'+' && c != U'-' && c != U'e' && c != U'E' && c != U' ';
}

std::size_t encodeUtf8(char32_t c, char (&out)[4]) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

// Decodes the whole text as exactly one well-formed UTF-8 character.
std::optional<char32_t> decodeSingleUtf8(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        length = 1;
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() != length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < smallest || !isScalarValue(c)) {
        return std::nullopt;
    }
    return c;
}

// ---- Text to number ----------------------------------------------------------------------

constexpr std::size_t kMaxExactDigits = 19;  // every 19-digit integer fits a 64-bit significand
constexpr int kMaxExactPower = 27;           // 5^27 < 2^64, so 10^27 is exact in extended
constexpr int kExponentReadLimit = 500;

constexpr std::array<long double, 32> kSmallPowers = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
// 10^(32 * 2^k), each the nearest extended value.
constexpr std::array<long double, 8> kLargePowers = {1e32L,  1e64L,   1e128L,  1e256L,
                                                     1e512L, 1e1024L, 1e2048L, 1e4096L};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Multiplies (power > 0) or divides (power < 0) by ten to the power. Up to 10^27 this is one
// correctly rounded operation. Beyond, the factors are applied one after another, all in the
// same direction, so that no intermediate power of ten overflows where the result does not.
long double scaleByPowerOfTen(long double value, std::int64_t power) {
    const bool divide = power < 0;
    const std::uint64_t magnitude =
        divide ? 0 - static_cast<std::uint64_t>(power) : static_cast<std::uint64_t>(power);
    auto apply = [&](long double factor) { value = divide ? value / factor : value * factor; };
    apply(kSmallPowers[magnitude % kSmallPowers.size()]);
    // What is left, in units of 10^32; one unit of the largest factor is 2^7 of them.
    std::uint64_t units = magnitude / kSmallPowers.size();
    constexpr std::uint64_t kLargestUnits = std::uint64_t{1} << (kLargePowers.size() - 1);
    while (units >= kLargestUnits) {
        if (value == 0 || !std::isfinite(value)) {
            return value;  // no further factor changes it
        }
        apply(kLargePowers.back());
        units -= kLargestUnits;
    }
    for (std::size_t bit = 0; units != 0; ++bit, units >>= 1) {
        if (units & 1) {
            apply(kLargePowers[bit]);
        }
    }
    return value;
}

// The pieces of a text that has the form of a number.
struct NumberParts {
    bool negative = false;
    std::string_view integer;  // digits before the separator
    std::string_view fraction;
    int exponent = 0;
};

class NumberScanner {
  public:
    NumberScanner(std::string_view text, std::string_view separator)
        : text_(text), separator_(separator) {}

    std::optional<NumberParts> scan() {
        NumberParts parts;
        skipSpaces();
        if (peek('+') || peek('-')) {
            parts.negative = text_[pos_] == '-';
            ++pos_;
        }
        parts.integer = takeDigits();
        bool hasSeparator = false;
        if (text_.substr(pos_).starts_with(separator_)) {
            hasSeparator = true;
            pos_ += separator_.size();
            parts.fraction = takeDigits();
        }
        if (parts.integer.empty() && parts.fraction.empty() && !hasSeparator) {
            return std::nullopt;
        }
        if (peek('e') || peek('E')) {
            ++pos_;
            parts.exponent = takeExponent();
        }
        skipSpaces();
        if (pos_ != text_.size()) {
            return std::nullopt;
        }
        return parts;
    }

  private:
    bool peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    void skipSpaces() {
        while (peek(' ')) {
            ++pos_;
        }
    }

    std::string_view takeDigits() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }

    // Digits are read only while the exponent so far is below 500; an exponent sign without
    // digits, or no digits at all, counts as 0.
    int takeExponent() {
        bool negative = false;
        if (peek('+') || peek('-')) {
            negative = text_[pos_] == '-';
            ++pos_;
        }
        int exponent = 0;
        while (exponent < kExponentReadLimit && pos_ < text_.size() && isDigit(text_[pos_])) {
            exponent = exponent * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        return negative ? -exponent : exponent;
    }

    std::string_view text_;
    std::string_view separator_;
    std::size_t pos_ = 0;
};

// The mantissa's digits without leading zeros (across the separator) and without trailing
// zeros, with what was cut off counted.
struct SignificantDigits {
    std::string_view integerPart;   // significant digits that stand before the separator
    std::string_view fractionPart;  // and after it
    std::size_t trailingZeros = 0;  // zeros cut from the end, either side of the separator

    std::size_t count() const { return integerPart.size() + fractionPart.size(); }
};

std::string_view trimLeadingZeros(std::string_view s) {
    const std::size_t first = s.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : s.substr(first);
}

SignificantDigits significantDigits(const NumberParts& parts) {
    SignificantDigits result;
    result.integerPart = trimLeadingZeros(parts.integer);
    result.fractionPart =
        result.integerPart.empty() ? trimLeadingZeros(parts.fraction) : parts.fraction;
    auto trimTrailing = [&](std::string_view& s) {
        const std::size_t last = s.find_last_not_of('0');
        const std::size_t keep = last == std::string_view::npos ? 0 : last + 1;
        result.trailingZeros += s.size() - keep;
        s = s.substr(0, keep);
    };
    trimTrailing(result.fractionPart);
    if (result.fractionPart.empty()) {
        trimTrailing(result.integerPart);
    }
    return result;
}

template <typename Accumulate>
void forEachDigit(const SignificantDigits& sig, Accumulate&& accumulate) {
    for (char c : sig.integerPart) {
        if (!accumulate(c - '0')) {
            return;
        }
    }
    for (char c : sig.fractionPart) {
        if (!accumulate(c - '0')) {
            return;
        }
    }
}

// The mantissa's whole digit string, read as an integer, must stay within the extended range.
// Its order of magnitude is known from the digit count alone, except near the limit.
bool mantissaFitsExtendedRange(long double significand, const SignificantDigits& sig) {
    constexpr std::size_t kMaxDigits = std::numeric_limits<long double>::max_exponent10 + 1;
    const std::size_t totalDigits = sig.count() + sig.trailingZeros;
    if (totalDigits < kMaxDigits) {
        return true;
    }
    if (totalDigits > kMaxDigits) {
        return false;
    }
    return std::isfinite(
        scaleByPowerOfTen(significand, static_cast<std::int64_t>(sig.trailingZeros)));
}

std::optional<long double> valueOf(const NumberParts& parts) {
    const SignificantDigits sig = significantDigits(parts);
    // The digits read as one integer equal the significant ones times 10^trailingZeros.
    std::int64_t power = static_cast<std::int64_t>(parts.exponent) -
                         static_cast<std::int64_t>(parts.fraction.size()) +
                         static_cast<std::int64_t>(sig.trailingZeros);
    // Zeros taken back into the integer while it stays exact keep the power within the range
    // where ten to it is exact, so that the value is rounded once.
    std::size_t zerosBack = 0;
    if (sig.count() <= kMaxExactDigits && power > kMaxExactPower) {
        zerosBack = std::min({sig.trailingZeros, kMaxExactDigits - sig.count(),
                              static_cast<std::size_t>(power - kMaxExactPower)});
        power -= static_cast<std::int64_t>(zerosBack);
    }
    long double value = 0;
    bool finite = true;
    if (sig.count() <= kMaxExactDigits) {
        std::uint64_t exact = 0;
        forEachDigit(sig, [&](int digit) {
            exact = exact * 10 + static_cast<std::uint64_t>(digit);
            return true;
        });
        finite = mantissaFitsExtendedRange(static_cast<long double>(exact), sig);
        for (std::size_t i = 0; i < zerosBack; ++i) {
            exact *= 10;
        }
        value = static_cast<long double>(exact);
    } else {
        // Long mantissas are accumulated digit by digit, each step rounded and range-checked.
        forEachDigit(sig, [&](int digit) {
            value = value * 10 + digit;
            finite = std::isfinite(value);
            return finite;
        });
        finite = finite && mantissaFitsExtendedRange(value, sig);
    }
    if (!finite) {
        return std::nullopt;
    }
    value = scaleByPowerOfTen(value, power);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return parts.negative ? -value : value;
}

// ---- Writing numbers ---------------------------------------------------------------------

constexpr int kFormDigits = 18;
constexpr int kGeneralDigits = 15;
constexpr int kThreeDecimalWidth = 8;
constexpr int kScientificFrom = 19;  // digits before the point at 10^18 and above

// Up to 18 decimal digits, kept on the stack.
class DigitString {
  public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char operator[](std::size_t i) const { return data_[i]; }
    char& operator[](std::size_t i) { return data_[i]; }
    std::string_view view() const { return {data_, size_}; }
    void assign(std::string_view digits) {
        size_ = std::min(digits.size(), sizeof data_);
        std::copy_n(digits.data(), size_, data_);
    }
    void truncate(std::size_t size) { size_ = std::min(size, size_); }

  private:
    char data_[kFormDigits];
    std::size_t size_ = 0;
};

// A magnitude as decimal digits d1 d2 ... with the point after `pointPosition` of them
// (0 or negative below 1). No digits means zero.
struct DecimalForm {
    bool negative = false;
    DigitString digits;
    int pointPosition = 0;
};

// The magnitude's exact 18-significant-digit form, rounded to nearest.
DecimalForm eighteenDigitForm(double value) {
    DecimalForm form;
    form.negative = std::signbit(value);
    if (value == 0) {
        return form;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, kFormDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    char digits[kFormDigits];
    digits[0] = text[0];
    std::copy_n(text.data() + 2, kFormDigits - 1, digits + 1);
    form.digits.assign({digits, static_cast<std::size_t>(kFormDigits)});
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    form.pointPosition = exponent + 1;
    return form;
}

// Keeps the first `keep` digits, rounding half up on the first dropped one; a carry past the
// first digit gives "1" one place further left. Trailing zeros are kept.
void roundToDigits(DecimalForm& form, int keep) {
    if (keep >= static_cast<int>(form.digits.size())) {
        return;
    }
    if (keep < 0) {
        form.digits.truncate(0);
        return;
    }
    const bool roundUp = form.digits[static_cast<std::size_t>(keep)] >= '5';
    form.digits.truncate(static_cast<std::size_t>(keep));
    if (!roundUp) {
        return;
    }
    for (std::size_t i = form.digits.size(); i-- > 0;) {
        if (form.digits[i] != '9') {
            ++form.digits[i];
            return;
        }
        form.digits[i] = '0';
    }
    // Every kept digit was a nine: the value is a one, a place further left.
    form.digits.assign("1");
    ++form.pointPosition;
}

void dropTrailingZeros(DecimalForm& form) {
    const std::size_t last = form.digits.view().find_last_not_of('0');
    form.digits.truncate(last == std::string_view::npos ? 0 : last + 1);
}

// The digit standing `index` places after the first one, "0" where the form has none.
char digitAt(const DecimalForm& form, int index) {
    if (index < 0 || index >= static_cast<int>(form.digits.size())) {
        return '0';
    }
    return form.digits[static_cast<std::size_t>(index)];
}

// First digit, then the separator and the rest (if any), then "E" and the power.
std::string scientificText(DecimalForm form, DecimalSeparator separator, int minExponentDigits) {
    dropTrailingZeros(form);
    std::string text;
    if (form.negative) {
        text.push_back('-');
    }
    text.push_back(form.digits[0]);
    if (form.digits.size() > 1) {
        text.append(separator.utf8());
        text.append(form.digits.view().substr(1));
    }
    text.push_back('E');
    const int power = form.pointPosition - 1;
    if (power < 0) {
        text.push_back('-');
    }
    std::string magnitude = std::to_string(power < 0 ? -power : power);
    if (static_cast<int>(magnitude.size()) < minExponentDigits) {
        text.append(static_cast<std::size_t>(minExponentDigits) - magnitude.size(), '0');
    }
    text.append(magnitude);
    return text;
}

std::string specialValueText(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

// ---- Public interface --------------------------------------------------------------------

std::optional<DecimalSeparator> DecimalSeparator::fromCodePoint(char32_t codePoint) {
    if (!isScalarValue(codePoint) || !canSeparate(codePoint)) {
        return std::nullopt;
    }
    DecimalSeparator separator;
    separator.codePoint_ = codePoint;
    separator.size_ = encodeUtf8(codePoint, separator.bytes_);
    return separator;
}

std::optional<DecimalSeparator> DecimalSeparator::fromUtf8(std::string_view oneCharacter) {
    const auto codePoint = decodeSingleUtf8(oneCharacter);
    if (!codePoint) {
        return std::nullopt;
    }
    return fromCodePoint(*codePoint);
}

std::optional<long double> detail::readNumberPinned(std::string_view text,
                                                    DecimalSeparator separator) {
    const auto parts = NumberScanner(text, separator.utf8()).scan();
    if (!parts) {
        return std::nullopt;
    }
    return valueOf(*parts);
}

std::optional<long double> textToNumber(std::string_view text, DecimalSeparator separator) {
    detail::ExtendedPrecisionScope precision;
    return detail::readNumberPinned(text, separator);
}

std::string threeDecimalText(double value, DecimalSeparator separator) {
    if (!std::isfinite(value)) {
        return specialValueText(value);
    }
    DecimalForm form = eighteenDigitForm(value);
    roundToDigits(form, form.pointPosition + 3);
    // Rounding leaves either no digits or a leading non-zero one.
    if (form.digits.empty()) {
        form = DecimalForm{};
    }
    std::string text;
    if (form.pointPosition >= kScientificFrom) {
        text = scientificText(form, separator, 3);
    } else {
        if (form.negative) {
            text.push_back('-');
        }
        if (form.pointPosition <= 0) {
            text.push_back('0');
        }
        for (int i = 0; i < form.pointPosition; ++i) {
            text.push_back(digitAt(form, i));
        }
        text.append(separator.utf8());
        for (int i = 0; i < 3; ++i) {
            text.push_back(digitAt(form, form.pointPosition + i));
        }
    }
    // The width counts characters, not bytes: a separator may take several.
    const int characters =
        static_cast<int>(text.size() - (separator.utf8().size() - 1) *
                                           (text.find(separator.utf8()) != std::string::npos));
    if (characters < kThreeDecimalWidth) {
        text.insert(0, static_cast<std::size_t>(kThreeDecimalWidth - characters), ' ');
    }
    return text;
}

std::string generalText(double value, DecimalSeparator separator) {
    if (!std::isfinite(value)) {
        return specialValueText(value);
    }
    DecimalForm form = eighteenDigitForm(value);
    roundToDigits(form, kGeneralDigits);
    dropTrailingZeros(form);
    if (form.digits.empty()) {
        return "0";
    }
    if (form.pointPosition > kGeneralDigits || form.pointPosition < -3) {
        return scientificText(form, separator, 1);
    }
    std::string text;
    if (form.negative) {
        text.push_back('-');
    }
    const int digitCount = static_cast<int>(form.digits.size());
    if (form.pointPosition > 0) {
        for (int i = 0; i < form.pointPosition; ++i) {
            text.push_back(digitAt(form, i));
        }
        if (digitCount > form.pointPosition) {
            text.append(separator.utf8());
            text.append(form.digits.view().substr(static_cast<std::size_t>(form.pointPosition)));
        }
    } else {
        text.push_back('0');
        text.append(separator.utf8());
        text.append(static_cast<std::size_t>(-form.pointPosition), '0');
        text.append(form.digits.view());
    }
    return text;
}

}  // namespace korvelin
