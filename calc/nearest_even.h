// The one rounding rule of the arithmetic and of the decimal forms: to nearest, ties to even.
#pragma once

#include <cstdint>

namespace korvelin::detail {

// Half a unit of the last kept bit, in a word that holds the dropped bits with the first of
// them on top.
inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// Whether the kept bits, ending in kept's lowest bit, go up by one unit for the dropped bits:
// the first dropped bit on top of dropped, any further ones folded into it below (a nonzero
// bit anywhere tells that the rest was above half).
constexpr bool roundsUp(std::uint64_t kept, std::uint64_t dropped) {
    return dropped > kHalf || (dropped == kHalf && (kept & 1) != 0);
}

}  // namespace korvelin::detail
