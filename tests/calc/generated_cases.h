// Inputs for the recorded results and for the live comparison with the x87 unit: number texts
// and whole calculations drawn from the raw output of a fixed-seed std::mt19937_64, in kinds
// that reach every step of the reading (long mantissas, wide exponents, subnormal values,
// overflow, exact ties, refusals) and values like the program's own inputs.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "decimal_separator.h"
#include "mass_calculation.h"

namespace korvelin::generated {

inline MassInputTexts textsOf(const MassInputs& in) {
    return {in.outerDiameter, in.innerDiameter, in.length, in.density};
}

class Cases {
  public:
    explicit Cases(std::uint64_t seed) : random_(seed) {}

    std::uint64_t word() { return random_(); }
    // The full stop mostly, a comma now and then.
    DecimalSeparator separator();
    // A text for the text-to-number rule, written with the given separator.
    std::string numberText(DecimalSeparator separator);
    MassInputs massInputs(DecimalSeparator separator);

  private:
    std::uint64_t below(std::uint64_t n) { return word() % n; }
    std::string digits(std::size_t count);
    std::string programLike(DecimalSeparator separator);
    std::string exactTie();

    std::mt19937_64 random_;
};

}  // namespace korvelin::generated
