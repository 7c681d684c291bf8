#include "number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace korvelin {
namespace {

const DecimalSeparator dot{};
const DecimalSeparator comma = *DecimalSeparator::fromCodePoint(U',');
const DecimalSeparator arabic = *DecimalSeparator::fromCodePoint(U'\u066B');  // two bytes

// ---- Text to number: accepted forms --------------------------------------------------------

struct Accepted {
    std::string text;
    long double value;
};

TEST(TextToNumber, AcceptsEveryPartOfTheForm) {
    const Accepted cases[] = {
        {"0", 0.0L},
        {"57", 57.0L},
        {"7.85", 7.85L},
        {".5", 0.5L},
        {"5.", 5.0L},
        {".", 0.0L},
        {"+3", 3.0L},
        {"-3", -3.0L},
        {"+.5", 0.5L},
        {"   12.5   ", 12.5L},
        {"1e3", 1000.0L},
        {"1E3", 1000.0L},
        {"1e+3", 1000.0L},
        {"25e-1", 2.5L},
        {"1e", 1.0L},
        {"1e+", 1.0L},
        {"1e-", 1.0L},
        {".e5", 0.0L},
        {"0e4999", 0.0L},
        {"000123", 123.0L},
        {"0.000123", 0.000123L},
        {"1e-27", 1e-27L},
        {"123456789012345678.9", 123456789012345678.9L},
    };
    for (const auto& c : cases) {
        const auto value = textToNumber(c.text, dot);
        ASSERT_TRUE(value.has_value()) << "«" << c.text << "»";
        EXPECT_EQ(*value, c.value) << "«" << c.text << "»";
    }
}

TEST(TextToNumber, KeepsTheSignOfZero) {
    for (const char* text : {"-0", "-.", "-0.000", "-1e-4999", "-0e10"}) {
        const auto value = textToNumber(text, dot);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(*value, 0.0L) << text;
        EXPECT_TRUE(std::signbit(*value)) << text;
    }
    EXPECT_FALSE(std::signbit(*textToNumber("0", dot)));
}

TEST(TextToNumber, RefusesEverythingElse) {
    const std::string refused[] = {
        "", " ", "   ", "+", "-", "e5", "\t1", "1\t", "\r1", "1\r", "\n", "1 000", "1 e5", "- 5",
        "+-5", "--5", "1,5", "1.5.2", "1..5", "1,000.5", "INF", "NAN", "inf", "$5", "1e5000",
        "1e50000",
        // Exponent digits stop once 500 is reached; the digit left over makes the text invalid
        // even where the value would be zero.
        "0e5000", "1e-5000", "-0e50000", "1ee5", "1e+-5", "1e5.5", "0x10", "1f", "١",
        std::string("1\0", 2), std::string("\0", 1), "\xff", "1\xd0",
        "\xe2\x80\x89"
        "1",  // a thin space is not a blank
    };
    for (const auto& text : refused) {
        EXPECT_FALSE(textToNumber(text, dot).has_value()) << "«" << text << "»";
    }
}

TEST(TextToNumber, FollowsTheGivenSeparatorOnly) {
    EXPECT_EQ(textToNumber("7,85", comma), 7.85L);
    EXPECT_FALSE(textToNumber("7.85", comma).has_value());
    EXPECT_EQ(textToNumber("-,5", comma), -0.5L);
    EXPECT_EQ(textToNumber("7\u066B85", arabic), 7.85L);
    EXPECT_FALSE(textToNumber("7.85", arabic).has_value());
    EXPECT_FALSE(textToNumber("7\xD9", arabic).has_value());  // half of the separator
    EXPECT_EQ(textToNumber("\u066B", arabic), 0.0L);
}

// ---- Text to number: range ------------------------------------------------------------------

TEST(TextToNumber, FailsOutsideTheExtendedRangeOnly) {
    EXPECT_FALSE(textToNumber("2e4932", dot).has_value());
    EXPECT_FALSE(textToNumber("-2e4932", dot).has_value());
    EXPECT_FALSE(textToNumber("1e4999", dot).has_value());
    EXPECT_TRUE(textToNumber("1.1e4932", dot).has_value());
    EXPECT_TRUE(textToNumber("1e4932", dot).has_value());

    const auto tiny = textToNumber("1e-4950", dot);
    ASSERT_TRUE(tiny.has_value());
    EXPECT_GT(*tiny, 0.0L);
    EXPECT_LT(*tiny, std::numeric_limits<long double>::min());  // a denormal, no failure
    EXPECT_EQ(textToNumber("1e-4999", dot), 0.0L);
}

TEST(TextToNumber, ChecksTheRangeOfTheMantissaBeforeTheExponent) {
    // The digits alone leave the range; the exponent would bring them back, too late.
    EXPECT_FALSE(textToNumber("1" + std::string(4940, '0') + "e-4940", dot).has_value());
    EXPECT_FALSE(textToNumber("0." + std::string(5000, '7'), dot).has_value());
    // Many fraction digits with a large exponent: no intermediate overflow.
    const auto value = textToNumber("0." + std::string(300, '0') + "1e4000", dot);
    ASSERT_TRUE(value.has_value());
    EXPECT_NEAR(static_cast<double>(std::log10(*value)), 3699.0, 1e-12);
    const auto small = textToNumber(std::string(4000, '9') + "e-4950", dot);
    ASSERT_TRUE(small.has_value());
    EXPECT_NEAR(static_cast<double>(std::log10(*small)), -950.0, 1e-12);
}

TEST(TextToNumber, SurvivesAMegabyteOfDigitsInLinearTime) {
    const std::string zeros(1 << 20, '0');
    EXPECT_EQ(textToNumber(zeros, dot), 0.0L);
    EXPECT_EQ(textToNumber("0." + std::string(4000, '0') + "1e4001", dot), 1.0L);
    EXPECT_EQ(textToNumber("0." + zeros + "1", dot), 0.0L);
    EXPECT_FALSE(textToNumber(std::string(1 << 20, '7'), dot).has_value());
    EXPECT_EQ(textToNumber("0." + std::string(1 << 20, '0'), dot), 0.0L);
    EXPECT_FALSE(textToNumber(std::string(1 << 20, ' ') + "x", dot).has_value());
}

// Up to 19 significant digits and powers of ten from -27 to 27, the value must be the correctly
// rounded one; the C library's reading is exact there.
TEST(TextToNumber, IsCorrectlyRoundedForNineteenDigitsAndSmallPowers) {
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<int> digitCount(1, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> power(-27, 27);
    for (int i = 0; i < 20000; ++i) {
        std::string digits;
        const int n = digitCount(random);
        for (int k = 0; k < n; ++k) {
            digits.push_back(static_cast<char>('0' + digit(random)));
        }
        const int p = power(random);
        // The same digits written with an exponent, and with the separator moved instead.
        const std::string withExponent = digits + "e" + std::to_string(p);
        const long double expected = std::strtold(withExponent.c_str(), nullptr);
        EXPECT_EQ(textToNumber(withExponent, dot), expected) << withExponent;
        if (p < 0 && -p <= n) {
            std::string moved = digits;
            moved.insert(moved.size() - static_cast<std::size_t>(-p), ".");
            EXPECT_EQ(textToNumber(moved, dot), expected) << moved;
        }
    }
}

TEST(TextToNumber, IsCorrectlyRoundedWithTrailingZerosInTheInteger) {
    // Nineteen significant digits followed by zeros: still one rounding.
    const std::string text = "1234567890123456789000";
    EXPECT_EQ(textToNumber(text, dot), std::strtold(text.c_str(), nullptr));
}

// Beyond those powers the value may be off by a few units in the last place, no more.
TEST(TextToNumber, StaysCloseForLargePowers) {
    const Accepted cases[] = {
        {"1e400", 1e400L},
        {"1e0500", 1e500L},
        {"1.1e4932", 1.1e4932L},
        {"1e-300", 1e-300L},
        {"123456789e-4000", 123456789e-4000L},
        {"31415926535e3000", 31415926535e3000L},
        {"1e-28", 1e-28L},
        {"7e31", 7e31L},
    };
    for (const auto& c : cases) {
        const auto value = textToNumber(c.text, dot);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_LE(std::fabs(*value - c.value), std::fabs(c.value) * 1e-18L) << c.text;
    }
}

// ---- Separators ------------------------------------------------------------------------------

TEST(DecimalSeparator, RefusesCharactersThatWouldMakeNumbersAmbiguous) {
    for (char32_t c : {U'0', U'9', U'+', U'-', U'e', U'E', U' ', U'\t', U'\r', U'\n', U'\0',
                       char32_t{0x7F}, char32_t{0x85}, char32_t{0xD800}, char32_t{0x110000}}) {
        EXPECT_FALSE(DecimalSeparator::fromCodePoint(c).has_value()) << static_cast<int>(c);
    }
    for (const char* text : {"", ",,", "ab", "\xD9", "\xC0\xAE", "\xED\xA0\x80", "\xFF"}) {
        EXPECT_FALSE(DecimalSeparator::fromUtf8(text).has_value()) << text;
    }
    EXPECT_EQ(DecimalSeparator::fromUtf8(",")->codePoint(), U',');
    EXPECT_EQ(DecimalSeparator::fromUtf8("\u066B")->utf8(), "\u066B");
    EXPECT_EQ(DecimalSeparator::fromUtf8("\U0001F4CF")->codePoint(), U'\U0001F4CF');
    EXPECT_EQ(DecimalSeparator{}.utf8(), ".");
}

// ---- Writing numbers -------------------------------------------------------------------------

struct Written {
    double value;
    const char* threeDecimals;
    const char* general;
};

TEST(NumberText, WritesThreeDecimalAndGeneralForms) {
    const Written cases[] = {
        {0.0, "   0.000", "0"},
        {-0.0, "   0.000", "0"},
        {0.0004, "   0.000", "0.0004"},
        {0.0005, "   0.001", "0.0005"},
        {1.0005, "   1.000", "1.0005"},
        {2.675, "   2.675", "2.675"},
        {12.3456, "  12.346", "12.3456"},
        {-2.5, "  -2.500", "-2.5"},
        {-0.0005, "  -0.001", "-0.0005"},
        {-0.0004, "   0.000", "-0.0004"},
        {0.0625, "   0.063", "0.0625"},
        {0.0123, "   0.012", "0.0123"},
        {99999.9995, "100000.000", "99999.9995"},
        {123456.789, "123456.789", "123456.789"},
        {1234567890123.456, "1234567890123.456", "1234567890123.46"},
        {1e15, "1000000000000000.000", "1E15"},
        {999999999999999.9, "999999999999999.875", "1E15"},
        {123456789012345678.0, "123456789012345680.000", "1.23456789012346E17"},
        {9.99999999999999e17, "999999999999998976.000", "9.99999999999999E17"},  // still fixed
        {1e18, "   1E018", "1E18"},
        {1e20, "   1E020", "1E20"},
        {-2.5e20, "-2.5E020", "-2.5E20"},
        {123456789012345678e1, "1.23456789012345677E018", "1.23456789012346E18"},
        {1.5e-5, "   0.000", "1.5E-5"},
        {0.001, "   0.001", "0.001"},
        {100000, "100000.000", "100000"},
        {1e300, "1.00000000000000005E300", "1E300"},
        {1e-300, "   0.000", "1E-300"},
        {5e-324, "   0.000", "4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(threeDecimalText(c.value, dot), c.threeDecimals) << c.value;
        EXPECT_EQ(generalText(c.value, dot), c.general) << c.value;
    }
}

TEST(NumberText, RoundsGeneralTextHalfUpAtTheFifteenthDigit) {
    EXPECT_EQ(generalText(19.966, dot), "19.966");
    EXPECT_EQ(generalText(70.25, dot), "70.25");
    EXPECT_EQ(generalText(0.1 + 0.2, dot), "0.3");
    EXPECT_EQ(generalText(123456789012345.5, dot), "123456789012346");
    EXPECT_EQ(generalText(999999999999999.5, dot), "1E15");
    EXPECT_EQ(generalText(1.23456789012346e17, dot), "1.23456789012346E17");
}

TEST(NumberText, WritesTheGivenSeparator) {
    EXPECT_EQ(threeDecimalText(2.675, comma), "   2,675");
    EXPECT_EQ(generalText(19.966, comma), "19,966");
    EXPECT_EQ(generalText(1.5e-5, comma), "1,5E-5");
    EXPECT_EQ(threeDecimalText(-2.5e20, comma), "-2,5E020");
    // The width counts characters: the two-byte separator is one of the eight.
    EXPECT_EQ(threeDecimalText(2.675, arabic), "   2\u066B675");
    EXPECT_EQ(generalText(0.001, arabic), "0\u066B001");
}

TEST(NumberText, ThreeDecimalTextAlwaysReadsBack) {
    std::mt19937_64 random(4932);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (const DecimalSeparator& separator : {dot, comma, arabic}) {
        for (int i = 0; i < 5000; ++i) {
            double value;
            const std::uint64_t pattern = bits(random);
            std::memcpy(&value, &pattern, sizeof value);
            if (!std::isfinite(value)) {
                continue;
            }
            const std::string text = threeDecimalText(value, separator);
            const auto back = textToNumber(text, separator);
            ASSERT_TRUE(back.has_value()) << text;
            // Below 10^18 the text has three decimals; above, 18 significant digits.
            EXPECT_NEAR(static_cast<double>(*back), value,
                        std::max(0.0005, std::fabs(value) * 1e-17))
                << text;
        }
    }
}

TEST(NumberText, WritesSomethingForValuesThatAreNotFinite) {
    EXPECT_EQ(generalText(std::numeric_limits<double>::infinity(), dot), "INF");
    EXPECT_EQ(threeDecimalText(-std::numeric_limits<double>::infinity(), dot), "-INF");
    EXPECT_EQ(generalText(std::numeric_limits<double>::quiet_NaN(), dot), "NAN");
}

}  // namespace
}  // namespace korvelin
