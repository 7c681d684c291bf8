// A double's 18 significant decimal digits, the form that both number texts round from.
#pragma once

#include <cstdint>

namespace korvelin::detail {

// digits * 10^(exponent - 17) is the value rounded to 18 significant digits (to nearest, ties
// to even); digits lies in [10^17, 10^18).
struct EighteenDigits {
    std::uint64_t digits = 0;
    int exponent = 0;  // the decimal exponent of the first digit
};

// For a positive finite value.
EighteenDigits eighteenDigits(double magnitude);

}  // namespace korvelin::detail
