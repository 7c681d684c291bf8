#include "eighteen_digits.h"

#include <array>
#include <charconv>
#include <string_view>

#include "bit_cast.h"
#include "nearest_even.h"
#include "wide_integer.h"

namespace korvelin::detail {

namespace {

constexpr std::uint64_t kLowest = 100'000'000'000'000'000;    // 10^17
constexpr std::uint64_t kBeyond = 1'000'000'000'000'000'000;  // 10^18
constexpr int kMaxFivePower = 27;                             // 5^27 < 2^64

constexpr auto kFivePowers = [] {
    std::array<std::uint64_t, kMaxFivePower + 1> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k) {
        powers[k] = powers[k - 1] * 5;
    }
    return powers;
}();

// By the library's shortest-exact formatting, for the values the integer way does not cover.
EighteenDigits byLibrary(double magnitude) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    EighteenDigits form;
    form.digits = static_cast<std::uint64_t>(text[0] - '0');
    for (std::size_t i = 2; i < 19; ++i) {
        form.digits = form.digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    const std::size_t e = text.find('e');
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    form.exponent);
    return form;
}

// m * 5^k * 2^shift rounded to an integer, ties to even; false when that does not fit 64 bits
// or would drop 64 bits or more, which only values far from a mass's size do.
bool scaledAndRounded(std::uint64_t m, int k, int shift, std::uint64_t& out) {
    const Wide product = multiplyWide(m, kFivePowers[static_cast<std::size_t>(k)]);
    if (shift >= 0) {
        if (product.high != 0 || shift >= 64 || (product.low >> (63 - shift)) > 1) {
            return false;
        }
        out = product.low << shift;
        return true;
    }
    const int drop = -shift;
    if (drop >= 64 || (product.high >> drop) != 0) {
        return false;
    }
    // The kept part, and the dropped bits with the first of them on top.
    const std::uint64_t kept = (product.low >> drop) | (product.high << (64 - drop));
    out = kept + roundsUp(kept, product.low << (64 - drop));
    return true;
}

}  // namespace

EighteenDigits eighteenDigits(double magnitude) {
    const auto bits = bitCast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & 0xFFFFFFFFFFFFFu;
    if (biased == 0) {
        return byLibrary(magnitude);  // subnormal
    }
    const std::uint64_t m = fraction | (std::uint64_t{1} << 52);
    const int e = biased - 1075;  // magnitude = m * 2^e
    // floor(log10(2^(52 + e))) is the decimal exponent or one below it. The lower one is tried
    // first: from the larger scale, the rounding is at the right place whenever the result
    // stays below 10^18.
    const int estimate = ((52 + e) * 78913) >> 18;
    for (int exponent = estimate; exponent <= estimate + 1; ++exponent) {
        const int k = 17 - exponent;  // the digits are magnitude * 10^k, rounded
        std::uint64_t digits;
        if (k < 0 || k > kMaxFivePower || !scaledAndRounded(m, k, e + k, digits)) {
            break;
        }
        if (digits < kBeyond) {
            return {digits, exponent};
        }
        if (digits == kBeyond) {
            return {kLowest, exponent + 1};  // rounded up to the next power of ten
        }
    }
    return byLibrary(magnitude);
}

}  // namespace korvelin::detail
