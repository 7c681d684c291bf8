#include "eighteen_digits.h"

#include <algorithm>
#include <array>
#include <bit>

#include "bit_cast.h"
#include "nearest_even.h"
#include "powers_of_ten_table.h"
#include "wide_integer.h"

namespace korvelin::detail {

namespace {

constexpr std::uint64_t kLowest = 100'000'000'000'000'000;    // 10^17
constexpr std::uint64_t kBeyond = 1'000'000'000'000'000'000;  // 10^18
constexpr int kMaxFivePower = 27;                             // 5^27 < 2^64
constexpr std::uint32_t kSmallPowersOfTen[] = {
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

constexpr auto kFivePowers = [] {
    std::array<std::uint64_t, kMaxFivePower + 1> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k) {
        powers[k] = powers[k - 1] * 5;
    }
    return powers;
}();

// A non-negative integer of up to 1536 bits in 32-bit limbs, least significant first: enough
// for a double's significand times any power of two and of ten that its exact form needs.
class BigInteger {
  public:
    explicit BigInteger(std::uint64_t value) {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = 2;
        trim();
    }

    void multiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(carry);
        }
    }
    // Divides in place; the remainder is returned.
    std::uint32_t divideBy(std::uint32_t divisor) {
        std::uint64_t rest = 0;
        for (std::size_t i = size_; i-- > 0;) {
            const std::uint64_t dividend = (rest << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(dividend / divisor);
            rest = dividend % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(rest);
    }
    void shiftLeft(int bits) {
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        limbs_[size_] = 0;
        for (std::size_t i = size_ + 1; i-- > 0;) {
            const std::uint32_t low = i == 0 || part == 0 ? 0 : limbs_[i - 1] >> (32 - part);
            limbs_[i + whole] = (part == 0 ? limbs_[i] : limbs_[i] << part) | low;
        }
        std::fill_n(limbs_.begin(), whole, 0u);
        size_ += whole + 1;
        trim();
    }
    // Shifts right; true when a bit shifted out was set.
    bool shiftRight(int bits) {
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        bool lost = false;
        for (std::size_t i = 0; i < std::min(whole, size_); ++i) {
            lost = lost || limbs_[i] != 0;
        }
        if (whole >= size_) {
            size_ = 0;
            return lost;
        }
        lost = lost || (part != 0 && (limbs_[whole] << (32 - part)) != 0);
        for (std::size_t i = 0; i + whole < size_; ++i) {
            const std::uint32_t high =
                part == 0 || i + whole + 1 >= size_ ? 0 : limbs_[i + whole + 1] << (32 - part);
            limbs_[i] = (limbs_[i + whole] >> part) | high;
        }
        size_ -= whole;
        trim();
        return lost;
    }
    // The value where it fits 64 bits; the largest 64-bit value where it does not.
    std::uint64_t saturated() const {
        if (size_ > 2) {
            return ~std::uint64_t{0};
        }
        return (size_ > 1 ? std::uint64_t{limbs_[1]} << 32 : 0) | (size_ > 0 ? limbs_[0] : 0);
    }

  private:
    void trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) {
            --size_;
        }
    }

    std::array<std::uint32_t, 48> limbs_{};
    std::size_t size_ = 0;
};

// m * 2^e * 10^k rounded to an integer, ties to even (2^63 or more where it is that large).
// Twice the value is divided by the powers of ten and of two one after another, which floors
// it as one division would: the quotient's last bit is the rounding bit, and any remainder on
// the way the sticky rest.
std::uint64_t scaledExactly(std::uint64_t m, int e, int k) {
    BigInteger x(m);
    for (int left = k; left > 0; left -= 9) {
        x.multiplyBy(kSmallPowersOfTen[static_cast<std::size_t>(std::min(left, 9))]);
    }
    x.shiftLeft(1 + std::max(e, 0));
    bool sticky = false;
    for (int left = -k; left > 0; left -= 9) {
        sticky = x.divideBy(kSmallPowersOfTen[static_cast<std::size_t>(std::min(left, 9))]) != 0 ||
                 sticky;
    }
    sticky = x.shiftRight(std::max(-e, 0)) || sticky;
    const std::uint64_t doubled = x.saturated();
    const std::uint64_t quotient = doubled >> 1;
    const std::uint64_t dropped = ((doubled & 1) != 0 ? kHalf : 0) | (sticky ? 1 : 0);
    return quotient + roundsUp(quotient, dropped);
}

// The 18-digit form by exact integer arithmetic, for the values the 64-bit way does not cover
// (subnormals, and magnitudes far from a mass's size).
EighteenDigits exactly(std::uint64_t m, int e) {
    // floor(log10(m * 2^e)) is near this; the digits tell when it is one off.
    int exponent = ((63 - std::countl_zero(m) + e) * 78913) >> 18;
    for (;;) {
        const std::uint64_t digits = scaledExactly(m, e, 17 - exponent);
        if (digits == kBeyond) {
            return {kLowest, exponent + 1};  // rounded up to the next power of ten
        }
        if (digits > kBeyond) {
            ++exponent;
        } else if (digits < kLowest) {
            --exponent;
        } else {
            return {digits, exponent};
        }
    }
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

// m * 2^e * 10^k rounded to an integer, ties to even, by one product with the table's 128-bit
// power: false where that product's error could reach the rounding, or for a result beyond
// 64 bits. Every cut (the table's, and the product's bits below its top 128) makes it smaller
// than the exact value, by less than 2^-54 of a unit for a result below 2^64: 326 * 2^-127 of
// the result from the table, less than 2^-64 from the product. So it rounds as the exact
// value does unless its fraction lies within that of a half; a margin of 2^-48 sends those,
// and any exact tie, to the big integers.
bool scaledByTable(std::uint64_t m, int e, int k, std::uint64_t& out) {
    if (k < kLowestTablePower || k > kHighestTablePower) {
        return false;
    }
    const PowerOfTen& power = powerOfTen(k);
    const Wide upper = multiplyWide(m, power.high);
    const Wide lower = multiplyWide(m, power.low);
    // The product's top 128 bits, weighing 2^(64 + e + power.exponent) each.
    const std::uint64_t middle = upper.low + lower.high;
    const std::uint64_t top = upper.high + (middle < upper.low);
    const int shift = -(64 + e + power.exponent);  // bits of (top, middle) below the units
    std::uint64_t whole;
    std::uint64_t fraction;  // the first bit below the units on top
    if (shift > 64 && shift < 128) {
        whole = top >> (shift - 64);
        fraction = (top << (128 - shift)) | (middle >> (shift - 64));
    } else if (shift == 64) {
        whole = top;
        fraction = middle;
    } else if (shift > 0 && shift < 64 && (top >> shift) == 0) {
        whole = (top << (64 - shift)) | (middle >> shift);
        fraction = middle << (64 - shift);
    } else {
        return false;
    }
    constexpr std::uint64_t kMargin = std::uint64_t{1} << 16;  // 2^-48 of a unit
    const std::uint64_t fromHalf = fraction > kHalf ? fraction - kHalf : kHalf - fraction;
    if (fromHalf <= kMargin || whole == ~std::uint64_t{0}) {
        return false;
    }
    out = whole + (fraction > kHalf);
    return true;
}

}  // namespace

EighteenDigits eighteenDigits(double magnitude) {
    const auto bits = bitCast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & 0xFFFFFFFFFFFFFu;
    if (biased == 0) {
        return exactly(fraction, -1074);  // subnormal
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
        const bool exactInSixtyFourBits =
            k >= 0 && k <= kMaxFivePower && scaledAndRounded(m, k, e + k, digits);
        if (!exactInSixtyFourBits && !scaledByTable(m, e, k, digits)) {
            break;
        }
        if (digits < kBeyond) {
            return {digits, exponent};
        }
        if (digits == kBeyond) {
            return {kLowest, exponent + 1};  // rounded up to the next power of ten
        }
    }
    return exactly(m, e);
}

}  // namespace korvelin::detail
