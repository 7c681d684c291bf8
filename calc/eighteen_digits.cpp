#include "eighteen_digits.h"

#include <algorithm>
#include <array>
#include <bit>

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

// A non-negative integer of up to 1536 bits in 32-bit limbs, least significant first: enough
// for a double's significand times any power of two and of ten that its exact form needs.
class BigInteger {
  public:
    explicit BigInteger(std::uint64_t value) {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = limbs_[1] != 0 ? 2 : limbs_[0] != 0 ? 1 : 0;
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
    void multiplyByPowerOfTen(int power) {
        for (; power >= 9; power -= 9) {
            multiplyBy(1'000'000'000);
        }
        std::uint32_t rest = 1;
        for (; power > 0; --power) {
            rest *= 10;
        }
        multiplyBy(rest);
    }
    void shiftLeft(int bits) {
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        if (size_ == 0) {
            return;
        }
        limbs_[size_] = 0;
        for (std::size_t i = size_ + 1; i-- > 0;) {
            const std::uint32_t low = i == 0 || part == 0 ? 0 : limbs_[i - 1] >> (32 - part);
            limbs_[i + whole] = (part == 0 ? limbs_[i] : limbs_[i] << part) | low;
        }
        std::fill_n(limbs_.begin(), whole, 0u);
        size_ += whole + 1;
        trim();
    }
    void shiftRightByOne() {
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint32_t high = i + 1 < size_ ? limbs_[i + 1] << 31 : 0;
            limbs_[i] = (limbs_[i] >> 1) | high;
        }
        trim();
    }
    // *this - other, for other not above *this.
    void subtract(const BigInteger& other) {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t taken = (i < other.size_ ? other.limbs_[i] : 0) + borrow;
            borrow = limbs_[i] < taken;
            limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - taken);
        }
        trim();
    }

    friend int compare(const BigInteger& a, const BigInteger& b) {
        if (a.size_ != b.size_) {
            return a.size_ < b.size_ ? -1 : 1;
        }
        for (std::size_t i = a.size_; i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) {
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
            }
        }
        return 0;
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

// m * 2^e * 10^k rounded to an integer, ties to even, for a result below 2^64.
std::uint64_t scaledExactly(std::uint64_t m, int e, int k) {
    BigInteger numerator(m);
    BigInteger denominator(1);
    (e >= 0 ? numerator : denominator).shiftLeft(e >= 0 ? e : -e);
    if (k >= 0) {
        numerator.multiplyByPowerOfTen(k);
    } else {
        denominator.multiplyByPowerOfTen(-k);
    }
    // Long division one bit at a time: the quotient has at most 64.
    std::uint64_t quotient = 0;
    BigInteger shifted = denominator;
    shifted.shiftLeft(63);
    for (int bit = 63; bit >= 0; --bit, shifted.shiftRightByOne()) {
        if (compare(numerator, shifted) >= 0) {
            numerator.subtract(shifted);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    // The remainder against half the divisor, as the dropped bits' word would say it.
    numerator.shiftLeft(1);
    const int half = compare(numerator, denominator);
    const std::uint64_t dropped = half < 0 ? 0 : half == 0 ? kHalf : kHalf | 1;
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
    return exactly(m, e);
}

}  // namespace korvelin::detail
