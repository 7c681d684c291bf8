// Every operation of the extended type against the x87 unit, bit for bit, on operands drawn
// from the raw output of a fixed-seed std::mt19937_64 in classes that reach every rounding path.
// KORVELIN_X87_PAIRS sets the number of operand pairs per class and operation (a longer sweep).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "extended_testing.h"
#include "operand_classes.h"
#include "sweep_count.h"
#include "x87_reference.h"

namespace korvelin {
namespace {

#if KORVELIN_HAS_X87

using namespace operands;

#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kDefaultPairs = 20'000;  // the sanitizers slow integer code tenfold
#else
constexpr std::uint64_t kDefaultPairs = 400'000;
#endif

// The static is set at the first call, so every test in one run works with the same count.
std::uint64_t pairsPerClass() {
    static const std::uint64_t count = sweepCount("KORVELIN_X87_PAIRS", kDefaultPairs);
    return count;
}

struct Operation {
    const char* name;
    Extended (*ours)(Extended, Extended);
    long double (*hardware)(long double, long double);
};

const Operation kOperations[] = {
    {"+", [](Extended a, Extended b) { return a + b; },
     [](long double a, long double b) { return a + b; }},
    {"-", [](Extended a, Extended b) { return a - b; },
     [](long double a, long double b) { return a - b; }},
    {"*", [](Extended a, Extended b) { return a * b; },
     [](long double a, long double b) { return a * b; }},
    {"/", [](Extended a, Extended b) { return a / b; },
     [](long double a, long double b) { return a / b; }},
    {"/ prepared", [](Extended a, Extended b) { return a / PreparedDivisor(b); },
     [](long double a, long double b) { return a / b; }},
    // The first operand alone.
    {"/ 4", [](Extended a, Extended) { return quarterOf(a); },
     [](long double a, long double) { return a / 4; }},
};

// A whole number as the reading accumulates them, from 1 to beyond the range, and a digit.
// (Now and then zero or an encoding no operation makes takes the number's place.)
Pair wholeNumberAndDigit(Operands& o) {
    // About one draw in eight spreads the exponent over 0 to 16383, up to the top of the finite
    // range; the rest stay below 100, around the point where whole numbers outgrow 64 bits.
    const int magnitude = static_cast<int>(o.word() % (o.word() % 8 == 0 ? 16384 : 100));
    std::uint64_t significand = o.word() | kLeadingBit;
    // The last significand bit is worth 2^(magnitude - 63), so the low 63 - magnitude bits hold a
    // fraction and are cleared. With magnitude 3 the top four bits stay, giving 8 to 15. Above 63
    // the shift count would be negative, which the language leaves undefined.
    if (magnitude < 63) {
        significand &= ~std::uint64_t{0} << (63 - magnitude);
    }
    return Pair{
        Extended::fromBits(false, static_cast<std::uint16_t>(kBias + magnitude), significand),
        Extended::fromUnsigned(o.word() % 10)};
}

TEST(AgainstX87Digits, TimesTenPlusIsTheTwoRoundedOperations) {
    x87::setExtendedNearest();
    const std::uint64_t pairs = 4 * pairsPerClass();
    Operands operands(0x6469676974730000u);
    std::uint64_t mismatches = 0;
    for (std::uint64_t i = 0; i < pairs; ++i) {
        Pair p = wholeNumberAndDigit(operands);
        if (i % 64 == 0) {
            p.a = Extended{};
        } else if (i % 64 == 1) {
            p.a = noOperationMakes(operands);
        }
        const auto digit = static_cast<unsigned>(p.b.significand() >> 60);
        const Extended ours = timesTenPlus(p.a, digit);
        const Extended reference = x87::fromHardware(x87::toHardware(p.a) * 10 + digit);
        if (!sameBits(ours, reference) && ++mismatches <= 3) {
            ADD_FAILURE() << bitsOf(p.a) << " * 10 + " << digit << " gives " << bitsOf(ours)
                          << ", x87 " << bitsOf(reference);
        }
    }
    EXPECT_EQ(mismatches, 0u) << "of " << pairs;
}

// Sets the unit before each test, since a narrower precision or another rounding direction would
// make its results the wrong yardstick.
class AgainstX87 : public ::testing::Test {
  protected:
    void SetUp() override { x87::setExtendedNearest(); }
};

TEST_F(AgainstX87, EveryOperationGivesTheSameBits) {
    const std::uint64_t pairs = pairsPerClass();
    for (const Operation& op : kOperations) {
        for (const NamedClass& c : pairClasses()) {
            Operands operands(0x6b6f7276656c696eu);
            std::uint64_t mismatches = 0;
            for (std::uint64_t i = 0; i < pairs; ++i) {
                Pair p = c.make(operands);
                if (operands.word() & 1) {
                    std::swap(p.a, p.b);
                }
                const Extended ours = op.ours(p.a, p.b);
                const Extended reference =
                    x87::fromHardware(op.hardware(x87::toHardware(p.a), x87::toHardware(p.b)));
                if (!sameBits(ours, reference) && ++mismatches <= 3) {
                    ADD_FAILURE() << c.name << ": " << bitsOf(p.a) << " " << op.name << " "
                                  << bitsOf(p.b) << " gives " << bitsOf(ours) << ", x87 "
                                  << bitsOf(reference);
                }
            }
            EXPECT_EQ(mismatches, 0u) << op.name << ", " << c.name << ", of " << pairs;
        }
    }
}

// What one side says of a pair: its comparisons, the first value's negation and its class.
struct Verdicts {
    bool equal, less, greater, lessOrEqual, greaterOrEqual, finite, nan;
    Extended negated;
};

bool sameVerdicts(const Verdicts& x, const Verdicts& y) {
    return x.equal == y.equal && x.less == y.less && x.greater == y.greater &&
           x.lessOrEqual == y.lessOrEqual && x.greaterOrEqual == y.greaterOrEqual &&
           x.finite == y.finite && x.nan == y.nan && sameBits(x.negated, y.negated);
}

// Each side is judged in a function of its own. Written as one expression, GCC 12 at -O3
// threads the jumps of our inlined integer comparisons into the hardware's floating-point
// ones and settles some pairs without comparing them, as if a <= b were !(a > b), which a NaN
// breaks: 347,133 false mismatches of 400,000 on the encodings no operation makes.
[[gnu::noinline]] Verdicts oursOf(Extended a, Extended b) {
    return {.equal = a == b,
            .less = (a < b),
            .greater = (a > b),
            .lessOrEqual = a <= b,
            .greaterOrEqual = a >= b,
            .finite = a.isFinite(),
            .nan = a.isNaN(),
            .negated = -a};
}

[[gnu::noinline]] Verdicts hardwareOf(long double a, long double b) {
    return {.equal = a == b,
            .less = (a < b),
            .greater = (a > b),
            .lessOrEqual = a <= b,
            .greaterOrEqual = a >= b,
            .finite = static_cast<bool>(std::isfinite(a)),
            .nan = static_cast<bool>(std::isnan(a)),
            .negated = x87::fromHardware(-a)};
}

TEST_F(AgainstX87, ComparisonsAndNegationAgree) {
    const std::uint64_t pairs = pairsPerClass();
    for (const NamedClass& c : pairClasses()) {
        Operands operands(0x636f6d7061726500u);
        std::uint64_t mismatches = 0;
        for (std::uint64_t i = 0; i < pairs; ++i) {
            const Pair p = c.make(operands);
            const bool agree = sameVerdicts(oursOf(p.a, p.b),
                                            hardwareOf(x87::toHardware(p.a), x87::toHardware(p.b)));
            if (!agree && ++mismatches <= 3) {
                ADD_FAILURE() << c.name << ": " << bitsOf(p.a) << " against " << bitsOf(p.b);
            }
        }
        EXPECT_EQ(mismatches, 0u) << c.name;
    }
}

// Comparing bits separates -0 from +0 and lets a NaN match itself, which == on doubles does not.
std::uint64_t bitsOfDouble(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

double doubleOfBits(std::uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

TEST_F(AgainstX87, ConversionToDoubleRoundsAsTheUnitStores) {
    const std::uint64_t pairs = pairsPerClass();
    Operands o(0x746f646f75626c65u);
    std::uint64_t mismatches = 0;
    for (std::uint64_t i = 0; i < 4 * pairs; ++i) {
        Extended x;
        switch (o.word() % 6) {
            case 0:  // the double's normal range and just past its ends
                x = o.normal(kBias + o.spread(1030));
                break;
            case 1:  // the double's subnormal range
                x = o.normal(kBias - 1022 - static_cast<int>(o.word() % 60));
                break;
            case 2:  // exact ties and near-ties at the 53rd bit
                x = Extended::fromBits(o.word() & 1,
                                       static_cast<std::uint16_t>(kBias + o.spread(1100)),
                                       ((o.word() | kLeadingBit) & ~std::uint64_t{0x7FF}) |
                                           (o.word() % 3 == 0 ? 0x400 : o.word() & 0x7FF));
                break;
            case 3:  // rounded up to the double's largest exponent or to infinity
                x = o.word() & 1
                        ? o.normal(o.anyExponent())
                        : Extended::fromBits(o.word() & 1, static_cast<std::uint16_t>(kBias + 1023),
                                             ~std::uint64_t{0} << (o.word() % 12));
                break;
            case 4:  // rounded up to the next power of two
                x = Extended::fromBits(o.word() & 1,
                                       static_cast<std::uint16_t>(kBias + o.spread(1030)),
                                       ~std::uint64_t{0} << (o.word() % 12));
                break;
            default:
                x = o.word() & 1 ? special(o) : o.word() & 2 ? o.subnormal() : noOperationMakes(o);
                break;
        }
        const double ours = toDouble(x);
        const double reference = static_cast<double>(x87::toHardware(x));
        if (bitsOfDouble(ours) != bitsOfDouble(reference) && ++mismatches <= 3) {
            ADD_FAILURE() << bitsOf(x) << " gives " << ours << ", x87 " << reference;
        }
        // The same rounding without the double between, as the calculation's stages take it.
        if (!sameBits(roundedToDouble(x), toExtended(reference)) && ++mismatches <= 3) {
            ADD_FAILURE() << bitsOf(x) << " read back gives " << bitsOf(roundedToDouble(x))
                          << ", x87 " << reference;
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST_F(AgainstX87, ConversionsFromDoublesAndIntegersAreExact) {
    const std::uint64_t pairs = pairsPerClass();
    Operands o(0x66726f6d62697473u);
    std::uint64_t mismatches = 0;
    for (std::uint64_t i = 0; i < 4 * pairs; ++i) {
        // Raw words as doubles cover every exponent, subnormals, infinities and NaNs; shifted
        // words cover the small integers.
        const std::uint64_t bits = o.word();
        const int shift = static_cast<int>(o.word() % 64);
        const double d = doubleOfBits(o.word() & 1 ? bits : bits & 0x800FFFFFFFFFFFFFu);
        const auto integer = static_cast<std::int64_t>(bits) >> shift;
        const std::uint64_t unsignedInteger = bits >> shift;
        const bool agree =
            sameBits(toExtended(d), x87::fromHardware(static_cast<long double>(d))) &&
            sameBits(extendedOfInteger(integer),
                     x87::fromHardware(static_cast<long double>(integer))) &&
            sameBits(Extended::fromUnsigned(unsignedInteger),
                     x87::fromHardware(static_cast<long double>(unsignedInteger)));
        if (!agree && ++mismatches <= 3) {
            ADD_FAILURE() << "from " << d << " / " << integer << " / " << unsignedInteger;
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

#else

// Leaves a skipped entry in the report where the comparison cannot run.
TEST(AgainstX87, NeedsTheX87Unit) {
    GTEST_SKIP() << "long double is not the x87 80-bit type on this processor";
}

#endif

}  // namespace
}  // namespace korvelin
