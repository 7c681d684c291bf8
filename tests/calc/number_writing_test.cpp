// The writing's shortcuts against the long way: the 18-digit form that both number texts round
// from, against the exact decimal value written out and rounded here (raw doubles of every
// exponent, exact ties at the 18th digit), and the general text of grams written from their digits,
// against the general text of the double they read back as.
#include "eighteen_digits.h"
#include "grams_text.h"
#include "mass_calculation_steps.h"
#include "number_text.h"
#include "powers_of_ten_table.h"
#include "real_traits.h"
#include "wide_integer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "extended_testing.h"

namespace korvelin {
namespace {

// The exact decimal value of a positive finite double by schoolbook arithmetic in base 10^9
// (m * 2^e as m * 2^e, or below 1 as m * 5^-e / 10^-e), rounded to 18 significant digits with
// ties to even and written as "d.ddddddddddddddddde+XX".
std::string exactly(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & 0xFFFFFFFFFFFFFu) | (biased != 0 ? std::uint64_t{1} << 52 : 0);
    const int e = (biased != 0 ? biased : 1) - 1075;
    constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs = {static_cast<std::uint32_t>(m % kBase),
                                        static_cast<std::uint32_t>(m / kBase % kBase),
                                        static_cast<std::uint32_t>(m / kBase / kBase)};
    auto multiply = [&limbs](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        for (; carry != 0; carry /= kBase) {
            limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
        }
    };
    for (int left = e; left > 0; left -= 29) {
        multiply(std::uint32_t{1} << std::min(left, 29));
    }
    for (int left = -e; left > 0; left -= 13) {
        std::uint32_t five = 1;
        for (int i = std::min(left, 13); i > 0; --i) {
            five *= 5;
        }
        multiply(five);
    }
    std::string digits;
    for (std::size_t i = limbs.size(); i-- > 0;) {
        const std::string limb = std::to_string(limbs[i]);
        digits += digits.empty() ? limb : std::string(9 - limb.size(), '0') + limb;
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    int exponent = static_cast<int>(digits.size()) - 1 - std::max(-e, 0);
    std::string kept = digits.substr(0, 18);
    kept.resize(18, '0');
    if (digits.size() > 18) {
        const bool aboveHalf =
            digits[18] > '5' ||
            (digits[18] == '5' && digits.find_first_not_of('0', 19) != std::string::npos);
        const bool tie = digits[18] == '5' && !aboveHalf;
        if (aboveHalf || (tie && (kept.back() - '0') % 2 == 1)) {
            std::size_t i = kept.size();
            while (i > 0 && kept[i - 1] == '9') {
                kept[--i] = '0';
            }
            if (i == 0) {
                kept = "1" + std::string(17, '0');
                ++exponent;
            } else {
                ++kept[i - 1];
            }
        }
    }
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return kept.substr(0, 1) + "." + kept.substr(1) + suffix;
}

std::string ours(double value) {
    const detail::EighteenDigits form = detail::eighteenDigits(value);
    const std::string digits = std::to_string(form.digits);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", form.exponent < 0 ? '-' : '+',
                  std::abs(form.exponent));
    return digits.substr(0, 1) + "." + digits.substr(1) + exponent;
}

void expectAgreement(double value, std::uint64_t& mismatches) {
    if (ours(value) != exactly(value) && ++mismatches <= 5) {
        ADD_FAILURE() << exactly(value) << " written as " << ours(value);
    }
}

TEST(EighteenDigits, AreTheExactValueRoundedOnEveryKindOfDouble) {
    std::mt19937_64 random(0x6569676874656e00u);
    std::uint64_t mismatches = 0;
    for (int i = 0; i < 300'000; ++i) {
        std::uint64_t bits = random() & 0x7FFFFFFFFFFFFFFFu;
        if (i % 2 == 0) {
            // Exponents where masses and their roundings live: 1e-12 to 1e20.
            bits = (bits & 0x800FFFFFFFFFFFFFu) |
                   (static_cast<std::uint64_t>(983 + random() % 110) << 52);
        }
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value) && value != 0) {
            expectAgreement(value, mismatches);
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST(EighteenDigits, RoundTiesToEven) {
    // m / 2^j has the digits of m * 5^j; with an odd m of the right size they are exactly 19,
    // the last a 5: a tie at the 18th digit.
    std::mt19937_64 random(0x7469657300000000u);
    std::uint64_t mismatches = 0;
    for (int i = 0; i < 200'000; ++i) {
        const int j = 3 + static_cast<int>(random() % 20);
        std::uint64_t five = 1;
        for (int k = 0; k < j; ++k) {
            five *= 5;
        }
        const std::uint64_t lowest = 1'000'000'000'000'000'000u / five + 1;
        const std::uint64_t highest =
            std::min<std::uint64_t>(10'000'000'000'000'000'000u / five, std::uint64_t{1} << 53);
        if (highest <= lowest) {
            continue;
        }
        const std::uint64_t m = (lowest + random() % (highest - lowest)) | 1;
        expectAgreement(std::ldexp(static_cast<double>(m), -j), mismatches);
    }
    for (double value : {19.96569, 2.675, 0.0005, 1.0005, 99999.9995, 1e17, 1e18,
                         9.999999999999999e17, 0.1, 1e-10, 123456789012345678.0, 2543.4}) {
        expectAgreement(value, mismatches);
    }
    EXPECT_EQ(mismatches, 0u);
}

// Doubles of about 10^39 whose exact value, scaled to 18 digits, lies 2^-52 of a unit above and
// below half a unit: nearer than the scaled power's product can tell, so the big integers decide.
TEST(EighteenDigits, NearAHalfAreTheExactValueRounded) {
    std::uint64_t mismatches = 0;
    for (double value : {0x1.7df8cb439282bp+129, 0x1.1b5a3f0eba1aap+130}) {
        expectAgreement(value, mismatches);
    }
    EXPECT_EQ(mismatches, 0u);
}

// Thousandths as the three-decimal text gives them back, against that text read back.
TEST(ThreeDecimalDigits, AreTheDigitsOfTheThreeDecimalText) {
    std::mt19937_64 random(0x7468726565000000u);
    std::uint64_t mismatches = 0;
    for (int i = 0; i < 300'000; ++i) {
        std::uint64_t bits = random();
        bits =
            (bits & 0x800FFFFFFFFFFFFFu) | (static_cast<std::uint64_t>(1000 + random() % 90) << 52);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (i % 7 == 0) {  // halves of a thousandth, which round up
            value = (static_cast<double>(random() % 2'000'000) + 0.5) / 1000;
        }
        bool negative = false;
        std::uint64_t digits = 0;
        if (!detail::threeDecimalDigits(value, negative, digits)) {
            continue;
        }
        std::string expected = threeDecimalText(value, DecimalSeparator{});
        expected.erase(0, expected.find_first_not_of(' '));
        std::string written = (negative ? "-" : "") + std::to_string(digits / 1000) + "." +
                              std::to_string(1000 + digits % 1000).substr(1);
        if (written != expected && ++mismatches <= 5) {
            ADD_FAILURE() << value << ": " << written << " / " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

// Masses whose 18-digit form stands on half a thousandth though the double lies just below it,
// which rounds them up; exact binary halves; and the largest masses whose thousandths are taken
// from the double's bits, around 2^43 and 2^53 / 1000, the first ones past them, and masses
// whose 18-digit form rounds away the third decimal itself, which the thousandths of the double
// alone would keep.
TEST(ThreeDecimalDigits, NearAHalfFollowTheEighteenDigitForm) {
    const struct {
        double value;
        const char* text;
    } kCases[] = {
        {0.0195, "   0.020"},
        {0.2185, "   0.219"},
        {2.5585, "   2.559"},
        {15.6555, "  15.656"},
        {-25.9055, " -25.906"},
        {101.8065, " 101.807"},
        {1945.4665, "1945.467"},
        {12937403.1645, "12937403.165"},
        {131749539.4005, "131749539.401"},
        {-3223192932.8915, "-3223192932.892"},
        {12510160517.8855, "12510160517.886"},
        {420949919831.2995, "420949919831.300"},
        {2612298434211.9585, "2612298434211.959"},
        {3395645571514.3335, "3395645571514.334"},
        {0.0625, "   0.063"},
        {-2.5625, "  -2.563"},
        {1.0005, "   1.000"},
        {8796093022207.999, "8796093022207.999"},
        {8796093022208.0, "8796093022208.000"},
        {9007199254740.99, "9007199254740.990"},
        {9007199254740.992, "9007199254740.992"},
        {9007199254740.994, "9007199254740.994"},
        {1e15 + 0.125, "1000000000000000.120"},
        {1125899906842623.875, "1125899906842623.880"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(threeDecimalText(c.value, DecimalSeparator{}), c.text) << c.value;
        bool negative = false;
        std::uint64_t digits = 0;
        ASSERT_TRUE(detail::threeDecimalDigits(c.value, negative, digits)) << c.value;
        std::string text = std::string(negative ? "-" : "") + std::to_string(digits / 1000) + "." +
                           std::to_string(1000 + digits % 1000).substr(1);
        text.insert(0, text.size() < 8 ? 8 - text.size() : 0, ' ');
        EXPECT_EQ(text, c.text) << c.value;
    }
}

// Masses of 10^16 and more rounded to grams without their three-decimal text, against that text
// read back: every exponent up to the largest double, both signs, both forms of the text (fixed
// below 10^18, scientific above), powers of ten that the reading takes in one step and in
// several, and the values around each change.
TEST(LargeMassGrams, AreTheThreeDecimalTextReadBack) {
    std::vector<double> values = {1e16,
                                  9999999999999998.0,
                                  1e17,
                                  999999999999999872.0,
                                  1e18,
                                  1000000000000000128.0,
                                  1e19,
                                  1e20,
                                  123456789012345678e27,
                                  1e44,
                                  1e45,
                                  1e46,
                                  1e300,
                                  std::numeric_limits<double>::max()};
    std::mt19937_64 random(0x6c61726765000000u);
    for (int i = 0; i < 100'000; ++i) {
        std::uint64_t bits = (random() & 0x800FFFFFFFFFFFFFu) |
                             (static_cast<std::uint64_t>(1077 + random() % 970) << 52);
        if (i % 3 == 0) {
            bits = (bits & 0x800FFFFFFFFFFFFFu) |
                   (static_cast<std::uint64_t>(1076 + random() % 100) << 52);
        }
        double value;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    const DecimalSeparator separators[] = {DecimalSeparator{},
                                           *DecimalSeparator::fromCodePoint(U'\u066B')};
    std::uint64_t mismatches = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (const double value : {values[i], -values[i]}) {
            if (std::fabs(value) < 1e16) {
                continue;
            }
            const DecimalSeparator separator = separators[i % 2];
            const std::string text = threeDecimalText(value, separator);
            const Extended readBack = reading::readNumber<Extended>(text, separator);
            const Extended direct = steps::readLargeMass<Extended>(value);
            if (!sameBits(direct, readBack) && ++mismatches <= 5) {
                ADD_FAILURE() << "«" << text << "»";
            }
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST(GeneralTextOfThousandths, IsTheGeneralTextOfTheGramsReadBack) {
    std::mt19937_64 random(0x6772616d73000000u);
    const DecimalSeparator separators[] = {DecimalSeparator{},
                                           *DecimalSeparator::fromCodePoint(U'\u066B')};
    std::uint64_t mismatches = 0;
    for (int i = 0; i < 300'000; ++i) {
        // Every number of digits up to 15, more often the small ones.
        std::uint64_t limit = 1;
        for (std::uint64_t digits = 1 + random() % 15; digits > 0; --digits) {
            limit *= 10;
        }
        std::uint64_t thousandths = random() % limit;
        if (i % 5 == 0) {
            thousandths = detail::kThousandthsWrittenDirectly - 1 - random() % 1000;
        }
        const bool negative = (random() & 1) != 0;
        const DecimalSeparator separator = separators[i % 2];
        Extended grams = Extended::fromUnsigned(thousandths) / Extended::fromUnsigned(1000);
        const double rounded = toDouble(negative ? -grams : grams);
        const detail::ThousandthsText text(negative, thousandths, separator);
        char bytes[40];
        const std::string direct(bytes, text.writeTo(bytes));
        if ((direct != generalText(rounded, separator) || text.size() != direct.size()) &&
            ++mismatches <= 5) {
            ADD_FAILURE() << thousandths << ": " << direct << " / "
                          << generalText(rounded, separator);
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

// The page's module makes the powers of ten as it runs and the other builds store what the
// compiler made: the same entries for every power, each 10^k exactly while it fits 128 bits.
TEST(PowersOfTen, MadeAsTheProgramRunsAreTheStoredOnes) {
    using detail::PowerOfTen;
    static constexpr detail::powers_table::Table stored = detail::powers_table::make();
    const detail::powers_table::Table made = detail::powers_table::madeAtRunTime();
    for (int k = detail::kLowestTablePower; k <= detail::kHighestTablePower; ++k) {
        const std::size_t index = detail::tableIndexOf(k);
        ASSERT_EQ(made[index], stored[index]) << k;
        ASSERT_EQ(detail::powerOfTen(k), stored[index]) << k;
    }
    detail::Wide exact{0, 1};
    for (int k = 0; k <= 38; ++k,
             exact = {exact.high * 10 + detail::multiplyWide(exact.low, 10).high, exact.low * 10}) {
        const PowerOfTen& power = detail::powerOfTen(k);
        const int shift =
            std::countl_zero(exact.high != 0 ? exact.high : exact.low) + (exact.high != 0 ? 0 : 64);
        const detail::Wide shifted =
            shift == 0    ? exact
            : shift < 64  ? detail::Wide{(exact.high << shift) | (exact.low >> (64 - shift)),
                                        exact.low << shift}
            : shift == 64 ? detail::Wide{exact.low, 0}
                          : detail::Wide{exact.low << (shift - 64), 0};
        EXPECT_EQ(power.high, shifted.high) << k;
        EXPECT_EQ(power.low, shifted.low) << k;
        EXPECT_EQ(power.exponent, -shift) << k;
    }
}

}  // namespace
}  // namespace korvelin
