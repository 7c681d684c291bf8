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

#include "extended.h"
#include "x87_reference.h"

namespace korvelin {
namespace {

#if KORVELIN_HAS_X87

#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kDefaultPairs = 20'000;  // the sanitizers slow integer code tenfold
#else
constexpr std::uint64_t kDefaultPairs = 400'000;
#endif

std::uint64_t pairsPerClass() {
    if (const char* text = std::getenv("KORVELIN_X87_PAIRS")) {
        return std::strtoull(text, nullptr, 10);
    }
    return kDefaultPairs;
}

constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
constexpr int kBias = Extended::kExponentBias;

std::string bitsOf(Extended x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", x.signAndExponent(),
                  static_cast<unsigned long long>(x.significand()));
    return text;
}

// Operands from the generator's raw words: a class picks the exponents and significand shapes.
class Operands {
  public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t word() { return random_(); }

    Extended normal(int exponent) {
        return Extended::fromBits(word() & 1, static_cast<std::uint16_t>(clampExponent(exponent)),
                                  word() | kLeadingBit);
    }
    // A significand with a random number of trailing zeros, or a power of two plus a little:
    // exact results, exact ties and sticky bits far below the rounding place.
    Extended shortNormal(int exponent) {
        const int zeros = static_cast<int>(word() % 64);
        const std::uint64_t significand = word() & 1 ? ((word() | kLeadingBit) >> zeros) << zeros
                                                     : kLeadingBit | (word() >> zeros);
        return Extended::fromBits(word() & 1, static_cast<std::uint16_t>(clampExponent(exponent)),
                                  significand | kLeadingBit);
    }
    Extended subnormal() {
        const int shift = 1 + static_cast<int>(word() % 64);
        const std::uint64_t significand = shift == 64 ? 0 : (word() | kLeadingBit) >> shift;
        return Extended::fromBits(word() & 1, 0, significand == 0 ? 1 : significand);
    }
    int anyExponent() { return 1 + static_cast<int>(word() % 32766); }
    // -range .. range
    int spread(int range) {
        return static_cast<int>(word() % static_cast<std::uint64_t>(2 * range + 1)) - range;
    }

  private:
    static int clampExponent(int exponent) {
        return exponent < 1 ? 1 : exponent > 32766 ? 32766 : exponent;
    }

    std::mt19937_64 random_;
};

struct Pair {
    Extended a;
    Extended b;
};

using PairClass = std::function<Pair(Operands&)>;

struct NamedClass {
    const char* name;
    PairClass make;
};

// Values such as the program reads: short decimals and integers, built with the hardware.
Extended programLike(Operands& o) {
    static const long double kScales[] = {1.0L, 10.0L, 100.0L, 1000.0L, 1e6L};
    const auto integer = static_cast<long double>(o.word() % 2'000'000);
    const long double value = integer / kScales[o.word() % 5];
    return x87::fromHardware((o.word() & 7) == 0 ? -value : value);
}

Extended special(Operands& o) {
    static const Extended kSpecials[] = {
        Extended{},
        -Extended{},
        Extended::fromBits(false, 0x7FFF, kLeadingBit),
        Extended::fromBits(true, 0x7FFF, kLeadingBit),
        Extended::fromBits(true, 0x7FFF, kLeadingBit | (kLeadingBit >> 1)),
        Extended::fromBits(false, 0x7FFF, kLeadingBit | (kLeadingBit >> 1)),
        Extended::fromBits(false, 0x7FFF, kLeadingBit | (kLeadingBit >> 1) | 0x1234),
        Extended::fromBits(false, 0, 1),
        Extended::fromBits(true, 0x7FFE, ~std::uint64_t{0}),
        Extended::fromBits(false, 1, kLeadingBit),
    };
    return kSpecials[o.word() % (sizeof kSpecials / sizeof kSpecials[0])];
}

// Exponent pairs for every operation; a and b exponents are chosen so that the classes reach
// cancellation, overflow and underflow in add, multiply and divide alike.
const std::vector<NamedClass>& pairClasses() {
    static const std::vector<NamedClass> classes = {
        {"wide random exponents",
         [](Operands& o) {
             return Pair{o.normal(o.anyExponent()), o.normal(o.anyExponent())};
         }},
        {"close exponents",
         [](Operands& o) {
             const int e = o.anyExponent();
             Extended a = o.normal(e);
             // b shares a's leading bits now and then, for deep cancellation.
             const std::uint64_t flip = o.word() >> (o.word() % 64);
             Extended b =
                 Extended::fromBits(o.word() & 1, static_cast<std::uint16_t>(e + o.spread(2)),
                                    (a.significand() ^ flip) | kLeadingBit);
             if (o.word() % 4 == 0) {
                 b = o.normal(e + o.spread(70));
             }
             return Pair{a, b};
         }},
        {"near overflow",
         [](Operands& o) {
             const bool product = o.word() & 1;
             const int ea = product ? kBias + 16383 - static_cast<int>(o.word() % 40)
                                    : 32766 - static_cast<int>(o.word() % 4);
             return Pair{o.normal(ea), o.normal(product ? 32766 - ea + kBias + o.spread(3)
                                                        : 32766 - static_cast<int>(o.word() % 70))};
         }},
        {"subnormal operands and results",
         [](Operands& o) {
             switch (o.word() % 6) {
                 case 0:
                     return Pair{o.subnormal(), o.subnormal()};
                 case 1:
                     return Pair{o.subnormal(), o.normal(o.anyExponent())};
                 case 2: {  // products and quotients just below the normal range
                     const int ea = 1 + static_cast<int>(o.word() % 16383);
                     return Pair{o.normal(ea), o.normal(kBias - ea - o.spread(70) + 1)};
                 }
                 case 3: {
                     const int ea = 1 + static_cast<int>(o.word() % 200);
                     return Pair{o.normal(ea), o.normal(ea + o.spread(3))};
                 }
                 case 4: {  // a quotient a hair above a power of two, 64 places under
                     const int ea = 1 + static_cast<int>(o.word() % 16383);
                     const Extended a = o.normal(ea);
                     return Pair{a, Extended::fromBits(
                                        o.word() & 1,
                                        static_cast<std::uint16_t>(ea + kBias + 63 + o.spread(2)),
                                        a.significand() - o.word() % 4)};
                 }
                 default: {  // rounded up from just below the smallest normal
                     const int ea = 1 + static_cast<int>(o.word() % 16383);
                     const Extended nearlyTwo =
                         Extended::fromBits(o.word() & 1, static_cast<std::uint16_t>(ea),
                                            ~std::uint64_t{0} << (o.word() % 4));
                     const int eb =
                         o.word() & 1 ? kBias - ea + o.spread(1) : ea + kBias + o.spread(1);
                     return Pair{nearlyTwo,
                                 Extended::fromBits(o.word() & 1, static_cast<std::uint16_t>(eb),
                                                    kLeadingBit)};
                 }
             }
         }},
        {"exact ties",
         [](Operands& o) {
             const int e = o.anyExponent();
             if (o.word() % 3 == 0) {  // b is half an ulp of a, or an odd multiple of it
                 return Pair{o.shortNormal(e),
                             o.shortNormal(e - 64 - static_cast<int>(o.word() % 3))};
             }
             if (o.word() % 2 == 0) {  // products and quotients rounded to a subnormal
                 const int ea = 1 + static_cast<int>(o.word() % 16383);
                 return o.word() & 1
                            ? Pair{o.shortNormal(ea), o.shortNormal(kBias - ea - o.spread(66) + 1)}
                            : Pair{o.shortNormal(ea), o.shortNormal(ea + kBias + o.spread(66))};
             }
             return Pair{o.shortNormal(e), o.shortNormal(o.anyExponent())};
         }},
        {"values like the program's inputs",
         [](Operands& o) {
             return Pair{programLike(o), programLike(o)};
         }},
        {"zeros, infinities, NaNs and extremes",
         [](Operands& o) {
             const bool both = o.word() & 1;
             return Pair{special(o), both ? special(o) : o.normal(o.anyExponent())};
         }},
    };
    return classes;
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
    {"/ prepared", [](Extended a, Extended b) { return a / Extended::PreparedDivisor(b); },
     [](long double a, long double b) { return a / b; }},
};

// A whole number as the reading accumulates them, from 1 to beyond the range, and a digit.
Pair wholeNumberAndDigit(Operands& o) {
    const int magnitude = static_cast<int>(o.word() % (o.word() % 8 == 0 ? 16384 : 100));
    std::uint64_t significand = o.word() | kLeadingBit;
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
        }
        const auto digit = static_cast<unsigned>(p.b.significand() >> 60);
        const Extended ours = p.a.timesTenPlus(digit);
        const Extended reference = x87::fromHardware(x87::toHardware(p.a) * 10 + digit);
        if (!ours.sameBits(reference) && ++mismatches <= 3) {
            ADD_FAILURE() << bitsOf(p.a) << " * 10 + " << digit << " gives " << bitsOf(ours)
                          << ", x87 " << bitsOf(reference);
        }
    }
    EXPECT_EQ(mismatches, 0u) << "of " << pairs;
}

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
                if (!ours.sameBits(reference) && ++mismatches <= 3) {
                    ADD_FAILURE() << c.name << ": " << bitsOf(p.a) << " " << op.name << " "
                                  << bitsOf(p.b) << " gives " << bitsOf(ours) << ", x87 "
                                  << bitsOf(reference);
                }
            }
            EXPECT_EQ(mismatches, 0u) << op.name << ", " << c.name << ", of " << pairs;
        }
    }
}

TEST_F(AgainstX87, ComparisonsAndNegationAgree) {
    const std::uint64_t pairs = pairsPerClass();
    for (const NamedClass& c : pairClasses()) {
        Operands operands(0x636f6d7061726500u);
        std::uint64_t mismatches = 0;
        for (std::uint64_t i = 0; i < pairs; ++i) {
            const Pair p = c.make(operands);
            const long double a = x87::toHardware(p.a);
            const long double b = x87::toHardware(p.b);
            const bool agree = (p.a == p.b) == (a == b) && (p.a < p.b) == (a < b) &&
                               (p.a > p.b) == (a > b) && (p.a <= p.b) == (a <= b) &&
                               (p.a >= p.b) == (a >= b) && (-p.a).sameBits(x87::fromHardware(-a)) &&
                               p.a.isFinite() == std::isfinite(a) && p.a.isNaN() == std::isnan(a);
            if (!agree && ++mismatches <= 3) {
                ADD_FAILURE() << c.name << ": " << bitsOf(p.a) << " against " << bitsOf(p.b);
            }
        }
        EXPECT_EQ(mismatches, 0u) << c.name;
    }
}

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
        switch (o.word() % 5) {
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
            default:
                x = o.word() & 1 ? special(o) : o.subnormal();
                break;
        }
        const double ours = x.toDouble();
        const double reference = static_cast<double>(x87::toHardware(x));
        if (bitsOfDouble(ours) != bitsOfDouble(reference) && ++mismatches <= 3) {
            ADD_FAILURE() << bitsOf(x) << " gives " << ours << ", x87 " << reference;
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
            Extended::fromDouble(d).sameBits(x87::fromHardware(static_cast<long double>(d))) &&
            Extended::fromInteger(integer).sameBits(
                x87::fromHardware(static_cast<long double>(integer))) &&
            Extended::fromUnsigned(unsignedInteger)
                .sameBits(x87::fromHardware(static_cast<long double>(unsignedInteger)));
        if (!agree && ++mismatches <= 3) {
            ADD_FAILURE() << "from " << d << " / " << integer << " / " << unsignedInteger;
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

#else

TEST(AgainstX87, NeedsTheX87Unit) {
    GTEST_SKIP() << "long double is not the x87 80-bit type on this processor";
}

#endif

}  // namespace
}  // namespace korvelin
