// The two 128-bit steps the extended arithmetic needs. The product comes from the compiler's
// 128-bit integers where it has them and from 32-bit pieces where it does not (32-bit ARM,
// MSVC) or where its 128-bit product is a library call (WebAssembly, whose widest product is
// 64 bits: the pieces are faster there); defining KORVELIN_PORTABLE_WIDE chooses the pieces
// everywhere, so that they are tested natively too. The division is always done in 32-bit
// digits: the compiler's 128-bit division is a general library routine, slower than two 64-bit
// divisions for a quotient of 64 bits.
#pragma once

#include <cstdint>

#include "in_line.h"

#if defined(__SIZEOF_INT128__) && !defined(__wasm__) && !defined(KORVELIN_PORTABLE_WIDE)
#define KORVELIN_WIDE_FROM_INT128 1
#else
#define KORVELIN_WIDE_FROM_INT128 0
#endif

namespace korvelin::detail {

struct Wide {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

struct QuotientRemainder {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
};

#if KORVELIN_WIDE_FROM_INT128

// __extension__ keeps -Wpedantic quiet about a type that ISO C++ does not name.
__extension__ typedef unsigned __int128 Unsigned128;

KORVELIN_IN_LINE constexpr Wide multiplyWide(std::uint64_t a, std::uint64_t b) {
    const Unsigned128 product = static_cast<Unsigned128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

#else

KORVELIN_IN_LINE constexpr Wide multiplyWide(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFFFFFFu;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t highHigh = aHigh * bHigh;
    // The middle column: at most three 32-bit quantities, so it cannot overflow 64 bits.
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

#endif

// (high, low) / divisor for a divisor with its top bit set, as every significand has, and
// high < divisor, so that the quotient fits 64 bits. Schoolbook division in base 2^32: each
// quotient digit is estimated from the top two dividend digits and the top divisor digit,
// then corrected at most twice.
constexpr QuotientRemainder divideWide(Wide dividend, std::uint64_t divisor) {
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & 0xFFFFFFFFu;
    // (top * 2^32 + next) / divisor for top < divisor; the arithmetic wraps, the results fit.
    auto digit = [&](std::uint64_t top, std::uint64_t next) {
        std::uint64_t q = top / divisorHigh;
        std::uint64_t r = top % divisorHigh;
        while (q >= kBase || q * divisorLow > ((r << 32) | next)) {
            --q;
            r += divisorHigh;
            if (r >= kBase) {
                break;
            }
        }
        return QuotientRemainder{q, ((top << 32) | next) - q * divisor};
    };
    const QuotientRemainder first = digit(dividend.high, dividend.low >> 32);
    const QuotientRemainder second = digit(first.remainder, dividend.low & 0xFFFFFFFFu);
    return {(first.quotient << 32) | second.quotient, second.remainder};
}

// floor((2^128 - 1) / divisor) - 2^64 for a divisor with its top bit set: what
// divideByReciprocal needs to know of the divisor.
constexpr std::uint64_t reciprocalOf(std::uint64_t divisor) {
    return divideWide({~divisor, ~std::uint64_t{0}}, divisor).quotient;
}

// divideWide by a divisor whose reciprocalOf is known: one wide product, then at most two
// corrections (the method of Möller and Granlund, division by invariant integers).
KORVELIN_IN_LINE QuotientRemainder divideByReciprocal(Wide dividend, std::uint64_t divisor,
                                                      std::uint64_t reciprocal) {
    Wide q = multiplyWide(reciprocal, dividend.high);
    q.low += dividend.low;
    q.high += dividend.high + (q.low < dividend.low) + 1;
    std::uint64_t r = dividend.low - q.high * divisor;
    if (r > q.low) {
        --q.high;
        r += divisor;
    }
    if (r >= divisor) {
        ++q.high;
        r -= divisor;
    }
    return {q.high, r};
}

}  // namespace korvelin::detail
