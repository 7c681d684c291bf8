/*
 * Pins down how texts become extended values and how doubles become texts, both under a chosen
 * decimal separator. The reading tests go from the accepted and refused forms to the limits of the
 * range, then to exact bits, where every rounding step counts. Random texts are compared with the
 * C library where the x87 type exists, and with the separate scanning and scaling steps
 * everywhere. The writing tests cover the three-decimal and the general form, and one of them
 * feeds the written text back into the reader, so the two halves have to agree on blanks,
 * separators and exponents.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "extended_testing.h"
#include "number_reading.h"
#include "x87_reference.h"

namespace korvelin {
namespace {

const DecimalSeparator dot{};
const DecimalSeparator comma = *DecimalSeparator::fromCodePoint(U',');
const DecimalSeparator arabic = *DecimalSeparator::fromCodePoint(U'\u066B');  // two bytes

// ---- Text to number: accepted forms --------------------------------------------------------

struct Accepted {
    // The text as typed, blanks included.
    std::string text;
    // The expected value. The exact tests demand equality with it; the test of large powers uses
    // it as the centre of a narrow band.
    Extended value;
};

// Blanks around the number, a sign, digits on either side of the separator and an exponent are
// each optional, within limits. A lone separator counts as zero, and an exponent mark with no
// digits after it, as in 1e or 1e+, changes nothing.
TEST(TextToNumber, AcceptsEveryPartOfTheForm) {
    // The first argument of x87Bits is the exponent with a bias of 0x3FFF, the second the 64-bit
    // significand with its leading one written out. For 57, 0x4004 means 2^5 and 0xE4... means
    // 1.78125, and 32 x 1.78125 = 57. Negative values are made by negating the result.
    const Accepted cases[] = {
        {"0", x87Bits(0x0000, 0x0000000000000000)},
        {"57", x87Bits(0x4004, 0xE400000000000000)},
        {"7.85", x87Bits(0x4001, 0xFB33333333333333)},
        {".5", x87Bits(0x3FFE, 0x8000000000000000)},
        {"5.", x87Bits(0x4001, 0xA000000000000000)},
        {".", x87Bits(0x0000, 0x0000000000000000)},
        {"+3", x87Bits(0x4000, 0xC000000000000000)},
        {"-3", -x87Bits(0x4000, 0xC000000000000000)},
        {"+.5", x87Bits(0x3FFE, 0x8000000000000000)},
        {"   12.5   ", x87Bits(0x4002, 0xC800000000000000)},
        {"1e3", x87Bits(0x4008, 0xFA00000000000000)},
        {"1E3", x87Bits(0x4008, 0xFA00000000000000)},
        {"1e+3", x87Bits(0x4008, 0xFA00000000000000)},
        {"25e-1", x87Bits(0x4000, 0xA000000000000000)},
        {"1e", x87Bits(0x3FFF, 0x8000000000000000)},
        {"1e+", x87Bits(0x3FFF, 0x8000000000000000)},
        {"1e-", x87Bits(0x3FFF, 0x8000000000000000)},
        {".e5", x87Bits(0x0000, 0x0000000000000000)},
        {"0e4999", x87Bits(0x0000, 0x0000000000000000)},
        {"000123", x87Bits(0x4005, 0xF600000000000000)},
        {"0.000123", x87Bits(0x3FF2, 0x80F98FA376922D95)},
        {"1e-27", x87Bits(0x3FA5, 0x9E74D1B791E07E48)},
        {"123456789012345678.9", x87Bits(0x4037, 0xDB4DA5D31879A773)},
    };
    for (const auto& c : cases) {
        const auto value = textToNumber(c.text, dot);
        ASSERT_TRUE(value.has_value()) << "«" << c.text << "»";
        EXPECT_EQ(*value, c.value) << "«" << c.text << "»";
    }
}

// The sign must survive even when the value only becomes zero by underflow, as with -1e-4999.
TEST(TextToNumber, KeepsTheSignOfZero) {
    for (const char* text : {"-0", "-.", "-0.000", "-1e-4999", "-0e10"}) {
        const auto value = textToNumber(text, dot);
        ASSERT_TRUE(value.has_value()) << text;
        // Equality holds for both zeros, so the sign needs the separate check that follows.
        EXPECT_EQ(*value, x87Bits(0x0000, 0x0000000000000000)) << text;
        EXPECT_TRUE(value->isNegative()) << text;
    }
    EXPECT_FALSE(textToNumber("0", dot)->isNegative());
}

TEST(TextToNumber, RefusesEverythingElse) {
    // The limit on exponent digits by example: in 4999 the first three digits make 499, so the
    // fourth is still taken; in 5000 they make 500, reading stops, and the last 0 is left over.
    // Strings with a zero byte are built with an explicit length, since a plain literal would end
    // there. The thin space is split from the 1 because a hex escape would otherwise swallow that
    // digit.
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

// The full stop has no special standing: once another separator is given, a text with a full stop
// is refused.
TEST(TextToNumber, FollowsTheGivenSeparatorOnly) {
    EXPECT_EQ(textToNumber("7,85", comma), x87Bits(0x4001, 0xFB33333333333333));
    EXPECT_FALSE(textToNumber("7.85", comma).has_value());
    EXPECT_EQ(textToNumber("-,5", comma), -x87Bits(0x3FFE, 0x8000000000000000));
    EXPECT_EQ(textToNumber("7\u066B85", arabic), x87Bits(0x4001, 0xFB33333333333333));
    EXPECT_FALSE(textToNumber("7.85", arabic).has_value());
    // U+066B is the bytes D9 AB, and the first byte alone must not pass for the separator.
    EXPECT_FALSE(textToNumber("7\xD9", arabic).has_value());  // half of the separator
    EXPECT_EQ(textToNumber("\u066B", arabic), x87Bits(0x0000, 0x0000000000000000));
}

// ---- Text to number: range ------------------------------------------------------------------

TEST(TextToNumber, FailsOutsideTheExtendedRangeOnly) {
    // The largest extended value is about 1.19e4932, so 2e4932 fails and 1.1e4932 still reads.
    EXPECT_FALSE(textToNumber("2e4932", dot).has_value());
    EXPECT_FALSE(textToNumber("-2e4932", dot).has_value());
    EXPECT_FALSE(textToNumber("1e4999", dot).has_value());
    EXPECT_TRUE(textToNumber("1.1e4932", dot).has_value());
    EXPECT_TRUE(textToNumber("1e4932", dot).has_value());

    // Below the smallest normal value, about 3.4e-4932, a result loses precision and finally
    // becomes zero, but it is never a failure.
    const auto tiny = textToNumber("1e-4950", dot);
    ASSERT_TRUE(tiny.has_value());
    EXPECT_GT(*tiny, x87Bits(0x0000, 0x0000000000000000));
    EXPECT_LT(*tiny, x87Bits(0x0001, 0x8000000000000000));  // a denormal, no failure
    EXPECT_EQ(textToNumber("1e-4999", dot), x87Bits(0x0000, 0x0000000000000000));
}

TEST(TextToNumber, ChecksTheRangeOfTheMantissaBeforeTheExponent) {
    // The digits alone leave the range; the exponent would bring them back, too late.
    EXPECT_FALSE(textToNumber("1" + std::string(4940, '0') + "e-4940", dot).has_value());
    // The value is below one, yet its 5000 significant digits are taken as one integer first, and
    // that integer is out of range.
    EXPECT_FALSE(textToNumber("0." + std::string(5000, '7'), dot).has_value());
    // Many fraction digits with a large exponent: no intermediate overflow.
    const auto value = textToNumber("0." + std::string(300, '0') + "1e4000", dot);
    // 300 zeros and a 1 make 1e-301, and the exponent of 4000 lifts it to 1e3699. Leading zeros do
    // not count as mantissa digits, so the range check lets the text through.
    ASSERT_TRUE(value.has_value());
    EXPECT_NEAR(log10Of(*value), 3699.0, 1e-12);
    // 4000 nines are just under 1e4000, which fits, and the exponent brings the value down to
    // about 1e-950.
    const auto small = textToNumber(std::string(4000, '9') + "e-4950", dot);
    ASSERT_TRUE(small.has_value());
    EXPECT_NEAR(log10Of(*small), -950.0, 1e-12);
}

TEST(TextToNumber, BoundsTheMantissaByItsDigitCountThenByItsValue) {
    // The extended range ends at about 1.19e4932: a mantissa of 4933 digits is checked by its
    // value, one of fewer digits fits, one of more does not, whatever the exponent.
    const std::string zeros4913(4913, '0');
    // Rows with 4933 digits differ only by value: a 1 with 4932 zeros fits, a 2 with as many does
    // not, even though e-10 would bring it back into range. With 4934 digits even a leading 1 is
    // refused. The two rows that start with twenty significant digits check that the comparison
    // also works when the mantissa is longer than 19 digits.
    const struct {
        std::string text;
        std::optional<std::string> sameAs;  // nullopt: refused
    } cases[] = {
        {.text = "1" + std::string(4932, '0'), .sameAs = "1e4932"},
        {.text = "1" + std::string(4931, '0') + "e-10", .sameAs = "1e4921"},
        {.text = "2" + std::string(4932, '0') + "e-10", .sameAs = std::nullopt},
        {.text = "1" + std::string(4933, '0') + "e-10", .sameAs = std::nullopt},
        {.text = "0." + std::string(4932, '0') + "1", .sameAs = "1e-4933"},
        {.text = "11111111111111111111" + zeros4913 + "e-100",
         .sameAs = "11111111111111111111e4813"},
        {.text = "20000000000000000001" + zeros4913 + "e-100", .sameAs = std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = textToNumber(c.text, dot);
        // The texts run to thousands of characters, so a failure shows the first 24 and the
        // length.
        const std::string shown =
            c.text.substr(0, 24) + "… (" + std::to_string(c.text.size()) + ")";
        if (!c.sameAs) {
            EXPECT_FALSE(value.has_value()) << shown;
            continue;
        }
        ASSERT_TRUE(value.has_value()) << shown;
        // The short spelling goes through the same reader, so this checks that the two spellings
        // agree; the bits themselves are pinned in other tests.
        EXPECT_TRUE(sameBits(*value, *textToNumber(*c.sameAs, dot))) << shown;
    }
}

// 1844674407370955161 x 10 + 5 is 2^64 - 1, the largest value that 64 bits hold; with a 6 the sum
// is 2^64 and has to carry. From there on neighbouring values are 2 apart, so odd integers are
// ties: ...617 goes down to ...616 and ...619 up to ...620, each time to the even significand.
TEST(TextToNumber, CarriesTheTwentiethDigitPastTwoToTheSixtyFourth) {
    // Nineteen digits make 1844674407370955161; its tenfold is below 2^64, the digit after it
    // is not always.
    const Accepted cases[] = {
        {"18446744073709551615", x87Bits(0x403E, 0xFFFFFFFFFFFFFFFF)},
        {"18446744073709551616", x87Bits(0x403F, 0x8000000000000000)},
        {"18446744073709551617", x87Bits(0x403F, 0x8000000000000000)},  // a tie, to even
        {"18446744073709551618", x87Bits(0x403F, 0x8000000000000001)},
        {"18446744073709551619", x87Bits(0x403F, 0x8000000000000002)},  // a tie, to even
    };
    for (const auto& c : cases) {
        const auto value = textToNumber(c.text, dot);
        ASSERT_TRUE(value.has_value()) << "«" << c.text << "»";
        EXPECT_TRUE(sameBits(*value, c.value))
            << "«" << c.text << "»: " << ::testing::PrintToString(*value);
    }
}

TEST(TextToNumber, ScalesByTenAsEachStepSays) {
    // The bits the x87 unit gives through these steps; each row changes when the step it names
    // is done another way.
    const struct {
        // The step that the row depends on, printed when the row fails.
        const char* guards;
        std::string text;
        Extended value;
    } cases[] = {
        {.guards = "a power from -27 to 27 after the trailing zeros are cut, once rounded",
         .text = "2221.7600e-24",
         .value = x87Bits(0x3FBA, 0xA7DF16A590256B09)},
        {.guards = "trailing zeros taken back into the integer bring the power down to 27",
         .text = "42.39080e35",
         .value = x87Bits(0x4078, 0xCC1AB1F1C55277B4)},
        {.guards = "a negative power divides by the powers of ten, never multiplies by 1/10^n",
         .text = "1331076E-2930",
         .value = x87Bits(0x1A0E, 0x88B29224237BE21C)},
    };
    // The first two rows by hand. 2221.7600e-24 is 22217600 x 10^-28; without its two trailing
    // zeros it is 222176 x 10^-26, within the limit of 27. 42.39080e35 is 423908 x 10^31; four
    // zeros moved into the integer make it 4239080000 x 10^27. Either way a single multiplication
    // or division is left, and so a single rounding.
    for (const auto& c : cases) {
        const auto value = textToNumber(c.text, dot);
        ASSERT_TRUE(value.has_value()) << c.guards;
        EXPECT_TRUE(sameBits(*value, c.value))
            << c.guards << ": " << ::testing::PrintToString(*value);
    }
}

// No clock is checked here. A reader that went over the text again for each character would need
// around 10^12 steps for these lengths, and the test would visibly stall.
TEST(TextToNumber, SurvivesAMegabyteOfDigitsInLinearTime) {
    const std::string zeros(1 << 20, '0');
    EXPECT_EQ(textToNumber(zeros, dot), x87Bits(0x0000, 0x0000000000000000));
    // 4000 zeros and a 1 make 1e-4001, and e4001 brings that back to exactly 1. Leading fraction
    // zeros have to be counted in the power without using up mantissa digits.
    EXPECT_EQ(textToNumber("0." + std::string(4000, '0') + "1e4001", dot),
              x87Bits(0x3FFF, 0x8000000000000000));
    EXPECT_EQ(textToNumber("0." + zeros + "1", dot), x87Bits(0x0000, 0x0000000000000000));
    EXPECT_FALSE(textToNumber(std::string(1 << 20, '7'), dot).has_value());
    EXPECT_EQ(textToNumber("0." + std::string(1 << 20, '0'), dot),
              x87Bits(0x0000, 0x0000000000000000));
    // A long run of blanks followed by a character that does not belong: the refusal must not cost
    // more than one pass either.
    EXPECT_FALSE(textToNumber(std::string(1 << 20, ' ') + "x", dot).has_value());
}

// Up to 19 significant digits and powers of ten from -27 to 27, the value must be the correctly
// rounded one; the C library's reading is exact there, and where long double is the x87 type
// (only there) it serves as the reference.
#if KORVELIN_HAS_X87
TEST(TextToNumber, IsCorrectlyRoundedForNineteenDigitsAndSmallPowers) {
    // Nineteen digits stay below 2^64, and 10^27 is exact in an extended value because 5^27 is
    // below 2^63. Both operands are therefore exact and one operation rounds once, which is why
    // the result can be compared for equality. The fixed seed repeats the same texts from run to
    // run.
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
        const Extended expected = x87::fromHardware(std::strtold(withExponent.c_str(), nullptr));
        EXPECT_EQ(textToNumber(withExponent, dot), expected) << withExponent;
        // The separator can replace the exponent only if there are enough digits: 12345 with -3
        // becomes 12.345, and with -5 it becomes .12345.
        if (p < 0 && -p <= n) {
            std::string moved = digits;
            moved.insert(moved.size() - static_cast<std::size_t>(-p), ".");
            EXPECT_EQ(textToNumber(moved, dot), expected) << moved;
        }
    }
}
#endif

// The short decimals, read in one pass, against the general steps on the same texts: every
// place of the separator, leading and trailing zeros, 19 digits and one past them, exponents of
// none to three digits and powers of ten either side of 27; and signs and a separator of two
// bytes, which only the general steps read.
TEST(TextToNumber, ReadsShortDecimalsAsTheGeneralStepsDo) {
    // Puts the reading together from its separate steps, as a reference for readNumber. A text
    // that scan refuses becomes a NaN, so that refusals can be compared as well.
    auto general = [](std::string_view text, DecimalSeparator separator) {
        reading::NumberParts parts;
        if (!reading::scan(text, separator, parts)) {
            return Extended::defaultNaN();
        }
        // Filled in by isShort and read only when isShort says yes.
        std::int64_t power;
        return reading::isShort(parts, power)
                   ? reading::shortValueOf<Extended>(parts.negative, parts.digits, power)
                   : reading::valueOf<Extended>(parts);
    };
    std::mt19937_64 random(0x706c61696e000000u);
    // Taken in turn, so each separator gets about a third of the texts.
    const DecimalSeparator separators[] = {dot, comma, arabic};
    for (int i = 0; i < 50000; ++i) {
        const DecimalSeparator separator = separators[i % 3];
        std::string text;
        const int n = 1 + static_cast<int>(random() % 20);
        for (int k = 0; k < n; ++k) {
            // Zeros are made more frequent, two digits in five, so that leading and trailing zeros
            // turn up often.
            text.push_back(static_cast<char>('0' + (random() % 3 == 0 ? 0 : random() % 10)));
        }
        if (random() % 4 != 0) {
            text.insert(random() % (text.size() + 1), separator.utf8());
        }
        if (random() % 3 == 0) {
            text.insert(0, 1, "+-"[random() % 2]);
        }
        if (random() % 2 == 0) {
            text += "eE"[random() % 2];
            if (random() % 2 == 0) {
                text += "+-"[random() % 2];
            }
            // Numbers below 40 cut to at most three characters give none, one or two digits; an
            // empty cut leaves a bare exponent mark. Exponents of three digits come from the fixed
            // list below.
            text += std::to_string(random() % 40).substr(0, random() % 4);
        }
        const Extended read = reading::readNumber<Extended>(text, separator);
        const Extended expected = general(text, separator);
        // When both sides give something that is not finite, they agree, whatever the bits.
        EXPECT_TRUE(sameBits(read, expected) || (!read.isFinite() && !expected.isFinite()))
            << "«" << text << "»";
    }
    // Edges that random texts seldom hit: 19 against 20 digits, and powers of 27 against 28. In
    // .1e28 the separator takes one off the exponent, so the power is 27 again. There is no
    // allowance for differing NaNs here: a refused text such as +-1 must give the same bits on
    // both sides.
    for (std::string_view text :
         {// plain
          ".", "5.", ".5", "0", "00.00", "1234567890123456789", "12345678901234567890",
          "1.234567890123456789", "9999999999999999999.", ".9999999999999999999",
          // signed, with an exponent, or neither quite
          "-0", "+.5", "-", "+.", "1e", "1e+", "1e-", "-e", "e5", ".e5", "1e27", "1e28", "1e-27",
          "1e-28", ".1e28", "5E-09", "1234567890123456789e8", "5e099", "5e100", "-.5e-2 ", "1e2e3",
          "+-1"}) {
        EXPECT_TRUE(sameBits(reading::readNumber<Extended>(text, dot), general(text, dot)))
            << "«" << text << "»";
    }
}

// The text is 1234567890123456789 x 10^3, and both factors are exact.
TEST(TextToNumber, IsCorrectlyRoundedWithTrailingZerosInTheInteger) {
    // Nineteen significant digits followed by zeros: still one rounding.
    const std::string text = "1234567890123456789000";
    EXPECT_EQ(textToNumber(text, dot), x87Bits(0x4045, 0x85DA247617B04074));
}

// Beyond those powers the value may be off by a few units in the last place, no more.
TEST(TextToNumber, StaysCloseForLargePowers) {
    // Powers above 27 need more than one rounded step, so equality would ask too much here.
    const Accepted cases[] = {
        {"1e400", x87Bits(0x452F, 0xDA763FC8CB9FF9E6)},
        {"1e0500", x87Bits(0x467B, 0xF9B2FF649B8695D7)},
        {"1.1e4932", x87Bits(0x7FFE, 0xECB12AED7F5875E1)},
        {"1e-300", x87Bits(0x3C1A, 0xAB70FE17C79AC6CA)},
        {"123456789e-4000", x87Bits(0x0C32, 0x8FB6A5586EB710D5)},
        {"31415926535e3000", x87Bits(0x670F, 0xC98F39449C85A0A2)},
        {"1e-28", x87Bits(0x3FA1, 0xFD87B5F28300CA0E)},
        {"7e31", x87Bits(0x4068, 0xDCE18CB83CD0FE44)},
    };
    for (const auto& c : cases) {
        const auto value = textToNumber(c.text, dot);
        ASSERT_TRUE(value.has_value()) << c.text;
        // The bound is relative: the constant is about 1e-18, scaled by the size of the expected
        // value, so the same check suits 1e-300 and 1.1e4932.
        EXPECT_LE(magnitude(*value - c.value),
                  magnitude(c.value) * x87Bits(0x3FC3, 0x9392EE8E921D5D07))
            << c.text;
    }
}

// ---- Separators ------------------------------------------------------------------------------

TEST(DecimalSeparator, RefusesCharactersThatWouldMakeNumbersAmbiguous) {
    // Digits, signs, exponent letters and blanks already have a meaning in a number. Control
    // characters, a surrogate and a value past U+10FFFF are refused too; these are written as
    // plain numbers because character escapes cannot name the last two.
    for (char32_t c : {U'0', U'9', U'+', U'-', U'e', U'E', U' ', U'\t', U'\r', U'\n', U'\0',
                       char32_t{0x7F}, char32_t{0x85}, char32_t{0xD800}, char32_t{0x110000}}) {
        EXPECT_FALSE(DecimalSeparator::fromCodePoint(c).has_value()) << static_cast<int>(c);
    }
    // Exactly one well-formed character is accepted. Refused are an empty text, two characters, a
    // cut sequence, a full stop spelled in two bytes (C0 AE), an encoded surrogate, and a byte
    // that UTF-8 does not use.
    for (const char* text : {"", ",,", "ab", "\xD9", "\xC0\xAE", "\xED\xA0\x80", "\xFF"}) {
        EXPECT_FALSE(DecimalSeparator::fromUtf8(text).has_value()) << text;
    }
    EXPECT_EQ(DecimalSeparator::fromUtf8(",")->utf8(), ",");
    EXPECT_EQ(DecimalSeparator::fromUtf8("\u066B")->utf8(), "\u066B");
    EXPECT_EQ(DecimalSeparator::fromUtf8("\U0001F4CF")->utf8(), "\U0001F4CF");
    EXPECT_EQ(DecimalSeparator::fromUtf8("\U0001F4CF"), DecimalSeparator::fromCodePoint(0x1F4CF));
    EXPECT_EQ(DecimalSeparator{}.utf8(), ".");
}

// ---- Writing numbers -------------------------------------------------------------------------

struct Written {
    double value;
    // At least eight characters, filled with blanks on the left; longer numbers are not cut.
    const char* threeDecimals;
    // At most 15 significant digits, without padding or trailing zeros.
    const char* general;
};

TEST(NumberText, WritesThreeDecimalAndGeneralForms) {
    // The forms change at different sizes. Three decimals last up to 1e18, after which come up to
    // 18 digits and an exponent of at least three digits; the general form uses an exponent from
    // 1e15 on and for small values such as 1.5e-5. Ties go away from zero, so 0.0625 gives 0.063,
    // but 1.0005 is stored just below its tie and gives 1.000. A value that rounds to zero loses
    // its minus sign, as -0.0004 shows.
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

// Rounding can carry through all the digits: 999999999999999.5 becomes 1E15 and so changes form as
// well. The sum 0.1 + 0.2 differs from 0.3 only in the 17th digit, which is dropped.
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
    // Sign, separator and exponent all count towards the width, and here they fill the eight
    // characters exactly.
    EXPECT_EQ(threeDecimalText(-2.5e20, comma), "-2,5E020");
    // The width counts characters: the two-byte separator is one of the eight.
    EXPECT_EQ(threeDecimalText(2.675, arabic), "   2\u066B675");
    EXPECT_EQ(generalText(0.001, arabic), "0\u066B001");
}

// The way back is close, not exact: three decimals may be off by 0.0005, so tiny values return as
// zero. The reader has to accept the padding blanks and the exponent forms that the writer
// produces.
TEST(NumberText, ThreeDecimalTextAlwaysReadsBack) {
    std::mt19937_64 random(4932);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (const DecimalSeparator& separator : {dot, comma, arabic}) {
        for (int i = 0; i < 5000; ++i) {
            double value;
            const std::uint64_t pattern = bits(random);
            // Random bits rather than random values spread the doubles over all exponents, from
            // denormals to the largest. Patterns that are infinite or NaN are skipped.
            std::memcpy(&value, &pattern, sizeof value);
            if (!std::isfinite(value)) {
                continue;
            }
            const std::string text = threeDecimalText(value, separator);
            const auto back = textToNumber(text, separator);
            ASSERT_TRUE(back.has_value()) << text;
            // Below 10^18 the text has three decimals; above, 18 significant digits.
            EXPECT_NEAR(toDouble(*back), value, std::max(0.0005, std::fabs(value) * 1e-17)) << text;
        }
    }
}

// These words are not padded to eight characters, and textToNumber refuses INF and NAN, so they do
// not read back.
TEST(NumberText, WritesSomethingForValuesThatAreNotFinite) {
    EXPECT_EQ(generalText(std::numeric_limits<double>::infinity(), dot), "INF");
    EXPECT_EQ(threeDecimalText(-std::numeric_limits<double>::infinity(), dot), "-INF");
    EXPECT_EQ(generalText(std::numeric_limits<double>::quiet_NaN(), dot), "NAN");
}

}  // namespace
}  // namespace korvelin
