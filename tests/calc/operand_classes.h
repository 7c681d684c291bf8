// Operand pairs for the extended type's operations, drawn from the raw output of a fixed-seed
// std::mt19937_64 in classes that reach every rounding path: wide random exponents, close
// exponents (cancellation), near overflow, subnormal operands and results, exact ties, values
// like the program's inputs, and zeros, infinities, NaNs and extremes. Where long double is
// the x87 type only, since the program-like values are made with it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "extended_testing.h"
#include "x87_reference.h"

#if KORVELIN_HAS_X87

namespace korvelin::operands {

inline constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
inline constexpr int kBias = Extended::kExponentBias;

inline std::string bitsOf(Extended x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", signAndExponentOf(x),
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

// The one encoding of each value that the extended type makes: a leading bit with exponent 0
// means exponent 1, and a finite number with another exponent has its leading bit.
inline Extended canonical(Extended x) {
    const bool leading = (x.significand() & kLeadingBit) != 0;
    if (x.biasedExponent() == 0 && leading) {
        return Extended::fromBits(x.isNegative(), 1, x.significand());
    }
    if (x.biasedExponent() != 0 && x.isFinite() && !leading) {
        return Extended::fromBits(x.isNegative(), x.biasedExponent(),
                                  x.significand() | kLeadingBit);
    }
    return x;
}

using PairClass = std::function<Pair(Operands&)>;

struct NamedClass {
    const char* name;
    PairClass generate;
    // The class's own encodings as they are, for the ones that no operation makes.
    bool keepsEncodings = false;

    Pair make(Operands& o) const {
        const Pair p = generate(o);
        return keepsEncodings ? p : Pair{canonical(p.a), canonical(p.b)};
    }
};

// Values such as the program reads: short decimals and integers, built with the hardware.
inline Extended programLike(Operands& o) {
    static const long double kScales[] = {1.0L, 10.0L, 100.0L, 1000.0L, 1e6L};
    const auto integer = static_cast<long double>(o.word() % 2'000'000);
    const long double value = integer / kScales[o.word() % 5];
    return x87::fromHardware((o.word() & 7) == 0 ? -value : value);
}

inline Extended special(Operands& o) {
    static const Extended kSpecials[] = {
        Extended{},
        -Extended{},
        Extended::fromBits(false, 0x7FFF, kLeadingBit),
        Extended::fromBits(true, 0x7FFF, kLeadingBit),
        Extended::fromBits(true, 0x7FFF, kLeadingBit | (kLeadingBit >> 1)),
        Extended::fromBits(false, 0x7FFF, kLeadingBit | (kLeadingBit >> 1)),
        Extended::fromBits(false, 0x7FFF, kLeadingBit | (kLeadingBit >> 1) | 0x1234),
        Extended::fromBits(false, 0x7FFF, kLeadingBit | 0x1234),  // signalling
        Extended::fromBits(true, 0x7FFF, kLeadingBit | (kLeadingBit >> 2)),
        Extended::fromBits(false, 0, 1),
        Extended::fromBits(true, 0x7FFE, ~std::uint64_t{0}),
        Extended::fromBits(false, 1, kLeadingBit),
    };
    return kSpecials[o.word() % (sizeof kSpecials / sizeof kSpecials[0])];
}

// A NaN of either kind with a random payload, now and then one of the payloads of another.
inline Extended anyNaN(Operands& o) {
    const std::uint64_t quiet = o.word() & 1 ? kLeadingBit >> 1 : 0;
    const std::uint64_t payload = o.word() % 4 == 0 ? 0x1234 : o.word() >> (2 + o.word() % 62);
    return Extended::fromBits(o.word() & 1, 0x7FFF,
                              kLeadingBit | quiet | (payload == 0 && quiet == 0));
}

// The encodings that no operation makes: unnormals (a nonzero exponent, no leading bit), with
// significands down to zero and below 2^32, pseudo-denormals (exponent 0 with the leading
// bit), pseudo-infinities and pseudo-NaNs (the largest exponent, no leading bit).
inline Extended noOperationMakes(Operands& o) {
    const bool negative = o.word() & 1;
    switch (o.word() % 6) {
        case 0:
        case 1: {
            const std::uint64_t significand = (o.word() >> 1) >> (o.word() % 64);
            return Extended::fromBits(negative, static_cast<std::uint16_t>(o.anyExponent()),
                                      significand);
        }
        case 2:  // below 2^32: as divisors, no digit of a long division to start from
            return Extended::fromBits(negative, static_cast<std::uint16_t>(o.anyExponent()),
                                      (o.word() >> 1) >> (31 + o.word() % 33));
        case 3:
            return Extended::fromBits(negative, 0, kLeadingBit | (o.word() >> (o.word() % 64)));
        case 4:
            return Extended::fromBits(negative, 0x7FFF, 0);
        default:
            return Extended::fromBits(negative, 0x7FFF, ((o.word() >> 1) | 1) >> (o.word() % 63));
    }
}

// Exponent pairs for every operation; a and b exponents are chosen so that the classes reach
// cancellation, overflow and underflow in add, multiply and divide alike.
inline const std::vector<NamedClass>& pairClasses() {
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
        {"NaNs quiet and signalling",
         [](Operands& o) {
             return Pair{anyNaN(o), o.word() % 4 != 0 ? anyNaN(o) : special(o)};
         }},
        {"encodings no operation makes",
         [](Operands& o) {
             switch (o.word() % 4) {
                 case 0:
                     return Pair{noOperationMakes(o), noOperationMakes(o)};
                 case 1:
                     return Pair{noOperationMakes(o), special(o)};
                 case 2:
                     return Pair{noOperationMakes(o), anyNaN(o)};
                 default:
                     return Pair{noOperationMakes(o),
                                 o.word() & 1 ? o.normal(o.anyExponent()) : o.subnormal()};
             }
         },
         true},
    };
    return classes;
}

}  // namespace korvelin::operands

#endif
