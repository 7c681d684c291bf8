// The thousandths of a mass that the three-decimal text holds, for the masses below
// 2^53 / 1000 kg, straight from the double's bits: one exact product instead of the 18-digit
// form in between, wherever that form cannot change the rounding.
#pragma once

#include <cstdint>

#include "bit_cast.h"
#include "in_line.h"

namespace korvelin::detail {

// The magnitudes this way takes: their thousandths are whole numbers below 2^53, and the double
// has a fraction (it does below 2^52).
inline constexpr double kThousandthsDirectlyBelow = 9007199254740.992;  // 2^53 / 1000

// For a finite magnitude below kThousandthsDirectlyBelow: false when it lies so near half a
// thousandth that its 18-digit form may stand on the other side, or on it.
//
// The three-decimal text rounds the 18-digit form D of the magnitude x half up at the third
// decimal. x = m * 2^-s exactly, so 1000x = (1000m) / 2^s is a whole part and a binary fraction
// with no rounding. Rounding half up is monotonic with steps at the halves only, so D gives
// what x gives unless a half lies between 1000x and 1000D (either included). D is within half a
// unit of the 18th digit of x: |D - x| <= 5e-18 x < 2^-57 x. A fraction farther than that from
// its nearest half is also farther than that from every other half, which lie a whole
// thousandth beyond; so x's own fraction decides. Nearer, the caller takes the 18-digit form;
// where the nearness reaches half a thousandth, which it does far above the limit only, no
// fraction is farther, and the form is always taken.
KORVELIN_IN_LINE bool thousandthsDirectly(double magnitude, std::uint64_t& thousandths) {
    const auto bits = bitCast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    // Below 2^-64 thousandths are far below a half (subnormals too): none.
    const int shift = 1075 - biased;  // magnitude = m * 2^-shift
    if (shift >= 64 || biased == 0) {
        thousandths = 0;
        return true;
    }
    // m < 2^53, so the product stays below 2^63; below the limit shift is at least 9.
    const std::uint64_t scaled = ((bits & 0xFFFFFFFFFFFFFu) | (std::uint64_t{1} << 52)) * 1000;
    const std::uint64_t fraction = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const std::uint64_t nearness = (scaled >> 57) + 1;  // 2^-57 of it, in units of 2^-shift
    const std::uint64_t fromHalf = fraction >= half ? fraction - half : half - fraction;
    thousandths = (scaled >> shift) + (fraction >= half);
    return fromHalf > nearness;
}

}  // namespace korvelin::detail
