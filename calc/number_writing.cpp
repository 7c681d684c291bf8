#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "decimal_digits.h"
#include "eighteen_digits.h"
#include "grams_text.h"
#include "number_text.h"

namespace korvelin {

namespace {

using detail::decimalDigitCount;
using detail::kDigitPairs;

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
    // All 18 places, for the caller to write in place.
    char* fillAll() {
        size_ = kFormDigits;
        return data_;
    }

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
    const detail::EighteenDigits eighteen = detail::eighteenDigits(std::fabs(value));
    // Two digits at a time, from a table, in independent pieces rather than one long chain of
    // divisions by ten.
    char* const digits = form.digits.fillAll();
    auto writeFour = [](std::uint32_t four, char* out) {
        std::copy_n(kDigitPairs + 2 * (four / 100), 2, out);
        std::copy_n(kDigitPairs + 2 * (four % 100), 2, out + 2);
    };
    const auto high = static_cast<std::uint32_t>(eighteen.digits / 1'000'000'000);  // 9 digits
    const auto low = static_cast<std::uint32_t>(eighteen.digits % 1'000'000'000);
    digits[0] = static_cast<char>('0' + high / 100'000'000);
    writeFour(high / 10'000 % 10'000, digits + 1);
    writeFour(high % 10'000, digits + 5);
    digits[9] = static_cast<char>('0' + low / 100'000'000);
    writeFour(low / 10'000 % 10'000, digits + 10);
    writeFour(low % 10'000, digits + 14);
    form.pointPosition = eighteen.exponent + 1;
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

// A number text built on the stack, with room in front for the three-decimal text's padding;
// the widths count characters, and a separator may take several bytes.
class TextBuffer {
  public:
    void push(char c) { data_[end_++] = c; }
    void append(std::string_view piece) {
        std::copy_n(piece.data(), piece.size(), data_ + end_);
        end_ += piece.size();
    }
    void appendSeparator(DecimalSeparator separator) {
        append(separator.utf8());
        extraBytes_ += separator.utf8().size() - 1;
    }
    void padToWidth(std::size_t width) {
        const std::size_t characters = end_ - begin_ - extraBytes_;
        if (characters < width) {
            begin_ -= width - characters;
            std::fill(data_ + begin_, data_ + begin_ + (width - characters), ' ');
        }
    }
    std::string text() const { return std::string(data_ + begin_, end_ - begin_); }

  private:
    static constexpr std::size_t kFront = kThreeDecimalWidth;
    // Sign, 18 digits, a separator of up to 4 bytes, and the decimals or the exponent.
    char data_[kFront + 48];
    std::size_t begin_ = kFront;
    std::size_t end_ = kFront;
    std::size_t extraBytes_ = 0;
};

// First digit, then the separator and the rest (if any), then "E" and the power.
void writeScientific(DecimalForm form, DecimalSeparator separator, int minExponentDigits,
                     TextBuffer& out) {
    dropTrailingZeros(form);
    if (form.negative) {
        out.push('-');
    }
    out.push(form.digits[0]);
    if (form.digits.size() > 1) {
        out.appendSeparator(separator);
        out.append(form.digits.view().substr(1));
    }
    out.push('E');
    const int power = form.pointPosition - 1;
    if (power < 0) {
        out.push('-');
    }
    char magnitude[8];
    int length = 0;
    for (int rest = power < 0 ? -power : power; length == 0 || rest != 0; rest /= 10) {
        magnitude[length++] = static_cast<char>('0' + rest % 10);
    }
    for (int i = length; i < minExponentDigits; ++i) {
        out.push('0');
    }
    while (length > 0) {
        out.push(magnitude[--length]);
    }
}

// The fixed notation: an optional "-", the integer part ("0" below 1), then the separator and
// `decimals` fraction digits if there are any; digits the form does not hold are zeros.
void writeFixed(const DecimalForm& form, DecimalSeparator separator, int decimals,
                TextBuffer& out) {
    if (form.negative) {
        out.push('-');
    }
    if (form.pointPosition <= 0) {
        out.push('0');
    }
    for (int i = 0; i < form.pointPosition; ++i) {
        out.push(digitAt(form, i));
    }
    if (decimals > 0) {
        out.appendSeparator(separator);
        for (int i = 0; i < decimals; ++i) {
            out.push(digitAt(form, form.pointPosition + i));
        }
    }
}

// The value rounded half away from zero at the third decimal, judged on its 18-digit form.
DecimalForm threeDecimalForm(double value) {
    DecimalForm form = eighteenDigitForm(value);
    roundToDigits(form, form.pointPosition + 3);
    // Rounding leaves either no digits or a leading non-zero one.
    if (form.digits.empty()) {
        form = DecimalForm{};
    }
    return form;
}

std::string specialValueText(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string threeDecimalText(double value, DecimalSeparator separator) {
    if (!std::isfinite(value)) {
        return specialValueText(value);
    }
    const DecimalForm form = threeDecimalForm(value);
    TextBuffer text;
    if (form.pointPosition >= kScientificFrom) {
        writeScientific(form, separator, 3, text);
    } else {
        writeFixed(form, separator, 3, text);
    }
    text.padToWidth(kThreeDecimalWidth);
    return text.text();
}

bool detail::threeDecimalDigitsInGeneral(double value, bool& negative, std::uint64_t& digits) {
    if (!std::isfinite(value)) {
        return false;
    }
    negative = false;
    digits = 0;
    if (value == 0) {
        return true;
    }
    const double magnitude = std::fabs(value);
    // The same rounding as threeDecimalForm, on the 18 digits as one integer: keep the first
    // N + 3 of them, up by one when the first dropped digit is 5 or more.
    const EighteenDigits eighteen = eighteenDigits(magnitude);
    const int keep = eighteen.exponent + 1 + 3;
    if (keep > 19) {
        return false;  // more digits than one integer holds, or the scientific form
    }
    if (keep >= kFormDigits) {
        digits = eighteen.digits * (keep == kFormDigits ? 1 : 10);
    } else if (keep >= 0) {
        const std::uint64_t unit =
            detail::kIntegerPowersOfTen[static_cast<std::size_t>(kFormDigits - keep)];
        digits = eighteen.digits / unit + (eighteen.digits % unit >= unit / 2);
    }
    // A value that rounds to zero is written without its sign.
    negative = digits != 0 && std::signbit(value);
    return true;
}

void detail::largeValueDigits(double value, bool& negative, std::uint64_t& digits, int& power) {
    const EighteenDigits eighteen = eighteenDigits(std::fabs(value));
    negative = std::signbit(value);
    digits = eighteen.digits;
    power = eighteen.exponent - (kFormDigits - 1);
    while (digits % 10 == 0) {
        digits /= 10;
        ++power;
    }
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
    TextBuffer text;
    if (form.pointPosition > kGeneralDigits || form.pointPosition < -3) {
        writeScientific(form, separator, 1, text);
    } else {
        const int digitCount = static_cast<int>(form.digits.size());
        writeFixed(form, separator, std::max(0, digitCount - form.pointPosition), text);
    }
    return text.text();
}

}  // namespace korvelin
