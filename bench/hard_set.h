// Hard inputs, as the fuzzers make them and as a careless export might hold them: long
// mantissas, wide exponents, signs and blanks, with about 5 % of the masses at 10^18 or more,
// 8 % shown as zero and 19 % refused. Always the same set, from a fixed seed.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "mass_inputs.h"

namespace korvelin::bench {

class HardSet {
  public:
    explicit HardSet(std::uint64_t seed = 0x68617264206c696eu) : random_(seed) {}

    MassInputs next() {
        const unsigned kind = static_cast<unsigned>(random_() % 100);
        if (kind < 19) {
            return refused(kind);
        }
        if (kind < 27) {
            // A wire-thin bar or a foil: a mass below half a gram.
            return {mantissa(1, 1 + below(20)) + "e-" + std::to_string(3 + below(40)),
                    below(2) == 0 ? "0" : "0.0", mantissa(1, 8), density()};
        }
        if (kind < 32) {
            // A mass of 10^18 kg or more: diameters of thousands of kilometres and more.
            return {mantissa(2, 18) + "e" + std::to_string(9 + below(30)), "0",
                    mantissa(1, 12) + "e" + std::to_string(4 + below(8)), density()};
        }
        // The outer diameter 10 or more, the inner below 10.
        const std::string outer = mantissa(2 + below(3), below(4) == 0 ? 30 : 16);
        std::string inner = below(3) == 0 ? "0" : mantissa(1, 12);
        if (below(6) == 0) {
            inner = outer.substr(0, 1) + "e-" + std::to_string(below(30));
        }
        std::string length = below(2) == 0 ? mantissa(1 + below(5), below(20))
                                           : mantissa(1, 10) + "E+" + std::to_string(below(4));
        if (below(8) == 0) {
            length = "  " + length + " ";
        }
        return {outer, inner, length, density()};
    }

    std::vector<MassInputs> take(std::size_t count) {
        std::vector<MassInputs> set;
        set.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            set.push_back(next());
        }
        return set;
    }

    // One batch line: the four texts with TABs between them.
    static std::string line(const MassInputs& in) {
        return in.outerDiameter + "\t" + in.innerDiameter + "\t" + in.length + "\t" + in.density;
    }

  private:
    unsigned below(unsigned bound) { return static_cast<unsigned>(random_() % bound); }

    std::string digits(unsigned count) {
        std::string text;
        for (unsigned i = 0; i < count; ++i) {
            text.push_back(static_cast<char>('0' + below(10)));
        }
        return text;
    }
    // A first digit that is not zero, more whole digits, and up to `fraction` decimals.
    std::string mantissa(unsigned whole, unsigned fraction) {
        std::string text(1, static_cast<char>('1' + below(9)));
        text += digits(whole - 1);
        if (fraction > 0) {
            text += "." + digits(below(fraction + 1));
        }
        return text;
    }
    std::string density() {
        switch (below(4)) {
            case 0:
                return "7.85";
            case 1:
                return "7.85000000000000000000000" + digits(below(12));
            case 2:
                return mantissa(1, 3) + "e" + std::to_string(below(3));
            default:
                return "+" + mantissa(1, 20);
        }
    }
    // Each refusal in turn, and texts that are not numbers in every field.
    MassInputs refused(unsigned kind) {
        const std::string outer = mantissa(2, 6);
        switch (kind % 6) {
            case 0:
                return {"-" + outer, "0", "1000", "7.85"};
            case 1:
                return {outer, "9" + outer, "1000", "7.85"};
            case 2:
                return {outer + "e5000", "0", "1000", "7.85"};
            case 3:
                return {outer, "3", mantissa(1, 3) + "x", "7.85"};
            case 4:
                return {mantissa(2, 20) + "e160", "0", "1000", "7.85"};
            default:
                return {outer, "3", "1000", "7,85"};
        }
    }

    std::mt19937_64 random_;
};

}  // namespace korvelin::bench
